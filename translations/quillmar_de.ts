<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Quillmar-Kamera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retake</source>
        <comment>As in, retake a picture</comment>
        <translation>Neu aufnehmen</translation>
    </message>
    <message>
        <source>Use Photo</source>
        <translation>Foto verwenden</translation>
    </message>
</context>
<context>
    <name>CmdClientDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConnectView</name>
    <message>
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>Connect to Station</source>
        <translation>Mit Station verbinden</translation>
    </message>
</context>
<context>
    <name>ConnectViewDetail</name>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Where the station stands, how to reach it, what to check...</source>
        <translation>Standort der Station, Zufahrt, was zu prüfen ist...</translation>
    </message>
    <message>
        <source>Site Images</source>
        <translation>Standortbilder</translation>
    </message>
</context>
<context>
    <name>ConnectViewImageList</name>
    <message>
        <source>Expand...</source>
        <translation>Vergrößern...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Share...</source>
        <translation>Teilen...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Bild auswählen...</translation>
    </message>
    <message>
        <source>Take Picture...</source>
        <translation>Foto aufnehmen...</translation>
    </message>
</context>
<context>
    <name>ConnectViewMaster</name>
    <message>
        <source>Stations (%1)</source>
        <translation>Stationen (%1)</translation>
    </message>
    <message>
        <source>Delete highlighted station</source>
        <translation>Markierte Station löschen</translation>
    </message>
    <message>
        <source>Add a station</source>
        <translation>Station hinzufügen</translation>
    </message>
    <message>
        <source>Copy to new...</source>
        <translation>Als neue kopieren...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
</context>
<context>
    <name>ConnectViewSettings</name>
    <message>
        <source>Connect type:</source>
        <translation>Verbindungsart:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>IP port:</source>
        <translation>IP-Port:</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>COM-Port:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Suche beenden</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Stationsname:</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Aktualisierung abbrechen</translation>
    </message>
    <message>
        <source>Update Station Names</source>
        <translation>Stationsnamen aktualisieren</translation>
    </message>
    <message>
        <source>Get setup on connect</source>
        <translation>Konfiguration beim Verbinden abrufen</translation>
    </message>
    <message>
        <source>Check setup on connect</source>
        <translation>Konfiguration beim Verbinden prüfen</translation>
    </message>
    <message>
        <source>Get recent data on connect</source>
        <translation>Aktuelle Daten beim Verbinden abrufen</translation>
    </message>
</context>
<context>
    <name>ConnectViewStation</name>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Standardbild verwenden</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Bild auswählen...</translation>
    </message>
    <message>
        <source>Take Picture...</source>
        <translation>Foto aufnehmen...</translation>
    </message>
    <message>
        <source>Share...</source>
        <translation>Teilen...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Stationsname:</translation>
    </message>
    <message>
        <source>New station</source>
        <translation>Neue Station</translation>
    </message>
    <message>
        <source>Choose the station type and how to reach it, then connect, or save it under a name of its own.</source>
        <translation>Wählen Sie den Stationstyp und die Verbindungsart; verbinden Sie sich dann oder speichern Sie die Station unter einem eigenen Namen.</translation>
    </message>
    <message>
        <source>Station type:</source>
        <translation>Stationstyp:</translation>
    </message>
    <message>
        <source>Please connect to Station Wi-Fi!</source>
        <translation>Bitte verbinden Sie sich mit dem Station Wi-Fi!</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Work Offline</source>
        <translation>Offline arbeiten</translation>
    </message>
    <message>
        <source>Save as New Station...</source>
        <translation>Als neue Station speichern...</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Neue Station</translation>
    </message>
</context>
<context>
    <name>DataFlow</name>
    <message>
        <source>Communications Data Flow:</source>
        <translation>Kommunikationsdatenfluss:</translation>
    </message>
    <message>
        <source>Autoscroll on data:</source>
        <translation>Bei neuen Daten automatisch scrollen:</translation>
    </message>
    <message>
        <source>Reply</source>
        <extracomment>As in, reply to a command</extracomment>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
</context>
<context>
    <name>DataFlowDlg</name>
    <message>
        <source>Quillmar Data Flow</source>
        <translation>Quillmar-Datenfluss</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Please log in:</source>
        <translation>Bitte melden Sie sich an:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Modemeinstellungen</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parität:</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Datenbits:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Stoppbits:</translation>
    </message>
    <message>
        <source>Hardware flow:</source>
        <translation>Hardware-Flusssteuerung:</translation>
    </message>
    <message>
        <source>Modem init:</source>
        <translation>Modem-Initialisierung:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Quillmar-Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select language:</source>
        <translation>Sprache auswählen:</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Path to downloaded log files:</source>
        <translation>Pfad für heruntergeladene Logdateien:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Prompt to share file after download</source>
        <translation>Nach dem Download anbieten, die Datei zu teilen</translation>
    </message>
    <message>
        <source>Use &quot;Table&quot; as default view</source>
        <translation>„Tabelle“ als Standardansicht verwenden</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Enable Nimbrel Cloud warnings</source>
        <translation>Warnungen zu Nimbrel Cloud aktivieren</translation>
    </message>
    <message>
        <source>Enable Active FTP warnings</source>
        <translation>Warnungen zu aktivem FTP aktivieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this dialog and return to previous window</source>
        <translation>Diesen Dialog schließen und zum vorherigen Fenster zurückkehren</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>To retrieve the file, connect your phone/tablet to your computer, select it within iTunes, and navigate to the &quot;Quillmar&quot; entry under Apps - File Sharing</source>
        <translation>Um die Datei abzurufen, verbinden Sie Ihr Telefon/Tablet mit Ihrem Computer, wählen Sie es in iTunes aus und öffnen Sie unter Apps - Dateifreigabe den Eintrag &quot;Quillmar&quot;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use ANGLE graphics library (requires DirectX)</source>
        <translation>ANGLE-Grafikbibliothek verwenden (erfordert DirectX)</translation>
    </message>
    <message>
        <source>Use soft implementation of OpenGL</source>
        <translation>Software-Implementierung von OpenGL verwenden</translation>
    </message>
    <message>
        <source>Load recent data from csv &lt;file&gt;</source>
        <translation>Aktuelle Daten aus CSV-Datei &lt;file&gt; laden</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>Load and test script &lt;file&gt;</source>
        <translation>Skript &lt;file&gt; laden und testen</translation>
    </message>
    <message>
        <source>Command station to save current script</source>
        <translation>Station anweisen, das aktuelle Skript zu speichern</translation>
    </message>
    <message>
        <source>Connect using WiFi</source>
        <translation>Über WLAN verbinden</translation>
    </message>
    <message>
        <source>Connect to first found USB device</source>
        <translation>Mit dem ersten gefundenen USB-Gerät verbinden</translation>
    </message>
    <message>
        <source>Connect USB &lt;device-id&gt;</source>
        <translation>USB-Gerät &lt;device-id&gt; verbinden</translation>
    </message>
    <message>
        <source>device-id</source>
        <translation>geräte-id</translation>
    </message>
    <message>
        <source>Connect to serial &lt;port&gt;, e.g., COM1, COM2</source>
        <translation>Mit seriellem Anschluss &lt;port&gt; verbinden, z. B. COM1, COM2</translation>
    </message>
    <message>
        <source>port</source>
        <translation>anschluss</translation>
    </message>
    <message>
        <source>Connect to station &lt;name&gt;</source>
        <translation>Mit Station &lt;name&gt; verbinden</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Failed initializing sensors database! Is another instance of Quillmar running?</source>
        <translation>Die Sensordatenbank konnte nicht initialisiert werden! Läuft bereits eine andere Instanz von Quillmar?</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>Item to be measured</comment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Neue Station</translation>
    </message>
    <message>
        <source>Invalid setup entry:</source>
        <translation>Ungültiger Konfigurationseintrag:</translation>
    </message>
</context>
<context>
    <name>SensorSelect</name>
    <message>
        <source>Select Sensor Template</source>
        <translation>Sensorvorlage auswählen</translation>
    </message>
    <message>
        <source>No sensor matches the filter.</source>
        <translation>Kein Sensor entspricht dem Filter.</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Schnittstelle:</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Filter Options</source>
        <translation>Filteroptionen</translation>
    </message>
    <message>
        <source>   Interface:</source>
        <translation>   Schnittstelle:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>StationNameDlg</name>
    <message>
        <source>Copy Station</source>
        <translation>Station kopieren</translation>
    </message>
    <message>
        <source>Station name: </source>
        <translation>Stationsname: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TApp</name>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Please restart the application to complete the language change</source>
        <translation>Bitte starten Sie die Anwendung neu, um den Sprachwechsel abzuschließen</translation>
    </message>
</context>
<context>
    <name>TAppMenu</name>
    <message>
        <source>About...</source>
        <comment>Menu item</comment>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Options...</source>
        <comment>Menu item</comment>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Event Log...</source>
        <comment>Menu item</comment>
        <translation>Ereignisprotokoll...</translation>
    </message>
    <message>
        <source>Import Database...</source>
        <comment>Menu item</comment>
        <translation>Datenbank importieren...</translation>
    </message>
    <message>
        <source>Stations</source>
        <comment>Menu item</comment>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>Export Database...</source>
        <comment>Menu item</comment>
        <translation>Datenbank exportieren...</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Menu item</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quillmar v%1 is used to view status and configure Tavrin and Plovex data loggers.</source>
        <translation>Mit Quillmar v%1 zeigen Sie den Status von Tavrin- und Plovex-Datenloggern an und konfigurieren sie.</translation>
    </message>
    <message>
        <source> For questions or concerns regarding Quillmar, please contact customer service at </source>
        <translation> Bei Fragen oder Anliegen zu Quillmar wenden Sie sich bitte an den Kundendienst unter </translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Language...</source>
        <comment>Menu item</comment>
        <translation>Sprache...</translation>
    </message>
</context>
<context>
    <name>TCmdClient</name>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Timed-out waiting for connection.</source>
        <translation>Zeitüberschreitung beim Warten auf die Verbindung.</translation>
    </message>
    <message>
        <source> Is the serial cable connected and correct COM port selected in Connection Settings?</source>
        <translation> Ist das serielle Kabel angeschlossen und in den Verbindungseinstellungen der richtige COM-Port ausgewählt?</translation>
    </message>
    <message>
        <source> Is the modem connected and the correct COM port selected in Connection Settings?</source>
        <translation> Ist das Modem angeschlossen und in den Verbindungseinstellungen der richtige COM-Port ausgewählt?</translation>
    </message>
    <message>
        <source> Is the USB cable connected?</source>
        <translation> Ist das USB-Kabel angeschlossen?</translation>
    </message>
    <message>
        <source> Are you connected to Station Wi-Fi? Is Station Wi-Fi in use by someone else?</source>
        <translation> Sind Sie mit dem Station Wi-Fi verbunden? Wird das Station Wi-Fi von jemand anderem verwendet?</translation>
    </message>
    <message>
        <source>Failed opening COM port. Is the correct COM port selected in Connection Settings? Is the port in use?</source>
        <translation>Der COM-Port konnte nicht geöffnet werden. Ist in den Verbindungseinstellungen der richtige COM-Port ausgewählt? Wird der Port bereits verwendet?</translation>
    </message>
    <message>
        <source>Failed opening USB port. Is the USB cable connected?</source>
        <translation>Der USB-Port konnte nicht geöffnet werden. Ist das USB-Kabel angeschlossen?</translation>
    </message>
    <message>
        <source>Failed opening socket. Are you connected to Station Wi-Fi? Is someone else connected to Station Wi-Fi?</source>
        <translation>Der Socket konnte nicht geöffnet werden. Sind Sie mit dem Station Wi-Fi verbunden? Ist jemand anderes mit dem Station Wi-Fi verbunden?</translation>
    </message>
    <message>
        <source>An error occurred during connect: </source>
        <translation>Beim Verbinden ist ein Fehler aufgetreten: </translation>
    </message>
    <message>
        <source>A serial port error occurred. Is the serial cable connected?</source>
        <translation>An der seriellen Schnittstelle ist ein Fehler aufgetreten. Ist das serielle Kabel angeschlossen?</translation>
    </message>
    <message>
        <source>A USB error occurred. Is the USB cable connected?</source>
        <translation>Ein USB-Fehler ist aufgetreten. Ist das USB-Kabel angeschlossen?</translation>
    </message>
    <message>
        <source>Station Wi-Fi error during command processing. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation>Fehler im Station Wi-Fi bei der Befehlsverarbeitung. Dies kann auf eine schlechte Verbindung hindeuten. Möglicherweise müssen Sie die Verbindung zum Station Wi-Fi neu herstellen und/oder das Station Wi-Fi neu starten</translation>
    </message>
    <message>
        <source>I/O error during command processing: </source>
        <translation>E/A-Fehler bei der Befehlsverarbeitung: </translation>
    </message>
    <message>
        <source>Sending command...</source>
        <translation>Befehl wird gesendet...</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 Bytes</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Sending wake-up...</source>
        <translation>Wecksignal wird gesendet...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Verbindung wird getrennt...</translation>
    </message>
    <message>
        <source>Initializing modem...</source>
        <translation>Modem wird initialisiert...</translation>
    </message>
    <message>
        <source>Failed to initialize modem. Is the modem connected?</source>
        <translation>Das Modem konnte nicht initialisiert werden. Ist das Modem angeschlossen?</translation>
    </message>
    <message>
        <source>Dialing station...</source>
        <translation>Station wird angewählt...</translation>
    </message>
    <message>
        <source>Dialing %1...</source>
        <translation>%1 wird gewählt...</translation>
    </message>
    <message>
        <source>The modem reports NO DIALTONE. Is the modem plugged into an active phone line?</source>
        <translation>Das Modem meldet NO DIALTONE. Ist das Modem an eine aktive Telefonleitung angeschlossen?</translation>
    </message>
    <message>
        <source>The modem reports the station is BUSY.</source>
        <translation>Das Modem meldet, dass die Station besetzt ist (BUSY).</translation>
    </message>
    <message>
        <source>Failed to connect to station (modem reports &quot;%1&quot;)</source>
        <translation>Verbindung zur Station fehlgeschlagen (Modem meldet „%1“)</translation>
    </message>
    <message>
        <source>Timed-out waiting for response. Is the modem connected?</source>
        <translation>Zeitüberschreitung beim Warten auf eine Antwort. Ist das Modem angeschlossen?</translation>
    </message>
    <message>
        <source>The station did not answer the phone within the allowed time.</source>
        <translation>Die Station hat den Anruf nicht innerhalb der zulässigen Zeit angenommen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCmdHandler</name>
    <message>
        <source>The station link is not ready.</source>
        <translation>Die Verbindung zur Station ist nicht bereit.</translation>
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
        <translation>Eine Station mit dem Namen „%1“ existiert bereits. Bitte geben Sie der Station einen eindeutigen Namen.</translation>
    </message>
    <message>
        <source>Changing the station type will delete the station setup associated with this entry! Continue with type change?</source>
        <translation>Beim Ändern des Stationstyps wird die zu diesem Eintrag gehörende Stationskonfiguration gelöscht! Typ trotzdem ändern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Are you sure you want to delete station &quot;%1&quot; and all its settings (this action cannot be undone)?</source>
        <translation>Möchten Sie die Station „%1“ und alle ihre Einstellungen wirklich löschen (dies kann nicht rückgängig gemacht werden)?</translation>
    </message>
    <message>
        <source>Unable to scan for stations: </source>
        <translation>Suche nach Stationen nicht möglich: </translation>
    </message>
    <message>
        <source>Please enable Bluetooth in system settings.</source>
        <translation>Bitte aktivieren Sie Bluetooth in den Systemeinstellungen.</translation>
    </message>
    <message>
        <source>This PC/phone/tablet does not appear to support Bluetooth!</source>
        <translation>Dieser PC bzw. dieses Telefon/Tablet scheint Bluetooth nicht zu unterstützen!</translation>
    </message>
    <message>
        <source>Please verify Bluetooth is enabled and device is in-range.</source>
        <translation>Bitte prüfen Sie, ob Bluetooth aktiviert ist und sich das Gerät in Reichweite befindet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed logging into the Rirovazide service. Is your user name and password correct?</source>
        <translation>Die Anmeldung beim Rirovazide-Dienst ist fehlgeschlagen. Sind Benutzername und Passwort korrekt?</translation>
    </message>
    <message>
        <source>The device page for %1 stations is not available in this version of Quillmar. The station&apos;s settings are saved.</source>
        <translation>Die Geräteseite für %1-Stationen ist in dieser Version von Quillmar nicht verfügbar. Die Einstellungen der Station sind gespeichert.</translation>
    </message>
    <message>
        <source>An error occurred retrieving the image. Is storage full?</source>
        <translation>Beim Abrufen des Bildes ist ein Fehler aufgetreten. Ist der Speicher voll?</translation>
    </message>
    <message>
        <source>Delete selected site image?</source>
        <translation>Ausgewähltes Standortbild löschen?</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>KVZ Files (*.kvz)</source>
        <translation>KVZ-Dateien (*.kvz)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten. Ist das Ziel schreibgeschützt?</translation>
    </message>
    <message>
        <source>Unknown error opening file. Is the file locked by another process?</source>
        <translation>Unbekannter Fehler beim Öffnen der Datei. Ist die Datei durch einen anderen Prozess gesperrt?</translation>
    </message>
    <message>
        <source>The file does not appear to be a valid stations database file</source>
        <translation>Die Datei scheint keine gültige Stationsdatenbank-Datei zu sein</translation>
    </message>
    <message>
        <source>This will replace all station definitions with those in the selected file. This action cannot be undone! Continue with import?</source>
        <translation>Dadurch werden alle Stationsdefinitionen durch die der ausgewählten Datei ersetzt. Dies kann nicht rückgängig gemacht werden! Import fortsetzen?</translation>
    </message>
</context>
<context>
    <name>TDesktopShareUtils</name>
    <message>
        <source>The text has been copied to the clipboard. Paste it where you want to share it.</source>
        <translation>Der Text wurde in die Zwischenablage kopiert. Fügen Sie ihn dort ein, wo Sie ihn teilen möchten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The file %1 could not be shared: it does not exist.</source>
        <translation>Die Datei %1 konnte nicht geteilt werden: Sie existiert nicht.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>Die Datei %1 konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>The file has been saved as %1.</source>
        <translation>Die Datei wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Import from %1?</source>
        <translation>Aus %1 importieren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The file %1 could not be copied.</source>
        <translation>Die Datei %1 konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied.</source>
        <translation>Das Bild %1 konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Working with a station</source>
        <translation>Arbeit mit einer Station</translation>
    </message>
</context>
<context>
    <name>TIOClient</name>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Zeitüberschreitung beim Warten auf eine Antwort.</translation>
    </message>
    <message>
        <source> Is the serial cable still connected?</source>
        <translation> Ist das serielle Kabel noch angeschlossen?</translation>
    </message>
    <message>
        <source> Is the modem still connected?</source>
        <translation> Ist das Modem noch angeschlossen?</translation>
    </message>
    <message>
        <source> Is the USB cable still connected?</source>
        <translation> Ist das USB-Kabel noch angeschlossen?</translation>
    </message>
    <message>
        <source> This may indicate a poor connection, or someone else may be connected to Station Wi-Fi. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation> Dies kann auf eine schlechte Verbindung hindeuten, oder jemand anderes ist mit dem Station Wi-Fi verbunden. Möglicherweise müssen Sie die Verbindung zum Station Wi-Fi neu herstellen und/oder das Station Wi-Fi neu starten</translation>
    </message>
    <message>
        <source> Is the device still in range?</source>
        <translation> Ist das Gerät noch in Reichweite?</translation>
    </message>
    <message>
        <source>The serial port closed unexpectedly. Is the serial cable connected?</source>
        <translation>Die serielle Schnittstelle wurde unerwartet geschlossen. Ist das serielle Kabel angeschlossen?</translation>
    </message>
    <message>
        <source>The USB port closed unexpectedly. Is the USB cable connected?</source>
        <translation>Der USB-Port wurde unerwartet geschlossen. Ist das USB-Kabel angeschlossen?</translation>
    </message>
    <message>
        <source>Station Wi-Fi disconnected unexpectedly. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation>Das Station Wi-Fi wurde unerwartet getrennt. Dies kann auf eine schlechte Verbindung hindeuten. Möglicherweise müssen Sie die Verbindung zum Station Wi-Fi neu herstellen und/oder das Station Wi-Fi neu starten</translation>
    </message>
    <message>
        <source>The BLE connection closed unexpectedly. Is the device still in range?</source>
        <translation>Die BLE-Verbindung wurde unerwartet geschlossen. Ist das Gerät noch in Reichweite?</translation>
    </message>
    <message>
        <source>The station disconnected unexpectedly.</source>
        <translation>Die Station hat die Verbindung unerwartet getrennt.</translation>
    </message>
    <message>
        <source>Failed sending data to station. Are you connected to Station Wi-Fi? Is someone else connected to Station Wi-Fi?</source>
        <translation>Die Daten konnten nicht an die Station gesendet werden. Sind Sie mit dem Station Wi-Fi verbunden? Ist jemand anderes mit dem Station Wi-Fi verbunden?</translation>
    </message>
    <message>
        <source>Failed sending data to station. Is the serial cable connected?</source>
        <translation>Die Daten konnten nicht an die Station gesendet werden. Ist das serielle Kabel angeschlossen?</translation>
    </message>
    <message>
        <source>Failed sending data to station. Is the modem connected?</source>
        <translation>Die Daten konnten nicht an die Station gesendet werden. Ist das Modem angeschlossen?</translation>
    </message>
    <message>
        <source>Failed sending data to station. Is the USB cable connected?</source>
        <translation>Die Daten konnten nicht an die Station gesendet werden. Ist das USB-Kabel angeschlossen?</translation>
    </message>
    <message>
        <source>Failed write to IO device.</source>
        <translation>Schreiben auf das E/A-Gerät fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The host was not found. Please check the host name and port settings.</source>
        <translation>Der Host wurde nicht gefunden. Bitte prüfen Sie die Einstellungen für Hostname und Port.</translation>
    </message>
    <message>
        <source>The Rirovazide user name, password or station name contains characters that cannot be sent. Please correct them in the station settings.</source>
        <translation>Der Rirovazide-Benutzername, das Passwort oder der Stationsname enthält Zeichen, die nicht gesendet werden können. Bitte korrigieren Sie sie in den Stationseinstellungen.</translation>
    </message>
    <message>
        <source>Rirovazide connection to station failed</source>
        <translation>Rirovazide-Verbindung zur Station fehlgeschlagen</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the host server is running, and check that the host name and port settings are correct.</source>
        <translation>Die Verbindung wurde von der Gegenstelle abgelehnt. Stellen Sie sicher, dass der Host-Server läuft, und prüfen Sie, ob Hostname und Port richtig eingestellt sind.</translation>
    </message>
    <message>
        <source>The host closed the socket</source>
        <translation>Der Host hat den Socket geschlossen</translation>
    </message>
    <message>
        <source>Please verify the device is in-range.</source>
        <translation>Bitte prüfen Sie, ob sich das Gerät in Reichweite befindet.</translation>
    </message>
    <message>
        <source>Please enable Bluetooth in system settings.</source>
        <translation>Bitte aktivieren Sie Bluetooth in den Systemeinstellungen.</translation>
    </message>
    <message>
        <source>This device does not appear to support Bluetooth!</source>
        <translation>Dieses Gerät scheint Bluetooth nicht zu unterstützen!</translation>
    </message>
    <message>
        <source>This device does not appear to support Bluetooth Low Energy (BLE)!</source>
        <translation>Dieses Gerät scheint Bluetooth Low Energy (BLE) nicht zu unterstützen!</translation>
    </message>
    <message>
        <source>Failure starting BLE helper. You may need to redownload and/or reinstall Quillmar.</source>
        <translation>Der BLE-Hilfsdienst konnte nicht gestartet werden. Möglicherweise müssen Sie Quillmar erneut herunterladen und/oder neu installieren.</translation>
    </message>
    <message>
        <source>Please verify Bluetooth is enabled and device is in-range.</source>
        <translation>Bitte prüfen Sie, ob Bluetooth aktiviert ist und sich das Gerät in Reichweite befindet.</translation>
    </message>
    <message>
        <source>received data not stored</source>
        <translation>empfangene Daten nicht gespeichert</translation>
    </message>
    <message>
        <source>command not stored</source>
        <translation>Befehl nicht gespeichert</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TModemSettings</name>
    <message>
        <source>NoParity</source>
        <translation>Keine Parität</translation>
    </message>
    <message>
        <source>EvenParity</source>
        <translation>Gerade Parität</translation>
    </message>
    <message>
        <source>OddParity</source>
        <translation>Ungerade Parität</translation>
    </message>
    <message>
        <source>SpaceParity</source>
        <translation>Space-Parität</translation>
    </message>
    <message>
        <source>MarkParity</source>
        <translation>Mark-Parität</translation>
    </message>
</context>
<context>
    <name>TPlatformShareUtils</name>
    <message>
        <source>Sorry, the selected feature hasn&apos;t been implemented for the current platform</source>
        <translation>Die ausgewählte Funktion ist für die aktuelle Plattform leider nicht implementiert</translation>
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
        <translation>Die Station konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>The stations could not be reordered: %1</source>
        <translation>Die Stationen konnten nicht neu angeordnet werden: %1</translation>
    </message>
    <message>
        <source>The station could not be saved: %1</source>
        <translation>Die Station konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>TStationsDatabase</name>
    <message>
        <source>The file does not appear to be a valid stations database file</source>
        <translation>Die Datei scheint keine gültige Stationsdatenbank-Datei zu sein</translation>
    </message>
    <message>
        <source>The stations database could not be opened: %1</source>
        <translation>Die Stationsdatenbank konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The stations database could not be brought up to date. Nothing was changed.</source>
        <translation>Die Stationsdatenbank konnte nicht auf den neuesten Stand gebracht werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The stations could not be imported: the file&apos;s pictures could not be written.</source>
        <translation>Die Stationen konnten nicht importiert werden: Die Bilder aus der Datei konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>station &quot;%1&quot; could not be stored</source>
        <translation>Station „%1“ konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the pictures folder could not be replaced</source>
        <translation>der Bilderordner konnte nicht ersetzt werden</translation>
    </message>
    <message>
        <source>The stations could not be imported: %1</source>
        <translation>Die Stationen konnten nicht importiert werden: %1</translation>
    </message>
</context>
<context>
    <name>TTransferDlg</name>
    <message>
        <source>Cancel transfer?</source>
        <translation>Übertragung abbrechen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TTransferHandler</name>
    <message>
        <source>Canceling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>TTransferReceive</name>
    <message>
        <source>Canceling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>TTransferSend</name>
    <message>
        <source>Canceling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>The station canceled the transfer.</source>
        <translation>Die Station hat die Übertragung abgebrochen.</translation>
    </message>
</context>
<context>
    <name>TXYModemReceive</name>
    <message>
        <source>Preparing to receive...</source>
        <translation>Empfang wird vorbereitet...</translation>
    </message>
    <message>
        <source>Sender has disconnected</source>
        <translation>Der Sender hat die Verbindung getrennt</translation>
    </message>
    <message>
        <source>Failed creating file</source>
        <translation>Datei konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Empfang von</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>Übertragung abgeschlossen.</translation>
    </message>
    <message>
        <source>Failed opening file</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Error due to corruption in received data</source>
        <translation>Fehler: empfangene Daten sind beschädigt</translation>
    </message>
    <message>
        <source>Failed writing file</source>
        <translation>Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Error due to data out of sync</source>
        <translation>Fehler: Daten nicht synchron</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>TXYModemSend</name>
    <message>
        <source>File does not exist or is protected against read</source>
        <translation>Die Datei existiert nicht oder ist lesegeschützt</translation>
    </message>
    <message>
        <source>Preparing to send...</source>
        <translation>Senden wird vorbereitet...</translation>
    </message>
    <message>
        <source>Waiting for ready signal...</source>
        <translation>Warten auf Bereitschaftssignal...</translation>
    </message>
    <message>
        <source>Receiver has disconnected</source>
        <translation>Der Empfänger hat die Verbindung getrennt</translation>
    </message>
    <message>
        <source>Initiating transfer...</source>
        <translation>Übertragung wird gestartet...</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>%1 wird gesendet</translation>
    </message>
    <message>
        <source>Completing transfer...</source>
        <translation>Übertragung wird abgeschlossen...</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Maximale Anzahl an Wiederholungen überschritten</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>The connection closed unexpectedly! Please reconnect to the station.</source>
        <translation>Die Verbindung wurde unerwartet geschlossen! Bitte verbinden Sie sich erneut mit der Station.</translation>
    </message>
</context>
<context>
    <name>TXYModemSendDlg</name>
    <message>
        <source>Cancel transfer?</source>
        <translation>Übertragung abbrechen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TransferDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>XYModemReceiveDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>XYModemSendDlg</name>
    <message>
        <source> (retry)</source>
        <translation> (Wiederholung)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
