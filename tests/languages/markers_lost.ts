<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Bilder</name>
    <message>
        <source>Schreibe %1 als Bruch.</source>
        <translation>Write it as a fraction.</translation>
    </message>
    <message numerus="yes">
        <source>%n Teile sind gefärbt</source>
        <translation>
            <numerusform>one part is shaded</numerusform>
            <numerusform>%n parts are shaded</numerusform>
        </translation>
    </message>
</context>
</TS>
