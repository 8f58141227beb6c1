<?xml version="1.0" encoding="utf-8"?>

<!--
SPDX-FileCopyrightText: 2026 Dorez Vorn developers

SPDX-License-Identifier: GPL-3.0-or-later
-->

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
    <message numerus="yes">
        <source>%1 samples</source>
        <translation>
            <numerusform>%1 sample</numerusform>
            <numerusform>%1 samples</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps</source>
        <translation>
            <numerusform>%1 step</numerusform>
            <numerusform>%1 steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row at or above your goal of %1 steps, since %2.</source>
        <translation>
            <numerusform>%n day at or above your goal of %1 steps, since %2.</numerusform>
            <numerusform>%n days in a row at or above your goal of %1 steps, since %2.</numerusform>
        </translation>
    </message>
</context>
</TS>
