<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>StoppeKlokke</name>
    <message>
        <source>Programklokke %1</source>
        <translation>Program clock %1</translation>
    </message>
    <message>
        <source>Programmets klokke, som alle tider tas etter. I parentes: hvor mye den går foran (+) eller etter (-) maskinens klokke.</source>
        <translation>The program's clock, which every time is taken from. In brackets: how far it runs ahead of (+) or behind (-) the computer's clock.</translation>
    </message>
    <message>
        <source>Klokken er korrigert med %1. Sjekk den under Administrasjon &gt; Juster klokken.</source>
        <translation>The clock is corrected by %1. Check it under Administration &gt; Adjust the watch.</translation>
    </message>
</context>
<context>
    <name>Utskrift</name>
    <message>
        <source>Papir</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Det som får plass</source>
        <translation>What fits</translation>
    </message>
    <message>
        <source>Stående</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Liggende</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Listen skrives ut på liggende ark</source>
        <translation>The list is printed on landscape paper</translation>
    </message>
    <message>
        <source>Listen skrives ut på stående ark</source>
        <translation>The list is printed on portrait paper</translation>
    </message>
    <message>
        <source>, med skriften forminsket til %1 %</source>
        <translation>, with the print reduced to %1 %</translation>
    </message>
</context>
</TS>
