<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Cli</name>
    <message numerus="yes">
        <source>%1 has %n saved backup(s) in %2; there is no number %3</source>
        <translation>
            <numerusform>%1 has %n saved backup in %2; there is no number %3</numerusform>
            <numerusform>%1 has %n saved backups in %2; there is no number %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of %1 could not be read and were skipped</source>
        <translation>
            <numerusform>%n line of %1 could not be read and was skipped</numerusform>
            <numerusform>%n lines of %1 could not be read and were skipped</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirmwarePanel</name>
    <message numerus="yes">
        <source>%1 bytes, %n blocks</source>
        <translation>
            <numerusform>%1 bytes, %n block</numerusform>
            <numerusform>%1 bytes, %n blocks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Update started: %1 (%n blocks) on %2.</source>
        <translation>
            <numerusform>Update started: %1 (%n block) on %2.</numerusform>
            <numerusform>Update started: %1 (%n blocks) on %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n line(s) of the history could not be read and were skipped.</source>
        <translation>
            <numerusform>%n line of the history could not be read and was skipped.</numerusform>
            <numerusform>%n lines of the history could not be read and were skipped.</numerusform>
        </translation>
    </message>
</context>
</TS>
