<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>Resultatliste</name>
    <message>
        <source>Normal (medgått tid fra start)</source>
        <translation>Normal (elapsed time from start)</translation>
    </message>
    <message>
        <source>Klokkeslett når tiden ble tatt</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>Medgått tid regnet fra den som leder</source>
        <translation>Time after leader</translation>
    </message>
    <message>
        <source>Tidsliste</source>
        <translation>Time list</translation>
    </message>
</context>
<context>
    <name>Utskrift</name>
    <message>
        <source>Utskrift</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Utskrifter</source>
        <translation>Prints</translation>
    </message>
    <message>
        <source>Startsliste</source>
        <translation>Start list</translation>
    </message>
    <message>
        <source>Mellomtider</source>
        <translation>Interval times</translation>
    </message>
    <message>
        <source>Resultater</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Navneliste</source>
        <translation>Name list</translation>
    </message>
    <message>
        <source>Sortering</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Startnr.(ingen sort.)</source>
        <translation>Start no.(no sort)</translation>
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
        <source>Resultat</source>
        <translation>Time (Result)</translation>
    </message>
    <message>
        <source>Klasseinndeling</source>
        <translation>Use Clases</translation>
    </message>
    <message>
        <source>Forhåndsvisning</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Skriv ut</source>
        <translation>Print list</translation>
    </message>
    <message>
        <source>Lage HTML</source>
        <translation>Make HTML</translation>
    </message>
    <message>
        <source>Alternativer</source>
        <translation>Alternatives</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>utskriftslister</name>
    <message>
        <source>Forhåndsvisning</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Utskrift</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Resett tab.</source>
        <translation>Reset tab.</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Lagre listen som PDF</source>
        <translation>Save the list as PDF</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)|*.pdf|Alle filer (*.*)|*.*</source>
        <translation>PDF files (*.pdf)|*.pdf|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Ingenting ble skrevet ut.</source>
        <translation>Nothing was printed.</translation>
    </message>
    <message>
        <source>PDF-filen ble ikke skrevet: </source>
        <translation>The PDF file was not written: </translation>
    </message>
</context>
</TS>
