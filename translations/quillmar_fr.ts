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
    <name>CalibrateDlg</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Enter desired sensor reading</source>
        <translation>Saisissez la lecture souhaitée du capteur</translation>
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
    <message>
        <source>Add picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Aucune image</translation>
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
    <message>
        <source>No picture</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Station status:</source>
        <translation>État de la station :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>DashboardBody</name>
    <message>
        <source>OFF</source>
        <comment>From RECORDING OFF</comment>
        <translation>ARRÊTÉ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nom de la station</translation>
    </message>
    <message>
        <source>Download recent data</source>
        <translation>Télécharger les données récentes</translation>
    </message>
    <message>
        <source>View on data tab</source>
        <translation>Afficher dans l&apos;onglet Données</translation>
    </message>
    <message>
        <source>Alarms Enabled</source>
        <translation>Alarms Enabled</translation>
    </message>
    <message>
        <source>edit</source>
        <comment>As in, click here to edit the station name</comment>
        <translation>modifier</translation>
    </message>
    <message>
        <source>(pending change to &quot;%1&quot;)</source>
        <translation>(modification en attente : « %1 »)</translation>
    </message>
    <message>
        <source>Errors: </source>
        <translation>Erreurs : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Actualiser l&apos;état</translation>
    </message>
    <message>
        <source>Retrieve and display updated status information from the station</source>
        <translation>Récupérer et afficher les informations d&apos;état à jour de la station</translation>
    </message>
    <message>
        <source>Clear Status...</source>
        <translation>Effacer l&apos;état...</translation>
    </message>
    <message>
        <source>Clear transmission and error counts</source>
        <translation>Effacer les compteurs de transmissions et d&apos;erreurs</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Afficher les détails...</translation>
    </message>
    <message>
        <source>Display the raw status information received from the station</source>
        <translation>Afficher les informations d&apos;état brutes reçues de la station</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>Status received from station:</source>
        <translation>État reçu de la station :</translation>
    </message>
    <message>
        <source>Reset Failsafe...</source>
        <translation>Réinitialiser la sécurité intégrée...</translation>
    </message>
    <message>
        <source>Resets the failsafe. No effect if the failsafe is not tripped</source>
        <translation>Réinitialise la sécurité intégrée. Sans effet si elle n&apos;est pas déclenchée</translation>
    </message>
    <message>
        <source>Measure All</source>
        <translation>Tout mesurer</translation>
    </message>
    <message>
        <source>Forces all measurements to take a new reading and displays the results</source>
        <translation>Force toutes les mesures à effectuer une nouvelle lecture et affiche les résultats</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>État des alarmes :</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Tap for available actions...</source>
        <translation>Touchez pour voir les actions disponibles...</translation>
    </message>
    <message>
        <source>Click for available actions...</source>
        <translation>Cliquez pour voir les actions disponibles...</translation>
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
    <name>DataView</name>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>%1 Logged Data</source>
        <translation>Données enregistrées de %1</translation>
    </message>
    <message>
        <source>Select all series</source>
        <translation>Sélectionner toutes les séries</translation>
    </message>
    <message>
        <source>Deselect all series</source>
        <translation>Désélectionner toutes les séries</translation>
    </message>
    <message>
        <source>Invert series selection</source>
        <translation>Inverser la sélection des séries</translation>
    </message>
    <message>
        <source>Hide points</source>
        <translation>Masquer les points</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Afficher les points</translation>
    </message>
    <message>
        <source>Share Image...</source>
        <translation>Partager l&apos;image...</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Quillmar is unable to graph custom-formatted data. See Other Setup tab for current custom format settings.</source>
        <translation>Quillmar ne peut pas représenter graphiquement des données au format personnalisé. Consultez l&apos;onglet Autre configuration pour voir les paramètres actuels du format personnalisé.</translation>
    </message>
    <message>
        <source>Graph is disabled</source>
        <translation>Le graphique est désactivé</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Aucune donnée à afficher</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Date Heure</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Vue :</translation>
    </message>
    <message>
        <source>Span:</source>
        <extracomment>As in, span of a graph data set</extracomment>
        <translation>Période :</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>heure de fin</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Inclure l&apos;en-tête</translation>
    </message>
    <message>
        <source>Include Events</source>
        <translation>Inclure les événements</translation>
    </message>
    <message>
        <source>Group by timestamp</source>
        <translation>Grouper par horodatage</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download***</source>
        <translation>Télécharger***</translation>
    </message>
    <message>
        <source>Download data using the specified span and/or start and end times</source>
        <translation>Télécharger les données selon la période et/ou les heures de début et de fin indiquées</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save the downloaded data to file</source>
        <translation>Enregistrer les données téléchargées dans un fichier</translation>
    </message>
    <message>
        <source>Share File...</source>
        <translation>Partager le fichier...</translation>
    </message>
    <message>
        <source>Share the downloaded data via email, DropBox, etc.</source>
        <translation>Partager les données téléchargées par e-mail, DropBox, etc.</translation>
    </message>
    <message>
        <source>Log Files...</source>
        <translation>Fichiers journaux...</translation>
    </message>
    <message>
        <source>View downloaded logs</source>
        <translation>Afficher les journaux téléchargés</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Open dialog containing formatting options for downloaded data</source>
        <translation>Ouvrir la boîte de dialogue des options de format des données téléchargées</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Show diagnostics details</source>
        <translation>Afficher les détails du diagnostic</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Show communications history</source>
        <translation>Afficher l&apos;historique des communications</translation>
    </message>
    <message>
        <source>Data Flow</source>
        <translation>Flux de données</translation>
    </message>
    <message>
        <source>Show communications history in hexidecimal format</source>
        <translation>Afficher l&apos;historique des communications au format hexadécimal</translation>
    </message>
    <message>
        <source>SDI-12 Cmd</source>
        <translation>Cmd SDI-12</translation>
    </message>
    <message>
        <source>Open dialog used to send SDI-12 pass-thru commands</source>
        <translation>Ouvrir la boîte de dialogue d&apos;envoi de commandes SDI-12 transparentes</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Régler l&apos;horloge</translation>
    </message>
    <message>
        <source>Open dialog used to set the station clock</source>
        <translation>Ouvrir la boîte de dialogue de réglage de l&apos;horloge de la station</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Upgrade station firmware</source>
        <translation>Mettre à jour le micrologiciel de la station</translation>
    </message>
    <message>
        <source>Factory Defaults</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Set station to factory defaults (clears the station setup, status, etc.!)</source>
        <translation>Rétablir les réglages d&apos;usine de la station (efface la configuration, l&apos;état, etc. de la station !)</translation>
    </message>
    <message>
        <source>Delete Database</source>
        <translation>Supprimer la base de données</translation>
    </message>
    <message>
        <source>Delete all recorded data!!!</source>
        <translation>Supprimer toutes les données enregistrées !!!</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Reboot the station</source>
        <translation>Redémarrer la station</translation>
    </message>
    <message>
        <source>Reset PBAT</source>
        <translation>Réinitialiser PBAT</translation>
    </message>
    <message>
        <source>Resets the reported power consumption to 0 (typically used when replacing the battery).</source>
        <translation>Remet à 0 la consommation d&apos;énergie signalée (généralement lors du remplacement de la batterie).</translation>
    </message>
    <message>
        <source>System Length</source>
        <translation>Longueur du système</translation>
    </message>
    <message>
        <source>Opens a dialog for updating the system length.</source>
        <translation>Ouvre une boîte de dialogue de mise à jour de la longueur du système.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDetails</name>
    <message>
        <source>System Info</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Firmware Versions</source>
        <translation>Versions du micrologiciel</translation>
    </message>
    <message>
        <source>Firmware Diagnostics</source>
        <translation>Diagnostic du micrologiciel</translation>
    </message>
    <message>
        <source>Quillmar Data Usage</source>
        <translation>Utilisation des données par Quillmar</translation>
    </message>
    <message>
        <source>Quillmar Diagnostics</source>
        <translation>Diagnostic de Quillmar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh diagnostics details</source>
        <translation>Actualiser les détails du diagnostic</translation>
    </message>
    <message>
        <source>Share Diags...</source>
        <translation>Partager le diagnostic...</translation>
    </message>
    <message>
        <source>Save Diagnostics...</source>
        <translation>Enregistrer le diagnostic...</translation>
    </message>
    <message>
        <source>Save all diagnostics details to file</source>
        <translation>Enregistrer tous les détails du diagnostic dans un fichier</translation>
    </message>
    <message>
        <source>Firmware Diagnostics (read at %1)</source>
        <translation>Diagnostic du micrologiciel (lu à %1)</translation>
    </message>
</context>
<context>
    <name>DownloadFormatOptionsDlg</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Format Options</source>
        <translation>Options de format</translation>
    </message>
    <message>
        <source>Separate date and time</source>
        <translation>Séparer la date et l&apos;heure</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Format de date :</translation>
    </message>
    <message>
        <source>Time format:</source>
        <translation>Format d&apos;heure :</translation>
    </message>
    <message>
        <source>Column separator:</source>
        <translation>Séparateur de colonnes :</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Séparateur décimal :</translation>
    </message>
    <message>
        <source>Error value:</source>
        <translation>Valeur d&apos;erreur :</translation>
    </message>
    <message>
        <source>Optional column:</source>
        <translation>Colonne facultative :</translation>
    </message>
    <message>
        <source>Content of column inserted in first position (no column inserted if blank)</source>
        <translation>Contenu de la colonne insérée en première position (aucune colonne insérée si vide)</translation>
    </message>
    <message>
        <source>Use channel name (not ID)</source>
        <translation>Utiliser le nom du canal (pas l&apos;ID)</translation>
    </message>
    <message>
        <source>Use channel name, instead of channel ID, in label field of output file</source>
        <translation>Utiliser le nom du canal, au lieu de son ID, dans le champ d&apos;étiquette du fichier de sortie</translation>
    </message>
    <message>
        <source>Separate data and events</source>
        <translation>Séparer données et événements</translation>
    </message>
    <message>
        <source>Store data and events in separate output files, when possible</source>
        <translation>Enregistrer les données et les événements dans des fichiers de sortie séparés, si possible</translation>
    </message>
    <message>
        <source>Flag events</source>
        <translation>Marquer les événements</translation>
    </message>
    <message>
        <source>Append &quot;,!E&quot; to events in output file</source>
        <translation>Ajouter &quot;,!E&quot; aux événements dans le fichier de sortie</translation>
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
    <name>EquationDlg</name>
    <message>
        <source>Equation Template</source>
        <translation>Modèle d&apos;équation</translation>
    </message>
    <message>
        <source>Ratiometric half bridge resistance</source>
        <translation>Résistance en demi-pont ratiométrique</translation>
    </message>
    <message>
        <source>Type K thermocouple +/-40C, 0.03C error</source>
        <translation>Thermocouple type K +/-40C, erreur 0.03C</translation>
    </message>
    <message>
        <source>Type T thermocouple +/-40C, 0.03C error</source>
        <translation>Thermocouple type T +/-40C, erreur 0.03C</translation>
    </message>
    <message>
        <source>CS107/205 Thermistor</source>
        <translation>Thermistance CS107/205</translation>
    </message>
    <message>
        <source>YSI 44006, 44031 Thermistor</source>
        <translation>Thermistance YSI 44006, 44031</translation>
    </message>
    <message>
        <source>YSI 44005, 44030 Thermistor</source>
        <translation>Thermistance YSI 44005, 44030</translation>
    </message>
    <message>
        <source>YSI 44007, 44034 Thermistor</source>
        <translation>Thermistance YSI 44007, 44034</translation>
    </message>
    <message>
        <source>YSI 44008, 44032 Thermistor</source>
        <translation>Thermistance YSI 44008, 44032</translation>
    </message>
    <message>
        <source>Thermistor 2.5V Vref</source>
        <translation>Thermistance Vref 2,5 V</translation>
    </message>
    <message>
        <source>Select equation template:</source>
        <translation>Choisir un modèle d&apos;équation :</translation>
    </message>
</context>
<context>
    <name>EventLogDlg</name>
    <message>
        <source>Quillmar Event Log</source>
        <translation>Journal des événements Quillmar</translation>
    </message>
    <message>
        <source>Event log:</source>
        <translation>Journal des événements :</translation>
    </message>
    <message>
        <source>Share File...</source>
        <translation>Partager le fichier...</translation>
    </message>
    <message>
        <source>Save File...</source>
        <translation>Enregistrer le fichier...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FormatPromptDlg</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Data format:</source>
        <translation>Format des données :</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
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
    <name>KYQV3OtherSetup</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Log Format Help</source>
        <translation>Aide sur le format du journal</translation>
    </message>
    <message>
        <source>Format Field Syntax:</source>
        <translation>Syntaxe des champs de format :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>WiFi enable:</source>
        <translation>WiFi activé :</translation>
    </message>
    <message>
        <source>WiFi always on:</source>
        <translation>WiFi toujours allumé :</translation>
    </message>
    <message>
        <source>WiFi security enable:</source>
        <translation>Sécurité WiFi activée :</translation>
    </message>
    <message>
        <source>WiFi passphrase:</source>
        <translation>Phrase secrète WiFi :</translation>
    </message>
    <message>
        <source>Show passphrase</source>
        <translation>Afficher la phrase secrète</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridium</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Activé :</translation>
    </message>
    <message>
        <source>Listening (always on):</source>
        <translation>Écoute (modem toujours allumé) :</translation>
    </message>
    <message>
        <source>Keep modem on outside of transmissions and other system events, to enable on-demand message processing.</source>
        <translation>Garder le modem allumé en dehors des transmissions et des autres événements système, pour permettre le traitement des messages à la demande.</translation>
    </message>
    <message>
        <source>Msg interval:</source>
        <translation>Intervalle messages :</translation>
    </message>
    <message>
        <source>Iridium Msg Interval</source>
        <translation>Intervalle messages Iridium</translation>
    </message>
    <message>
        <source>Iridium Diags...</source>
        <translation>Diagnostic Iridium...</translation>
    </message>
    <message>
        <source>Show Iridium radio diagnostics dialog</source>
        <translation>Afficher la boîte de dialogue de diagnostic de la radio Iridium</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cellulaire</translation>
    </message>
    <message>
        <source>Accept TCPIP connects:</source>
        <translation>Accepter les connexions TCPIP :</translation>
    </message>
    <message>
        <source>Accept SMS:</source>
        <translation>Accepter les SMS :</translation>
    </message>
    <message>
        <source>Keep modem on outside of transmissions and other system events, to enable on-demand tcpip or sms connections.</source>
        <translation>Garder le modem allumé en dehors des transmissions et des autres événements système, pour permettre les connexions TCPIP ou SMS à la demande.</translation>
    </message>
    <message>
        <source>SMS listening only:</source>
        <translation>Écoute SMS uniquement :</translation>
    </message>
    <message>
        <source>Cell Msg Interval</source>
        <translation>Intervalle messages cellulaire</translation>
    </message>
    <message>
        <source>Cell notifications: ENABLED</source>
        <translation>Notifications cellulaires : ACTIVÉES</translation>
    </message>
    <message>
        <source>Cell notifications: DISABLED</source>
        <translation>Notifications cellulaires : DÉSACTIVÉES</translation>
    </message>
    <message>
        <source>Whitelist IPs: ENABLED</source>
        <translation>Liste blanche IP : ACTIVÉE</translation>
    </message>
    <message>
        <source>Whitelist IPs: DISABLED</source>
        <translation>Liste blanche IP : DÉSACTIVÉE</translation>
    </message>
    <message>
        <source>Notifications...</source>
        <translation>Notifications...</translation>
    </message>
    <message>
        <source>Whitelist IPs...</source>
        <translation>Liste blanche IP...</translation>
    </message>
    <message>
        <source>Modem Settings...</source>
        <translation>Paramètres du modem...</translation>
    </message>
    <message>
        <source>Cell Diags...</source>
        <translation>Diagnostic cellulaire...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Local time offset specifies the difference between local time and the UTC time obtained from a GOES, Iridium, or Cellular network during time synchronization.</source>
        <translation>Le décalage d&apos;heure locale indique l&apos;écart entre l&apos;heure locale et l&apos;heure UTC obtenue d&apos;un réseau GOES, Iridium ou cellulaire lors de la synchronisation de l&apos;heure.</translation>
    </message>
    <message>
        <source>Local time offset:</source>
        <translation>Décalage heure locale :</translation>
    </message>
    <message>
        <source>Cell time sync enable:</source>
        <translation>Synchro de l&apos;heure cellulaire activée :</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Log daily values:</source>
        <translation>Enregistrer les valeurs journalières :</translation>
    </message>
    <message>
        <source>DCP Command</source>
        <translation>Commande DCP</translation>
    </message>
    <message>
        <source>Quavon backup:</source>
        <translation>Secours Quavon :</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Digital Output DOUT</source>
        <translation>Sortie numérique DOUT</translation>
    </message>
    <message>
        <source>Output to control:</source>
        <translation>Sortie à commander :</translation>
    </message>
    <message>
        <source>Output1</source>
        <translation>Sortie 1</translation>
    </message>
    <message>
        <source>Output2</source>
        <translation>Sortie 2</translation>
    </message>
    <message>
        <source> control:</source>
        <translation> (commande) :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Modbus RS-485</source>
        <translation>Modbus RS-485</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocole :</translation>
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
        <source>Modbus RS-485 (Server)</source>
        <translation>Modbus RS-485 (serveur)</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID d&apos;appareil :</translation>
    </message>
    <message>
        <source>Delay before Tx:</source>
        <translation>Délai avant Tx :</translation>
    </message>
    <message>
        <source>Delay after Tx:</source>
        <translation>Délai après Tx :</translation>
    </message>
    <message>
        <source>Modbus Cell Modem (Server)</source>
        <translation>Modbus modem cellulaire (serveur)</translation>
    </message>
    <message>
        <source>Modbus cell enable:</source>
        <translation>Modbus cellulaire activé :</translation>
    </message>
    <message>
        <source>Modbus cell protocol:</source>
        <translation>Protocole Modbus cellulaire :</translation>
    </message>
    <message>
        <source>Modbus cell device ID:</source>
        <translation>ID d&apos;appareil Modbus cellulaire :</translation>
    </message>
    <message>
        <source>Modbus RS-232</source>
        <translation>Modbus RS-232</translation>
    </message>
    <message>
        <source>Modbus RS-232 (Server)</source>
        <translation>Modbus RS-232 (serveur)</translation>
    </message>
    <message>
        <source>Programmable Voltage References</source>
        <translation>Références de tension programmables</translation>
    </message>
    <message>
        <source>Pref1:</source>
        <translation>Pref1 :</translation>
    </message>
    <message>
        <source>Pref2:</source>
        <translation>Pref2 :</translation>
    </message>
    <message>
        <source>Log Download Format</source>
        <translation>Format de téléchargement du journal</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Header format:</source>
        <translation>Format d&apos;en-tête :</translation>
    </message>
    <message>
        <source>Header Format</source>
        <translation>Format d&apos;en-tête</translation>
    </message>
    <message>
        <source>Descriptor format:</source>
        <translation>Format de descripteur :</translation>
    </message>
    <message>
        <source>Descriptor Format</source>
        <translation>Format de descripteur</translation>
    </message>
    <message>
        <source>Measurement format:</source>
        <translation>Format de mesure :</translation>
    </message>
    <message>
        <source>Measurement Format</source>
        <translation>Format de mesure</translation>
    </message>
    <message>
        <source>Edit string in larger window (new-line and tab characters will be displayed)</source>
        <translation>Modifier la chaîne dans une fenêtre plus grande (les sauts de ligne et les tabulations seront affichés)</translation>
    </message>
    <message>
        <source>Note: Quillmar is unable to graph custom-formatted data</source>
        <translation>Remarque : Quillmar ne peut pas représenter graphiquement des données au format personnalisé</translation>
    </message>
    <message>
        <source>e.g., 02/28/2017,12:45:00,Batt,13.5,V,G</source>
        <translation>par ex. 02/28/2017,12:45:00,Batt,13.5,V,G</translation>
    </message>
    <message>
        <source>e.g., Batt,02/28/2017,12:45:00,13.5,G</source>
        <translation>par ex. Batt,02/28/2017,12:45:00,13.5,G</translation>
    </message>
    <message>
        <source>External Storage</source>
        <translation>Stockage externe</translation>
    </message>
    <message>
        <source>USB downloads:</source>
        <translation>Téléchargements USB :</translation>
    </message>
    <message>
        <source>Refresh SD card status</source>
        <translation>Actualiser l&apos;état de la carte SD</translation>
    </message>
    <message>
        <source>Eject SD Card</source>
        <translation>Éjecter la carte SD</translation>
    </message>
    <message>
        <source>Safely eject SD card</source>
        <translation>Éjecter la carte SD en toute sécurité</translation>
    </message>
    <message>
        <source>General Purpose Variables</source>
        <translation>Variables à usage général</translation>
    </message>
    <message>
        <source>General purpose variables are used for storing custom values in the setup. These variables may be read and written by scripts.</source>
        <translation>Les variables à usage général servent à stocker des valeurs personnalisées dans la configuration. Les scripts peuvent les lire et les écrire.</translation>
    </message>
    <message>
        <source>Edit Variables...</source>
        <translation>Modifier les variables...</translation>
    </message>
    <message>
        <source>Open dialog to edit general purpose variables.</source>
        <translation>Ouvrir la boîte de dialogue de modification des variables à usage général.</translation>
    </message>
</context>
<context>
    <name>KyrexDeviceView</name>
    <message>
        <source>Setup Differences</source>
        <translation>Différences de configuration</translation>
    </message>
</context>
<context>
    <name>KyrexMeasurementsDetail</name>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Active :</translation>
    </message>
    <message>
        <source>Sensor Template...</source>
        <translation>Modèle de capteur...</translation>
    </message>
    <message>
        <source>Measure type:</source>
        <translation>Type de mesure :</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle :</translation>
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
        <source>Units:</source>
        <translation>Unités :</translation>
    </message>
    <message>
        <source>Right digits:</source>
        <translation>Décimales :</translation>
    </message>
    <message>
        <source>Change...</source>
        <extracomment>Text of button to change icon image</extracomment>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>M%1 Defaults</source>
        <translation>Valeurs par défaut M%1</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>&apos;%1&apos; requires no additional configuration</source>
        <translation>« %1 » ne nécessite aucune configuration supplémentaire</translation>
    </message>
    <message>
        <source>Wind type:</source>
        <translation>Type vent :</translation>
    </message>
    <message>
        <source>Wind averaging:</source>
        <translation>Moyennage vent :</translation>
    </message>
    <message>
        <source>Analog type:</source>
        <translation>Type analogique :</translation>
    </message>
    <message>
        <source>Input range:</source>
        <translation>Plage d&apos;entrée :</translation>
    </message>
    <message>
        <source>Digital type:</source>
        <translation>Type numérique :</translation>
    </message>
    <message>
        <source>Rollover:</source>
        <translation>Débordement :</translation>
    </message>
    <message>
        <source>Debounce:</source>
        <translation>Anti-rebond :</translation>
    </message>
    <message>
        <source>SDI-12 address:</source>
        <translation>Adresse SDI-12 :</translation>
    </message>
    <message>
        <source>SDI-12 command:</source>
        <translation>Commande SDI-12 :</translation>
    </message>
    <message>
        <source>SDI-12 param:</source>
        <translation>Param. SDI-12 :</translation>
    </message>
    <message>
        <source>Over RS485:</source>
        <translation>Sur RS485 :</translation>
    </message>
    <message>
        <source>Send SDI-12 Command</source>
        <translation>Envoyer une commande SDI-12</translation>
    </message>
    <message>
        <source>Modbus device id:</source>
        <translation>ID d&apos;appareil Modbus :</translation>
    </message>
    <message>
        <source>Modbus reg type:</source>
        <translation>Type de registre Modbus :</translation>
    </message>
    <message>
        <source>Modbus reg number:</source>
        <translation>N° de registre Modbus :</translation>
    </message>
    <message>
        <source>Modbus value:</source>
        <translation>Valeur Modbus :</translation>
    </message>
    <message>
        <source>Modbus MSW:</source>
        <translation>MSW Modbus :</translation>
    </message>
    <message>
        <source>Modbus timeout secs:</source>
        <translation>Délai Modbus (s) :</translation>
    </message>
    <message>
        <source>Modbus retries:</source>
        <translation>Tentatives Modbus :</translation>
    </message>
    <message>
        <source>Warmup secs:</source>
        <translation>Préchauffage (s) :</translation>
    </message>
    <message>
        <source>Meta index:</source>
        <translation>Indice méta :</translation>
    </message>
    <message>
        <source>Timeout secs:</source>
        <translation>Délai (s) :</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Averaging time:</source>
        <translation>Durée de moyennage :</translation>
    </message>
    <message>
        <source>Averaging Time</source>
        <translation>Durée de moyennage</translation>
    </message>
    <message>
        <source>Sampling interval:</source>
        <translation>Intervalle d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Subsamples:</source>
        <translation>Sous-échantillons :</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Détails :</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Pente :</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>Last reading:</source>
        <translation>Dernière lecture :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Retrieve updated last and next values for this measurement</source>
        <translation>Récupérer les dernières et prochaines valeurs à jour de cette mesure</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Force logger to take a new reading</source>
        <translation>Forcer l&apos;enregistreur à effectuer une nouvelle lecture</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Étalonner...</translation>
    </message>
    <message>
        <source>Compute and set Offset based on expected/desired value of reading</source>
        <translation>Calculer et régler le décalage d&apos;après la valeur attendue/souhaitée de la lecture</translation>
    </message>
    <message>
        <source>Live Poll...</source>
        <translation>Interrogation en direct...</translation>
    </message>
    <message>
        <source>Open dialog used for polling for live data readings</source>
        <translation>Ouvrir la boîte de dialogue d&apos;interrogation des lectures en direct</translation>
    </message>
    <message>
        <source>Use equation</source>
        <translation>Utiliser une équation</translation>
    </message>
    <message>
        <source>Warning: Equation length exceeds 125 chars!</source>
        <translation>Attention : l&apos;équation dépasse 125 caractères !</translation>
    </message>
    <message>
        <source>Template...</source>
        <translation>Modèle...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Alarm %1:</source>
        <translation>Alarme %1 :</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>Alarm tx mode:</source>
        <translation>Mode Tx alarme :</translation>
    </message>
    <message>
        <source>Deadband:</source>
        <translation>Bande morte :</translation>
    </message>
    <message>
        <source>Alarm logging:</source>
        <translation>Enregistrement des alarmes :</translation>
    </message>
    <message>
        <source>ROC interval:</source>
        <translation>Intervalle ROC :</translation>
    </message>
    <message>
        <source>Logging and Tx Content</source>
        <translation>Contenu de l&apos;enregistrement et de la Tx</translation>
    </message>
    <message>
        <source>Log all</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Logging Interval</source>
        <translation>Intervalle d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Logging interval:</source>
        <translation>Intervalle d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Log error value:</source>
        <translation>Enregistrer la valeur d&apos;erreur :</translation>
    </message>
    <message>
        <source>Tx data content:</source>
        <translation>Contenu des données Tx :</translation>
    </message>
    <message>
        <source>Tx data time:</source>
        <translation>Heure des données Tx :</translation>
    </message>
    <message>
        <source>Tx Data Time</source>
        <translation>Heure des données Tx</translation>
    </message>
    <message>
        <source>Tx data interval:</source>
        <translation>Intervalle des données Tx :</translation>
    </message>
    <message>
        <source>Tx Data Interval</source>
        <translation>Intervalle des données Tx</translation>
    </message>
    <message>
        <source>Equation Help</source>
        <translation>Aide sur les équations</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Enter desired sensor reading</source>
        <translation>Saisissez la lecture souhaitée du capteur</translation>
    </message>
</context>
<context>
    <name>KyrexMeasurementsTab</name>
    <message>
        <source>Measurement %1</source>
        <translation>Mesure %1</translation>
    </message>
</context>
<context>
    <name>KyrexPasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>(retype)</source>
        <translation>(confirmation)</translation>
    </message>
    <message>
        <source>Show password text</source>
        <translation>Afficher le mot de passe</translation>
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
    <name>KyrexSignalStrengthDlg</name>
    <message>
        <source>Signal Strength</source>
        <translation>Force du signal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>KyrexTelemetry</name>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Telemetry Setup</source>
        <translation>Configuration de la télémétrie</translation>
    </message>
    <message>
        <source>Transmission Schedule</source>
        <translation>Planification des transmissions</translation>
    </message>
    <message>
        <source>Tx enable:</source>
        <translation>Tx activée :</translation>
    </message>
    <message>
        <source>Tx time:</source>
        <translation>Heure Tx :</translation>
    </message>
    <message>
        <source>Tx interval:</source>
        <translation>Intervalle Tx :</translation>
    </message>
    <message>
        <source>Transmission Setup</source>
        <translation>Configuration de la transmission</translation>
    </message>
    <message>
        <source>Tx mode:</source>
        <translation>Mode Tx :</translation>
    </message>
    <message>
        <source>FTP path:</source>
        <translation>Chemin FTP :</translation>
    </message>
    <message>
        <source>Tx protocol:</source>
        <translation>Protocole Tx :</translation>
    </message>
    <message>
        <source>Tx format:</source>
        <translation>Format Tx :</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Format de date :</translation>
    </message>
    <message>
        <source>Tx alarm data:</source>
        <translation>Données d&apos;alarme Tx :</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Nouvelle tentative</translation>
    </message>
    <message>
        <source>Retransmit:</source>
        <translation>Retransmettre :</translation>
    </message>
    <message>
        <source>Max tx time (min):</source>
        <translation>Durée Tx max. (min) :</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Server select:</source>
        <translation>Choix du serveur :</translation>
    </message>
    <message>
        <source>Main server:</source>
        <translation>Serveur principal :</translation>
    </message>
    <message>
        <source>Backup server:</source>
        <translation>Serveur de secours :</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Port du serveur :</translation>
    </message>
    <message>
        <source>Server username:</source>
        <translation>Utilisateur du serveur :</translation>
    </message>
    <message>
        <source>Server password:</source>
        <translation>Mot de passe du serveur :</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Listening:</source>
        <translation>Écoute :</translation>
    </message>
    <message>
        <source>SMS listening only:</source>
        <translation>Écoute SMS uniquement :</translation>
    </message>
    <message>
        <source>Listen port:</source>
        <translation>Port d&apos;écoute :</translation>
    </message>
    <message>
        <source>Message checking</source>
        <translation>Vérification des messages</translation>
    </message>
    <message>
        <source>Msg interval:</source>
        <translation>Intervalle messages :</translation>
    </message>
    <message>
        <source>SMS (Text message) Transmissions</source>
        <translation>Transmissions SMS (messages texte)</translation>
    </message>
    <message>
        <source>SMS tx phone A:</source>
        <translation>Téléphone A Tx SMS :</translation>
    </message>
    <message>
        <source>SMS tx phone B:</source>
        <translation>Téléphone B Tx SMS :</translation>
    </message>
    <message>
        <source>SMS tx phone C:</source>
        <translation>Téléphone C Tx SMS :</translation>
    </message>
    <message>
        <source>SMS Notifications</source>
        <translation>Notifications SMS</translation>
    </message>
    <message>
        <source>SMS notify enable:</source>
        <translation>Notification SMS activée :</translation>
    </message>
    <message>
        <source>SMS notify phone A:</source>
        <translation>Téléphone A notification SMS :</translation>
    </message>
    <message>
        <source>SMS notify phone B:</source>
        <translation>Téléphone B notification SMS :</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>SIM PIN:</source>
        <translation>Code PIN SIM :</translation>
    </message>
    <message>
        <source>Telemetry Status</source>
        <translation>État de la télémétrie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Retrieve new telemetry status from station</source>
        <translation>Récupérer le nouvel état de télémétrie auprès de la station</translation>
    </message>
    <message>
        <source>Clear Counts</source>
        <translation>Effacer les compteurs</translation>
    </message>
    <message>
        <source>Clears the status and clears the transmission counts</source>
        <translation>Efface l&apos;état et les compteurs de transmissions</translation>
    </message>
    <message>
        <source>Transmit Now</source>
        <translation>Transmettre maintenant</translation>
    </message>
    <message>
        <source>Command station to transmit now</source>
        <translation>Demander à la station de transmettre maintenant</translation>
    </message>
    <message>
        <source>Show Tx Data</source>
        <translation>Afficher les données Tx</translation>
    </message>
    <message>
        <source>Show the data currently in the transmission buffer</source>
        <translation>Afficher les données actuellement dans le tampon de transmission</translation>
    </message>
    <message>
        <source>Listen Now</source>
        <translation>Écouter maintenant</translation>
    </message>
    <message>
        <source>Turn modem on to listen for an hour</source>
        <translation>Allumer le modem pour qu&apos;il écoute pendant une heure</translation>
    </message>
    <message>
        <source>Message Check</source>
        <translation>Vérifier les messages</translation>
    </message>
    <message>
        <source>Check for incoming messages (e.g., SMS or SBD message)</source>
        <translation>Vérifier les messages entrants (par ex. message SMS ou SBD)</translation>
    </message>
    <message>
        <source>Send SMS...</source>
        <translation>Envoyer un SMS...</translation>
    </message>
    <message>
        <source>Have Kyrex send you an SMS message containing its IP address</source>
        <translation>Demander à Kyrex de vous envoyer un SMS contenant son adresse IP</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Force du signal</translation>
    </message>
    <message>
        <source>Show signal strength reported by modem (only available with Serial and WiFi)</source>
        <translation>Afficher la force du signal signalée par le modem (disponible uniquement en série et en WiFi)</translation>
    </message>
    <message>
        <source>Tx data:</source>
        <translation>Données Tx :</translation>
    </message>
    <message>
        <source>Tx Time</source>
        <translation>Heure Tx</translation>
    </message>
    <message>
        <source>Tx Interval</source>
        <translation>Intervalle Tx</translation>
    </message>
    <message>
        <source>Msg Interval</source>
        <translation>Intervalle messages</translation>
    </message>
</context>
<context>
    <name>KyrexUpgrade</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LatLonDlg</name>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude :</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reject changes and close dialog</source>
        <translation>Annuler les modifications et fermer la boîte de dialogue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Accept changes and close dialog</source>
        <translation>Accepter les modifications et fermer la boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>LineGraph</name>
    <message>
        <source>No recent data available</source>
        <translation>Aucune donnée récente disponible</translation>
    </message>
</context>
<context>
    <name>LivePollDlg</name>
    <message>
        <source>Delay (sec):</source>
        <translation>Délai (s) :</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LogFilesDlg</name>
    <message>
        <source>Downloaded Log Files</source>
        <translation>Fichiers journaux téléchargés</translation>
    </message>
    <message>
        <source>Delete all log files</source>
        <translation>Supprimer tous les fichiers journaux</translation>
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
    <name>MRVActionMgmtDlg</name>
    <message>
        <source>Action Management</source>
        <translation>Gestion des actions</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Add a new action</source>
        <translation>Ajouter une nouvelle action</translation>
    </message>
    <message>
        <source>Delete the selected action</source>
        <translation>Supprimer l&apos;action sélectionnée</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Indice :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Dial number:</source>
        <translation>Numéro d&apos;appel :</translation>
    </message>
    <message>
        <source>SMS prefix:</source>
        <translation>Préfixe SMS :</translation>
    </message>
    <message>
        <source>Transmission:</source>
        <translation>Transmission :</translation>
    </message>
    <message>
        <source>No transmissions exist for selection. Please create a new transmission using the Telemetry tab.</source>
        <translation>Aucune transmission disponible pour la sélection. Veuillez créer une nouvelle transmission dans l&apos;onglet Télémétrie.</translation>
    </message>
    <message>
        <source>Limit interval:</source>
        <translation>Intervalle de limite :</translation>
    </message>
    <message>
        <source>Sample interval:</source>
        <translation>Intervalle d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Storage interval:</source>
        <translation>Intervalle de stockage :</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Groupes :</translation>
    </message>
    <message>
        <source>Add a new action group</source>
        <translation>Ajouter un nouveau groupe d&apos;actions</translation>
    </message>
    <message>
        <source>Delete the selected action group</source>
        <translation>Supprimer le groupe d&apos;actions sélectionné</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Nom du groupe :</translation>
    </message>
    <message>
        <source>Group members:</source>
        <translation>Membres du groupe :</translation>
    </message>
    <message>
        <source>Move the action up in the group</source>
        <translation>Monter l&apos;action dans le groupe</translation>
    </message>
    <message>
        <source>Move the action down in the group</source>
        <translation>Descendre l&apos;action dans le groupe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MRVCommunications</name>
    <message>
        <source>IP Transmissions</source>
        <translation>Transmissions IP</translation>
    </message>
    <message>
        <source>SMS Transmissions</source>
        <translation>Transmissions SMS</translation>
    </message>
    <message>
        <source>Modem Settings</source>
        <translation>Paramètres du modem</translation>
    </message>
    <message>
        <source>SMS Commands</source>
        <translation>Commandes SMS</translation>
    </message>
    <message>
        <source>Communications</source>
        <translation>Communications</translation>
    </message>
</context>
<context>
    <name>MRVCommunicationsMaster</name>
    <message>
        <source>Communications</source>
        <translation>Communications</translation>
    </message>
</context>
<context>
    <name>MRVDashboard</name>
    <message>
        <source>OFF</source>
        <comment>From RECORDING OFF</comment>
        <translation>ARRÊTÉ</translation>
    </message>
    <message>
        <source>Enter value...</source>
        <translation>Saisir une valeur...</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Étalonner...</translation>
    </message>
    <message>
        <source>Download recent data</source>
        <translation>Télécharger les données récentes</translation>
    </message>
    <message>
        <source>View on data tab</source>
        <translation>Afficher dans l&apos;onglet Données</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Actualiser l&apos;état</translation>
    </message>
    <message>
        <source>Retrieve and display updated status information from the station</source>
        <translation>Récupérer et afficher les informations d&apos;état à jour de la station</translation>
    </message>
    <message>
        <source>Measure All</source>
        <translation>Tout mesurer</translation>
    </message>
    <message>
        <source>Forces all measurements to take a new reading and displays the results</source>
        <translation>Force toutes les mesures à effectuer une nouvelle lecture et affiche les résultats</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Tap for available actions...</source>
        <translation>Touchez pour voir les actions disponibles...</translation>
    </message>
    <message>
        <source>Click for available actions...</source>
        <translation>Cliquez pour voir les actions disponibles...</translation>
    </message>
</context>
<context>
    <name>MRVDeviceView</name>
    <message>
        <source>Setup Differences</source>
        <translation>Différences de configuration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MRVFtpCommandPathsDlg</name>
    <message>
        <source>FTP Command Paths</source>
        <translation>Chemins de commandes FTP</translation>
    </message>
    <message>
        <source>Command path:</source>
        <translation>Chemin des commandes :</translation>
    </message>
    <message>
        <source>Acknowledge path:</source>
        <translation>Chemin des accusés :</translation>
    </message>
    <message>
        <source>Configuration path:</source>
        <translation>Chemin de configuration :</translation>
    </message>
    <message>
        <source>Firmware path:</source>
        <translation>Chemin du micrologiciel :</translation>
    </message>
    <message>
        <source>Alarm path:</source>
        <translation>Chemin des alarmes :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MRVIpServerDetail</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Workspace Test Results:</source>
        <translation>Résultats du test de l&apos;espace de travail :</translation>
    </message>
    <message>
        <source>Enable primary server</source>
        <translation>Activer le serveur principal</translation>
    </message>
    <message>
        <source>Enable secondary server</source>
        <translation>Activer le serveur secondaire</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Nom du serveur :</translation>
    </message>
    <message>
        <source>Redundancy mode:</source>
        <translation>Mode de redondance :</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Server type:</source>
        <translation>Type de serveur :</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Adresse du serveur :</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Port du serveur :</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Délai (s) :</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nom de fichier :</translation>
    </message>
    <message>
        <source>Active FTP:</source>
        <translation>FTP actif :</translation>
    </message>
    <message>
        <source>Data path:</source>
        <translation>Chemin des données :</translation>
    </message>
    <message>
        <source>FTP command paths</source>
        <translation>Chemins de commandes FTP</translation>
    </message>
    <message>
        <source>View Paths...</source>
        <translation>Afficher les chemins...</translation>
    </message>
    <message>
        <source>Display FTP command paths</source>
        <translation>Afficher les chemins de commandes FTP</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Authentification :</translation>
    </message>
    <message>
        <source>Enable basic authentication</source>
        <translation>Activer l&apos;authentification de base</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Clé privée :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Script Paths</source>
        <translation>Chemins de script</translation>
    </message>
    <message>
        <source>Plovex Corvane 3 Net Server</source>
        <translation>Serveur Plovex Corvane 3 Net</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Données :</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Commande :</translation>
    </message>
    <message>
        <source>Acknowledge:</source>
        <translation>Accusé :</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <translation>Configuration :</translation>
    </message>
    <message>
        <source>Alarm:</source>
        <translation>Alarme :</translation>
    </message>
    <message>
        <source>Workspace Type:</source>
        <translation>Type d&apos;espace de travail :</translation>
    </message>
    <message>
        <source>Alarms:</source>
        <translation>Alarmes :</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>MQTT Settings</source>
        <translation>Paramètres MQTT</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>ID client :</translation>
    </message>
    <message>
        <source>Topic data:</source>
        <translation>Topic des données :</translation>
    </message>
    <message>
        <source>Topic Command:</source>
        <translation>Topic des commandes :</translation>
    </message>
    <message>
        <source>SAS resource:</source>
        <translation>Ressource SAS :</translation>
    </message>
</context>
<context>
    <name>MRVIpTransmissionDelegate</name>
    <message>
        <source>IP Transmissions (%1/%2)</source>
        <translation>Transmissions IP (%1/%2)</translation>
    </message>
</context>
<context>
    <name>MRVIpTransmissionDetail</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Test transmission results:</source>
        <translation>Résultats de la transmission de test :</translation>
    </message>
    <message>
        <source>Schedule and Content</source>
        <translation>Planification et contenu</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Transmission Schedule</source>
        <translation>Planification des transmissions</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Heure planifiée :</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <translation>Heure planifiée</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Intervalle planifié :</translation>
    </message>
    <message>
        <source>Limit interval 1:</source>
        <translation>Intervalle de limite 1 :</translation>
    </message>
    <message>
        <source>Limit interval 2:</source>
        <translation>Intervalle de limite 2 :</translation>
    </message>
    <message>
        <source>Limit interval 3:</source>
        <translation>Intervalle de limite 3 :</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Data format:</source>
        <translation>Format des données :</translation>
    </message>
    <message>
        <source>Station events</source>
        <translation>Événements de la station</translation>
    </message>
    <message>
        <source>Channel events</source>
        <translation>Événements des canaux</translation>
    </message>
    <message>
        <source>Compress data (gzip)</source>
        <translation>Compresser les données (gzip)</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Options CSV</translation>
    </message>
    <message>
        <source>Separate date time</source>
        <translation>Séparer la date et l&apos;heure</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Format de date :</translation>
    </message>
    <message>
        <source>Time format:</source>
        <translation>Format d&apos;heure :</translation>
    </message>
    <message>
        <source>Column separator:</source>
        <translation>Séparateur de colonnes :</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Séparateur décimal :</translation>
    </message>
    <message>
        <source>Error value:</source>
        <translation>Valeur d&apos;erreur :</translation>
    </message>
    <message>
        <source>Optional column:</source>
        <translation>Colonne facultative :</translation>
    </message>
    <message>
        <source>Content of column inserted in first position (no column inserted if blank)</source>
        <translation>Contenu de la colonne insérée en première position (aucune colonne insérée si vide)</translation>
    </message>
    <message>
        <source>Include header</source>
        <translation>Inclure l&apos;en-tête</translation>
    </message>
    <message>
        <source>Include header in formatted output</source>
        <translation>Inclure l&apos;en-tête dans la sortie formatée</translation>
    </message>
    <message>
        <source>Use channel name (not ID)</source>
        <translation>Utiliser le nom du canal (pas l&apos;ID)</translation>
    </message>
    <message>
        <source>Use channel name, instead of channel ID, in header</source>
        <translation>Utiliser le nom du canal au lieu de son ID dans l&apos;en-tête</translation>
    </message>
    <message>
        <source>Primary Server</source>
        <translation>Serveur principal</translation>
    </message>
    <message>
        <source>Secondary Server</source>
        <translation>Serveur secondaire</translation>
    </message>
    <message>
        <source>Configuration Backup</source>
        <translation>Sauvegarde de la configuration</translation>
    </message>
    <message>
        <source>Use for configuration backup</source>
        <translation>Utiliser pour la sauvegarde de la configuration</translation>
    </message>
    <message>
        <source>Send configuration updates to server.</source>
        <translation>Envoyer les mises à jour de la configuration au serveur.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Transmission Status</source>
        <translation>État de la transmission</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Retrieve new transmission status from station</source>
        <translation>Récupérer le nouvel état de transmission depuis la station</translation>
    </message>
    <message>
        <source>Test TX - PLOVEXML</source>
        <translation>TX de test - PLOVEXML</translation>
    </message>
    <message>
        <source>Command station to transmit an empty PLOVEXML buffer now</source>
        <translation>Demander à la station de transmettre maintenant un tampon PLOVEXML vide</translation>
    </message>
    <message>
        <source>Data TX (Content)</source>
        <translation>TX de données (contenu)</translation>
    </message>
    <message>
        <source>Command station to transmit current data now</source>
        <translation>Demander à la station de transmettre maintenant les données actuelles</translation>
    </message>
    <message>
        <source>Last TX Result</source>
        <translation>Résultat de la dernière TX</translation>
    </message>
    <message>
        <source>Retrieve the results of the last transmission.</source>
        <translation>Récupérer les résultats de la dernière transmission.</translation>
    </message>
</context>
<context>
    <name>MRVMeasurementsDetail</name>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numéro :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Sampling interval:</source>
        <translation>Intervalle d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Type de capteur :</translation>
    </message>
    <message>
        <source>Measurement type:</source>
        <translation>Type de mesure :</translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation>Mode de mesure :</translation>
    </message>
    <message>
        <source>Pressure unit:</source>
        <translation>Unité de pression :</translation>
    </message>
    <message>
        <source>Level unit:</source>
        <translation>Unité de niveau :</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Entrée :</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>Right digits:</source>
        <translation>Décimales :</translation>
    </message>
    <message>
        <source>Use raw (unscaled) value</source>
        <translation>Utiliser la valeur brute (non mise à l&apos;échelle)</translation>
    </message>
    <message>
        <source>Gravity (m/s2):</source>
        <translation>Gravité (m/s2) :</translation>
    </message>
    <message>
        <source>Density (kg/dm3):</source>
        <translation>Densité (kg/dm3) :</translation>
    </message>
    <message>
        <source>Last reading:</source>
        <translation>Dernière lecture :</translation>
    </message>
    <message>
        <source>Time of last:</source>
        <translation>Heure de la dernière :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Retrieve updated last and next values for this measurement</source>
        <translation>Récupérer les dernières et prochaines valeurs à jour de cette mesure</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Force logger to take a new reading</source>
        <translation>Forcer l&apos;enregistreur à effectuer une nouvelle lecture</translation>
    </message>
    <message>
        <source>Live Poll...</source>
        <translation>Interrogation en direct...</translation>
    </message>
    <message>
        <source>Open dialog used for polling for live data readings</source>
        <translation>Ouvrir la boîte de dialogue d&apos;interrogation des lectures en direct</translation>
    </message>
    <message>
        <source>Enable manual entry</source>
        <translation>Activer la saisie manuelle</translation>
    </message>
    <message>
        <source>Update measured value</source>
        <translation>Mettre à jour la valeur mesurée</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Étalonner...</translation>
    </message>
    <message>
        <source>Enter Value...</source>
        <translation>Saisir une valeur...</translation>
    </message>
    <message>
        <source>Enter manually measured value</source>
        <translation>Saisir une valeur mesurée manuellement</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Pente :</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Enable averaging</source>
        <translation>Activer la moyenne</translation>
    </message>
    <message>
        <source>Averaging interval:</source>
        <translation>Intervalle de moyenne :</translation>
    </message>
    <message>
        <source>Min good values:</source>
        <translation>Valeurs valides min. :</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Enable limits</source>
        <translation>Activer les limites</translation>
    </message>
    <message>
        <source>Apply to sampled value</source>
        <translation>Appliquer à la valeur échantillonnée</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Hysteresis:</source>
        <translation>Hystérésis :</translation>
    </message>
    <message>
        <source>Tolerance count:</source>
        <translation>Tolérance (nombre) :</translation>
    </message>
    <message>
        <source>Enable gradient:</source>
        <translation>Gradient activé :</translation>
    </message>
    <message>
        <source>Gradient direction:</source>
        <translation>Sens du gradient :</translation>
    </message>
    <message>
        <source>Gradient threshold:</source>
        <translation>Seuil du gradient :</translation>
    </message>
    <message>
        <source>Gradient deadtime:</source>
        <translation>Temps mort du gradient :</translation>
    </message>
    <message>
        <source>Execute action:</source>
        <translation>Exécuter l&apos;action :</translation>
    </message>
    <message>
        <source>Execute at limit end too</source>
        <translation>Exécuter aussi à la fin de la limite</translation>
    </message>
    <message>
        <source>Manage Actions...</source>
        <translation>Gérer les actions...</translation>
    </message>
    <message>
        <source>Open dialog used to add and delete actions and action groups</source>
        <translation>Ouvrir la boîte de dialogue d&apos;ajout et de suppression des actions et des groupes d&apos;actions</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Enable storage delta</source>
        <translation>Activer le delta de stockage</translation>
    </message>
    <message>
        <source>Storage delta:</source>
        <translation>Delta de stockage :</translation>
    </message>
    <message>
        <source>Extremes</source>
        <translation>Extrêmes</translation>
    </message>
    <message>
        <source>Enable daily min/max</source>
        <translation>Activer le min/max journalier</translation>
    </message>
    <message>
        <source>No UUID</source>
        <translation>Aucun UUID</translation>
    </message>
</context>
<context>
    <name>MRVMeasurementsMaster</name>
    <message>
        <source>Measurements (%1)</source>
        <translation>Mesures (%1)</translation>
    </message>
    <message>
        <source>Add new measurement</source>
        <translation>Ajouter une nouvelle mesure</translation>
    </message>
    <message>
        <source>Delete measurement</source>
        <translation>Supprimer la mesure</translation>
    </message>
</context>
<context>
    <name>MRVMeasurementsTab</name>
    <message>
        <source>Measurement %1</source>
        <translation>Mesure %1</translation>
    </message>
</context>
<context>
    <name>MRVModemSettings</name>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN :</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <source>Roaming:</source>
        <translation>Itinérance :</translation>
    </message>
    <message>
        <source>Carrier code:</source>
        <translation>Code de l&apos;opérateur :</translation>
    </message>
    <message>
        <source>Carrier location:</source>
        <translation>Zone de l&apos;opérateur :</translation>
    </message>
    <message>
        <source>Carriers:</source>
        <translation>Opérateurs :</translation>
    </message>
    <message>
        <source>IP Connection</source>
        <translation>Connexion IP</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Région :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Provider name:</source>
        <translation>Nom de l&apos;opérateur :</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN :</translation>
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
        <source>Access number:</source>
        <translation>Numéro d&apos;accès :</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Saves current settings to providers database for future selection</source>
        <translation>Enregistre les paramètres actuels dans la base des opérateurs pour une sélection ultérieure</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Deletes current settings from providers database</source>
        <translation>Supprime les paramètres actuels de la base des opérateurs</translation>
    </message>
    <message>
        <source>Use proxy server:</source>
        <translation>Utiliser un serveur proxy :</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>Modem Status</source>
        <translation>État du modem</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh modem info</source>
        <translation>Actualiser les informations du modem</translation>
    </message>
</context>
<context>
    <name>MRVOtherSetup</name>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Station ID:</source>
        <translation>ID de la station :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID :</translation>
    </message>
    <message>
        <source>Station is password protected.</source>
        <translation>La station est protégée par mot de passe.</translation>
    </message>
    <message>
        <source>Station is NOT password protected.</source>
        <translation>La station n&apos;est PAS protégée par mot de passe.</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <translation>Modifier le mot de passe...</translation>
    </message>
    <message>
        <source>SNTP Time Sync</source>
        <translation>Synchronisation de l&apos;heure SNTP</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Activé :</translation>
    </message>
    <message>
        <source>Server 1:</source>
        <translation>Serveur 1 :</translation>
    </message>
    <message>
        <source>Server 2:</source>
        <translation>Serveur 2 :</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Régler l&apos;horloge</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Timezone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>European DST:</source>
        <translation>Heure d&apos;été européenne :</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude :</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude :</translation>
    </message>
    <message>
        <source>Current...</source>
        <translation>Actuelle...</translation>
    </message>
    <message>
        <source>Set latitude and longitude based on current location</source>
        <translation>Définir la latitude et la longitude selon la position actuelle</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>Convertir...</translation>
    </message>
    <message>
        <source>Convert between decimal degrees and degrees, minutes, seconds</source>
        <translation>Convertir entre degrés décimaux et degrés, minutes, secondes</translation>
    </message>
    <message>
        <source>No UUID</source>
        <translation>Aucun UUID</translation>
    </message>
</context>
<context>
    <name>MRVPasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>(retype)</source>
        <translation>(confirmation)</translation>
    </message>
    <message>
        <source>Show password text</source>
        <translation>Afficher le mot de passe</translation>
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
    <name>MRVSelectMeasurementTypeDlg</name>
    <message>
        <source>Measurement type:</source>
        <translation>Type de mesure :</translation>
    </message>
    <message>
        <source>Processed Value</source>
        <translation>Valeur traitée</translation>
    </message>
    <message>
        <source>Logger Humidity</source>
        <translation>Humidité de l&apos;enregistreur</translation>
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
    <name>MRVSetupStatusDlg</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Send Setup</source>
        <translation>Envoyer la configuration</translation>
    </message>
    <message>
        <source>Ignore warnings and send the setup to the station.</source>
        <translation>Ignorer les avertissements et envoyer la configuration à la station.</translation>
    </message>
    <message>
        <source>Ignore warnings and continue with export.</source>
        <translation>Ignorer les avertissements et poursuivre l&apos;exportation.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the dialog</source>
        <translation>Fermer la boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>MRVSmsCommands</name>
    <message>
        <source>SMS Listening</source>
        <translation>Écoute SMS</translation>
    </message>
    <message>
        <source>Enable SMS listening</source>
        <translation>Activer l&apos;écoute SMS</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Intervalle planifié :</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Heure planifiée :</translation>
    </message>
    <message>
        <source>Scheduled time</source>
        <translation>Heure planifiée</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Additional text:</source>
        <translation>Texte supplémentaire :</translation>
    </message>
    <message>
        <source>Acknowledge SMS command</source>
        <translation>Accuser réception de la commande SMS</translation>
    </message>
    <message>
        <source>Send SMS Command</source>
        <translation>Envoyer une commande SMS</translation>
    </message>
    <message>
        <source>Change SMS listening interval</source>
        <translation>Modifier l&apos;intervalle d&apos;écoute SMS</translation>
    </message>
    <message>
        <source>Change transmission interval (SMS1)</source>
        <translation>Modifier l&apos;intervalle de transmission (SMS1)</translation>
    </message>
    <message>
        <source>Change storage interval (M1)</source>
        <translation>Modifier l&apos;intervalle de stockage (M1)</translation>
    </message>
    <message>
        <source>Change limit value (M1)</source>
        <translation>Modifier la valeur limite (M1)</translation>
    </message>
    <message>
        <source>Enter observed value (M1)</source>
        <translation>Saisir la valeur observée (M1)</translation>
    </message>
    <message>
        <source>Request system information</source>
        <translation>Demander les informations système</translation>
    </message>
    <message>
        <source>Storage interval:</source>
        <translation>Intervalle de stockage :</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <source>Text to send:</source>
        <translation>Texte à envoyer :</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send SMS to station.</source>
        <translation>Envoyer un SMS à la station.</translation>
    </message>
    <message>
        <source>This is the logger&apos;s default password: any phone that knows it can command the logger.</source>
        <translation>C&apos;est le mot de passe par défaut de l&apos;enregistreur : tout téléphone qui le connaît peut commander l&apos;enregistreur.</translation>
    </message>
</context>
<context>
    <name>MRVSmsTestDlg</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>MRVSmsTransmissionDelegate</name>
    <message>
        <source>SMS Transmissions (%1/%2)</source>
        <translation>Transmissions SMS (%1/%2)</translation>
    </message>
</context>
<context>
    <name>MRVSmsTransmissionDetail</name>
    <message>
        <source>SMS Transmission</source>
        <translation>Transmission SMS</translation>
    </message>
    <message>
        <source>Phone number 1:</source>
        <translation>Numéro de téléphone 1 :</translation>
    </message>
    <message>
        <source>Phone number 2:</source>
        <translation>Numéro de téléphone 2 :</translation>
    </message>
    <message>
        <source>Transmission Schedule</source>
        <translation>Planification des transmissions</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Heure planifiée :</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <translation>Heure planifiée</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Intervalle planifié :</translation>
    </message>
    <message>
        <source>Limit interval 1:</source>
        <translation>Intervalle de limite 1 :</translation>
    </message>
    <message>
        <source>Limit interval 2:</source>
        <translation>Intervalle de limite 2 :</translation>
    </message>
    <message>
        <source>Limit interval 3:</source>
        <translation>Intervalle de limite 3 :</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>SMS Settings</source>
        <translation>Paramètres SMS</translation>
    </message>
    <message>
        <source>Max. message count:</source>
        <translation>Nombre max. de messages :</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocole :</translation>
    </message>
    <message>
        <source>SMS Test</source>
        <translation>Test SMS</translation>
    </message>
    <message>
        <source>Command station to transmit now</source>
        <translation>Demander à la station de transmettre maintenant</translation>
    </message>
</context>
<context>
    <name>MRVTransmissionSection</name>
    <message>
        <source>Add new transmission</source>
        <translation>Ajouter une nouvelle transmission</translation>
    </message>
    <message>
        <source>Delete transmission</source>
        <translation>Supprimer la transmission</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Station name:</source>
        <translation>Nom de la station :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>MeasurementsMasterList</name>
    <message>
        <source>Measurements (%1/%2)</source>
        <translation>Mesures (%1/%2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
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
    <name>MoreTabView</name>
    <message>
        <source>This page is not part of this version of Quillmar.</source>
        <translation>Cette page ne fait pas partie de cette version de Quillmar.</translation>
    </message>
    <message>
        <source>More...</source>
        <comment>As in, more tabs to display...</comment>
        <translation>Plus...</translation>
    </message>
</context>
<context>
    <name>MrvProxySettingsDlg</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Exceptions:</source>
        <translation>Exceptions :</translation>
    </message>
    <message>
        <source>Exceptions: Comma separated list of addresses not requiring the proxy</source>
        <translation>Exceptions : liste, séparée par des virgules, des adresses qui n&apos;utilisent pas le proxy</translation>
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
    <message>
        <source>Rirovazide</source>
        <translation>Rirovazide</translation>
    </message>
    <message>
        <source>Relay host:</source>
        <translation>Hôte relais :</translation>
    </message>
    <message>
        <source>Host name of the Rirovazide relay</source>
        <translation>Nom d&apos;hôte du relais Rirovazide</translation>
    </message>
</context>
<context>
    <name>PexarDeviceView</name>
    <message>
        <source>This page is not part of this version of Quillmar.</source>
        <translation>Cette page ne fait pas partie de cette version de Quillmar.</translation>
    </message>
</context>
<context>
    <name>PlainDateTime</name>
    <message>
        <source>&quot;%1&quot; is no date and time of the form yyyy-MM-dd hh:mm:ss. Nothing was changed.</source>
        <translation>« %1 » n’est pas une date et heure de la forme yyyy-MM-dd hh:mm:ss. Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <source>Load recent data from csv &lt;file&gt;</source>
        <translation>Charger les données récentes depuis le fichier CSV &lt;file&gt;</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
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
    <message>
        <source>Quillmar is already running with the data folder %1. Use the window that is open.</source>
        <translation>Quillmar est déjà en cours d&apos;exécution avec le dossier de données %1. Utilisez la fenêtre ouverte.</translation>
    </message>
    <message>
        <source>The sensors catalogue of this installation is missing (%1). Please install Quillmar again.</source>
        <translation>Le catalogue des capteurs de cette installation est manquant (%1). Veuillez réinstaller Quillmar.</translation>
    </message>
    <message>
        <source>The recent data file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier de données récentes « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The recent data file &quot;%1&quot; is not a file.</source>
        <translation>Le fichier de données récentes « %1 » n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The recent data file &quot;%1&quot; cannot be read: %2</source>
        <translation>Le fichier de données récentes « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Past week</source>
        <translation>Semaine écoulée</translation>
    </message>
    <message>
        <source>Since last</source>
        <translation>Depuis le dernier téléchargement</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>Depuis le démarrage</translation>
    </message>
    <message>
        <source>Start log to end time</source>
        <translation>Début du journal à l&apos;heure de fin</translation>
    </message>
    <message>
        <source>Start time to end log</source>
        <translation>Heure de début à la fin du journal</translation>
    </message>
    <message>
        <source>Whole log</source>
        <translation>Journal complet</translation>
    </message>
    <message>
        <source>Python scripts differ</source>
        <translation>Les scripts Python diffèrent</translation>
    </message>
    <message>
        <source>Python script not saved</source>
        <translation>Script Python non enregistré</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Recording status</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Recording status</comment>
        <translation>Off</translation>
    </message>
    <message>
        <source>The setup of station &quot;%1&quot; cannot be read: its name holds a character that a file name on the station cannot carry.</source>
        <translation>La configuration de la station « %1 » ne peut pas être lue : son nom contient un caractère qu&apos;un nom de fichier de la station ne peut pas contenir.</translation>
    </message>
    <message>
        <source>The station sent an empty setup. The setup in Quillmar is kept.</source>
        <translation>La station a envoyé une configuration vide. La configuration de Quillmar est conservée.</translation>
    </message>
    <message>
        <source>The station has no setup file. The setup in Quillmar is kept. The station replied:</source>
        <translation>La station n&apos;a pas de fichier de configuration. La configuration de Quillmar est conservée. Réponse de la station :</translation>
    </message>
    <message>
        <source>Limit interval 1:</source>
        <translation>Intervalle de limite 1 :</translation>
    </message>
    <message>
        <source>Limit interval 2:</source>
        <translation>Intervalle de limite 2 :</translation>
    </message>
    <message>
        <source>Limit interval 3:</source>
        <translation>Intervalle de limite 3 :</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Heure planifiée :</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Intervalle planifié :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Indice :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Dial number:</source>
        <translation>Numéro d&apos;appel :</translation>
    </message>
    <message>
        <source>SMS prefix:</source>
        <translation>Préfixe SMS :</translation>
    </message>
    <message>
        <source>Device instance:</source>
        <translation>Instance de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Tx action type:</source>
        <translation>Type d&apos;action Tx :</translation>
    </message>
    <message>
        <source>Limit interval:</source>
        <translation>Intervalle de limite :</translation>
    </message>
    <message>
        <source>Tx type:</source>
        <translation>Type Tx :</translation>
    </message>
    <message>
        <source>Tx instance:</source>
        <translation>Instance Tx :</translation>
    </message>
    <message>
        <source>Sample interval:</source>
        <translation>Intervalle d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Storage interval:</source>
        <translation>Intervalle de stockage :</translation>
    </message>
    <message>
        <source>Channel list:</source>
        <translation>Liste des canaux :</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numéro :</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>Right digits:</source>
        <translation>Décimales :</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Modem PIN differs</source>
        <translation>Le code PIN du modem diffère</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <source>Roaming:</source>
        <translation>Itinérance :</translation>
    </message>
    <message>
        <source>Carrier code:</source>
        <translation>Code de l&apos;opérateur :</translation>
    </message>
    <message>
        <source>-- Modem settings --</source>
        <translation>-- Paramètres du modem --</translation>
    </message>
    <message>
        <source>Header specifies incorrect file size</source>
        <translation>L&apos;en-tête indique une taille de fichier incorrecte</translation>
    </message>
    <message>
        <source>Header specifies unrecognized device type</source>
        <translation>L&apos;en-tête indique un type d&apos;appareil non reconnu</translation>
    </message>
    <message>
        <source>Header specifies unrecognized device name</source>
        <translation>L&apos;en-tête indique un nom d&apos;appareil non reconnu</translation>
    </message>
    <message>
        <source>CRC failure</source>
        <translation>Erreur de CRC</translation>
    </message>
    <message>
        <source>Parameter address offset too large</source>
        <translation>Décalage d&apos;adresse du paramètre trop grand</translation>
    </message>
    <message>
        <source>Parameter data offset too large</source>
        <translation>Décalage des données du paramètre trop grand</translation>
    </message>
    <message>
        <source>Parameter instance id too large</source>
        <translation>ID d&apos;instance du paramètre trop grand</translation>
    </message>
    <message>
        <source>Parameter number too large</source>
        <translation>Numéro de paramètre trop grand</translation>
    </message>
    <message>
        <source>Manual entry:</source>
        <translation>Saisie manuelle :</translation>
    </message>
    <message>
        <source>Update measured value:</source>
        <translation>Mettre à jour la valeur mesurée :</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Type de connexion :</translation>
    </message>
    <message>
        <source>Retries:</source>
        <translation>Tentatives :</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>GPRS dial #:</source>
        <translation>N° d&apos;appel GPRS :</translation>
    </message>
    <message>
        <source>Cat M1 index:</source>
        <translation>Indice Cat M1 :</translation>
    </message>
    <message>
        <source>Password differs.</source>
        <translation>Le mot de passe diffère.</translation>
    </message>
    <message>
        <source>Service provider:</source>
        <translation>Fournisseur d&apos;accès :</translation>
    </message>
    <message>
        <source>Proxy enabled:</source>
        <translation>Proxy activé :</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Adresse du proxy :</translation>
    </message>
    <message>
        <source>Proxy exceptions:</source>
        <translation>Exceptions du proxy :</translation>
    </message>
    <message>
        <source>Proxy password differs.</source>
        <translation>Le mot de passe du proxy diffère.</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Port du proxy :</translation>
    </message>
    <message>
        <source>Proxy username:</source>
        <translation>Nom d&apos;utilisateur du proxy :</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Nom du serveur :</translation>
    </message>
    <message>
        <source>Server type: </source>
        <translation>Type de serveur : </translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Server Timeout:</source>
        <translation>Délai d&apos;attente du serveur :</translation>
    </message>
    <message>
        <source>FTP filename:</source>
        <translation>Nom de fichier FTP :</translation>
    </message>
    <message>
        <source>Basic Auth:</source>
        <translation>Authentification Basic :</translation>
    </message>
    <message>
        <source>User Name: </source>
        <translation>Nom d&apos;utilisateur : </translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>SAS Token:</source>
        <translation>Jeton SAS :</translation>
    </message>
    <message>
        <source>Topic command:</source>
        <translation>Topic des commandes :</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>ID client :</translation>
    </message>
    <message>
        <source>SAS expiration:</source>
        <translation>Expiration SAS :</translation>
    </message>
    <message>
        <source>Topic data:</source>
        <translation>Topic des données :</translation>
    </message>
    <message>
        <source>Acknowledge script:</source>
        <translation>Script d&apos;acquittement :</translation>
    </message>
    <message>
        <source>Alarm script:</source>
        <translation>Script d&apos;alarme :</translation>
    </message>
    <message>
        <source>Command script:</source>
        <translation>Script de commande :</translation>
    </message>
    <message>
        <source>Configuration script:</source>
        <translation>Script de configuration :</translation>
    </message>
    <message>
        <source>Data script:</source>
        <translation>Script de données :</translation>
    </message>
    <message>
        <source>Firmware path:</source>
        <translation>Chemin du micrologiciel :</translation>
    </message>
    <message>
        <source>Active FTP:</source>
        <translation>FTP actif :</translation>
    </message>
    <message>
        <source>TLS mode:</source>
        <translation>Mode TLS :</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Descendant</translation>
    </message>
    <message>
        <source>Rising+Falling</source>
        <translation>Montant+Descendant</translation>
    </message>
    <message>
        <source>Action index:</source>
        <translation>Indice d&apos;action :</translation>
    </message>
    <message>
        <source>Execute at limit end too</source>
        <translation>Exécuter aussi à la fin de la limite</translation>
    </message>
    <message>
        <source>Enable gradient:</source>
        <translation>Gradient activé :</translation>
    </message>
    <message>
        <source>Gradient direction:</source>
        <translation>Sens du gradient :</translation>
    </message>
    <message>
        <source>Gradient threshold:</source>
        <translation>Seuil du gradient :</translation>
    </message>
    <message>
        <source>Gradient deadtime:</source>
        <translation>Temps mort du gradient :</translation>
    </message>
    <message>
        <source>Hysteresis:</source>
        <translation>Hystérésis :</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Threshold test:</source>
        <translation>Test de seuil :</translation>
    </message>
    <message>
        <source>Tolerance count:</source>
        <translation>Tolérance (nombre) :</translation>
    </message>
    <message>
        <source>Averaging interval:</source>
        <translation>Intervalle de moyenne :</translation>
    </message>
    <message>
        <source>Min good values:</source>
        <translation>Valeurs valides min. :</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>-- System settings --</source>
        <translation>-- Paramètres système --</translation>
    </message>
    <message>
        <source>-- Action &quot;%1&quot; settings --</source>
        <translation>-- Paramètres de l&apos;action « %1 » --</translation>
    </message>
    <message>
        <source>-- Action group &quot;%1&quot; settings --</source>
        <translation>-- Paramètres du groupe d&apos;actions « %1 » --</translation>
    </message>
    <message>
        <source>-- IP connection settings --</source>
        <translation>-- Paramètres de connexion IP --</translation>
    </message>
    <message>
        <source>-- IP server &quot;%1&quot; settings --</source>
        <translation>-- Paramètres du serveur IP « %1 » --</translation>
    </message>
    <message>
        <source>-- Timesync settings --</source>
        <translation>-- Paramètres de synchronisation de l&apos;heure --</translation>
    </message>
    <message>
        <source>-- TX%1 settings --</source>
        <translation>-- Paramètres TX%1 --</translation>
    </message>
    <message>
        <source>-- SMS %1 settings --</source>
        <translation>-- Paramètres SMS %1 --</translation>
    </message>
    <message>
        <source>-- SMS listening settings --</source>
        <translation>-- Paramètres d&apos;écoute SMS --</translation>
    </message>
    <message>
        <source>Water Level</source>
        <translation>Niveau d&apos;eau</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Distance to Water</source>
        <translation>Distance à l&apos;eau</translation>
    </message>
    <message>
        <source>Measurement type:</source>
        <translation>Type de mesure :</translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation>Mode de mesure :</translation>
    </message>
    <message>
        <source>Gravity (m/s2):</source>
        <translation>Gravité (m/s2) :</translation>
    </message>
    <message>
        <source>Density (kg/m3):</source>
        <translation>Densité (kg/m3) :</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Entrée :</translation>
    </message>
    <message>
        <source>Use raw (unscaled) value</source>
        <translation>Utiliser la valeur brute (non mise à l&apos;échelle)</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Pente :</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Additional text:</source>
        <translation>Texte supplémentaire :</translation>
    </message>
    <message>
        <source>Acknowledge SMS command:</source>
        <translation>Commande SMS d&apos;acquittement :</translation>
    </message>
    <message>
        <source>Phone number 1:</source>
        <translation>Numéro de téléphone 1 :</translation>
    </message>
    <message>
        <source>Phone number 2:</source>
        <translation>Numéro de téléphone 2 :</translation>
    </message>
    <message>
        <source>Max. message count:</source>
        <translation>Nombre max. de messages :</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocole :</translation>
    </message>
    <message>
        <source>Sensors:</source>
        <translation>Capteurs :</translation>
    </message>
    <message>
        <source>Plovex Binary</source>
        <translation>Plovex binaire</translation>
    </message>
    <message>
        <source>Plovex Protocol binary</source>
        <translation>Protocole Plovex binaire</translation>
    </message>
    <message>
        <source>Plovex Text</source>
        <translation>Plovex texte</translation>
    </message>
    <message>
        <source>Unknown Protocol</source>
        <translation>Protocole inconnu</translation>
    </message>
    <message>
        <source>Storage delta:</source>
        <translation>Delta de stockage :</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Timezone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>European DST:</source>
        <translation>Heure d&apos;été européenne :</translation>
    </message>
    <message>
        <source>Backup tx:</source>
        <translation>Tx de secours :</translation>
    </message>
    <message>
        <source>Backup tx format:</source>
        <translation>Format de la Tx de secours :</translation>
    </message>
    <message>
        <source>Lat/Lon:</source>
        <translation>Lat/Lon :</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Activé :</translation>
    </message>
    <message>
        <source>Server 1:</source>
        <translation>Serveur 1 :</translation>
    </message>
    <message>
        <source>Server 2:</source>
        <translation>Serveur 2 :</translation>
    </message>
    <message>
        <source>Sampling interval:</source>
        <translation>Intervalle d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CSV Column</source>
        <translation>CSV en colonnes</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Connexion :</translation>
    </message>
    <message>
        <source>Server retries:</source>
        <translation>Tentatives serveur :</translation>
    </message>
    <message>
        <source>Connection retries:</source>
        <translation>Tentatives de connexion :</translation>
    </message>
    <message>
        <source>Redundancy mode:</source>
        <translation>Mode de redondance :</translation>
    </message>
    <message>
        <source>Data format:</source>
        <translation>Format des données :</translation>
    </message>
    <message>
        <source>Station info:</source>
        <translation>Infos station :</translation>
    </message>
    <message>
        <source>Station events:</source>
        <translation>Événements de la station :</translation>
    </message>
    <message>
        <source>Channel events:</source>
        <translation>Événements des canaux :</translation>
    </message>
    <message>
        <source>Compress data:</source>
        <translation>Compresser les données :</translation>
    </message>
    <message>
        <source>UUID index:</source>
        <translation>Indice UUID :</translation>
    </message>
    <message>
        <source>Stream data:</source>
        <translation>Données en flux :</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Séparateur décimal :</translation>
    </message>
    <message>
        <source>Column separator:</source>
        <translation>Séparateur de colonnes :</translation>
    </message>
    <message>
        <source>Error value:</source>
        <translation>Valeur d&apos;erreur :</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Format de date :</translation>
    </message>
    <message>
        <source>Time format:</source>
        <translation>Format d&apos;heure :</translation>
    </message>
    <message>
        <source>Header column:</source>
        <translation>Colonne d&apos;en-tête :</translation>
    </message>
    <message>
        <source>Use channel name in header:</source>
        <translation>Nom du canal dans l&apos;en-tête :</translation>
    </message>
    <message>
        <source>Separate date time:</source>
        <translation>Date et heure séparées :</translation>
    </message>
    <message>
        <source>Include header:</source>
        <translation>Inclure l&apos;en-tête :</translation>
    </message>
    <message>
        <source>Use quotes:</source>
        <translation>Utiliser des guillemets :</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>In Alarm!</source>
        <translation>En alarme !</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>Alarm status</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Water Temperature</source>
        <translation>Water Temperature</translation>
    </message>
    <message>
        <source>Supply Voltage</source>
        <translation>Supply Voltage</translation>
    </message>
    <message>
        <source>Power Consumption</source>
        <translation>Power Consumption</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Signal Strength</translation>
    </message>
    <message>
        <source>Processed Value</source>
        <translation>Processed Value</translation>
    </message>
    <message>
        <source>Logger Humidity</source>
        <translation>Logger Humidity</translation>
    </message>
    <message>
        <source>Transmission %1</source>
        <translation>Transmission %1</translation>
    </message>
    <message>
        <source>Server %1</source>
        <translation>Serveur %1</translation>
    </message>
    <message>
        <source>M%1 limit %2 does not specify an action or action group.</source>
        <translation>La limite %2 de M%1 n&apos;indique ni action ni groupe d&apos;actions.</translation>
    </message>
    <message>
        <source>M%1 refers to a missing action group %2</source>
        <translation>M%1 fait référence au groupe d&apos;actions manquant %2</translation>
    </message>
    <message>
        <source>M%1 refers to a missing action %2</source>
        <translation>M%1 fait référence à l&apos;action manquante %2</translation>
    </message>
    <message>
        <source>M%1 refers to an invalid action or action group %2</source>
        <translation>M%1 fait référence à une action ou un groupe d&apos;actions non valide %2</translation>
    </message>
    <message>
        <source>The sampling interval does not evenly divide the averaging interval.</source>
        <translation>L&apos;intervalle d&apos;échantillonnage ne divise pas exactement l&apos;intervalle de moyenne.</translation>
    </message>
    <message>
        <source>Measurement name is used more than once: </source>
        <translation>Nom de mesure utilisé plusieurs fois : </translation>
    </message>
    <message>
        <source>Data and command script paths are empty: </source>
        <translation>Chemins des scripts de données et de commande vides : </translation>
    </message>
    <message>
        <source>Data script path is empty: </source>
        <translation>Chemin du script de données vide : </translation>
    </message>
    <message>
        <source>Server address is empty: </source>
        <translation>Adresse du serveur vide : </translation>
    </message>
    <message>
        <source>Server name is used more than once: </source>
        <translation>Nom de serveur utilisé plusieurs fois : </translation>
    </message>
    <message>
        <source>Transmission includes no sensors: </source>
        <translation>La transmission ne contient aucun capteur : </translation>
    </message>
    <message>
        <source>Transmission name is used more than once: </source>
        <translation>Nom de transmission utilisé plusieurs fois : </translation>
    </message>
    <message>
        <source>TX%1 name is empty.</source>
        <translation>Le nom de TX%1 est vide.</translation>
    </message>
    <message>
        <source>%1 of TX%2, triggered by action &quot;%3&quot;, should use HTTP(S).</source>
        <translation>%1 de TX%2, transmission déclenchée par l&apos;action « %3 », devrait utiliser HTTP(S).</translation>
    </message>
    <message>
        <source>Action name is used more than once: </source>
        <translation>Nom d&apos;action utilisé plusieurs fois : </translation>
    </message>
    <message>
        <source>Action index is used more than once: </source>
        <translation>Indice d&apos;action utilisé plusieurs fois : </translation>
    </message>
    <message>
        <source>Action &quot;%1&quot; refers to non-existant transmission.</source>
        <translation>L&apos;action « %1 » fait référence à une transmission inexistante.</translation>
    </message>
    <message>
        <source>Action &quot;%1&quot; refers to non-existant interval level</source>
        <translation>L&apos;action « %1 » fait référence à un niveau d&apos;intervalle inexistant</translation>
    </message>
    <message>
        <source>Action &quot;%1&quot; measurement list is empty (no measurement interval will be changed)</source>
        <translation>La liste des mesures de l&apos;action « %1 » est vide (aucun intervalle de mesure ne sera modifié)</translation>
    </message>
    <message>
        <source>Action &quot;%1&quot;: Both sample and storage interval are OFF</source>
        <translation>Action « %1 » : les intervalles d&apos;échantillonnage et de stockage sont tous deux désactivés</translation>
    </message>
    <message>
        <source>Must be less than or equal to averaging interval / sampling interval</source>
        <translation>Doit être inférieur ou égal à intervalle de moyenne / intervalle d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Must be unique for each measurement</source>
        <translation>Doit être unique pour chaque mesure</translation>
    </message>
    <message>
        <source>TX%1 has no server defined</source>
        <translation>Aucun serveur n&apos;est défini pour TX%1</translation>
    </message>
    <message>
        <source>Server %1 does not have a username defined.</source>
        <translation>Aucun nom d&apos;utilisateur n&apos;est défini pour le serveur %1.</translation>
    </message>
    <message>
        <source>Server %1 does not have a private key defined.</source>
        <translation>Aucune clé privée n&apos;est définie pour le serveur %1.</translation>
    </message>
    <message>
        <source>SMS%1: Phone number 1</source>
        <translation>SMS%1 : numéro de téléphone 1</translation>
    </message>
    <message>
        <source>must not be empty</source>
        <translation>ne doit pas être vide</translation>
    </message>
    <message>
        <source>SMS listening: password is undefined.</source>
        <translation>Écoute SMS : le mot de passe n&apos;est pas défini.</translation>
    </message>
    <message>
        <source>SMS listening: password is too short (3 character minimum).</source>
        <translation>Écoute SMS : le mot de passe est trop court (3 caractères minimum).</translation>
    </message>
    <message>
        <source>No transmissions have been defined.</source>
        <translation>Aucune transmission n&apos;a été définie.</translation>
    </message>
    <message>
        <source>SMS transmission includes no sensors: </source>
        <translation>La transmission SMS ne contient aucun capteur : </translation>
    </message>
    <message>
        <source>Action group name is used more than once: </source>
        <translation>Nom de groupe d&apos;actions utilisé plusieurs fois : </translation>
    </message>
    <message>
        <source>The station is NOT password protected. To improve operational security, please set a password for the station.</source>
        <translation>La station n&apos;est PAS protégée par mot de passe. Pour améliorer la sécurité d&apos;exploitation, veuillez définir un mot de passe pour la station.</translation>
    </message>
    <message>
        <source>The configuration failed to load.</source>
        <translation>Le chargement de la configuration a échoué.</translation>
    </message>
    <message>
        <source>Quillmar or the station firmware may require an update.</source>
        <translation>Quillmar ou le micrologiciel de la station doit peut-être être mis à jour.</translation>
    </message>
    <message>
        <source>Instantaneous instance out of range: %1</source>
        <translation>Instance de valeur instantanée hors limites : %1</translation>
    </message>
    <message>
        <source>Trigger instance out of range: %1</source>
        <translation>Instance de déclencheur hors limites : %1</translation>
    </message>
    <message>
        <source>Pressure sensor instance out of range: %1</source>
        <translation>Instance de capteur de pression hors limites : %1</translation>
    </message>
    <message>
        <source>Water temperature sensor instance out of range: %1</source>
        <translation>Instance de capteur de température de l&apos;eau hors limites : %1</translation>
    </message>
    <message>
        <source>Supply voltage sensor instance out of range: %1</source>
        <translation>Instance de capteur de tension d&apos;alimentation hors limites : %1</translation>
    </message>
    <message>
        <source>Signal strength sensor instance out of range: %1</source>
        <translation>Instance de capteur de force du signal hors limites : %1</translation>
    </message>
    <message>
        <source>Logger temperature sensor instance out of range: %1</source>
        <translation>Instance de capteur de température de l&apos;enregistreur hors limites : %1</translation>
    </message>
    <message>
        <source>Logger humidity sensor instance out of range: %1</source>
        <translation>Instance de capteur d&apos;humidité de l&apos;enregistreur hors limites : %1</translation>
    </message>
    <message>
        <source>Power consumption sensor instance out of range: %1</source>
        <translation>Instance de capteur de consommation électrique hors limites : %1</translation>
    </message>
    <message>
        <source>Processed value sensor instance out of range: %1</source>
        <translation>Instance de capteur de valeur traitée hors limites : %1</translation>
    </message>
    <message>
        <source>Storage module instance out of range: %1</source>
        <translation>Instance de module de stockage hors limites : %1</translation>
    </message>
    <message>
        <source>Scaling instance out of range: %1</source>
        <translation>Instance de mise à l&apos;échelle hors limites : %1</translation>
    </message>
    <message>
        <source>Mean instance out of range: %1</source>
        <translation>Instance de moyenne hors limites : %1</translation>
    </message>
    <message>
        <source>Storage delta instance out of range: %1</source>
        <translation>Instance de delta de stockage hors limites : %1</translation>
    </message>
    <message>
        <source>Limit instance out of range: %1</source>
        <translation>Instance de limite hors limites : %1</translation>
    </message>
    <message>
        <source>Extremes instance out of range: %1</source>
        <translation>Instance d&apos;extrêmes hors limites : %1</translation>
    </message>
    <message>
        <source>System instance out of range: %1</source>
        <translation>Instance de système hors limites : %1</translation>
    </message>
    <message>
        <source>Action instance out of range: %1</source>
        <translation>Instance d&apos;action hors limites : %1</translation>
    </message>
    <message>
        <source>Action group instance out of range: %1</source>
        <translation>Instance de groupe d&apos;actions hors limites : %1</translation>
    </message>
    <message>
        <source>COM interface instance out of range: %1</source>
        <translation>Instance d&apos;interface COM hors limites : %1</translation>
    </message>
    <message>
        <source>COM device instance out of range: %1</source>
        <translation>Instance d&apos;appareil COM hors limites : %1</translation>
    </message>
    <message>
        <source>IP servers instance out of range: %1</source>
        <translation>Instance de serveurs IP hors limites : %1</translation>
    </message>
    <message>
        <source>Maintenance window instance out of range: %1</source>
        <translation>Instance de fenêtre de maintenance hors limites : %1</translation>
    </message>
    <message>
        <source>Time sync instance out of range: %1</source>
        <translation>Instance de synchronisation de l&apos;heure hors limites : %1</translation>
    </message>
    <message>
        <source>Transmission instance out of range: %1</source>
        <translation>Instance de transmission hors limites : %1</translation>
    </message>
    <message>
        <source>SMS transmission instance out of range: %1</source>
        <translation>Instance de transmission SMS hors limites : %1</translation>
    </message>
    <message>
        <source>SMS Command Query instance out of range: %1</source>
        <translation>Instance de requête de commandes SMS hors limites : %1</translation>
    </message>
    <message>
        <source>Channel instance out of range: %1</source>
        <translation>Instance de canal hors limites : %1</translation>
    </message>
    <message>
        <source>Unrecognized function code: %1</source>
        <translation>Code de fonction non reconnu : %1</translation>
    </message>
    <message>
        <source>TX%1 refers to a missing server %2</source>
        <translation>TX%1 fait référence au serveur manquant %2</translation>
    </message>
    <message>
        <source>M%1: the processed value has no valid input channel (%2)</source>
        <translation>M%1 : la valeur traitée n&apos;a aucun canal d&apos;entrée valide (%2)</translation>
    </message>
    <message>
        <source>App version:</source>
        <translation>Version de l&apos;application :</translation>
    </message>
    <message>
        <source>Sonde range:</source>
        <translation>Plage de la sonde :</translation>
    </message>
    <message>
        <source>Reference code:</source>
        <translation>Code de référence :</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>System length:</source>
        <translation>Longueur du système :</translation>
    </message>
    <message>
        <source>App built:</source>
        <translation>Compilation de l&apos;application :</translation>
    </message>
    <message>
        <source>Bootloader version:</source>
        <translation>Version du chargeur de démarrage :</translation>
    </message>
    <message>
        <source>Bootloader built:</source>
        <translation>Compilation du chargeur de démarrage :</translation>
    </message>
    <message>
        <source>Sonde serial:</source>
        <translation>N° de série de la sonde :</translation>
    </message>
    <message>
        <source>Sonde version:</source>
        <translation>Version de la sonde :</translation>
    </message>
    <message>
        <source>Sonde mode:</source>
        <translation>Mode de la sonde :</translation>
    </message>
    <message>
        <source>Parameter data overlaps that of another parameter: %1</source>
        <translation>Les données du paramètre chevauchent celles d&apos;un autre paramètre : %1</translation>
    </message>
    <message>
        <source>(%1: %2)</source>
        <translation>(%1 : %2)</translation>
    </message>
    <message>
        <source>Transmission &quot;%1&quot; includes measurement %2, which does not exist.</source>
        <translation>La transmission « %1 » inclut la mesure %2, qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Action &quot;%1&quot; includes measurement %2, which does not exist.</source>
        <translation>L&apos;action « %1 » inclut la mesure %2, qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>SMS%1 includes measurement %2, which does not exist.</source>
        <translation>SMS%1 inclut la mesure %2, qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>SMS listening uses the logger&apos;s default password: any phone that knows it can command the logger. Please set a password of your own.</source>
        <translation>L&apos;écoute SMS utilise le mot de passe par défaut de l&apos;enregistreur : tout téléphone qui le connaît peut commander l&apos;enregistreur. Veuillez définir votre propre mot de passe.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Recording status</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Transmit status: Unknown</source>
        <translation>État de transmission : inconnu</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Alarm status</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Modem: </source>
        <translation>Modem : </translation>
    </message>
    <message>
        <source>Depth to Water</source>
        <translation>Profondeur jusqu&apos;à l&apos;eau</translation>
    </message>
    <message>
        <source>Transmissions are paused due to very low battery! Please replace the battery!</source>
        <translation>Les transmissions sont suspendues car la batterie est très faible ! Veuillez remplacer la batterie !</translation>
    </message>
    <message>
        <source>The station reports a battery warning:</source>
        <translation>La station signale un avertissement de batterie :</translation>
    </message>
    <message>
        <source>%1 %2: Last Tx &quot;%3&quot; at %4, Tx good/bad = %5/%6</source>
        <comment>Transmission status: name, kind, last result, its time, counts</comment>
        <translation>%1 %2 : dernière TX « %3 » à %4, TX réussies/échouées = %5/%6</translation>
    </message>
    <message>
        <source>%1 %2: Last Tx &quot;None&quot;, Tx good/bad = %3/%4</source>
        <comment>Transmission status: name, kind, counts</comment>
        <translation>%1 %2 : dernière TX « aucune », TX réussies/échouées = %3/%4</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Transmit status: %1 enabled</source>
        <translation>État de transmission : %1 activées</translation>
    </message>
    <message>
        <source>Measurement count:</source>
        <translation>Nombre de mesures :</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>paramètres</translation>
    </message>
    <message>
        <source>Transmission count:</source>
        <translation>Nombre de transmissions :</translation>
    </message>
    <message>
        <source>SMS Transmission count:</source>
        <translation>Nombre de transmissions SMS :</translation>
    </message>
    <message>
        <source>Server count:</source>
        <translation>Nombre de serveurs :</translation>
    </message>
    <message>
        <source>Maintenance count:</source>
        <translation>Nombre de maintenances :</translation>
    </message>
    <message>
        <source>Action count:</source>
        <translation>Nombre d&apos;actions :</translation>
    </message>
    <message>
        <source>-- Action settings --</source>
        <translation>-- Paramètres des actions --</translation>
    </message>
    <message>
        <source>Action group count:</source>
        <translation>Nombre de groupes d&apos;actions :</translation>
    </message>
    <message>
        <source>-- Action group settings --</source>
        <translation>-- Paramètres des groupes d&apos;actions --</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Limits differ</source>
        <translation>Les limites diffèrent</translation>
    </message>
    <message>
        <source>Storage delta</source>
        <translation>Delta de stockage</translation>
    </message>
    <message>
        <source>The modem has no APN: the logger cannot send its IP transmissions. Set the APN in Modem Settings.</source>
        <translation>Le modem n&apos;a pas d&apos;APN : l&apos;enregistreur ne peut pas envoyer ses transmissions IP. Définissez l&apos;APN dans les paramètres du modem.</translation>
    </message>
</context>
<context>
    <name>QV3AntennaAim</name>
    <message>
        <source>Antenna Aim</source>
        <translation>Pointage de l&apos;antenne</translation>
    </message>
    <message>
        <source>Satellite type:</source>
        <translation>Type de satellite :</translation>
    </message>
    <message>
        <source>Satellite longitude:</source>
        <translation>Longitude du satellite :</translation>
    </message>
    <message>
        <source>Station latitude:</source>
        <translation>Latitude de la station :</translation>
    </message>
    <message>
        <source>Retrieve latitude and longitude from Quavon</source>
        <translation>Récupérer la latitude et la longitude depuis Quavon</translation>
    </message>
    <message>
        <source>Retrieve latitude and longitude from local device</source>
        <translation>Récupérer la latitude et la longitude depuis l&apos;appareil local</translation>
    </message>
    <message>
        <source>Station longitude:</source>
        <translation>Longitude de la station :</translation>
    </message>
    <message>
        <source>Antenna azimuth:</source>
        <translation>Azimut de l&apos;antenne :</translation>
    </message>
    <message>
        <source>Antenna elevation:</source>
        <translation>Élévation de l&apos;antenne :</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Calculate azimuth and elevation using current settings</source>
        <translation>Calculer l&apos;azimut et l&apos;élévation avec les paramètres actuels</translation>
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
    <name>QV3CellDiagsDlg</name>
    <message>
        <source>Cell Diagnostics</source>
        <translation>Diagnostic cellulaire</translation>
    </message>
    <message>
        <source>Cell status:</source>
        <translation>État cellulaire :</translation>
    </message>
    <message>
        <source>Cell signal strength:</source>
        <translation>Force du signal cellulaire :</translation>
    </message>
    <message>
        <source>Stop Update</source>
        <translation>Arrêter l&apos;actualisation</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Lancer l&apos;actualisation</translation>
    </message>
    <message>
        <source>Start/stop cell status update</source>
        <translation>Lancer/arrêter l&apos;actualisation de l&apos;état cellulaire</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>Envoyer un SMS</translation>
    </message>
    <message>
        <source>Command logger to send an SMS message</source>
        <translation>Demander à l&apos;enregistreur d&apos;envoyer un SMS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>QV3CellModemSettingsDlg</name>
    <message>
        <source>Modem Settings</source>
        <translation>Paramètres du modem</translation>
    </message>
    <message>
        <source>Cell APN:</source>
        <translation>APN cellulaire :</translation>
    </message>
    <message>
        <source>Cell SIM PIN:</source>
        <translation>Code PIN SIM cellulaire :</translation>
    </message>
    <message>
        <source>Cell user name:</source>
        <translation>Nom d&apos;utilisateur cellulaire :</translation>
    </message>
    <message>
        <source>Cell password:</source>
        <translation>Mot de passe cellulaire :</translation>
    </message>
    <message>
        <source>Network selection:</source>
        <translation>Choix du réseau :</translation>
    </message>
    <message>
        <source>SIM selection:</source>
        <translation>Choix de la SIM :</translation>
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
    <name>QV3CellNotificationsDlg</name>
    <message>
        <source>Cell Notifications</source>
        <translation>Notifications cellulaires</translation>
    </message>
    <message>
        <source>Cell notifications enable:</source>
        <translation>Notifications cellulaires activées :</translation>
    </message>
    <message>
        <source>Notify on boot:</source>
        <translation>Notifier au démarrage :</translation>
    </message>
    <message>
        <source>Notify on recording:</source>
        <translation>Notifier à l&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Notify on alarm:</source>
        <translation>Notifier en cas d&apos;alarme :</translation>
    </message>
    <message>
        <source>Notify on tx fail:</source>
        <translation>Notifier en cas d&apos;échec Tx :</translation>
    </message>
    <message>
        <source>Notify on SDI error:</source>
        <translation>Notifier en cas d&apos;erreur SDI :</translation>
    </message>
    <message>
        <source>Notify on meas error:</source>
        <translation>Notifier en cas d&apos;erreur de mesure :</translation>
    </message>
    <message>
        <source>Notify on any error:</source>
        <translation>Notifier pour toute erreur :</translation>
    </message>
    <message>
        <source>SMS notify phone A:</source>
        <translation>Téléphone A notification SMS :</translation>
    </message>
    <message>
        <source>SMS notify phone B:</source>
        <translation>Téléphone B notification SMS :</translation>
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
    <name>QV3DeviceView</name>
    <message>
        <source>Disconnect</source>
        <comment>As in, press to disconnect from station</comment>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>As in, press to connect to station</comment>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Setup Differences</source>
        <translation>Différences de configuration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QV3ErrorString</name>
    <message>
        <source>SD Card Failure</source>
        <translation>Défaillance de la carte SD</translation>
    </message>
    <message>
        <source>Modem Timeout</source>
        <translation>Délai du modem dépassé</translation>
    </message>
</context>
<context>
    <name>QV3Errors</name>
    <message>
        <source>!!!SYSTEM ERROR!!!</source>
        <translation>!!!ERREUR SYSTÈME!!!</translation>
    </message>
    <message>
        <source>Operational Errors:</source>
        <translation>Erreurs de fonctionnement :</translation>
    </message>
    <message>
        <source>Hardware Errors:</source>
        <translation>Erreurs matérielles :</translation>
    </message>
    <message>
        <source> once at </source>
        <translation> une fois à </translation>
    </message>
    <message>
        <source>: %1 times; first at </source>
        <translation>: %1 fois ; la première à </translation>
    </message>
    <message>
        <source>, last at </source>
        <translation>, la dernière à </translation>
    </message>
</context>
<context>
    <name>QV3GPS</name>
    <message>
        <source>GPS Status</source>
        <translation>État du GPS</translation>
    </message>
    <message>
        <source>GPS Signal Strength</source>
        <translation>Force du signal GPS</translation>
    </message>
    <message>
        <source>Carrier to Noise Ratio (C/No)</source>
        <translation>Rapport porteuse/bruit (C/No)</translation>
    </message>
    <message>
        <source>Satellite ID</source>
        <translation>ID du satellite</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh GPS status and signal strength graph</source>
        <translation>Actualiser l&apos;état du GPS et le graphique de force du signal</translation>
    </message>
    <message>
        <source>Start Sync</source>
        <translation>Lancer la synchro</translation>
    </message>
    <message>
        <source>Command Quavon to start a GPS sync</source>
        <translation>Demander à Quavon de lancer une synchronisation GPS</translation>
    </message>
    <message>
        <source>Local Time Offset (min):</source>
        <translation>Décalage heure locale (min) :</translation>
    </message>
</context>
<context>
    <name>QV3GpVarsDlg</name>
    <message>
        <source>General Purpose Variables</source>
        <translation>Variables à usage général</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QV3IpWhitelistDlg</name>
    <message>
        <source>Whitelist IP Addresses</source>
        <translation>Liste blanche d&apos;adresses IP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Remote whitelist change</source>
        <translation>Modification à distance de la liste blanche</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples :</translation>
    </message>
    <message>
        <source>(single address)</source>
        <translation>(adresse unique)</translation>
    </message>
    <message>
        <source>(address mask)</source>
        <translation>(masque d&apos;adresse)</translation>
    </message>
    <message>
        <source>(address range)</source>
        <translation>(plage d&apos;adresses)</translation>
    </message>
    <message>
        <source>Whitelist IP</source>
        <translation>IP autorisée n°</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QV3IridiumDiagsDlg</name>
    <message>
        <source>Iridium Diagnostics</source>
        <translation>Diagnostic Iridium</translation>
    </message>
    <message>
        <source>Iridium status:</source>
        <translation>État Iridium :</translation>
    </message>
    <message>
        <source>Iridium signal strength:</source>
        <translation>Force du signal Iridium :</translation>
    </message>
    <message>
        <source>Stop Update</source>
        <translation>Arrêter l&apos;actualisation</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Lancer l&apos;actualisation</translation>
    </message>
    <message>
        <source>Start/stop iridium status update</source>
        <translation>Lancer/arrêter l&apos;actualisation de l&apos;état Iridium</translation>
    </message>
    <message>
        <source>Message Check</source>
        <translation>Vérifier les messages</translation>
    </message>
    <message>
        <source>Command station to check for incoming messages via Iridium</source>
        <translation>Demander à la station de vérifier les messages entrants via Iridium</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>QV3MeasurementsDetail</name>
    <message>
        <source>Equation Help</source>
        <translation>Aide sur les équations</translation>
    </message>
    <message>
        <source>Equation Syntax:</source>
        <translation>Syntaxe des équations :</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Change...</source>
        <extracomment>Text of button to change icon image</extracomment>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Sensor Template...</source>
        <translation>Modèle de capteur...</translation>
    </message>
    <message>
        <source>M%1 Defaults</source>
        <extracomment>Button text to set measurement to default values</extracomment>
        <translation>Valeurs par défaut M%1</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Active :</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>Measure type:</source>
        <translation>Type de mesure :</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle :</translation>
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
        <source>Right digits:</source>
        <translation>Décimales :</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unités :</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>&apos;%1&apos; requires no additional configuration</source>
        <translation>« %1 » ne nécessite aucune configuration supplémentaire</translation>
    </message>
    <message>
        <source>Wind result:</source>
        <translation>Résultat vent :</translation>
    </message>
    <message>
        <source>Speed index:</source>
        <translation>Indice de vitesse :</translation>
    </message>
    <message>
        <source>Direction index:</source>
        <translation>Indice de direction :</translation>
    </message>
    <message>
        <source>Analog type:</source>
        <translation>Type analogique :</translation>
    </message>
    <message>
        <source>Input range:</source>
        <translation>Plage d&apos;entrée :</translation>
    </message>
    <message>
        <source>Digital type:</source>
        <translation>Type numérique :</translation>
    </message>
    <message>
        <source>DC high or AC low:</source>
        <translation>CC haut ou CA bas :</translation>
    </message>
    <message>
        <source>Rollover:</source>
        <translation>Débordement :</translation>
    </message>
    <message>
        <source>Debounce:</source>
        <translation>Anti-rebond :</translation>
    </message>
    <message>
        <source>SDI-12 port:</source>
        <translation>Port SDI-12 :</translation>
    </message>
    <message>
        <source>SDI-12 address:</source>
        <translation>Adresse SDI-12 :</translation>
    </message>
    <message>
        <source>SDI-12 command:</source>
        <translation>Commande SDI-12 :</translation>
    </message>
    <message>
        <source>SDI-12 param:</source>
        <translation>Param. SDI-12 :</translation>
    </message>
    <message>
        <source>Send SDI-12 Command</source>
        <translation>Envoyer une commande SDI-12</translation>
    </message>
    <message>
        <source>Modbus port:</source>
        <translation>Port Modbus :</translation>
    </message>
    <message>
        <source>Modbus device id:</source>
        <translation>ID d&apos;appareil Modbus :</translation>
    </message>
    <message>
        <source>Modbus reg type:</source>
        <translation>Type de registre Modbus :</translation>
    </message>
    <message>
        <source>Modbus reg number:</source>
        <translation>N° de registre Modbus :</translation>
    </message>
    <message>
        <source>Modbus value:</source>
        <translation>Valeur Modbus :</translation>
    </message>
    <message>
        <source>Modbus MSW:</source>
        <translation>MSW Modbus :</translation>
    </message>
    <message>
        <source>Modbus timeout secs:</source>
        <translation>Délai Modbus (s) :</translation>
    </message>
    <message>
        <source>Modbus retries:</source>
        <translation>Tentatives Modbus :</translation>
    </message>
    <message>
        <source>Accumulation reset:</source>
        <translation>RAZ du cumul :</translation>
    </message>
    <message>
        <source>Accu reset hour:</source>
        <translation>Heure RAZ cumul :</translation>
    </message>
    <message>
        <source>Accu reset day:</source>
        <translation>Jour RAZ cumul :</translation>
    </message>
    <message>
        <source>Accu reset month:</source>
        <translation>Mois RAZ cumul :</translation>
    </message>
    <message>
        <source>Warmup secs:</source>
        <translation>Préchauffage (s) :</translation>
    </message>
    <message>
        <source>Meta index:</source>
        <translation>Indice méta :</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Averaging time:</source>
        <translation>Durée de moyennage :</translation>
    </message>
    <message>
        <source>Averaging Time</source>
        <translation>Durée de moyennage</translation>
    </message>
    <message>
        <source>Sampling interval:</source>
        <translation>Intervalle d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Subsamples:</source>
        <translation>Sous-échantillons :</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Pente :</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>Use script:</source>
        <translation>Utiliser un script :</translation>
    </message>
    <message>
        <source>Script function:</source>
        <translation>Fonction du script :</translation>
    </message>
    <message>
        <source>Use equation</source>
        <translation>Utiliser une équation</translation>
    </message>
    <message>
        <source>Warning: Equation length exceeds 125 chars!</source>
        <translation>Attention : l&apos;équation dépasse 125 caractères !</translation>
    </message>
    <message>
        <source>Template...</source>
        <translation>Modèle...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Alarm 1:</source>
        <translation>Alarme 1 :</translation>
    </message>
    <message>
        <source>Alarm 2:</source>
        <translation>Alarme 2 :</translation>
    </message>
    <message>
        <source>Alarm 3:</source>
        <translation>Alarme 3 :</translation>
    </message>
    <message>
        <source>Alarm tx mode:</source>
        <translation>Mode Tx alarme :</translation>
    </message>
    <message>
        <source>Deadband:</source>
        <translation>Bande morte :</translation>
    </message>
    <message>
        <source>ROC interval:</source>
        <translation>Intervalle ROC :</translation>
    </message>
    <message>
        <source>Alarm logging:</source>
        <translation>Enregistrement des alarmes :</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Logging:</source>
        <translation>Enregistrement :</translation>
    </message>
    <message>
        <source>Logging interval:</source>
        <translation>Intervalle d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Logging Interval</source>
        <translation>Intervalle d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Log error value:</source>
        <translation>Enregistrer la valeur d&apos;erreur :</translation>
    </message>
    <message>
        <source>Tx Content</source>
        <translation>Contenu Tx</translation>
    </message>
    <message>
        <source>Telemetry:</source>
        <translation>Télémétrie :</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>Tx data content</source>
        <translation>Contenu des données Tx</translation>
    </message>
    <message>
        <source>Tx data time</source>
        <translation>Heure des données Tx</translation>
    </message>
    <message>
        <source>Tx Data Time</source>
        <translation>Heure des données Tx</translation>
    </message>
    <message>
        <source>Tx data interval</source>
        <translation>Intervalle des données Tx</translation>
    </message>
    <message>
        <source>Tx Data Interval</source>
        <translation>Intervalle des données Tx</translation>
    </message>
    <message>
        <source>No redundant data:</source>
        <translation>Pas de données redondantes :</translation>
    </message>
    <message>
        <source>Data Duration</source>
        <translation>Durée des données</translation>
    </message>
    <message>
        <source>Tx data duration</source>
        <translation>Durée des données Tx</translation>
    </message>
    <message>
        <source>Tx Data Duration</source>
        <translation>Durée des données Tx</translation>
    </message>
    <message>
        <source>Number of values to tx</source>
        <translation>Nombre de valeurs à transmettre</translation>
    </message>
    <message>
        <source>Last reading:</source>
        <translation>Dernière lecture :</translation>
    </message>
    <message>
        <source>Time of last:</source>
        <translation>Heure de la dernière :</translation>
    </message>
    <message>
        <source>Time of next:</source>
        <translation>Heure de la prochaine :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Retrieve updated last and next values for this measurement</source>
        <translation>Récupérer les dernières et prochaines valeurs à jour de cette mesure</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Force logger to take a new reading</source>
        <translation>Forcer l&apos;enregistreur à effectuer une nouvelle lecture</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Étalonner...</translation>
    </message>
    <message>
        <source>Compute and set Offset based on expected/desired value of reading</source>
        <translation>Calculer et régler le décalage d&apos;après la valeur attendue/souhaitée de la lecture</translation>
    </message>
    <message>
        <source>Live Poll...</source>
        <translation>Interrogation en direct...</translation>
    </message>
    <message>
        <source>Open dialog used for polling for live data readings</source>
        <translation>Ouvrir la boîte de dialogue d&apos;interrogation des lectures en direct</translation>
    </message>
</context>
<context>
    <name>QV3MeasurementsTab</name>
    <message>
        <source>Measurement %1</source>
        <translation>Mesure %1</translation>
    </message>
</context>
<context>
    <name>QV3PasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Password protection:</source>
        <translation>Protection par mot de passe :</translation>
    </message>
    <message>
        <source>No passwords required for changing the setup, forcing and calibrating measurements, or reading data</source>
        <translation>Aucun mot de passe requis pour modifier la configuration, forcer et étalonner les mesures ou lire les données</translation>
    </message>
    <message>
        <source>Password required for changing the setup. No passwords required for forcing and calibrating measurements, or reading data.</source>
        <translation>Mot de passe requis pour modifier la configuration. Aucun mot de passe requis pour forcer et étalonner les mesures ou lire les données.</translation>
    </message>
    <message>
        <source>Passwords required for changing the setup, and forcing and calibrating measurements. No password required for reading data.</source>
        <translation>Mots de passe requis pour modifier la configuration et pour forcer et étalonner les mesures. Aucun mot de passe requis pour lire les données.</translation>
    </message>
    <message>
        <source>Passwords required for changing the setup, forcing and calibrating measurements, and reading data.</source>
        <translation>Mots de passe requis pour modifier la configuration, forcer et étalonner les mesures et lire les données.</translation>
    </message>
    <message>
        <source>Setup password:</source>
        <translation>Mot de passe de configuration :</translation>
    </message>
    <message>
        <source>(retype)</source>
        <translation>(confirmation)</translation>
    </message>
    <message>
        <source>Maintenance password:</source>
        <translation>Mot de passe de maintenance :</translation>
    </message>
    <message>
        <source>Read password:</source>
        <translation>Mot de passe de lecture :</translation>
    </message>
    <message>
        <source>Show password text</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Remote password change</source>
        <translation>Modification à distance du mot de passe</translation>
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
    <name>QV3QuickStatusDlg</name>
    <message>
        <source>Station Status</source>
        <translation>État de la station</translation>
    </message>
    <message>
        <source>The setup has changed! The values shown here reflect what&apos;s actually in the station, not the changes you made in Quillmar</source>
        <translation>La configuration a été modifiée ! Les valeurs affichées ici reflètent le contenu réel de la station, et non les modifications effectuées dans Quillmar</translation>
    </message>
    <message>
        <source>Do not automatically show this dialog</source>
        <translation>Ne pas afficher automatiquement cette boîte de dialogue</translation>
    </message>
    <message>
        <source>Disconnect and Close</source>
        <translation>Déconnecter et fermer</translation>
    </message>
    <message>
        <source>Return to Setup</source>
        <translation>Retour à la configuration</translation>
    </message>
</context>
<context>
    <name>QV3Scripts</name>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Script Setup %1</source>
        <translation>Configuration du script %1</translation>
    </message>
</context>
<context>
    <name>QV3ScriptsDetail</name>
    <message>
        <source>Script test results:</source>
        <translation>Résultats du test du script :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QV3ScriptsFileDetail</name>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>Functions Available:</source>
        <translation>Fonctions disponibles :</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>Nom de la fonction</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Missing Functions:</source>
        <translation>Fonctions manquantes :</translation>
    </message>
    <message>
        <source>Open Script File...</source>
        <translation>Ouvrir un fichier de script...</translation>
    </message>
    <message>
        <source>Open a new script file in Quillmar</source>
        <translation>Ouvrir un nouveau fichier de script dans Quillmar</translation>
    </message>
    <message>
        <source>Remove Script File...</source>
        <translation>Retirer le fichier de script...</translation>
    </message>
    <message>
        <source>Remove script file from Quillmar</source>
        <translation>Retirer le fichier de script de Quillmar</translation>
    </message>
    <message>
        <source>Share Script File...</source>
        <translation>Partager le fichier de script...</translation>
    </message>
    <message>
        <source>Save Script File As...</source>
        <translation>Enregistrer le fichier de script sous...</translation>
    </message>
    <message>
        <source>Save script file outside of Quillmar</source>
        <translation>Enregistrer le fichier de script hors de Quillmar</translation>
    </message>
    <message>
        <source>Test Script File...</source>
        <translation>Tester le fichier de script...</translation>
    </message>
    <message>
        <source>Test script file in Quavon</source>
        <translation>Tester le fichier de script dans Quavon</translation>
    </message>
    <message>
        <source>Script Text</source>
        <translation>Texte du script</translation>
    </message>
    <message>
        <source>Script Status</source>
        <translation>État du script</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh script status</source>
        <translation>Actualiser l&apos;état du script</translation>
    </message>
    <message>
        <source>(Ln %1, Col %2)</source>
        <extracomment>Where the cursor stands in the script text: line and column</extracomment>
        <translation>(Lig. %1, Col. %2)</translation>
    </message>
</context>
<context>
    <name>QV3ScriptsMaster</name>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message numerus="yes">
        <source>%n functions available</source>
        <translation>
            <numerusform>%n fonction disponible</numerusform>
            <numerusform>%n fonctions disponibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n functions used</source>
        <translation>
            <numerusform>%n fonction utilisée</numerusform>
            <numerusform>%n fonctions utilisées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks active</source>
        <translation>
            <numerusform>%n tâche active</numerusform>
            <numerusform>%n tâches actives</numerusform>
        </translation>
    </message>
    <message>
        <source>Script File Details</source>
        <translation>Détails du fichier de script</translation>
    </message>
</context>
<context>
    <name>QV3ScriptsTaskDetail</name>
    <message>
        <source>Active:</source>
        <translation>Active :</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>Script function:</source>
        <translation>Fonction du script :</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Déclencheur :</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <extracomment>Short for scheduled time</extracomment>
        <translation>Heure planifiée</translation>
    </message>
    <message>
        <source>Scheduled Interval</source>
        <translation>Intervalle planifié</translation>
    </message>
    <message>
        <source>Defaults...</source>
        <translation>Valeurs par défaut...</translation>
    </message>
    <message>
        <source>Set settings to defaults for current script task</source>
        <translation>Rétablir les paramètres par défaut de la tâche de script actuelle</translation>
    </message>
    <message>
        <source>Script Text</source>
        <translation>Texte du script</translation>
    </message>
    <message>
        <source>Test Script Task...</source>
        <translation>Tester la tâche de script...</translation>
    </message>
    <message>
        <source>Test script file in station</source>
        <translation>Tester le fichier de script dans la station</translation>
    </message>
    <message>
        <source>Run Script Now...</source>
        <translation>Exécuter le script maintenant...</translation>
    </message>
    <message>
        <source>Run script file in station</source>
        <translation>Exécuter le fichier de script dans la station</translation>
    </message>
</context>
<context>
    <name>QV3Telemetry</name>
    <message>
        <source>Telemetry Setup %1</source>
        <translation>Configuration de la télémétrie %1</translation>
    </message>
</context>
<context>
    <name>QV3TelemetryDetail</name>
    <message>
        <source>Telemetry Setup</source>
        <translation>Configuration de la télémétrie</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Activée :</translation>
    </message>
    <message>
        <source>Radio type:</source>
        <translation>Type de radio :</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type de transmission :</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>Note: Iridium radio must be enabled under &quot;Other Setup&quot; for transmissions to occur</source>
        <translation>Remarque : la radio Iridium doit être activée dans « Autre configuration » pour que les transmissions aient lieu</translation>
    </message>
    <message>
        <source>Transmission Schedule</source>
        <translation>Planification des transmissions</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Heure planifiée :</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <translation>Heure planifiée</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Intervalle planifié :</translation>
    </message>
    <message>
        <source>Scheduled Interval</source>
        <translation>Intervalle planifié</translation>
    </message>
    <message>
        <source>Alarm interval:</source>
        <translation>Intervalle d&apos;alarme :</translation>
    </message>
    <message>
        <source>Alarm Interval</source>
        <translation>Intervalle d&apos;alarme</translation>
    </message>
    <message>
        <source>Burst interval:</source>
        <translation>Intervalle de rafale :</translation>
    </message>
    <message>
        <source>Burst Interval</source>
        <translation>Intervalle de rafale</translation>
    </message>
    <message>
        <source>Number of txs per burst:</source>
        <translation>Nombre de Tx par rafale :</translation>
    </message>
    <message>
        <source>Window length:</source>
        <translation>Durée de la fenêtre :</translation>
    </message>
    <message>
        <source>Window Length</source>
        <translation>Durée de la fenêtre</translation>
    </message>
    <message>
        <source>Window center enable:</source>
        <translation>Centrage de la fenêtre activé :</translation>
    </message>
    <message>
        <source>Transmission Setup</source>
        <translation>Configuration de la transmission</translation>
    </message>
    <message>
        <source>Satellite type:</source>
        <translation>Type de satellite :</translation>
    </message>
    <message>
        <source>Satellite ID:</source>
        <translation>ID du satellite :</translation>
    </message>
    <message>
        <source>INSAT 2nd ID:</source>
        <translation>2e ID INSAT :</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>SCD channel:</source>
        <translation>Canal SCD :</translation>
    </message>
    <message>
        <source>*Satellite ID shared between TX1 Scheduled and TX2 Random</source>
        <translation>*ID du satellite partagé entre TX1 planifiée et TX2 aléatoire</translation>
    </message>
    <message>
        <source>Antenna Option</source>
        <translation>Option d&apos;antenne</translation>
    </message>
    <message>
        <source>YAGI (10 to 11 dB Gain)</source>
        <translation>YAGI (gain de 10 à 11 dB)</translation>
    </message>
    <message>
        <source>Dome/Hat (5.5 to 8 dB Gain)</source>
        <translation>Dôme/chapeau (gain de 5,5 à 8 dB)</translation>
    </message>
    <message>
        <source>Omni (3 dB Gain)</source>
        <translation>Omni (gain de 3 dB)</translation>
    </message>
    <message>
        <source>Power output in Watts:</source>
        <translation>Puissance de sortie en watts :</translation>
    </message>
    <message>
        <source>*Antenna setting invalid! Please select antenna type</source>
        <translation>*Réglage d&apos;antenne non valide ! Veuillez choisir le type d&apos;antenne</translation>
    </message>
    <message>
        <source>*Antenna setting shared between TX1 Scheduled and TX2 Random</source>
        <translation>*Réglage d&apos;antenne partagé entre TX1 planifiée et TX2 aléatoire</translation>
    </message>
    <message>
        <source>Tx mode:</source>
        <translation>Mode Tx :</translation>
    </message>
    <message>
        <source>Secure:</source>
        <translation>Sécurisé :</translation>
    </message>
    <message>
        <source>Server path:</source>
        <translation>Chemin du serveur :</translation>
    </message>
    <message>
        <source>FTP path:</source>
        <translation>Chemin FTP :</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocole :</translation>
    </message>
    <message>
        <source>Main server:</source>
        <translation>Serveur principal :</translation>
    </message>
    <message>
        <source>Backup server:</source>
        <translation>Serveur de secours :</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Port du serveur :</translation>
    </message>
    <message>
        <source>Server username:</source>
        <translation>Utilisateur du serveur :</translation>
    </message>
    <message>
        <source>Server password:</source>
        <translation>Mot de passe du serveur :</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>Mode FTP :</translation>
    </message>
    <message>
        <source>SMS tx phone A:</source>
        <translation>Téléphone A Tx SMS :</translation>
    </message>
    <message>
        <source>SMS tx phone B:</source>
        <translation>Téléphone B Tx SMS :</translation>
    </message>
    <message>
        <source>SMS tx phone C:</source>
        <translation>Téléphone C Tx SMS :</translation>
    </message>
    <message>
        <source>Transmission Format</source>
        <translation>Format de transmission</translation>
    </message>
    <message>
        <source>Data source:</source>
        <translation>Source des données :</translation>
    </message>
    <message>
        <source>System will transmit files from SD Card instead of measurement data</source>
        <translation>Le système transmettra des fichiers de la carte SD au lieu des données de mesure</translation>
    </message>
    <message>
        <source>Tx format:</source>
        <translation>Format Tx :</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Format de date :</translation>
    </message>
    <message>
        <source>Custom script format:</source>
        <translation>Format de script personnalisé :</translation>
    </message>
    <message>
        <source>Script format function:</source>
        <translation>Fonction de format du script :</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Circular buffer enable:</source>
        <translation>Tampon circulaire activé :</translation>
    </message>
    <message>
        <source>Tx all that can fit:</source>
        <translation>Transmettre le maximum possible :</translation>
    </message>
    <message>
        <source>Bytes to Tx at a time:</source>
        <translation>Octets à transmettre à la fois :</translation>
    </message>
    <message>
        <source>Dumb logger mode:</source>
        <translation>Mode enregistreur simple :</translation>
    </message>
    <message>
        <source>ASCII Column</source>
        <translation>ASCII Column</translation>
    </message>
    <message>
        <source>Append Options</source>
        <translation>Options d&apos;ajout</translation>
    </message>
    <message>
        <source>Use SHEF codes:</source>
        <translation>Utiliser les codes SHEF :</translation>
    </message>
    <message>
        <source>Battery voltage:</source>
        <translation>Tension de la batterie :</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Nom de la station :</translation>
    </message>
    <message>
        <source>Tx time:</source>
        <translation>Heure Tx :</translation>
    </message>
    <message>
        <source>Tx fwd/ref power:</source>
        <translation>Puissance Tx directe/réfléchie :</translation>
    </message>
    <message>
        <source>Temp during last tx:</source>
        <translation>Temp. pendant la dernière Tx :</translation>
    </message>
    <message>
        <source>Serial no:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Tx count:</source>
        <translation>Nombre de Tx :</translation>
    </message>
    <message>
        <source>Lat/Long:</source>
        <translation>Lat/Long :</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Nouvelle tentative</translation>
    </message>
    <message>
        <source>Retransmit:</source>
        <translation>Retransmettre :</translation>
    </message>
    <message>
        <source>Max tx time (min):</source>
        <translation>Durée Tx max. (min) :</translation>
    </message>
    <message>
        <source>Max files per TX:</source>
        <translation>Fichiers max. par Tx :</translation>
    </message>
    <message>
        <source>File expiry period (min):</source>
        <translation>Durée de validité des fichiers (min) :</translation>
    </message>
    <message>
        <source>Missing Reading Prevention</source>
        <translation>Prévention des lectures manquantes</translation>
    </message>
    <message>
        <source>Sensor cutoff offset:</source>
        <translation>Décalage de coupure capteur :</translation>
    </message>
    <message>
        <source>Cutoff Offset</source>
        <translation>Décalage de coupure</translation>
    </message>
    <message>
        <source>Skip first missing:</source>
        <translation>Ignorer la première manquante :</translation>
    </message>
    <message>
        <source>Telemetry Status</source>
        <translation>État de la télémétrie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Retrieve new telemetry status from station</source>
        <translation>Récupérer le nouvel état de télémétrie auprès de la station</translation>
    </message>
    <message>
        <source>Clear Counts</source>
        <translation>Effacer les compteurs</translation>
    </message>
    <message>
        <source>Clears the status and clears the transmission counts</source>
        <translation>Efface l&apos;état et les compteurs de transmissions</translation>
    </message>
    <message>
        <source>Transmit Now</source>
        <translation>Transmettre maintenant</translation>
    </message>
    <message>
        <source>Command station to transmit now</source>
        <translation>Demander à la station de transmettre maintenant</translation>
    </message>
    <message>
        <source>Show Tx Data</source>
        <translation>Afficher les données Tx</translation>
    </message>
    <message>
        <source>Show information about transmission buffer data</source>
        <translation>Afficher les informations sur les données du tampon de transmission</translation>
    </message>
    <message>
        <source>Send to Tavrin</source>
        <translation>Envoyer à Tavrin</translation>
    </message>
    <message>
        <source>Command Quavon to initiate a test GOES transmission on the Tavrin satellite ID</source>
        <translation>Demander à Quavon de lancer une transmission GOES de test sur l&apos;ID de satellite Tavrin</translation>
    </message>
    <message>
        <source>Antenna Aim</source>
        <translation>Pointage de l&apos;antenne</translation>
    </message>
    <message>
        <source>Determine ideal elevation and azimuth for antenna positioning</source>
        <translation>Déterminer l&apos;élévation et l&apos;azimut idéaux pour le positionnement de l&apos;antenne</translation>
    </message>
    <message>
        <source>Radio Diags...</source>
        <translation>Diagnostic radio...</translation>
    </message>
    <message>
        <source>Show radio diagnostics dialog</source>
        <translation>Afficher la boîte de dialogue de diagnostic radio</translation>
    </message>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Tx data:</source>
        <translation>Données Tx :</translation>
    </message>
</context>
<context>
    <name>QV3TelemetryMaster</name>
    <message>
        <source>Telemetry Setups (%1/%2)</source>
        <translation>Configurations de télémétrie (%1/%2)</translation>
    </message>
</context>
<context>
    <name>QV3TxStatusString</name>
    <message>
        <source>Scheduled</source>
        <translation>Planifiée</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Last Tx:</source>
        <translation>Dernière Tx :</translation>
    </message>
    <message>
        <source>Next Tx:</source>
        <translation>Prochaine Tx :</translation>
    </message>
    <message>
        <source>Next tx:</source>
        <translation>Prochaine Tx :</translation>
    </message>
    <message>
        <source>succeeded</source>
        <translation>réussie</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échouée</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>rescheduled</source>
        <translation>replanifiée</translation>
    </message>
    <message>
        <source>was a test tx</source>
        <translation>était une Tx de test</translation>
    </message>
    <message>
        <source>modem not detected</source>
        <translation>modem non détecté</translation>
    </message>
    <message>
        <source>modem comm error</source>
        <translation>erreur de communication du modem</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>pas de réseau</translation>
    </message>
    <message>
        <source>SIM error</source>
        <translation>erreur SIM</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>serveur introuvable</translation>
    </message>
    <message>
        <source>cannot register</source>
        <translation>enregistrement impossible</translation>
    </message>
    <message>
        <source>no data service</source>
        <translation>pas de service de données</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Tx good/bad:</source>
        <translation>Tx réussies/échouées :</translation>
    </message>
</context>
<context>
    <name>QV3Upgrade</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SDI12</name>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Commande :</translation>
    </message>
    <message>
        <source>SDI-12 Over RS-485:</source>
        <translation>SDI-12 sur RS-485 :</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Sends the command to the SDI-12 device at the indicated address</source>
        <translation>Envoie la commande à l&apos;appareil SDI-12 situé à l&apos;adresse indiquée</translation>
    </message>
    <message>
        <source>SDI-12 history:</source>
        <translation>Historique SDI-12 :</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Stop Find</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>Find Devices</source>
        <translation>Rechercher des appareils</translation>
    </message>
    <message>
        <source>Searches SDI-12 bus for devices by sending identity commands to all addresses</source>
        <translation>Recherche des appareils sur le bus SDI-12 en envoyant des commandes d&apos;identification à toutes les adresses</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clears the SDI-12 command history, above</source>
        <translation>Efface l&apos;historique des commandes SDI-12 ci-dessus</translation>
    </message>
</context>
<context>
    <name>SDI12Dlg</name>
    <message>
        <source>Quillmar SDI-12 Command</source>
        <translation>Commande SDI-12 Quillmar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>SendSMSDlg</name>
    <message>
        <source>Phone number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
</context>
<context>
    <name>SendToTavrinDlg</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Send test tx to Tavrin?</source>
        <translation>Envoyer une Tx de test à Tavrin ?</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>Sync GPS</source>
        <translation>Synchro GPS</translation>
    </message>
    <message>
        <source>Send to Tavrin</source>
        <translation>Envoyer à Tavrin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SensorPictureMenu</name>
    <message>
        <source>Expand...</source>
        <translation>Agrandir...</translation>
    </message>
    <message>
        <source>Open Externally...</source>
        <extracomment>As in, image in external program</extracomment>
        <translation>Ouvrir en externe...</translation>
    </message>
    <message>
        <source>Use Default</source>
        <extracomment>As in, use default image</extracomment>
        <translation>Utiliser l&apos;image par défaut</translation>
    </message>
    <message>
        <source>Choose...</source>
        <extracomment>As in, choose image</extracomment>
        <translation>Choisir...</translation>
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
    <name>SetClock</name>
    <message>
        <source>Current Station Time*</source>
        <translation>Heure actuelle de la station*</translation>
    </message>
    <message>
        <source>Current Station Time</source>
        <translation>Heure actuelle de la station</translation>
    </message>
    <message>
        <source>Stop Update</source>
        <translation>Arrêter l&apos;actualisation</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Lancer l&apos;actualisation</translation>
    </message>
    <message>
        <source>New Station Time</source>
        <translation>Nouvelle heure de la station</translation>
    </message>
    <message>
        <source>Set clock using PC time</source>
        <translation>Régler l&apos;horloge sur l&apos;heure du PC</translation>
    </message>
    <message>
        <source>Apply DST offset</source>
        <translation>Appliquer le décalage de l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Régler l&apos;horloge</translation>
    </message>
    <message>
        <source>Please note some stations automatically set their time based on a reference time (e.g., GOES, Iridium, GPS, etc.), and support entering a local time offset in the station setup.</source>
        <translation>Veuillez noter que certaines stations règlent automatiquement leur heure sur une heure de référence (par ex. GOES, Iridium, GPS, etc.) et permettent de saisir un décalage d&apos;heure locale dans la configuration de la station.</translation>
    </message>
</context>
<context>
    <name>SetClockDlg</name>
    <message>
        <source>Set Clock</source>
        <translation>Régler l&apos;horloge</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SetupDifferencesDlg</name>
    <message>
        <source>Setup Differences</source>
        <translation>Différences de configuration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SetupSyncDlg</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>The setup has changed!</source>
        <translation>La configuration a été modifiée !</translation>
    </message>
    <message>
        <source>Station reboot is required</source>
        <translation>Redémarrage de la station nécessaire</translation>
    </message>
    <message>
        <source>Send Setup to Station and Reboot</source>
        <translation>Envoyer la configuration à la station et redémarrer</translation>
    </message>
    <message>
        <source>Send Setup to Station</source>
        <translation>Envoyer la configuration à la station</translation>
    </message>
    <message>
        <source>Sends the setup you currently see in Quillmar to the station</source>
        <translation>Envoie à la station la configuration actuellement affichée dans Quillmar</translation>
    </message>
    <message>
        <source>Station will reboot and Quillmar will disconnect.</source>
        <translation>La station va redémarrer et Quillmar va se déconnecter.</translation>
    </message>
    <message>
        <source>Get Setup from Station</source>
        <translation>Récupérer la configuration de la station</translation>
    </message>
    <message>
        <source>Gets the setup from the station and saves it in Quillmar</source>
        <translation>Récupère la configuration de la station et l&apos;enregistre dans Quillmar</translation>
    </message>
    <message>
        <source>View Differences</source>
        <translation>Voir les différences</translation>
    </message>
    <message>
        <source>Opens a dialog showing differences between the setups in Quillmar and the station</source>
        <translation>Ouvre une boîte de dialogue présentant les différences entre les configurations de Quillmar et de la station</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Closes dialog without making any changes to the setup in Quillmar or the station</source>
        <translation>Ferme la boîte de dialogue sans modifier la configuration dans Quillmar ni dans la station</translation>
    </message>
    <message>
        <source>Quillmar has not read this station&apos;s setup yet.</source>
        <translation>Quillmar n&apos;a pas encore lu la configuration de cette station.</translation>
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
    <name>StationPassword</name>
    <message>
        <source>A password may hold at most %1 characters: letters, digits and the signs of printable ASCII, without blanks, &quot;,&quot; and &quot;=&quot;. Nothing was changed.</source>
        <translation>Un mot de passe peut contenir au plus %1 caractères : lettres, chiffres et signes de l’ASCII imprimable, sans espaces, « , » ni « = ». Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>SystemLengthDlg</name>
    <message>
        <source>System Length</source>
        <translation>Longueur du système</translation>
    </message>
    <message>
        <source>System Length (</source>
        <translation>Longueur du système (</translation>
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
    <name>TCellProviderPresets</name>
    <message>
        <source>The providers database is not open.</source>
        <translation>La base des opérateurs n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no region of the providers table.</source>
        <translation>« %1 » n&apos;est pas une région de la table des opérateurs.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character the providers database cannot keep (U+%2).</source>
        <translation>« %1 » contient un caractère que la base de données des fournisseurs ne peut pas conserver (U+%2).</translation>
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
    <message>
        <source>Waiting for the link to be free...</source>
        <translation>En attente que la liaison soit libre...</translation>
    </message>
    <message>
        <source>Waiting for the station to stop sending...</source>
        <translation>Attente de la fin de l&apos;envoi de la station...</translation>
    </message>
    <message>
        <source>The command was not sent: the station is still sending the log it was told to stop. Try again once it has finished, or disconnect.</source>
        <translation>La commande n&apos;a pas été envoyée : la station envoie encore le journal qu&apos;on lui a demandé d&apos;arrêter. Réessayez lorsqu&apos;elle aura terminé, ou déconnectez-vous.</translation>
    </message>
    <message>
        <source>The password holds a character a station&apos;s log-in does not take (only letters, digits, blanks and the printable signs of ASCII). Nothing was sent: log in again with the station&apos;s password.</source>
        <translation>Le mot de passe contient un caractère que la connexion d&apos;une station n&apos;accepte pas (seulement des lettres, des chiffres, des espaces et les signes imprimables de l&apos;ASCII). Rien n&apos;a été envoyé : reconnectez-vous avec le mot de passe de la station.</translation>
    </message>
</context>
<context>
    <name>TCmdHandler</name>
    <message>
        <source>The station link is not ready.</source>
        <translation>La liaison avec la station n&apos;est pas prête.</translation>
    </message>
</context>
<context>
    <name>TConnectView</name>
    <message>
        <source>The Rirovazide user name or password contains characters that cannot be sent. Nothing was sent.</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe Rirovazide contient des caractères qui ne peuvent pas être envoyés. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Could not connect to the Rirovazide service: %1</source>
        <translation>Impossible de se connecter au service Rirovazide : %1</translation>
    </message>
    <message>
        <source>The link to the Rirovazide service ended before the station names arrived: %1</source>
        <translation>La connexion au service Rirovazide s&apos;est terminée avant l&apos;arrivée des noms de stations : %1</translation>
    </message>
    <message numerus="yes">
        <source>Could not connect to the Rirovazide service within %n second(s).</source>
        <translation>
            <numerusform>Impossible de se connecter au service Rirovazide en %n seconde.</numerusform>
            <numerusform>Impossible de se connecter au service Rirovazide en %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Rirovazide service did not greet within %n second(s); the login was not sent.</source>
        <translation>
            <numerusform>Le service Rirovazide ne s&apos;est pas annoncé en %n seconde ; l&apos;identification n&apos;a pas été envoyée.</numerusform>
            <numerusform>Le service Rirovazide ne s&apos;est pas annoncé en %n secondes ; l&apos;identification n&apos;a pas été envoyée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Rirovazide service did not answer the login within %n second(s).</source>
        <translation>
            <numerusform>Le service Rirovazide n&apos;a pas répondu à l&apos;identification en %n seconde.</numerusform>
            <numerusform>Le service Rirovazide n&apos;a pas répondu à l&apos;identification en %n secondes.</numerusform>
        </translation>
    </message>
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
    <message>
        <source>Please give the station a name without control characters.</source>
        <translation>Veuillez donner à la station un nom sans caractères de contrôle.</translation>
    </message>
    <message>
        <source>The Rirovazide relay host is not set. Please enter it in Options first.</source>
        <translation>L&apos;hôte relais Rirovazide n&apos;est pas défini. Veuillez d&apos;abord le saisir dans les Options.</translation>
    </message>
    <message>
        <source>The station type &quot;%1&quot; is not supported by this version of Quillmar.</source>
        <translation>Le type de station « %1 » n&apos;est pas pris en charge par cette version de Quillmar.</translation>
    </message>
    <message>
        <source>The selected file is not a picture that can be shown. Please choose a JPEG or PNG picture.</source>
        <translation>Le fichier sélectionné n&apos;est pas une image affichable. Veuillez choisir une image JPEG ou PNG.</translation>
    </message>
    <message>
        <source>The file cannot be imported: it is larger than a stations file may be (%1 MB).</source>
        <translation>Le fichier ne peut pas être importé : il dépasse la taille autorisée pour un fichier de stations (%1 Mo).</translation>
    </message>
    <message>
        <source>These records of the file cannot be imported and will be left out:</source>
        <translation>Ces enregistrements du fichier ne peuvent pas être importés et seront ignorés :</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IP port: a port is a number from 0 to 65535. The port stays %2.</source>
        <translation>« %1 » n&apos;est pas un port IP : un port est un nombre de 0 à 65535. Le port reste %2.</translation>
    </message>
    <message>
        <source>The device page for %1 stations is not available in this version of Quillmar. The station&apos;s settings are saved in your stations list as &quot;%2&quot;.</source>
        <translation>La page d&apos;appareil des stations %1 n&apos;est pas disponible dans cette version de Quillmar. Les paramètres de la station sont enregistrés dans votre liste de stations sous le nom « %2 ».</translation>
    </message>
    <message>
        <source>No Bluetooth adapter on this computer</source>
        <translation>Aucun adaptateur Bluetooth sur cet ordinateur</translation>
    </message>
    <message>
        <source>The Rirovazide user name and password take printable ASCII characters only (blank to ~). The text was not changed.</source>
        <translation>Le nom d’utilisateur et le mot de passe Rirovazide n’acceptent que des caractères ASCII imprimables (de l’espace à ~). Le texte n’a pas été modifié.</translation>
    </message>
    <message>
        <source>A station name may hold at most %1 characters and none of these: %2</source>
        <translation>Un nom de station peut contenir au plus %1 caractères et aucun de ceux-ci : %2</translation>
    </message>
    <message>
        <source>A station name may hold at most %1 characters, all of them printable ASCII (blank to ~).</source>
        <translation>Un nom de station peut contenir au plus %1 caractères, tous en ASCII imprimable (de l’espace à ~).</translation>
    </message>
</context>
<context>
    <name>TDataFileWriter</name>
    <message>
        <source>The file could not be saved: the data to save is not available.</source>
        <translation>Le fichier n&apos;a pas pu être enregistré : les données à enregistrer ne sont pas disponibles.</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Enregistrement du fichier...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>The file %1 could not be opened for writing: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être ouvert en écriture : %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TDataView</name>
    <message>
        <source>Since last</source>
        <translation>Depuis le dernier téléchargement</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>Depuis le démarrage</translation>
    </message>
    <message>
        <source>Past week</source>
        <translation>Semaine écoulée</translation>
    </message>
    <message>
        <source>Past month</source>
        <translation>Mois écoulé</translation>
    </message>
    <message>
        <source>Past 6 months</source>
        <translation>6 derniers mois</translation>
    </message>
    <message>
        <source>Start time to end time</source>
        <translation>Heure de début à l&apos;heure de fin</translation>
    </message>
    <message>
        <source>Start log to end time</source>
        <translation>Début du journal à l&apos;heure de fin</translation>
    </message>
    <message>
        <source>Start time to end log</source>
        <translation>Heure de début à la fin du journal</translation>
    </message>
    <message>
        <source>Whole log</source>
        <translation>Journal complet</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Table (grouped)</source>
        <translation>Tableau (groupé)</translation>
    </message>
    <message>
        <source>Checking format...</source>
        <translation>Vérification du format...</translation>
    </message>
    <message>
        <source>No data available for the current span</source>
        <translation>Aucune donnée disponible pour la période actuelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;TXT Files (*.txt)</source>
        <translation>Fichiers CSV (*.csv);;Fichiers TXT (*.txt)</translation>
    </message>
    <message>
        <source>MIS Files (*.mis);;TXT Files (*.txt)</source>
        <translation>Fichiers MIS (*.mis);;Fichiers TXT (*.txt)</translation>
    </message>
    <message>
        <source>PlovexML Files (*.pvl);;TXT Files (*.txt)</source>
        <translation>Fichiers PlovexML (*.pvl);;Fichiers TXT (*.txt)</translation>
    </message>
    <message>
        <source>ZRXP Files (*.zrx);;TXT Files (*.txt)</source>
        <translation>Fichiers ZRXP (*.zrx);;Fichiers TXT (*.txt)</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier. La destination est-elle protégée en écriture ?</translation>
    </message>
    <message>
        <source>An error occurred sharing the file. Is internal storage full?</source>
        <translation>Une erreur s&apos;est produite lors du partage du fichier. Le stockage interne est-il plein ?</translation>
    </message>
    <message>
        <source>XML Files (*.xml);;TXT Files (*.txt)</source>
        <translation>Fichiers XML (*.xml);;Fichiers TXT (*.txt)</translation>
    </message>
    <message>
        <source>graph</source>
        <translation>graph</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Fichiers image (*.png)</translation>
    </message>
    <message>
        <source>An error occurred sharing the image. Is internal storage full?</source>
        <translation>Une erreur s&apos;est produite lors du partage de l&apos;image. Le stockage interne est-il plein ?</translation>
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
    <name>TDeviceView</name>
    <message>
        <source>Station</source>
        <comment>Menu item</comment>
        <translation>Station</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>Menu item</comment>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Stations...</source>
        <comment>Menu item</comment>
        <translation>Stations...</translation>
    </message>
    <message>
        <source>Save Station...</source>
        <comment>Menu item</comment>
        <translation>Enregistrer la station...</translation>
    </message>
    <message>
        <source>Import Setup...</source>
        <comment>Menu item</comment>
        <translation>Importer la configuration...</translation>
    </message>
    <message>
        <source>Export Setup...</source>
        <comment>Menu item</comment>
        <translation>Exporter la configuration...</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Describes connection status. Must be very short descriptive term</comment>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Unknown!</source>
        <comment>Describes recording and setup status. Must be very short descriptive term</comment>
        <translation>Inconnu !</translation>
    </message>
    <message>
        <source>Changed</source>
        <comment>Describes setup status. Must be very short descriptive term</comment>
        <translation>Modifiée</translation>
    </message>
    <message>
        <source>Rec Off!</source>
        <comment>Describes recording status. Must be very short descriptive term</comment>
        <translation>Enr. arrêté !</translation>
    </message>
    <message>
        <source>In-sync</source>
        <comment>Describes recording and setup status. Must be very short descriptive term</comment>
        <translation>Synchronisée</translation>
    </message>
    <message>
        <source>Press to connect to station</source>
        <translation>Appuyez pour vous connecter à la station</translation>
    </message>
    <message>
        <source>Press for options to synchronize Quillmar&apos;s setup with the setup in the station</source>
        <translation>Appuyez pour afficher les options de synchronisation de la configuration de Quillmar avec celle de la station</translation>
    </message>
    <message>
        <source>Press to send setup to station</source>
        <translation>Appuyez pour envoyer la configuration à la station</translation>
    </message>
    <message>
        <source>Press to start recording in the station</source>
        <translation>Appuyez pour démarrer l&apos;enregistrement dans la station</translation>
    </message>
    <message>
        <source>The station setup matches Quillmar, and recording is ON</source>
        <translation>La configuration de la station correspond à Quillmar et l&apos;enregistrement est ACTIVÉ</translation>
    </message>
    <message>
        <source>No connection to the station is available.</source>
        <translation>Aucune connexion à la station n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Retrieving version...</source>
        <translation>Récupération de la version...</translation>
    </message>
    <message>
        <source>The reported station type &quot;%1&quot; does not match the selected station type, &quot;%2&quot;</source>
        <translation>Le type de station signalé « %1 » ne correspond pas au type de station sélectionné, « %2 »</translation>
    </message>
    <message>
        <source>An upgrade is available!</source>
        <translation>Une mise à jour est disponible !</translation>
    </message>
    <message>
        <source>Retrieving status...</source>
        <translation>Récupération de l&apos;état...</translation>
    </message>
    <message>
        <source>The station reports errors!</source>
        <translation>La station signale des erreurs !</translation>
    </message>
    <message>
        <source>Retrieving tx status...</source>
        <translation>Récupération de l&apos;état Tx...</translation>
    </message>
    <message>
        <source>Retrieving task status...</source>
        <translation>Récupération de l&apos;état des tâches...</translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Récupération des données actuelles...</translation>
    </message>
    <message>
        <source>The reported station name (&quot;%1&quot;) differs from the name in Quillmar! Would you like to see what other differences might exist?</source>
        <translation>Le nom de station signalé (« %1 ») diffère du nom dans Quillmar ! Voulez-vous voir quelles autres différences peuvent exister ?</translation>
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
        <source>Station time needs to be set! Set time now?</source>
        <translation>L&apos;heure de la station doit être réglée ! Régler l&apos;heure maintenant ?</translation>
    </message>
    <message>
        <source>An upgrade for this station is available! Upgrade now to %1?</source>
        <translation>Une mise à jour est disponible pour cette station ! Mettre à jour vers %1 maintenant ?</translation>
    </message>
    <message>
        <source>Start Recording...</source>
        <comment>Menu item</comment>
        <translation>Démarrer l&apos;enregistrement...</translation>
    </message>
    <message>
        <source>Stop Recording...</source>
        <comment>Menu item</comment>
        <translation>Arrêter l&apos;enregistrement...</translation>
    </message>
    <message>
        <source>Retrieving setup...</source>
        <translation>Récupération de la configuration...</translation>
    </message>
    <message>
        <source>Get setup from station?</source>
        <translation>Récupérer la configuration de la station ?</translation>
    </message>
    <message>
        <source>Send setup to station?</source>
        <translation>Envoyer la configuration à la station ?</translation>
    </message>
    <message>
        <source>You must update your decode settings in Nimbrel Cloud after making this change! Continue with this change?</source>
        <translation>Après cette modification, vous devez mettre à jour vos paramètres de décodage dans Nimbrel Cloud ! Poursuivre cette modification ?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>This will issue the reboot command and then disconnect. Are you sure you want to continue?</source>
        <translation>La commande de redémarrage va être envoyée, puis la connexion sera coupée. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Setup sent, status refresh failed!</source>
        <translation>Configuration envoyée, échec de l&apos;actualisation de l&apos;état !</translation>
    </message>
    <message>
        <source>Setup sent, status refresh failed: </source>
        <translation>Configuration envoyée, échec de l&apos;actualisation de l&apos;état : </translation>
    </message>
    <message>
        <source>Timed-out sending setup!</source>
        <translation>Délai dépassé lors de l&apos;envoi de la configuration !</translation>
    </message>
    <message>
        <source>Error occurred sending setup: </source>
        <translation>Erreur lors de l&apos;envoi de la configuration : </translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Redémarrage...</translation>
    </message>
    <message>
        <source>The station did not reboot: %1</source>
        <translation>La station n&apos;a pas redémarré : %1</translation>
    </message>
    <message>
        <source>The station did not clear its status: %1</source>
        <translation>La station n&apos;a pas effacé son état : %1</translation>
    </message>
    <message>
        <source>The station did not take new measurements: %1</source>
        <translation>La station n&apos;a pas effectué de nouvelles mesures : %1</translation>
    </message>
    <message>
        <source>The station did not start recording: %1</source>
        <translation>La station n&apos;a pas démarré l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>The station did not stop recording: %1</source>
        <translation>La station n&apos;a pas arrêté l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>Please send the setup and try again.</source>
        <translation>Veuillez envoyer la configuration et réessayer.</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before forcing new measurements?</source>
        <translation>La configuration a été modifiée ! Voulez-vous envoyer la configuration avant de forcer de nouvelles mesures ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Waiting for results...</source>
        <translation>Attente des résultats...</translation>
    </message>
    <message>
        <source>Timed-out waiting for one or more measurements to complete. Press Refresh Status to see updated values when you expect all new measurements complete.</source>
        <translation>Délai dépassé en attendant la fin d&apos;une ou plusieurs mesures. Appuyez sur Actualiser l&apos;état pour voir les valeurs mises à jour lorsque toutes les nouvelles mesures devraient être terminées.</translation>
    </message>
    <message>
        <source>Start recording?</source>
        <translation>Démarrer l&apos;enregistrement ?</translation>
    </message>
    <message>
        <source>Stop recording? This will stop all measurements and transmissions! Continue with recording stop?</source>
        <translation>Arrêter l&apos;enregistrement ? Toutes les mesures et transmissions seront arrêtées ! Poursuivre l&apos;arrêt de l&apos;enregistrement ?</translation>
    </message>
    <message>
        <source>Starting recording...</source>
        <translation>Démarrage de l&apos;enregistrement...</translation>
    </message>
    <message>
        <source>Stopping recording...</source>
        <translation>Arrêt de l&apos;enregistrement...</translation>
    </message>
    <message>
        <source>Timed-out starting recording!</source>
        <translation>Délai dépassé lors du démarrage de l&apos;enregistrement !</translation>
    </message>
    <message>
        <source>Timed-out stopping recording!</source>
        <translation>Délai dépassé lors de l&apos;arrêt de l&apos;enregistrement !</translation>
    </message>
    <message>
        <source>Send Setup to Station</source>
        <comment>Menu item</comment>
        <translation>Envoyer la configuration à la station</translation>
    </message>
    <message>
        <source>Get Setup from Station</source>
        <comment>Menu item</comment>
        <translation>Récupérer la configuration de la station</translation>
    </message>
    <message>
        <source>Send Setup to Corvane 3...</source>
        <comment>Menu item</comment>
        <translation>Envoyer la configuration à Corvane 3...</translation>
    </message>
    <message>
        <source>Update Setup in Corvane 3...</source>
        <comment>Menu item</comment>
        <translation>Mettre à jour la configuration dans Corvane 3...</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with disconnect?</source>
        <translation>La configuration a été modifiée ! Poursuivre la déconnexion ?</translation>
    </message>
    <message>
        <source>The station is NOT recording (making measurements)! Continue with disconnect?</source>
        <translation>La station n&apos;enregistre PAS (aucune mesure) ! Poursuivre la déconnexion ?</translation>
    </message>
    <message>
        <source>Save as new entry in your stations list?</source>
        <translation>Enregistrer comme nouvelle entrée dans votre liste de stations ?</translation>
    </message>
    <message>
        <source>A station named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Une station nommée « %1 » existe déjà. Voulez-vous la remplacer ?</translation>
    </message>
    <message>
        <source>Please change the station name to a unique name, and then try your save again. The station name is changed using the Dashboard.</source>
        <translation>Veuillez donner à la station un nom unique, puis réessayer l&apos;enregistrement. Le nom de la station se modifie dans le Tableau de bord.</translation>
    </message>
    <message>
        <source>Binary Files (*.bin)</source>
        <translation>Fichiers binaires (*.bin)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>This will replace the current setup in Quillmar with the selected setup. Continue with import?</source>
        <translation>La configuration actuelle de Quillmar sera remplacée par la configuration sélectionnée. Poursuivre l&apos;importation ?</translation>
    </message>
    <message>
        <source>Station name NOT changed: &quot;%1&quot; is no name for a saved station.</source>
        <translation>Nom de station NON modifié : « %1 » n&apos;est pas un nom valable pour une station enregistrée.</translation>
    </message>
    <message>
        <source>Station name NOT changed to prevent duplicate in stations list.</source>
        <translation>Nom de station NON modifié pour éviter un doublon dans la liste des stations.</translation>
    </message>
    <message>
        <source>Diffs...</source>
        <comment>Very short abbreviation of view differences</comment>
        <translation>Diff...</translation>
    </message>
    <message>
        <source>View Diffs...</source>
        <comment>Short abbreviation of view differences</comment>
        <translation>Voir diff...</translation>
    </message>
    <message>
        <source>The setup holds passwords or other secret values, and the exported file carries them readable to anyone who gets it. Continue with export?</source>
        <translation>La configuration contient des mots de passe ou d&apos;autres valeurs secrètes, et le fichier exporté les rend lisibles par quiconque l&apos;obtient. Poursuivre l&apos;exportation ?</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>setup</translation>
    </message>
    <message>
        <source>BIN Files (*.bin)</source>
        <translation>Fichiers BIN (*.bin)</translation>
    </message>
    <message>
        <source>TXT Files (*.txt)</source>
        <translation>Fichiers TXT (*.txt)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier. La destination est-elle protégée en écriture ?</translation>
    </message>
    <message>
        <source>Should Corvane 3 net generate a command to update the station to this configuration?</source>
        <translation>Corvane 3 net doit-il générer une commande pour mettre la station à jour avec cette configuration ?</translation>
    </message>
    <message>
        <source>Connect to station %1?</source>
        <translation>Se connecter à la station %1 ?</translation>
    </message>
    <message>
        <source>Please check your device&apos;s Wi-Fi settings and connect to the station&apos;s Wi-Fi network first. The name of the network will include the station name.</source>
        <translation>Veuillez vérifier les paramètres Wi-Fi de votre appareil et vous connecter d&apos;abord au réseau Wi-Fi de la station. Le nom du réseau contient le nom de la station.</translation>
    </message>
    <message>
        <source>The station calls itself &quot;%1&quot;; the list entry &quot;%2&quot; now has that name.</source>
        <translation>La station se nomme « %1 » ; l&apos;entrée « %2 » de la liste porte désormais ce nom.</translation>
    </message>
    <message>
        <source>A log download is running. Stop it, keeping what has arrived so far, and go on?</source>
        <translation>Un téléchargement du journal est en cours. L&apos;arrêter, en conservant ce qui est déjà arrivé, et continuer ?</translation>
    </message>
    <message>
        <source>Quillmar has never read this station&apos;s setup. Sending replaces the station&apos;s own setup with the setup shown in Quillmar. Send it anyway?</source>
        <translation>Quillmar n&apos;a jamais lu la configuration de cette station. L&apos;envoi remplace la configuration propre de la station par la configuration affichée dans Quillmar. L&apos;envoyer quand même ?</translation>
    </message>
    <message>
        <source>The link to the station was lost.</source>
        <translation>La liaison avec la station a été perdue.</translation>
    </message>
    <message>
        <source>Press to connect to station</source>
        <comment>With a mouse click</comment>
        <translation>Cliquez pour vous connecter à la station</translation>
    </message>
    <message>
        <source>Press for options to synchronize Quillmar&apos;s setup with the setup in the station</source>
        <comment>With a mouse click</comment>
        <translation>Cliquez pour afficher les options de synchronisation de la configuration de Quillmar avec celle de la station</translation>
    </message>
    <message>
        <source>Press to send setup to station</source>
        <comment>With a mouse click</comment>
        <translation>Cliquez pour envoyer la configuration à la station</translation>
    </message>
    <message>
        <source>Press to start recording in the station</source>
        <comment>With a mouse click</comment>
        <translation>Cliquez pour démarrer l&apos;enregistrement dans la station</translation>
    </message>
    <message>
        <source>No readings arrived for the last %1 days.</source>
        <extracomment>%1 is the number of days of recent data (7)</extracomment>
        <translation>Aucune mesure n&apos;est arrivée pour les %1 derniers jours.</translation>
    </message>
    <message>
        <source>One reading arrived, but none from the last %1 days.</source>
        <extracomment>%1 is the number of days of recent data (7)</extracomment>
        <translation>Une mesure est arrivée, mais aucune des %1 derniers jours.</translation>
    </message>
    <message>
        <source>%1 readings arrived, none of them from the last %2 days.</source>
        <extracomment>%1 readings arrived; %2 is the number of days of recent data (7)</extracomment>
        <translation>%1 mesures sont arrivées, aucune des %2 derniers jours.</translation>
    </message>
    <message>
        <source>The station&apos;s setup could not be read: %1

Nothing was changed, in Quillmar or on the station. Choose &quot;%2&quot; in the Setup menu to try again; should it fail again, restart the station and connect once more.</source>
        <translation>La configuration de la station n’a pas pu être lue : %1

Rien n’a été modifié, ni dans Quillmar ni dans la station. Choisissez « %2 » dans le menu Configuration pour réessayer ; si cela échoue encore, redémarrez la station et reconnectez-vous.</translation>
    </message>
    <message>
        <source>%1 days %2 h</source>
        <translation>%1 jours %2 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>The station&apos;s clock is %1 behind this device.</source>
        <translation>L&apos;horloge de la station retarde de %1 par rapport à cet appareil.</translation>
    </message>
    <message>
        <source>The station&apos;s clock is %1 ahead of this device.</source>
        <translation>L&apos;horloge de la station avance de %1 par rapport à cet appareil.</translation>
    </message>
    <message>
        <source>Recording was not started: the connection closed before the command could be sent.</source>
        <translation>L&apos;enregistrement n&apos;a pas été démarré : la connexion s&apos;est fermée avant que la commande puisse être envoyée.</translation>
    </message>
    <message>
        <source>Recording was not stopped: the connection closed before the command could be sent.</source>
        <translation>L&apos;enregistrement n&apos;a pas été arrêté : la connexion s&apos;est fermée avant que la commande puisse être envoyée.</translation>
    </message>
    <message>
        <source>A command sent from the Terminal may have changed the station&apos;s setup, so Quillmar no longer knows the setup in the station. Get the setup from the station before you send the setup.</source>
        <translation>Une commande envoyée depuis le Terminal a peut-être modifié la configuration de la station : Quillmar ne connaît donc plus la configuration de la station. Récupérez la configuration de la station avant d&apos;envoyer la configuration.</translation>
    </message>
    <message>
        <source>Upgrade complete: now %1</source>
        <translation>Mise à jour terminée : maintenant %1</translation>
    </message>
</context>
<context>
    <name>TDiagnostics</name>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Retrieving firmware version...</source>
        <translation>Récupération de la version du micrologiciel...</translation>
    </message>
    <message>
        <source>Upgrade available: </source>
        <translation>Mise à jour disponible : </translation>
    </message>
    <message>
        <source>An upgrade is available!</source>
        <translation>Une mise à jour est disponible !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retrieving diagnostics...</source>
        <translation>Récupération du diagnostic...</translation>
    </message>
    <message>
        <source>Retrieving asserts...</source>
        <translation>Récupération des assertions...</translation>
    </message>
    <message>
        <source>Total bytes transmitted by Quillmar: %L1</source>
        <translation>Total des octets transmis par Quillmar : %L1</translation>
    </message>
    <message>
        <source>Total bytes received by Quillmar:    %L1</source>
        <translation>Total des octets reçus par Quillmar :    %L1</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Délai d&apos;attente de la réponse dépassé.</translation>
    </message>
    <message>
        <source>This will delete local changes made to the setup, set the setup in the connected station to factory defaults, and will clear the station status. Are you sure you want to continue?</source>
        <translation>Les modifications locales de la configuration vont être supprimées, la configuration de la station connectée va être remise aux réglages d&apos;usine et l&apos;état de la station sera effacé. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>This will set the setup in the connected station to factory defaults and clear the station status. Are you sure you want to continue?</source>
        <translation>La configuration de la station connectée va être remise aux réglages d&apos;usine et l&apos;état de la station sera effacé. Voulez-vous vraiment continuer ?</translation>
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
        <source>Setting defaults...</source>
        <translation>Rétablissement des réglages par défaut...</translation>
    </message>
    <message>
        <source>The station name holds a line break and was not sent to the station.</source>
        <translation>Le nom de la station contient un saut de ligne et n&apos;a pas été envoyé à la station.</translation>
    </message>
    <message>
        <source>Updating station name...</source>
        <comment>E.g., retrieving station name</comment>
        <translation>Mise à jour du nom de la station...</translation>
    </message>
    <message>
        <source>This will delete all recorded data!!! Are you sure you want to continue?</source>
        <translation>Toutes les données enregistrées vont être supprimées !!! Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Deleting database...</source>
        <translation>Suppression de la base de données...</translation>
    </message>
    <message>
        <source>This will issue the reboot command and then disconnect. Are you sure you want to continue?</source>
        <translation>La commande de redémarrage va être envoyée, puis la connexion sera coupée. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>This will reset reported power consumption to 0 (typically used when replacing the battery). This will reset the logger. Continue with reset?</source>
        <translation>La consommation d&apos;énergie signalée va être remise à 0 (généralement lors du remplacement de la batterie). L&apos;enregistreur va être réinitialisé. Poursuivre la réinitialisation ?</translation>
    </message>
    <message>
        <source>Resetting PBAT...</source>
        <translation>Réinitialisation de PBAT...</translation>
    </message>
    <message>
        <source>Retrieving system length...</source>
        <translation>Récupération de la longueur du système...</translation>
    </message>
    <message>
        <source>The station&apos;s reply holds no system length: %1</source>
        <translation>La réponse de la station ne contient pas de longueur du système : %1</translation>
    </message>
    <message>
        <source>The system length must be a number.</source>
        <translation>La longueur du système doit être un nombre.</translation>
    </message>
    <message>
        <source>This will update the system length stored on the device. Continue?</source>
        <translation>La longueur du système enregistrée dans l&apos;appareil va être mise à jour. Continuer ?</translation>
    </message>
    <message>
        <source>Updating system length...</source>
        <translation>Mise à jour de la longueur du système...</translation>
    </message>
    <message>
        <source>Getting setup...</source>
        <translation>Récupération de la configuration...</translation>
    </message>
    <message>
        <source>Getting diagnostics...</source>
        <translation>Récupération du diagnostic...</translation>
    </message>
    <message>
        <source>Getting status...</source>
        <translation>Récupération de l&apos;état...</translation>
    </message>
    <message>
        <source>Getting status tx...</source>
        <translation>Récupération de l&apos;état Tx...</translation>
    </message>
    <message>
        <source>Getting last...</source>
        <extracomment>Refers to retrieving last measured values. Must be short.</extracomment>
        <translation>Dernières valeurs...</translation>
    </message>
    <message>
        <source>Getting tx buf...</source>
        <translation>Récupération du tampon Tx...</translation>
    </message>
    <message>
        <source>Logger Diagnostics</source>
        <translation>Diagnostic de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Last Transmission TX %1</source>
        <translation>Dernière transmission TX %1</translation>
    </message>
    <message>
        <source>Recent Data</source>
        <translation>Données récentes</translation>
    </message>
    <message>
        <source>The report is incomplete: it stops at %1. %2</source>
        <translation>Le rapport est incomplet : il s&apos;arrête à %1. %2</translation>
    </message>
    <message>
        <source>The diagnostics report could not be completed. Keep what was collected so far?</source>
        <translation>Le rapport de diagnostic n&apos;a pas pu être terminé. Conserver ce qui a été recueilli jusqu&apos;ici ?</translation>
    </message>
    <message>
        <source>Quillmar Version and Counts</source>
        <translation>Version et compteurs de Quillmar</translation>
    </message>
    <message>
        <source>Recent Logger Events</source>
        <translation>Événements récents de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Recent Quillmar Events</source>
        <translation>Événements récents de Quillmar</translation>
    </message>
    <message>
        <source>When finished sharing the diagnostics, press OK to share the setup</source>
        <translation>Une fois le diagnostic partagé, appuyez sur OK pour partager la configuration</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>diags</source>
        <extracomment>Abbreviation for diagnostics</extracomment>
        <translation>diag</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier. La destination est-elle protégée en écriture ?</translation>
    </message>
    <message>
        <source>Would you like to email these results to customer service at </source>
        <translation>Voulez-vous envoyer ces résultats par e-mail au service client à l&apos;adresse </translation>
    </message>
    <message>
        <source>A problem occurred initializing the local email client.</source>
        <translation>Un problème est survenu lors de l&apos;initialisation du client de messagerie local.</translation>
    </message>
    <message>
        <source>The diagnostics were saved to %1.

Support usually needs the station&apos;s setup as well. Save the setup to a second file for support?</source>
        <translation>Le diagnostic a été enregistré dans %1.

Le support a généralement aussi besoin de la configuration de la station. Enregistrer la configuration dans un second fichier pour le support ?</translation>
    </message>
    <message>
        <source>The system length must lie between %1 and %2 %3; %4 was not sent. The station keeps its system length.</source>
        <translation>La longueur du système doit être comprise entre %1 et %2 %3 ; %4 n&apos;a pas été envoyé. La station garde sa longueur du système.</translation>
    </message>
    <message>
        <source>The station was not rebooted: the connection closed before the command could be sent.</source>
        <translation>La station n&apos;a pas été redémarrée : la connexion s&apos;est fermée avant que la commande puisse être envoyée.</translation>
    </message>
</context>
<context>
    <name>TDiagnosticsReport</name>
    <message>
        <source>This report is cut short here; the whole report is in the file %1.</source>
        <translation>Ce rapport est tronqué ici ; le rapport complet se trouve dans le fichier %1.</translation>
    </message>
</context>
<context>
    <name>TDownloadFormatOptionsDlg</name>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semi-colon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>The column separator and the decimal separator cannot be the same character.</source>
        <translation>Le séparateur de colonnes et le séparateur décimal ne peuvent pas être le même caractère.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>ID de station</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The optional column takes at most %1 characters; the text has %2. It was not changed.</source>
        <translation>La colonne facultative accepte au plus %1 caractères ; le texte en compte %2. Elle n’a pas été modifiée.</translation>
    </message>
</context>
<context>
    <name>TFileExport</name>
    <message>
        <source>Save File As</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
</context>
<context>
    <name>TGroupedViewListModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Date Heure</translation>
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
    <message>
        <source>Failed sending data to station. Is the device still in range?</source>
        <translation>Échec de l&apos;envoi des données à la station. L&apos;appareil est-il toujours à portée ?</translation>
    </message>
</context>
<context>
    <name>TKYQV3OtherSetup</name>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Alarm In Only</source>
        <translation>Alarme à l&apos;entrée seulement</translation>
    </message>
    <message>
        <source>Alarm In And Out</source>
        <translation>Alarme à l&apos;entrée et à la sortie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impaire</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Standard CSV</source>
        <translation>CSV standard</translation>
    </message>
    <message>
        <source>Legacy CSV</source>
        <translation>CSV ancien</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Onboard Log</source>
        <translation>Journal interne</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Carte SD</translation>
    </message>
    <message>
        <source>AT&amp;T (and other providers)</source>
        <translation>AT&amp;T (et autres opérateurs)</translation>
    </message>
    <message>
        <source>Verizon</source>
        <translation>Verizon</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>The WiFi passphrase may hold only the characters from ! to ~ without $; it was not changed.</source>
        <translation>La phrase secrète WiFi ne peut contenir que les caractères de ! à ~ sans $ ; elle n’a pas été modifiée.</translation>
    </message>
</context>
<context>
    <name>TKyQv3Downloader</name>
    <message>
        <source>The events file %1 could not be written: %2</source>
        <translation>Le fichier d&apos;événements %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>TKyrexDashboard</name>
    <message>
        <source>Measurements enabled: %1/%2</source>
        <translation>Mesures activées : %1/%2</translation>
    </message>
    <message>
        <source>Measurements enabled: ?/%1</source>
        <translation>Mesures activées : ?/%1</translation>
    </message>
</context>
<context>
    <name>TKyrexDeviceView</name>
    <message>
        <source>Station type &quot;%1&quot; conflicts with modem type in remote station &quot;%2&quot;! Update station type to match?</source>
        <translation>Le type de station « %1 » est en conflit avec le type de modem de la station distante « %2 » ! Mettre à jour le type de station en conséquence ?</translation>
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
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Dash</source>
        <comment>Abbreviation for Dashboard tab</comment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Measure</source>
        <comment>Abbreviation for Measurements tab</comment>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>Abbreviation for Data tab</comment>
        <translation>Données</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Telem</source>
        <comment>Abbreviation for Telemetry tab</comment>
        <translation>Télém</translation>
    </message>
    <message>
        <source>Other Setup</source>
        <translation>Autre configuration</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Abbreviation for Other Setup tab</comment>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Diags</source>
        <comment>Abbreviation for Diagnostics tab</comment>
        <translation>Diag</translation>
    </message>
</context>
<context>
    <name>TKyrexMeasurements</name>
    <message>
        <source>Set measurement M%1 %2 to default values?</source>
        <translation>Rétablir les valeurs par défaut de la mesure M%1 %2 ?</translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Récupération des données actuelles...</translation>
    </message>
    <message>
        <source>Timed-out refreshing last reading</source>
        <translation>Délai dépassé lors de l&apos;actualisation de la dernière lecture</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before forcing a new measurement?</source>
        <translation>La configuration a été modifiée ! Voulez-vous envoyer la configuration avant de forcer une nouvelle mesure ?</translation>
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
        <source>Waiting for result...</source>
        <translation>Attente du résultat...</translation>
    </message>
    <message>
        <source>Response to measurement command was empty!</source>
        <translation>La réponse à la commande de mesure était vide !</translation>
    </message>
    <message>
        <source>An error occurred parsing the result of the forced measurement</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;analyse du résultat de la mesure forcée</translation>
    </message>
    <message>
        <source>Timed-out waiting for measurement to complete. Press Refresh to see an updated value when you expect the measurement to complete.</source>
        <translation>Délai dépassé en attendant la fin de la mesure. Appuyez sur Actualiser pour voir la valeur mise à jour lorsque la mesure devrait être terminée.</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before calibrating?</source>
        <translation>La configuration a été modifiée ! Voulez-vous envoyer la configuration avant l&apos;étalonnage ?</translation>
    </message>
    <message>
        <source>Calibrating measurement...</source>
        <translation>Étalonnage de la mesure...</translation>
    </message>
    <message>
        <source>Retrieving offset...</source>
        <translation>Récupération du décalage...</translation>
    </message>
    <message>
        <source>The station&apos;s offset reply is not a number: %1</source>
        <translation>La réponse de la station pour le décalage n&apos;est pas un nombre : %1</translation>
    </message>
    <message>
        <source>Timed-out calibrating measurement</source>
        <translation>Délai dépassé lors de l&apos;étalonnage de la mesure</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with live poll?</source>
        <translation>La configuration a été modifiée ! Poursuivre l&apos;interrogation en direct ?</translation>
    </message>
    <message>
        <source>The sensor details of M%1 could not be saved in the stations database.</source>
        <translation>Les détails du capteur de M%1 n&apos;ont pas pu être enregistrés dans la base de données des stations.</translation>
    </message>
    <message>
        <source>New measurement template added based on current measurement settings.</source>
        <translation>Nouveau modèle de mesure ajouté d&apos;après les paramètres de la mesure actuelle.</translation>
    </message>
    <message>
        <source>The measurement template could not be stored.</source>
        <translation>Le modèle de mesure n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Configure measurement with default settings for %1?</source>
        <translation>Configurer la mesure avec les paramètres par défaut de %1 ?</translation>
    </message>
    <message>
        <source>No measurement template was found for %1. The measurement was not changed.</source>
        <translation>Aucun modèle de mesure n&apos;a été trouvé pour %1. La mesure n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Générique</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>ROC</source>
        <translation>ROC</translation>
    </message>
    <message>
        <source>Precip Accumulation</source>
        <translation>Cumul de précipitations</translation>
    </message>
    <message>
        <source>Precip Rate</source>
        <translation>Intensité des précipitations</translation>
    </message>
    <message>
        <source>SDI-12</source>
        <translation>SDI-12</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>Internal Temp</source>
        <translation>Température interne</translation>
    </message>
    <message>
        <source>Tensimar Pressure</source>
        <translation>Pression Tensimar</translation>
    </message>
    <message>
        <source>Tensimar Temp</source>
        <translation>Température Tensimar</translation>
    </message>
    <message>
        <source>Seametrics Flow</source>
        <translation>Débit Seametrics</translation>
    </message>
    <message>
        <source>Seametrics Rate</source>
        <translation>Taux Seametrics</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Wind Dir Analog</source>
        <translation>Dir. du vent analogique</translation>
    </message>
    <message>
        <source>Wind Dir SDI</source>
        <translation>Dir. du vent SDI</translation>
    </message>
    <message>
        <source>Wind Speed Freq DIn1</source>
        <translation>Vit. du vent fréq. DIn1</translation>
    </message>
    <message>
        <source>Wind Speed Analog</source>
        <translation>Vit. du vent analogique</translation>
    </message>
    <message>
        <source>Wind Speed SDI</source>
        <translation>Vit. du vent SDI</translation>
    </message>
    <message>
        <source>Scalar</source>
        <translation>Scalaire</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vectorielle</translation>
    </message>
    <message>
        <source>0-5V A</source>
        <translation>0-5V A</translation>
    </message>
    <message>
        <source>0-5V B</source>
        <translation>0-5V B</translation>
    </message>
    <message>
        <source>Diff C</source>
        <translation>Diff C</translation>
    </message>
    <message>
        <source>Diff D</source>
        <translation>Diff D</translation>
    </message>
    <message>
        <source>4-20 mA</source>
        <translation>4-20 mA</translation>
    </message>
    <message>
        <source>-39 to +39mV</source>
        <translation>-39 à +39mV</translation>
    </message>
    <message>
        <source>-312 to +312mV</source>
        <translation>-312 à +312mV</translation>
    </message>
    <message>
        <source>-2.5 to +2.5V</source>
        <translation>-2,5 à +2,5V</translation>
    </message>
    <message>
        <source>Counter 1</source>
        <translation>Compteur 1</translation>
    </message>
    <message>
        <source>Frequency 1</source>
        <translation>Fréquence 1</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Période 1</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Counter 2</source>
        <translation>Compteur 2</translation>
    </message>
    <message>
        <source>Frequency 2</source>
        <translation>Fréquence 2</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Période 2</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Bobine</translation>
    </message>
    <message>
        <source>Discrete</source>
        <translation>Discrète</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Ushort</source>
        <translation>Ushort</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>Int</translation>
    </message>
    <message>
        <source>Uint</source>
        <translation>Uint</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Low Reg</source>
        <translation>Reg. bas</translation>
    </message>
    <message>
        <source>Hi Reg</source>
        <translation>Reg. haut</translation>
    </message>
    <message>
        <source>Tx In Only</source>
        <translation>Tx à l&apos;entrée seulement</translation>
    </message>
    <message>
        <source>Tx In And Out</source>
        <translation>Tx à l&apos;entrée et à la sortie</translation>
    </message>
    <message>
        <source>Every Reading</source>
        <translation>Chaque lecture</translation>
    </message>
    <message>
        <source>Logging Interval</source>
        <translation>Intervalle d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Since Last Meas</source>
        <translation>Depuis la dernière mesure</translation>
    </message>
    <message>
        <source>Since Last Tx</source>
        <translation>Depuis la dernière Tx</translation>
    </message>
    <message>
        <source>All Logged</source>
        <translation>Toutes les valeurs enregistrées</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individuel</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Exclure</translation>
    </message>
    <message>
        <source>The measurement has no sensor from the catalogue, so a template made from it would never be offered. No template was added.</source>
        <translation>La mesure n&apos;a pas de capteur du catalogue : un modèle créé à partir d&apos;elle ne serait jamais proposé. Aucun modèle n&apos;a été ajouté.</translation>
    </message>
</context>
<context>
    <name>TKyrexSignalStrength</name>
    <message>
        <source>Timed-out waiting for response to signal strength command!</source>
        <translation>Délai dépassé en attendant la réponse à la commande de force du signal !</translation>
    </message>
    <message>
        <source>An error occurred requesting signal strength: </source>
        <translation>Erreur lors de la demande de force du signal : </translation>
    </message>
</context>
<context>
    <name>TKyrexTelemetry</name>
    <message>
        <source>Internet Only</source>
        <translation>Internet uniquement</translation>
    </message>
    <message>
        <source>SMS Only</source>
        <translation>SMS uniquement</translation>
    </message>
    <message>
        <source>Internet Fallback SMS</source>
        <translation>Internet, repli SMS</translation>
    </message>
    <message>
        <source>FTP Only</source>
        <translation>FTP uniquement</translation>
    </message>
    <message>
        <source>FTPS Only</source>
        <translation>FTPS uniquement</translation>
    </message>
    <message>
        <source>Nimbrel Cloud</source>
        <translation>Nimbrel Cloud</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Single Meas</source>
        <translation>Mesure unique</translation>
    </message>
    <message>
        <source>All Meas</source>
        <translation>Toutes les mesures</translation>
    </message>
    <message>
        <source>Server 1</source>
        <translation>Serveur 1</translation>
    </message>
    <message>
        <source>Server 2</source>
        <translation>Serveur 2</translation>
    </message>
    <message>
        <source>Server 3</source>
        <translation>Serveur 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retrieving telemetry status...</source>
        <translation>Récupération de l&apos;état de la télémétrie...</translation>
    </message>
    <message>
        <source>The setup has changed! If you transmit now, the data sent won&apos;t reflect the pending changes. Do you still want to transmit now?</source>
        <translation>La configuration a été modifiée ! Si vous transmettez maintenant, les données envoyées ne refléteront pas les modifications en attente. Voulez-vous quand même transmettre maintenant ?</translation>
    </message>
    <message>
        <source>Transmit now? Press Yes to proceed.</source>
        <translation>Transmettre maintenant ? Appuyez sur Oui pour continuer.</translation>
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
        <source>Transmitting now...</source>
        <translation>Transmission en cours...</translation>
    </message>
    <message>
        <source>Turn modem on and listen for one hour? Press Yes to proceed.</source>
        <translation>Allumer le modem et écouter pendant une heure ? Appuyez sur Oui pour continuer.</translation>
    </message>
    <message>
        <source>Listening now...</source>
        <translation>Écoute en cours...</translation>
    </message>
    <message>
        <source>Initiating message check...</source>
        <translation>Lancement de la vérification des messages...</translation>
    </message>
    <message>
        <source>Message check has been requested. Please press Refresh later to see any received messages.</source>
        <translation>La vérification des messages a été demandée. Appuyez plus tard sur Actualiser pour voir les messages reçus.</translation>
    </message>
    <message>
        <source>The setup has changed! The data currently in the transmit buffer doesn&apos;t reflect the pending changes. Do you still want to view the transmit buffer?</source>
        <translation>La configuration a été modifiée ! Les données actuellement dans le tampon de transmission ne reflètent pas les modifications en attente. Voulez-vous quand même afficher le tampon de transmission ?</translation>
    </message>
    <message>
        <source>Retrieving tx data...</source>
        <translation>Récupération des données Tx...</translation>
    </message>
    <message>
        <source>This will clear the status and the transmission counts. Proceed?</source>
        <translation>L&apos;état et les compteurs de transmissions vont être effacés. Continuer ?</translation>
    </message>
    <message>
        <source>Clearing counts...</source>
        <translation>Effacement des compteurs...</translation>
    </message>
    <message>
        <source>Sending SMS...</source>
        <translation>Envoi du SMS...</translation>
    </message>
    <message>
        <source>SMS request for %1 sent to station</source>
        <translation>Demande de SMS pour %1 envoyée à la station</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a phone number. Enter digits only, optionally starting with &quot;+&quot;.</source>
        <translation>« %1 » n’est pas un numéro de téléphone. Saisissez uniquement des chiffres, éventuellement précédés de « + ».</translation>
    </message>
</context>
<context>
    <name>TKyrexUpgrade</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Upgrade using %1?</source>
        <translation>Mettre à jour avec %1 ?</translation>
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
        <source>Select Upgrade</source>
        <translation>Sélectionner la mise à jour</translation>
    </message>
    <message>
        <source>UPG Files (*.upg)</source>
        <translation>Fichiers UPG (*.upg)</translation>
    </message>
    <message>
        <source>The selected file does not follow the expected naming convention for valid upgrade files. Continue with upgrade?</source>
        <translation>Le fichier sélectionné ne respecte pas la convention de nommage attendue des fichiers de mise à jour valides. Poursuivre la mise à jour ?</translation>
    </message>
    <message>
        <source>The firmware version of the station is not known. Continue with upgrade?</source>
        <translation>La version du micrologiciel de la station est inconnue. Poursuivre la mise à jour ?</translation>
    </message>
    <message>
        <source>The selected file will downgrade the firmware to a lower version. Continue with downgrade?</source>
        <translation>Le fichier sélectionné va rétrograder le micrologiciel vers une version inférieure. Poursuivre la rétrogradation ?</translation>
    </message>
    <message>
        <source>Do not unplug the station during the upgrade, or else the station will become innaccesible!</source>
        <translation>Ne débranchez pas la station pendant la mise à jour, sinon elle deviendra inaccessible !</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No command client</source>
        <translation>Aucun client de commandes</translation>
    </message>
    <message>
        <source>Initiating upgrade...</source>
        <translation>Lancement de la mise à jour...</translation>
    </message>
    <message>
        <source>Cannot talk to Kyrex. To continue upgrade, reset the unit and IMMEDIATELY hit OK. Otherwise hit Cancel.</source>
        <translation>Impossible de communiquer avec Kyrex. Pour poursuivre la mise à jour, réinitialisez l&apos;unité et appuyez IMMÉDIATEMENT sur OK. Sinon, appuyez sur Annuler.</translation>
    </message>
    <message>
        <source>The upgrade failed due to the following communications error: %1</source>
        <translation>La mise à jour a échoué en raison de l&apos;erreur de communication suivante : %1</translation>
    </message>
    <message>
        <source>File does not exist or is protected against read</source>
        <translation>Le fichier n&apos;existe pas ou est protégé en lecture</translation>
    </message>
    <message>
        <source>The station experienced a problem and canceled the upgrade</source>
        <translation>La station a rencontré un problème et a annulé la mise à jour</translation>
    </message>
    <message>
        <source>Cancel the upgrade in progress?</source>
        <translation>Annuler la mise à jour en cours ?</translation>
    </message>
    <message>
        <source>This may break the station, leaving it completely inaccessible!</source>
        <translation>Cela peut endommager la station et la rendre totalement inaccessible !</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <source>The station failed to respond after the transfer completed. The station may need to be rebooted</source>
        <translation>La station n&apos;a pas répondu après la fin du transfert. Il faudra peut-être redémarrer la station</translation>
    </message>
    <message>
        <source>Retrieving version...</source>
        <translation>Récupération de la version...</translation>
    </message>
    <message>
        <source>The station reports %1 firmware %2 after the upgrade instead of %3.</source>
        <translation>Après la mise à jour, la station signale le micrologiciel %1 %2 au lieu de %3.</translation>
    </message>
    <message>
        <source>The station did not report its firmware version after the upgrade. The upgrade may have failed.</source>
        <translation>La station n&apos;a pas signalé sa version du micrologiciel après la mise à jour. La mise à jour a peut-être échoué.</translation>
    </message>
</context>
<context>
    <name>TLatLonDlg</name>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>%1: a whole number from 0 to %2. &quot;%3&quot; was not taken.</source>
        <translation>%1 : un nombre entier de 0 à %2. « %3 » n’a pas été pris.</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Tenths of a second</source>
        <translation>Dixièmes de seconde</translation>
    </message>
</context>
<context>
    <name>TLivePoll</name>
    <message>
        <source>Press Start to begin polling</source>
        <translation>Appuyez sur Démarrer pour lancer l&apos;interrogation</translation>
    </message>
    <message>
        <source>Response contained no data</source>
        <translation>La réponse ne contenait aucune donnée</translation>
    </message>
    <message>
        <source>Live Poll %1 (M%2)</source>
        <translation>Interrogation en direct %1 (M%2)</translation>
    </message>
    <message>
        <source>Started @ %1</source>
        <translation>Démarré à %1</translation>
    </message>
    <message>
        <source>Stopped @ %1</source>
        <translation>Arrêté à %1</translation>
    </message>
    <message>
        <source>Measuring sensor...</source>
        <translation>Mesure du capteur...</translation>
    </message>
    <message>
        <source>Response received, delaying...</source>
        <translation>Réponse reçue, temporisation...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TLogFilesModel</name>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <source>Delete all log files?</source>
        <translation>Supprimer tous les fichiers journaux ?</translation>
    </message>
    <message>
        <source>An error occurred deleting the file. Is the destination write-protected?</source>
        <translation>Une erreur s&apos;est produite lors de la suppression du fichier. La destination est-elle protégée en écriture ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMeasurementPictures</name>
    <message>
        <source>An error occurred retrieving the icon. Is storage full?</source>
        <translation>Une erreur s&apos;est produite lors de la récupération de l&apos;icône. Le stockage est-il plein ?</translation>
    </message>
    <message>
        <source>An error occurred retrieving the image. Is storage full?</source>
        <translation>Une erreur s&apos;est produite lors de la récupération de l&apos;image. Le stockage est-il plein ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No program on this device opens the wiring diagram. It is stored as %1.</source>
        <translation>Aucun programme de cet appareil n’ouvre le schéma de câblage. Il est enregistré sous %1.</translation>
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
    <message>
        <source>&quot;%1&quot; is no phone number to dial: it may hold digits, blanks and + # * , ; only. Nothing was changed.</source>
        <translation>« %1 » n’est pas un numéro de téléphone à composer : il ne peut contenir que des chiffres, des espaces et + # * , ;. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no baud rate: a baud rate is a whole number above 0. Nothing was changed.</source>
        <translation>« %1 » n’est pas un débit en bauds : c’est un nombre entier supérieur à 0. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of data bits: it is a whole number above 0. Nothing was changed.</source>
        <translation>« %1 » n’est pas un nombre de bits de données : c’est un nombre entier supérieur à 0. Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>TMrvActionMgmtDlg</name>
    <message>
        <source>Send SMS Alarm</source>
        <translation>Envoyer une alarme SMS</translation>
    </message>
    <message>
        <source>Trigger Transmission</source>
        <translation>Déclencher une transmission</translation>
    </message>
    <message>
        <source>Change Transmission Interval</source>
        <translation>Modifier l&apos;intervalle de transmission</translation>
    </message>
    <message>
        <source>Change Measurement Interval</source>
        <translation>Modifier l&apos;intervalle de mesure</translation>
    </message>
    <message>
        <source>Limit alarm message</source>
        <translation>Message d&apos;alarme de limite</translation>
    </message>
    <message>
        <source>Interval change</source>
        <translation>Changement d&apos;intervalle</translation>
    </message>
    <message>
        <source>IP Transmission</source>
        <translation>Transmission IP</translation>
    </message>
    <message>
        <source>SMS Transmission</source>
        <translation>Transmission SMS</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Dial number</source>
        <translation>Numéro d&apos;appel</translation>
    </message>
    <message>
        <source>SMS prefix</source>
        <translation>Préfixe SMS</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
</context>
<context>
    <name>TMrvCv3WorkspaceTest</name>
    <message>
        <source>The server address does not begin with https://, so the user name and password would be sent unencrypted. Send credentials?</source>
        <translation>L&apos;adresse du serveur ne commence pas par https://, le nom d&apos;utilisateur et le mot de passe seraient donc envoyés en clair. Envoyer les identifiants ?</translation>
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
        <source>The server&apos;s certificate raised SSL errors that were not accepted, so the user name and password were not sent.</source>
        <translation>Le certificat du serveur a provoqué des erreurs SSL non acceptées ; le nom d&apos;utilisateur et le mot de passe n&apos;ont donc pas été envoyés.</translation>
    </message>
    <message>
        <source>Check that Basic Authentication is enabled and user name / password are correct.</source>
        <translation>Vérifiez que l&apos;authentification de base est activée et que le nom d&apos;utilisateur et le mot de passe sont corrects.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>This workspace requires an ID</source>
        <translation>Cet espace de travail exige un ID</translation>
    </message>
    <message>
        <source>This workspace does not exist on the server</source>
        <translation>Cet espace de travail n&apos;existe pas sur le serveur</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur :</translation>
    </message>
    <message>
        <source>Corvane 3 Workspace Test</source>
        <translation>Test de l&apos;espace de travail Corvane 3</translation>
    </message>
    <message>
        <source>The server refused the connection.</source>
        <translation>Le serveur a refusé la connexion.</translation>
    </message>
    <message>
        <source>Unknown error. SSL may not be supported on your platform.</source>
        <translation>Erreur inconnue. SSL n&apos;est peut-être pas pris en charge sur votre plateforme.</translation>
    </message>
    <message>
        <source>The server did not answer within the time limit of %1 s.</source>
        <translation>Le serveur n&apos;a pas répondu dans le délai de %1 s.</translation>
    </message>
    <message>
        <source>HTTPS SSL Errors:</source>
        <translation>Erreurs SSL HTTPS :</translation>
    </message>
</context>
<context>
    <name>TMrvDashboard</name>
    <message>
        <source>Station ID: %1</source>
        <translation>ID de la station : %1</translation>
    </message>
    <message>
        <source>Measurements enabled: %1</source>
        <translation>Mesures activées : %1</translation>
    </message>
    <message>
        <source>Battery used (est.): </source>
        <translation>Batterie utilisée (est.) : </translation>
    </message>
    <message>
        <source>Transmissions enabled: %1/%2</source>
        <translation>Transmissions activées : %1/%2</translation>
    </message>
    <message>
        <source>Connect to station to see current status</source>
        <translation>Connectez-vous à la station pour voir l&apos;état actuel</translation>
    </message>
    <message>
        <source>A station name may not be empty, longer than %1 characters or span more than one line, and may not contain any of these characters: %2</source>
        <translation>Un nom de station ne peut pas être vide, dépasser %1 caractères ni s&apos;étendre sur plus d&apos;une ligne, et ne peut contenir aucun de ces caractères : %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMrvDeviceView</name>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Dash</source>
        <comment>Abbreviation for Dashboard tab</comment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Measure</source>
        <comment>Abbreviation for Measurements tab</comment>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>Abbreviation for Data tab</comment>
        <translation>Données</translation>
    </message>
    <message>
        <source>Communications</source>
        <translation>Communications</translation>
    </message>
    <message>
        <source>Comms</source>
        <comment>Abbreviation for Communications tab</comment>
        <translation>Comm</translation>
    </message>
    <message>
        <source>Other Setup</source>
        <translation>Autre configuration</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Abbreviation for Other Setup tab</comment>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Diags</source>
        <comment>Abbreviation for Diagnostics tab</comment>
        <translation>Diag</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>Menu item</comment>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Export Corvane 3 (XML)...</source>
        <comment>Menu item</comment>
        <translation>Exporter Corvane 3 (XML)...</translation>
    </message>
    <message>
        <source>Export Setup...</source>
        <comment>Menu item</comment>
        <translation>Exporter la configuration...</translation>
    </message>
    <message>
        <source>Save received setup in Quillmar?</source>
        <translation>Enregistrer la configuration reçue dans Quillmar ?</translation>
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
        <source>The setup contains the following errors. Please correct the errors before exporting the setup.</source>
        <translation>La configuration contient les erreurs suivantes. Veuillez corriger les erreurs avant d&apos;exporter la configuration.</translation>
    </message>
    <message>
        <source>The setup contains the following warnings. Do you want to export the setup anyway?</source>
        <translation>La configuration contient les avertissements suivants. Voulez-vous quand même exporter la configuration ?</translation>
    </message>
    <message>
        <source>The setup contains the following errors and warnings. Please correct the errors before exporting the setup.</source>
        <translation>La configuration contient les erreurs et avertissements suivants. Veuillez corriger les erreurs avant d&apos;exporter la configuration.</translation>
    </message>
    <message>
        <source>Export Setup</source>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <source>The firmware does not support the &quot;Processed Value&quot; measurement type. Please upgrade the firmware!</source>
        <translation>Le micrologiciel ne prend pas en charge le type de mesure « Valeur traitée ». Veuillez mettre à jour le micrologiciel !</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>setup</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier. La destination est-elle protégée en écriture ?</translation>
    </message>
</context>
<context>
    <name>TMrvDownloader</name>
    <message>
        <source>The station&apos;s reply could not be decompressed (%1).</source>
        <translation>La réponse de la station n&apos;a pas pu être décompressée (%1).</translation>
    </message>
    <message>
        <source>The station&apos;s reply ended before its compressed data was complete.</source>
        <translation>La réponse de la station s&apos;est terminée avant que ses données compressées soient complètes.</translation>
    </message>
    <message>
        <source>The station&apos;s log could not be read: %1</source>
        <translation>Le journal de la station n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>Decoding...</source>
        <translation>Décodage...</translation>
    </message>
    <message>
        <source>The station&apos;s log ended before its document was complete.</source>
        <translation>Le journal de la station s&apos;est terminé avant que son document soit complet.</translation>
    </message>
    <message>
        <source>Downloading events...</source>
        <translation>Téléchargement des événements...</translation>
    </message>
    <message>
        <source>The station&apos;s event list could not be read; the downloaded readings are kept.</source>
        <translation>La liste des événements de la station n&apos;a pas pu être lue ; les lectures téléchargées sont conservées.</translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s event list could only be read in part (%n event(s)); the downloaded readings are kept.</source>
        <translation>
            <numerusform>La liste des événements de la station n&apos;a pu être lue qu&apos;en partie (%n événement) ; les lectures téléchargées sont conservées.</numerusform>
            <numerusform>La liste des événements de la station n&apos;a pu être lue qu&apos;en partie (%n événements) ; les lectures téléchargées sont conservées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s log could only be read in part (%n reading(s)); the readings read before the fault are kept.</source>
        <translation>
            <numerusform>Le journal de la station n&apos;a pu être lu qu&apos;en partie (%n lecture) ; les lectures lues avant le défaut sont conservées.</numerusform>
            <numerusform>Le journal de la station n&apos;a pu être lu qu&apos;en partie (%n lectures) ; les lectures lues avant le défaut sont conservées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station answered the log request without a log: %1</source>
        <translation>La station a répondu à la demande du journal sans journal : %1</translation>
    </message>
</context>
<context>
    <name>TMrvEditorPartners</name>
    <message>
        <source>%1: the text holds characters that are not allowed there and was not taken.</source>
        <translation>%1 : le texte contient des caractères non autorisés à cet endroit et n&apos;a pas été pris en compte.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1: the value must lie between %2 and %3. The value was not changed.</source>
        <translation>%1 : la valeur doit être comprise entre %2 et %3. La valeur n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>%1: at most %2 characters. The text was not taken.</source>
        <translation>%1 : au plus %2 caractères. Le texte n&apos;a pas été repris.</translation>
    </message>
    <message>
        <source>%1: at least %2, set to %2.</source>
        <translation>%1 : au moins %2, réglé sur %2.</translation>
    </message>
    <message>
        <source>%1: at most %2, set to %2.</source>
        <translation>%1 : au plus %2, réglé sur %2.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no time of day; a time from 00:00:00 to 23:59:59 is taken. The time stays as it was.</source>
        <translation>%1 : « %2 » n&apos;est pas une heure du jour ; une heure de 00:00:00 à 23:59:59 est acceptée. L&apos;heure reste telle qu&apos;elle était.</translation>
    </message>
</context>
<context>
    <name>TMrvGetSetup</name>
    <message>
        <source>Retrieving setup...</source>
        <translation>Récupération de la configuration...</translation>
    </message>
    <message>
        <source>The station did not announce the size of its setup. Its reply was: %1</source>
        <translation>La station n&apos;a pas indiqué la taille de sa configuration. Sa réponse était : %1</translation>
    </message>
    <message>
        <source>The station announced no valid size for its setup.</source>
        <translation>La station n&apos;a indiqué aucune taille valide pour sa configuration.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes had arrived when the transfer ended (%3).</source>
        <translation>%1 octets sur %2 étaient arrivés quand le transfert s&apos;est terminé (%3).</translation>
    </message>
</context>
<context>
    <name>TMrvIpServer</name>
    <message>
        <source>Server name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Secours</translation>
    </message>
    <message>
        <source>Both Servers</source>
        <translation>Les deux serveurs</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Data path</source>
        <translation>Chemin des données</translation>
    </message>
    <message>
        <source>Command path</source>
        <translation>Chemin des commandes</translation>
    </message>
    <message>
        <source>Acknowledge path</source>
        <translation>Chemin des accusés</translation>
    </message>
    <message>
        <source>Alarm path</source>
        <translation>Chemin des alarmes</translation>
    </message>
    <message>
        <source>Configuration path</source>
        <translation>Chemin de configuration</translation>
    </message>
    <message>
        <source>Firmware path</source>
        <translation>Chemin du micrologiciel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>With &quot;%1&quot; in front, the server address would be longer than %2 characters. Shorten the address first; the server type was not changed.</source>
        <translation>Avec « %1 » devant, l&apos;adresse du serveur dépasserait %2 caractères. Raccourcissez d&apos;abord l&apos;adresse ; le type de serveur n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Server address: at most %1 characters, the &quot;%2&quot; in front included. The address was not changed.</source>
        <translation>Adresse du serveur : au plus %1 caractères, « %2 » devant compris. L&apos;adresse n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Port du serveur</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Délai d&apos;attente</translation>
    </message>
    <message>
        <source>With FTP command paths the data path may have at most %1 characters, so that its longest command path (the data path and &quot;/firmware&quot;) fits into the %2 characters the logger keeps.</source>
        <translation>Avec les chemins de commandes FTP, le chemin des données peut avoir au plus %1 caractères, pour que son chemin de commande le plus long (le chemin des données et « /firmware ») tienne dans les %2 caractères que garde l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The FTP command paths were not turned on.</source>
        <translation>Les chemins de commandes FTP n&apos;ont pas été activés.</translation>
    </message>
    <message>
        <source>The data path was not changed.</source>
        <translation>Le chemin des données n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Workspace number</source>
        <translation>Numéro d&apos;espace de travail</translation>
    </message>
    <message>
        <source>The script paths the server had before were put back.</source>
        <translation>Les chemins de script que le serveur avait auparavant ont été rétablis.</translation>
    </message>
    <message>
        <source>The configuration backup was taken off the transmission: it goes to an HTTP or HTTPS server only.</source>
        <translation>La sauvegarde de la configuration a été retirée de la transmission : elle ne va qu&apos;à un serveur HTTP ou HTTPS.</translation>
    </message>
    <message>
        <source>Server address: at most %1 characters. The address was not changed.</source>
        <translation>Adresse du serveur : au plus %1 caractères. L&apos;adresse n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>An %1 server is reached by its address without a scheme: &quot;%2&quot; was taken off the server address.</source>
        <translation>Un serveur %1 est joint par son adresse sans schéma : « %2 » a été retiré de l&apos;adresse du serveur.</translation>
    </message>
    <message>
        <source>Workspace ID</source>
        <translation>ID d&apos;espace de travail</translation>
    </message>
</context>
<context>
    <name>TMrvIpTransmission</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Format d&apos;heure</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semi-colon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Error value</source>
        <translation>Valeur d&apos;erreur</translation>
    </message>
    <message>
        <source>Optional column</source>
        <translation>Colonne facultative</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Transmission name</source>
        <translation>Nom de la transmission</translation>
    </message>
    <message>
        <source>Last transmission</source>
        <translation>Dernière transmission</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Transmission counts</source>
        <translation>Compteurs de transmission</translation>
    </message>
    <message>
        <source>Total successful</source>
        <translation>Total réussies</translation>
    </message>
    <message>
        <source>Total failed</source>
        <translation>Total échouées</translation>
    </message>
    <message>
        <source>Transmit now? Press Yes to proceed.</source>
        <translation>Transmettre maintenant ? Appuyez sur Oui pour continuer.</translation>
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
        <source>The transmission is still running — use &quot;Last TX Result&quot; later to see how it ended.</source>
        <translation>La transmission est toujours en cours — utilisez « Résultat de la dernière TX » plus tard pour voir comment elle s&apos;est terminée.</translation>
    </message>
    <message>
        <source>The logger&apos;s last reply: %1</source>
        <translation>Dernière réponse de l&apos;enregistreur : %1</translation>
    </message>
</context>
<context>
    <name>TMrvIpTransmissionListModel</name>
    <message>
        <source>The IP Transmissions list is full!</source>
        <translation>La liste des transmissions IP est pleine !</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>TMrvManualEntry</name>
    <message>
        <source>No connection to the station.</source>
        <translation>Aucune connexion à la station.</translation>
    </message>
    <message>
        <source>An error occurred retrieving the current value. Please try again.</source>
        <translation>Une erreur s&apos;est produite lors de la récupération de la valeur actuelle. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The setup must be sent before entering a value! Send setup and continue with entry?</source>
        <translation>La configuration doit être envoyée avant de saisir une valeur ! Envoyer la configuration et poursuivre la saisie ?</translation>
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
        <source>The channel number &quot;%1&quot; cannot be sent to the station. Please change it and send the setup first.</source>
        <translation>Le numéro de canal « %1 » ne peut pas être envoyé à la station. Veuillez le modifier et d&apos;abord envoyer la configuration.</translation>
    </message>
    <message>
        <source>Retrieving current value...</source>
        <translation>Récupération de la valeur actuelle...</translation>
    </message>
    <message>
        <source>Sending new value...</source>
        <translation>Envoi de la nouvelle valeur...</translation>
    </message>
    <message>
        <source>An error occurred during manual entry: </source>
        <translation>Une erreur s&apos;est produite lors de la saisie manuelle : </translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Récupération des données actuelles...</translation>
    </message>
    <message>
        <source>The measurement %1 is no longer in the setup, so no value can be entered for it.</source>
        <translation>La mesure %1 ne figure plus dans la configuration ; aucune valeur ne peut donc être saisie pour elle.</translation>
    </message>
    <message>
        <source>Manual entry is not enabled for the measurement %1.</source>
        <translation>La saisie manuelle n&apos;est pas activée pour la mesure %1.</translation>
    </message>
    <message>
        <source>The value must lie between %1 and %2, the range of this measurement. Nothing was sent.</source>
        <translation>La valeur doit être comprise entre %1 et %2, la plage de cette mesure. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Allowed: %1 to %2</source>
        <translation>Autorisé : %1 à %2</translation>
    </message>
</context>
<context>
    <name>TMrvMeasurements</name>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Delete all limits?</source>
        <translation>Supprimer toutes les limites ?</translation>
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
        <source>No connection to the station.</source>
        <translation>Aucune connexion à la station.</translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Récupération des données actuelles...</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before forcing a new measurement?</source>
        <translation>La configuration a été modifiée ! Voulez-vous envoyer la configuration avant de forcer une nouvelle mesure ?</translation>
    </message>
    <message>
        <source>The channel number %1 cannot be sent to the logger: this channel cannot be measured.</source>
        <translation>Le numéro de canal %1 ne peut pas être envoyé à l&apos;enregistreur : ce canal ne peut pas être mesuré.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Waiting for result...</source>
        <translation>Attente du résultat...</translation>
    </message>
    <message>
        <source>Response to measurement command was empty!</source>
        <translation>La réponse à la commande de mesure était vide !</translation>
    </message>
    <message>
        <source>An error occurred parsing the result of the forced measurement</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;analyse du résultat de la mesure forcée</translation>
    </message>
    <message>
        <source>Timed-out waiting for measurement to complete. Press Refresh to see an updated value when you expect the measurement to complete.</source>
        <translation>Délai dépassé en attendant la fin de la mesure. Appuyez sur Actualiser pour voir la valeur mise à jour lorsque la mesure devrait être terminée.</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with live poll?</source>
        <translation>La configuration a été modifiée ! Poursuivre l&apos;interrogation en direct ?</translation>
    </message>
    <message>
        <source>The storage delta cannot be negative. The value was not changed.</source>
        <translation>Le delta de stockage ne peut pas être négatif. La valeur n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>The channel number %1 is already used by the channel &quot;%2&quot;. The number was not changed.</source>
        <translation>Le numéro de canal %1 est déjà utilisé par le canal « %2 ». Le numéro n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Right digits</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Min good values</source>
        <translation>Valeurs valides min.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <source>Tolerance count</source>
        <translation>Tolérance (nombre)</translation>
    </message>
    <message>
        <source>Gradient threshold</source>
        <translation>Seuil du gradient</translation>
    </message>
    <message>
        <source>Gradient deadtime</source>
        <translation>Temps mort du gradient</translation>
    </message>
    <message>
        <source>Storage delta</source>
        <translation>Delta de stockage</translation>
    </message>
</context>
<context>
    <name>TMrvMeasurementsListModel</name>
    <message>
        <source>The measurements list is full!</source>
        <translation>La liste des mesures est pleine !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Processed Value</source>
        <translation>Valeur traitée</translation>
    </message>
    <message>
        <source>Logger Humidity</source>
        <translation>Humidité de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Distance to Water</source>
        <translation>Distance à l&apos;eau</translation>
    </message>
    <message>
        <source>Water Temperature</source>
        <translation>Température de l&apos;eau</translation>
    </message>
    <message>
        <source>Supply Voltage</source>
        <translation>Tension d&apos;alimentation</translation>
    </message>
    <message>
        <source>Power Consumption</source>
        <translation>Consommation électrique</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Force du signal</translation>
    </message>
    <message>
        <source>Delete this measurement?</source>
        <translation>Supprimer cette mesure ?</translation>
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
    <name>TMrvModemSettings</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Carrier code</source>
        <translation>Code de l&apos;opérateur</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Provider name</source>
        <translation>Nom de l&apos;opérateur</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Access number</source>
        <translation>Numéro d&apos;accès</translation>
    </message>
    <message>
        <source>Save current settings in providers database? This will ensure these settings are available for future selection.</source>
        <translation>Enregistrer les paramètres actuels dans la base des opérateurs ? Ils seront ainsi disponibles pour une sélection ultérieure.</translation>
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
        <source>The settings were not saved in the providers database: %1</source>
        <translation>Les paramètres n&apos;ont pas été enregistrés dans la base des opérateurs : %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete current settings from providers database?</source>
        <translation>Supprimer les paramètres actuels de la base des opérateurs ?</translation>
    </message>
    <message>
        <source>The settings were not deleted from the providers database: %1</source>
        <translation>Les paramètres n&apos;ont pas été supprimés de la base des opérateurs : %1</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Exceptions</translation>
    </message>
    <message>
        <source>Retrieving diagnostics...</source>
        <translation>Récupération du diagnostic...</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Délai d&apos;attente de la réponse dépassé.</translation>
    </message>
    <message>
        <source>The APN is now empty. Without one the logger cannot reach its server over the cellular network: choose a provider from the list or type the APN.</source>
        <translation>L&apos;APN est maintenant vide. Sans APN, l&apos;enregistreur ne peut pas joindre son serveur par le réseau mobile : choisissez un opérateur dans la liste ou saisissez l&apos;APN.</translation>
    </message>
</context>
<context>
    <name>TMrvOtherSetup</name>
    <message>
        <source>This change will break the link back to Corvane 3! Continue with change to Station ID?</source>
        <translation>Cette modification rompra le lien avec Corvane 3 ! Poursuivre la modification de l&apos;ID de la station ?</translation>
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
        <source>A station named &quot;%1&quot; already exists. Please name the station using a unique name.</source>
        <translation>Une station nommée « %1 » existe déjà. Veuillez donner à la station un nom unique.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A station name must have 1 to %1 characters: letters A to Z, digits, blanks and signs other than %2</source>
        <translation>Un nom de station doit comporter de 1 à %1 caractères : lettres de A à Z, chiffres, espaces et signes autres que %2</translation>
    </message>
    <message>
        <source>Set latitude and longitude using current location?</source>
        <translation>Définir la latitude et la longitude selon la position actuelle ?</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>ID de la station</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>Serveur de temps</translation>
    </message>
</context>
<context>
    <name>TMrvPasswordDlg</name>
    <message>
        <source>Clearing the password will disable password protection. Continue clearing the password?</source>
        <translation>L&apos;effacement du mot de passe désactivera la protection par mot de passe. Poursuivre l&apos;effacement du mot de passe ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The password must be between 8 and 64 characters.</source>
        <translation>Le mot de passe doit comporter entre 8 et 64 caractères.</translation>
    </message>
    <message>
        <source>The password may only contain letters, digits and these characters: %1</source>
        <translation>Le mot de passe ne peut contenir que des lettres, des chiffres et ces caractères : %1</translation>
    </message>
</context>
<context>
    <name>TMrvProxySettings</name>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Exceptions</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>TMrvSendSetup</name>
    <message>
        <source>Sending setup...</source>
        <translation>Envoi de la configuration...</translation>
    </message>
    <message>
        <source>The station did not accept the setup. Its reply was: %1</source>
        <translation>La station n&apos;a pas accepté la configuration. Sa réponse était : %1</translation>
    </message>
    <message>
        <source>Configuring station...</source>
        <translation>Configuration de la station...</translation>
    </message>
    <message>
        <source>The station did not confirm the new setup. Its reply was: %1</source>
        <translation>La station n&apos;a pas confirmé la nouvelle configuration. Sa réponse était : %1</translation>
    </message>
    <message>
        <source>Setup sent, waiting...</source>
        <translation>Configuration envoyée, en attente...</translation>
    </message>
    <message>
        <source>The station did not confirm the new setup in time. The setup was sent completely — check the station&apos;s setup at the next connect.</source>
        <translation>La station n&apos;a pas confirmé la nouvelle configuration à temps. La configuration a été envoyée entièrement — vérifiez la configuration de la station à la prochaine connexion.</translation>
    </message>
    <message>
        <source>The station refused the new setup and keeps the setup it had. It reported: %1</source>
        <translation>La station a refusé la nouvelle configuration et garde celle qu’elle avait. Son message : %1</translation>
    </message>
    <message>
        <source>The station did not confirm the new setup.</source>
        <translation>La station n’a pas confirmé la nouvelle configuration.</translation>
    </message>
    <message>
        <source>The setup was sent completely — check the station&apos;s setup at the next connect.</source>
        <translation>La configuration a été envoyée en entier ; vérifiez la configuration de la station à la prochaine connexion.</translation>
    </message>
</context>
<context>
    <name>TMrvSetupStatusDlg</name>
    <message>
        <source>Send Setup</source>
        <translation>Envoyer la configuration</translation>
    </message>
    <message>
        <source>No errors or warnings were found in the setup.</source>
        <translation>Aucune erreur ni aucun avertissement n&apos;a été trouvé dans la configuration.</translation>
    </message>
    <message>
        <source>The setup contains the following errors. Please correct the errors before sending the setup.</source>
        <translation>La configuration contient les erreurs suivantes. Veuillez corriger les erreurs avant d&apos;envoyer la configuration.</translation>
    </message>
    <message>
        <source>The setup contains the following warnings. Do you want to send the setup anyway?</source>
        <translation>La configuration contient les avertissements suivants. Voulez-vous quand même envoyer la configuration ?</translation>
    </message>
    <message>
        <source>The setup contains the following errors and warnings. Please correct the errors before sending the setup.</source>
        <translation>La configuration contient les erreurs et avertissements suivants. Veuillez corriger les erreurs avant d&apos;envoyer la configuration.</translation>
    </message>
</context>
<context>
    <name>TMrvSmsCommands</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Additional text</source>
        <translation>Texte supplémentaire</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Scheduled time</source>
        <translation>Heure planifiée</translation>
    </message>
</context>
<context>
    <name>TMrvSmsTransmission</name>
    <message>
        <source>Phone number 1</source>
        <translation>Numéro de téléphone 1</translation>
    </message>
    <message>
        <source>Phone number 2</source>
        <translation>Numéro de téléphone 2</translation>
    </message>
    <message>
        <source>Plovex Binary</source>
        <translation>Plovex binaire</translation>
    </message>
    <message>
        <source>Plovex Text</source>
        <translation>Plovex texte</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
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
        <source>The station accepted the SMS test.</source>
        <translation>La station a accepté le test SMS.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Max. message count</source>
        <translation>Nombre max. de messages</translation>
    </message>
</context>
<context>
    <name>TMrvSmsTransmissionListModel</name>
    <message>
        <source>The SMS Transmissions list is full!</source>
        <translation>La liste des transmissions SMS est pleine !</translation>
    </message>
</context>
<context>
    <name>TMrvTransmissionEditor</name>
    <message>
        <source>The setup has changed! If you transmit now, the data sent won&apos;t reflect the pending changes. Do you still want to transmit now?</source>
        <translation>La configuration a été modifiée ! Si vous transmettez maintenant, les données envoyées ne refléteront pas les modifications en attente. Voulez-vous quand même transmettre maintenant ?</translation>
    </message>
    <message>
        <source>Transmit now? This will cause Quillmar to disconnect from the station. Press Yes to proceed.</source>
        <translation>Transmettre maintenant ? Quillmar va se déconnecter de la station. Appuyez sur Oui pour continuer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Délai d&apos;attente de la réponse dépassé.</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <translation>Heure planifiée</translation>
    </message>
</context>
<context>
    <name>TMrvTransmissionListModel</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add new transmission?</source>
        <translation>Ajouter une nouvelle transmission ?</translation>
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
        <source>Delete this transmission?</source>
        <translation>Supprimer cette transmission ?</translation>
    </message>
</context>
<context>
    <name>TMrvTransmitWait</name>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Transmission is in progress.</source>
        <translation>Transmission en cours.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Checking for completion...</source>
        <translation>Vérification de la fin...</translation>
    </message>
    <message>
        <source>Initializing BLE.</source>
        <translation>Initialisation BLE.</translation>
    </message>
</context>
<context>
    <name>TMrvUpgrade</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Upgrade using %1?</source>
        <translation>Mettre à jour avec %1 ?</translation>
    </message>
    <message>
        <source>The firmware included with this version of Quillmar is not a valid upgrade file.</source>
        <translation>Le micrologiciel fourni avec cette version de Quillmar n&apos;est pas un fichier de mise à jour valide.</translation>
    </message>
    <message>
        <source>The firmware version of the station is not known. Upgrade to %1?</source>
        <translation>La version du micrologiciel de la station est inconnue. Mettre à jour vers %1 ?</translation>
    </message>
    <message>
        <source>The firmware included with this version of Quillmar will downgrade the firmware to %1. Continue with downgrade?</source>
        <translation>Le micrologiciel fourni avec cette version de Quillmar va rétrograder le micrologiciel vers %1. Poursuivre la rétrogradation ?</translation>
    </message>
    <message>
        <source>Upgrade to %1?</source>
        <translation>Mettre à jour vers %1 ?</translation>
    </message>
    <message>
        <source>Select Upgrade</source>
        <translation>Sélectionner la mise à jour</translation>
    </message>
    <message>
        <source>BIN Files (*.bin)</source>
        <translation>Fichiers BIN (*.bin)</translation>
    </message>
    <message>
        <source>The selected file does not appear to be a valid upgrade file.</source>
        <translation>Le fichier sélectionné ne semble pas être un fichier de mise à jour valide.</translation>
    </message>
    <message>
        <source>The firmware version of the station is not known. Continue with upgrade?</source>
        <translation>La version du micrologiciel de la station est inconnue. Poursuivre la mise à jour ?</translation>
    </message>
    <message>
        <source>The selected file will downgrade the firmware to a lower version. Continue with downgrade?</source>
        <translation>Le fichier sélectionné va rétrograder le micrologiciel vers une version inférieure. Poursuivre la rétrogradation ?</translation>
    </message>
    <message>
        <source>Failed opening and/or reading upgrade file</source>
        <translation>Échec de l&apos;ouverture et/ou de la lecture du fichier de mise à jour</translation>
    </message>
    <message>
        <source>No command client</source>
        <translation>Aucun client de commandes</translation>
    </message>
    <message>
        <source>Initiating upgrade...</source>
        <translation>Lancement de la mise à jour...</translation>
    </message>
    <message>
        <source>Transferring...</source>
        <translation>Transfert en cours...</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>Transfert terminé !</translation>
    </message>
    <message>
        <source>Preparing to flash...</source>
        <translation>Préparation de l&apos;écriture en flash...</translation>
    </message>
    <message>
        <source> max sec</source>
        <translation> s max.</translation>
    </message>
    <message>
        <source>Station reported transfer error: %1</source>
        <translation>La station a signalé une erreur de transfert : %1</translation>
    </message>
    <message>
        <source>Flashing image...</source>
        <translation>Écriture de l&apos;image en flash...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <source>Requesting version...</source>
        <translation>Demande de la version...</translation>
    </message>
    <message>
        <source>Version mismatch! The upgrade may have failed!</source>
        <translation>Les versions ne correspondent pas ! La mise à jour a peut-être échoué !</translation>
    </message>
    <message>
        <source>Timed out waiting to reconnect! Try again?</source>
        <translation>Délai de reconnexion dépassé ! Réessayer ?</translation>
    </message>
    <message>
        <source>The station does not know the upgrade command; it answered &quot;%1&quot;. Nothing was sent.</source>
        <translation>La station ne connaît pas la commande de mise à jour ; elle a répondu « %1 ». Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>It answered &quot;%1&quot;.</source>
        <translation>Elle a répondu « %1 ».</translation>
    </message>
    <message>
        <source>The station still runs %1 and did not acknowledge the image: the upgrade could not be confirmed.</source>
        <translation>La station exécute toujours %1 et n&apos;a pas accusé réception de l&apos;image : la mise à jour n&apos;a pas pu être confirmée.</translation>
    </message>
    <message>
        <source>Upgrade complete: now %1</source>
        <translation>Mise à jour terminée : maintenant %1</translation>
    </message>
    <message>
        <source>The station did not report its version after the upgrade:
%1
Try again?</source>
        <translation>La station n&apos;a pas indiqué sa version après la mise à jour :
%1
Réessayer ?</translation>
    </message>
    <message>
        <source>The firmware has been sent; the station checks and flashes it, and that cannot be stopped. Stop waiting for the station? Whether the upgrade succeeded is then not checked.</source>
        <translation>Le micrologiciel a été envoyé ; la station le vérifie et le flashe, ce qui ne peut pas être interrompu. Cesser d’attendre la station ? La réussite de la mise à jour ne sera alors pas vérifiée.</translation>
    </message>
    <message>
        <source>The Bluetooth connection to the station could not be made. It may still be restarting; check that it is switched on and within Bluetooth range.</source>
        <translation>La connexion Bluetooth à la station n’a pas pu être établie. Elle redémarre peut-être encore ; vérifiez qu’elle est allumée et à portée Bluetooth.</translation>
    </message>
    <message>
        <source>The station refused the firmware image: %1

Nothing was flashed; the station still runs %2.</source>
        <translation>La station a refusé l&apos;image du micrologiciel : %1

Rien n&apos;a été flashé ; la station exécute toujours %2.</translation>
    </message>
    <message>
        <source>the firmware it had</source>
        <translation>le micrologiciel qu&apos;elle avait</translation>
    </message>
    <message>
        <source>The station took the firmware image and was flashing it, but has not answered since.</source>
        <translation>La station a accepté l&apos;image du micrologiciel et la flashait, mais n&apos;a pas répondu depuis.</translation>
    </message>
    <message>
        <source>The firmware image was sent, but the station has not answered since.</source>
        <translation>L&apos;image du micrologiciel a été envoyée, mais la station n&apos;a pas répondu depuis.</translation>
    </message>
    <message>
        <source>Whether the upgrade succeeded is not known. Connect to the station again in a few minutes and check its firmware version under Diagnostics.</source>
        <translation>On ne sait pas si la mise à niveau a réussi. Reconnectez-vous à la station dans quelques minutes et vérifiez sa version du micrologiciel sous Diagnostic.</translation>
    </message>
</context>
<context>
    <name>TNonDefaultsDeviceView</name>
    <message>
        <source>Save received setup in Quillmar?</source>
        <translation>Enregistrer la configuration reçue dans Quillmar ?</translation>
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
        <source>Send setup to station?</source>
        <translation>Envoyer la configuration à la station ?</translation>
    </message>
    <message>
        <source>Preparing to send setup...</source>
        <translation>Préparation de l&apos;envoi de la configuration...</translation>
    </message>
    <message>
        <source>Sending setup...</source>
        <translation>Envoi de la configuration...</translation>
    </message>
    <message>
        <source>Verifying setup...</source>
        <translation>Vérification de la configuration...</translation>
    </message>
    <message>
        <source>One or more setup changes failed! Differences:</source>
        <translation>Une ou plusieurs modifications de configuration ont échoué ! Différences :</translation>
    </message>
    <message>
        <source>The setup was sent, but the station&apos;s answer when it was checked is not a setup: %1

The changes stay pending in Quillmar. Get the setup from the station to see what it holds.</source>
        <translation>La configuration a été envoyée, mais la réponse de la station lors de la vérification n&apos;est pas une configuration : %1

Les modifications restent en attente dans Quillmar. Récupérez la configuration de la station pour voir ce qu&apos;elle contient.</translation>
    </message>
    <message>
        <source>This will clear the status and the transmission counts. Proceed?</source>
        <translation>L&apos;état et les compteurs de transmissions vont être effacés. Continuer ?</translation>
    </message>
    <message>
        <source>Clearing status...</source>
        <translation>Effacement de l&apos;état...</translation>
    </message>
    <message>
        <source>Station</source>
        <comment>Menu item</comment>
        <translation>Station</translation>
    </message>
    <message>
        <source>Log In...</source>
        <comment>Menu item</comment>
        <translation>S&apos;identifier...</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <comment>Menu item</comment>
        <translation>Modifier le mot de passe...</translation>
    </message>
    <message>
        <source>A station named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Une station nommée « %1 » existe déjà. Voulez-vous la remplacer ?</translation>
    </message>
</context>
<context>
    <name>TNonDefaultsScriptDeviceView</name>
    <message>
        <source>Checking script CRC...</source>
        <translation>Vérification du CRC du script...</translation>
    </message>
    <message>
        <source>Checking script save...</source>
        <translation>Vérification de l&apos;enregistrement du script...</translation>
    </message>
    <message>
        <source>The station script cannot be transferred from this page.</source>
        <translation>Le script de la station ne peut pas être transféré depuis cette page.</translation>
    </message>
    <message>
        <source>Caution: The script load was interrupted, which may have cleared the script in the station. Either retry the script load, or to restore the original script, reboot the station, reconnect, and get the setup.</source>
        <translation>Attention : le chargement du script a été interrompu, ce qui a pu effacer le script de la station. Relancez le chargement du script ou, pour restaurer le script d&apos;origine, redémarrez la station, reconnectez-vous et récupérez la configuration.</translation>
    </message>
    <message>
        <source>Retrieving script...</source>
        <translation>Récupération du script...</translation>
    </message>
    <message>
        <source>The station could not send its script (%1). The script in Quillmar is kept and the setup was not taken from the station.</source>
        <translation>La station n&apos;a pas pu envoyer son script (%1). Le script de Quillmar est conservé et la configuration n&apos;a pas été reprise de la station.</translation>
    </message>
    <message>
        <source>The imported setup appears to rely on a script. Press OK to import the script file.</source>
        <translation>La configuration importée semble reposer sur un script. Appuyez sur OK pour importer le fichier de script.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Script Files (*.py)</source>
        <translation>Fichiers de script (*.py)</translation>
    </message>
    <message>
        <source>The setup consists of both a settings file and a script file. The settings file is saved first, followed by the script file. Press OK to continue.</source>
        <translation>La configuration se compose d&apos;un fichier de paramètres et d&apos;un fichier de script. Le fichier de paramètres est enregistré en premier, puis le fichier de script. Appuyez sur OK pour continuer.</translation>
    </message>
    <message>
        <source>When finished saving the setup, press OK to save the script</source>
        <translation>Une fois la configuration enregistrée, appuyez sur OK pour enregistrer le script</translation>
    </message>
    <message>
        <source>script</source>
        <translation>script</translation>
    </message>
    <message>
        <source>PY Files (*.py)</source>
        <translation>Fichiers PY (*.py)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier. La destination est-elle protégée en écriture ?</translation>
    </message>
</context>
<context>
    <name>TNonDefaultsSetup</name>
    <message>
        <source>The setting %1 cannot take the character &quot;%2&quot;: stations keep their setup in the Western European (Latin-1) character set. The setting keeps its previous value.</source>
        <translation>Le paramètre %1 ne peut pas contenir le caractère « %2 » : les stations conservent leur configuration dans le jeu de caractères d&apos;Europe occidentale (Latin-1). Le paramètre conserve sa valeur précédente.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TNonDefaultsStation</name>
    <message>
        <source>The setting %1 cannot take the character &quot;%2&quot;: stations keep their setup in the Western European (Latin-1) character set. The setup was not imported.</source>
        <translation>Le paramètre %1 ne peut pas contenir le caractère « %2 » : les stations gardent leur configuration dans le jeu de caractères d&apos;Europe occidentale (Latin-1). La configuration n&apos;a pas été importée.</translation>
    </message>
    <message>
        <source>A %1 station does not have these settings; they are left out of the import:</source>
        <translation>Une station %1 n&apos;a pas ces paramètres ; ils ne sont pas importés :</translation>
    </message>
</context>
<context>
    <name>TNumberInput</name>
    <message>
        <source>Please enter a number. The value was not changed.</source>
        <translation>Veuillez saisir un nombre. La valeur n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number. The value was not changed.</source>
        <translation>« %1 » n&apos;est pas un nombre entier. La valeur n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. The value was not changed.</source>
        <translation>« %1 » n&apos;est pas un nombre. La valeur n&apos;a pas été modifiée.</translation>
    </message>
</context>
<context>
    <name>TPexarDeviceView</name>
    <message>
        <source>Retrieving station name...</source>
        <translation>Récupération du nom de la station...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dash</source>
        <comment>Abbreviation for Dashboard tab</comment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>Abbreviation for Setup tab</comment>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>Abbreviation for Data tab</comment>
        <translation>Données</translation>
    </message>
    <message>
        <source>Diags</source>
        <comment>Abbreviation for Diagnostics tab</comment>
        <translation>Diag</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
</context>
<context>
    <name>TPexarDownloader</name>
    <message>
        <source>Downloading events...</source>
        <translation>Téléchargement des événements...</translation>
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
    <name>TQV3AntennaAim</name>
    <message>
        <source>Other (enter longitude)</source>
        <translation>Autre (saisir la longitude)</translation>
    </message>
    <message>
        <source>lat/lon source: manual entry</source>
        <translation>source lat/lon : saisie manuelle</translation>
    </message>
    <message>
        <source>The station latitude must lie between -90 and 90 degrees.</source>
        <translation>La latitude de la station doit être comprise entre -90 et 90 degrés.</translation>
    </message>
    <message>
        <source>Getting GPS status...</source>
        <translation>Récupération de l&apos;état du GPS...</translation>
    </message>
    <message>
        <source>An error occurred parsing GPS info. Is GPS antenna connected to Quavon?</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;analyse des informations GPS. L&apos;antenne GPS est-elle branchée sur Quavon ?</translation>
    </message>
    <message>
        <source>lat/lon source: Quavon3 GPS</source>
        <translation>source lat/lon : GPS Quavon3</translation>
    </message>
    <message>
        <source>lat/lon source: local device</source>
        <translation>source lat/lon : appareil local</translation>
    </message>
</context>
<context>
    <name>TQV3CellDiags</name>
    <message>
        <source>&quot;%1&quot; is not a phone number. Enter digits only, optionally starting with &quot;+&quot;, at most %2 digits.</source>
        <translation>« %1 » n&apos;est pas un numéro de téléphone. Saisissez uniquement des chiffres, éventuellement précédés de « + », %2 chiffres au maximum.</translation>
    </message>
    <message>
        <source>Sending SMS...</source>
        <translation>Envoi du SMS...</translation>
    </message>
    <message>
        <source>Send SMS message has been requested.</source>
        <translation>L&apos;envoi du SMS a été demandé.</translation>
    </message>
</context>
<context>
    <name>TQV3Dashboard</name>
    <message>
        <source>Station time: %1</source>
        <translation>Heure de la station : %1</translation>
    </message>
    <message>
        <source>RECORDING OFF</source>
        <translation>ENREGISTREMENT ARRÊTÉ</translation>
    </message>
    <message>
        <source>Recording since: %1</source>
        <translation>Enregistrement depuis : %1</translation>
    </message>
    <message>
        <source>Measurements enabled: %1/%2</source>
        <translation>Mesures activées : %1/%2</translation>
    </message>
    <message>
        <source>Measurements enabled: ?/%1</source>
        <translation>Mesures activées : ?/%1</translation>
    </message>
    <message>
        <source>Alarm status: %1</source>
        <translation>État des alarmes : %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Battery voltage: </source>
        <translation>Tension de la batterie : </translation>
    </message>
    <message>
        <source>Battery under load: </source>
        <translation>Batterie sous charge : </translation>
    </message>
    <message>
        <source>Connect to station to see current status</source>
        <translation>Connectez-vous à la station pour voir l&apos;état actuel</translation>
    </message>
    <message>
        <source>All measurements are disabled</source>
        <translation>Toutes les mesures sont désactivées</translation>
    </message>
    <message>
        <source>A station name may not be empty or longer than %1 characters, and may not contain any of these characters: %2</source>
        <translation>Un nom de station ne peut pas être vide ni dépasser %1 caractères, et ne peut contenir aucun de ces caractères : %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A station named &quot;%1&quot; already exists. Please name the station using a unique name.</source>
        <translation>Une station nommée « %1 » existe déjà. Veuillez donner à la station un nom unique.</translation>
    </message>
</context>
<context>
    <name>TQV3DeviceView</name>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Dash</source>
        <comment>Abbreviation for Dasboard tab</comment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>Abbreviation for Data tab</comment>
        <translation>Données</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Telem</source>
        <comment>Abbreviation for Telemetry tab</comment>
        <translation>Télém</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GPS</source>
        <comment>Abbreviation for GPS tab</comment>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Other Setup</source>
        <translation>Autre configuration</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Abbreviation for Other Setup tab</comment>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Diags</source>
        <comment>Abbreviation for Diagnostics tab</comment>
        <translation>Diag</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Measure</source>
        <comment>Abbreviation for Measurements tab</comment>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Scripts</source>
        <comment>Abbreviation for Scripts Setup tab</comment>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Station type &quot;%1&quot; conflicts with reported type of &quot;%2&quot;! Update station type to match?</source>
        <translation>Le type de station « %1 » est en conflit avec le type signalé « %2 » ! Mettre à jour le type de station en conséquence ?</translation>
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
        <source>Resetting failsafe...</source>
        <translation>Réinitialisation de la sécurité intégrée...</translation>
    </message>
    <message>
        <source>The station did not reset the failsafe: %1</source>
        <translation>La station n&apos;a pas réinitialisé la sécurité intégrée : %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with disconnect?</source>
        <translation>La configuration a été modifiée ! Poursuivre la déconnexion ?</translation>
    </message>
    <message>
        <source>Station</source>
        <comment>Menu item</comment>
        <translation>Station</translation>
    </message>
    <message>
        <source>Show Quick Status...</source>
        <comment>Menu item</comment>
        <translation>Afficher l&apos;état rapide...</translation>
    </message>
</context>
<context>
    <name>TQV3GpVarsListModel</name>
    <message>
        <source>&quot;%1&quot; lies outside the range from %2 to %3. The value was not changed.</source>
        <translation>« %1 » est hors de la plage de %2 à %3. La valeur n’a pas été modifiée.</translation>
    </message>
</context>
<context>
    <name>TQV3IpWhitelistDlg</name>
    <message>
        <source>At least one IP address must be defined to enable IP whitelist. The feature has been disabled.</source>
        <translation>Au moins une adresse IP doit être définie pour activer la liste blanche IP. La fonction a été désactivée.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TQV3LiveReadings</name>
    <message>
        <source>Retrieving next time...</source>
        <translation>Récupération de la prochaine heure...</translation>
    </message>
    <message>
        <source>Response to next measurement time command was empty</source>
        <translation>La réponse à la commande d&apos;heure de la prochaine mesure était vide</translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Récupération des données actuelles...</translation>
    </message>
    <message>
        <source>Please send the setup and try again.</source>
        <translation>Veuillez envoyer la configuration et réessayer.</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before forcing a new measurement?</source>
        <translation>La configuration a été modifiée ! Voulez-vous envoyer la configuration avant de forcer une nouvelle mesure ?</translation>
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
        <source>Waiting for result...</source>
        <translation>Attente du résultat...</translation>
    </message>
    <message>
        <source>An error occurred parsing the result of the forced measurement</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;analyse du résultat de la mesure forcée</translation>
    </message>
    <message>
        <source>Response to measurement command was empty!</source>
        <translation>La réponse à la commande de mesure était vide !</translation>
    </message>
    <message>
        <source>Timed-out waiting for measurement to complete. Press Refresh to see an updated value when you expect the measurement to complete.</source>
        <translation>Délai dépassé en attendant la fin de la mesure. Appuyez sur Actualiser pour voir la valeur mise à jour lorsque la mesure devrait être terminée.</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before calibrating?</source>
        <translation>La configuration a été modifiée ! Voulez-vous envoyer la configuration avant l&apos;étalonnage ?</translation>
    </message>
    <message>
        <source>Please enter a number for the desired sensor reading.</source>
        <translation>Veuillez saisir un nombre pour la lecture souhaitée du capteur.</translation>
    </message>
    <message>
        <source>Calibrating measurement...</source>
        <translation>Étalonnage de la mesure...</translation>
    </message>
    <message>
        <source>Retrieving offset...</source>
        <translation>Récupération du décalage...</translation>
    </message>
    <message>
        <source>The station&apos;s reply to the offset request is not a number: %1</source>
        <translation>La réponse de la station à la demande de décalage n&apos;est pas un nombre : %1</translation>
    </message>
    <message>
        <source>Timed-out calibrating measurement</source>
        <translation>Délai dépassé lors de l&apos;étalonnage de la mesure</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with live poll?</source>
        <translation>La configuration a été modifiée ! Poursuivre l&apos;interrogation en direct ?</translation>
    </message>
</context>
<context>
    <name>TQV3Measurements</name>
    <message>
        <source>Precip Accumulation</source>
        <translation>Cumul de précipitations</translation>
    </message>
    <message>
        <source>Precip Rate</source>
        <translation>Intensité des précipitations</translation>
    </message>
    <message>
        <source>SDI-12</source>
        <translation>SDI-12</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>Internal Temp</source>
        <translation>Température interne</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>0-5V A</source>
        <translation>0-5V A</translation>
    </message>
    <message>
        <source>0-5V B</source>
        <translation>0-5V B</translation>
    </message>
    <message>
        <source>Diff C</source>
        <translation>Diff C</translation>
    </message>
    <message>
        <source>Diff D</source>
        <translation>Diff D</translation>
    </message>
    <message>
        <source>Diff E</source>
        <translation>Diff E</translation>
    </message>
    <message>
        <source>4-20 mA</source>
        <translation>4-20 mA</translation>
    </message>
    <message>
        <source>-39 to +39mV</source>
        <translation>-39 à +39mV</translation>
    </message>
    <message>
        <source>-312 to +312mV</source>
        <translation>-312 à +312mV</translation>
    </message>
    <message>
        <source>-2.5 to +2.5V</source>
        <translation>-2,5 à +2,5V</translation>
    </message>
    <message>
        <source>-39 to +39mV with Bias</source>
        <translation>-39 à +39mV avec polarisation</translation>
    </message>
    <message>
        <source>-312 to +312mV with Bias</source>
        <translation>-312 à +312mV avec polarisation</translation>
    </message>
    <message>
        <source>Mean Speed Scalar</source>
        <translation>Vitesse moyenne scalaire</translation>
    </message>
    <message>
        <source>Mean Magnitude Unit</source>
        <translation>Amplitude moyenne vecteur unitaire</translation>
    </message>
    <message>
        <source>Mean Magnitude Wind</source>
        <translation>Amplitude moyenne vecteur vent</translation>
    </message>
    <message>
        <source>Mean Direction Unit</source>
        <translation>Direction moyenne vecteur unitaire</translation>
    </message>
    <message>
        <source>Mean Direction Wind</source>
        <translation>Direction moyenne vecteur vent</translation>
    </message>
    <message>
        <source>STD Speed Scalar</source>
        <translation>Écart type vitesse scalaire</translation>
    </message>
    <message>
        <source>STD Direction Unit</source>
        <translation>Écart type direction vecteur unitaire</translation>
    </message>
    <message>
        <source>STD Direction Wind</source>
        <translation>Écart type direction vecteur vent</translation>
    </message>
    <message>
        <source>Min Speed Scalar</source>
        <translation>Vitesse min. scalaire</translation>
    </message>
    <message>
        <source>Max Speed Scalar</source>
        <translation>Vitesse max. scalaire</translation>
    </message>
    <message>
        <source>Max Direction</source>
        <translation>Direction max.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Time of Max Speed</source>
        <translation>Heure de la vitesse max.</translation>
    </message>
    <message>
        <source>Counter 1</source>
        <translation>Compteur 1</translation>
    </message>
    <message>
        <source>Frequency 1</source>
        <translation>Fréquence 1</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Période 1</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Counter 2</source>
        <translation>Compteur 2</translation>
    </message>
    <message>
        <source>Frequency 2</source>
        <translation>Fréquence 2</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Période 2</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>DC High Level</source>
        <translation>Niveau haut CC</translation>
    </message>
    <message>
        <source>AC Low Level</source>
        <translation>Niveau bas CA</translation>
    </message>
    <message>
        <source>Port1</source>
        <translation>Port1</translation>
    </message>
    <message>
        <source>Port2</source>
        <translation>Port2</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Running Avg</source>
        <translation>Moyenne glissante</translation>
    </message>
    <message>
        <source>Running Min</source>
        <translation>Min. glissant</translation>
    </message>
    <message>
        <source>Running Max</source>
        <translation>Max. glissant</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Bobine</translation>
    </message>
    <message>
        <source>Discrete</source>
        <translation>Discrète</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Ushort</source>
        <translation>Ushort</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>Int</translation>
    </message>
    <message>
        <source>Uint</source>
        <translation>Uint</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Low Reg</source>
        <translation>Reg. bas</translation>
    </message>
    <message>
        <source>Hi Reg</source>
        <translation>Reg. haut</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>ROC</source>
        <translation>ROC</translation>
    </message>
    <message>
        <source>Tx In Only</source>
        <translation>Tx à l&apos;entrée seulement</translation>
    </message>
    <message>
        <source>Tx In And Out</source>
        <translation>Tx à l&apos;entrée et à la sortie</translation>
    </message>
    <message>
        <source>Every Reading</source>
        <translation>Chaque lecture</translation>
    </message>
    <message>
        <source>Logging Interval</source>
        <translation>Intervalle d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Since Last Meas</source>
        <translation>Depuis la dernière mesure</translation>
    </message>
    <message>
        <source>Since Last Tx</source>
        <translation>Depuis la dernière Tx</translation>
    </message>
    <message>
        <source>All Logged</source>
        <translation>Toutes les valeurs enregistrées</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individuel</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>All Since Last Tx</source>
        <translation>Toutes depuis la dernière Tx</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Exclure</translation>
    </message>
    <message>
        <source>Log all</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Log on interval</source>
        <translation>Enregistrer à intervalle</translation>
    </message>
    <message>
        <source>Do not log</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set measurement M%1 %2 to default values?</source>
        <translation>Rétablir les valeurs par défaut de la mesure M%1 %2 ?</translation>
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
        <source>New measurement template added based on current measurement settings.</source>
        <translation>Nouveau modèle de mesure ajouté d&apos;après les paramètres de la mesure actuelle.</translation>
    </message>
    <message>
        <source>The measurement template could not be stored.</source>
        <translation>Le modèle de mesure n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Configure measurement with default settings for %1?</source>
        <translation>Configurer la mesure avec les paramètres par défaut de %1 ?</translation>
    </message>
    <message>
        <source>No measurement template was found for %1. The measurement was not changed.</source>
        <translation>Aucun modèle de mesure n&apos;a été trouvé pour %1. La mesure n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Générique</translation>
    </message>
    <message>
        <source>The measurement has no sensor from the catalogue, so a template made from it would never be offered. No template was added.</source>
        <translation>La mesure n&apos;a pas de capteur du catalogue : un modèle créé à partir d&apos;elle ne serait jamais proposé. Aucun modèle n&apos;a été ajouté.</translation>
    </message>
</context>
<context>
    <name>TQV3PasswordDlg</name>
    <message>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Password for Full access must not be blank</source>
        <translation>Le mot de passe d&apos;accès complet ne doit pas être vide</translation>
    </message>
    <message>
        <source>Entries for Full access password differ</source>
        <translation>Les saisies du mot de passe d&apos;accès complet diffèrent</translation>
    </message>
    <message>
        <source>Password for Full access must not contain ; </source>
        <translation>Le mot de passe d&apos;accès complet ne doit pas contenir ; </translation>
    </message>
    <message>
        <source>Password for Maintenance access must not be blank</source>
        <translation>Le mot de passe d&apos;accès de maintenance ne doit pas être vide</translation>
    </message>
    <message>
        <source>Entries for Maintenance access password differ</source>
        <translation>Les saisies du mot de passe d&apos;accès de maintenance diffèrent</translation>
    </message>
    <message>
        <source>Password for Maintenance access must not contain ; </source>
        <translation>Le mot de passe d&apos;accès de maintenance ne doit pas contenir ; </translation>
    </message>
    <message>
        <source>Password for Read access must not be blank</source>
        <translation>Le mot de passe d&apos;accès en lecture ne doit pas être vide</translation>
    </message>
    <message>
        <source>Entries for Read access password differ</source>
        <translation>Les saisies du mot de passe d&apos;accès en lecture diffèrent</translation>
    </message>
    <message>
        <source>Password for Read access must not contain ; </source>
        <translation>Le mot de passe d&apos;accès en lecture ne doit pas contenir ; </translation>
    </message>
</context>
<context>
    <name>TQV3QuickStatus</name>
    <message>
        <source>System Time (UTC): %1</source>
        <translation>Heure système (UTC) : %1</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Tension de la batterie</translation>
    </message>
    <message>
        <source>The number of active measurements is unknown (get setup to check)</source>
        <translation>Le nombre de mesures actives est inconnu (récupérez la configuration pour vérifier)</translation>
    </message>
    <message>
        <source>The station reports no errors</source>
        <translation>La station ne signale aucune erreur</translation>
    </message>
    <message>
        <source>The station is recording</source>
        <translation>La station enregistre</translation>
    </message>
    <message>
        <source>The station is NOT recording! To fix, press &quot;Return to Setup&quot;, and then press the sync button in the header</source>
        <translation>La station n&apos;enregistre PAS ! Pour y remédier, appuyez sur « Retour à la configuration », puis sur le bouton de synchronisation dans l&apos;en-tête</translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) is (are) active and logged</source>
        <translation>
            <numerusform>%n mesure est active et enregistrée</numerusform>
            <numerusform>%n mesures sont actives et enregistrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) is (are) active. Unknown number logged and transmitted (get setup to check)</source>
        <translation>
            <numerusform>%n mesure est active. Nombre de mesures enregistrées et transmises inconnu (récupérez la configuration pour vérifier)</numerusform>
            <numerusform>%n mesures sont actives. Nombre de mesures enregistrées et transmises inconnu (récupérez la configuration pour vérifier)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) is (are) active and logged, with %1 transmitted by %2, and %3 by %4</source>
        <translation>
            <numerusform>%n mesure est active et enregistrée, dont %1 transmises par %2 et %3 par %4</numerusform>
            <numerusform>%n mesures sont actives et enregistrées, dont %1 transmises par %2 et %3 par %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) is (are) active, %5 measurement(s) is (are) logged, with %1 transmitted by %2, and %3 by %4</source>
        <translation>
            <numerusform>%n mesure est active, %5 mesure(s) enregistrée(s), dont %1 transmises par %2 et %3 par %4</numerusform>
            <numerusform>%n mesures sont actives, %5 mesure(s) enregistrée(s), dont %1 transmises par %2 et %3 par %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Transmissions are enabled</source>
        <translation>Les transmissions sont activées</translation>
    </message>
    <message>
        <source>Transmissions are disabled!</source>
        <translation>Les transmissions sont désactivées !</translation>
    </message>
    <message>
        <source>. Note: displayed status may be incorrect!</source>
        <translation>. Remarque : l&apos;état affiché peut être incorrect !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 transmissions are enabled</source>
        <translation>%1 transmissions sont activées</translation>
    </message>
    <message>
        <source>%1 transmissions are disabled!</source>
        <translation>%1 transmissions sont désactivées !</translation>
    </message>
</context>
<context>
    <name>TQV3RadioDiags</name>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Refreshing status...</source>
        <translation>Actualisation de l&apos;état...</translation>
    </message>
</context>
<context>
    <name>TQV3ScriptFunctionsListModel</name>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>TxFormat</source>
        <translation>Format TX</translation>
    </message>
</context>
<context>
    <name>TQV3Scripts</name>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Planifiée</translation>
    </message>
    <message>
        <source>Bootup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Digital 1</source>
        <translation>Numérique 1</translation>
    </message>
    <message>
        <source>Digital 2</source>
        <translation>Numérique 2</translation>
    </message>
    <message>
        <source>Alarm In Only</source>
        <translation>Alarme à l&apos;entrée seulement</translation>
    </message>
    <message>
        <source>Alarm In And Out</source>
        <translation>Alarme à l&apos;entrée et à la sortie</translation>
    </message>
    <message>
        <source>Alarm Out Only</source>
        <translation>Alarme à la sortie seulement</translation>
    </message>
    <message>
        <source>Recording On</source>
        <translation>Enregistrement démarré</translation>
    </message>
    <message>
        <source>Recording Off</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>On User Connect</source>
        <translation>À la connexion d&apos;un utilisateur</translation>
    </message>
    <message>
        <source>On Button Press</source>
        <translation>À l&apos;appui sur le bouton</translation>
    </message>
    <message>
        <source>USB Drive Connect</source>
        <translation>Connexion d&apos;une clé USB</translation>
    </message>
    <message>
        <source>RS232 Connect DSR</source>
        <translation>Connexion RS232 (DSR)</translation>
    </message>
    <message>
        <source>System Running</source>
        <translation>Système en marche</translation>
    </message>
    <message>
        <source>The script holds bytes that cannot be shown as text (a zero byte or bytes that are not UTF-8). It is shown read-only, and its bytes are kept as they are.</source>
        <translation>Le script contient des octets qui ne peuvent pas être affichés en texte (un octet nul ou des octets non UTF-8). Il est affiché en lecture seule et ses octets sont conservés tels quels.</translation>
    </message>
    <message>
        <source>Py Files (*.py)</source>
        <translation>Fichiers Py (*.py)</translation>
    </message>
    <message>
        <source>Unknown error opening file. Is the file locked by another process?</source>
        <translation>Erreur inconnue lors de l&apos;ouverture du fichier. Le fichier est-il verrouillé par un autre processus ?</translation>
    </message>
    <message>
        <source>Remove script file from Quillmar?</source>
        <translation>Retirer le fichier de script de Quillmar ?</translation>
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
        <source>No command client</source>
        <translation>Aucun client de commandes</translation>
    </message>
    <message>
        <source>Retrieving status...</source>
        <translation>Récupération de l&apos;état...</translation>
    </message>
    <message>
        <source>Retrieving setup...</source>
        <translation>Récupération de la configuration...</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before running the script?</source>
        <translation>La configuration a été modifiée ! Voulez-vous envoyer la configuration avant d&apos;exécuter le script ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time from 00:00:00 to 24:00:00 of the form hh:mm:ss. The value was not changed.</source>
        <translation>« %1 » n’est pas une heure de 00:00:00 à 24:00:00 de la forme hh:mm:ss. La valeur n’a pas été modifiée.</translation>
    </message>
</context>
<context>
    <name>TQV3Telemetry</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Environmental Satellite</source>
        <translation>Satellite environnemental</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cellulaire</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridium</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Planifiée</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passive</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Nimbrel Cloud</source>
        <translation>Nimbrel Cloud</translation>
    </message>
    <message>
        <source>Both Channel and SCD Channel are invalid for the current satellite type. Please check your channel assignments and update accordingly</source>
        <translation>Le canal et le canal SCD ne sont pas valides pour le type de satellite actuel. Veuillez vérifier l&apos;attribution des canaux et la corriger en conséquence</translation>
    </message>
    <message>
        <source>Channel is invalid for the current satellite type. Please check your channel assignment and update accordingly</source>
        <translation>Le canal n&apos;est pas valide pour le type de satellite actuel. Veuillez vérifier l&apos;attribution du canal et la corriger en conséquence</translation>
    </message>
    <message>
        <source>SCD Channel is invalid for the current satellite type. Please check your channel assignment and update accordingly</source>
        <translation>Le canal SCD n&apos;est pas valide pour le type de satellite actuel. Veuillez vérifier l&apos;attribution du canal et la corriger en conséquence</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This station&apos;s firmware does not support %1 transmissions.</source>
        <translation>Le micrologiciel de cette station ne prend pas en charge les transmissions %1.</translation>
    </message>
    <message>
        <source>This station does not support secure %1 transmissions.</source>
        <translation>Cette station ne prend pas en charge les transmissions %1 sécurisées.</translation>
    </message>
    <message>
        <source>Active FTP is used less frequently as it requires certain ports to be open in the server&apos;s firewall. Continue with this change?</source>
        <translation>Le FTP actif est moins utilisé, car il nécessite l&apos;ouverture de certains ports dans le pare-feu du serveur. Poursuivre cette modification ?</translation>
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
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Délai d&apos;attente de la réponse dépassé.</translation>
    </message>
    <message>
        <source>Retrieving telemetry status...</source>
        <translation>Récupération de l&apos;état de la télémétrie...</translation>
    </message>
    <message>
        <source>The setup has changed! If you transmit now, the data sent won&apos;t reflect the pending changes. Do you still want to transmit now?</source>
        <translation>La configuration a été modifiée ! Si vous transmettez maintenant, les données envoyées ne refléteront pas les modifications en attente. Voulez-vous quand même transmettre maintenant ?</translation>
    </message>
    <message>
        <source>Transmit now? Press Yes to proceed.</source>
        <translation>Transmettre maintenant ? Appuyez sur Oui pour continuer.</translation>
    </message>
    <message>
        <source>Transmitting now...</source>
        <translation>Transmission en cours...</translation>
    </message>
    <message>
        <source>Transmission requested. You may periodically refresh status to monitor progress.</source>
        <translation>Transmission demandée. Vous pouvez actualiser l&apos;état régulièrement pour suivre la progression.</translation>
    </message>
    <message>
        <source>Turn modem on and listen for one hour? Press Yes to proceed.</source>
        <translation>Allumer le modem et écouter pendant une heure ? Appuyez sur Oui pour continuer.</translation>
    </message>
    <message>
        <source>Listening now...</source>
        <translation>Écoute en cours...</translation>
    </message>
    <message>
        <source>Initiating message check...</source>
        <translation>Lancement de la vérification des messages...</translation>
    </message>
    <message>
        <source>Message check has been requested. Please press Refresh later to see any received messages.</source>
        <translation>La vérification des messages a été demandée. Appuyez plus tard sur Actualiser pour voir les messages reçus.</translation>
    </message>
    <message>
        <source>The setup has changed! The transmit buffer data won&apos;t reflect the pending changes. Do you still want to view transmit buffer data?</source>
        <translation>La configuration a été modifiée ! Les données du tampon de transmission ne refléteront pas les modifications en attente. Voulez-vous quand même afficher les données du tampon de transmission ?</translation>
    </message>
    <message>
        <source>Retrieving tx data...</source>
        <translation>Récupération des données Tx...</translation>
    </message>
    <message>
        <source>Last transmission</source>
        <translation>Dernière transmission</translation>
    </message>
    <message>
        <source>Current transmission</source>
        <translation>Transmission actuelle</translation>
    </message>
    <message>
        <source>Sending command...</source>
        <translation>Envoi de la commande...</translation>
    </message>
    <message>
        <source>This will clear the status and the transmission counts. Proceed?</source>
        <translation>L&apos;état et les compteurs de transmissions vont être effacés. Continuer ?</translation>
    </message>
    <message>
        <source>Clearing counts...</source>
        <translation>Effacement des compteurs...</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
</context>
<context>
    <name>TQV3Upgrade</name>
    <message>
        <source>The firmware included with this version of Quillmar will downgrade the firmware to %1. Continue with downgrade?</source>
        <translation>Le micrologiciel fourni avec cette version de Quillmar va rétrograder le micrologiciel vers %1. Poursuivre la rétrogradation ?</translation>
    </message>
    <message>
        <source>Upgrade to %1?</source>
        <translation>Mettre à jour vers %1 ?</translation>
    </message>
    <message>
        <source>Upgrade using %1?</source>
        <translation>Mettre à jour avec %1 ?</translation>
    </message>
    <message>
        <source>QV3U Files (*.qv3u)</source>
        <translation>Fichiers QV3U (*.qv3u)</translation>
    </message>
    <message>
        <source>KY2U Files (*.ky2u)</source>
        <translation>Fichiers KY2U (*.ky2u)</translation>
    </message>
    <message>
        <source>Select Upgrade</source>
        <translation>Sélectionner la mise à jour</translation>
    </message>
    <message>
        <source>The selected file will downgrade the firmware to a lower version. Continue with downgrade?</source>
        <translation>Le fichier sélectionné va rétrograder le micrologiciel vers une version inférieure. Poursuivre la rétrogradation ?</translation>
    </message>
    <message>
        <source>The selected file does not appear to be a valid upgrade file.</source>
        <translation>Le fichier sélectionné ne semble pas être un fichier de mise à jour valide.</translation>
    </message>
    <message>
        <source>Failed opening and/or reading upgrade file</source>
        <translation>Échec de l&apos;ouverture et/ou de la lecture du fichier de mise à jour</translation>
    </message>
    <message>
        <source>Initiating upgrade...</source>
        <translation>Lancement de la mise à jour...</translation>
    </message>
    <message>
        <source>Station reports upgrade failed due to: %1</source>
        <translation>La station signale l&apos;échec de la mise à jour pour la raison suivante : %1</translation>
    </message>
    <message>
        <source>Transferring upgrade...</source>
        <translation>Transfert de la mise à jour...</translation>
    </message>
    <message>
        <source>%1/%2 kb</source>
        <translation>%1/%2 ko</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>Transfert terminé !</translation>
    </message>
    <message>
        <source>Flashing image...</source>
        <translation>Écriture de l&apos;image en flash...</translation>
    </message>
    <message>
        <source> max sec</source>
        <comment>Abbreviation for maximum seconds</comment>
        <translation> s max.</translation>
    </message>
    <message>
        <source>IO error while waiting for image to flash: %1</source>
        <translation>Erreur d&apos;E/S en attendant l&apos;écriture de l&apos;image en flash : %1</translation>
    </message>
    <message>
        <source>Upgrade complete! Please go to your WiFi network settings and reconnect to Station WiFi. Then, reconnect Quillmar to station.</source>
        <translation>Mise à jour terminée ! Veuillez ouvrir les paramètres de votre réseau WiFi et vous reconnecter au Station WiFi. Reconnectez ensuite Quillmar à la station.</translation>
    </message>
    <message>
        <source>Preparing to reconnect...</source>
        <translation>Préparation de la reconnexion...</translation>
    </message>
    <message>
        <source>Requesting version...</source>
        <translation>Demande de la version...</translation>
    </message>
    <message>
        <source>Version mismatch! The upgrade may have failed!</source>
        <translation>Les versions ne correspondent pas ! La mise à jour a peut-être échoué !</translation>
    </message>
    <message>
        <source>Timed out waiting to reconnect! Try again?</source>
        <translation>Délai de reconnexion dépassé ! Réessayer ?</translation>
    </message>
    <message>
        <source>Cancel the upgrade in progress?</source>
        <translation>Annuler la mise à jour en cours ?</translation>
    </message>
    <message>
        <source>Please note, the new firmware supports automatic time synchronization to celluar network time with local time offset. To enable this feature, see &quot;Time&quot; settings on the Other setup tab.</source>
        <translation>Veuillez noter que le nouveau micrologiciel prend en charge la synchronisation automatique de l&apos;heure sur l&apos;heure du réseau cellulaire, avec décalage d&apos;heure locale. Pour activer cette fonction, consultez les paramètres « Heure » de l&apos;onglet Autre configuration.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>Serial port error during upgrade. Is the serial cable connected?</source>
        <translation>Erreur de port série pendant la mise à jour. Le câble série est-il branché ?</translation>
    </message>
    <message>
        <source>USB error during upgrade. Is the USB cable connected?</source>
        <translation>Erreur USB pendant la mise à jour. Le câble USB est-il branché ?</translation>
    </message>
    <message>
        <source>Station Wi-Fi error during upgrade. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation>Erreur du Station Wi-Fi pendant la mise à jour. Cela peut indiquer une mauvaise connexion. Vous devrez peut-être vous reconnecter au Station Wi-Fi et/ou le redémarrer</translation>
    </message>
    <message>
        <source>I/O error during upgrade: %1</source>
        <translation>Erreur d&apos;E/S pendant la mise à jour : %1</translation>
    </message>
    <message>
        <source>Time-out during upgrade!</source>
        <translation>Délai dépassé pendant la mise à jour !</translation>
    </message>
    <message>
        <source> Is the serial cable connected?</source>
        <translation> Le câble série est-il branché ?</translation>
    </message>
    <message>
        <source> Is the USB cable connected?</source>
        <translation> Le câble USB est-il branché ?</translation>
    </message>
    <message>
        <source> This may indicate a poor Wi-Fi connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation> Cela peut indiquer une mauvaise connexion Wi-Fi. Vous devrez peut-être vous reconnecter au Station Wi-Fi et/ou le redémarrer</translation>
    </message>
</context>
<context>
    <name>TQv3Gps</name>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Refreshing status...</source>
        <translation>Actualisation de l&apos;état...</translation>
    </message>
    <message>
        <source>Starting sync...</source>
        <translation>Lancement de la synchro...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TQv3IridiumDiags</name>
    <message>
        <source>Checking messages...</source>
        <translation>Vérification des messages...</translation>
    </message>
    <message>
        <source>Message check has been requested. See status window for messages received.</source>
        <translation>La vérification des messages a été demandée. Consultez la fenêtre d&apos;état pour voir les messages reçus.</translation>
    </message>
</context>
<context>
    <name>TSDI12</name>
    <message>
        <source>Sending command...</source>
        <translation>Envoi de la commande...</translation>
    </message>
    <message>
        <source>No response from SDI device</source>
        <translation>Aucune réponse de l&apos;appareil SDI</translation>
    </message>
    <message>
        <source> - timeout receiving response</source>
        <translation> - délai dépassé lors de la réception de la réponse</translation>
    </message>
    <message>
        <source> - error receiving response</source>
        <translation> - erreur lors de la réception de la réponse</translation>
    </message>
    <message>
        <source>FIND COMPLETE</source>
        <translation>RECHERCHE TERMINÉE</translation>
    </message>
    <message>
        <source>Error during SDI FIND</source>
        <translation>Erreur pendant SDI FIND</translation>
    </message>
</context>
<context>
    <name>TSaveGroupFormatFile</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Date Heure</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
</context>
<context>
    <name>TScriptHelper</name>
    <message>
        <source>No command client</source>
        <translation>Aucun client de commandes</translation>
    </message>
    <message>
        <source>Loading script...</source>
        <translation>Chargement du script...</translation>
    </message>
    <message>
        <source>Station reports transfer failed due to: %1</source>
        <translation>La station signale l&apos;échec du transfert pour la raison suivante : %1</translation>
    </message>
    <message>
        <source>The connection was closed</source>
        <translation>La connexion a été fermée</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison indiquée</translation>
    </message>
    <message>
        <source>I/O error during transfer: %1</source>
        <translation>Erreur d&apos;E/S pendant le transfert : %1</translation>
    </message>
    <message>
        <source>Serial port error during transfer. Is the serial cable connected?</source>
        <translation>Erreur de port série pendant le transfert. Le câble série est-il branché ?</translation>
    </message>
    <message>
        <source>USB error during transfer. Is the USB cable connected?</source>
        <translation>Erreur USB pendant le transfert. Le câble USB est-il branché ?</translation>
    </message>
    <message>
        <source>Station Wi-Fi error during transfer. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation>Erreur du Station Wi-Fi pendant le transfert. Cela peut indiquer une mauvaise connexion. Vous devrez peut-être vous reconnecter au Station Wi-Fi et/ou le redémarrer</translation>
    </message>
    <message>
        <source>Time-out during transfer!</source>
        <translation>Délai dépassé pendant le transfert !</translation>
    </message>
    <message>
        <source> Is the serial cable connected?</source>
        <translation> Le câble série est-il branché ?</translation>
    </message>
    <message>
        <source> Is the USB cable connected?</source>
        <translation> Le câble USB est-il branché ?</translation>
    </message>
    <message>
        <source> This may indicate a poor Wi-Fi connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation> Cela peut indiquer une mauvaise connexion Wi-Fi. Vous devrez peut-être vous reconnecter au Station Wi-Fi et/ou le redémarrer</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>Script saved</source>
        <translation>Script enregistré</translation>
    </message>
    <message>
        <source>Script save failed</source>
        <translation>Échec de l&apos;enregistrement du script</translation>
    </message>
    <message>
        <source>IO error while waiting for image to flash: %1</source>
        <translation>Erreur d&apos;E/S en attendant l&apos;écriture de l&apos;image en flash : %1</translation>
    </message>
    <message>
        <source>Testing script...</source>
        <translation>Test du script...</translation>
    </message>
    <message>
        <source>Running script...</source>
        <translation>Exécution du script...</translation>
    </message>
</context>
<context>
    <name>TScriptHelperDlg</name>
    <message>
        <source>Cancel script load?</source>
        <translation>Annuler le chargement du script ?</translation>
    </message>
    <message>
        <source>Loading script...</source>
        <translation>Chargement du script...</translation>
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
        <source>Saving script...</source>
        <translation>Enregistrement du script...</translation>
    </message>
</context>
<context>
    <name>TScriptTransfer</name>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Script save failed</source>
        <translation>Échec de l&apos;enregistrement du script</translation>
    </message>
</context>
<context>
    <name>TSetClock</name>
    <message>
        <source>Unknown</source>
        <extracomment>An unknown date or time</extracomment>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>Retrieving station time...</source>
        <translation>Récupération de l&apos;heure de la station...</translation>
    </message>
    <message>
        <source>Retrieving station date...</source>
        <translation>Récupération de la date de la station...</translation>
    </message>
    <message>
        <source>The date and/or time entered appears to be invalid. Please enter date and time in the form, %1 %2</source>
        <translation>La date et/ou l&apos;heure saisies semblent non valides. Veuillez saisir la date et l&apos;heure au format %1 %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Changing Kyrex&apos;s clock by more than 15 minutes will reset the unit. Quillmar will disconnect. Please wait a few minutes before reconnecting. Are you sure you want to change the clock and reset the unit?</source>
        <translation>Modifier l&apos;horloge de Kyrex de plus de 15 minutes réinitialise l&apos;unité. Quillmar va se déconnecter. Veuillez patienter quelques minutes avant de vous reconnecter. Voulez-vous vraiment modifier l&apos;horloge et réinitialiser l&apos;unité ?</translation>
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
        <source>Setting date...</source>
        <translation>Réglage de la date...</translation>
    </message>
    <message>
        <source>Setting date-time...</source>
        <translation>Réglage de la date et de l&apos;heure...</translation>
    </message>
    <message>
        <source>Sending time...</source>
        <translation>Envoi de l&apos;heure...</translation>
    </message>
    <message>
        <source>Command sent!</source>
        <translation>Commande envoyée !</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Délai d&apos;attente de la réponse dépassé.</translation>
    </message>
    <message>
        <source>Quillmar cannot set the clock of a %1 station.</source>
        <translation>Quillmar ne peut pas régler l&apos;horloge d&apos;une station %1.</translation>
    </message>
    <message>
        <source>The station&apos;s clock could not be read, so the size of the change is not known.</source>
        <translation>L&apos;horloge de la station n&apos;a pas pu être lue ; l&apos;ampleur de la modification est donc inconnue.</translation>
    </message>
    <message>
        <source>The station did not set its clock: %1</source>
        <translation>La station n&apos;a pas réglé son horloge : %1</translation>
    </message>
    <message>
        <source>The station&apos;s clock was not set: the connection closed before the command could be sent.</source>
        <translation>L&apos;horloge de la station n&apos;a pas été réglée : la connexion s&apos;est fermée avant que la commande puisse être envoyée.</translation>
    </message>
</context>
<context>
    <name>TSetupImportCheck</name>
    <message>
        <source>The file holds no setting: imported, it would set every setting to its default and switch every measurement off. The setup was not imported.</source>
        <translation>Le fichier ne contient aucun paramètre : importé, il remettrait chaque paramètre à sa valeur par défaut et désactiverait toutes les mesures. La configuration n&apos;a pas été importée.</translation>
    </message>
    <message>
        <source>%1… (%2 characters)</source>
        <translation>%1… (%2 caractères)</translation>
    </message>
    <message>
        <source>The file is no setup file: it holds the byte 0x%1 at position %2, which no setting line holds. The setup was not imported.</source>
        <translation>Le fichier n&apos;est pas un fichier de configuration : il contient l&apos;octet 0x%1 à la position %2, qu&apos;aucune ligne de réglage ne contient. La configuration n&apos;a pas été importée.</translation>
    </message>
    <message>
        <source>%1: %2 became %3</source>
        <translation>%1 : %2 est devenu %3</translation>
    </message>
    <message>
        <source>The setup was not imported: these settings hold values their editors do not take.</source>
        <translation>La configuration n&apos;a pas été importée : ces réglages contiennent des valeurs que leurs éditeurs n&apos;acceptent pas.</translation>
    </message>
    <message>
        <source>These settings held values beyond what they take, and are imported at their limits:</source>
        <translation>Ces réglages contenaient des valeurs hors de leur plage et sont importés à leurs limites :</translation>
    </message>
</context>
<context>
    <name>TSetupSendLoss</name>
    <message>
        <source>The link to the station was lost before the setup went out. Nothing was sent; the station keeps its own setup.</source>
        <translation>La liaison avec la station a été perdue avant l&apos;envoi de la configuration. Rien n&apos;a été envoyé ; la station garde sa propre configuration.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the setup was being sent, after %1 of %2 bytes. The station did not receive the whole setup; check its setup at the next connect.</source>
        <translation>La liaison avec la station a été perdue pendant l&apos;envoi de la configuration, après %1 octets sur %2. La station n&apos;a pas reçu toute la configuration ; vérifiez sa configuration à la prochaine connexion.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the station was applying the setup. The setup was sent completely, but the station did not confirm it — check its setup at the next connect.</source>
        <translation>La liaison avec la station a été perdue pendant que la station appliquait la configuration. La configuration a été envoyée entièrement, mais la station ne l&apos;a pas confirmée — vérifiez sa configuration à la prochaine connexion.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the setup was being sent, after the station had confirmed %1 of %2 lines. It may not hold the whole setup; check its setup at the next connect.</source>
        <translation>La liaison avec la station a été perdue pendant l&apos;envoi de la configuration, après que la station a confirmé %1 lignes sur %2. Elle n&apos;a peut-être pas toute la configuration ; vérifiez sa configuration à la prochaine connexion.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the setup was being checked. The setup was sent completely, but the station did not confirm it — check its setup at the next connect.</source>
        <translation>La liaison avec la station a été perdue pendant la vérification de la configuration. La configuration a été envoyée entièrement, mais la station ne l&apos;a pas confirmée — vérifiez sa configuration à la prochaine connexion.</translation>
    </message>
</context>
<context>
    <name>TSetupSyncDlg</name>
    <message>
        <source>The setup has changed!</source>
        <translation>La configuration a été modifiée !</translation>
    </message>
</context>
<context>
    <name>TSetupValueRule</name>
    <message>
        <source>This setting takes %1 to %2.</source>
        <translation>Ce paramètre accepte de %1 à %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither ON nor OFF.</source>
        <translation>« %1 » n&apos;est ni ON ni OFF.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time of the form hh:mm:ss.</source>
        <translation>« %1 » n&apos;est pas une durée de la forme hh:mm:ss.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time of day of the form hh:mm:ss.</source>
        <translation>« %1 » n&apos;est pas une heure de la forme hh:mm:ss.</translation>
    </message>
    <message>
        <source>The text has %1 characters; this setting takes at most %2.</source>
        <translation>Le texte a %1 caractères ; ce réglage en prend au plus %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters this setting does not take.</source>
        <translation>« %1 » contient des caractères que ce réglage ne prend pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of the choices this setting offers.</source>
        <translation>« %1 » ne fait pas partie des choix de ce réglage.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of the choices %2.</source>
        <translation>« %1 » ne fait pas partie des choix %2.</translation>
    </message>
</context>
<context>
    <name>TSignalStrength</name>
    <message>
        <source>%L1 seconds</source>
        <translation>%L1 secondes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>%L1 minutes</source>
        <translation>%L1 minutes</translation>
    </message>
</context>
<context>
    <name>TStationDownloader</name>
    <message>
        <source>The download could not start: there is no link to a station.</source>
        <translation>Le téléchargement n&apos;a pas pu démarrer : aucune liaison avec une station.</translation>
    </message>
    <message>
        <source>Downloading data...</source>
        <translation>Téléchargement des données...</translation>
    </message>
    <message>
        <source>The download could not start: no station is selected.</source>
        <translation>Le téléchargement n&apos;a pas pu démarrer : aucune station n&apos;est sélectionnée.</translation>
    </message>
    <message>
        <source>The capture file %1 could not be opened: %2</source>
        <translation>Le fichier de capture %1 n&apos;a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>No capture file was named for the download.</source>
        <translation>Aucun fichier de capture n&apos;a été indiqué pour le téléchargement.</translation>
    </message>
    <message>
        <source>The data file %1 could not be opened: %2</source>
        <translation>Le fichier de données %1 n&apos;a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>No free name was left for the data file in the downloads folder.</source>
        <translation>Il ne restait aucun nom libre pour le fichier de données dans le dossier des téléchargements.</translation>
    </message>
    <message>
        <source>The events file %1 could not be opened: %2</source>
        <translation>Le fichier d&apos;événements %1 n&apos;a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>No free name was left for the events file in the downloads folder.</source>
        <translation>Il ne restait aucun nom libre pour le fichier d&apos;événements dans le dossier des téléchargements.</translation>
    </message>
    <message>
        <source>Writing the downloaded data to %1 failed: %2</source>
        <translation>L&apos;écriture des données téléchargées dans %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Decoding...</source>
        <translation>Décodage...</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be renamed to %2.</source>
        <translation>Le fichier téléchargé %1 n&apos;a pas pu être renommé en %2.</translation>
    </message>
    <message>
        <source>The one reading that arrived before the download ended was kept in %1 (marked incomplete).</source>
        <translation>La seule lecture arrivée avant la fin du téléchargement a été conservée dans %1 (marquée comme incomplète).</translation>
    </message>
    <message>
        <source>%1 readings that arrived before the download ended were kept in %2 (marked incomplete).</source>
        <translation>Les %1 lectures arrivées avant la fin du téléchargement ont été conservées dans %2 (marquées comme incomplètes).</translation>
    </message>
    <message>
        <source>Nothing had been decoded when the download ended: nothing was kept.</source>
        <translation>Rien n&apos;avait encore été décodé à la fin du téléchargement : rien n&apos;a été conservé.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the log was being downloaded.</source>
        <translation>La liaison avec la station a été perdue pendant le téléchargement du journal.</translation>
    </message>
    <message>
        <source>The station asks for a log-in before it sends its log (it said &quot;%1&quot;). Log in and download again.</source>
        <translation>La station demande une connexion avant d&apos;envoyer son journal (elle a dit &quot;%1&quot;). Connectez-vous et téléchargez à nouveau.</translation>
    </message>
    <message>
        <source>The station turned the log request down: %1</source>
        <translation>La station a refusé la demande du journal : %1</translation>
    </message>
    <message>
        <source>The station sent no event list (it said &quot;%1&quot;); the downloaded readings are kept.</source>
        <translation>La station n&apos;a envoyé aucune liste d&apos;événements (elle a dit &quot;%1&quot;) ; les lectures téléchargées sont conservées.</translation>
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
    <message>
        <source>the record is incomplete (no &quot;%1&quot;)</source>
        <translation>l&apos;enregistrement est incomplet (pas de « %1 »)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>« %1 » n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>elle n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>its name holds control characters</source>
        <translation>son nom contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is out of range</source>
        <translation>la valeur de « %1 » est hors limites</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>« %1 » dépasse %2 caractères</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB</source>
        <translation>« %1 » dépasse %2 Mo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not readable (no Base64)</source>
        <translation>« %1 » n&apos;est pas lisible (pas en Base64)</translation>
    </message>
    <message>
        <source>The station type could not be changed: %1</source>
        <translation>Le type de station n&apos;a pas pu être modifié : %1</translation>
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
    <message>
        <source>The stations are shown as far as they can be read. Changes to them cannot be saved in this run.</source>
        <translation>Les stations sont affichées dans la mesure où elles peuvent être lues. Leurs modifications ne peuvent pas être enregistrées pendant cette session.</translation>
    </message>
    <message>
        <source>The stations database cannot be read (%1). The file was left as it is.</source>
        <translation>La base de données des stations ne peut pas être lue (%1). Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The stations database needs an upgrade that removes old tables, and no copy of it could be made first. Nothing was changed.</source>
        <translation>La base de données des stations nécessite une mise à niveau qui supprime d&apos;anciennes tables, et aucune copie n&apos;a pu en être faite au préalable. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>There are no stations to export.</source>
        <translation>Il n&apos;y a aucune station à exporter.</translation>
    </message>
    <message>
        <source>Station &quot;%1&quot;: %2.</source>
        <translation>Station « %1 » : %2.</translation>
    </message>
    <message>
        <source>The stations file was not written: a stations file cannot carry these stations as they are.
%1</source>
        <translation>Le fichier de stations n&apos;a pas été écrit : un fichier de stations ne peut pas contenir ces stations en l&apos;état.
%1</translation>
    </message>
    <message>
        <source>The stations file was not written: the picture &quot;%1&quot; is larger than %2 MB, more than a stations file may carry.</source>
        <translation>Le fichier de stations n&apos;a pas été écrit : l&apos;image « %1 » dépasse %2 Mo, plus que ce qu&apos;un fichier de stations peut contenir.</translation>
    </message>
    <message>
        <source>The stations file could not be compressed.</source>
        <translation>Le fichier de stations n&apos;a pas pu être compressé.</translation>
    </message>
    <message>
        <source>The stations file was not written: with its pictures it would be larger than %1 MB, more than a stations file may carry.</source>
        <translation>Le fichier de stations n&apos;a pas été écrit : avec ses images, il dépasserait %1 Mo, plus que ce qu&apos;un fichier de stations peut contenir.</translation>
    </message>
    <message>
        <source>The file cannot be imported: it would unpack to more than a stations file may hold (%1 MB, or %2 times its own size).</source>
        <translation>Le fichier ne peut pas être importé : décompressé, il dépasserait ce qu&apos;un fichier de stations peut contenir (%1 Mo, ou %2 fois sa propre taille).</translation>
    </message>
</context>
<context>
    <name>TStationsImportPlan</name>
    <message>
        <source>The file cannot be imported: station %1 has the id %2, which this device keeps for its &quot;New Station&quot; entry.</source>
        <translation>Le fichier ne peut pas être importé : la station %1 a l&apos;ID %2, que cet appareil réserve à son entrée « Nouvelle Station ».</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numéro %1</translation>
    </message>
    <message>
        <source>The file does not appear to be a valid stations database file</source>
        <translation>Le fichier ne semble pas être un fichier de base de données de stations valide</translation>
    </message>
    <message>
        <source>The file cannot be imported: it names a picture &quot;%1&quot; outside the pictures folder.</source>
        <translation>Le fichier ne peut pas être importé : il désigne une image « %1 » située hors du dossier des images.</translation>
    </message>
    <message>
        <source>The file cannot be imported: its picture &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Le fichier ne peut pas être importé : son image « %1 » dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>The file cannot be imported: its picture &quot;%1&quot; is not readable.</source>
        <translation>Le fichier ne peut pas être importé : son image « %1 » n&apos;est pas lisible.</translation>
    </message>
    <message>
        <source>Station %1 of the file is no station record.</source>
        <translation>La station %1 du fichier n&apos;est pas un enregistrement de station.</translation>
    </message>
    <message>
        <source>Station %1: %2.</source>
        <translation>Station %1 : %2.</translation>
    </message>
    <message>
        <source>Station %1: its id %2 is outside 1 to %3.</source>
        <translation>Station %1 : son ID %2 n&apos;est pas comprise entre 1 et %3.</translation>
    </message>
    <message>
        <source>Station %1: another station of the file has this name.</source>
        <translation>Station %1 : une autre station du fichier porte ce nom.</translation>
    </message>
    <message>
        <source>The file cannot be imported: station %1 has control characters in its Rirovazide settings.</source>
        <translation>Le fichier ne peut pas être importé : la station %1 contient des caractères de contrôle dans ses paramètres Rirovazide.</translation>
    </message>
    <message>
        <source>The file cannot be imported: station %1 names a picture outside the pictures folder.</source>
        <translation>Le fichier ne peut pas être importé : la station %1 désigne une image située hors du dossier des images.</translation>
    </message>
    <message>
        <source>The file cannot be imported: two of its stations have the id %1.</source>
        <translation>Le fichier ne peut pas être importé : deux de ses stations ont l&apos;ID %1.</translation>
    </message>
    <message>
        <source>The file holds no station that can be imported. The stations on this device are kept.</source>
        <translation>Le fichier ne contient aucune station importable. Les stations de cet appareil sont conservées.</translation>
    </message>
    <message>
        <source>The file cannot be imported: it holds too many stations.</source>
        <translation>Le fichier ne peut pas être importé : il contient trop de stations.</translation>
    </message>
    <message>
        <source>The file cannot be imported: its sensor metadata names a picture outside the pictures folder.</source>
        <translation>Le fichier ne peut pas être importé : ses métadonnées de capteurs désignent une image située hors du dossier des images.</translation>
    </message>
    <message>
        <source>The file cannot be imported: two of its sensor metadata records have the id %1.</source>
        <translation>Le fichier ne peut pas être importé : deux de ses enregistrements de métadonnées de capteurs ont l&apos;ID %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sensor metadata record(s) of the file cannot be read.</source>
        <translation>
            <numerusform>%n enregistrement de métadonnées de capteurs du fichier ne peut pas être lu.</numerusform>
            <numerusform>%n enregistrements de métadonnées de capteurs du fichier ne peuvent pas être lus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTabMgr</name>
    <message>
        <source>More...</source>
        <comment>Title of tab that prompts with menu of possible sub-tab selections</comment>
        <translation>Plus...</translation>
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
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 bytes</source>
        <translation>%1/%2 octets</translation>
    </message>
    <message>
        <source>%1/%2 kB</source>
        <translation>%1/%2 Ko</translation>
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
    <message>
        <source>The sender canceled the transfer</source>
        <translation>L&apos;émetteur a annulé le transfert</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ended after %2 of its %3 bytes.</source>
        <translation>Le fichier « %1 » s&apos;est terminé après %2 de ses %3 octets.</translation>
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
    <name>Terminal</name>
    <message>
        <source>Communications history:</source>
        <translation>Historique des communications :</translation>
    </message>
    <message>
        <source>Send command to station:</source>
        <translation>Envoyer une commande à la station :</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button text to send command to station</extracomment>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>TerminalDlg</name>
    <message>
        <source>Quillmar Terminal</source>
        <translation>Terminal Quillmar</translation>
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
    <name>TypedValue</name>
    <message>
        <source>The text has %1 characters; this setting takes at most %2, so it was cut to %2 characters.</source>
        <translation>Le texte compte %1 caractères ; ce réglage en accepte au plus %2, il a donc été coupé à %2 caractères.</translation>
    </message>
    <message>
        <source>The text holds characters this setting cannot keep; they were left out.</source>
        <translation>Le texte contient des caractères que ce réglage ne peut pas garder ; ils ont été omis.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies beyond the range of this setting; it was set to its limit, %2.</source>
        <translation>« %1 » est hors de la plage de ce réglage ; il a été fixé à sa limite, %2.</translation>
    </message>
    <message>
        <source>The text holds characters this setting does not take. It was not changed.</source>
        <translation>Le texte contient des caractères que ce réglage n’accepte pas. Il n’a pas été modifié.</translation>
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
