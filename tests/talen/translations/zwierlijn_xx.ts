<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A made-up language for the tests, "xx": Dutch in capitals, with a few texts only. The tests add
     it to the program as data and nothing else: the window program finds it through ZWIERLIJN_TALEN
     (tests/forms/taal_test.cpp, tests/pakket/opdrachtregel_test.cpp), and the renderer's tables are
     made from it as from the program's own files (tests/tools/grensveld_proeftaal_test.cpp). -->
<TS version="2.1" language="xx" sourcelanguage="nl_NL">
<context>
    <name>BaanForm</name>
    <message>
        <source>Teken</source>
        <translation>TEKEN</translation>
    </message>
</context>
<context>
    <name>Kaart</name>
    <message>
        <source>De baan van 0 komt in een cyclus van periode %1.</source>
        <translation>DE BAAN VAN 0 KOMT IN EEN CYCLUS VAN PERIODE %1.</translation>
    </message>
</context>
<context>
    <name>RandForm</name>
    <message>
        <source>Teken</source>
        <translation type="unfinished">TEKEN</translation>
    </message>
</context>
<context>
    <name>Taal</name>
    <message>
        <source>Nederlands</source>
        <translation>PROEFTAAL</translation>
    </message>
</context>
<context>
    <name>grensveld</name>
    <message>
        <source>te weinig argumenten: verwacht A B BESTAND (zie grensveld --help)</source>
        <translation>TE WEINIG ARGUMENTEN: VERWACHT A B BESTAND (ZIE GRENSVELD --HELP)</translation>
    </message>
</context>
<context>
    <name>zwierlijn</name>
    <message>
        <source>onbekend argument &apos;%1&apos; (zie zwierlijn --help)</source>
        <translation>ONBEKEND ARGUMENT &apos;%1&apos; (ZIE ZWIERLIJN --HELP)</translation>
    </message>
</context>
</TS>
