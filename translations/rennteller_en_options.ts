<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>frmAlternativer</name>
    <message>
        <source>Alternativer</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Språk/Navn</source>
        <translation>Language/Name</translation>
    </message>
    <message>
        <source>Vindusposisjoner</source>
        <translation>Window position</translation>
    </message>
    <message>
        <source>Klokker</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Diverse</source>
        <translation>Misc</translation>
    </message>
    <message>
        <source>Navn skal listes slik: (i HTML) </source>
        <translation>Name shall be listed like this: (in HTML) </translation>
    </message>
    <message>
        <source>Fornavn først  ( Ola Nordmann )</source>
        <translation>First name first  ( Ola Nordmann )</translation>
    </message>
    <message>
        <source>Etternavn først  ( Nordmann Ola )</source>
        <translation>Last name first  ( Nordmann Ola )</translation>
    </message>
    <message>
        <source>Lagre vindusplasseringer sammen med konkuransefilen</source>
        <translation>Save Window positions together with the competition</translation>
    </message>
    <message>
        <source>Resett vindusplasseringer til sist lagret</source>
        <translation>Reset Window position to saved</translation>
    </message>
    <message>
        <source>Reset vindusplasseringer til 0</source>
        <translation>Reset Window position to 0</translation>
    </message>
    <message>
        <source>Vis analog</source>
        <translation>Show Analogue</translation>
    </message>
    <message>
        <source>Vis digital</source>
        <translation>Show digital</translation>
    </message>
    <message>
        <source>Sekundviser farge</source>
        <translation>Sec.pointer Colour</translation>
    </message>
    <message>
        <source>Minuttviser farge</source>
        <translation>Min.Counter Colour</translation>
    </message>
    <message>
        <source>Timeviser farge</source>
        <translation>Hour Colour</translation>
    </message>
    <message>
        <source>Minutt-tallskove farge</source>
        <translation>Min. Display Colour</translation>
    </message>
    <message>
        <source>Time-tallskive farge</source>
        <translation>Hour Display Colour</translation>
    </message>
    <message>
        <source>Bakgrunnsfarge</source>
        <translation>Background-colour</translation>
    </message>
    <message>
        <source>Tekstfarge</source>
        <translation>Text Colour</translation>
    </message>
    <message>
        <source>Tilfeldig farge</source>
        <translation>Random colour</translation>
    </message>
    <message>
        <source>Juster tykkelse</source>
        <translation>Adjust Ticknes</translation>
    </message>
    <message>
        <source>Flytende sekundviser</source>
        <translation>Floating sec. Pointer</translation>
    </message>
    <message>
        <source>Skrift type</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Vis tiden som</source>
        <translation>Show time like</translation>
    </message>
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
        <source>Fonter og størrelse for utskrift </source>
        <translation>Fonts and Sizes for printout </translation>
    </message>
    <message>
        <source>Ny skrifttype</source>
        <translation>New Font</translation>
    </message>
    <message>
        <source>Vis Forhåndsvisning</source>
        <translation>Show Preview</translation>
    </message>
    <message>
        <source>Vis musepeker hjelpetekst</source>
        <translation>Show mouse pointer help text</translation>
    </message>
    <message>
        <source>Pip ved nedtellingen til hver start</source>
        <translation>Beep counting down to each start</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Hjelpetekster</name>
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
        <source>Viser en hjelpetekst når du peker på noe (som denne).</source>
        <translation>Show a heltext when you point at something (like this)</translation>
    </message>
    <message>
        <source>Klikk for å endre fargen</source>
        <translation>Klick to change colour</translation>
    </message>
    <message>
        <source>Trykk melomrommstasten for å starte løpere</source>
        <translation>Press SpaceBar to start the contestent</translation>
    </message>
    <message>
        <source>Starter automatisk når tiden er inne</source>
        <translation>Start automatic when time is right</translation>
    </message>
    <message>
        <source>Høyreklikk for å editere tiden mannuelt</source>
        <translation>Rightclick to edit time manualy</translation>
    </message>
    <message>
        <source>Høyreklokk for å angre siste tidsregistrering</source>
        <translation>Rightclick to Undo last Timetaking</translation>
    </message>
    <message>
        <source>Klikk og dra til ønsket posisjon ved feil rekkefølge</source>
        <translation>Click and drag to new position if the order is not right</translation>
    </message>
    <message>
        <source>Klikk Set for å trigge ønsket antal sek. mellom hver start</source>
        <translation>Click Set to set wished sec. between every start</translation>
    </message>
    <message>
        <source>Viser med større tall nedtelleing fra ønsket ant. sek.</source>
        <translation>Show a countdown with bigger numbers</translation>
    </message>
    <message>
        <source>Klokkeslett (TT.MM.SS) for automatisk start</source>
        <translation>Time (HH.MM.SS) for start</translation>
    </message>
    <message>
        <source>Viser valge innstillinger i vindu til venstre</source>
        <translation>Show times in the left window</translation>
    </message>
    <message>
        <source>Klikk og dra Tab.merkene i ønsket posisjon</source>
        <translation>Drag the Tabs. to new position</translation>
    </message>
    <message>
        <source>Teksten kan også kopieres ut til tabell i word eller til et regneark</source>
        <translation>Yoy can copy this text to other aplication like Word or Exel if you wish</translation>
    </message>
    <message>
        <source>Skriv et startnummer for å vise bare den løperens endringer</source>
        <translation>Type a start number to show only that runner's changes</translation>
    </message>
    <message>
        <source>Vis bare endringer ved dette stedet</source>
        <translation>Show only changes at this place</translation>
    </message>
    <message>
        <source>Vis bare endringer av denne typen</source>
        <translation>Show only changes of this kind</translation>
    </message>
    <message>
        <source>Alle endringer, nyeste først. Enter angrer (eller gjør om) de valgte, tall filtrerer, Esc lukker</source>
        <translation>Every change, newest first. Enter undoes (or redoes) the selected ones, digits filter, Esc closes</translation>
    </message>
    <message>
        <source>Setter de valgte cellene tilbake slik de var før endringen</source>
        <translation>Puts the selected cells back as they were before the change</translation>
    </message>
    <message>
        <source>Gjør en angret endring på nytt</source>
        <translation>Does an undone change again</translation>
    </message>
</context>
<context>
    <name>frmImportTider</name>
    <message>
        <source>Ant som trygt kan oppdateres</source>
        <translation>No. that can safely be updated</translation>
    </message>
    <message>
        <source>Ant som vil overskrive eksisterende tid</source>
        <translation>No. that will overwrite an existing time</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TaTiden</name>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TidsListe</name>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmKlokke</name>
    <message>
        <source>Format: TT:MM:SS</source>
        <translation>Format: HH:MM:SS</translation>
    </message>
</context>
</TS>
