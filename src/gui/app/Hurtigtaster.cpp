#include "Hurtigtaster.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>

#include <functional>
#include <vector>

namespace Hurtigtaster {

namespace {
// A text with its mnemonic before the character at i.
QString medTast(const QString& tekst, qsizetype i) { return tekst.left(i) + QLatin1Char('&') + tekst.mid(i); }

// Where the mnemonic of a text would go: the first letter or digit not taken, words' first
// letters before the others. -1 when every one is taken.
qsizetype velg(const QString& tekst, const QSet<QChar>& tatt)
{
    auto ledig = [&](qsizetype i) { return tekst[i].isLetterOrNumber() && !tatt.contains(tekst[i].toLower()); };
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if ((i == 0 || !tekst[i - 1].isLetterOrNumber()) && ledig(i))
            return i;
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (ledig(i))
            return i;
    return -1;
}

// Gives mnemonics to a set of texts: tatt holds letters already taken, hent/sett read and
// write each text, sammen(i, j) says whether the keys of two of them are in force together
// (buttons on different pages of a tab strip are not). With behold, texts whose mnemonic is a
// digit keep it.
void gi(int antall, const QSet<QChar>& tatt, const std::function<QString(int)>& hent,
        const std::function<void(int, const QString&)>& sett, const std::function<bool(int, int)>& sammen, bool behold)
{
    std::vector<QString> tekster(static_cast<size_t>(antall));
    std::vector<QChar> bokstav(static_cast<size_t>(antall));
    std::vector<bool> ferdig(static_cast<size_t>(antall), false);
    for (int i = 0; i < antall; ++i) {
        const QString t = hent(i);
        const QChar c = tast(t);
        if (behold && c.isDigit()) {
            ferdig[size_t(i)] = true;
            bokstav[size_t(i)] = c;
        }
        tekster[size_t(i)] = ferdig[size_t(i)] ? t : utenTast(t);
    }
    for (int i = 0; i < antall; ++i) {
        if (ferdig[size_t(i)])
            continue;
        QSet<QChar> her = tatt;
        for (int j = 0; j < antall; ++j)
            if (j != i && !bokstav[size_t(j)].isNull() && sammen(i, j))
                her.insert(bokstav[size_t(j)]);
        const QString& t = tekster[size_t(i)];
        const qsizetype pos = velg(t, her);
        QString ny = t;
        if (pos >= 0) {
            bokstav[size_t(i)] = t[pos].toLower();
            ny = medTast(t, pos);
        }
        if (ny != hent(i))
            sett(i, ny);
    }
}

// The pages a widget lies on inside the window: each stack of pages (a tab strip's) with the
// page it is on. Two widgets are in force together unless they lie on different pages of
// one stack.
using Sider = std::vector<std::pair<const QWidget*, const QWidget*>>;
Sider sider(const QWidget* w, const QWidget* ramme)
{
    Sider s;
    for (const QWidget* p = w; p && p != ramme; p = p->parentWidget())
        if (qobject_cast<const QStackedWidget*>(p->parentWidget()))
            s.emplace_back(p->parentWidget(), p);
    return s;
}
bool sammenPaSider(const Sider& a, const Sider& b)
{
    for (const auto& [stabel, side] : a)
        for (const auto& [stabel2, side2] : b)
            if (stabel == stabel2 && side != side2)
                return false;
    return true;
}

// The main menu bar's letters, which an inner window of the main window must leave alone.
QSet<QChar> hovedmenyensTaster(QWidget* r)
{
    QSet<QChar> s;
    if (!qobject_cast<QMdiSubWindow*>(r->parentWidget()))
        return s;
    auto* hoved = qobject_cast<QMainWindow*>(r->parentWidget()->window());
    if (!hoved || !hoved->menuWidget())
        return s;
    if (auto* linje = qobject_cast<QMenuBar*>(hoved->menuWidget()))
        for (QAction* a : linje->actions())
            if (const QChar c = tast(a->text()); !c.isNull())
                s.insert(c);
    return s;
}
}

QChar tast(const QString& tekst)
{
    for (qsizetype i = 0; i + 1 < tekst.size(); ++i) {
        if (tekst[i] != QLatin1Char('&'))
            continue;
        if (tekst[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return tekst[i + 1].toLower();
    }
    return QChar();
}

QString utenTast(const QString& tekst)
{
    QString ut;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == QLatin1Char('&') && i + 1 < tekst.size()) {
            if (tekst[i + 1] == QLatin1Char('&'))
                ut += QStringLiteral("&&");
            ++i;
            if (tekst[i] != QLatin1Char('&'))
                ut += tekst[i];
            continue;
        }
        ut += tekst[i];
    }
    return ut;
}

QWidget* ramme(QWidget* w)
{
    // An inner window is its own, also while it is being made, before it gets its frame.
    const auto indre = [](const QWidget* forelder) {
        return qobject_cast<const QMdiSubWindow*>(forelder) || qobject_cast<const QMdiArea*>(forelder)
            || (forelder && qobject_cast<const QMdiArea*>(forelder->parentWidget()));
    };
    while (w && !w->isWindow() && !indre(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

void tildelMeny(QMenu* meny)
{
    if (!meny)
        return;
    QList<QAction*> handlinger;
    for (QAction* a : meny->actions())
        if (!a->isSeparator() && !a->text().isEmpty())
            handlinger << a;
    gi(int(handlinger.size()), {}, [&](int i) { return handlinger[i]->text(); },
       [&](int i, const QString& t) { handlinger[i]->setText(t); }, [](int, int) { return true; }, true);
    for (QAction* a : std::as_const(handlinger))
        if (a->menu())
            tildelMeny(a->menu());
}

void tildel(QWidget* w)
{
    QWidget* r = ramme(w);
    if (!r)
        return;
    // The buttons and menu bar titles of this window, not of the windows inside it.
    QList<QPushButton*> knapper;
    for (QPushButton* b : r->findChildren<QPushButton*>())
        if (ramme(b) == r && !b->text().isEmpty())
            knapper << b;
    QList<QAction*> titler;
    QList<QMenuBar*> linjer;
    for (QMenuBar* m : r->findChildren<QMenuBar*>())
        if (ramme(m) == r)
            linjer << m;
    for (QMenuBar* m : std::as_const(linjer))
        for (QAction* a : m->actions())
            if (!a->text().isEmpty())
                titler << a;
    const int n = int(titler.size());
    std::vector<Sider> plass;
    for (QPushButton* b : std::as_const(knapper))
        plass.push_back(sider(b, r));
    // Menu titles first: they are the keys users reach for.
    gi(n + int(knapper.size()), hovedmenyensTaster(r),
       [&](int i) { return i < n ? titler[i]->text() : knapper[i - n]->text(); },
       [&](int i, const QString& t) {
           if (i < n)
               titler[i]->setText(t);
           else
               knapper[i - n]->setText(t);
       },
       [&](int i, int j) { return i < n || j < n || sammenPaSider(plass[size_t(i - n)], plass[size_t(j - n)]); }, false);
    for (QAction* a : std::as_const(titler))
        tildelMeny(a->menu());
}

}
