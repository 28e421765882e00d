// Keyboard access: every menu, menu item and push button of every window has a mnemonic, in
// both languages, and no two in force together share one; the usual shortcuts are there.
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Hurtigtaster.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "app/frmSvarboks.h"
#include "clocks/frmAlternativer.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "timing/TidsListe.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

// Starts the whole program in a temporary folder with test mode on and Timer2 stopped. Teardown
// marks the competition as saved before destroying it, so no save question comes up.
class Hurtigtast : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        p = StartProgram(dir.filePath(QStringLiteral("Initfil.txt")), false, true);
        sk = p->hovedvindu.get();
        sk->Timer2->stop();
    }
    void TearDown() override
    {
        p->k->LagretSjekksum = Sjekksum(*p->k);
        p.reset();
        SettNorsk();
        DialogService::setTestMode(false);
    }

    // Every menu item (a modal window it opens is closed again at once), both buttons of the
    // main window, and the windows the other windows open.
    void apneAlt()
    {
        // A zero-interval timer closes whatever modal widget is active. Modal windows run their
        // own event loop, where the timer still fires, so each trigger returns and the loop moves
        // on.
        QTimer lukker;
        lukker.setInterval(0);
        QObject::connect(&lukker, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        });
        lukker.start();
        // Each plain menu item is triggered, leaving out separators, items that open submenus, and
        // mnuSlutt.
        for (QMenu* meny : sk->menuBar()->findChildren<QMenu*>())
            for (QAction* a : meny->actions())
                if (!a->isSeparator() && !a->menu() && a->objectName() != QLatin1String("mnuSlutt"))
                    a->trigger();
        sk->Command4->click();
        sk->Command1->click();
        static const QStringList apnere = {QStringLiteral("comSort"), QStringLiteral("comSok"),
                                           QStringLiteral("comGenererStartnr"), QStringLiteral("comVis"),
                                           QStringLiteral("comHTML")};
        // Two rounds, because the list of widgets is taken when each round starts: buttons on
        // windows that the first round opens are clicked in the second.
        for (int runde = 0; runde < 2; ++runde)
            for (QWidget* w : QApplication::allWidgets())
                if (auto* b = qobject_cast<QPushButton*>(w); b && b->isEnabled() && apnere.contains(b->objectName()))
                    b->click();
        // angreboks and editor make those windows of TidsListe exist too, and svarboks below makes
        // the answer box exist, so their keys are checked as well.
        if (auto* l = sk->vindu<TidsListe>()) {
            l->angreboks();
            l->editor();
        }
        svarboks();
        lukker.stop();
    }

    // What is wrong with the keys of every window and menu that exists now.
    static QStringList feil()
    {
        QStringList f;
        // An object's path through its named ancestors, written as parent/child, for the messages.
        const auto navn = [](QObject* o) {
            QString n = o->objectName();
            for (QObject* p = o->parent(); p; p = p->parent())
                if (!p->objectName().isEmpty())
                    n = p->objectName() + QLatin1Char('/') + n;
            return n;
        };
        // A text with no letter or digit needs no mnemonic.
        const auto harBokstav = [](const QString& t) {
            for (const QChar c : t)
                if (c.isLetterOrNumber())
                    return true;
            return false;
        };
        // Per window: the push buttons and menu bar titles, with the main menu's letters for
        // a window inside the main window. Buttons on different pages of one tab strip are
        // never in force together.
        struct Tast {
            QChar c;
            QString hva;
            // The stacked widgets between the key's button and its frame, each paired with the
            // page the button sits on.
            std::vector<std::pair<const QWidget*, const QWidget*>> sider;
        };
        std::map<QWidget*, std::vector<Tast>> vinduer;
        // Walks up from the widget to the frame and keeps each ancestor that is a page of a
        // QStackedWidget.
        const auto sider = [](const QWidget* w, const QWidget* ramme) {
            std::vector<std::pair<const QWidget*, const QWidget*>> s;
            for (const QWidget* p = w; p && p != ramme; p = p->parentWidget())
                if (qobject_cast<const QStackedWidget*>(p->parentWidget()))
                    s.emplace_back(p->parentWidget(), p);
            return s;
        };
        // Two keys can be in force together unless they sit on different pages of one stacked
        // widget. A key with no pages, such as a menu bar title, clashes with any key of the same
        // letter in its frame.
        const auto sammen = [](const Tast& a, const Tast& b) {
            for (const auto& x : a.sider)
                for (const auto& y : b.sider)
                    if (x.first == y.first && x.second != y.second)
                        return false;
            return true;
        };
        // Records a key in its frame. A missing mnemonic is reported only for text with a letter
        // or digit. A letter already held by a key that can be in force at the same time is
        // reported as shared, and the new key is recorded either way.
        const auto legg = [&](QWidget* ramme, const QString& tekst, const QString& hva, const QWidget* w = nullptr) {
            const QChar c = Hurtigtaster::tast(tekst);
            if (c.isNull()) {
                if (harBokstav(tekst))
                    f << QStringLiteral("no mnemonic: %1 \"%2\"").arg(hva, tekst);
                return;
            }
            Tast ny{c, hva, w ? sider(w, ramme) : decltype(Tast::sider){}};
            for (const Tast& t : vinduer[ramme])
                if (t.c == c && sammen(t, ny))
                    f << QStringLiteral("%1 and %2 share Alt+%3").arg(t.hva, hva, QString(c));
            vinduer[ramme].push_back(ny);
        };
        for (QWidget* w : QApplication::allWidgets()) {
            // Keys are grouped by the frame that Hurtigtaster::ramme gives each widget; push
            // buttons with text and menu bar titles go through legg.
            QWidget* ramme = Hurtigtaster::ramme(w);
            if (auto* b = qobject_cast<QPushButton*>(w); b && !b->text().isEmpty())
                legg(ramme, b->text(), navn(b), b);
            if (auto* m = qobject_cast<QMenuBar*>(w)) {
                for (QAction* a : m->actions())
                    legg(ramme, a->text(), navn(m) + QLatin1Char('/') + a->objectName());
                // Alt+letter of the main menu reaches it from every window inside it.
                if (ramme->inherits("StoppeKlokke"))
                    for (QMdiSubWindow* sub : ramme->findChildren<QMdiSubWindow*>())
                        if (sub->widget())
                            for (QAction* a : m->actions())
                                legg(sub->widget(), a->text(), QStringLiteral("main menu ") + a->objectName());
            }
            // The frame menu of an inner window is the toolkit's own, in its own translation.
            if (auto* m = qobject_cast<QMenu*>(w); m && !qobject_cast<QMdiSubWindow*>(m->parentWidget())) {
                // Within one menu the items are checked only against each other: the first item
                // with a letter keeps it, and each later one is reported with it.
                std::map<QChar, QString> taster;
                for (QAction* a : m->actions()) {
                    if (a->isSeparator() || a->text().isEmpty())
                        continue;
                    const QString hva = navn(m) + QLatin1Char('/') + a->objectName();
                    const QChar c = Hurtigtaster::tast(a->text());
                    if (c.isNull())
                        f << QStringLiteral("no mnemonic: %1 \"%2\"").arg(hva, a->text());
                    else if (taster.count(c))
                        f << QStringLiteral("%1 and %2 share %3").arg(taster[c], hva, QString(c));
                    else
                        taster[c] = hva;
                }
            }
        }
        // The same message can come up more than once; each is kept once.
        f.removeDuplicates();
        return f;
    }

    QTemporaryDir dir;
    std::unique_ptr<Program> p;
    StoppeKlokke* sk = nullptr;
};

TEST_F(Hurtigtast, EveryMenuAndButtonHasItsOwnMnemonicInBothLanguages)
{
    // Every window and menu is opened first so that their keys exist. frmAlternativer, opened by
    // the menu, then switches the language, and the same check runs on the texts in English and
    // then in Norwegian again.
    apneAlt();
    QStringList f = feil();
    EXPECT_TRUE(f.isEmpty()) << "Norwegian:\n" << f.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sk->mnuFil->title(), QStringLiteral("&Fil"));

    sk->vindu<frmAlternativer>()->optEngelsk->click();
    f = feil();
    EXPECT_TRUE(f.isEmpty()) << "English:\n" << f.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sk->mnuFil->title(), QStringLiteral("&File"));

    // Back again: the same letters as at the start.
    sk->vindu<frmAlternativer>()->optNorsk->click();
    f = feil();
    EXPECT_TRUE(f.isEmpty()) << "Norwegian again:\n" << f.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Hurtigtast, UsualShortcuts)
{
    // Object names of actions with the shortcut each must have; menytast is an action of its own
    // that carries F10.
    const std::pair<const char*, QKeySequence> tabell[] = {
        {"mnuNy", QKeySequence(QStringLiteral("Ctrl+N"))},
        {"mnuOpen", QKeySequence(QStringLiteral("Ctrl+O"))},
        {"mnuLagre", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"mnuLagreSom", QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {"mnuUtskrifter", QKeySequence(QStringLiteral("Ctrl+P"))},
        {"mnuHjelp", QKeySequence(QStringLiteral("F1"))},
        {"menytast", QKeySequence(QStringLiteral("F10"))},
    };
    for (const auto& [navn, tast] : tabell) {
        auto* a = sk->findChild<QAction*>(QLatin1String(navn));
        ASSERT_NE(a, nullptr) << navn;
        EXPECT_EQ(a->shortcut(), tast) << navn;
    }
    // F10 opens the first menu.
    sk->findChild<QAction*>(QStringLiteral("menytast"))->trigger();
    // F10 makes the first menu's title the menu bar's active action; the menu is then closed so no
    // popup is left open.
    EXPECT_EQ(sk->menuBar()->activeAction(), sk->mnuFil->menuAction());
    sk->mnuFil->close();
}

// The letters themselves: the first letter of the text where it is free, else a later word's.
TEST(HurtigtastTekst, LettersAndMarks)
{
    // tast gives the letter after a single & in lower case. && is a literal ampersand and no mark,
    // so "Ski && skøyte" has none. utenTast drops the mark and leaves && as it is.
    EXPECT_EQ(Hurtigtaster::tast(QStringLiteral("&Fil")), QLatin1Char('f'));
    EXPECT_EQ(Hurtigtaster::tast(QStringLiteral("Lagre &som...")), QLatin1Char('s'));
    EXPECT_EQ(Hurtigtaster::tast(QStringLiteral("Ski && skøyte")), QChar());
    EXPECT_EQ(Hurtigtaster::tast(QStringLiteral("Ski && &skøyte")), QLatin1Char('s'));
    EXPECT_EQ(Hurtigtaster::utenTast(QStringLiteral("Lagre &som...")), QStringLiteral("Lagre som..."));
    EXPECT_EQ(Hurtigtaster::utenTast(QStringLiteral("Ski && &skøyte")), QStringLiteral("Ski && skøyte"));

    QMenu m;
    for (const char* t : {"Lagre", "Lagre som...", "Lukk", "&1 renn.kon", "Lagre HTML"})
        m.addAction(QString::fromUtf8(t));
    // tildelMeny marks the unmarked items in order. Lagre takes L, and Lagre som... takes s from
    // its second word. Lukk takes u because L is taken, and &1 renn.kon keeps its own mark. Lagre
    // HTML, with L and s both taken, gets H.
    Hurtigtaster::tildelMeny(&m);
    QStringList tekster;
    for (QAction* a : m.actions())
        tekster << a->text();
    EXPECT_EQ(tekster, (QStringList{"&Lagre", "Lagre &som...", "L&ukk", "&1 renn.kon", "Lagre &HTML"}));
}

}
