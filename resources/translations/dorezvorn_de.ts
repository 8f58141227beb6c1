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
    <message><source>steps</source><translation>Schritte</translation></message>
    <message><source>out of</source><translation>von</translation></message>
    <message><source>Daily goal</source><translation>Tagesziel</translation></message>
    <message><source>Calories</source><translation>Kalorien</translation></message>
    <message><source>Distance</source><translation>Distanz</translation></message>
    <message><source>kcal</source><translation>kcal</translation></message>
    <message><source>km</source><translation>km</translation></message>
    <message><source>Miles</source><translation>Meilen</translation></message>
    <message><source>Daily</source><translation>Täglich</translation></message>
    <message><source>Weekly</source><translation>Wöchentlich</translation></message>
    <message><source>Monthly</source><translation>Monatlich</translation></message>
    <message><source>Annual</source><translation>Jährlich</translation></message>
    <message><source>Notification benefits of walking</source><translation>Schon ein paar Schritte tun dir gut – geh eine Runde!</translation></message>
    <message><source>Almost halfway through</source><translation>Fast die Hälfte geschafft</translation></message>
    <message><source>Half is done</source><translation>Die Hälfte ist geschafft</translation></message>
    <message><source>Notification finish line</source><translation>Die Ziellinie ist in Sicht – weiter so!</translation></message>
    <message><source>Notification close to the goal</source><translation>Nur noch wenige Schritte bis zu deinem Ziel!</translation></message>
    <message><source>You achieved your goal</source><translation>Du hast dein Ziel erreicht</translation></message>
    <message><source>Sync health data</source><translation>Gesundheitsdaten synchronisieren</translation></message>
    <message><source>Units</source><translation>Einheiten</translation></message>
    <message><source>Settings</source><translation>Einstellungen</translation></message>
    <message><source>Haptics</source><translation>Haptik</translation></message>
    <message><source>Notifications</source><translation>Mitteilungen</translation></message>
    <message><source>steps per day</source><translation>Schritte pro Tag</translation></message>
    <message><source>Health Data Access Needed</source><translation>Zugriff auf Gesundheitsdaten erforderlich</translation></message>
    <message><source>We need to access your steps count in order to provide you the best experience possible.</source><translation>Wir benötigen Zugriff auf deine Schrittzahl, um dir das bestmögliche Erlebnis zu bieten.</translation></message>
    <message><source>Tap “Turn On All” and then “Allow” when the next screen is presented 👉</source><translation>Tippe auf „Alle aktivieren“ und dann auf „Erlauben“, sobald der nächste Bildschirm erscheint 👉</translation></message>
    <message><source>Proceed</source><translation>Weiter</translation></message>
    <message><source>Cancel</source><translation>Abbrechen</translation></message>
    <message><source>Motion &amp; Fitness Needed</source><translation>Bewegung &amp; Fitness erforderlich</translation></message>
    <message><source>This feature requires motion and fitness data.</source><translation>Diese Funktion benötigt Bewegungs- und Fitnessdaten.</translation></message>
    <message><source>Allow</source><translation>Erlauben</translation></message>
    <message><source>Welcome to %1</source><translation>Willkommen bei %1</translation></message>
    <message><source>Your steps, your daily goal and your progress, at a glance.</source><translation>Deine Schritte, dein Tagesziel und dein Fortschritt auf einen Blick.</translation></message>
    <message><source>Continue</source><translation>Weiter</translation></message>
</context>
</TS>
