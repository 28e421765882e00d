#include "Oppstart.h"

#include "Skjermplass.h"
#include "StoppeKlokke.h"
#include "Widgetkart.h"
#include "frmSplash.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

Program::Program()
    : k(std::make_unique<Competition>())
    , s(std::make_unique<Settings>())
{
}

Program::~Program() = default;

std::unique_ptr<Program> StartProgram(const QString& initfil, bool splash, bool vis)
{
    // Every window takes the program's own icon instead of the toolkit's.
    QApplication::setWindowIcon(QIcon(ProgramIkon));
    QPointer<frmSplash> splashWindow;
    if (splash) {
        splashWindow = new frmSplash;
        splashWindow->show();
        splashWindow->repaint();
        QApplication::processEvents();
    }
    auto p = std::make_unique<Program>();
    p->initfil = initfil;

    // The main window's load step; then the settings file, whose clock correction wins.
    StandardKonkurranse(*p->k);
    p->s->Klokkejustering = 0;
    p->hovedvindu = std::make_unique<StoppeKlokke>(*p->k, *p->s);
    p->hovedvindu->settInitfil(initfil);
    LesInitfil(initfil, *p->s);
    VelgSprak(*p->s);
    // The header texts of the untouched competition follow the language just chosen.
    StandardKonkurranse(*p->k);
    p->hovedvindu->retranslate();
    p->hovedvindu->OppdaterForm();
    if (vis) {
        p->hovedvindu->show();
        HoldSynlig(p->hovedvindu.get());
    }
    if (splashWindow)
        splashWindow->raise();
    return p;
}

int KjorRennteller(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rennteller"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    auto program = StartProgram(InitfilSti(), true);
    Widgetkart::startOmOnsket();
    // Every change to a time is journalled from here on; a journal the last run left unsaved
    // is offered back once the main window is up.
    StoppeKlokke* hoved = program->hovedvindu.get();
    hoved->startJournal(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QTimer::singleShot(0, hoved, [hoved] { hoved->sjekkJournalVedStart(); });
    return app.exec();
}
