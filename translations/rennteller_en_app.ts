<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>StoppeKlokke</name>
    <message>
        <source>Registrere tid</source>
        <translation>Take time</translation>
    </message>
    <message>
        <source>Mellomtider</source>
        <translation>Interval Times</translation>
    </message>
    <message>
        <source>Fil</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ny</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Åpne</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Importere navn</source>
        <translation>Import names</translation>
    </message>
    <message>
        <source>Impoerer tider</source>
        <translation>Import other times taken</translation>
    </message>
    <message>
        <source>Lagre</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Lagre som...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Slutt</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Administrasjon</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Konkurranseopplysninger</source>
        <translation>Competition setup</translation>
    </message>
    <message>
        <source>Digital klokke</source>
        <translation>Digital Watch</translation>
    </message>
    <message>
        <source>Analog klokke</source>
        <translation>Analogue Watch</translation>
    </message>
    <message>
        <source>Juster klokken</source>
        <translation>Adjust the watch</translation>
    </message>
    <message>
        <source>Lagre HTML</source>
        <translation>Save HTML</translation>
    </message>
    <message>
        <source>Urskrifter</source>
        <translation>Print lists</translation>
    </message>
    <message>
        <source>Alternativer</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Hjelp</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Om Rennteller</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Noen tegn kan ikke lagres i konkurransefilen og blir lagret som '?'.</source>
        <translation>Some characters cannot be stored in the competition file and are saved as '?'.</translation>
    </message>
</context>
<context>
    <name>frmSvarboks</name>
    <message>
        <source>Svar</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Nei</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Om Rennteller</source>
        <translation>About Rennteller</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
