<?xml version="1.0" encoding="utf-8"?>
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
        <source>Vorn AI Home Button</source>
        <translation>Bouton Vorn IA</translation>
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
</context>
</TS>