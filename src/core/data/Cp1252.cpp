/*
 * Converts between text and code page 1252 one unit per byte: decode turns each byte into one
 * character, while byteOf and encode turn characters back through lookup. decodeOutside checks for
 * UTF-8 first and falls back on decode. Both directions share the same table, so a byte that is
 * decoded and then encoded comes back unchanged.
 */
#include "Cp1252.h"

#include <array>

namespace {
// 0x80..0x9F; 0 marks the five unassigned positions, decoded as the C1 control of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Returns the byte for a UTF-16 unit, or -1 when it has none. ASCII and 0xA0..0xFF map to
// themselves, and everything else is searched in the 32 table entries; for example, U+0100 is
// found nowhere and gives -1.
int lookup(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        // An empty entry stands for the byte's own value, the same value decode produces for it.
        const char16_t m = kHigh[i] ? kHigh[i] : char16_t(0x80 + i);
        if (m == u)
            return 0x80 + i;
    }
    return -1;
}
}

namespace Cp1252 {

QString decode(const QByteArray& bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b < 0xA0)
            d[i] = QChar(kHigh[b - 0x80] ? kHigh[b - 0x80] : char16_t(b));
        else
            d[i] = QChar(char16_t(b));
    }
    return out;
}

unsigned char byteOf(QChar c)
{
    const int b = lookup(c.unicode());
    return b < 0 ? '?' : static_cast<unsigned char>(b);
}

bool canEncode(QChar c) { return lookup(c.unicode()) >= 0; }

bool canEncode(const QString& text)
{
    for (QChar c : text)
        if (!canEncode(c))
            return false;
    return true;
}

QByteArray encode(const QString& text)
{
    QByteArray out;
    out.resize(text.size());
    // A character beyond the basic plane is two surrogate units, and each of them becomes '?'.
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(byteOf(text[i]));
    return out;
}

bool isValidUtf8(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int folger;
        char32_t kode;
        char32_t minst;
        if (c >= 0xC2 && c <= 0xDF) {
            folger = 1, kode = c & 0x1F, minst = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folger = 2, kode = c & 0x0F, minst = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folger = 3, kode = c & 0x07, minst = 0x10000;
        } else {
            return false;
        }
        // Too few bytes are left for the continuation bytes; for example, a lone C3 at the end
        // gives n - i = 1, which is not more than folger = 1.
        if (n - i <= folger)
            return false;
        for (int j = 1; j <= folger; ++j) {
            const unsigned char f = b[i + j];
            if ((f & 0xC0) != 0x80)
                return false;
            kode = (kode << 6) | (f & 0x3F);
        }
        // C3 A6 gives (0x03 << 6) | 0x26 = 0xE6, which is at least 0x80 and passes. E0 80 80 gives
        // 0, which is below 0x800 and fails as overlong.
        if (kode < minst || kode > 0x10FFFF || (kode >= 0xD800 && kode <= 0xDFFF))
            return false;
        i += folger + 1;
    }
    return true;
}

QString decodeOutside(const QByteArray& bytes, bool* utf8)
{
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    bool ikkeAscii = false;
    if (!bom)
        for (char c : bytes)
            if (static_cast<unsigned char>(c) >= 0x80) {
                ikkeAscii = true;
                break;
            }
    // Pure ASCII without a mark goes through the code page, which gives the same characters, and
    // utf8 reports false.
    const bool erUtf8 = bom || (ikkeAscii && isValidUtf8(bytes));
    if (utf8)
        *utf8 = erUtf8;
    if (!erUtf8)
        return decode(bytes);
    return QString::fromUtf8(bom ? bytes.mid(3) : bytes);
}

}
