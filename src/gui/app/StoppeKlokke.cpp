/*
 * Builds the main window, runs its clock tick and carries out its file commands. The constructor
 * makes the title area, the two buttons and the MDI area before the menu and connection helpers
 * run. It then starts a 50 ms timer whose tick sends the program clock to the other windows. Open
 * and the Save commands go through lesKonkurranse and lagreTil. Both store the setup window's
 * fields, take the file's journal lock before touching the file, and keep the lock only when the
 * read or write succeeded. Unsaved changes are found by comparing Sjekksum with the checksum
 * recorded as saved.
 */
#include "StoppeKlokke.h"

#include "DialogService.h"
#include "Hurtigtaster.h"
#include "Skjermplass.h"
#include "Twips.h"
#include "Vinduramme.h"
#include "frmAbout.h"
#include "frmSvarboks.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Filfeil.h"
#include "data/Language.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "data/TimeText.h"
#include "journal/Journal.h"
#include "journal/Journalforer.h"
#include "journal/KonkurranseLas.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A fault message with the file and the reason on a second line.
QString medGrunn(const QString& tekst, const QString& sti, const QString& grunn)
{
    // An empty reason gives the text alone, with no second line.
    return grunn.isEmpty() ? tekst : tekst + QLatin1Char('\n') + Filfeil::Linje(sti, grunn);
}

const QString kWebAddress = QStringLiteral("rennteller.example.org");
const QString kMailAddress = QStringLiteral("support@rennteller.example.org");
}

StoppeKlokke::StoppeKlokke(Competition& k, Settings& s, QWidget* parent)
    : QMainWindow(parent)
    , k_(k)
    , s_(s)
{
    setObjectName(QStringLiteral("StoppeKlokke"));

    auto* central = new QWidget(this);
    auto* top = new QWidget(central);
    top->setObjectName(QStringLiteral("toppfelt"));
    labLopstitel = new QLabel(top);
    labLopstitel->setObjectName(QStringLiteral("labLopstitel"));
    QFont f = labLopstitel->font();
    f.setPointSize(16);
    f.setBold(true);
    labLopstitel->setFont(f);
    labDato = new QLabel(QStringLiteral("Dato"), top);
    labDato->setObjectName(QStringLiteral("labDato"));
    QFont fd = labDato->font();
    fd.setPointSize(11);
    labDato->setFont(fd);
    Command4 = new QPushButton(top);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command1 = new QPushButton(top);
    Command1->setObjectName(QStringLiteral("Command1"));
    for (QPushButton* b : {Command4, Command1})
        b->setMinimumSize(130, 34);

    auto* titles = new QVBoxLayout;
    titles->addWidget(labLopstitel);
    titles->addWidget(labDato);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->addLayout(titles, 1);
    topLayout->addWidget(Command4);
    topLayout->addWidget(Command1);

    mdiArea = new QMdiArea(central);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(top);
    layout->addWidget(mdiArea, 1);
    setCentralWidget(central);

    // These run after the widgets above are made; title and date are filled in only at the end, by
    // OppdaterForm.
    byggMenyer();
    byggSisteFiler();
    kobleKlokker();
    kobleAlternativer();
    kobleFlerePc();
    settDesigntekster();

    connect(Command4, &QPushButton::clicked, this, &StoppeKlokke::visTaTiden);
    connect(Command1, &QPushButton::clicked, this, &StoppeKlokke::visTidsListe);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(50);
    connect(Timer2, &QTimer::timeout, this, &StoppeKlokke::klokkeTikk);
    Timer2->start();

    listeTilstand.AntallTabulatorer = StartAntallTabulatorer;
    resize(1000, 680);
    oppdaterTittel();
    OppdaterForm();
}

StoppeKlokke::~StoppeKlokke()
{
    // The base class would destroy the inner windows only after this class is gone; on the
    // way the work area deactivates the setup window, which stores its fields and announces a
    // new title to this half-destroyed window. Cut their lines to it and let them go first.
    mdiArea->disconnect();
    for (const QPointer<QWidget>& w : std::as_const(vinduer_))
        if (w)
            w->disconnect(this);
    delete mdiArea;
    // Windows outside the MDI area are deleted here. A QPointer already cleared by the MDI area's
    // deletion yields null, and deleting null does nothing.
    for (const QPointer<QWidget>& w : std::as_const(vinduer_))
        delete w.data();
    // The journal's writer then syncs what is queued as it goes.
}

void StoppeKlokke::changeEvent(QEvent* e)
{
    // LanguageChange retranslates. Activation of the main window re-reads title and date, so they
    // show the competition as it now is.
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    else if (e->type() == QEvent::ActivationChange && isActiveWindow())
        OppdaterForm();
    QMainWindow::changeEvent(e);
}

void StoppeKlokke::oppdaterTittel()
{
    setWindowTitle(k_.Filnavn.isEmpty() ? Melding::Programnavn() : k_.Filnavn);
}

void StoppeKlokke::OppdaterForm()
{
    labLopstitel->setText(k_.Deltaker[0][Hode::Navn]);
    labDato->setText(k_.Deltaker[0][Hode::Dato]);
    Q_EMIT oppdatert();
}

void StoppeKlokke::klokkeTikk()
{
    // Klokketid applies the correction from the settings. The same instant is formatted twice, so
    // the status bar and both forms in the tikk signal agree.
    const float t = Klokketid(s_.Klokkejustering);
    const QString tid = TidTilTekst(t, false, true, false);
    klokkeIStatuslinjen(tid);
    Q_EMIT tikk(tid, TidTilTekst(t, true, true, false));
}

// ---- file commands ----

int StoppeKlokke::SporOmLagring()
{
    lagreOppsettsfelter();
    // Nothing has changed since the checksum was recorded, so go on without asking.
    if (Sjekksum(k_) == k_.LagretSjekksum)
        return 1;
    const auto answer = DialogService::question(this, Melding::LagreSporsmalTittel(), Melding::EndringerIkkeLagret(),
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) {
        // A save that was cancelled or failed must not let the caller throw the changes away.
        return mnuLagre_Click() ? 1 : 2;
    }
    // 7 tells the caller the changes are to be thrown away; Cancel or closing the box gives 2.
    if (answer == QMessageBox::No)
        return 7;
    return 2;
}

void StoppeKlokke::mnuNy_Click()
{
    // Only 2 stops New; 1 and 7 both replace the competition.
    if (SporOmLagring() == 2)
        return;
    NyKonkurranse(k_);
    // The journal is switched to the new empty competition and prepared before the windows are
    // told of it.
    journalByttet();
    journalKlar();
    nyKonkurranseIMinnet();
}

void StoppeKlokke::nyKonkurranseIMinnet()
{
    // A list order built for the competition before holds rows that are not this one's.
    listeTilstand.Rekkefolge.clear();
    // Sent before oppdatert, so windows drop what they kept of the old rows before they refresh.
    Q_EMIT konkurranseByttet();
    oppdaterTittel();
    OppdaterForm();
}

bool StoppeKlokke::lesKonkurranse(const QString& path)
{
    // A file another running program has open is not opened at all.
    if (!journalLas(path))
        return false;
    // journalHold keeps the lock only for a successful read, so a failed Open leaves the file
    // unlocked.
    const LesResultat res = LesKonkurranse(path, k_);
    journalHold(res.ok());
    // A file that is not a competition gets the plain wrong-file box; a read fault gets the file
    // and the reason in the message.
    if (res.feil == Lesefeil::FeilFil) {
        VisSporsmal(Melding::FeilFil(), 1, 1);
        return false;
    }
    if (res.feil == Lesefeil::Lesefeil) {
        DialogService::message(this, Melding::Programnavn(), medGrunn(Melding::DetOppstoEnFeil(), path, res.detalj),
                               QMessageBox::Critical);
        return false;
    }
    journalByttet();
    // Windows move to the file's stored places before the refresh. Then the file joins the recent
    // list, and its own journal is offered last.
    PlasserVinduer();
    nyKonkurranseIMinnet();
    huskFil(path);
    journalApnet(path);
    return true;
}

bool StoppeKlokke::mnuOpen_Click()
{
    // With AntallDeltakere at 1 the current checksum counts as saved, so SporOmLagring asks
    // nothing before Open.
    if (k_.AntallDeltakere == 1)
        k_.LagretSjekksum = Sjekksum(k_);
    if (SporOmLagring() == 2)
        return false;
    // An empty path means the dialog was cancelled.
    const QString path = DialogService::openFileName(this, Melding::AapneTittel(), Melding::KonkurranseFilter());
    if (path.isEmpty())
        return false;
    return lesKonkurranse(path);
}

bool StoppeKlokke::mnuImport_Click()
{
    const QString path = DialogService::openFileName(this, Melding::ImporterNavnTittel(), Melding::KonkurranseFilter());
    if (path.isEmpty())
        return false;
    // What is typed in the setup window belongs to the competition the names are added to.
    lagreOppsettsfelter();
    // Names are added to the competition in memory, so no save question is asked and no journal
    // lock is taken.
    const LesResultat res = ImporterNavn(path, k_);
    if (!res.ok()) {
        VisSporsmal(medGrunn(Melding::FeilFil(), path, res.detalj), 1, 1);
        return false;
    }
    PlasserVinduer();
    nyKonkurranseIMinnet();
    return true;
}

bool StoppeKlokke::lagreTil(const QString& path)
{
    lagreOppsettsfelter();
    // With LagreVinduPos at 1, the window places go into the competition before it is written, so
    // they are saved in the file.
    if (s_.LagreVinduPos == 1)
        lagreVindusplasser();
    // The warning does not stop the save.
    if (HarTegnUtenforTegnsett(k_))
        DialogService::message(this, Melding::Advarsel(),
                               tr("Noen tegn kan ikke lagres i konkurransefilen og blir lagret som '?'."),
                               QMessageBox::Warning);
    QString why;
    Skrivefeil art = Skrivefeil::Ingen;
    // Another running program holding the file's lock stops the save before anything is written.
    if (!journalLas(path))
        return false;
    const bool skrevet = SkrivKonkurranse(path, k_, &why, &art);
    // Keeps the lock after a good write and drops it after a failed one.
    journalHold(skrevet);
    if (!skrevet) {
        // A target that no file can be written to is a fault of the Save command itself, not
        // of the writing.
        const QString tekst = art == Skrivefeil::UgyldigMal ? QStringLiteral("Feil i MenyLagre") : Melding::LagreFeilTekst();
        DialogService::message(this, Melding::Programnavn(), medGrunn(tekst, path, why), QMessageBox::Critical);
        return false;
    }
    // Only a completed write updates the journal, the caption and the recent files.
    journalLagret(path);
    oppdaterTittel();
    huskFil(path);
    return true;
}

bool StoppeKlokke::mnuLagre_Click()
{
    // A competition that has a file name is saved there without a dialog; otherwise the dialog
    // proposes foreslattFilnavn, as Save As does.
    if (!k_.Filnavn.isEmpty())
        return lagreTil(k_.Filnavn);
    const QString path =
        DialogService::saveFileName(this, Melding::LagreTittel(), Melding::KonkurranseFilter(), foreslattFilnavn());
    // A cancelled dialog returns false, which SporOmLagring and closeEvent treat as not saved.
    if (path.isEmpty())
        return false;
    return lagreTil(path);
}

bool StoppeKlokke::mnuLagreSom_Click()
{
    const QString path =
        DialogService::saveFileName(this, Melding::LagreSomTittel(), Melding::KonkurranseFilter(), foreslattFilnavn());
    if (path.isEmpty())
        return false;
    return lagreTil(path);
}

void StoppeKlokke::closeEvent(QCloseEvent* e)
{
    lagreOppsettsfelter();
    // This repeats the check in SporOmLagring because closing must accept or ignore the event
    // rather than return a code.
    if (Sjekksum(k_) == k_.LagretSjekksum) {
        e->accept();
        return;
    }
    const auto answer = DialogService::question(this, Melding::LagreSporsmalTittel(), Melding::EndringerIkkeLagret(),
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Yes ends the program only when the save went through; otherwise the changes would be lost.
    if (answer == QMessageBox::No || (answer == QMessageBox::Yes && mnuLagre_Click()))
        e->accept();
    else
        e->ignore();
}

// ---- help and about ----

void StoppeKlokke::visHjelp()
{
    DialogService::message(this, Melding::Programnavn(),
                           QStringLiteral("Download helpfile at ") + kWebAddress + QStringLiteral(" or mail to: ") + kMailAddress);
}

void StoppeKlokke::visOm()
{
    auto* w = vindu<frmAbout>();
    if (!w) {
        w = new frmAbout(this);
        // Registered under its class name, which vindu<frmAbout>() looks up, so the About window
        // is made once and shown again afterwards.
        leggTilVindu(QStringLiteral("frmAbout"), w);
    }
    visVindu(w);
}
