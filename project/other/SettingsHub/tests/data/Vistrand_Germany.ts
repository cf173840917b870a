<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LanguageProbe</name>
    <message>
        <source>Hello</source>
        <translation>Hallo</translation>
    </message>
</context>
<context>
    <name>MeasureConfigManager</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
</context>
</TS>
