#pragma once
#include <QByteArray>
#include <QString>

// Windows code page 1252: the encoding of every file the program reads and writes.
// Kept as our own table so the program does not depend on which codecs the Qt build carries.
namespace Cp1252 {
QString decode(const QByteArray& bytes);
// Characters the code page cannot hold become '?'.
QByteArray encode(const QString& text);
// The code-page byte of one character, '?' (63) when it has none.
unsigned char byteOf(QChar c);
bool canEncode(QChar c);
bool canEncode(const QString& text);

// Text from a file made elsewhere (a names file, a template from another club): UTF-8 when it
// starts with the UTF-8 byte-order mark (which is left out) or when its bytes are valid UTF-8
// and hold at least one character beyond ASCII; code page 1252 otherwise. Text in code page
// 1252 with letters such as æ, ø, å is never valid UTF-8, so the two are told apart safely.
// utf8 (when given) says which was used.
QString decodeOutside(const QByteArray& bytes, bool* utf8 = nullptr);
// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF, no sequence cut short).
bool isValidUtf8(const QByteArray& bytes);
}
