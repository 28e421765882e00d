#pragma once
#include <QString>

// Characters no text we write for other programs may carry: the control characters other than
// tab, line feed and carriage return (NUL, ESC, ...), halves of a character pair that stand
// alone, and the non-characters U+FFFE and U+FFFF. XML forbids them, a spreadsheet or a browser
// shows them as garbage or stops at them, and a terminal acts on an ESC.
inline bool ErUtelattTegn(char16_t c)
{
    return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF;
}

// The text without those characters; a correct pair of halves stays.
QString UtenStyretegn(const QString& tekst);
