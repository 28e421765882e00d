<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>StoppeKlokke</name>
    <message>
        <source>Flere PC-er...</source>
        <translation>Several PCs...</translation>
    </message>
</context>
<context>
    <name>frmFlerePc</name>
    <message>
        <source>Flere PC-er</source>
        <translation>Several PCs</translation>
    </message>
    <message>
        <source>Tjener</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Konkurranse</source>
        <translation>Competition</translation>
    </message>
    <message>
        <source>Passord</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Denne PC-ens navn</source>
        <translation>This PC's name</translation>
    </message>
    <message>
        <source>Sted</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Mellomtid %1</source>
        <translation>Split %1</translation>
    </message>
    <message>
        <source>Mål</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Sekretariat</source>
        <translation>Secretariat</translation>
    </message>
    <message>
        <source>Krev kryptert forbindelse (SSL)</source>
        <translation>Require an encrypted connection (SSL)</translation>
    </message>
    <message>
        <source>Koble til</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Koble fra</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Test tilkoblingen</source>
        <translation>Test the connection</translation>
    </message>
    <message>
        <source>PC-er i konkurransen</source>
        <translation>PCs in the competition</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Sist sett</source>
        <translation>Last seen</translation>
    </message>
    <message>
        <source>Klokkeavvik</source>
        <translation>Clock offset</translation>
    </message>
    <message>
        <source>Still klokka...</source>
        <translation>Adjust the clock...</translation>
    </message>
    <message>
        <source>Konflikter</source>
        <translation>Conflicts</translation>
    </message>
    <message>
        <source>Startnr</source>
        <translation>Start no.</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Verdi (PC)</source>
        <translation>Value (PC)</translation>
    </message>
    <message>
        <source>Annen verdi (PC)</source>
        <translation>Other value (PC)</translation>
    </message>
    <message>
        <source>Behold verdien</source>
        <translation>Keep the value</translation>
    </message>
    <message>
        <source>Bruk den andre verdien</source>
        <translation>Use the other value</translation>
    </message>
    <message>
        <source>Vertsnavnet eller IP-adressen til PostgreSQL-tjeneren</source>
        <translation>The host name or IP address of the PostgreSQL server</translation>
    </message>
    <message>
        <source>Konkurransens navn på tjeneren, som ved «rennteller-cli server init»</source>
        <translation>The competition's name on the server, as given to «rennteller-cli server init»</translation>
    </message>
    <message>
        <source>Passordet PC-ene bruker; det lagres ikke</source>
        <translation>The password the PCs use; it is not stored</translation>
    </message>
    <message>
        <source>Et navn som skiller denne PC-en fra de andre, for eksempel «Mål»</source>
        <translation>A name that tells this PC from the others, for example «Finish»</translation>
    </message>
    <message>
        <source>Prøver å koble til og viser tjenerens eget svar</source>
        <translation>Tries to connect and shows the server's own answer</translation>
    </message>
    <message>
        <source>Tider to PC-er er uenige om. Velg en linje og verdien som skal gjelde</source>
        <translation>Times two PCs disagree about. Choose a line and the value that holds</translation>
    </message>
    <message>
        <source>Lagre konkurransen først: utboksen ligger ved siden av konkurransefilen.</source>
        <translation>Save the competition first: the outbox lies beside the competition file.</translation>
    </message>
    <message>
        <source>Skriv tjenerens navn eller adresse og konkurransens navn (a-z, 0-9 og _).</source>
        <translation>Enter the server's name or address and the competition's name (a-z, 0-9 and _).</translation>
    </message>
    <message>
        <source>Prøver ...</source>
        <translation>Trying ...</translation>
    </message>
    <message>
        <source>Tilkoblingen virker.</source>
        <translation>The connection works.</translation>
    </message>
    <message>
        <source>Tjeneren svarte: %1</source>
        <translation>The server answered: %1</translation>
    </message>
    <message>
        <source>Tilkoblet</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Tilkoblet - %1 venter</source>
        <translation>Connected - %1 waiting</translation>
    </message>
    <message>
        <source>Frakoblet siden %1 - %2 venter</source>
        <translation>Disconnected since %1 - %2 waiting</translation>
    </message>
    <message>
        <source>Klokka går %1 s feil mot tjenerens. Still klokka før starten.</source>
        <translation>The clock is %1 s off the server's. Adjust the clock before the start.</translation>
    </message>
    <message>
        <source>Klokka stemmer med tjenerens (%1 s).</source>
        <translation>The clock agrees with the server's (%1 s).</translation>
    </message>
    <message>
        <source>Framdrift</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Konflikt: to PC-er er uenige om en tid. Se Flere PC-er.</source>
        <translation>Conflict: two PCs disagree about a time. See Several PCs.</translation>
    </message>
</context>
<context>
    <name>DeltOkt</name>
    <message>
        <source>Startnumrene må være unike når flere PC-er deler konkurransen. Finnes flere ganger: %1</source>
        <translation>Start numbers must be unique while several PCs share the competition. More than once: %1</translation>
    </message>
    <message>
        <source>Konkurransenavnet kan bare ha små bokstaver a-z, sifre og _, og må begynne med en bokstav.</source>
        <translation>The competition name may hold only small letters a-z, digits and _, and must begin with a letter.</translation>
    </message>
    <message>
        <source>PC-ens navn må ha 1 til 40 tegn.</source>
        <translation>The PC's name must have 1 to 40 characters.</translation>
    </message>
    <message>
        <source>Tjeneren må være et vertsnavn eller en IP-adresse.</source>
        <translation>The server must be a host name or an IP address.</translation>
    </message>
    <message>
        <source>Porten må være et tall fra 1 til 65535.</source>
        <translation>The port must be a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>Utboksen kan ikke åpnes: %1</source>
        <translation>The outbox cannot be opened: %1</translation>
    </message>
    <message>
        <source>Endringen i oppsettet ble ikke delt: en annen PC delte et nytt oppsett først. Gjør endringen på nytt.</source>
        <translation>The set-up change was not shared: another PC shared a new set-up first. Make the change again.</translation>
    </message>
</context>
</TS>
