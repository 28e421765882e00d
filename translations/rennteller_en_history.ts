<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>Historikk</name>
    <message>
        <source>ikke startet</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>Registrering</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Automatisk start</source>
        <translation>Automatic start</translation>
    </message>
    <message>
        <source>Fellesstart</source>
        <translation>Mass start</translation>
    </message>
    <message>
        <source>Angret</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redigert</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import angret</source>
        <translation>Import undone</translation>
    </message>
    <message>
        <source>Angret i historikken</source>
        <translation>Undone in the history</translation>
    </message>
    <message>
        <source>Gjort om</source>
        <translation>Redone</translation>
    </message>
    <message>
        <source> (angret)</source>
        <translation> (undone)</translation>
    </message>
    <message>
        <source>Tid</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Startnr</source>
        <translation>Start no.</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sted</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Før</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Etter</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Startnr %1 finnes ikke lenger i konkurransen.</source>
        <translation>Start no. %1 is no longer in the competition.</translation>
    </message>
    <message>
        <source>framdriften for startnr %1</source>
        <translation>the progress of start no. %1</translation>
    </message>
    <message>
        <source>tiden ved %1 for startnr %2</source>
        <translation>the time at %1 of start no. %2</translation>
    </message>
    <message>
        <source>Kan ikke angre</source>
        <translation>Cannot undo</translation>
    </message>
    <message>
        <source>Kan ikke gjøre om</source>
        <translation>Cannot redo</translation>
    </message>
    <message>
        <source>%1: %2 er endret senere (%3 kl. %4, fra %5 til %6). Angre den endringen først, eller rett tiden.</source>
        <translation>%1: %2 was changed later (%3 at %4, from %5 to %6). Undo that change first, or edit the time.</translation>
    </message>
    <message>
        <source>%1: %2 er endret utenom historikken.</source>
        <translation>%1: %2 was changed outside the history.</translation>
    </message>
    <message>
        <source>Ingen endring er valgt.</source>
        <translation>No change is selected.</translation>
    </message>
    <message>
        <source>Endringen er ikke angret, så den kan ikke gjøres om.</source>
        <translation>The change is not undone, so it cannot be redone.</translation>
    </message>
    <message>
        <source>Endret i oppsettet</source>
        <translation>Changed in the set-up</translation>
    </message>
</context>
<context>
    <name>frmHistorikk</name>
    <message>
        <source>Historikk</source>
        <translation>History</translation>
    </message>
    <message>
        <source>&amp;Startnr</source>
        <translation>&amp;Start no.</translation>
    </message>
    <message>
        <source>S&amp;ted</source>
        <translation>&amp;Place</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <translation>&amp;Kind</translation>
    </message>
    <message>
        <source>&amp;Angre denne</source>
        <translation>&amp;Undo this</translation>
    </message>
    <message>
        <source>&amp;Gjør om</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Lukk</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Tid</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Startnr</source>
        <translation>Start no.</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sted</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Før</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Etter</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Alle steder</source>
        <translation>All places</translation>
    </message>
    <message>
        <source>Alle typer</source>
        <translation>All kinds</translation>
    </message>
    <message>
        <source>%1 av %2 endringer</source>
        <translation>%1 of %2 changes</translation>
    </message>
    <message>
        <source> (angret)</source>
        <translation> (undone)</translation>
    </message>
</context>
<context>
    <name>StoppeKlokke</name>
    <message>
        <source>&amp;Historikk</source>
        <translation>&amp;History</translation>
    </message>
</context>
<context>
    <name>TidsListe</name>
    <message>
        <source>&amp;Historikk</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>&amp;Historikk for startnr %1</source>
        <translation>&amp;History of start no. %1</translation>
    </message>
</context>
</TS>
