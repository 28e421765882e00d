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
<context>
    <name>HtmlSider</name>
    <message>
        <source>Antall navn pr. side må være et tall fra og med 1</source>
        <translation>Names per page must be a number of at least 1</translation>
    </message>
</context>
<context>
    <name>frmHtmlAlternativ</name>
    <message>
        <source>HTML mal</source>
        <translation>HTML template</translation>
    </message>
    <message>
        <source> Fil </source>
        <translation> File </translation>
    </message>
    <message>
        <source> HTML </source>
        <translation> HTML </translation>
    </message>
    <message>
        <source>Åpne mal</source>
        <translation>Open template</translation>
    </message>
    <message>
        <source>Lagre mal</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>Lagre mal som...</source>
        <translation>Save template as...</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Lagre HTML</source>
        <translation>Save HTML</translation>
    </message>
    <message>
        <source>Lagre HTML som...</source>
        <translation>Save HTML as...</translation>
    </message>
    <message>
        <source>Ytter-ramme</source>
        <translation>Outer frame</translation>
    </message>
    <message>
        <source>Tabell</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Gennerelt</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Topp</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Bunn</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Overskrift</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Innhold</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Bakgrunnsfarge</source>
        <translation>Back color</translation>
    </message>
    <message>
        <source>Tekstfarge</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Halvfet tekst</source>
        <translation>Bold text</translation>
    </message>
    <message>
        <source>Tekst størrelse</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>Skrift type</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Standardtekst</source>
        <translation>Standard text</translation>
    </message>
    <message>
        <source>Side Bakgrunnsfarge</source>
        <translation>Page back color</translation>
    </message>
    <message>
        <source>Bakgrunnsbilde</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>Tabellramme</source>
        <translation>Tabel frame</translation>
    </message>
    <message>
        <source>Innv. celleavstand</source>
        <translation>Cellpadding</translation>
    </message>
    <message>
        <source>Utv. celleavstand</source>
        <translation>Cellspacing</translation>
    </message>
    <message>
        <source>Ant. navn pr. side</source>
        <translation>No. of Names pr. page</translation>
    </message>
    <message>
        <source>Utskrifts listetype</source>
        <translation>Printout list type</translation>
    </message>
    <message>
        <source>Startliste</source>
        <translation>Start list</translation>
    </message>
    <message>
        <source>Resultatliste</source>
        <translation>Result list</translation>
    </message>
    <message>
        <source>Dele inn i klasser</source>
        <translation>Devide in to Clases</translation>
    </message>
    <message>
        <source>Publisering under rennet</source>
        <translation>Publishing during the race</translation>
    </message>
    <message>
        <source>Skriv sidene på nytt fortløpende</source>
        <translation>Rewrite the pages continuously</translation>
    </message>
    <message>
        <source>Sekunder mellom hver gang</source>
        <translation>Seconds between rewrites</translation>
    </message>
    <message>
        <source>Internet (*.htm)|*.htm|All files (*.*)|*.*</source>
        <translation>Internet (*.htm)|*.htm|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Sidene ble skrevet kl. %1 (%2 filer)</source>
        <translation>Pages written at %1 (%2 files)</translation>
    </message>
</context>
</TS>
