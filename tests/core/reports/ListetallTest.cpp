/*
 * Checks fast number reading, time formatting, text writing and cached cell numbers against slower
 * reference routines. The fast path must match the reference exactly: bit for bit for numbers,
 * character for character for text. LesCelletall is held to LesTall, and LeggTilTid to
 * TidTilTekst, both when appending to a QString and through a Tekstskriver. A Tekstskriver's
 * output is held to plain concatenation, and Celletall's kept numbers to a fresh LesTall after
 * random cell edits. Each random generator has a fixed seed, so a failing case repeats on every
 * run.
 */
#include <limits>
#include <gtest/gtest.h>

#include "data/Language.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "data/Competition.h"
#include "reports/Listetall.h"
#include "reports/Tekstskriver.h"

#include <QRandomGenerator>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstring>

namespace {
// Compares bit patterns, not values, so 0.0 and -0.0 count as different and two NaNs with equal
// bits count as the same, which == would not give.
bool sammeBiter(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}

TEST(Listetall, ReadsExactlyAsLesTall)
{
    // Edge inputs: null and blank text, signed zero, a lone sign or point, a comma, an exponent,
    // tab and CR LF, more digits than a double holds, and text after or between digits.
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
        // generateDouble is in [0,1), so after subtracting 0.2 about a fifth of the values are
        // negative. The scale runs from 10^-3 to 10^8, which gives magnitudes up to about 8e7.
        const double v = (rng.generateDouble() - 0.2) * std::pow(10.0, int(rng.bounded(12)) - 3);
        // Three text forms of each value: Tallform as is, Tallform with 15, and fixed notation
        // with 0 to 7 decimals.
        for (const QString& s : {Tallform(v), Tallform(v, 15), QString::number(v, 'f', int(rng.bounded(8)))})
            ASSERT_TRUE(sammeBiter(LesCelletall(s), LesTall(s))) << s.toStdString();
    }
}

TEST(Listetall, TimeTextExactlyAsTidTilTekst)
{
    SettNorsk();
    // Computed once, after the language is set, and passed to every LeggTilTid call so both paths
    // use the same text.
    const QString ikkeTid = TidTilTekst(-1, true, false, false);
    // Values at hundredth-rounding, minute, hour and day boundaries, negatives just below zero,
    // very large values, both infinities, NaN and the smallest denormal.
    const float faste[] = {0.0f, 0.004f, 0.005f, 0.015f, 59.995f, 60.0f, 599.99f, 600.0f, 3599.995f, 3600.0f,
                           35999.99f, 36000.0f, 86399.99f, 86400.0f, 90000.0f, 172800.0f, 200000.0f,
                           -0.001f, -0.005f, -0.006f, -36000.0f, 125.37f, 43200.52f, 1e30f,
                           42949672.96f, 1e12f, 4e13f, 9.99e12f, 1e13f, -1e13f,
                           std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min()};
    // Both ways of appending: to a QString, and through the writer that grows its text.
    QString skrevet;
    Tekstskriver skriver(skrevet, 0);
    QString venter;
    // Each time is checked with both values of the flag. The QString path is compared at once,
    // while the writer's pieces are collected and compared only after avslutt.
    auto sjekk = [&](float t) {
        for (bool h : {false, true}) {
            QString ut = QStringLiteral("x");
            LeggTilTid(ut, t, h, ikkeTid);
            const QString ventet = TidTilTekst(t, h, false, false);
            ASSERT_EQ(ut, QStringLiteral("x") + ventet) << t << " " << h;
            LeggTilTid(skriver, t, h, ikkeTid);
            // A separator after each piece makes a shifted or merged boundary show in the final
            // comparison.
            skriver += QLatin1Char(';');
            venter += ventet + QLatin1Char(';');
        }
    };
    for (float t : faste)
        sjekk(t);
    QRandomGenerator rng(5);
    for (int i = 0; i < 50000; ++i)
        sjekk(float((rng.generateDouble() - 0.05) * 200000.0));
    // The writer's text is read only after avslutt.
    skriver.avslutt();
    EXPECT_EQ(skrevet, venter);
}

// The writer's text, read after it has finished, is every piece in order however often it grew.
TEST(Listetall, WriterKeepsEveryPieceInOrder)
{
    // The target already holds text, so the writer must append after it rather than overwrite it.
    QString tekst = QStringLiteral("head:");
    QString ventet = tekst;
    {
        Tekstskriver w(tekst, 1);
        const QString ord = QStringLiteral("ÆØÅ-ord");
        for (int i = 0; i < 5000; ++i) {
            w += ord;
            w += QChar(u'\t');
            w += QLatin1String("abc");
            // An empty QString must add nothing.
            w += QString();
            ventet += ord + QChar(u'\t') + QStringLiteral("abc");
        }
        EXPECT_EQ(w.size(), ventet.size());
    }
    // Checked after the writer has gone out of scope.
    EXPECT_EQ(tekst, ventet);
}

// A kept number is given back only while the cell holds the very text it was read from: every
// way of changing a cell (a new text, the same text made again, a change in place, growing,
// clearing) reads it again, checked against the reading itself over many random changes.
TEST(Listetall, KeptCellNumbersFollowEveryChange)
{
    Celletall tall;
    std::array<QString, 8> celler;
    QRandomGenerator rng(17);
    const QStringList tekster = {QString(), QStringLiteral(""), QStringLiteral(" 36000"), QStringLiteral(" 36000.5"),
                                 QStringLiteral("-12"), QStringLiteral("x"), QStringLiteral(" 1E+30")};
    for (int i = 0; i < 20000; ++i) {
        // One of eight cells is picked each step, so some cells keep their text for many steps and
        // must keep giving the same number.
        QString& c = celler[rng.bounded(int(celler.size()))];
        switch (rng.bounded(6)) {
        case 0: c = tekster[rng.bounded(int(tekster.size()))]; break;
        case 1: c = QString::number(rng.bounded(100000)); break;
        case 2: if (!c.isEmpty()) c[0] = QChar(u'0' + char16_t(rng.bounded(10))); break;
        case 3: c += QChar(u'0' + char16_t(rng.bounded(10))); break;
        case 4: c.clear(); break;
        // Builds a separate string with equal characters, so a cache keyed on the string's
        // identity rather than its text would go wrong here.
        default: c = QString(c.constData(), c.size()); break; // the same text, new characters
        }
        // Every cell is read after every change, in row 1 with the cell's index as column, so a
        // stale number in an unchanged cell also fails.
        for (size_t k = 0; k < celler.size(); ++k)
            ASSERT_TRUE(sammeBiter(tall.les(1, int(k), celler[k]), LesTall(celler[k])))
                << i << " " << celler[k].toStdString();
    }
    // Rows and columns outside the table are read every time.
    EXPECT_EQ(tall.les(MaksDeltakere + 1, 0, QStringLiteral("5")), 5.0);
    // AntallKolonner is one past the last column index.
    EXPECT_EQ(tall.les(1, AntallKolonner, QStringLiteral("6")), 6.0);
}
