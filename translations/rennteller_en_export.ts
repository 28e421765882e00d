<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>Resultateksport</name>
    <message>
        <source>Startnr</source>
        <translation>Start no.</translation>
    </message>
    <message>
        <source>Fornavn</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Etternavn</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Klubb/sted</source>
        <translation>Club/town</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Starttid</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Resultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Plass</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Datoen &quot;%1&quot; kan ikke leses som en dato; %2 er brukt i stedet.</source>
        <translation>The date &quot;%1&quot; cannot be read as a date; %2 is used instead.</translation>
    </message>
</context>
<context>
    <name>StoppeKlokke</name>
    <message>
        <source>Eksporter resultater...</source>
        <translation>Export results...</translation>
    </message>
    <message>
        <source>Eksporter resultater</source>
        <translation>Export results</translation>
    </message>
    <message>
        <source>CSV-tabell (*.csv)|*.csv|IOF XML 3.0 (*.xml)|*.xml</source>
        <translation>CSV table (*.csv)|*.csv|IOF XML 3.0 (*.xml)|*.xml</translation>
    </message>
    <message>
        <source>Eksporter resultater som rå CSV...</source>
        <translation>Export results as raw CSV...</translation>
    </message>
    <message>
        <source>Navn som begynner med = + - @ skrives uten ' foran: for innlesing i et annet program, ikke i et regneark</source>
        <translation>Names that begin with = + - @ are written without a ' in front: for reading into another program, not into a spreadsheet</translation>
    </message>
    <message>
        <source>CSV-tabell (*.csv)|*.csv</source>
        <translation>CSV table (*.csv)|*.csv</translation>
    </message>
</context>
</TS>
