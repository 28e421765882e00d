/*
 * Runs the real answer box through VisSporsmal and checks what it shows for each mode and icon.
 * The helper lifts test mode so the modal box really appears. A zero-delay timer records what is
 * visible and clicks a named button from inside the modal loop, and then test mode is turned back
 * on.
 */
#include "app/Hurtigtaster.h"
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/frmSvarboks.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the real modal box and clicks one of its buttons once it is up.
bool answer(const QString& text, int mode, int icon, const char* button, bool* nei = nullptr, bool* ikon1 = nullptr,
            QString* ja = nullptr)
{
    DialogService::setTestMode(false);
    frmSvarboks* box = svarboks();
    // The single shot fires only once VisSporsmal's modal loop runs events, so the box is already
    // set up for this question when it is read and clicked.
    QTimer::singleShot(0, box, [=] {
        if (nei)
            *nei = box->comNei->isVisible();
        if (ikon1)
            *ikon1 = box->Pict[1]->isVisible();
        if (ja)
            *ja = Hurtigtaster::utenTast(box->comJa->text());
        box->findChild<QPushButton*>(QLatin1String(button))->click();
    });
    const bool result = VisSporsmal(text, mode, icon);
    DialogService::setTestMode(true);
    return result;
}

TEST(AnswerBox, MessageAndQuestion)
{
    // The start values are the opposite of what is expected, so the checks pass only if the timer
    // really wrote them.
    bool nei = true, ikon1 = false;
    QString ja;
    EXPECT_TRUE(answer(QStringLiteral("Dette er feil fil. Forsøk igjen"), 1, 1, "comJa", &nei, &ikon1, &ja));
    EXPECT_FALSE(nei);
    EXPECT_TRUE(ikon1);
    EXPECT_EQ(ja, QStringLiteral("OK"));
    EXPECT_EQ(svarboks()->labSporsmal->text(), QStringLiteral("Dette er feil fil. Forsøk igjen"));
    EXPECT_EQ(svarboks()->windowTitle(), QStringLiteral("?"));

    // The next question has both buttons again.
    EXPECT_FALSE(answer(QStringLiteral("Sikker?"), 2, 4, "comNei", &nei, &ikon1, &ja));
    EXPECT_TRUE(nei);
    EXPECT_FALSE(ikon1);
    EXPECT_EQ(ja, QStringLiteral("Ja"));
    for (QLabel* pict : svarboks()->Pict)
        EXPECT_FALSE(pict->isVisible());
    EXPECT_TRUE(answer(QStringLiteral("Sikker?"), 2, 0, "comJa"));
}

}
