#pragma once
#include <QByteArray>

#include <array>

// CRC-32 with the zlib polynomial: the checksum that closes every journal and outbox line.
inline quint32 Crc32(const char* data, qsizetype n)
{
    static const std::array<quint32, 256> tabell = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int j = 0; j < 8; ++j)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < n; ++i)
        c = tabell[(c ^ quint8(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline quint32 Crc32(const QByteArray& data) { return Crc32(data.constData(), data.size()); }
