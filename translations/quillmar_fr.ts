<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppMenu</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CameraDlg</name>
    <message>
        <source>Quillmar Camera</source>
        <translation>Appareil photo Quillmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retake</source>
        <comment>As in, retake a picture</comment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Use Photo</source>
        <translation>Utiliser la photo</translation>
    </message>
</context>
<context>
    <name>CmdClientDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ConnectView</name>
    <message>
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Connect to Station</source>
        <translation>Se connecter à la station</translation>
    </message>
</context>
<context>
    <name>ConnectViewDetail</name>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Where the station stands, how to reach it, what to check...</source>
        <translation>Emplacement de la station, accès, points à vérifier...</translation>
    </message>
    <message>
        <source>Site Images</source>
        <translation>Images du site</translation>
    </message>
</context>
<context>
    <name>ConnectViewImageList</name>
    <message>
        <source>Expand...</source>
        <translation>Agrandir...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Share...</source>
        <translation>Partager...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Choisir une image...</translation>
    </message>
    <message>
        <source>Take Picture...</source>
        <translation>Prendre une photo...</translation>
    </message>
</context>
<context>
    <name>ConnectViewMaster</name>
    <message>
        <source>Stations (%1)</source>
        <translation>Stations (%1)</translation>
    </message>
    <message>
        <source>Delete highlighted station</source>
        <translation>Supprimer la station en surbrillance</translation>
    </message>
    <message>
        <source>Add a station</source>
        <translation>Ajouter une station</translation>
    </message>
    <message>
        <source>Copy to new...</source>
        <translation>Copier vers une nouvelle...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
</context>
<context>
    <name>ConnectViewSettings</name>
    <message>
        <source>Connect type:</source>
        <translation>Type de connexion :</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>IP port:</source>
        <translation>Port IP :</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>Port COM :</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>device</source>
        <translation>appareil</translation>
    </message>
    <message>
        <source>devices</source>
        <translation>appareils</translation>
    </message>
    <message>
        <source>found</source>
        <translation>à portée</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Nom de la station :</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Annuler la mise à jour</translation>
    </message>
    <message>
        <source>Update Station Names</source>
        <translation>Mettre à jour les noms des stations</translation>
    </message>
    <message>
        <source>Get setup on connect</source>
        <translation>Récupérer la configuration à la connexion</translation>
    </message>
    <message>
        <source>Check setup on connect</source>
        <translation>Vérifier la configuration à la connexion</translation>
    </message>
    <message>
        <source>Get recent data on connect</source>
        <translation>Récupérer les données récentes à la connexion</translation>
    </message>
</context>
<context>
    <name>ConnectViewStation</name>
    <message>
        <source>Change...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Utiliser l&apos;image par défaut</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Choisir une image...</translation>
    </message>
    <message>
        <source>Take Picture...</source>
        <translation>Prendre une photo...</translation>
    </message>
    <message>
        <source>Share...</source>
        <translation>Partager...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Nom de la station :</translation>
    </message>
    <message>
        <source>New station</source>
        <translation>Nouvelle station</translation>
    </message>
    <message>
        <source>Choose the station type and how to reach it, then connect, or save it under a name of its own.</source>
        <translation>Choisissez le type de station et le moyen de la joindre, puis connectez-vous ou enregistrez-la sous un nom qui lui est propre.</translation>
    </message>
    <message>
        <source>Station type:</source>
        <translation>Type de station :</translation>
    </message>
    <message>
        <source>Please connect to Station Wi-Fi!</source>
        <translation>Veuillez vous connecter au Station Wi-Fi !</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Work Offline</source>
        <translation>Travailler hors ligne</translation>
    </message>
    <message>
        <source>Save as New Station...</source>
        <translation>Enregistrer la station...</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Nouvelle Station</translation>
    </message>
</context>
<context>
    <name>DataFlow</name>
    <message>
        <source>Communications Data Flow:</source>
        <translation>Flux de données de la communication :</translation>
    </message>
    <message>
        <source>Autoscroll on data:</source>
        <translation>Défilement automatique à la réception :</translation>
    </message>
    <message>
        <source>Reply</source>
        <extracomment>As in, reply to a command</extracomment>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
</context>
<context>
    <name>DataFlowDlg</name>
    <message>
        <source>Quillmar Data Flow</source>
        <translation>Flux de données Quillmar</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Please log in:</source>
        <translation>Veuillez vous identifier :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ModemSettingsDlg</name>
    <message>
        <source>Modem Settings</source>
        <translation>Paramètres du modem</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Débit en bauds :</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Bits de données :</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Bits d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Hardware flow:</source>
        <translation>Contrôle de flux matériel :</translation>
    </message>
    <message>
        <source>Modem init:</source>
        <translation>Initialisation du modem :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Quillmar Preferences</source>
        <translation>Préférences de Quillmar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Select language:</source>
        <translation>Choisir la langue :</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Path to downloaded log files:</source>
        <translation>Chemin des fichiers journaux téléchargés :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Prompt to share file after download</source>
        <translation>Proposer de partager le fichier après le téléchargement</translation>
    </message>
    <message>
        <source>Use &quot;Table&quot; as default view</source>
        <translation>Utiliser « Tableau » comme vue par défaut</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Enable Nimbrel Cloud warnings</source>
        <translation>Activer les avertissements Nimbrel Cloud</translation>
    </message>
    <message>
        <source>Enable Active FTP warnings</source>
        <translation>Activer les avertissements FTP actif</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this dialog and return to previous window</source>
        <translation>Fermer cette boîte de dialogue et revenir à la fenêtre précédente</translation>
    </message>
</context>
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
    <message>
        <source>Parameter</source>
        <comment>Item to be measured</comment>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Nouvelle Station</translation>
    </message>
    <message>
        <source>Invalid setup entry:</source>
        <translation>Entrée de configuration non valide :</translation>
    </message>
</context>
<context>
    <name>SensorSelect</name>
    <message>
        <source>Select Sensor Template</source>
        <translation>Sélectionner un modèle de capteur</translation>
    </message>
    <message>
        <source>No sensor matches the filter.</source>
        <translation>Aucun capteur ne correspond au filtre.</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interface :</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Paramètre :</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Filter Options</source>
        <translation>Options de filtre</translation>
    </message>
    <message>
        <source>   Interface:</source>
        <translation>   Interface :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>StationNameDlg</name>
    <message>
        <source>Copy Station</source>
        <translation>Copier la station</translation>
    </message>
    <message>
        <source>Station name: </source>
        <translation>Nom de la station : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
<context>
    <name>TAppMenu</name>
    <message>
        <source>About...</source>
        <comment>Menu item</comment>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Options...</source>
        <comment>Menu item</comment>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Event Log...</source>
        <comment>Menu item</comment>
        <translation>Journal des événements...</translation>
    </message>
    <message>
        <source>Import Database...</source>
        <comment>Menu item</comment>
        <translation>Importer la base de données...</translation>
    </message>
    <message>
        <source>Stations</source>
        <comment>Menu item</comment>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Export Database...</source>
        <comment>Menu item</comment>
        <translation>Exporter la base de données...</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Menu item</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quillmar v%1 is used to view status and configure Tavrin and Plovex data loggers.</source>
        <translation>Quillmar v%1 permet d&apos;afficher l&apos;état et de configurer les enregistreurs de données Tavrin et Plovex.</translation>
    </message>
    <message>
        <source> For questions or concerns regarding Quillmar, please contact customer service at </source>
        <translation> Pour toute question ou remarque concernant Quillmar, veuillez contacter le service client via </translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Language...</source>
        <comment>Menu item</comment>
        <translation>Langue...</translation>
    </message>
</context>
<context>
    <name>TCmdClient</name>
    <message>
        <source>Connecting...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>Timed-out waiting for connection.</source>
        <translation>Délai d&apos;attente de la connexion dépassé.</translation>
    </message>
    <message>
        <source> Is the serial cable connected and correct COM port selected in Connection Settings?</source>
        <translation> Le câble série est-il branché et le bon port COM est-il sélectionné dans les paramètres de connexion ?</translation>
    </message>
    <message>
        <source> Is the modem connected and the correct COM port selected in Connection Settings?</source>
        <translation> Le modem est-il branché et le bon port COM est-il sélectionné dans les paramètres de connexion ?</translation>
    </message>
    <message>
        <source> Is the USB cable connected?</source>
        <translation> Le câble USB est-il branché ?</translation>
    </message>
    <message>
        <source> Are you connected to Station Wi-Fi? Is Station Wi-Fi in use by someone else?</source>
        <translation> Êtes-vous connecté au Station Wi-Fi ? Le Station Wi-Fi est-il utilisé par quelqu&apos;un d&apos;autre ?</translation>
    </message>
    <message>
        <source>Failed opening COM port. Is the correct COM port selected in Connection Settings? Is the port in use?</source>
        <translation>Échec de l&apos;ouverture du port COM. Le bon port COM est-il sélectionné dans les paramètres de connexion ? Le port est-il déjà utilisé ?</translation>
    </message>
    <message>
        <source>Failed opening USB port. Is the USB cable connected?</source>
        <translation>Échec de l&apos;ouverture du port USB. Le câble USB est-il branché ?</translation>
    </message>
    <message>
        <source>Failed opening socket. Are you connected to Station Wi-Fi? Is someone else connected to Station Wi-Fi?</source>
        <translation>Échec de l&apos;ouverture du socket. Êtes-vous connecté au Station Wi-Fi ? Quelqu&apos;un d&apos;autre est-il connecté au Station Wi-Fi ?</translation>
    </message>
    <message>
        <source>An error occurred during connect: </source>
        <translation>Une erreur s&apos;est produite lors de la connexion : </translation>
    </message>
    <message>
        <source>A serial port error occurred. Is the serial cable connected?</source>
        <translation>Une erreur de port série s&apos;est produite. Le câble série est-il branché ?</translation>
    </message>
    <message>
        <source>A USB error occurred. Is the USB cable connected?</source>
        <translation>Une erreur USB s&apos;est produite. Le câble USB est-il branché ?</translation>
    </message>
    <message>
        <source>Station Wi-Fi error during command processing. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation>Erreur du Station Wi-Fi pendant le traitement de la commande. Cela peut indiquer une mauvaise connexion. Vous devrez peut-être vous reconnecter au Station Wi-Fi et/ou le redémarrer</translation>
    </message>
    <message>
        <source>I/O error during command processing: </source>
        <translation>Erreur d&apos;E/S pendant le traitement de la commande : </translation>
    </message>
    <message>
        <source>Sending command...</source>
        <translation>Envoi de la commande...</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 octet</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Identification en cours...</translation>
    </message>
    <message>
        <source>Sending wake-up...</source>
        <translation>Envoi du signal de réveil...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion en cours...</translation>
    </message>
    <message>
        <source>Initializing modem...</source>
        <translation>Initialisation du modem...</translation>
    </message>
    <message>
        <source>Failed to initialize modem. Is the modem connected?</source>
        <translation>Échec de l&apos;initialisation du modem. Le modem est-il branché ?</translation>
    </message>
    <message>
        <source>Dialing station...</source>
        <translation>Appel de la station...</translation>
    </message>
    <message>
        <source>Dialing %1...</source>
        <translation>Composition du %1...</translation>
    </message>
    <message>
        <source>The modem reports NO DIALTONE. Is the modem plugged into an active phone line?</source>
        <translation>Le modem signale NO DIALTONE. Le modem est-il branché sur une ligne téléphonique active ?</translation>
    </message>
    <message>
        <source>The modem reports the station is BUSY.</source>
        <translation>Le modem signale que la station est occupée (BUSY).</translation>
    </message>
    <message>
        <source>Failed to connect to station (modem reports &quot;%1&quot;)</source>
        <translation>Échec de la connexion à la station (le modem signale « %1 »)</translation>
    </message>
    <message>
        <source>Timed-out waiting for response. Is the modem connected?</source>
        <translation>Délai d&apos;attente de la réponse dépassé. Le modem est-il branché ?</translation>
    </message>
    <message>
        <source>The station did not answer the phone within the allowed time.</source>
        <translation>La station n&apos;a pas répondu à l&apos;appel dans le délai imparti.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCmdHandler</name>
    <message>
        <source>The station link is not ready.</source>
        <translation>La liaison avec la station n&apos;est pas prête.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TConnectView</name>
    <message>
        <source>A station named &quot;%1&quot; already exists. Please name the station using a unique name.</source>
        <translation>Une station nommée « %1 » existe déjà. Veuillez donner à la station un nom unique.</translation>
    </message>
    <message>
        <source>Changing the station type will delete the station setup associated with this entry! Continue with type change?</source>
        <translation>Changer le type de station supprimera la configuration de station associée à cette entrée ! Continuer le changement de type ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Are you sure you want to delete station &quot;%1&quot; and all its settings (this action cannot be undone)?</source>
        <translation>Voulez-vous vraiment supprimer la station « %1 » et tous ses paramètres (cette action est irréversible) ?</translation>
    </message>
    <message>
        <source>Unable to scan for stations: </source>
        <translation>Impossible de rechercher des stations : </translation>
    </message>
    <message>
        <source>Please enable Bluetooth in system settings.</source>
        <translation>Veuillez activer le Bluetooth dans les paramètres système.</translation>
    </message>
    <message>
        <source>This PC/phone/tablet does not appear to support Bluetooth!</source>
        <translation>Ce PC/téléphone/tablette ne semble pas prendre en charge le Bluetooth !</translation>
    </message>
    <message>
        <source>Please verify Bluetooth is enabled and device is in-range.</source>
        <translation>Veuillez vérifier que le Bluetooth est activé et que l&apos;appareil est à portée.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed logging into the Rirovazide service. Is your user name and password correct?</source>
        <translation>Échec de la connexion au service Rirovazide. Votre nom d&apos;utilisateur et votre mot de passe sont-ils corrects ?</translation>
    </message>
    <message>
        <source>The device page for %1 stations is not available in this version of Quillmar. The station&apos;s settings are saved.</source>
        <translation>La page d&apos;appareil des stations %1 n&apos;est pas disponible dans cette version de Quillmar. Les paramètres de la station sont enregistrés.</translation>
    </message>
    <message>
        <source>An error occurred retrieving the image. Is storage full?</source>
        <translation>Une erreur s&apos;est produite lors de la récupération de l&apos;image. Le stockage est-il plein ?</translation>
    </message>
    <message>
        <source>Delete selected site image?</source>
        <translation>Supprimer l&apos;image du site sélectionnée ?</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <source>KVZ Files (*.kvz)</source>
        <translation>Fichiers KVZ (*.kvz)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier. La destination est-elle protégée en écriture ?</translation>
    </message>
    <message>
        <source>Unknown error opening file. Is the file locked by another process?</source>
        <translation>Erreur inconnue lors de l&apos;ouverture du fichier. Le fichier est-il verrouillé par un autre processus ?</translation>
    </message>
    <message>
        <source>The file does not appear to be a valid stations database file</source>
        <translation>Le fichier ne semble pas être un fichier de base de données de stations valide</translation>
    </message>
    <message>
        <source>This will replace all station definitions with those in the selected file. This action cannot be undone! Continue with import?</source>
        <translation>Toutes les définitions de stations seront remplacées par celles du fichier sélectionné. Cette action est irréversible ! Poursuivre l&apos;importation ?</translation>
    </message>
</context>
<context>
    <name>TDesktopShareUtils</name>
    <message>
        <source>The text has been copied to the clipboard. Paste it where you want to share it.</source>
        <translation>Le texte a été copié dans le presse-papiers. Collez-le là où vous souhaitez le partager.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The file %1 could not be shared: it does not exist.</source>
        <translation>Le fichier %1 n&apos;a pas pu être partagé : il n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>Le fichier %1 n&apos;a pas pu être copié vers %2.</translation>
    </message>
    <message>
        <source>The file has been saved as %1.</source>
        <translation>Le fichier a été enregistré sous %1.</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>Import from %1?</source>
        <translation>Importer depuis %1 ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>The file %1 could not be copied.</source>
        <translation>Le fichier %1 n&apos;a pas pu être copié.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Sélectionner une image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être copiée.</translation>
    </message>
    <message>
        <source>Working with a station</source>
        <translation>Travail avec une station</translation>
    </message>
</context>
<context>
    <name>TIOClient</name>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Délai d&apos;attente de la réponse dépassé.</translation>
    </message>
    <message>
        <source> Is the serial cable still connected?</source>
        <translation> Le câble série est-il toujours branché ?</translation>
    </message>
    <message>
        <source> Is the modem still connected?</source>
        <translation> Le modem est-il toujours branché ?</translation>
    </message>
    <message>
        <source> Is the USB cable still connected?</source>
        <translation> Le câble USB est-il toujours branché ?</translation>
    </message>
    <message>
        <source> This may indicate a poor connection, or someone else may be connected to Station Wi-Fi. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation> Cela peut indiquer une mauvaise connexion, ou quelqu&apos;un d&apos;autre est peut-être connecté au Station Wi-Fi. Vous devrez peut-être vous reconnecter au Station Wi-Fi et/ou le redémarrer</translation>
    </message>
    <message>
        <source> Is the device still in range?</source>
        <translation> L&apos;appareil est-il toujours à portée ?</translation>
    </message>
    <message>
        <source>The serial port closed unexpectedly. Is the serial cable connected?</source>
        <translation>Le port série s&apos;est fermé de manière inattendue. Le câble série est-il branché ?</translation>
    </message>
    <message>
        <source>The USB port closed unexpectedly. Is the USB cable connected?</source>
        <translation>Le port USB s&apos;est fermé de manière inattendue. Le câble USB est-il branché ?</translation>
    </message>
    <message>
        <source>Station Wi-Fi disconnected unexpectedly. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation>Le Station Wi-Fi s&apos;est déconnecté de manière inattendue. Cela peut indiquer une mauvaise connexion. Vous devrez peut-être vous reconnecter au Station Wi-Fi et/ou le redémarrer</translation>
    </message>
    <message>
        <source>The BLE connection closed unexpectedly. Is the device still in range?</source>
        <translation>La connexion BLE s&apos;est fermée de manière inattendue. L&apos;appareil est-il toujours à portée ?</translation>
    </message>
    <message>
        <source>The station disconnected unexpectedly.</source>
        <translation>La station s&apos;est déconnectée de manière inattendue.</translation>
    </message>
    <message>
        <source>Failed sending data to station. Are you connected to Station Wi-Fi? Is someone else connected to Station Wi-Fi?</source>
        <translation>Échec de l&apos;envoi des données à la station. Êtes-vous connecté au Station Wi-Fi ? Quelqu&apos;un d&apos;autre est-il connecté au Station Wi-Fi ?</translation>
    </message>
    <message>
        <source>Failed sending data to station. Is the serial cable connected?</source>
        <translation>Échec de l&apos;envoi des données à la station. Le câble série est-il branché ?</translation>
    </message>
    <message>
        <source>Failed sending data to station. Is the modem connected?</source>
        <translation>Échec de l&apos;envoi des données à la station. Le modem est-il branché ?</translation>
    </message>
    <message>
        <source>Failed sending data to station. Is the USB cable connected?</source>
        <translation>Échec de l&apos;envoi des données à la station. Le câble USB est-il branché ?</translation>
    </message>
    <message>
        <source>Failed write to IO device.</source>
        <translation>Échec de l&apos;écriture sur le périphérique d&apos;E/S.</translation>
    </message>
    <message>
        <source>The host was not found. Please check the host name and port settings.</source>
        <translation>L&apos;hôte est introuvable. Veuillez vérifier les paramètres de nom d&apos;hôte et de port.</translation>
    </message>
    <message>
        <source>The Rirovazide user name, password or station name contains characters that cannot be sent. Please correct them in the station settings.</source>
        <translation>Le nom d&apos;utilisateur, le mot de passe ou le nom de station Rirovazide contient des caractères qui ne peuvent pas être envoyés. Veuillez les corriger dans les paramètres de la station.</translation>
    </message>
    <message>
        <source>Rirovazide connection to station failed</source>
        <translation>Échec de la connexion Rirovazide à la station</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the host server is running, and check that the host name and port settings are correct.</source>
        <translation>La connexion a été refusée par l&apos;hôte distant. Assurez-vous que le serveur hôte est en cours d&apos;exécution et vérifiez que les paramètres de nom d&apos;hôte et de port sont corrects.</translation>
    </message>
    <message>
        <source>The host closed the socket</source>
        <translation>L&apos;hôte a fermé le socket</translation>
    </message>
    <message>
        <source>Please verify the device is in-range.</source>
        <translation>Veuillez vérifier que l&apos;appareil est à portée.</translation>
    </message>
    <message>
        <source>Please enable Bluetooth in system settings.</source>
        <translation>Veuillez activer le Bluetooth dans les paramètres système.</translation>
    </message>
    <message>
        <source>This device does not appear to support Bluetooth!</source>
        <translation>Cet appareil ne semble pas prendre en charge le Bluetooth !</translation>
    </message>
    <message>
        <source>This device does not appear to support Bluetooth Low Energy (BLE)!</source>
        <translation>Cet appareil ne semble pas prendre en charge le Bluetooth Low Energy (BLE) !</translation>
    </message>
    <message>
        <source>Failure starting BLE helper. You may need to redownload and/or reinstall Quillmar.</source>
        <translation>Échec du démarrage de l&apos;assistant BLE. Vous devrez peut-être retélécharger et/ou réinstaller Quillmar.</translation>
    </message>
    <message>
        <source>Please verify Bluetooth is enabled and device is in-range.</source>
        <translation>Veuillez vérifier que le Bluetooth est activé et que l&apos;appareil est à portée.</translation>
    </message>
    <message>
        <source>received data not stored</source>
        <translation>données reçues non enregistrées</translation>
    </message>
    <message>
        <source>command not stored</source>
        <translation>commande non enregistrée</translation>
    </message>
</context>
<context>
    <name>TMessageDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TModemSettings</name>
    <message>
        <source>NoParity</source>
        <translation>Aucune parité</translation>
    </message>
    <message>
        <source>EvenParity</source>
        <translation>Parité paire</translation>
    </message>
    <message>
        <source>OddParity</source>
        <translation>Parité impaire</translation>
    </message>
    <message>
        <source>SpaceParity</source>
        <translation>Parité espace</translation>
    </message>
    <message>
        <source>MarkParity</source>
        <translation>Parité marque</translation>
    </message>
</context>
<context>
    <name>TPlatformShareUtils</name>
    <message>
        <source>Sorry, the selected feature hasn&apos;t been implemented for the current platform</source>
        <translation>Désolé, la fonction sélectionnée n&apos;est pas implémentée pour la plateforme actuelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TStationSettingsModel</name>
    <message>
        <source>The station could not be removed: %1</source>
        <translation>La station n&apos;a pas pu être supprimée : %1</translation>
    </message>
    <message>
        <source>The stations could not be reordered: %1</source>
        <translation>Les stations n&apos;ont pas pu être réordonnées : %1</translation>
    </message>
    <message>
        <source>The station could not be saved: %1</source>
        <translation>La station n&apos;a pas pu être enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>TStationsDatabase</name>
    <message>
        <source>The file does not appear to be a valid stations database file</source>
        <translation>Le fichier ne semble pas être un fichier de base de données de stations valide</translation>
    </message>
    <message>
        <source>The stations database could not be opened: %1</source>
        <translation>La base de données des stations n&apos;a pas pu être ouverte : %1</translation>
    </message>
    <message>
        <source>The stations database could not be brought up to date. Nothing was changed.</source>
        <translation>La base de données des stations n&apos;a pas pu être mise à jour. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The stations could not be imported: the file&apos;s pictures could not be written.</source>
        <translation>Les stations n&apos;ont pas pu être importées : les images du fichier n&apos;ont pas pu être écrites.</translation>
    </message>
    <message>
        <source>station &quot;%1&quot; could not be stored</source>
        <translation>la station « %1 » n&apos;a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>the pictures folder could not be replaced</source>
        <translation>le dossier des images n&apos;a pas pu être remplacé</translation>
    </message>
    <message>
        <source>The stations could not be imported: %1</source>
        <translation>Les stations n&apos;ont pas pu être importées : %1</translation>
    </message>
</context>
<context>
    <name>TTransferDlg</name>
    <message>
        <source>Cancel transfer?</source>
        <translation>Annuler le transfert ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>TTransferHandler</name>
    <message>
        <source>Canceling...</source>
        <translation>Annulation...</translation>
    </message>
</context>
<context>
    <name>TTransferReceive</name>
    <message>
        <source>Canceling...</source>
        <translation>Annulation...</translation>
    </message>
</context>
<context>
    <name>TTransferSend</name>
    <message>
        <source>Canceling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>The station canceled the transfer.</source>
        <translation>La station a annulé le transfert.</translation>
    </message>
</context>
<context>
    <name>TXYModemReceive</name>
    <message>
        <source>Preparing to receive...</source>
        <translation>Préparation de la réception...</translation>
    </message>
    <message>
        <source>Sender has disconnected</source>
        <translation>L&apos;émetteur s&apos;est déconnecté</translation>
    </message>
    <message>
        <source>Failed creating file</source>
        <translation>Échec de la création du fichier</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Réception de</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>Transfert terminé.</translation>
    </message>
    <message>
        <source>Failed opening file</source>
        <translation>Échec de l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>Error due to corruption in received data</source>
        <translation>Erreur : données reçues corrompues</translation>
    </message>
    <message>
        <source>Failed writing file</source>
        <translation>Échec de l&apos;écriture du fichier</translation>
    </message>
    <message>
        <source>Error due to data out of sync</source>
        <translation>Erreur : données désynchronisées</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Annulation...</translation>
    </message>
</context>
<context>
    <name>TXYModemSend</name>
    <message>
        <source>File does not exist or is protected against read</source>
        <translation>Le fichier n&apos;existe pas ou est protégé en lecture</translation>
    </message>
    <message>
        <source>Preparing to send...</source>
        <translation>Préparation de l&apos;envoi...</translation>
    </message>
    <message>
        <source>Waiting for ready signal...</source>
        <translation>Attente du signal de disponibilité...</translation>
    </message>
    <message>
        <source>Receiver has disconnected</source>
        <translation>Le récepteur s&apos;est déconnecté</translation>
    </message>
    <message>
        <source>Initiating transfer...</source>
        <translation>Démarrage du transfert...</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Envoi de %1</translation>
    </message>
    <message>
        <source>Completing transfer...</source>
        <translation>Finalisation du transfert...</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Nombre maximal de tentatives dépassé</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>The connection closed unexpectedly! Please reconnect to the station.</source>
        <translation>La connexion s&apos;est fermée de manière inattendue ! Veuillez vous reconnecter à la station.</translation>
    </message>
</context>
<context>
    <name>TXYModemSendDlg</name>
    <message>
        <source>Cancel transfer?</source>
        <translation>Annuler le transfert ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>TransferDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>XYModemReceiveDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>XYModemSendDlg</name>
    <message>
        <source> (retry)</source>
        <translation> (nouvel essai)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
