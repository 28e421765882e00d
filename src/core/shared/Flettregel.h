#pragma once
#include <QString>

// How an event from the shared log changes one cell. Every PC applies the same events in the
// same order with this rule, so every PC ends with the same cells and the same conflicts.

// A cell as the shared log left it: its text, the PC that wrote it last and, while two PCs
// disagree about it, the value it lost and the PC that wrote that.
struct Delcelle {
    QString verdi;
    QString sistePc;
    bool konflikt = false;
    QString annenVerdi;
    QString annenPc;
    bool operator==(const Delcelle&) const = default;
};

// What an event says about the cell.
struct Celleinngrep {
    QString hva;    // the journal's kind: reg, start, startall, undo, edit, import, import-undo
    int kol = 0;    // 12 progress, 15..25 a time cell
    QString gammel; // the cell's text on the PC that made the change, before it
    QString ny;     // and after it
    QString pc;     // the PC that made it
};

enum class Inngrepsart { Registrering, Angring, Retting };
Inngrepsart ArtAv(const QString& hva);

// The cell after the event. Registrations take the new value; a time cell whose value another
// PC wrote, and which the registering PC did not see, becomes a conflict. Progress never goes
// down through a registration from a PC other than the last writer (a late split must not
// take back a finish). An undo applies only where the cell still holds what the undoing PC
// took back, otherwise it is a conflict. An edit (also the operator's choice in a conflict)
// takes its value and ends the conflict.
Delcelle Flett(const Delcelle& celle, const Celleinngrep& e);
