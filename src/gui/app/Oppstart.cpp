#include "Oppstart.h"

#include "Skjermplass.h"
#include "StoppeKlokke.h"
#include "Testkrok.h"
#include "Widgetkart.h"
#include "frmSplash.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "journal/Journalforer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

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
    // The options window holds the settings from here on, hidden until asked for.
    p->hovedvindu->alternativer();
    VelgSprak(*p->s);
    p->hovedvindu->brukHjelpetekster();
    // The header texts of the untouched competition follow the language just chosen.
    StandardKonkurranse(*p->k);
    p->hovedvindu->retranslate();
    p->hovedvindu->OppdaterForm();
    p->hovedvindu->visKlokkevarsel();
    if (vis) {
        p->hovedvindu->show();
        HoldSynlig(p->hovedvindu.get());
    }
    if (splashWindow)
        splashWindow->raise();
    return p;
}

namespace {
void leggTilValg(QCommandLineParser& p)
{
    p.setApplicationDescription(QStringLiteral("Rennteller: timing for small individual-start races."));
    p.addHelpOption();
    p.addVersionOption();
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a competition file (.kon) to open after start-up"),
                            QStringLiteral("[FILE.kon]"));
}
}

Kommandolinje LesKommandolinje(const QStringList& args)
{
    Kommandolinje k;
    QCommandLineParser p;
    leggTilValg(p);
    const bool ok = p.parse(args);
    k.hjelp = p.isSet(QStringLiteral("help"));
    k.versjon = p.isSet(QStringLiteral("version"));
    if (!ok)
        k.feil = p.errorText();
    else if (p.positionalArguments().size() > 1)
        k.feil = QStringLiteral("Only one file can be opened; '%1' is one too many.").arg(p.positionalArguments()[1]);
    else if (!p.positionalArguments().isEmpty())
        k.fil = QFileInfo(p.positionalArguments().first()).absoluteFilePath();
    if (k.hjelp)
        k.hjelpetekst = p.helpText();
    return k;
}

QStringList UtenQtValg(const QStringList& args)
{
    // The options QApplication takes for itself; the ones in the first list carry a value.
    static const QStringList medVerdi = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                         "qwindowgeometry", "qwindowicon", "qwindowtitle", "display", "geometry",
                                         "style", "stylesheet", "session", "name", "title", "visual", "ncols", "cmap"};
    static const QStringList flagg = {"reverse", "widgetcount", "nograb", "dograb", "sync", "qwindowalwaysontop"};
    QStringList ut;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (i == 0 || !a.startsWith(u'-') || a == QLatin1String("--")) {
            ut << a;
            continue;
        }
        const QString navn = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
        if (flagg.contains(navn) || (medVerdi.contains(navn) && a.contains(u'=')))
            continue;
        if (medVerdi.contains(navn)) {
            ++i;
            continue;
        }
        ut << a;
    }
    return ut;
}

void ApneVedOppstart(Program& p, const QString& fil)
{
    // After the event loop has shown the main window, so that the wrong-file answer box and
    // the error message stand in front of it, as they do for Open. The journal the last run
    // left is looked for only once the file is open: one step after the other, never the
    // second inside the first one's question, so a journal is offered once.
    QTimer::singleShot(0, p.hovedvindu.get(), [w = p.hovedvindu.get(), fil] {
        // The note of the journal the last run was writing is read before the file's own
        // journal begins (and names itself in it).
        const QString siste = w->journal() ? Journalforer::sisteJournal(w->journal()->datamappe()) : QString();
        if (!fil.isEmpty())
            w->lesKonkurranse(fil);
        w->sjekkJournalVedStart(siste);
    });
}

void StartJournalOgFil(Program& p, const QString& fil, const QString& datamappe)
{
    p.hovedvindu->startJournal(datamappe);
    ApneVedOppstart(p, fil);
}

int KjorRennteller(int argc, char** argv)
{
    {
        // --help and --version answer before there is any window, so they work without a display.
        QCoreApplication kjerne(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("rennteller"));
        QCoreApplication::setApplicationVersion(QStringLiteral(RENNTELLER_VERSION));
        const Kommandolinje k = LesKommandolinje(UtenQtValg(QCoreApplication::arguments()));
        if (k.hjelp) {
            std::fputs(k.hjelpetekst.toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (k.versjon) {
            std::printf("rennteller %s\n", RENNTELLER_VERSION);
            return 0;
        }
        // A wrong command line is told before any window (or display) is needed.
        if (!k.feil.isEmpty()) {
            std::fprintf(stderr, "rennteller: %s\n", qPrintable(k.feil));
            return 1;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rennteller"));
    QApplication::setApplicationVersion(QStringLiteral(RENNTELLER_VERSION));
    // The toolkit has taken its own options (-platform, -style, ...); what is left is ours.
    const Kommandolinje k = LesKommandolinje(QApplication::arguments());
    if (!k.feil.isEmpty()) {
        std::fprintf(stderr, "rennteller: %s\n", qPrintable(k.feil));
        return 1;
    }
    auto program = StartProgram(InitfilSti(), true);
    Widgetkart::startOmOnsket();
    Testkrok::startOmOnsket();
    // Every change to a time is journalled from here on; a journal the last run left unsaved
    // is offered back once the main window is up.
    StartJournalOgFil(*program, k.fil, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return app.exec();
}
