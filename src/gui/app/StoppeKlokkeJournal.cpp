// The registration journal: prepared with every Open, New and save, closed into its archive by
// a save, offered back after a run that ended without saving; the competition file's lock;
// and the autosave.
#include "StoppeKlokke.h"

#include "DialogService.h"
#include "frmSplash.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "data/Settings.h"
#include "journal/Journal.h"
#include "journal/Journalforer.h"
#include "journal/KonkurranseLas.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTimer>

namespace {
// The autosave runs once a minute.
constexpr int AutolagringMs = 60 * 1000;
// The journal's error state is checked four times a second.
constexpr int JournalVaktMs = 250;

// Time columns run from Kol::Starttid through Kol::Starttid + MaksPoster inclusive: MaksPoster + 1
// columns.
bool erTid(int kol) { return kol >= Kol::Starttid && kol <= Kol::Starttid + MaksPoster; }

QString tidstekst(const QDateTime& t)
{
    // Shown in local time, as day.month.year hours:minutes:seconds.
    return QLocale().toString(t.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// The start-up picture would hide a question's or a message's buttons.
void lukkOppstartsbilde()
{
    // Closes every top-level frmSplash.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<frmSplash*>(w))
            splash->close();
}
}

void StoppeKlokke::startJournal(const QString& datamappe)
{
    // Every other journal method returns early while journal_ is null, so until this runs they do
    // nothing; journalLas then lets any file open.
    journal_ = std::make_unique<Journalforer>(k_, s_.Klokkejustering, datamappe);
    autolagring_ = new QTimer(this);
    autolagring_->setObjectName(QStringLiteral("autolagring"));
    autolagring_->setInterval(AutolagringMs);
    connect(autolagring_, &QTimer::timeout, this, &StoppeKlokke::autolagre);
    autolagring_->start();
    // Parented to the main window, so both timers stop with it.
    journalVakt_ = new QTimer(this);
    journalVakt_->setObjectName(QStringLiteral("journalVakt"));
    journalVakt_->setInterval(JournalVaktMs);
    connect(journalVakt_, &QTimer::timeout, this, &StoppeKlokke::journalTilstand);
    journalVakt_->start();
}

bool StoppeKlokke::autolagre()
{
    // False without a journal or with autosave switched off; otherwise whatever
    // Journalforer::autolagre reports.
    if (!journal_ || !s_.Autolagring)
        return false;
    return journal_->autolagre(k_);
}

QString StoppeKlokke::journalVarsel() const
{
    // Empty unless the warning label exists and is shown within this window.
    return journalVarsel_ && journalVarsel_->isVisibleTo(const_cast<StoppeKlokke*>(this)) ? journalVarsel_->text() : QString();
}

void StoppeKlokke::journalTilstand()
{
    // Runs every JournalVaktMs and acts only when the error text changes, so a lasting error does
    // not raise the dialog again.
    if (!journal_)
        return;
    const QString feil = journal_->feil();
    if (feil == journalFeil_)
        return;
    // ny is true only when moving from no error to an error. A change from one error text to
    // another updates the label without a new dialog.
    const bool ny = journalFeil_.isEmpty();
    journalFeil_ = feil;
    // The label is made on the first change, which is always to an error because journalFeil_
    // starts empty.
    if (!journalVarsel_) {
        journalVarsel_ = new QLabel(this);
        journalVarsel_->setObjectName(QStringLiteral("journalVarsel"));
        journalVarsel_->setStyleSheet(QStringLiteral("QLabel { color: white; background: #b00020; padding: 1px 6px; }"));
        statusBar()->addPermanentWidget(journalVarsel_);
    }
    // The error has cleared: the label is hidden until the next one.
    if (feil.isEmpty()) {
        journalVarsel_->hide();
        return;
    }
    journalVarsel_->setText(tr("Journalen kan ikke skrives: tidene som vises er ikke sikret på disk"));
    journalVarsel_->setToolTip(feil);
    journalVarsel_->show();
    if (ny) {
        lukkOppstartsbilde();
        DialogService::message(this, Melding::Programnavn(),
                               tr("Journalen kan ikke skrives, så tider som registreres nå går tapt om programmet "
                                  "stopper. Programmet prøver igjen hele tiden; så lenge står en advarsel nederst i "
                                  "vinduet. Lagre konkurransen et annet sted om det varer.")
                                   + QStringLiteral("\n\n") + feil,
                               QMessageBox::Critical);
    }
}

// The lock for path is held pending in nyLas_ until journalHold settles it. The result is false
// only when another program holds the file; a lock this program already holds on the same file is
// reused.
bool StoppeKlokke::journalLas(const QString& path)
{
    // A pending lock left from an earlier attempt is dropped first.
    nyLas_.reset();
    if (!journal_)
        return true;
    if (las_ && las_->fil() == QFileInfo(path).absoluteFilePath())
        return true;
    auto las = std::make_unique<KonkurranseLas>();
    Lasholder holder;
    // On refusal, holder names who has the file; an unknown machine or start time shows as "?".
    if (!las->ta(path, journal_->datamappe(), &holder)) {
        lukkOppstartsbilde();
        DialogService::message(this, Melding::Programnavn(),
                               tr("%1 er åpen i et annet Rennteller-program (maskin %2, prosess %3, siden %4). "
                                  "Filen kan bare være åpen ett sted om gangen; lukk den der først.")
                                   .arg(QFileInfo(path).fileName(), holder.maskin.isEmpty() ? QStringLiteral("?") : holder.maskin)
                                   .arg(holder.prosess)
                                   .arg(holder.siden.isValid() ? tidstekst(holder.siden) : QStringLiteral("?")),
                               QMessageBox::Warning);
        return false;
    }
    nyLas_ = std::move(las);
    return true;
}

// Called once the open or save is settled. On success the pending lock replaces (and destroys) the
// one held; in every case the pending one is dropped.
void StoppeKlokke::journalHold(bool ok)
{
    if (ok && nyLas_)
        las_ = std::move(nyLas_);
    nyLas_.reset();
}

void StoppeKlokke::journalKlar()
{
    if (!journal_)
        return;
    // A competition without a file name keeps no lock.
    if (k_.Filnavn.isEmpty())
        las_.reset();
    // The journal learns the checksum of the file as read before it prepares for the competition.
    journal_->filLest(k_.LagretSjekksum);
    journal_->forbered(k_);
}

void StoppeKlokke::journalLagret(const QString& path)
{
    if (!journal_)
        return;
    // The journal closes on the saved file, and a new one is prepared for the state just saved.
    journal_->lagret(path);
    journalKlar();
}

void StoppeKlokke::journalByttet()
{
    if (!journal_)
        return;
    journal_->byttet();
    // The journal just closed may be the one the next Open finds: it must be on disk first.
    journal_->skriver().vent();
}

void StoppeKlokke::journalApnet(const QString& path)
{
    if (!journal_)
        return;
    // The journal beside the file is offered first; the reserve one in the data folder is tried
    // only if the first was not taken, whether it was missing, declined or empty.
    FjernGamleMellomfiler(path, journal_->datamappe());
    // The journal beside the file, or the one kept in the data folder for a folder that
    // could not be written.
    if (!tilbyJournal(JournalSti(path, QString()), path))
        tilbyJournal(ReserveJournalSti(path, journal_->datamappe()), path);
    // Prepared whether or not a journal was taken in.
    journalKlar();
}

bool StoppeKlokke::sjekkJournalVedStart()
{
    if (!journal_)
        return false;
    // Looks at the newest journal in the data folder.
    return sjekkJournalVedStart(Journalforer::sisteJournal(journal_->datamappe()));
}

bool StoppeKlokke::sjekkJournalVedStart(const QString& sti)
{
    if (!journal_)
        return false;
    JournalInnhold inn;
    bool tatt = false;
    // Offered only if it can be read and has a header, even a damaged one; the competition file it
    // belongs to comes from that header. True only when the journal was taken in.
    if (!sti.isEmpty() && LesJournal(sti, inn) && (inn.harHode || inn.skadetHode))
        tatt = tilbyJournal(sti, inn.hode.fil);
    journalKlar();
    return tatt;
}

bool StoppeKlokke::tilbyJournal(const QString& journalsti, const QString& fil)
{
    // Never a second offer inside the first one's question.
    if (!journal_ || tilbyr_ || !QFileInfo(journalsti).isFile() || journalsti == journal_->sti())
        return false;
    // tilbyr_ stays true for the rest of this call and is restored on every return.
    const QScopedValueRollback<bool> vakt(tilbyr_, true);
    // The journal of a file another running program has open is that program's, live.
    std::unique_ptr<KonkurranseLas> laan;
    // A file this program does not hold already is locked for the offer; if another program has
    // it, nothing is offered. The borrowed lock is kept only if the offer is accepted; otherwise
    // it goes when laan leaves scope.
    if (!fil.isEmpty() && !(las_ && las_->fil() == QFileInfo(fil).absoluteFilePath())) {
        laan = std::make_unique<KonkurranseLas>();
        if (!laan->ta(fil, journal_->datamappe()))
            return false;
    }
    // The journal of an unsaved competition in the data folder is offered only if the journal
    // keeper reports an unsaved journal.
    if (fil.isEmpty() && journalsti == JournalSti(QString(), journal_->datamappe()) && !journal_->harUlagretJournal())
        return false;
    // Queued lines are written before the file is read.
    journal_->skriver().vent();
    JournalInnhold innhold;
    if (LesJournal(journalsti, innhold) && innhold.harHode && innhold.hendelser.empty() && innhold.skadde == 0
        && !innhold.avrevet) {
        // Prepared, never written to: nothing to offer or keep, whatever its base copy holds.
        QFile::remove(journalsti);
        QFile::remove(GrunnlagSti(journalsti));
        return false;
    }
    auto fersk = std::make_unique<Competition>();
    // The competition is rebuilt into fersk; k_ is not touched unless the answer is Yes.
    const Gjenoppretting g = LesForGjenoppretting(journalsti, fil, *fersk);
    if (g.ok && g.allerede) {
        // A save went through after the last event but was cut off before it closed the
        // journal: closed now, without a question.
        ArkiverJournal(journalsti, false);
        return false;
    }
    if (g.ok && g.journal.hendelser.empty() && g.journal.skadde == 0) {
        // Prepared, never written to: nothing to offer or keep.
        QFile::remove(journalsti);
        QFile::remove(GrunnlagSti(journalsti));
        return false;
    }
    if (!g.ok) {
        // Not for this file as it is now: kept aside, never applied.
        QString lagtBort = Journalforer::settTilSide(journalsti);
        // If settTilSide returns an empty path, the message names the journal where it lies.
        if (lagtBort.isEmpty())
            lagtBort = journalsti;
        DialogService::message(this, Melding::Programnavn(),
                               g.feil + QLatin1Char('\n') + tr("Journalen er tatt vare på som %1.").arg(lagtBort),
                               QMessageBox::Warning);
        return false;
    }
    // Replayed before the question, so that it can say what will come of it.
    const Avspilling a = SpillAv(*fersk, g.journal.hendelser);
    int registreringer = 0;
    // Only changes to time columns that are not an "entry" count. For example, with two start-time
    // changes and one "entry" change, the count is 2 of 3 changes.
    for (const JournalHendelse& h : g.journal.hendelser)
        registreringer += erTid(h.e.kol) && h.e.hva != QLatin1String("entry") ? 1 : 0;
    const QString navn = fil.isEmpty() ? tr("en konkurranse som ikke er lagret") : QFileInfo(fil).fileName();
    QString tekst = tr("Programmet ble avsluttet uten at %1 ble lagret. Journalen holder %2 registrerte tider "
                       "(%3 endringer) fra %4 til %5.\nVil du legge dem inn i konkurransen?")
                        .arg(navn)
                        .arg(registreringer)
                        .arg(g.journal.hendelser.size())
                        .arg(g.journal.hendelser.empty() ? QString() : tidstekst(g.journal.hendelser.front().tid),
                             g.journal.hendelser.empty() ? QString() : tidstekst(g.journal.hendelser.back().tid));
    QStringList detaljer;
    // The total counts events, damaged lines, one torn last line and one header. For example, 10
    // events, 1 damaged line, a torn line and a header give 13.
    detaljer << tr("%1 av %2 linjer i journalen blir brukt.")
                    .arg(a.brukt)
                    .arg(qsizetype(g.journal.hendelser.size()) + g.journal.skadde + (g.journal.avrevet ? 1 : 0)
                         + (g.journal.harHode ? 1 : 0));
    if (a.hoppetOver) {
        QStringList rader;
        for (int r : a.rader)
            rader << QString::number(r);
        detaljer << tr("%1 endringer hoppes over fordi raden mangler eller har fått et annet startnummer: rad %2.")
                        .arg(a.hoppetOver)
                        .arg(rader.join(QStringLiteral(", ")));
    }
    if (g.journal.skadde)
        detaljer << tr("%1 skadde linjer er utelatt.").arg(g.journal.skadde);
    if (g.journal.avrevet)
        detaljer << tr("Den siste linjen ble ikke skrevet ferdig og er utelatt.");
    if (!g.merknad.isEmpty())
        detaljer << g.merknad;
    tekst += QStringLiteral("\n\n") + detaljer.join(u'\n');
    lukkOppstartsbilde();
    const auto svar = DialogService::question(this, Melding::Programnavn(), tekst, QMessageBox::Yes | QMessageBox::No);
    // Any answer but Yes declines.
    if (svar != QMessageBox::Yes) {
        // Declined: kept aside in the archive for good, so a wrong click loses nothing.
        Journalforer::settTilSide(journalsti);
        return false;
    }
    // Accepting replaces the competition with the replayed copy, keeps a borrowed lock, and
    // continues writing into the same journal.
    k_ = *fersk;
    if (laan)
        las_ = std::move(laan);
    journal_->fortsett(journalsti, g.journal);
    PlasserVinduer();
    nyKonkurranseIMinnet();
    return true;
}
