#pragma once
#include "Historikk.h"

#include <QDateTime>
#include <QString>

struct Competition;

// What the two parts of the history share: Historikk.cpp reads the journals and makes the
// list's texts, HistorikkAngring.cpp undoes and redoes entries.
namespace Historikkdel {
inline const QString kAngre = QStringLiteral("hundo");
inline const QString kGjorOm = QStringLiteral("hredo");

QString tr(const char* text);
bool tidKolonne(int kol);
// The cell the entry is about: its first cell other than the progress (which follows the
// time), or the progress when that is all it changed.
const HistorikkCelle* hovedcelle(const HistorikkPost& p);
// The place the entry is about, 0 for none.
int postSted(const HistorikkPost& p);
// The place's name, or its number when it has none.
QString stedNavn(const Competition& k, int sted);
// A cell value as the history shows it: a time as time text, progress as the place's name.
QString verdiTekst(const Competition& k, int kol, const QString& v);
// The local time of day of a moment, HH:mm:ss.
QString tidTekst(const QDateTime& t);
} // namespace Historikkdel
