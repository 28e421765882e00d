// The main window's menus: made once, their texts set in Norwegian at start and in the chosen
// language on every change of it.
#include "StoppeKlokke.h"

#include "Hurtigtaster.h"
#include "data/Language.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

// Adds an action with empty text; its text is set later by settDesigntekster or retranslate. The
// object name is what the test hook's finn searches for.
QAction* StoppeKlokke::action(const QString& objectName, QMenu* menu)
{
    auto* a = menu->addAction(QString());
    a->setObjectName(objectName);
    return a;
}

// Builds the file, settings and help menus in bar order, with empty titles, and then connects
// their handlers. settDesigntekster and retranslate call setText on every pointer set here, so
// they must run after this.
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

    // The standard keys resolve to each platform's own binding, while Save As is fixed to
    // Ctrl+Shift+S everywhere.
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
    // The action is added to the window rather than to a menu, so its shortcut works while the
    // main window or any of its children has focus.
    addAction(menytast);
    // Making the file menu's menu action the active one opens that menu, as if it had been
    // clicked.
    connect(menytast, &QAction::triggered, this, [this] { menuBar()->setActiveAction(mnuFil->menuAction()); });

    connect(mnuNy, &QAction::triggered, this, &StoppeKlokke::mnuNy_Click);
    connect(mnuOpen, &QAction::triggered, this, &StoppeKlokke::mnuOpen_Click);
    connect(mnuImport, &QAction::triggered, this, &StoppeKlokke::mnuImport_Click);
    connect(mnuImportTider, &QAction::triggered, this, &StoppeKlokke::visImportTider);
    connect(mnuLagre, &QAction::triggered, this, &StoppeKlokke::mnuLagre_Click);
    connect(mnuLagreSom, &QAction::triggered, this, &StoppeKlokke::mnuLagreSom_Click);
    // Slutt goes through QWidget::close, so the same close handling runs as for the window's own
    // close button.
    connect(mnuSlutt, &QAction::triggered, this, &QWidget::close);
    connect(mnuDeltakerliste, &QAction::triggered, this, &StoppeKlokke::visOppsett);
    connect(mnuUtskrifter, &QAction::triggered, this, &StoppeKlokke::visUtskrift);
    connect(mnuLagreHTML, &QAction::triggered, this, &StoppeKlokke::visHtmlAlternativ);
    // A lambda is used because triggered passes a bool; this way visHistorikk is called with no
    // start number, whereas the time list passes one.
    connect(mnuHistorikk, &QAction::triggered, this, [this] { visHistorikk(); });
    connect(mnuHjelp, &QAction::triggered, this, &StoppeKlokke::visHjelp);
    connect(mnuOm, &QAction::triggered, this, &StoppeKlokke::visOm);
}

// Sets the fixed Norwegian texts. retranslate falls back to this method when no language is
// chosen.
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

// When a language is chosen, every text goes through tr(), so the installed translator supplies
// it; a string the translator lacks stays as its Norwegian source.
void StoppeKlokke::retranslate()
{
    if (!SprakErValgt()) {
        settDesigntekster();
        return;
    }
    // Several tr() keys differ from the design texts ("Registrere tid" against "Ta tiden", "Ny"
    // against "Ny konkuranse"), and a translation file has to match these keys.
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
    // klokkeTekster, oversettRammemenyer and oppdaterTittel run only on this path;
    // settDesigntekster does not call them.
    klokkeTekster();
    flerePcTekst();
    Hurtigtaster::tildel(this);
    oversettRammemenyer();
    oppdaterTittel();
}
