#pragma once
#include <QByteArray>

#include <array>

// CRC-32 with the zlib polynomial: the checksum that closes every journal and outbox line.
// Eight bytes at a time through eight tables ("slicing by 8"): a mass start checks a thousand
// and more lines on the thread that shows the result.
namespace crc32detalj {
using Tabeller = std::array<std::array<quint32, 256>, 8>;

inline const Tabeller& tabeller()
{
    static const Tabeller t = [] {
        Tabeller t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int j = 0; j < 8; ++j)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (int k = 1; k < 8; ++k)
            for (quint32 i = 0; i < 256; ++i)
                t[size_t(k)][i] = (t[size_t(k - 1)][i] >> 8) ^ t[0][t[size_t(k - 1)][i] & 0xFF];
        return t;
    }();
    return t;
}

// Four bytes as a little-endian number, whatever the machine's own order.
inline quint32 fire(const unsigned char* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
} // namespace crc32detalj

inline quint32 Crc32(const char* data, qsizetype n)
{
    const crc32detalj::Tabeller& t = crc32detalj::tabeller();
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    quint32 c = 0xFFFFFFFFu;
    for (; n >= 8; n -= 8, p += 8) {
        const quint32 a = crc32detalj::fire(p) ^ c;
        const quint32 b = crc32detalj::fire(p + 4);
        c = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24]
            ^ t[3][b & 0xFF] ^ t[2][(b >> 8) & 0xFF] ^ t[1][(b >> 16) & 0xFF] ^ t[0][b >> 24];
    }
    for (; n > 0; --n, ++p)
        c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline quint32 Crc32(const QByteArray& data) { return Crc32(data.constData(), data.size()); }
