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
}
