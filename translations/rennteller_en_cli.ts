<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>Cli</name>
    <message>
        <source>ukjent valg %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>mangler argumentet %1</source>
        <translation>missing argument %1</translation>
    </message>
    <message>
        <source>uventet argument '%1'</source>
        <translation>unexpected argument '%1'</translation>
    </message>
    <message>
        <source>mangler valget %1</source>
        <translation>missing option %1</translation>
    </message>
    <message>
        <source>%1 tar %2, ikke '%3'</source>
        <translation>%1 takes %2, not '%3'</translation>
    </message>
    <message>
        <source>ukjent kommando: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>ingen mal (&quot;%1&quot;)</source>
        <translation>not a template (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>%1 sider skrevet</source>
        <translation>%1 pages written</translation>
    </message>
    <message>
        <source>--classes og --no-classes kan ikke gis sammen</source>
        <translation>--classes and --no-classes cannot both be given</translation>
    </message>
    <message>
        <source>--watch tar et helt antall sekunder fra 1, ikke '%1'</source>
        <translation>--watch takes a whole number of seconds from 1, not '%1'</translation>
    </message>
    <message>
        <source>ingen journal: %1</source>
        <translation>no journal: %1</translation>
    </message>
    <message>
        <source>brukt: %1</source>
        <translation>applied: %1</translation>
    </message>
    <message>
        <source>hoppet over (raden mangler eller har et annet startnummer): %1</source>
        <translation>skipped (row missing or another start number): %1</translation>
    </message>
    <message>
        <source>skadde linjer oversett: %1</source>
        <translation>damaged lines ignored: %1</translation>
    </message>
    <message>
        <source>ufullstendig siste linje oversett</source>
        <translation>incomplete last line ignored</translation>
    </message>
    <message>
        <source>--delimiter gjelder bare --format csv</source>
        <translation>--delimiter applies to --format csv only</translation>
    </message>
    <message>
        <source>--delimiter tar ett tegn som ikke er et anførselstegn eller et linjeskift, ikke '%1'</source>
        <translation>--delimiter takes one character other than a quote or a line break, not '%1'</translation>
    </message>
    <message>
        <source>--places tar stedsnumre 0..%1, skilt med komma, ikke '%2'</source>
        <translation>--places takes place numbers 0..%1, separated by commas, not '%2'</translation>
    </message>
    <message>
        <source>alle hendelsene er i filen allerede</source>
        <translation>every event is in the file already</translation>
    </message>
    <message>
        <source>rader hoppet over: %1</source>
        <translation>skipped rows: %1</translation>
    </message>
</context>
</TS>
