<?xml version="1.0" encoding="utf-8"?>

<!--
SPDX-FileCopyrightText: 2026 Dorez Vorn developers

SPDX-License-Identifier: GPL-3.0-or-later
-->

<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DorezVorn</name>
    <message>
        <source>Dorez Vorn</source>
        <translation>Dorez Vorn</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Imperial system (miles / inches)</source>
        <translation>Angloamerikanisches System (Meilen / Zoll)</translation>
    </message>
    <message>
        <source>Metric (km / cm)</source>
        <translation>Metrisch (km / cm)</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Kalorien</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Notification benefits of walking</source>
        <translation>Schon ein paar Schritte tun dir gut – geh eine Runde!</translation>
    </message>
    <message>
        <source>Almost halfway through</source>
        <translation>Fast die Hälfte geschafft</translation>
    </message>
    <message>
        <source>Half is done</source>
        <translation>Die Hälfte ist geschafft</translation>
    </message>
    <message>
        <source>Notification finish line</source>
        <translation>Die Ziellinie ist in Sicht – weiter so!</translation>
    </message>
    <message>
        <source>Notification close to the goal</source>
        <translation>Nur noch wenige Schritte bis zu deinem Ziel!</translation>
    </message>
    <message>
        <source>You achieved your goal</source>
        <translation>Du hast dein Ziel erreicht</translation>
    </message>
    <message>
        <source>Sync health data</source>
        <translation>Gesundheitsdaten synchronisieren</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Haptics</source>
        <translation>Haptik</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>steps per day</source>
        <translation>Schritte pro Tag</translation>
    </message>
    <message>
        <source>Health Data Access Needed</source>
        <translation>Zugriff auf Gesundheitsdaten erforderlich</translation>
    </message>
    <message>
        <source>We need to access your steps count in order to provide you the best experience possible.</source>
        <translation>Wir benötigen Zugriff auf deine Schrittzahl, um dir das bestmögliche Erlebnis zu bieten.</translation>
    </message>
    <message>
        <source>Tap “Turn On All” and then “Allow” when the next screen is presented 👉</source>
        <translation>Tippe auf „Alle aktivieren“ und dann auf „Erlauben“, sobald der nächste Bildschirm erscheint 👉</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Motion &amp; Fitness Needed</source>
        <translation>Bewegung &amp; Fitness erforderlich</translation>
    </message>
    <message>
        <source>This feature requires motion and fitness data.</source>
        <translation>Diese Funktion benötigt Bewegungs- und Fitnessdaten.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Willkommen bei %1</translation>
    </message>
    <message>
        <source>Your steps, your daily goal and your progress, at a glance.</source>
        <translation>Deine Schritte, dein Tagesziel und dein Fortschritt auf einen Blick.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Health data is unavailable on this device.</source>
        <translation>Gesundheitsdaten sind auf diesem Gerät nicht verfügbar.</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Health Access</source>
        <translation>Zugriff auf Health</translation>
    </message>
    <message>
        <source>“Dorez Vorn” would like to read the data below. You can change this later in Settings.</source>
        <translation>„Dorez Vorn“ möchte die folgenden Daten lesen. Du kannst das später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Turn On All</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Allow “Dorez Vorn” to read</source>
        <translation>„Dorez Vorn“ erlauben zu lesen</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>Nicht erlauben</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Start walking to see your chart here.</source>
        <translation>Geh los, dann erscheint hier dein Diagramm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message numerus="yes">
        <source>%n steps out of %1</source>
        <translation>
            <numerusform>%n Schritt von %1</numerusform>
            <numerusform>%n Schritte von %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Walking + Running Distance</source>
        <translation>Geh- und Laufdistanz</translation>
    </message>
    <message>
        <source>Active Energy</source>
        <translation>Aktive Energie</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>How am I doing this week?</source>
        <translation>Wie läuft meine Woche?</translation>
    </message>
    <message>
        <source>What is my streak?</source>
        <translation>Wie lang ist meine Serie?</translation>
    </message>
    <message>
        <source>What was my best day?</source>
        <translation>Was war mein bester Tag?</translation>
    </message>
    <message>
        <source>How often did I reach my goal?</source>
        <translation>Wie oft habe ich mein Ziel erreicht?</translation>
    </message>
    <message>
        <source>What is my daily average?</source>
        <translation>Wie viele Schritte mache ich im Schnitt?</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps</source>
        <translation>
            <numerusform>%1 Schritt</numerusform>
            <numerusform>%1 Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 steps so far this week, %2 more than by this time last week.</source>
        <translation>%1 Schritte bisher in dieser Woche, %2 mehr als zur selben Zeit letzte Woche.</translation>
    </message>
    <message>
        <source>%1 steps so far this week, %2 fewer than by this time last week.</source>
        <translation>%1 Schritte bisher in dieser Woche, %2 weniger als zur selben Zeit letzte Woche.</translation>
    </message>
    <message>
        <source>%1 steps so far this week, as many as by this time last week.</source>
        <translation>%1 Schritte bisher in dieser Woche, genauso viele wie zur selben Zeit letzte Woche.</translation>
    </message>
    <message>
        <source>That is %1 % of your goal for these %2.</source>
        <translation>Das sind %1 % deines Ziels für diese %2.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Last week, same days</source>
        <translation>Letzte Woche, dieselben Tage</translation>
    </message>
    <message>
        <source>All of last week</source>
        <translation>Die ganze letzte Woche</translation>
    </message>
    <message>
        <source>Goal for these days</source>
        <translation>Ziel für diese Tage</translation>
    </message>
    <message>
        <source>Days at goal</source>
        <translation>Tage am Ziel</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>No streak right now. Reach %1 steps today to start one.</source>
        <translation>Gerade keine Serie. Schaffe heute %1 Schritte, um eine zu beginnen.</translation>
    </message>
    <message>
        <source>Reach your goal today to make it %1.</source>
        <translation>Erreiche heute dein Ziel, dann sind es %1.</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Längste Serie</translation>
    </message>
    <message>
        <source>No steps</source>
        <translation>Keine Schritte</translation>
    </message>
    <message>
        <source>Your best day ever was %1 with %2 steps.</source>
        <translation>Dein bester Tag überhaupt war der %1 mit %2 Schritten.</translation>
    </message>
    <message>
        <source>No steps yet.</source>
        <translation>Noch keine Schritte.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Diesen Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Ever</source>
        <translation>Überhaupt</translation>
    </message>
    <message>
        <source>You reached your goal of %1 steps on %2 of %3 days this month and on %4 of %5 days this year.</source>
        <translation>Du hast dein Ziel von %1 Schritten diesen Monat an %2 von %3 Tagen und dieses Jahr an %4 von %5 Tagen erreicht.</translation>
    </message>
    <message>
        <source>You walked %1 steps a day in the last 7 days.</source>
        <translation>In den letzten 7 Tagen bist du %1 Schritte pro Tag gegangen.</translation>
    </message>
    <message>
        <source>That is %1 % of your goal.</source>
        <translation>Das sind %1 % deines Ziels.</translation>
    </message>
    <message>
        <source>No steps in the last 7 days.</source>
        <translation>Keine Schritte in den letzten 7 Tagen.</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 Monate</translation>
    </message>
    <message>
        <source>There are no steps in your health data yet.</source>
        <translation>In deinen Gesundheitsdaten sind noch keine Schritte.</translation>
    </message>
    <message>
        <source>Vorn AI</source>
        <translation>Vorn AI</translation>
    </message>
    <message>
        <source>Answers are worked out on this device. Nothing leaves it.</source>
        <translation>Die Antworten entstehen auf diesem Gerät. Nichts verlässt es.</translation>
    </message>
    <message>
        <source>Health data</source>
        <translation>Gesundheitsdaten</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Dorez Vorn may read these types of health data.</source>
        <translation>Dorez Vorn darf diese Gesundheitsdaten lesen.</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Noch nicht gefragt</translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Entered by you</source>
        <translation>Von dir eingegeben</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Other app</source>
        <translation>Andere App</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Datenquellen</translation>
    </message>
    <message>
        <source>Where sources overlap, only the highest one counts. Move a source to change the order.</source>
        <translation>Wo sich Quellen überschneiden, zählt nur die oberste. Verschiebe eine Quelle, um die Reihenfolge zu ändern.</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Default order</source>
        <translation>Standardreihenfolge</translation>
    </message>
    <message>
        <source>No %1 samples yet.</source>
        <translation>Noch keine Messwerte für %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 samples</source>
        <translation>
            <numerusform>%1 Messwert</numerusform>
            <numerusform>%1 Messwerte</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei wählen …</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1 records · %2 records/s</source>
        <translation>%1 Einträge · %2 Einträge/s</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <translation>Der Import wurde abgebrochen. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 samples added, %2 already there, %3 records of other types skipped, in %4 s.</source>
        <translation>%1 Messwerte hinzugefügt, %2 schon vorhanden, %3 Einträge anderer Art übersprungen, in %4 s.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance</comment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>About Dorez Vorn</source>
        <translation>Über Dorez Vorn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Profile folder</source>
        <translation>Profilordner</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Comfortaa font</source>
        <translation>Schrift Comfortaa</translation>
    </message>
    <message>
        <source>SIL Open Font License 1.1</source>
        <translation>SIL Open Font License 1.1</translation>
    </message>
    <message>
        <source>Symbols, video and pictures</source>
        <translation>Symbole, Video und Bilder</translation>
    </message>
    <message>
        <source>Made for Dorez Vorn and shipped with it</source>
        <translation>Für Dorez Vorn gemacht und mit der App ausgeliefert</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row at or above your goal of %1 steps, since %2.</source>
        <translation>
            <numerusform>%n Tag mit mindestens %1 Schritten, seit %2.</numerusform>
            <numerusform>%n Tage in Folge mit mindestens %1 Schritten, seit %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ask Vorn AI</source>
        <translation>Vorn AI fragen</translation>
    </message>
    <message>
        <source>Opens the Health data window to give access.</source>
        <translation>Öffnet das Fenster „Gesundheitsdaten“, um Zugriff zu geben.</translation>
    </message>
    <message>
        <source>The file dialog could not be opened: a part of Qt it needs is not installed. Reinstalling Dorez Vorn brings it back.</source>
        <translation>Der Dateidialog konnte nicht geöffnet werden: Ein Teil von Qt, den er braucht, ist nicht installiert. Eine Neuinstallation von Dorez Vorn bringt ihn zurück.</translation>
    </message>
    <message>
        <source>Exports and CSV files (%1)</source>
        <translation>Exporte und CSV-Dateien (%1)</translation>
    </message>
    <message>
        <source>Import new files from a folder</source>
        <translation>Neue Dateien aus einem Ordner importieren</translation>
    </message>
    <message>
        <source>While the app runs, files that appear or change in the folder (one your phone syncs into) are imported, and a notification says what was added.</source>
        <translation>Während die App läuft, werden Dateien importiert, die im Ordner erscheinen oder sich ändern (etwa einem, in den dein Telefon synchronisiert), und eine Mitteilung sagt, was hinzukam.</translation>
    </message>
    <message>
        <source>Stop Watching the Folder</source>
        <translation>Ordner nicht mehr beobachten</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 wird importiert…</translation>
    </message>
    <message>
        <source>Importing %1… %2 %</source>
        <translation>%1 wird importiert… %2 %</translation>
    </message>
    <message>
        <source>New health data imported</source>
        <translation>Neue Gesundheitsdaten importiert</translation>
    </message>
    <message>
        <source>%1: %2 new samples</source>
        <translation>%1: %2 neue Messwerte</translation>
    </message>
    <message>
        <source>A file could not be imported</source>
        <translation>Eine Datei konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>A New Health Store Was Started</source>
        <translation>Ein neuer Gesundheitsspeicher wurde angelegt</translation>
    </message>
    <message>
        <source>Your Health Data Cannot Be Read</source>
        <translation>Deine Gesundheitsdaten können nicht gelesen werden</translation>
    </message>
    <message>
        <source>The damaged health store was kept and moved to %1. The new store is empty until health data is added or imported.</source>
        <translation>Der beschädigte Gesundheitsspeicher wurde aufbewahrt und nach %1 verschoben. Der neue Speicher bleibt leer, bis Gesundheitsdaten hinzugefügt oder importiert werden.</translation>
    </message>
    <message>
        <source>The health store %1 is damaged, so Dorez Vorn cannot show your steps. Starting a new store keeps the damaged file: it is moved aside, with the date in its name.</source>
        <translation>Der Gesundheitsspeicher %1 ist beschädigt, daher kann Dorez Vorn deine Schritte nicht anzeigen. Ein neuer Speicher behält die beschädigte Datei: Sie wird beiseitegelegt, mit dem Datum im Namen.</translation>
    </message>
    <message>
        <source>The damaged file could not be moved. Check that its folder can be written to.</source>
        <translation>Die beschädigte Datei konnte nicht verschoben werden. Prüfe, ob in ihren Ordner geschrieben werden darf.</translation>
    </message>
    <message>
        <source>Start a New Store</source>
        <translation>Neuen Speicher anlegen</translation>
    </message>
    <message>
        <source>Gadgetbridge database</source>
        <translation>Gadgetbridge-Datenbank</translation>
    </message>
    <message>
        <source>Health Connect export</source>
        <translation>Health-Connect-Export</translation>
    </message>
    <message>
        <source>Health app export</source>
        <translation>Export einer Gesundheits-App</translation>
    </message>
    <message>
        <source>CSV samples</source>
        <translation>CSV-Messwerte</translation>
    </message>
    <message>
        <source>Samsung Health export</source>
        <translation>Samsung-Health-Export</translation>
    </message>
    <message>
        <source>Fitbit export</source>
        <translation>Fitbit-Export</translation>
    </message>
    <message>
        <source>Import an export of a health app, a watch, a wearable&apos;s companion app, Android, Google, Fitbit or Samsung Health (a zip, a database, a FIT or a CSV file). What is already in the store is not added again.</source>
        <translation>Importiere einen Export einer Gesundheits-App, einer Uhr, der Begleit-App eines Wearables, von Android, Google, Fitbit oder Samsung Health (ein Zip, eine Datenbank, eine FIT- oder CSV-Datei). Was schon gespeichert ist, wird nicht noch einmal hinzugefügt.</translation>
    </message>
</context>
</TS>
