/*
 * Checks the merge rule Flett, which takes a cell's current state and one event and returns the
 * cell after that event. The table covers four groups: time cells, progress, undo and edit. The
 * Table test feeds each case to Flett in turn and compares all five fields of the result. A second
 * test checks how ArtAv sorts event-kind strings into Inngrepsart.
 */
#include <gtest/gtest.h>

#include "TestUtil.h"
#include "shared/Flettregel.h"

namespace {

// One table row: the name reported on failure, the cell before, the event, and the cell expected
// after.
struct Tilfelle {
    const char* navn;
    Delcelle for_;
    Celleinngrep e;
    Delcelle etter;
};

const QString A = QStringLiteral("A");
const QString B = QStringLiteral("B");
QString s(const char* t) { return QString::fromLatin1(t); }

// A cell without conflict; the other value and the other PC are left empty, as the table's
// expectations require.
Delcelle celle(const char* verdi, const QString& pc) { return {s(verdi), pc, false, {}, {}}; }
// A cell in conflict: its own value and PC, plus the competing value and the PC that wrote it.
Delcelle konflikt(const char* verdi, const QString& pc, const char* annen, const QString& annenPc)
{
    return {s(verdi), pc, true, s(annen), annenPc};
}
// The event's kind, column, the old value the writing PC saw, the new value and that PC.
Celleinngrep inngrep(const char* hva, int kol, const char* gammel, const char* ny, const QString& pc)
{
    return {s(hva), kol, s(gammel), s(ny), pc};
}

// Example: the cell holds " 10" from A, and B writes " 12" having seen "". The result keeps B's "
// 12" and records A's " 10" as the conflicting value.
const Tilfelle tilfeller[] = {
    // Time cells.
    {"first registration takes the cell", celle("", {}), inngrep("reg", 15, "", " 36000.37", A),
     celle(" 36000.37", A)},
    {"own later registration overwrites quietly", celle(" 10", A), inngrep("reg", 16, " 10", " 12", A),
     celle(" 12", A)},
    {"same PC, old value unseen by itself: still its own", celle(" 10", A), inngrep("reg", 16, "", " 12", A),
     celle(" 12", A)},
    {"another PC that saw the value overwrites quietly", celle(" 10", A), inngrep("reg", 16, " 10", " 12", B),
     celle(" 12", B)},
    {"another PC that did not see the value: conflict", celle(" 10", A), inngrep("reg", 16, "", " 12", B),
     konflikt(" 12", B, " 10", A)},
    {"two PCs register the same value: no conflict", celle(" 10", A), inngrep("start", 15, "", " 10", B),
     celle(" 10", B)},
    {"an import counts as a registration", celle(" 10", A), inngrep("import", 17, " 9", " 11", B),
     konflikt(" 11", B, " 10", A)},
    {"unknown kinds count as registrations", celle("", {}), inngrep("future", 18, "", " 5", B), celle(" 5", B)},
    // Progress.
    {"progress goes up from another PC", celle("1", A), inngrep("reg", 12, "0", "3", B), celle("3", B)},
    {"a late split from another PC never lowers progress", celle("3", A), inngrep("reg", 12, "1", "2", B),
     celle("3", A)},
    {"the PC that wrote progress may set it lower", celle("3", A), inngrep("reg", 12, "3", "2", A), celle("2", A)},
    {"progress from nobody yet", celle("0", {}), inngrep("startall", 12, "0", "1", B), celle("1", B)},
    // Undo.
    {"undo where the cell still holds the old value", celle("2", A), inngrep("undo", 12, "2", "1", B),
     celle("1", B)},
    {"undo after the cell moved on: conflict, cell kept", celle("3", A), inngrep("undo", 12, "2", "1", B),
     konflikt("3", A, "1", B)},
    {"undo already done elsewhere: nothing", celle("1", A), inngrep("undo", 12, "2", "1", B), celle("1", A)},
    {"undo of a time cell after a new time: conflict", celle(" 14", B), inngrep("import-undo", 16, " 12", "", A),
     konflikt(" 14", B, "", A)},
    // Edit.
    {"edit resolves a conflict", konflikt(" 12", B, " 10", A), inngrep("edit", 16, " 12", " 10", A),
     celle(" 10", A)},
    {"edit overwrites whatever the cell holds", celle(" 12", B), inngrep("edit", 16, " 99", " 11", A),
     celle(" 11", A)},
    {"a registration keeps an open conflict open", konflikt(" 12", B, " 10", A),
     inngrep("reg", 16, " 12", " 13", B), konflikt(" 13", B, " 10", A)},
};

TEST(Flettregel, Table)
{
    for (const Tilfelle& t : tilfeller) {
        // All cases run inside one TEST, so the case name is attached to any failure.
        SCOPED_TRACE(t.navn);
        const Delcelle ut = Flett(t.for_, t.e);
        // Each field is checked separately, so a failure names the field that differs.
        EXPECT_EQ(ut.verdi, t.etter.verdi);
        EXPECT_EQ(ut.sistePc, t.etter.sistePc);
        EXPECT_EQ(ut.konflikt, t.etter.konflikt);
        EXPECT_EQ(ut.annenVerdi, t.etter.annenVerdi);
        EXPECT_EQ(ut.annenPc, t.etter.annenPc);
    }
}

TEST(Flettregel, KindsOfEvent)
{
    // Both undo kinds map to Angring. "startall" counts as a registration, as in the progress case
    // of the table.
    EXPECT_EQ(ArtAv(s("undo")), Inngrepsart::Angring);
    EXPECT_EQ(ArtAv(s("import-undo")), Inngrepsart::Angring);
    EXPECT_EQ(ArtAv(s("edit")), Inngrepsart::Retting);
    EXPECT_EQ(ArtAv(s("startall")), Inngrepsart::Registrering);
}

}
