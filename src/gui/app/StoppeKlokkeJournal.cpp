// The registration journal: started with the program, closed by a save, offered back after a
// run that ended without saving; and the autosave.
#include "StoppeKlokke.h"

#include "DialogService.h"
#include "frmSplash.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "data/Settings.h"
#include "journal/Journal.h"
#include "journal/Journalforer.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

namespace {
constexpr int AutolagringMs = 60 * 1000;

bool erTid(int kol) { return kol >= Kol::Starttid && kol <= Kol::Starttid + MaksPoster; }
}

void StoppeKlokke::startJournal(const QString& datamappe)
{
    journal_ = std::make_unique<Journalforer>(k_, s_.Klokkejustering, datamappe);
    autolagring_ = new QTimer(this);
    autolagring_->setObjectName(QStringLiteral("autolagring"));
    autolagring_->setInterval(AutolagringMs);
    connect(autolagring_, &QTimer::timeout, this, &StoppeKlokke::autolagre);
    autolagring_->start();
}

bool StoppeKlokke::autolagre()
{
    if (!journal_ || !s_.Autolagring)
        return false;
    return journal_->autolagre(k_);
}

void StoppeKlokke::journalLagret(const QString& path)
{
    if (journal_)
        journal_->lagret(path);
}

void StoppeKlokke::journalByttet()
{
    if (!journal_)
        return;
    journal_->byttet();
    // The journal just closed may be the one the next Open finds: it must be on disk first.
    journal_->skriver().vent();
}

bool StoppeKlokke::sjekkJournalVedStart()
{
    if (!journal_)
        return false;
    const QString sti = Journalforer::sisteJournal(journal_->datamappe());
    JournalInnhold inn;
    if (sti.isEmpty() || !LesJournal(sti, inn) || !inn.harHode)
        return false;
    return tilbyJournal(sti, inn.hode.fil);
}

bool StoppeKlokke::tilbyJournal(const QString& journalsti, const QString& fil)
{
    if (!journal_ || !QFileInfo(journalsti).isFile() || journalsti == journal_->sti())
        return false;
    journal_->skriver().vent();
    auto fersk = std::make_unique<Competition>();
    const Gjenoppretting g = LesForGjenoppretting(journalsti, fil, *fersk);
    if (g.ok && g.journal.hendelser.empty())
        return false;
    if (!g.ok) {
        // Not for this file as it is now: kept aside, never applied.
        QString lagtBort = Journalforer::settTilSide(journalsti);
        if (lagtBort.isEmpty())
            lagtBort = journalsti;
        DialogService::message(this, Melding::Programnavn(),
                               g.feil + QLatin1Char('\n') + tr("Journalen er tatt vare på som %1.").arg(lagtBort),
                               QMessageBox::Warning);
        return false;
    }
    int registreringer = 0;
    for (const JournalHendelse& h : g.journal.hendelser)
        registreringer += erTid(h.e.kol) ? 1 : 0;
    const QLocale sted;
    const auto tid = [&sted](const QDateTime& t) { return sted.toString(t.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm:ss")); };
    const QString navn = fil.isEmpty() ? tr("en konkurranse som ikke er lagret") : QFileInfo(fil).fileName();
    const QString tekst = tr("Programmet ble avsluttet uten at %1 ble lagret. Journalen holder %2 registrerte tider "
                             "(%3 endringer) fra %4 til %5.\nVil du legge dem inn i konkurransen?")
                              .arg(navn)
                              .arg(registreringer)
                              .arg(g.journal.hendelser.size())
                              .arg(tid(g.journal.hendelser.front().tid), tid(g.journal.hendelser.back().tid));
    // The start-up picture would hide the question's buttons.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<frmSplash*>(w))
            splash->close();
    const auto svar = DialogService::question(this, Melding::Programnavn(), tekst, QMessageBox::Yes | QMessageBox::No);
    if (svar != QMessageBox::Yes) {
        // Declined: kept aside in the archive for good, so a wrong click loses nothing.
        Journalforer::settTilSide(journalsti);
        return false;
    }
    SpillAv(*fersk, g.journal.hendelser);
    k_ = *fersk;
    journal_->fortsett(journalsti, g.journal);
    PlasserVinduer();
    oppdaterTittel();
    OppdaterForm();
    return true;
}
