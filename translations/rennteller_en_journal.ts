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
</context>
</TS>
