/*
 * Builds a main window over five participants and shows the setup window, the search window opened
 * from it, and the sort and start-number windows. A helper then checks each window's size and its
 * layout's minimum size hint against 1366 by 740. The setup window is checked once per tab. The
 * setup and search windows are checked again after switching to English, whose captions can need
 * more room. Each window is also grabbed as a picture, which is saved only when the environment
 * variable names a folder.
 */
#include "app/DialogService.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "setup/frmGenererStartnr.h"
#include "setup/frmNyKonkurranse.h"
#include "setup/frmSok.h"
#include "setup/frmSorter.h"

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

// Every setup window fits on a 1366x768 laptop screen, its layout asking for no more room
// than that. With RENNTELLER_SCREENSHOTS set to a folder, each window is saved there as a
// PNG to be looked at.
TEST(SetupScreenshots, WindowsFitOnALaptopScreen)
{
    DialogService::setTestMode(true);
    SettNorsk();
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    Settings s;
    // Names with non-ASCII letters, a two-word surname and one empty class, so the layouts are
    // measured with such contents. fromUtf8 reads the UTF-8 bytes of the literals.
    const char* navn[][3] = {{"Ola", "Nordmann", "G10"}, {"Kari", "Olsen", "J10"}, {"Øystein", "Ås", "G10"},
                             {"Per", "de Vries", "G12"}, {"Ingrid", "Berg", ""}};
    for (int r = 1; r <= 5; ++r) {
        k->Deltaker[r][Kol::Fornavn] = QString::fromUtf8(navn[r - 1][0]);
        k->Deltaker[r][Kol::Etternavn] = QString::fromUtf8(navn[r - 1][1]);
        k->Deltaker[r][Kol::Klasse] = QString::fromUtf8(navn[r - 1][2]);
        k->Deltaker[r][Kol::Startnr] = QString::number(100 + r);
    }
    k->AntallDeltakere = 5;
    k->Intervall = "30";
    k->Nedtell = "10";
    k->Starttidspunkt = "10:00:00";
    // The main window is given 1366 by 740, the same height each check uses.
    StoppeKlokke hoved(*k, s);
    hoved.resize(1366, 740);
    hoved.show();
    hoved.visOppsett();
    auto* w = hoved.vindu<frmNyKonkurranse>();
    ASSERT_NE(w, nullptr);
    w->comSok->click();
    auto* sok = hoved.vindu<frmSok>();
    ASSERT_NE(sok, nullptr);
    // The sort and start-number windows are built directly as top-level windows, not through the
    // setup window's buttons, which open them modal and would block the test.
    frmSorter sorter(*k, s);
    frmGenererStartnr generer(*k, s);
    sorter.show();
    generer.show();

    const QString mappe = qEnvironmentVariable("RENNTELLER_SCREENSHOTS");
    // Both the current size and minimumSizeHint are checked, because a layout can ask for more
    // room than the window has been given so far.
    auto lagre = [&](QWidget* v, const QString& filnavn) {
        EXPECT_LE(v->width(), 1366) << filnavn.toStdString();
        EXPECT_LE(v->height(), 740) << filnavn.toStdString();
        EXPECT_LE(v->minimumSizeHint().width(), 1366) << filnavn.toStdString();
        EXPECT_LE(v->minimumSizeHint().height(), 740) << filnavn.toStdString();
        const QPixmap bilde = v->grab();
        EXPECT_FALSE(bilde.isNull());
        // Pictures are written only when the variable is set; otherwise the grab only has to
        // succeed.
        if (!mappe.isEmpty())
            bilde.save(QDir(mappe).filePath(filnavn));
    };
    for (int fane = 0; fane < 5; ++fane) {
        w->SSTab1->setCurrentIndex(fane);
        // The MDI frame around the setup window is measured, so its title bar and border count
        // too.
        lagre(w->parentWidget(), QStringLiteral("frmNyKonkurranse_%1.png").arg(fane));
    }
    w->SSTab1->setCurrentIndex(0);
    lagre(&hoved, QStringLiteral("hovedvindu.png"));
    lagre(sok->parentWidget(), QStringLiteral("frmSok.png"));
    lagre(&sorter, QStringLiteral("frmSorter.png"));
    lagre(&generer, QStringLiteral("frmGenererStartnr.png"));
    SettEngelsk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    lagre(w->parentWidget(), QStringLiteral("frmNyKonkurranse_en.png"));
    lagre(sok->parentWidget(), QStringLiteral("frmSok_en.png"));
    // Norwegian is restored so later tests in the process start in it.
    SettNorsk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
