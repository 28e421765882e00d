<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>frmImportTider</name>
    <message>
        <source>Velg fil</source>
        <translation>Chose file</translation>
    </message>
    <message>
        <source>Importer tider fra følgende steder</source>
        <translation>Import times from the following places</translation>
    </message>
    <message>
        <source>Til import</source>
        <translation>To Import</translation>
    </message>
    <message>
        <source>Er inne</source>
        <translation>Is inn</translation>
    </message>
    <message>
        <source>Overskriv eksisterende tider</source>
        <translation>Overwrite existing times</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Angre import</source>
        <translation>Undo import</translation>
    </message>
    <message>
        <source>Ulike tider i de to filene (mer enn ett sekund fra hverandre):</source>
        <translation>Different times in the two files (more than a second apart):</translation>
    </message>
    <message>
        <source>Deltakere i importfilen som ikke finnes her (blir ikke importert):</source>
        <translation>Participants of the imported file not found here (not imported):</translation>
    </message>
    <message>
        <source>Viser antall tider som allerede er inne</source>
        <translation>Show no. of times that already are registrated</translation>
    </message>
    <message>
        <source>Viser antall tider som vil bli importert uten å overskrive eksisterende</source>
        <translation>Show no. of times that safely will be imported</translation>
    </message>
    <message>
        <source>Velg for å importere tider fra dette stedet</source>
        <translation>Chose to import times from this place</translation>
    </message>
    <message>
        <source>Velg for å bytte ut alle tider på angitt sted fra importfilen (Ikke anbefalt)</source>
        <translation>Chose to change all the times on chosen places (Not recomended)</translation>
    </message>
    <message>
        <source>Importen kan ikke angres: deltakerlisten er endret etter importen.</source>
        <translation>The import cannot be undone: the participant list has changed since the import.</translation>
    </message>
</context>
<context>
    <name>Importtider</name>
    <message>
        <source>Det er ikke samme ant deltakere i den importerte filen. </source>
        <translation>It is not the same no. of Competitors in the imported file.</translation>
    </message>
    <message>
        <source>Det er ikke samme ant mellomtider i den importerte filen. </source>
        <translation>It is not the same no. of Intervaltime-Places in the imported file.</translation>
    </message>
    <message>
        <source>%1, %2: %3 her, %4 i importfilen</source>
        <translation>%1, %2: %3 here, %4 in the imported file</translation>
    </message>
    <message>
        <source>Rad %1 i importfilen (%2) finnes ikke her og blir ikke importert</source>
        <translation>Row %1 of the imported file (%2) is not found here and is not imported</translation>
    </message>
    <message>
        <source>%1 eksisterende tider blir erstattet og %2 slettet. Vil du fortsette?</source>
        <translation>%1 existing times will be replaced and %2 erased. Do you wish to continue?</translation>
    </message>
    <message>
        <source>format %1: tider importeres bare fra filer i format 2.0</source>
        <translation>format %1: times are imported from format 2.0 files only</translation>
    </message>
</context>
</TS>
