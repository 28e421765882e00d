/*
 * Fuzz entry that feeds each input as the other file to fuzz::tidsimport against one shared base
 * competition, and aborts, printing the complaint, whenever a non-empty one comes back.
 */
#include "FuzzEntries.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// The competition the other file is taken into: the sample fixture, read once.
const Competition& grunnlag()
{
    // Built on the first call only; a fixture that fails to read aborts at once, so no input is
    // run against a half-read base.
    static const std::unique_ptr<Competition> k = [] {
        auto c = std::make_unique<Competition>();
        StandardKonkurranse(*c);
        if (!LesKonkurranse(QStringLiteral(RENNTELLER_TEST_DATA "/sample.kon"), *c).ok())
            std::abort();
        return c;
    }();
    return *k;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(size));
    const QString feil = fuzz::tidsimport(data, grunnlag());
    if (!feil.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(feil));
        std::abort();
    }
    return 0;
}
