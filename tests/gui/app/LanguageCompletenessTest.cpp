// Every window of the program, opened and switched to English and back: no caption, tool tip,
// menu or title may keep the text of the other language where a translation exists. New
// windows are found by themselves: every widget and action of the application is looked at.
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/Hjelpetekster.h"
#include "app/StoppeKlokke.h"
#include "app/frmSvarboks.h"
#include "clocks/frmAlternativer.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "timing/TidsListe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Source and translation of every message of the English translation tables.
struct Oversettelser {
    QSet<QString> norsk;   // sources whose English differs
    QSet<QString> engelsk; // English texts that differ from their source
};

Oversettelser lesOversettelser()
{
    Oversettelser o;
    QSet<QString> kilder, mal;
    const QDir dir(testData(QStringLiteral("../../translations")));
    for (const QString& navn : dir.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        QFile f(dir.filePath(navn));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader x(&f);
        QString kilde;
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (x.name() == QLatin1String("source")) {
                kilde = x.readElementText();
            } else if (x.name() == QLatin1String("translation")) {
                const QString en = x.readElementText();
                kilder.insert(kilde);
                mal.insert(en);
                if (!en.isEmpty() && en != kilde) {
                    o.norsk.insert(kilde);
                    o.engelsk.insert(en);
                }
            }
        }
    }
    // A text that is a source in one place and a translation in another proves nothing.
    o.norsk -= mal;
    o.engelsk -= kilder;
    return o;
}

QString utenAkselerator(QString t)
{
    t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return t;
}

// The window a widget belongs to, by the name of the program's window (an MDI child's own
// widget, a dialog, or the main window).
QString vindusnavn(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(p->parentWidget()) || p->isWindow())
            return p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName();
    }
    return QStringLiteral("?");
}

// Controls that show the competition's own data, which keeps the language it was typed in.
bool visesData(const QWidget* w)
{
    static const QSet<QString> data = {
        QStringLiteral("StoppeKlokke/labLopstitel"), QStringLiteral("StoppeKlokke/labDato"),
        QStringLiteral("TaTiden/Label1"),            QStringLiteral("TidsListe/Label1"),
    };
    return data.contains(vindusnavn(w) + QLatin1Char('/') + w->objectName());
}

struct Funn {
    QStringList feil;
    void sjekk(const QSet<QString>& forbudt, const QString& hvor, const QString& hva, const QString& tekst)
    {
        const QString t = utenAkselerator(tekst);
        if (!t.isEmpty() && forbudt.contains(t))
            feil << QStringLiteral("%1 %2: \"%3\"").arg(hvor, hva, t);
    }
};

QStringList gjenstaende(const QSet<QString>& forbudt)
{
    Funn f;
    for (QWidget* w : QApplication::allWidgets()) {
        if (visesData(w) || w->inherits("QTipLabel"))
            continue;
        const QString hvor = vindusnavn(w) + QLatin1Char('/') + w->objectName();
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            f.sjekk(forbudt, hvor, QStringLiteral("title"), w->windowTitle());
        f.sjekk(forbudt, hvor, QStringLiteral("tool tip"), w->toolTip());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            f.sjekk(forbudt, hvor, QStringLiteral("caption"), b->text());
        if (auto* l = qobject_cast<QLabel*>(w))
            f.sjekk(forbudt, hvor, QStringLiteral("caption"), l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            f.sjekk(forbudt, hvor, QStringLiteral("frame"), g->title());
        if (auto* m = qobject_cast<QMenu*>(w))
            f.sjekk(forbudt, hvor, QStringLiteral("menu"), m->title());
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                f.sjekk(forbudt, hvor, QStringLiteral("tab %1").arg(i), t->tabText(i));
        }
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                f.sjekk(forbudt, hvor, QStringLiteral("item %1").arg(i), c->itemText(i));
        }
        for (QAction* a : w->actions()) {
            const QString navn = a->objectName().isEmpty() ? QStringLiteral("action") : a->objectName();
            f.sjekk(forbudt, hvor + QLatin1Char('/') + navn, QStringLiteral("menu item"), a->text());
            f.sjekk(forbudt, hvor + QLatin1Char('/') + navn, QStringLiteral("tool tip"), a->toolTip());
        }
    }
    f.feil.removeDuplicates();
    return f.feil;
}

class Sprakdekning : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        p = StartProgram(dir.filePath(QStringLiteral("Initfil.txt")), false, true);
        sk = p->hovedvindu.get();
        sk->Timer2->stop();
        // Help texts on, so that every tool tip of the table is looked at too.
        p->s->VisHjelpetekst = 1;
    }
    void TearDown() override
    {
        p->k->LagretSjekksum = Sjekksum(*p->k);
        p.reset();
        SettNorsk();
        DialogService::setTestMode(false);
    }

    // Every menu item (a modal window it opens is closed again at once), both buttons of the
    // main window, and the windows that other windows open.
    void apneAlt()
    {
        QTimer lukker;
        lukker.setInterval(0);
        QObject::connect(&lukker, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        });
        lukker.start();
        const QSet<QString> ikke = {QStringLiteral("mnuSlutt")};
        for (QMenu* meny : sk->menuBar()->findChildren<QMenu*>()) {
            for (QAction* a : meny->actions()) {
                if (!a->isSeparator() && !a->menu() && !ikke.contains(a->objectName()))
                    a->trigger();
            }
        }
        sk->Command4->click();
        sk->Command1->click();
        // Windows opened from windows: any button whose name says it opens one.
        for (int runde = 0; runde < 2; ++runde) {
            for (QWidget* w : QApplication::allWidgets()) {
                auto* b = qobject_cast<QAbstractButton*>(w);
                if (!b || !b->isEnabled())
                    continue;
                static const QStringList apnere = {
                    QStringLiteral("frmNyKonkurranse/comSort"), QStringLiteral("frmNyKonkurranse/comSok"),
                    QStringLiteral("frmNyKonkurranse/comGenererStartnr"), QStringLiteral("Utskrift/comVis"),
                    QStringLiteral("Utskrift/comHTML")};
                if (apnere.contains(vindusnavn(b) + QLatin1Char('/') + b->objectName()))
                    b->click();
            }
        }
        if (auto* l = sk->vindu<TidsListe>()) {
            l->angreboks();
            l->editor();
        }
        svarboks();
        lukker.stop();
        sk->brukHjelpetekster();
    }

    QTemporaryDir dir;
    std::unique_ptr<Program> p;
    StoppeKlokke* sk = nullptr;
};

TEST_F(Sprakdekning, NoWindowKeepsATextOfTheOtherLanguage)
{
    const Oversettelser o = lesOversettelser();
    ASSERT_GT(o.norsk.size(), 100);
    apneAlt();
    // The program's windows are all there (the registry names them).
    for (const char* navn : {"TaTiden", "TidsListe", "frmNyKonkurranse", "Utskrift", "utskriftslister", "frmAlternativer",
                             "frmKlokke", "frmClock", "frmKunKlokke", "frmImportTider", "frmAbout"})
        EXPECT_TRUE(sk->vindu(QLatin1String(navn))) << navn;

    auto* alt = sk->vindu<frmAlternativer>();
    alt->optEngelsk->click();
    const QStringList norsk = gjenstaende(o.norsk);
    EXPECT_TRUE(norsk.isEmpty()) << "Norwegian left after switching to English:\n"
                                 << norsk.join(QLatin1Char('\n')).toStdString();

    alt->optNorsk->click();
    const QStringList engelsk = gjenstaende(o.engelsk);
    EXPECT_TRUE(engelsk.isEmpty()) << "English left after switching to Norwegian:\n"
                                   << engelsk.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Sprakdekning, QtsOwnDialogsFollowTheLanguage)
{
    // Qt's file dialog says "Look in" in English; in a Norwegian program it must not.
    const QString engelsk = QStringLiteral("Look in:");
    EXPECT_TRUE(QtDialogerPaNorsk());
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), engelsk);
    EXPECT_NE(QCoreApplication::translate("QColorDialog", "&Red:"), QStringLiteral("&Red:"));
    sk->vindu<frmAlternativer>()->optEngelsk->click();
    EXPECT_FALSE(QtDialogerPaNorsk());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), engelsk);
    sk->vindu<frmAlternativer>()->optNorsk->click();
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), engelsk);
}

} // namespace
