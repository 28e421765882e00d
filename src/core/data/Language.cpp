#include "Language.h"

#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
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
    if (installed().empty()) {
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
    if (!installed().empty())
        return;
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

void VelgSprak(const Settings& s)
{
    if (s.Norsk)
        SettNorsk();
    if (s.Engelsk)
        SettEngelsk();
}
