/*
 * Filters a text through ErUtelattTegn, passing a high half that is directly followed by a low
 * half through as one character.
 */
#include "Styretegn.h"

QString UtenStyretegn(const QString& s)
{
    QString ut;
    ut.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            ut += c;
            ut += s[++i];
            continue;
        }
        if (c.isSurrogate() || ErUtelattTegn(c.unicode()))
            continue;
        ut += c;
    }
    return ut;
}
