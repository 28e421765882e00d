<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>frmNyKonkurranse</name>
    <message>
        <source>Konkurranseopplysninger</source>
        <translation>Competition Setup</translation>
    </message>
    <message>
        <source>Deltakere</source>
        <translation>Partitipations</translation>
    </message>
    <message>
        <source>Klasser</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Startintervall</source>
        <translation>Start Interval</translation>
    </message>
    <message>
        <source>Mellomtider</source>
        <translation>Interval Times</translation>
    </message>
    <message>
        <source>Ny konkurranse</source>
        <translation>New competition</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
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
        <source>Adresse 1</source>
        <translation>Address 1</translation>
    </message>
    <message>
        <source>Adresse 2</source>
        <translation>Address 2</translation>
    </message>
    <message>
        <source>Postnr Sted</source>
        <translation>Zip / Town</translation>
    </message>
    <message>
        <source>Andre opplysninger</source>
        <translation>Other information</translation>
    </message>
    <message>
        <source>Alder</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Startnr.</source>
        <translation>Start no.</translation>
    </message>
    <message>
        <source>Kjønn</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Clas</translation>
    </message>
    <message>
        <source>Mann</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Kvinne</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Ny</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Slett</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Klipp ut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Lim inn</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Sorter</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Søk...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>Generer startnr</source>
        <translation>Generate startno</translation>
    </message>
    <message>
        <source>Ant  -  Klasser</source>
        <translation>No  -  Clases</translation>
    </message>
    <message>
        <source>Ny klasse</source>
        <translation>New clas</translation>
    </message>
    <message>
        <source>Slett klasse</source>
        <translation>Delete clas</translation>
    </message>
    <message>
        <source>Erstatt</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Fjern alle klasser</source>
        <translation>Delete all clases</translation>
    </message>
    <message>
        <source>Sett opp intervall mellom alle deltakere samt start-tidspunkt</source>
        <translation>Set-up Interval between every contestant and expected start time</translation>
    </message>
    <message>
        <source>Intervall i sek.</source>
        <translation>Interval in sec.</translation>
    </message>
    <message>
        <source>Ekstra nedtelling</source>
        <translation>Extra countdown</translation>
    </message>
    <message>
        <source>Forventet starttid</source>
        <translation>Expected start time</translation>
    </message>
    <message>
        <source>Sett startintervall. 0 = felles Start</source>
        <translation>Set start interval. 0 = common start</translation>
    </message>
    <message>
        <source>Vises det antal sek. før start som anngis </source>
        <translation>Shown the given number of seconds before the start </translation>
    </message>
    <message>
        <source>Angi Starttidspunkt: </source>
        <translation>Give the start time: </translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Skriv inn nye mellomtidsteder her</source>
        <translation>Write new interval time Place here</translation>
    </message>
    <message>
        <source>Navnet på konkurransen</source>
        <translation>Name of the competition</translation>
    </message>
    <message>
        <source>Dato for konkurransen</source>
        <translation>Date of the competition</translation>
    </message>
    <message>
        <source>Hvis denne filen er brukt i en konkurranse tidligere, vil alle tidtagninger forsvinne. Er du sikker på at du vil resette konkurransen. </source>
        <translation>If this file is used in an earlier competition, all earlier times will get lost. Are you sure you want to Reset the competition. </translation>
    </message>
    <message>
        <source>Retsett konkurransen</source>
        <translation>Reset the competition</translation>
    </message>
    <message>
        <source>Slett deltaker</source>
        <translation>Delete participant</translation>
    </message>
    <message>
        <source>Slett klasse</source>
        <translation>Delete class</translation>
    </message>
    <message>
        <source>Resett konkurransen: alle tider slettes</source>
        <translation>Reset the competition: all times are deleted</translation>
    </message>
</context>
<context>
    <name>frmSorter</name>
    <message>
        <source>Sorter deltakere</source>
        <translation>Sort the competitors</translation>
    </message>
    <message>
        <source>Sorter etter </source>
        <translation>Sort type </translation>
    </message>
    <message>
        <source>Klasse + Startnr.</source>
        <translation>Clas + Startno.</translation>
    </message>
    <message>
        <source>Klasse + Etternavn + Fornavn</source>
        <translation>Clas + Lastnavn + Firstname</translation>
    </message>
    <message>
        <source>Klasse + Fornavn + Etternavn</source>
        <translation>Clas + Firstname + Lastnavn</translation>
    </message>
    <message>
        <source>Startnr.</source>
        <translation>Startno.</translation>
    </message>
    <message>
        <source>Etternavn + Fornavn</source>
        <translation>Lastnavn + Firstname</translation>
    </message>
    <message>
        <source>Fornavn + Etternavn</source>
        <translation>Firstname + Lastnavn</translation>
    </message>
    <message>
        <source>Start sortering</source>
        <translation>Start sorting</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmGenererStartnr</name>
    <message>
        <source>Generer startnr</source>
        <translation>Generate startno</translation>
    </message>
    <message>
        <source>Fra deltaker nr.</source>
        <translation>From contestent no</translation>
    </message>
    <message>
        <source>Til deltaker nr.</source>
        <translation>To contestent no</translation>
    </message>
    <message>
        <source>Start med nr.</source>
        <translation>Start with no</translation>
    </message>
    <message>
        <source>Øk med</source>
        <translation>Increes with</translation>
    </message>
    <message>
        <source>Generer</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Sjekk Startnr</source>
        <translation>Test Startno</translation>
    </message>
    <message>
        <source>Resett</source>
        <translation>Resett</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> Deltaker nr er høyere enn høyeste deltakernr</source>
        <translation> Contestant no is higher than the highest contestant no</translation>
    </message>
    <message>
        <source>Alle Startnr er ulike</source>
        <translation>All start numbers are different</translation>
    </message>
</context>
<context>
    <name>Startnummer</name>
    <message>
        <source>Det er registrert like startnr for Løpernr.:</source>
        <translation>Equal start numbers are registered for contestant no.:</translation>
    </message>
</context>
<context>
    <name>frmSok</name>
    <message>
        <source>Søk</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>For å treffe på søket: </source>
        <translation>To generate hits: </translation>
    </message>
    <message>
        <source>Alle søkeordene må stemme</source>
        <translation>All words must match</translation>
    </message>
    <message>
        <source>En av søkerordene må stemme</source>
        <translation>One of the wotds must match</translation>
    </message>
    <message>
        <source>Søkerordene kan forekomme hvor som helst</source>
        <translation>The words can be anywhere</translation>
    </message>
    <message>
        <source>Neste &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>&lt; Forrige</source>
        <translation>&lt; Preveus</translation>
    </message>
    <message>
        <source>Rens skjerm</source>
        <translation>Clear screen</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Mann</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Kvinne</source>
        <translation>Female</translation>
    </message>
</context>
</TS>
