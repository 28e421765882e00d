#include "data/Filfeil.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace {

// Each error number the system may give has a text in the program's own language; the
// system's texts are English whatever the user chose.
TEST(SystemErrorTexts, EveryNumberHasATextOfTheProgram)
{
    struct Nr {
        int feil;
        QString tekst;
    };
    const Nr nr[] = {
        {ENOSPC, QStringLiteral("disken er full")},
        {EIO, QStringLiteral("inn-/utfeil på disken")},
        {EFBIG, QStringLiteral("filen blir større enn filsystemet tillater")},
        {ENOENT, QStringLiteral("filen finnes ikke")},
        {0, QStringLiteral("ukjent feil")},
        {EXDEV, QStringLiteral("systemfeil nr. %1").arg(EXDEV)},
    };
    for (const Nr& n : nr)
        EXPECT_EQ(Filfeil::Grunn(n.feil), n.tekst) << n.feil;
}

}
