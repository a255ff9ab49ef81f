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
</TS>
