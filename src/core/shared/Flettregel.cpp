/*
 * Decides how one shared event changes one cell, as a pure function of the cell and the event.
 * Edits overwrite the cell and clear any conflict. Undos apply only while the cell still holds the
 * value they take back. Registrations overwrite, except that another PC's lower progress is
 * ignored and a time written over another PC's unseen value becomes a conflict.
 */
#include "Flettregel.h"

#include "data/Competition.h"

Inngrepsart ArtAv(const QString& hva)
{
    if (hva == QLatin1String("undo") || hva == QLatin1String("import-undo"))
        return Inngrepsart::Angring;
    if (hva == QLatin1String("edit"))
        return Inngrepsart::Retting;
    // Every other kind, including an empty or unknown one, counts as a registration.
    return Inngrepsart::Registrering;
}

namespace {
int framdrift(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    // Text that is not a number counts as progress 0.
    return ok ? v : 0;
}

Delcelle skriv(const Delcelle& celle, const Celleinngrep& e)
{
    // Keeps any conflict fields of the cell.
    Delcelle ut = celle;
    ut.verdi = e.ny;
    ut.sistePc = e.pc;
    return ut;
}

Delcelle konflikt(const Delcelle& celle, const QString& annenVerdi, const QString& annenPc)
{
    Delcelle ut = celle;
    ut.konflikt = true;
    ut.annenVerdi = annenVerdi;
    ut.annenPc = annenPc;
    return ut;
}
}

Delcelle Flett(const Delcelle& celle, const Celleinngrep& e)
{
    // False while the cell has no writer, so a first write never conflicts.
    const bool annenPc = !celle.sistePc.isEmpty() && celle.sistePc != e.pc;
    switch (ArtAv(e.hva)) {
    case Inngrepsart::Retting: {
        Delcelle ut = skriv(celle, e);
        ut.konflikt = false;
        ut.annenVerdi.clear();
        ut.annenPc.clear();
        return ut;
    }
    case Inngrepsart::Angring:
        if (celle.verdi == e.gammel)
            return skriv(celle, e);
        // Taken back already (by this PC or another): nothing to disagree about.
        if (celle.verdi == e.ny)
            return celle;
        // The cell moved on since the undoing PC saw it: keep it and show both.
        return konflikt(celle, e.ny, e.pc);
    case Inngrepsart::Registrering:
        break;
    }
    if (e.kol == Kol::Framdrift) {
        // Cell "3" written by A, B registers "2": the cell stays "3". If A itself registers "2",
        // it is written.
        if (annenPc && framdrift(e.ny) < framdrift(celle.verdi))
            return celle;
        return skriv(celle, e);
    }
    if (celle.verdi == e.ny) {
        // The same value again only moves the writer and adds no conflict.
        Delcelle ut = celle;
        ut.sistePc = e.pc;
        return ut;
    }
    Delcelle ut = skriv(celle, e);
    // A wrote "10:00:05" and B, having seen "" there, writes "10:00:07": the cell becomes
    // "10:00:07", with a conflict whose lost value is "10:00:05" by A.
    if (annenPc && e.gammel != celle.verdi)
        ut = konflikt(ut, celle.verdi, celle.sistePc);
    return ut;
}
