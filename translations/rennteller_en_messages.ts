<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>Melding</name>
    <message>
        <source>Endringer er ikke lagret. Ønsker du å lagre?</source>
        <translation>Changes are not saved. Do you wish to save?</translation>
    </message>
    <message>
        <source>Er du sikker på at du vil slette </source>
        <translation>Are you shore you want to delete </translation>
    </message>
    <message>
        <source>Det oppsto en feil</source>
        <translation>An error was raised</translation>
    </message>
    <message>
        <source>Feil klokkeformat. Det riktige er: 'TT:MM:SS'. Prøv igjen.</source>
        <translation>Wrong timeformat. Correct is: 'TT:MM:SS'. Try again.</translation>
    </message>
    <message>
        <source>Systemsinformasjon er ikke tilgjengelig på dette tidspunktet</source>
        <translation>System Information Is Unavailable At This Time</translation>
    </message>
    <message>
        <source>Ikke Tid</source>
        <translation>No Time</translation>
    </message>
    <message>
        <source>Lagre konkurransen (Save)</source>
        <translation>Save the Competition</translation>
    </message>
    <message>
        <source>Lagre konkurransen som...</source>
        <translation>Save the Competition as...</translation>
    </message>
    <message>
        <source>Hent inn en konkurranse (Åpne)</source>
        <translation>Open Competition</translation>
    </message>
    <message>
        <source>Importer navn fra en annen konkurranse</source>
        <translation>Import names from another competition</translation>
    </message>
    <message>
        <source>Konkurransefiler(*.kon) |*.kon|Alle filer (*.*)|*.*</source>
        <translation>Competition files(*.kon) |*.kon|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Lagre?</source>
        <translation>Save?</translation>
    </message>
    <message>
        <source>Dette er feil fil. Forsøk igjen</source>
        <translation>This is not the correct file. Try again</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Samme starttid</source>
        <translation>Same start-time</translation>
    </message>
    <message>
        <source>Intervall start</source>
        <translation>Interval start</translation>
    </message>
    <message>
        <source>Velg Kjønn</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Deltaker </source>
        <translation>Contestens </translation>
    </message>
    <message>
        <source> av </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Start konkurransen</source>
        <translation>Start Competition</translation>
    </message>
    <message>
        <source>Stopp konkurransen</source>
        <translation>Stop Competition</translation>
    </message>
    <message>
        <source>Startnr</source>
        <comment>list heading</comment>
        <translation>Startno</translation>
    </message>
    <message>
        <source>Navn</source>
        <comment>list heading</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Starttidspunkt</source>
        <translation>Start time</translation>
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
        <comment>list heading</comment>
        <translation>Result</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Sted</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Tid</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minutter</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Sekunder</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Tiendeler</source>
        <translation>Ten parts</translation>
    </message>
    <message>
        <source>Hundredeler</source>
        <translation>Hundred parts</translation>
    </message>
    <message>
        <source>Konkurranse Navn</source>
        <translation>Competition Name</translation>
    </message>
    <message>
        <source>Konkurranse Dato</source>
        <translation>Competition Date</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Mål</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Konkurranse.kon</source>
        <translation>Competition.kon</translation>
    </message>
    <message>
        <source>Rennteller</source>
        <translation>Rennteller</translation>
    </message>
    <message>
        <source>Kun Starttid kan endres. Velg Klokkeslett under Diverse flagget i Alternativer vinduet</source>
        <translation>Only Start time can be altered. Chose: 'Time of day' under the 'Misc' flag in Properties</translation>
    </message>
    <message>
        <source>Angre registrering av tiden kl: </source>
        <translation>Undo Timetaking at clock time: </translation>
    </message>
    <message>
        <source> for </source>
        <translation> for </translation>
    </message>
    <message>
        <source>Importer andre tider fra samme konkurranse</source>
        <translation>Import other times from the same competition</translation>
    </message>
    <message>
        <source>Velg fil som skal importeres</source>
        <translation>Chose file to import</translation>
    </message>
    <message>
        <source>Advarsel</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Sortering</source>
        <translation>List sort</translation>
    </message>
    <message>
        <source>Startnr</source>
        <comment>html heading</comment>
        <translation>Start no.</translation>
    </message>
    <message>
        <source>Resultat</source>
        <comment>html heading</comment>
        <translation>Result</translation>
    </message>
    <message>
        <source>Navn</source>
        <comment>html heading</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Velg side:&#13;
</source>
        <translation>Chose page:&#13;
</translation>
    </message>
    <message>
        <source>Automatisk&#13;
generert&#13;
tabell fra&#13;
Rennteller</source>
        <translation>Automatic&#13;
generated&#13;
tabel from&#13;
Rennteller</translation>
    </message>
    <message>
        <source>Forrige</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Neste</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Velg Klasse</source>
        <translation>Chose Class</translation>
    </message>
    <message>
        <source>Er du sikker på at du ønsker å resette konkurransen?</source>
        <translation>Are you shure you want to do this?</translation>
    </message>
    <message>
        <source>Resett</source>
        <translation>Resett</translation>
    </message>
    <message>
        <source>Det er ikke tillat med mer enn 50 klasser</source>
        <translation>No more than 50 classes pleace</translation>
    </message>
    <message>
        <source>Er du sikker på at du vil fjerne alle klsser?</source>
        <translation>Are you shure you want to remove all clases?</translation>
    </message>
    <message>
        <source>Du kan ikke ha mer enn </source>
        <translation>Not more than </translation>
    </message>
    <message>
        <source> deltakere</source>
        <translation> partitipations</translation>
    </message>
    <message>
        <source>Klassen finnes fra før</source>
        <translation>The Class are already registrated</translation>
    </message>
    <message>
        <source>Er du sikker?</source>
        <translation>Are you shure?</translation>
    </message>
    <message>
        <source>Du må skrive inn minst ett søkerord eller deler av ordet</source>
        <translation>You have to write at least one word or part of a word</translation>
    </message>
    <message>
        <source>Fant ikke søket</source>
        <translation>Did not find anyting</translation>
    </message>
    <message>
        <source>Fyll inn en eller flere felter å søke etter</source>
        <translation>Write in one or more categories to find</translation>
    </message>
    <message>
        <source>Lagre som internettformat (HTML)</source>
        <translation>Save as Internett document (HTML)</translation>
    </message>
    <message>
        <source>HTML Mal|*.htt|Alle filer|*.*</source>
        <translation>HTML template|*.htt|All files|*.*</translation>
    </message>
    <message>
        <source>Lagre HTML malfilen som...</source>
        <translation>Save HTML template as...</translation>
    </message>
    <message>
        <source>Hent en HTML malfil</source>
        <translation>Load a HTML template</translation>
    </message>
    <message>
        <source>Bildefiler|*.jpg;*.gif|Alle filer|*.*</source>
        <translation>Picture Files|*.jpg;*.gif|All files|*.*</translation>
    </message>
    <message>
        <source>Resultat</source>
        <comment>list title</comment>
        <translation>Result</translation>
    </message>
    <message>
        <source>Plass</source>
        <translation>Place</translation>
    </message>
</context>
<context>
    <name>Filfeil</name>
    <message>
        <source>filen finnes ikke</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>mappen finnes ikke</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>dette er en mappe, ikke en fil</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>dette er ikke en vanlig fil</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>ingen tilgang</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>disken er full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>disken er skrivebeskyttet</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>filen slutter etter linje %1</source>
        <translation>the file ends after line %1</translation>
    </message>
    <message>
        <source>filen er tom</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>skrivingen mislyktes</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>ukjent feil</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>linje %1: %2 %3 er utenfor %4..%5</source>
        <translation>line %1: %2 %3 is outside %4..%5</translation>
    </message>
    <message>
        <source>antall deltakere</source>
        <translation>participant count</translation>
    </message>
    <message>
        <source>antall poster</source>
        <translation>timing point count</translation>
    </message>
    <message>
        <source>antall klasser</source>
        <translation>class count</translation>
    </message>
    <message>
        <source>første linje er ikke &quot;%1&quot;</source>
        <translation>the first line is not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>filen slutter etter linje %1; linje %2 skulle være %3</source>
        <translation>the file ends after line %1; line %2 should have been %3</translation>
    </message>
    <message>
        <source>linje %1: %2 &quot;%3&quot; er ikke et tall</source>
        <translation>line %1: %2 &quot;%3&quot; is not a number</translation>
    </message>
    <message>
        <source>linje %1: &quot;%2&quot; står etter den siste verdien filen kan ha</source>
        <translation>line %1: &quot;%2&quot; follows the last value the file can hold</translation>
    </message>
    <message>
        <source>filen er større enn %1 kB, mer enn en slik fil kan være</source>
        <translation>the file is larger than %1 kB, more than such a file can be</translation>
    </message>
    <message>
        <source>lesingen mislyktes</source>
        <translation>reading failed</translation>
    </message>
    <message>
        <source>filen blir større enn filsystemet tillater</source>
        <translation>the file grows larger than the file system allows</translation>
    </message>
    <message>
        <source>inn-/utfeil på disken</source>
        <translation>input/output error on the disk</translation>
    </message>
    <message>
        <source>navnet er for langt</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>for mange åpne filer</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>systemfeil nr. %1</source>
        <translation>system error no. %1</translation>
    </message>
    <message>
        <source>linjene slutter med CR alene; en konkurransefil har CR LF</source>
        <translation>the lines end with CR alone; a competition file has CR LF</translation>
    </message>
    <message>
        <source>overskriftsraden, celle %1</source>
        <translation>the heading row, cell %1</translation>
    </message>
    <message>
        <source>deltaker %1, celle %2</source>
        <translation>participant %1, cell %2</translation>
    </message>
    <message>
        <source>konkurransens navn</source>
        <translation>the competition's name</translation>
    </message>
    <message>
        <source>datoen</source>
        <translation>the date</translation>
    </message>
    <message>
        <source>aktiv deltaker</source>
        <translation>the active participant</translation>
    </message>
    <message>
        <source>navnet på post %1</source>
        <translation>the name of timing point %1</translation>
    </message>
    <message>
        <source>tabulator %1 i oppsett %2</source>
        <translation>tab stop %1 of layout %2</translation>
    </message>
    <message>
        <source>vindusplass %1, felt %2</source>
        <translation>window position %1, field %2</translation>
    </message>
    <message>
        <source>startintervallet</source>
        <translation>the start interval</translation>
    </message>
    <message>
        <source>nedtellingen</source>
        <translation>the countdown</translation>
    </message>
    <message>
        <source>starttidspunktet</source>
        <translation>the start time</translation>
    </message>
    <message>
        <source>aktiv klasse</source>
        <translation>the active class</translation>
    </message>
    <message>
        <source>klasseverdien</source>
        <translation>the class value</translation>
    </message>
    <message>
        <source>navnet på klasse %1</source>
        <translation>the name of class %1</translation>
    </message>
    <message>
        <source>verdien til klasse %1</source>
        <translation>the value of class %1</translation>
    </message>
</context>
</TS>
