<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>frmKlokke</name>
    <message>
        <source>Juster tid</source>
        <translation>Adjust time</translation>
    </message>
    <message>
        <source>Tiden er:</source>
        <translation>Time is:</translation>
    </message>
    <message>
        <source>Velg ny tid</source>
        <translation>Select new time</translation>
    </message>
    <message>
        <source>Analog klokke</source>
        <translation>Analogue</translation>
    </message>
    <message>
        <source>Digital klokke</source>
        <translation>Digital Watch</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Det er allerede registrert tider. Klokka flyttes %1, og alle tider som tas etter dette blir forskjøvet like mye i forhold til tidene som alt er tatt.&#13;
&#13;
Vil du likevel stille klokka?</source>
        <translation>Times have already been registered. The clock moves %1, and every time taken after this is shifted by as much against the times already taken.&#13;
&#13;
Set the clock anyway?</translation>
    </message>
</context>
<context>
    <name>Startlyd</name>
    <message>
        <source>Ingen lydenhet: nedtellingen til start er uten lyd.</source>
        <translation>No sound device: the start countdown is silent.</translation>
    </message>
</context>
</TS>
