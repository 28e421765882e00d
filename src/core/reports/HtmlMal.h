#pragma once
#include "HtmlSider.h"

#include <QString>
#include <QStringList>

// The HTML template file (.htt): 63 lines of code page 1252 text with CR LF, the first one
// the header below. It keeps every setting of the HTML options window.

inline constexpr int HtmlMalLinjer = 63;
QString HtmlMalHode(); // "Rennteller HTML Template V.2"

struct Competition;

// The banner text of pages made without a template: the competition's name and, on the next
// line, its date (what the banner's "Standardtekst" button puts in).
QString HtmlStandardBanner(const Competition& k);

// The 63 lines.
QStringList HtmlMalTekst(const HtmlInnstillinger& inn);

// Reads the lines into inn in file order. A first line that is not the header changes nothing
// and gives false. A file that ends early or holds a list option that is neither "True" nor
// "False" keeps the settings read before that line and gives true (the caller shows no message).
// A font size, CELLPADDING or CELLSPACING that is not a number (HtmlErStorrelse,
// HtmlErCelleavstand) gets the built-in value and the reading goes on.
bool LesHtmlMalLinjer(const QStringList& linjer, HtmlInnstillinger& inn);

// The file forms. LesHtmlMal refuses what is not a regular file or larger than a template can
// be; grunn gets the reason of a file fault (empty for a foreign first line). The file may be in
// UTF-8 as well as in code page 1252 (Cp1252::decodeOutside).
bool LesHtmlMal(const QString& sti, HtmlInnstillinger& inn, QString* grunn = nullptr);
bool SkrivHtmlMal(const QString& sti, const HtmlInnstillinger& inn, QString* grunn = nullptr);
