/*
 * Fuzz entry that hands each input buffer to fuzz::htmlmal without copying it and aborts, printing
 * the complaint, whenever a non-empty one comes back.
 */
#include "FuzzEntries.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(size));
    const QString feil = fuzz::htmlmal(data);
    if (!feil.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(feil));
        std::abort();
    }
    return 0;
}
