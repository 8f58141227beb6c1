<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DorezVorn</name>
    <message numerus="yes">
        <source>%n steps out of %1</source>
        <translation>
            <numerusform>%n step out of %1</numerusform>
            <numerusform>%n steps out of %1</numerusform>
        </translation>
    </message>
</context>
</TS>