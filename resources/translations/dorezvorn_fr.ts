<?xml version="1.0" encoding="utf-8"?>

<!--
SPDX-FileCopyrightText: 2026 Dorez Vorn developers

SPDX-License-Identifier: GPL-3.0-or-later
-->

<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>DorezVorn</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objectif quotidien</translation>
    </message>
    <message>
        <source>Dorez Vorn</source>
        <translation>Dorez Vorn</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Health data is unavailable on this device.</source>
        <translation>Les données de santé ne sont pas disponibles sur cet appareil.</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Health Access</source>
        <translation>Accès à Santé</translation>
    </message>
    <message>
        <source>“Dorez Vorn” would like to read the data below. You can change this later in Settings.</source>
        <translation>« Dorez Vorn » souhaite lire les données ci-dessous. Vous pourrez modifier ce choix plus tard dans Réglages.</translation>
    </message>
    <message>
        <source>Turn On All</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>Allow “Dorez Vorn” to read</source>
        <translation>Autoriser « Dorez Vorn » à lire</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>Ne pas autoriser</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Start walking to see your chart here.</source>
        <translation>Commencez à marcher pour voir votre graphique ici.</translation>
    </message>
    <message>
        <source>Imperial system (miles / inches)</source>
        <translation>Système impérial (miles / pouces)</translation>
    </message>
    <message>
        <source>Metric (km / cm)</source>
        <translation>Métrique (km / cm)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Notification benefits of walking</source>
        <translation>Quelques pas suffisent à vous faire du bien : allez marcher !</translation>
    </message>
    <message>
        <source>Almost halfway through</source>
        <translation>Presque à mi-chemin</translation>
    </message>
    <message>
        <source>Half is done</source>
        <translation>La moitié est faite</translation>
    </message>
    <message>
        <source>Notification finish line</source>
        <translation>La ligne d’arrivée est en vue, continuez !</translation>
    </message>
    <message>
        <source>Notification close to the goal</source>
        <translation>Plus que quelques pas avant votre objectif !</translation>
    </message>
    <message>
        <source>You achieved your goal</source>
        <translation>Vous avez atteint votre objectif</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Sync health data</source>
        <translation>Synchroniser les données de santé</translation>
    </message>
    <message>
        <source>Haptics</source>
        <translation>Retour haptique</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>steps per day</source>
        <translation>pas par jour</translation>
    </message>
    <message numerus="yes">
        <source>%n steps out of %1</source>
        <translation>
            <numerusform>%n pas sur %1</numerusform>
            <numerusform>%n pas sur %1</numerusform>
        </translation>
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
        <translation>miles</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calories</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Bienvenue dans %1</translation>
    </message>
    <message>
        <source>Your steps, your daily goal and your progress, at a glance.</source>
        <translation>Vos pas, votre objectif quotidien et vos progrès en un coup d’œil.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Walking + Running Distance</source>
        <translation>Distance de marche et de course</translation>
    </message>
    <message>
        <source>Active Energy</source>
        <translation>Énergie active</translation>
    </message>
    <message>
        <source>Health Data Access Needed</source>
        <translation>Accès aux données de santé requis</translation>
    </message>
    <message>
        <source>We need to access your steps count in order to provide you the best experience possible.</source>
        <translation>Nous avons besoin d’accéder à votre nombre de pas pour vous offrir la meilleure expérience possible.</translation>
    </message>
    <message>
        <source>Tap “Turn On All” and then “Allow” when the next screen is presented 👉</source>
        <translation>Touchez « Tout activer », puis « Autoriser » lorsque l’écran suivant s’affiche 👉</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Motion &amp; Fitness Needed</source>
        <translation>Mouvements et forme requis</translation>
    </message>
    <message>
        <source>This feature requires motion and fitness data.</source>
        <translation>Cette fonction nécessite les données de mouvement et de forme.</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <source>How am I doing this week?</source>
        <translation>Comment se passe ma semaine ?</translation>
    </message>
    <message>
        <source>What is my streak?</source>
        <translation>Quelle est ma série ?</translation>
    </message>
    <message>
        <source>What was my best day?</source>
        <translation>Quel a été mon meilleur jour ?</translation>
    </message>
    <message>
        <source>How often did I reach my goal?</source>
        <translation>Combien de fois ai-je atteint mon objectif ?</translation>
    </message>
    <message>
        <source>What is my daily average?</source>
        <translation>Quelle est ma moyenne quotidienne ?</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps</source>
        <translation>
            <numerusform>%1 pas</numerusform>
            <numerusform>%1 pas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 steps so far this week, %2 more than by this time last week.</source>
        <translation>%1 pas jusqu&apos;ici cette semaine, %2 de plus qu&apos;au même moment la semaine dernière.</translation>
    </message>
    <message>
        <source>%1 steps so far this week, %2 fewer than by this time last week.</source>
        <translation>%1 pas jusqu&apos;ici cette semaine, %2 de moins qu&apos;au même moment la semaine dernière.</translation>
    </message>
    <message>
        <source>%1 steps so far this week, as many as by this time last week.</source>
        <translation>%1 pas jusqu&apos;ici cette semaine, autant qu&apos;au même moment la semaine dernière.</translation>
    </message>
    <message>
        <source>That is %1 % of your goal for these %2.</source>
        <translation>Cela fait %1 % de ton objectif pour ces %2.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Last week, same days</source>
        <translation>Semaine dernière, mêmes jours</translation>
    </message>
    <message>
        <source>All of last week</source>
        <translation>Toute la semaine dernière</translation>
    </message>
    <message>
        <source>Goal for these days</source>
        <translation>Objectif pour ces jours</translation>
    </message>
    <message>
        <source>Days at goal</source>
        <translation>Jours avec objectif atteint</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>No streak right now. Reach %1 steps today to start one.</source>
        <translation>Aucune série en cours. Fais %1 pas aujourd&apos;hui pour en commencer une.</translation>
    </message>
    <message>
        <source>Reach your goal today to make it %1.</source>
        <translation>Atteins ton objectif aujourd&apos;hui pour passer à %1.</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Série actuelle</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>No steps</source>
        <translation>Aucun pas</translation>
    </message>
    <message>
        <source>Your best day ever was %1 with %2 steps.</source>
        <translation>Ton meilleur jour de tous les temps a été le %1 avec %2 pas.</translation>
    </message>
    <message>
        <source>No steps yet.</source>
        <translation>Aucun pas pour l&apos;instant.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Ever</source>
        <translation>Depuis toujours</translation>
    </message>
    <message>
        <source>You reached your goal of %1 steps on %2 of %3 days this month and on %4 of %5 days this year.</source>
        <translation>Tu as atteint ton objectif de %1 pas %2 jours sur %3 ce mois-ci et %4 jours sur %5 cette année.</translation>
    </message>
    <message>
        <source>You walked %1 steps a day in the last 7 days.</source>
        <translation>Tu as fait %1 pas par jour ces 7 derniers jours.</translation>
    </message>
    <message>
        <source>That is %1 % of your goal.</source>
        <translation>Cela fait %1 % de ton objectif.</translation>
    </message>
    <message>
        <source>No steps in the last 7 days.</source>
        <translation>Aucun pas ces 7 derniers jours.</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 mois</translation>
    </message>
    <message>
        <source>There are no steps in your health data yet.</source>
        <translation>Il n&apos;y a pas encore de pas dans tes données de santé.</translation>
    </message>
    <message>
        <source>Vorn AI</source>
        <translation>Vorn AI</translation>
    </message>
    <message>
        <source>Answers are worked out on this device. Nothing leaves it.</source>
        <translation>Les réponses sont calculées sur cet appareil. Rien n&apos;en sort.</translation>
    </message>
    <message>
        <source>Health data</source>
        <translation>Données de santé</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Dorez Vorn may read these types of health data.</source>
        <translation>Dorez Vorn peut lire ces types de données de santé.</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Pas encore demandé</translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Entered by you</source>
        <translation>Saisi par toi</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Montre</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Other app</source>
        <translation>Autre app</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Sources de données</translation>
    </message>
    <message>
        <source>Where sources overlap, only the highest one counts. Move a source to change the order.</source>
        <translation>Là où des sources se chevauchent, seule la plus haute compte. Déplace une source pour changer l&apos;ordre.</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Default order</source>
        <translation>Ordre par défaut</translation>
    </message>
    <message>
        <source>No %1 samples yet.</source>
        <translation>Pas encore de mesures pour %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 samples</source>
        <translation>
            <numerusform>%1 mesure</numerusform>
            <numerusform>%1 mesures</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1 : fichier introuvable</translation>
    </message>
    <message>
        <source>%1 records · %2 records/s</source>
        <translation>%1 entrées · %2 entrées/s</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <translation>L&apos;importation a été annulée. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 samples added, %2 already there, %3 records of other types skipped, in %4 s.</source>
        <translation>%1 mesures ajoutées, %2 déjà présentes, %3 entrées d&apos;autres types ignorées, en %4 s.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance</comment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>About Dorez Vorn</source>
        <translation>À propos de Dorez Vorn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Profile folder</source>
        <translation>Dossier du profil</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Comfortaa font</source>
        <translation>Police Comfortaa</translation>
    </message>
    <message>
        <source>SIL Open Font License 1.1</source>
        <translation>SIL Open Font License 1.1</translation>
    </message>
    <message>
        <source>Symbols, video and pictures</source>
        <translation>Symboles, vidéo et images</translation>
    </message>
    <message>
        <source>Made for Dorez Vorn and shipped with it</source>
        <translation>Conçu pour Dorez Vorn et fourni avec l&apos;app</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row at or above your goal of %1 steps, since %2.</source>
        <translation>
            <numerusform>%n jour à ton objectif de %1 pas ou plus, depuis %2.</numerusform>
            <numerusform>%n jours d&apos;affilée à ton objectif de %1 pas ou plus, depuis %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ask Vorn AI</source>
        <translation>Demander à Vorn AI</translation>
    </message>
    <message>
        <source>Opens the Health data window to give access.</source>
        <translation>Ouvre la fenêtre « Données de santé » pour donner l’accès.</translation>
    </message>
    <message>
        <source>The file dialog could not be opened: a part of Qt it needs is not installed. Reinstalling Dorez Vorn brings it back.</source>
        <translation>La boîte de dialogue de fichiers n’a pas pu s’ouvrir : une partie de Qt dont elle a besoin n’est pas installée. Réinstaller Dorez Vorn la rétablit.</translation>
    </message>
    <message>
        <source>Exports and CSV files (%1)</source>
        <translation>Exports et fichiers CSV (%1)</translation>
    </message>
    <message>
        <source>Import new files from a folder</source>
        <translation>Importer les nouveaux fichiers d’un dossier</translation>
    </message>
    <message>
        <source>While the app runs, files that appear or change in the folder (one your phone syncs into) are imported, and a notification says what was added.</source>
        <translation>Tant que l’app est ouverte, les fichiers qui apparaissent ou changent dans le dossier (celui où votre téléphone se synchronise) sont importés, et une notification indique ce qui a été ajouté.</translation>
    </message>
    <message>
        <source>Stop Watching the Folder</source>
        <translation>Ne plus surveiller le dossier</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importation de %1…</translation>
    </message>
    <message>
        <source>Importing %1… %2 %</source>
        <translation>Importation de %1… %2 %</translation>
    </message>
    <message>
        <source>New health data imported</source>
        <translation>Nouvelles données de santé importées</translation>
    </message>
    <message>
        <source>%1: %2 new samples</source>
        <translation>%1 : %2 nouvelles mesures</translation>
    </message>
    <message>
        <source>A file could not be imported</source>
        <translation>Un fichier n’a pas pu être importé</translation>
    </message>
    <message>
        <source>A New Health Store Was Started</source>
        <translation>Un nouveau stockage de données de santé a été créé</translation>
    </message>
    <message>
        <source>Your Health Data Cannot Be Read</source>
        <translation>Vos données de santé ne peuvent pas être lues</translation>
    </message>
    <message>
        <source>The damaged health store was kept and moved to %1. The new store is empty until health data is added or imported.</source>
        <translation>Le stockage de santé endommagé a été conservé et déplacé vers %1. Le nouveau stockage reste vide jusqu’à ce que des données de santé soient ajoutées ou importées.</translation>
    </message>
    <message>
        <source>The health store %1 is damaged, so Dorez Vorn cannot show your steps. Starting a new store keeps the damaged file: it is moved aside, with the date in its name.</source>
        <translation>Le stockage de santé %1 est endommagé : Dorez Vorn ne peut pas afficher vos pas. Créer un nouveau stockage conserve le fichier endommagé : il est mis de côté, avec la date dans son nom.</translation>
    </message>
    <message>
        <source>The damaged file could not be moved. Check that its folder can be written to.</source>
        <translation>Le fichier endommagé n’a pas pu être déplacé. Vérifiez que son dossier est accessible en écriture.</translation>
    </message>
    <message>
        <source>Start a New Store</source>
        <translation>Créer un nouveau stockage</translation>
    </message>
    <message>
        <source>Gadgetbridge database</source>
        <translation>Base de données Gadgetbridge</translation>
    </message>
    <message>
        <source>Health Connect export</source>
        <translation>Export Health Connect</translation>
    </message>
    <message>
        <source>Health app export</source>
        <translation>Export d’une app de santé</translation>
    </message>
    <message>
        <source>CSV samples</source>
        <translation>Mesures CSV</translation>
    </message>
    <message>
        <source>Samsung Health export</source>
        <translation>Export Samsung Health</translation>
    </message>
    <message>
        <source>Fitbit export</source>
        <translation>Export Fitbit</translation>
    </message>
    <message>
        <source>Import an export of a health app, a watch, a wearable&apos;s companion app, Android, Google, Fitbit or Samsung Health (a zip, a database, a FIT or a CSV file). What is already in the store is not added again.</source>
        <translation>Importez l’export d’une app de santé, d’une montre, de l’app compagnon d’un objet connecté, d’Android, de Google, de Fitbit ou de Samsung Health (un zip, une base de données, un fichier FIT ou CSV). Ce qui est déjà enregistré n’est pas ajouté une seconde fois.</translation>
    </message>
</context>
</TS>
