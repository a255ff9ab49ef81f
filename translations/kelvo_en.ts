<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
