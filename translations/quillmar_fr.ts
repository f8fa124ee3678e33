<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>To retrieve the file, connect your phone/tablet to your computer, select it within iTunes, and navigate to the &quot;Quillmar&quot; entry under Apps - File Sharing</source>
        <translation>Pour récupérer le fichier, connectez votre téléphone/tablette à votre ordinateur, sélectionnez-le dans iTunes et ouvrez l&apos;entrée « Quillmar » sous Apps - Partage de fichiers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use ANGLE graphics library (requires DirectX)</source>
        <translation>Utiliser la bibliothèque graphique ANGLE (nécessite DirectX)</translation>
    </message>
    <message>
        <source>Use soft implementation of OpenGL</source>
        <translation>Utiliser l&apos;implémentation logicielle d&apos;OpenGL</translation>
    </message>
    <message>
        <source>Load recent data from csv &lt;file&gt;</source>
        <translation>Charger les données récentes depuis le fichier CSV &lt;file&gt;</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Load and test script &lt;file&gt;</source>
        <translation>Charger et tester le script &lt;file&gt;</translation>
    </message>
    <message>
        <source>Command station to save current script</source>
        <translation>Demander à la station d&apos;enregistrer le script actuel</translation>
    </message>
    <message>
        <source>Connect using WiFi</source>
        <translation>Se connecter par WiFi</translation>
    </message>
    <message>
        <source>Connect to first found USB device</source>
        <translation>Se connecter au premier périphérique USB trouvé</translation>
    </message>
    <message>
        <source>Connect USB &lt;device-id&gt;</source>
        <translation>Connecter l&apos;USB &lt;device-id&gt;</translation>
    </message>
    <message>
        <source>device-id</source>
        <translation>id-périphérique</translation>
    </message>
    <message>
        <source>Connect to serial &lt;port&gt;, e.g., COM1, COM2</source>
        <translation>Se connecter au port série &lt;port&gt;, p. ex. COM1, COM2</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>Connect to station &lt;name&gt;</source>
        <translation>Se connecter à la station &lt;name&gt;</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Failed initializing sensors database! Is another instance of Quillmar running?</source>
        <translation>Échec de l&apos;initialisation de la base de données des capteurs ! Une autre instance de Quillmar est-elle en cours d&apos;exécution ?</translation>
    </message>
</context>
<context>
    <name>TApp</name>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Please restart the application to complete the language change</source>
        <translation>Veuillez redémarrer l&apos;application pour terminer le changement de langue</translation>
    </message>
</context>
</TS>
