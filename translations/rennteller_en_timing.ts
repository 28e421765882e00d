<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>TaTiden</name>
    <message>
        <source>Registrerer tid</source>
        <translation>Reg. time</translation>
    </message>
    <message>
        <source>Synkroniser med mellomtidsliste</source>
        <translation>Synchronise with interval list</translation>
    </message>
    <message>
        <source>Automatisk start</source>
        <translation>Automatic start</translation>
    </message>
    <message>
        <source>Mellomtider</source>
        <translation>Interval times</translation>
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
        <source>Startnr %1 skal ikke registreres her</source>
        <translation>Start no. %1 is not due here</translation>
    </message>
</context>
<context>
    <name>TidsListe</name>
    <message>
        <source>Mellomtid</source>
        <translation>Intervals</translation>
    </message>
    <message>
        <source>Alternativ tidsvisning</source>
        <translation>Other Time Types</translation>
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
        <source>Høyreklikk for å editere tiden mannuelt</source>
        <translation>Rightclick to edit time manualy</translation>
    </message>
    <message>
        <source>Høyreklokk for å angre siste tidsregistrering</source>
        <translation>Rightclick to Undo last Timetaking</translation>
    </message>
    <message>
        <source>Startnr %1 har ikke passert her</source>
        <translation>Start no. %1 has not passed here</translation>
    </message>
</context>
<context>
    <name>frmEditerTid</name>
    <message>
        <source>Editer tid manuelt</source>
        <translation>Edit time manually</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>frmAngreSP</name>
    <message>
        <source>Angre Tidsregistrering</source>
        <translation>Undo time registration</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StartnrFelt</name>
    <message>
        <source>Startnr:</source>
        <translation>Start no.:</translation>
    </message>
    <message>
        <source>Startnr %1 finnes ikke</source>
        <translation>There is no start no. %1</translation>
    </message>
</context>
</TS>
