#include <limits>
#include <gtest/gtest.h>

#include "data/Language.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "reports/Listetall.h"

#include <QRandomGenerator>
#include <QStringList>

#include <cmath>
#include <cstring>

namespace {
bool sammeBiter(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}

TEST(Listetall, ReadsExactlyAsLesTall)
{
    const QStringList faste = {
        {}, QStringLiteral(" "), QStringLiteral("0"), QStringLiteral(" 0"), QStringLiteral("-0"),
        QStringLiteral(" 43200.52"), QStringLiteral("-36000"), QStringLiteral("125.37"), QStringLiteral("12."),
        QStringLiteral(".5"), QStringLiteral("-"), QStringLiteral("."), QStringLiteral("1 2"), QStringLiteral("1,5"),
        QStringLiteral("+3"), QStringLiteral("1e3"), QStringLiteral("\t7"), QStringLiteral("7\r\n"),
        QStringLiteral("9007199254740993"), QStringLiteral("900719925474099.25"), QStringLiteral("0.1"),
        QStringLiteral("0.30000000000000004"), QStringLiteral("1.00000000000000000000000001"),
        QStringLiteral("123456789012345678901234567890"), QStringLiteral("abc"), QStringLiteral("12abc"),
        QStringLiteral("1.2.3"), QStringLiteral("--1"), QStringLiteral(" -125.370000000003"),
    };
    for (const QString& s : faste)
        EXPECT_TRUE(sammeBiter(LesCelletall(s), LesTall(s))) << s.toStdString();

    QRandomGenerator rng(11);
    for (int i = 0; i < 20000; ++i) {
        const double v = (rng.generateDouble() - 0.2) * std::pow(10.0, int(rng.bounded(12)) - 3);
        for (const QString& s : {Tallform(v), Tallform(v, 15), QString::number(v, 'f', int(rng.bounded(8)))})
            ASSERT_TRUE(sammeBiter(LesCelletall(s), LesTall(s))) << s.toStdString();
    }
}

TEST(Listetall, TimeTextExactlyAsTidTilTekst)
{
    SettNorsk();
    const QString ikkeTid = TidTilTekst(-1, true, false, false);
    const float faste[] = {0.0f, 0.004f, 0.005f, 0.015f, 59.995f, 60.0f, 599.99f, 600.0f, 3599.995f, 3600.0f,
                           35999.99f, 36000.0f, 86399.99f, 86400.0f, 90000.0f, 172800.0f, 200000.0f,
                           -0.001f, -0.005f, -0.006f, -36000.0f, 125.37f, 43200.52f, 1e30f,
                           std::numeric_limits<float>::infinity()};
    auto sjekk = [&](float t) {
        for (bool h : {false, true}) {
            QString ut = QStringLiteral("x");
            LeggTilTid(ut, t, h, ikkeTid);
            ASSERT_EQ(ut, QStringLiteral("x") + TidTilTekst(t, h, false, false)) << t << " " << h;
        }
    };
    for (float t : faste)
        sjekk(t);
    QRandomGenerator rng(5);
    for (int i = 0; i < 50000; ++i)
        sjekk(float((rng.generateDouble() - 0.05) * 200000.0));
}
