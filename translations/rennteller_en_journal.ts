<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>Journal</name>
    <message>
        <source>Journalen %1 kan ikke leses: %2</source>
        <translation>The journal %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 er ingen journal</source>
        <translation>%1 is not a journal</translation>
    </message>
    <message>
        <source>Journalen %1 hører til en annen fil (%2)</source>
        <translation>The journal %1 belongs to another file (%2)</translation>
    </message>
    <message>
        <source>Filen journalen hører til kan ikke leses: %1 %2</source>
        <translation>The file the journal belongs to cannot be read: %1 %2</translation>
    </message>
    <message>
        <source>Journalen %1 hører til en annen utgave av %2 (fingeravtrykket er ulikt)</source>
        <translation>The journal %1 belongs to another version of %2 (the fingerprint differs)</translation>
    </message>
    <message>
        <source>Grunnlagskopien %1 mangler</source>
        <translation>The base copy %1 is missing</translation>
    </message>
    <message>
        <source>Grunnlagskopien %1 kan ikke leses: %2</source>
        <translation>The base copy %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Grunnlagskopien %1 passer ikke til journalen (fingeravtrykket er ulikt)</source>
        <translation>The base copy %1 does not fit the journal (the fingerprint differs)</translation>
    </message>
    <message>
        <source>Journalen %1 kan ikke brukes: %2</source>
        <translation>The journal %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>Hendelsene legges inn i %1 slik filen er lagret.</source>
        <translation>The events are applied to %1 as the file was saved.</translation>
    </message>
</context>
<context>
    <name>StoppeKlokke</name>
    <message>
        <source>Journalen er tatt vare på som %1.</source>
        <translation>The journal has been kept as %1.</translation>
    </message>
    <message>
        <source>en konkurranse som ikke er lagret</source>
        <translation>a competition that was never saved</translation>
    </message>
    <message>
        <source>Programmet ble avsluttet uten at %1 ble lagret. Journalen holder %2 registrerte tider (%3 endringer) fra %4 til %5.
Vil du legge dem inn i konkurransen?</source>
        <translation>The program ended without %1 being saved. The journal holds %2 registered times (%3 changes) from %4 to %5.
Do you want to apply them to the competition?</translation>
    </message>
    <message>
        <source>Journalen kan ikke skrives: tidene som vises er ikke sikret på disk</source>
        <translation>The journal cannot be written: the times shown are not safe on disk</translation>
    </message>
    <message>
        <source>Journalen kan ikke skrives, så tider som registreres nå går tapt om programmet stopper. Programmet prøver igjen hele tiden; så lenge står en advarsel nederst i vinduet. Lagre konkurransen et annet sted om det varer.</source>
        <translation>The journal cannot be written, so times registered now are lost if the program stops. The program keeps trying; until it succeeds, a warning stays at the bottom of the window. Save the competition somewhere else if it lasts.</translation>
    </message>
    <message>
        <source>%1 er åpen i et annet Rennteller-program (maskin %2, prosess %3, siden %4). Filen kan bare være åpen ett sted om gangen; lukk den der først.</source>
        <translation>%1 is open in another Rennteller program (computer %2, process %3, since %4). The file can only be open in one place at a time; close it there first.</translation>
    </message>
    <message>
        <source>%1 av %2 linjer i journalen blir brukt.</source>
        <translation>%1 of %2 lines of the journal are used.</translation>
    </message>
    <message>
        <source>%1 endringer hoppes over fordi raden mangler eller har fått et annet startnummer: rad %2.</source>
        <translation>%1 changes are skipped because the row is missing or has another start number: row %2.</translation>
    </message>
    <message>
        <source>%1 skadde linjer er utelatt.</source>
        <translation>%1 damaged lines are left out.</translation>
    </message>
    <message>
        <source>Den siste linjen ble ikke skrevet ferdig og er utelatt.</source>
        <translation>The last line was never written to its end and is left out.</translation>
    </message>
</context>
</TS>
