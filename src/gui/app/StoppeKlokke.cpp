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
    return grunn.isEmpty() ? tekst : tekst + QLatin1Char('\n') + Filfeil::Linje(sti, grunn);
}

const QString kWebAddress = QStringLiteral("rennteller.example.org");
const QString kMailAddress = QStringLiteral("support@rennteller.example.org");

// Where each window's position is kept: a pair of header cells (left, top) or an entry of
// the window-position table (field 1 top, field 2 left).
struct Plassering {
    const char* navn;
    int hodeCelle;  // left cell of the pair, or -1
    int plass;      // Vindusplass entry, or -1
};
constexpr Plassering kPlasseringer[] = {
    {"StoppeKlokke", 6, -1},      {"TaTiden", 8, -1},          {"TidsListe", 10, -1},
    {"frmNyKonkurranse", 12, -1}, {"frmSorter", 14, -1},       {"frmKlokke", 16, -1},
    {"frmHtmlAlternativ", 18, -1}, {"frmImportTider", 20, -1}, {"utskriftslister", 22, 1},
    {"Utskrift", -1, 2},          {"frmAbout", -1, 4},         {"frmAlternativer", -1, 5},
    {"frmSvarboks", -1, 6},       {"frmKunKlokke", -1, 7},     {"frmClock", -1, 9},
};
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
    for (const QPointer<QWidget>& w : std::as_const(vinduer_))
        delete w.data();
    // The journal's writer then syncs what is queued as it goes.
}

QAction* StoppeKlokke::action(const QString& objectName, QMenu* menu)
{
    auto* a = menu->addAction(QString());
    a->setObjectName(objectName);
    return a;
}

void StoppeKlokke::byggMenyer()
{
    mnuFil = menuBar()->addMenu(QString());
    mnuFil->setObjectName(QStringLiteral("mnuFil"));
    mnuNy = action(QStringLiteral("mnuNy"), mnuFil);
    mnuOpen = action(QStringLiteral("mnuOpen"), mnuFil);
    mnuFil->addSeparator();
    mnuImport = action(QStringLiteral("mnuImport"), mnuFil);
    mnuImportTider = action(QStringLiteral("mnuImportTider"), mnuFil);
    mnuFil->addSeparator();
    mnuLagre = action(QStringLiteral("mnuLagre"), mnuFil);
    mnuLagreSom = action(QStringLiteral("mnuLagreSom"), mnuFil);
    mnuFil->addSeparator();
    mnuSlutt = action(QStringLiteral("mnuSlutt"), mnuFil);
    byggEksportmeny();

    mnuInstillinger = menuBar()->addMenu(QString());
    mnuInstillinger->setObjectName(QStringLiteral("mnuInstillinger"));
    mnuDeltakerliste = action(QStringLiteral("mnuDeltakerliste"), mnuInstillinger);
    mnuInstillinger->addSeparator();
    mnuKlokke = action(QStringLiteral("mnuKlokke"), mnuInstillinger);
    mnuAnalogKlokke = action(QStringLiteral("mnuAnalogKlokke"), mnuInstillinger);
    mnuStillKlokka = action(QStringLiteral("mnuStillKlokka"), mnuInstillinger);
    mnuInstillinger->addSeparator();
    mnuLagreHTML = action(QStringLiteral("mnuLagreHTML"), mnuInstillinger);
    mnuUtskrifter = action(QStringLiteral("mnuUtskrifter"), mnuInstillinger);
    mnuInstillinger->addSeparator();
    mnuHistorikk = action(QStringLiteral("mnuHistorikk"), mnuInstillinger);
    mnuInstillinger->addSeparator();
    mnuAlternativ = action(QStringLiteral("mnuAlternativ"), mnuInstillinger);

    mnuHj = menuBar()->addMenu(QString());
    mnuHj->setObjectName(QStringLiteral("mnuHj"));
    mnuHjelp = action(QStringLiteral("mnuHjelp"), mnuHj);
    mnuOm = action(QStringLiteral("mnuOm"), mnuHj);

    mnuNy->setShortcut(QKeySequence::New);
    mnuOpen->setShortcut(QKeySequence::Open);
    mnuLagre->setShortcut(QKeySequence::Save);
    mnuLagreSom->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    mnuUtskrifter->setShortcut(QKeySequence::Print);
    mnuHjelp->setShortcut(QKeySequence::HelpContents);

    // F10 alone opens the first menu, as Alt+F does; the arrow keys go on from there.
    auto* menytast = new QAction(this);
    menytast->setObjectName(QStringLiteral("menytast"));
    menytast->setShortcut(QKeySequence(Qt::Key_F10));
    addAction(menytast);
    connect(menytast, &QAction::triggered, this, [this] { menuBar()->setActiveAction(mnuFil->menuAction()); });

    connect(mnuNy, &QAction::triggered, this, &StoppeKlokke::mnuNy_Click);
    connect(mnuOpen, &QAction::triggered, this, &StoppeKlokke::mnuOpen_Click);
    connect(mnuImport, &QAction::triggered, this, &StoppeKlokke::mnuImport_Click);
    connect(mnuImportTider, &QAction::triggered, this, &StoppeKlokke::visImportTider);
    connect(mnuLagre, &QAction::triggered, this, &StoppeKlokke::mnuLagre_Click);
    connect(mnuLagreSom, &QAction::triggered, this, &StoppeKlokke::mnuLagreSom_Click);
    connect(mnuSlutt, &QAction::triggered, this, &QWidget::close);
    connect(mnuDeltakerliste, &QAction::triggered, this, &StoppeKlokke::visOppsett);
    connect(mnuUtskrifter, &QAction::triggered, this, &StoppeKlokke::visUtskrift);
    connect(mnuLagreHTML, &QAction::triggered, this, &StoppeKlokke::visHtmlAlternativ);
    connect(mnuHistorikk, &QAction::triggered, this, [this] { visHistorikk(); });
    connect(mnuHjelp, &QAction::triggered, this, &StoppeKlokke::visHjelp);
    connect(mnuOm, &QAction::triggered, this, &StoppeKlokke::visOm);
}

void StoppeKlokke::settDesigntekster()
{
    Command4->setText(QStringLiteral("Ta tiden"));
    Command1->setText(QStringLiteral("Mellomtider"));
    mnuFil->setTitle(QStringLiteral("Fil"));
    mnuNy->setText(QStringLiteral("Ny konkuranse"));
    mnuOpen->setText(QStringLiteral("Åpne konkuranse"));
    mnuImport->setText(QStringLiteral("Importer navn"));
    mnuImportTider->setText(QStringLiteral("Importer tider"));
    mnuLagre->setText(QStringLiteral("Lagre konkuranse"));
    mnuLagreSom->setText(QStringLiteral("Lagre konkuranse som..."));
    mnuSlutt->setText(QStringLiteral("Slutt"));
    eksportTekster();
    mnuInstillinger->setTitle(QStringLiteral("Administrering"));
    mnuDeltakerliste->setText(QStringLiteral("Oppsett for ny konkuranse"));
    mnuKlokke->setText(QStringLiteral("Digital Klokke"));
    mnuAnalogKlokke->setText(QStringLiteral("Analog Klokke"));
    mnuStillKlokka->setText(QStringLiteral("Still klokka"));
    mnuLagreHTML->setText(QStringLiteral("Lagre HTML"));
    mnuUtskrifter->setText(QStringLiteral("Utskrifter"));
    mnuAlternativ->setText(QStringLiteral("Alternativer..."));
    mnuHistorikk->setText(QStringLiteral("&Historikk"));
    mnuHj->setTitle(QStringLiteral("Hjelp"));
    mnuHjelp->setText(QStringLiteral("Hjelp"));
    mnuOm->setText(QStringLiteral("Om Rennteller"));
    flerePcTekst();
    Hurtigtaster::tildel(this);
}

void StoppeKlokke::retranslate()
{
    if (!SprakErValgt()) {
        settDesigntekster();
        return;
    }
    Command4->setText(tr("Registrere tid"));
    Command1->setText(tr("Mellomtider"));
    mnuFil->setTitle(tr("Fil"));
    mnuNy->setText(tr("Ny"));
    mnuOpen->setText(tr("Åpne"));
    mnuImport->setText(tr("Importere navn"));
    mnuImportTider->setText(tr("Impoerer tider"));
    mnuLagre->setText(tr("Lagre"));
    mnuLagreSom->setText(tr("Lagre som..."));
    mnuSlutt->setText(tr("Slutt"));
    eksportTekster();
    mnuInstillinger->setTitle(tr("Administrasjon"));
    mnuDeltakerliste->setText(tr("Konkurranseopplysninger"));
    mnuKlokke->setText(tr("Digital klokke"));
    mnuAnalogKlokke->setText(tr("Analog klokke"));
    mnuStillKlokka->setText(tr("Juster klokken"));
    mnuLagreHTML->setText(tr("Lagre HTML"));
    mnuUtskrifter->setText(tr("Urskrifter"));
    mnuAlternativ->setText(tr("Alternativer"));
    mnuHistorikk->setText(tr("&Historikk"));
    mnuHj->setTitle(tr("Hjelp"));
    mnuHjelp->setText(tr("Hjelp"));
    mnuOm->setText(tr("Om Rennteller"));
    klokkeTekster();
    flerePcTekst();
    Hurtigtaster::tildel(this);
    oversettRammemenyer();
    oppdaterTittel();
}

void StoppeKlokke::changeEvent(QEvent* e)
{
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
    const float t = Klokketid(s_.Klokkejustering);
    const QString tid = TidTilTekst(t, false, true, false);
    klokkeIStatuslinjen(tid);
    Q_EMIT tikk(tid, TidTilTekst(t, true, true, false));
}

// ---- window registry ----

QWidget* StoppeKlokke::vindu(const QString& navn) const { return vinduer_.value(navn).data(); }

void StoppeKlokke::leggTilVindu(const QString& navn, QWidget* w)
{
    w->setObjectName(navn);
    vinduer_.insert(navn, w);
    if (!qobject_cast<QDialog*>(w)) {
        QMdiSubWindow* sub = mdiArea->addSubWindow(w);
        sub->setObjectName(navn + QStringLiteral("_ramme"));
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWindowTitle(w->windowTitle());
        sub->adjustSize();
        sub->hide();
        connect(w, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
        // Inside the main window its keys must leave the main menu's alone.
        Hurtigtaster::tildel(w);
    } else {
        // Dialogs are also shown by their own exec(), which passes no placing of ours.
        w->installEventFilter(this);
    }
    // Windows created after a competition was read go to the positions it holds.
    if (posisjonerLastet_)
        plasserVindu(navn);
    Q_EMIT vinduRegistrert(w);
}

void StoppeKlokke::visVindu(QWidget* w)
{
    if (!w)
        return;
    QWidget* frame = w;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        frame = sub;
        w->show();
        sub->showNormal();
        mdiArea->setActiveSubWindow(sub);
    } else {
        w->show();
    }
    holdSynlig(w);
    frame->raise();
    frame->activateWindow();
}

void StoppeKlokke::holdSynlig(QWidget* w)
{
    const QString navn = w == this ? objectName() : w->objectName();
    const QPoint fra = vinduRamme(w)->pos();
    const QPoint til = HoldSynlig(w);
    if (til != fra && plassert_.contains(navn) && plassert_.value(navn) == fra)
        plassert_.insert(navn, til);
}

bool StoppeKlokke::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Show) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isWindow() && vindu(w->objectName()) == w)
            holdSynlig(w);
    }
    return QMainWindow::eventFilter(o, e);
}

void StoppeKlokke::plasserVindu(const QString& navn)
{
    for (const Plassering& p : kPlasseringer) {
        if (navn != QLatin1String(p.navn))
            continue;
        QWidget* w = navn == QLatin1String("StoppeKlokke") ? this : vindu(navn);
        if (!w)
            return;
        QWidget* frame = vinduRamme(w);
        // The header cells are applied first and the window-position table after them, so
        // for the preview, which has both, its table entry is where it goes.
        double left = 0, top = 0;
        if (p.plass >= 0) {
            top = LesTall(k_.Vindusplass[p.plass][1]);
            left = LesTall(k_.Vindusplass[p.plass][2]);
        } else {
            left = LesTall(k_.Deltaker[0][p.hodeCelle]);
            top = LesTall(k_.Deltaker[0][p.hodeCelle + 1]);
        }
        // The stored position stays in the competition; the window goes where it can be seen.
        plassert_.insert(navn, PlasserSynlig(w, QPoint(twipsTilPiksler(left, this), twipsTilPiksler(top, this))));
        if (w == this && layout())
            layout()->activate(); // the MDI area's size for the windows placed after it
        return;
    }
}

void StoppeKlokke::PlasserVinduer()
{
    posisjonerLastet_ = true;
    for (const Plassering& p : kPlasseringer)
        plasserVindu(QLatin1String(p.navn));
}

void StoppeKlokke::lagreVindusplasser()
{
    for (const Plassering& p : kPlasseringer) {
        QWidget* w = p.navn == QLatin1String("StoppeKlokke") ? this : vindu(QLatin1String(p.navn));
        if (!w)
            continue;
        QWidget* frame = vinduRamme(w);
        const auto placed = plassert_.constFind(QLatin1String(p.navn));
        if (placed != plassert_.constEnd() && *placed == frame->pos())
            continue;
        const QString left = Tallform(std::round(pikslerTilTwips(frame->x(), this)));
        const QString top = Tallform(std::round(pikslerTilTwips(frame->y(), this)));
        if (p.hodeCelle >= 0) {
            k_.Deltaker[0][p.hodeCelle] = left;
            k_.Deltaker[0][p.hodeCelle + 1] = top;
        }
        if (p.plass >= 0) {
            // The clock windows keep the same values in two entries.
            const int last = (p.plass == 7 || p.plass == 9) ? p.plass + 1 : p.plass;
            for (int i = p.plass; i <= last; ++i) {
                k_.Vindusplass[i][1] = top;
                k_.Vindusplass[i][2] = left;
            }
        }
    }
}

// ---- file commands ----

int StoppeKlokke::SporOmLagring()
{
    lagreOppsettsfelter();
    if (Sjekksum(k_) == k_.LagretSjekksum)
        return 1;
    const auto answer = DialogService::question(this, Melding::LagreSporsmalTittel(), Melding::EndringerIkkeLagret(),
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) {
        // A save that was cancelled or failed must not let the caller throw the changes away.
        return mnuLagre_Click() ? 1 : 2;
    }
    if (answer == QMessageBox::No)
        return 7;
    return 2;
}

void StoppeKlokke::mnuNy_Click()
{
    if (SporOmLagring() == 2)
        return;
    NyKonkurranse(k_);
    journalByttet();
    journalKlar();
    nyKonkurranseIMinnet();
}

void StoppeKlokke::nyKonkurranseIMinnet()
{
    // A list order built for the competition before holds rows that are not this one's.
    listeTilstand.Rekkefolge.clear();
    Q_EMIT konkurranseByttet();
    oppdaterTittel();
    OppdaterForm();
}

bool StoppeKlokke::lesKonkurranse(const QString& path)
{
    // A file another running program has open is not opened at all.
    if (!journalLas(path))
        return false;
    const LesResultat res = LesKonkurranse(path, k_);
    journalHold(res.ok());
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
    PlasserVinduer();
    nyKonkurranseIMinnet();
    huskFil(path);
    journalApnet(path);
    return true;
}

bool StoppeKlokke::mnuOpen_Click()
{
    if (k_.AntallDeltakere == 1)
        k_.LagretSjekksum = Sjekksum(k_);
    if (SporOmLagring() == 2)
        return false;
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
    if (s_.LagreVinduPos == 1)
        lagreVindusplasser();
    if (HarTegnUtenforTegnsett(k_))
        DialogService::message(this, Melding::Advarsel(),
                               tr("Noen tegn kan ikke lagres i konkurransefilen og blir lagret som '?'."),
                               QMessageBox::Warning);
    QString why;
    Skrivefeil art = Skrivefeil::Ingen;
    if (!journalLas(path))
        return false;
    const bool skrevet = SkrivKonkurranse(path, k_, &why, &art);
    journalHold(skrevet);
    if (!skrevet) {
        // A target that no file can be written to is a fault of the Save command itself, not
        // of the writing.
        const QString tekst = art == Skrivefeil::UgyldigMal ? QStringLiteral("Feil i MenyLagre") : Melding::LagreFeilTekst();
        DialogService::message(this, Melding::Programnavn(), medGrunn(tekst, path, why), QMessageBox::Critical);
        return false;
    }
    journalLagret(path);
    oppdaterTittel();
    huskFil(path);
    return true;
}

bool StoppeKlokke::mnuLagre_Click()
{
    if (!k_.Filnavn.isEmpty())
        return lagreTil(k_.Filnavn);
    const QString path =
        DialogService::saveFileName(this, Melding::LagreTittel(), Melding::KonkurranseFilter(), foreslattFilnavn());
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
        leggTilVindu(QStringLiteral("frmAbout"), w);
    }
    visVindu(w);
}
