<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DorezVorn</name>
    <message><source>Dorez Vorn</source><translation>Dorez Vorn</translation></message>
    <message><source>Light</source><translation>Leicht</translation></message>
    <message><source>Recommended</source><translation>Empfohlen</translation></message>
    <message><source>High</source><translation>Hoch</translation></message>
    <message><source>Imperial system (miles / inches)</source><translation>Angloamerikanisches System (Meilen / Zoll)</translation></message>
    <message><source>Metric (km / cm)</source><translation>Metrisch (km / cm)</translation></message>
</context>
</TS>
