#pragma once
#include "data/Competition.h"

#include <QList>
#include <QString>

// Planned start times and start numbers.

// The first start time text: trimmed, exactly 8 characters gives its seconds (no
// hundredths) and lukkbar = true; anything else gives 0 and lukkbar = false.
float KanskjeKlokkeOgsa(const QString& tekst, bool* lukkbar = nullptr);

// "Set": every participant's planned start time (column 11) from the competition's first
// start time, interval and countdown texts, in row order; the countdown text and the start
// mode ("Samme starttid" for an interval of 0, else "Intervall start") into the header row.
void SettStarttider(Competition& k);

// The start-interval tab's two lists for rows forste..forste+14 (as far as there are rows):
// "startnr - first last" and the planned start time without hundredths.
struct StartintervallLinje {
    QString navn;
    QString tid;
};
QList<StartintervallLinje> StartintervallLinjer(const Competition& k, int forste);

// "Generer": rows fra..til get start numbers forste, forste+okning, ... (absolute values
// of the fields' numbers). False, nothing numbered, when a row bound exceeds AntallDeltakere.
// The header row is never numbered.
bool GenererStartnr(Competition& k, const QString& fra, const QString& til, const QString& forste,
                    const QString& okning);

// The duplicate report: one line per row that shares its start number with later rows,
// listing the row numbers; "0" when every start number differs.
QString Sjekk(const Competition& k);
