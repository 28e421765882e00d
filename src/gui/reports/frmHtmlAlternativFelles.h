#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

// What the parts of the HTML options window share: making a named control, the colour form of
// the settings, and the line ends of the text boxes.
namespace HtmlVindu {
template <class T>
T* lag(QWidget* eier, const QString& navn)
{
    auto* w = new T(eier);
    w->setObjectName(navn);
    return w;
}
inline QString nr(const char* navn, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(navn)).arg(i); }

inline QColor tilQColor(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
inline int fraQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

inline QString tilBoks(const QString& tekst)
{
    QString s = tekst;
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
inline QString fraBoks(const QString& tekst)
{
    QString s = tekst;
    return s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}
} // namespace HtmlVindu
