#include "Language.h"

#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> t;
    return t;
}
bool valgt = false;

// Qt's own dialogs (file, colour, font, print) speak English by themselves; in a Norwegian
// program they take Qt's Norwegian translation. Bokmål where the system has it, else the
// general Norwegian file, else Nynorsk (Debian 12 ships only that one).
std::unique_ptr<QTranslator>& qtNorsk()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}

void installerQtNorsk()
{
    if (qtNorsk() || !QCoreApplication::instance())
        return;
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* navn : {"qtbase_nb", "qtbase_no", "qtbase_nn"}) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QLatin1String(navn), dir) && QCoreApplication::installTranslator(t.get())) {
            qtNorsk() = std::move(t);
            return;
        }
    }
}

void fjernQtNorsk()
{
    if (!qtNorsk())
        return;
    QCoreApplication::removeTranslator(qtNorsk().get());
    qtNorsk().reset();
}

// Qt posts the change event to each window; deliver them now so that every caption has
// changed when the language routine returns.
void leverSprakendring()
{
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}

bool SprakErValgt() { return valgt; }

void SettNorsk()
{
    const bool forsteGang = !valgt;
    valgt = true;
    const bool haddeQtNorsk = bool(qtNorsk());
    installerQtNorsk();
    if (installed().empty()) {
        if (!haddeQtNorsk && qtNorsk()) {
            // Installing Qt's translation already sent the change event to every window.
            leverSprakendring();
            return;
        }
        // Nothing to remove, so Qt sends no change event; the windows still have to leave
        // their design-time captions the first time.
        if (forsteGang && QCoreApplication::instance()) {
            QEvent ev(QEvent::LanguageChange);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &ev);
            leverSprakendring();
        }
        return;
    }
    for (auto& t : installed())
        QCoreApplication::removeTranslator(t.get());
    installed().clear();
    leverSprakendring();
}

void SettEngelsk()
{
    valgt = true;
    fjernQtNorsk();
    if (!installed().empty()) {
        leverSprakendring();
        return;
    }
    // Every area of the program has its own English file; load them all.
    const QDir dir(QStringLiteral(":/i18n"));
    for (const QString& name : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(dir.filePath(name)) && QCoreApplication::installTranslator(t.get()))
            installed().push_back(std::move(t));
    }
    leverSprakendring();
}

bool ErEngelsk() { return !installed().empty(); }

bool QtDialogerPaNorsk() { return bool(qtNorsk()); }

void VelgSprak(const Settings& s)
{
    if (s.Norsk)
        SettNorsk();
    if (s.Engelsk)
        SettEngelsk();
}
