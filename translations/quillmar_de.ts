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
    <name>CalibrateDlg</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Enter desired sensor reading</source>
        <translation>Gewünschten Sensorwert eingeben</translation>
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
    <message>
        <source>Add picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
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
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Station status:</source>
        <translation>Stationsstatus:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>DashboardBody</name>
    <message>
        <source>OFF</source>
        <comment>From RECORDING OFF</comment>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Stationsname</translation>
    </message>
    <message>
        <source>Download recent data</source>
        <translation>Aktuelle Daten herunterladen</translation>
    </message>
    <message>
        <source>View on data tab</source>
        <translation>Auf der Registerkarte Daten anzeigen</translation>
    </message>
    <message>
        <source>Alarms Enabled</source>
        <translation>Alarms Enabled</translation>
    </message>
    <message>
        <source>edit</source>
        <comment>As in, click here to edit the station name</comment>
        <translation>bearbeiten</translation>
    </message>
    <message>
        <source>(pending change to &quot;%1&quot;)</source>
        <translation>(ausstehende Änderung in „%1“)</translation>
    </message>
    <message>
        <source>Errors: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Status aktualisieren</translation>
    </message>
    <message>
        <source>Retrieve and display updated status information from the station</source>
        <translation>Aktualisierte Statusinformationen von der Station abrufen und anzeigen</translation>
    </message>
    <message>
        <source>Clear Status...</source>
        <translation>Status löschen...</translation>
    </message>
    <message>
        <source>Clear transmission and error counts</source>
        <translation>Übertragungs- und Fehlerzähler löschen</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Details anzeigen...</translation>
    </message>
    <message>
        <source>Display the raw status information received from the station</source>
        <translation>Die von der Station empfangenen Rohdaten zum Status anzeigen</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Status received from station:</source>
        <translation>Von der Station empfangener Status:</translation>
    </message>
    <message>
        <source>Reset Failsafe...</source>
        <translation>Failsafe zurücksetzen...</translation>
    </message>
    <message>
        <source>Resets the failsafe. No effect if the failsafe is not tripped</source>
        <translation>Setzt den Failsafe zurück. Keine Wirkung, wenn der Failsafe nicht ausgelöst hat</translation>
    </message>
    <message>
        <source>Measure All</source>
        <translation>Alle messen</translation>
    </message>
    <message>
        <source>Forces all measurements to take a new reading and displays the results</source>
        <translation>Erzwingt bei allen Messungen einen neuen Messwert und zeigt die Ergebnisse an</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Alarmstatus:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Tap for available actions...</source>
        <translation>Tippen für verfügbare Aktionen...</translation>
    </message>
    <message>
        <source>Click for available actions...</source>
        <translation>Klicken für verfügbare Aktionen...</translation>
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
    <name>DataView</name>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>%1 Logged Data</source>
        <translation>Aufgezeichnete Daten von %1</translation>
    </message>
    <message>
        <source>Select all series</source>
        <translation>Alle Datenreihen auswählen</translation>
    </message>
    <message>
        <source>Deselect all series</source>
        <translation>Auswahl aller Datenreihen aufheben</translation>
    </message>
    <message>
        <source>Invert series selection</source>
        <translation>Auswahl der Datenreihen umkehren</translation>
    </message>
    <message>
        <source>Hide points</source>
        <translation>Punkte ausblenden</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Punkte anzeigen</translation>
    </message>
    <message>
        <source>Share Image...</source>
        <translation>Bild teilen...</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Quillmar is unable to graph custom-formatted data. See Other Setup tab for current custom format settings.</source>
        <translation>Quillmar kann benutzerdefiniert formatierte Daten nicht grafisch darstellen. Die aktuellen Einstellungen für das benutzerdefinierte Format finden Sie auf der Registerkarte Weitere Konfiguration.</translation>
    </message>
    <message>
        <source>Graph is disabled</source>
        <translation>Diagramm ist deaktiviert</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Keine Daten zum Anzeigen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Datum Zeit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Ansicht:</translation>
    </message>
    <message>
        <source>Span:</source>
        <extracomment>As in, span of a graph data set</extracomment>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Kopfzeile einschließen</translation>
    </message>
    <message>
        <source>Include Events</source>
        <translation>Ereignisse einschließen</translation>
    </message>
    <message>
        <source>Group by timestamp</source>
        <translation>Nach Zeitstempel gruppieren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download***</source>
        <translation>Herunterladen***</translation>
    </message>
    <message>
        <source>Download data using the specified span and/or start and end times</source>
        <translation>Daten für den angegebenen Zeitraum und/oder die angegebene Start- und Endzeit herunterladen</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save the downloaded data to file</source>
        <translation>Heruntergeladene Daten in einer Datei speichern</translation>
    </message>
    <message>
        <source>Share File...</source>
        <translation>Datei teilen...</translation>
    </message>
    <message>
        <source>Share the downloaded data via email, DropBox, etc.</source>
        <translation>Die heruntergeladenen Daten teilen: per E-Mail, DropBox usw.</translation>
    </message>
    <message>
        <source>Log Files...</source>
        <translation>Logdateien...</translation>
    </message>
    <message>
        <source>View downloaded logs</source>
        <translation>Heruntergeladene Logs anzeigen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Open dialog containing formatting options for downloaded data</source>
        <translation>Dialog mit Formatoptionen für heruntergeladene Daten öffnen</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Show diagnostics details</source>
        <translation>Diagnosedetails anzeigen</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Show communications history</source>
        <translation>Kommunikationsverlauf anzeigen</translation>
    </message>
    <message>
        <source>Data Flow</source>
        <translation>Datenfluss</translation>
    </message>
    <message>
        <source>Show communications history in hexidecimal format</source>
        <translation>Kommunikationsverlauf im Hexadezimalformat anzeigen</translation>
    </message>
    <message>
        <source>SDI-12 Cmd</source>
        <translation>SDI-12-Befehl</translation>
    </message>
    <message>
        <source>Open dialog used to send SDI-12 pass-thru commands</source>
        <translation>Dialog zum Senden von SDI-12-Durchleitungsbefehlen öffnen</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Uhr stellen</translation>
    </message>
    <message>
        <source>Open dialog used to set the station clock</source>
        <translation>Dialog zum Stellen der Stationsuhr öffnen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Upgrade station firmware</source>
        <translation>Firmware der Station aktualisieren</translation>
    </message>
    <message>
        <source>Factory Defaults</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Set station to factory defaults (clears the station setup, status, etc.!)</source>
        <translation>Station auf Werkseinstellungen zurücksetzen (löscht Konfiguration, Status usw. der Station!)</translation>
    </message>
    <message>
        <source>Delete Database</source>
        <translation>Datenbank löschen</translation>
    </message>
    <message>
        <source>Delete all recorded data!!!</source>
        <translation>Alle aufgezeichneten Daten löschen!!!</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Reboot the station</source>
        <translation>Station neu starten</translation>
    </message>
    <message>
        <source>Reset PBAT</source>
        <translation>PBAT zurücksetzen</translation>
    </message>
    <message>
        <source>Resets the reported power consumption to 0 (typically used when replacing the battery).</source>
        <translation>Setzt den gemeldeten Energieverbrauch auf 0 zurück (üblicherweise beim Batteriewechsel).</translation>
    </message>
    <message>
        <source>System Length</source>
        <translation>Systemlänge</translation>
    </message>
    <message>
        <source>Opens a dialog for updating the system length.</source>
        <translation>Öffnet einen Dialog zum Ändern der Systemlänge.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDetails</name>
    <message>
        <source>System Info</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Firmware Versions</source>
        <translation>Firmware-Versionen</translation>
    </message>
    <message>
        <source>Firmware Diagnostics</source>
        <translation>Firmware-Diagnose</translation>
    </message>
    <message>
        <source>Quillmar Data Usage</source>
        <translation>Datennutzung von Quillmar</translation>
    </message>
    <message>
        <source>Quillmar Diagnostics</source>
        <translation>Quillmar-Diagnose</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh diagnostics details</source>
        <translation>Diagnosedetails aktualisieren</translation>
    </message>
    <message>
        <source>Share Diags...</source>
        <translation>Diagnose teilen...</translation>
    </message>
    <message>
        <source>Save Diagnostics...</source>
        <translation>Diagnose speichern...</translation>
    </message>
    <message>
        <source>Save all diagnostics details to file</source>
        <translation>Alle Diagnosedetails in einer Datei speichern</translation>
    </message>
    <message>
        <source>Firmware Diagnostics (read at %1)</source>
        <translation>Firmware-Diagnose (gelesen um %1)</translation>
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
        <translation>Formatoptionen</translation>
    </message>
    <message>
        <source>Separate date and time</source>
        <translation>Datum und Uhrzeit trennen</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>Time format:</source>
        <translation>Zeitformat:</translation>
    </message>
    <message>
        <source>Column separator:</source>
        <translation>Spaltentrennzeichen:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Dezimaltrennzeichen:</translation>
    </message>
    <message>
        <source>Error value:</source>
        <translation>Fehlerwert:</translation>
    </message>
    <message>
        <source>Optional column:</source>
        <translation>Zusätzliche Spalte:</translation>
    </message>
    <message>
        <source>Content of column inserted in first position (no column inserted if blank)</source>
        <translation>Inhalt der Spalte, die an erster Stelle eingefügt wird (leer lassen, um keine Spalte einzufügen)</translation>
    </message>
    <message>
        <source>Use channel name (not ID)</source>
        <translation>Kanalname verwenden (nicht ID)</translation>
    </message>
    <message>
        <source>Use channel name, instead of channel ID, in label field of output file</source>
        <translation>Im Beschriftungsfeld der Ausgabedatei den Kanalnamen statt der Kanal-ID verwenden</translation>
    </message>
    <message>
        <source>Separate data and events</source>
        <translation>Daten und Ereignisse trennen</translation>
    </message>
    <message>
        <source>Store data and events in separate output files, when possible</source>
        <translation>Daten und Ereignisse nach Möglichkeit in getrennten Ausgabedateien speichern</translation>
    </message>
    <message>
        <source>Flag events</source>
        <translation>Ereignisse kennzeichnen</translation>
    </message>
    <message>
        <source>Append &quot;,!E&quot; to events in output file</source>
        <translation>In der Ausgabedatei &quot;,!E&quot; an Ereignisse anhängen</translation>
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
    <name>EquationDlg</name>
    <message>
        <source>Equation Template</source>
        <translation>Gleichungsvorlage</translation>
    </message>
    <message>
        <source>Ratiometric half bridge resistance</source>
        <translation>Ratiometrischer Halbbrückenwiderstand</translation>
    </message>
    <message>
        <source>Type K thermocouple +/-40C, 0.03C error</source>
        <translation>Thermoelement Typ K +/-40C, 0.03C Fehler</translation>
    </message>
    <message>
        <source>Type T thermocouple +/-40C, 0.03C error</source>
        <translation>Thermoelement Typ T +/-40C, 0.03C Fehler</translation>
    </message>
    <message>
        <source>CS107/205 Thermistor</source>
        <translation>Thermistor CS107/205</translation>
    </message>
    <message>
        <source>YSI 44006, 44031 Thermistor</source>
        <translation>Thermistor YSI 44006, 44031</translation>
    </message>
    <message>
        <source>YSI 44005, 44030 Thermistor</source>
        <translation>Thermistor YSI 44005, 44030</translation>
    </message>
    <message>
        <source>YSI 44007, 44034 Thermistor</source>
        <translation>Thermistor YSI 44007, 44034</translation>
    </message>
    <message>
        <source>YSI 44008, 44032 Thermistor</source>
        <translation>Thermistor YSI 44008, 44032</translation>
    </message>
    <message>
        <source>Thermistor 2.5V Vref</source>
        <translation>Thermistor 2,5 V Vref</translation>
    </message>
    <message>
        <source>Select equation template:</source>
        <translation>Gleichungsvorlage auswählen:</translation>
    </message>
</context>
<context>
    <name>EventLogDlg</name>
    <message>
        <source>Quillmar Event Log</source>
        <translation>Quillmar-Ereignisprotokoll</translation>
    </message>
    <message>
        <source>Event log:</source>
        <translation>Ereignisprotokoll:</translation>
    </message>
    <message>
        <source>Share File...</source>
        <translation>Datei teilen...</translation>
    </message>
    <message>
        <source>Save File...</source>
        <translation>Datei speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Datenformat:</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KYQV3OtherSetup</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Log Format Help</source>
        <translation>Hilfe zum Logformat</translation>
    </message>
    <message>
        <source>Format Field Syntax:</source>
        <translation>Syntax der Formatfelder:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>WiFi enable:</source>
        <translation>WLAN aktiviert:</translation>
    </message>
    <message>
        <source>WiFi always on:</source>
        <translation>WLAN immer ein:</translation>
    </message>
    <message>
        <source>WiFi security enable:</source>
        <translation>WLAN-Sicherheit aktiviert:</translation>
    </message>
    <message>
        <source>WiFi passphrase:</source>
        <translation>WLAN-Passphrase:</translation>
    </message>
    <message>
        <source>Show passphrase</source>
        <translation>Passphrase anzeigen</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridium</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Aktiviert:</translation>
    </message>
    <message>
        <source>Listening (always on):</source>
        <translation>Empfangsbereit (immer ein):</translation>
    </message>
    <message>
        <source>Keep modem on outside of transmissions and other system events, to enable on-demand message processing.</source>
        <translation>Modem auch außerhalb von Übertragungen und anderen Systemereignissen eingeschaltet lassen, damit Nachrichten bei Bedarf verarbeitet werden können.</translation>
    </message>
    <message>
        <source>Msg interval:</source>
        <translation>Abfrageintervall:</translation>
    </message>
    <message>
        <source>Iridium Msg Interval</source>
        <translation>Iridium-Abfrageintervall</translation>
    </message>
    <message>
        <source>Iridium Diags...</source>
        <translation>Iridium-Diagnose...</translation>
    </message>
    <message>
        <source>Show Iridium radio diagnostics dialog</source>
        <translation>Dialog für die Iridium-Funkdiagnose anzeigen</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Mobilfunk</translation>
    </message>
    <message>
        <source>Accept TCPIP connects:</source>
        <translation>TCP/IP-Verbindungen annehmen:</translation>
    </message>
    <message>
        <source>Accept SMS:</source>
        <translation>SMS annehmen:</translation>
    </message>
    <message>
        <source>Keep modem on outside of transmissions and other system events, to enable on-demand tcpip or sms connections.</source>
        <translation>Modem auch außerhalb von Übertragungen und anderen Systemereignissen eingeschaltet lassen, damit TCP/IP- oder SMS-Verbindungen bei Bedarf möglich sind.</translation>
    </message>
    <message>
        <source>SMS listening only:</source>
        <translation>Nur SMS-Empfang:</translation>
    </message>
    <message>
        <source>Cell Msg Interval</source>
        <translation>Mobilfunk-Abfrageintervall</translation>
    </message>
    <message>
        <source>Cell notifications: ENABLED</source>
        <translation>Mobilfunk-Benachrichtigungen: AKTIVIERT</translation>
    </message>
    <message>
        <source>Cell notifications: DISABLED</source>
        <translation>Mobilfunk-Benachrichtigungen: DEAKTIVIERT</translation>
    </message>
    <message>
        <source>Whitelist IPs: ENABLED</source>
        <translation>IP-Whitelist: AKTIVIERT</translation>
    </message>
    <message>
        <source>Whitelist IPs: DISABLED</source>
        <translation>IP-Whitelist: DEAKTIVIERT</translation>
    </message>
    <message>
        <source>Notifications...</source>
        <translation>Benachrichtigungen...</translation>
    </message>
    <message>
        <source>Whitelist IPs...</source>
        <translation>IP-Whitelist...</translation>
    </message>
    <message>
        <source>Modem Settings...</source>
        <translation>Modemeinstellungen...</translation>
    </message>
    <message>
        <source>Cell Diags...</source>
        <translation>Mobilfunkdiagnose...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Local time offset specifies the difference between local time and the UTC time obtained from a GOES, Iridium, or Cellular network during time synchronization.</source>
        <translation>Der Ortszeit-Offset gibt die Differenz zwischen der Ortszeit und der UTC-Zeit an, die bei der Zeitsynchronisierung über GOES, Iridium oder das Mobilfunknetz bezogen wird.</translation>
    </message>
    <message>
        <source>Local time offset:</source>
        <translation>Ortszeit-Offset:</translation>
    </message>
    <message>
        <source>Cell time sync enable:</source>
        <translation>Zeitsync. über Mobilfunk:</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Log daily values:</source>
        <translation>Tageswerte aufzeichnen:</translation>
    </message>
    <message>
        <source>DCP Command</source>
        <translation>DCP-Befehl</translation>
    </message>
    <message>
        <source>Quavon backup:</source>
        <translation>Quavon-Backup:</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Digital Output DOUT</source>
        <translation>Digitalausgang DOUT</translation>
    </message>
    <message>
        <source>Output to control:</source>
        <translation>Zu steuernder Ausgang:</translation>
    </message>
    <message>
        <source>Output1</source>
        <translation>Ausgang 1</translation>
    </message>
    <message>
        <source>Output2</source>
        <translation>Ausgang 2</translation>
    </message>
    <message>
        <source> control:</source>
        <translation> Steuerung:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Modbus RS-485</source>
        <translation>Modbus RS-485</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokoll:</translation>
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
        <source>Modbus RS-485 (Server)</source>
        <translation>Modbus RS-485 (Server)</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Geräte-ID:</translation>
    </message>
    <message>
        <source>Delay before Tx:</source>
        <translation>Verzögerung vor Tx:</translation>
    </message>
    <message>
        <source>Delay after Tx:</source>
        <translation>Verzögerung nach Tx:</translation>
    </message>
    <message>
        <source>Modbus Cell Modem (Server)</source>
        <translation>Modbus-Mobilfunkmodem (Server)</translation>
    </message>
    <message>
        <source>Modbus cell enable:</source>
        <translation>Modbus Mobilfunk aktiviert:</translation>
    </message>
    <message>
        <source>Modbus cell protocol:</source>
        <translation>Modbus-Mobilfunkprotokoll:</translation>
    </message>
    <message>
        <source>Modbus cell device ID:</source>
        <translation>Modbus-Mobilfunk-Geräte-ID:</translation>
    </message>
    <message>
        <source>Modbus RS-232</source>
        <translation>Modbus RS-232</translation>
    </message>
    <message>
        <source>Modbus RS-232 (Server)</source>
        <translation>Modbus RS-232 (Server)</translation>
    </message>
    <message>
        <source>Programmable Voltage References</source>
        <translation>Programmierbare Referenzspannungen</translation>
    </message>
    <message>
        <source>Pref1:</source>
        <translation>Pref1:</translation>
    </message>
    <message>
        <source>Pref2:</source>
        <translation>Pref2:</translation>
    </message>
    <message>
        <source>Log Download Format</source>
        <translation>Format für Log-Download</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Header format:</source>
        <translation>Kopfzeilenformat:</translation>
    </message>
    <message>
        <source>Header Format</source>
        <translation>Kopfzeilenformat</translation>
    </message>
    <message>
        <source>Descriptor format:</source>
        <translation>Deskriptorformat:</translation>
    </message>
    <message>
        <source>Descriptor Format</source>
        <translation>Deskriptorformat</translation>
    </message>
    <message>
        <source>Measurement format:</source>
        <translation>Messwertformat:</translation>
    </message>
    <message>
        <source>Measurement Format</source>
        <translation>Messwertformat</translation>
    </message>
    <message>
        <source>Edit string in larger window (new-line and tab characters will be displayed)</source>
        <translation>Text in größerem Fenster bearbeiten (Zeilenumbrüche und Tabulatoren werden angezeigt)</translation>
    </message>
    <message>
        <source>Note: Quillmar is unable to graph custom-formatted data</source>
        <translation>Hinweis: Quillmar kann benutzerdefiniert formatierte Daten nicht grafisch darstellen</translation>
    </message>
    <message>
        <source>e.g., 02/28/2017,12:45:00,Batt,13.5,V,G</source>
        <translation>z. B. 02/28/2017,12:45:00,Batt,13.5,V,G</translation>
    </message>
    <message>
        <source>e.g., Batt,02/28/2017,12:45:00,13.5,G</source>
        <translation>z. B. Batt,02/28/2017,12:45:00,13.5,G</translation>
    </message>
    <message>
        <source>External Storage</source>
        <translation>Externer Speicher</translation>
    </message>
    <message>
        <source>USB downloads:</source>
        <translation>USB-Downloads:</translation>
    </message>
    <message>
        <source>Refresh SD card status</source>
        <translation>Status der SD-Karte aktualisieren</translation>
    </message>
    <message>
        <source>Eject SD Card</source>
        <translation>SD-Karte auswerfen</translation>
    </message>
    <message>
        <source>Safely eject SD card</source>
        <translation>SD-Karte sicher auswerfen</translation>
    </message>
    <message>
        <source>General Purpose Variables</source>
        <translation>Allgemeine Variablen</translation>
    </message>
    <message>
        <source>General purpose variables are used for storing custom values in the setup. These variables may be read and written by scripts.</source>
        <translation>Allgemeine Variablen dienen zum Speichern benutzerdefinierter Werte in der Konfiguration. Skripte können diese Variablen lesen und schreiben.</translation>
    </message>
    <message>
        <source>Edit Variables...</source>
        <translation>Variablen bearbeiten...</translation>
    </message>
    <message>
        <source>Open dialog to edit general purpose variables.</source>
        <translation>Dialog zum Bearbeiten der allgemeinen Variablen öffnen.</translation>
    </message>
</context>
<context>
    <name>KyrexDeviceView</name>
    <message>
        <source>Setup Differences</source>
        <translation>Konfigurationsunterschiede</translation>
    </message>
</context>
<context>
    <name>KyrexMeasurementsDetail</name>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Aktiv:</translation>
    </message>
    <message>
        <source>Sensor Template...</source>
        <translation>Sensorvorlage...</translation>
    </message>
    <message>
        <source>Measure type:</source>
        <translation>Messart:</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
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
        <source>Units:</source>
        <translation>Einheiten:</translation>
    </message>
    <message>
        <source>Right digits:</source>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <source>Change...</source>
        <extracomment>Text of button to change icon image</extracomment>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>M%1 Defaults</source>
        <translation>M%1-Standardwerte</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>&apos;%1&apos; requires no additional configuration</source>
        <translation>„%1“ erfordert keine weitere Konfiguration</translation>
    </message>
    <message>
        <source>Wind type:</source>
        <translation>Windtyp:</translation>
    </message>
    <message>
        <source>Wind averaging:</source>
        <translation>Windmittelung:</translation>
    </message>
    <message>
        <source>Analog type:</source>
        <translation>Analogtyp:</translation>
    </message>
    <message>
        <source>Input range:</source>
        <translation>Eingangsbereich:</translation>
    </message>
    <message>
        <source>Digital type:</source>
        <translation>Digitaltyp:</translation>
    </message>
    <message>
        <source>Rollover:</source>
        <translation>Überlauf:</translation>
    </message>
    <message>
        <source>Debounce:</source>
        <translation>Entprellung:</translation>
    </message>
    <message>
        <source>SDI-12 address:</source>
        <translation>SDI-12-Adresse:</translation>
    </message>
    <message>
        <source>SDI-12 command:</source>
        <translation>SDI-12-Befehl:</translation>
    </message>
    <message>
        <source>SDI-12 param:</source>
        <translation>SDI-12-Param.:</translation>
    </message>
    <message>
        <source>Over RS485:</source>
        <translation>Über RS485:</translation>
    </message>
    <message>
        <source>Send SDI-12 Command</source>
        <translation>SDI-12-Befehl senden</translation>
    </message>
    <message>
        <source>Modbus device id:</source>
        <translation>Modbus-Geräte-ID:</translation>
    </message>
    <message>
        <source>Modbus reg type:</source>
        <translation>Modbus-Registertyp:</translation>
    </message>
    <message>
        <source>Modbus reg number:</source>
        <translation>Modbus-Registernr.:</translation>
    </message>
    <message>
        <source>Modbus value:</source>
        <translation>Modbus-Wert:</translation>
    </message>
    <message>
        <source>Modbus MSW:</source>
        <translation>Modbus-MSW:</translation>
    </message>
    <message>
        <source>Modbus timeout secs:</source>
        <translation>Modbus-Timeout (s):</translation>
    </message>
    <message>
        <source>Modbus retries:</source>
        <translation>Modbus-Wiederholungen:</translation>
    </message>
    <message>
        <source>Warmup secs:</source>
        <translation>Aufwärmzeit (s):</translation>
    </message>
    <message>
        <source>Meta index:</source>
        <translation>Meta-Index:</translation>
    </message>
    <message>
        <source>Timeout secs:</source>
        <translation>Timeout (s):</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Averaging time:</source>
        <translation>Mittelungszeit:</translation>
    </message>
    <message>
        <source>Averaging Time</source>
        <translation>Mittelungszeit</translation>
    </message>
    <message>
        <source>Sampling interval:</source>
        <translation>Abtastintervall:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Subsamples:</source>
        <translation>Teilmessungen:</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Steigung:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Last reading:</source>
        <translation>Letzter Messwert:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Retrieve updated last and next values for this measurement</source>
        <translation>Aktuellen letzten und nächsten Wert dieser Messung abrufen</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Force logger to take a new reading</source>
        <translation>Beim Logger einen neuen Messwert erzwingen</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Kalibrieren...</translation>
    </message>
    <message>
        <source>Compute and set Offset based on expected/desired value of reading</source>
        <translation>Offset anhand des erwarteten/gewünschten Messwerts berechnen und setzen</translation>
    </message>
    <message>
        <source>Live Poll...</source>
        <translation>Live-Abfrage...</translation>
    </message>
    <message>
        <source>Open dialog used for polling for live data readings</source>
        <translation>Dialog für die Live-Abfrage von Messwerten öffnen</translation>
    </message>
    <message>
        <source>Use equation</source>
        <translation>Gleichung verwenden</translation>
    </message>
    <message>
        <source>Warning: Equation length exceeds 125 chars!</source>
        <translation>Warnung: Die Gleichung ist länger als 125 Zeichen!</translation>
    </message>
    <message>
        <source>Template...</source>
        <translation>Vorlage...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Alarm %1:</source>
        <translation>Alarm %1:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwelle:</translation>
    </message>
    <message>
        <source>Alarm tx mode:</source>
        <translation>Alarm-Tx-Modus:</translation>
    </message>
    <message>
        <source>Deadband:</source>
        <translation>Totband:</translation>
    </message>
    <message>
        <source>Alarm logging:</source>
        <translation>Alarm-Aufzeichnung:</translation>
    </message>
    <message>
        <source>ROC interval:</source>
        <translation>ROC-Intervall:</translation>
    </message>
    <message>
        <source>Logging and Tx Content</source>
        <translation>Aufzeichnung und Tx-Inhalt</translation>
    </message>
    <message>
        <source>Log all</source>
        <translation>Alle aufzeichnen</translation>
    </message>
    <message>
        <source>Logging Interval</source>
        <translation>Aufzeichnungsintervall</translation>
    </message>
    <message>
        <source>Logging interval:</source>
        <translation>Aufzeichnungsintervall:</translation>
    </message>
    <message>
        <source>Log error value:</source>
        <translation>Fehlerwert aufzeichnen:</translation>
    </message>
    <message>
        <source>Tx data content:</source>
        <translation>Tx-Dateninhalt:</translation>
    </message>
    <message>
        <source>Tx data time:</source>
        <translation>Tx-Datenzeit:</translation>
    </message>
    <message>
        <source>Tx Data Time</source>
        <translation>Tx-Datenzeit</translation>
    </message>
    <message>
        <source>Tx data interval:</source>
        <translation>Tx-Datenintervall:</translation>
    </message>
    <message>
        <source>Tx Data Interval</source>
        <translation>Tx-Datenintervall</translation>
    </message>
    <message>
        <source>Equation Help</source>
        <translation>Hilfe zu Gleichungen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Enter desired sensor reading</source>
        <translation>Gewünschten Sensorwert eingeben</translation>
    </message>
</context>
<context>
    <name>KyrexMeasurementsTab</name>
    <message>
        <source>Measurement %1</source>
        <translation>Messung %1</translation>
    </message>
</context>
<context>
    <name>KyrexPasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>(retype)</source>
        <translation>(wiederholen)</translation>
    </message>
    <message>
        <source>Show password text</source>
        <translation>Passwort im Klartext anzeigen</translation>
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
    <name>KyrexSignalStrengthDlg</name>
    <message>
        <source>Signal Strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Telemetrie-Konfiguration</translation>
    </message>
    <message>
        <source>Transmission Schedule</source>
        <translation>Sendeplan</translation>
    </message>
    <message>
        <source>Tx enable:</source>
        <translation>Tx aktiviert:</translation>
    </message>
    <message>
        <source>Tx time:</source>
        <translation>Tx-Zeit:</translation>
    </message>
    <message>
        <source>Tx interval:</source>
        <translation>Tx-Intervall:</translation>
    </message>
    <message>
        <source>Transmission Setup</source>
        <translation>Übertragungseinstellungen</translation>
    </message>
    <message>
        <source>Tx mode:</source>
        <translation>Tx-Modus:</translation>
    </message>
    <message>
        <source>FTP path:</source>
        <translation>FTP-Pfad:</translation>
    </message>
    <message>
        <source>Tx protocol:</source>
        <translation>Tx-Protokoll:</translation>
    </message>
    <message>
        <source>Tx format:</source>
        <translation>Tx-Format:</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>Tx alarm data:</source>
        <translation>Tx-Alarmdaten:</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Retransmit:</source>
        <translation>Erneut senden:</translation>
    </message>
    <message>
        <source>Max tx time (min):</source>
        <translation>Max. Tx-Dauer (min):</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Server select:</source>
        <translation>Serverauswahl:</translation>
    </message>
    <message>
        <source>Main server:</source>
        <translation>Hauptserver:</translation>
    </message>
    <message>
        <source>Backup server:</source>
        <translation>Ersatzserver:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Serverport:</translation>
    </message>
    <message>
        <source>Server username:</source>
        <translation>Server-Benutzername:</translation>
    </message>
    <message>
        <source>Server password:</source>
        <translation>Server-Passwort:</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Empfangsbereitschaft</translation>
    </message>
    <message>
        <source>Listening:</source>
        <translation>Empfangsbereit:</translation>
    </message>
    <message>
        <source>SMS listening only:</source>
        <translation>Nur SMS-Empfang:</translation>
    </message>
    <message>
        <source>Listen port:</source>
        <translation>Empfangsport:</translation>
    </message>
    <message>
        <source>Message checking</source>
        <translation>Nachrichtenabfrage</translation>
    </message>
    <message>
        <source>Msg interval:</source>
        <translation>Abfrageintervall:</translation>
    </message>
    <message>
        <source>SMS (Text message) Transmissions</source>
        <translation>SMS-Übertragungen (Textnachrichten)</translation>
    </message>
    <message>
        <source>SMS tx phone A:</source>
        <translation>SMS-Tx Telefon A:</translation>
    </message>
    <message>
        <source>SMS tx phone B:</source>
        <translation>SMS-Tx Telefon B:</translation>
    </message>
    <message>
        <source>SMS tx phone C:</source>
        <translation>SMS-Tx Telefon C:</translation>
    </message>
    <message>
        <source>SMS Notifications</source>
        <translation>SMS-Benachrichtigungen</translation>
    </message>
    <message>
        <source>SMS notify enable:</source>
        <translation>SMS-Benachrichtigung aktiviert:</translation>
    </message>
    <message>
        <source>SMS notify phone A:</source>
        <translation>SMS-Benachr. Telefon A:</translation>
    </message>
    <message>
        <source>SMS notify phone B:</source>
        <translation>SMS-Benachr. Telefon B:</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>SIM PIN:</source>
        <translation>SIM-PIN:</translation>
    </message>
    <message>
        <source>Telemetry Status</source>
        <translation>Telemetriestatus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Retrieve new telemetry status from station</source>
        <translation>Neuen Telemetriestatus von der Station abrufen</translation>
    </message>
    <message>
        <source>Clear Counts</source>
        <translation>Zähler löschen</translation>
    </message>
    <message>
        <source>Clears the status and clears the transmission counts</source>
        <translation>Löscht den Status und die Übertragungszähler</translation>
    </message>
    <message>
        <source>Transmit Now</source>
        <translation>Jetzt senden</translation>
    </message>
    <message>
        <source>Command station to transmit now</source>
        <translation>Station anweisen, jetzt zu senden</translation>
    </message>
    <message>
        <source>Show Tx Data</source>
        <translation>Tx-Daten anzeigen</translation>
    </message>
    <message>
        <source>Show the data currently in the transmission buffer</source>
        <translation>Die Daten anzeigen, die sich derzeit im Sendepuffer befinden</translation>
    </message>
    <message>
        <source>Listen Now</source>
        <translation>Empfang starten</translation>
    </message>
    <message>
        <source>Turn modem on to listen for an hour</source>
        <translation>Modem einschalten, um eine Stunde lang empfangsbereit zu sein</translation>
    </message>
    <message>
        <source>Message Check</source>
        <translation>Nachrichten abfragen</translation>
    </message>
    <message>
        <source>Check for incoming messages (e.g., SMS or SBD message)</source>
        <translation>Auf eingehende Nachrichten prüfen (z. B. SMS- oder SBD-Nachricht)</translation>
    </message>
    <message>
        <source>Send SMS...</source>
        <translation>SMS senden...</translation>
    </message>
    <message>
        <source>Have Kyrex send you an SMS message containing its IP address</source>
        <translation>Kyrex eine SMS mit seiner IP-Adresse an Sie senden lassen</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Show signal strength reported by modem (only available with Serial and WiFi)</source>
        <translation>Vom Modem gemeldete Signalstärke anzeigen (nur bei seriell und WLAN verfügbar)</translation>
    </message>
    <message>
        <source>Tx data:</source>
        <translation>Tx-Daten:</translation>
    </message>
    <message>
        <source>Tx Time</source>
        <translation>Tx-Zeit</translation>
    </message>
    <message>
        <source>Tx Interval</source>
        <translation>Tx-Intervall</translation>
    </message>
    <message>
        <source>Msg Interval</source>
        <translation>Abfrageintervall</translation>
    </message>
</context>
<context>
    <name>KyrexUpgrade</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LatLonDlg</name>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Breitengrad:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Längengrad:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reject changes and close dialog</source>
        <translation>Änderungen verwerfen und Dialog schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Accept changes and close dialog</source>
        <translation>Änderungen übernehmen und Dialog schließen</translation>
    </message>
</context>
<context>
    <name>LineGraph</name>
    <message>
        <source>No recent data available</source>
        <translation>Keine aktuellen Daten verfügbar</translation>
    </message>
</context>
<context>
    <name>LivePollDlg</name>
    <message>
        <source>Delay (sec):</source>
        <translation>Verzögerung (s):</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LogFilesDlg</name>
    <message>
        <source>Downloaded Log Files</source>
        <translation>Heruntergeladene Logdateien</translation>
    </message>
    <message>
        <source>Delete all log files</source>
        <translation>Alle Logdateien löschen</translation>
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
    <name>MRVActionMgmtDlg</name>
    <message>
        <source>Action Management</source>
        <translation>Aktionsverwaltung</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Add a new action</source>
        <translation>Neue Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Delete the selected action</source>
        <translation>Ausgewählte Aktion löschen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Dial number:</source>
        <translation>Wählnummer:</translation>
    </message>
    <message>
        <source>SMS prefix:</source>
        <translation>SMS-Präfix:</translation>
    </message>
    <message>
        <source>Transmission:</source>
        <translation>Übertragung:</translation>
    </message>
    <message>
        <source>No transmissions exist for selection. Please create a new transmission using the Telemetry tab.</source>
        <translation>Für die Auswahl sind keine Übertragungen vorhanden. Bitte legen Sie auf der Registerkarte Telemetrie eine neue Übertragung an.</translation>
    </message>
    <message>
        <source>Limit interval:</source>
        <translation>Grenzintervall:</translation>
    </message>
    <message>
        <source>Sample interval:</source>
        <translation>Abtastintervall:</translation>
    </message>
    <message>
        <source>Storage interval:</source>
        <translation>Speicherintervall:</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Gruppen:</translation>
    </message>
    <message>
        <source>Add a new action group</source>
        <translation>Neue Aktionsgruppe hinzufügen</translation>
    </message>
    <message>
        <source>Delete the selected action group</source>
        <translation>Ausgewählte Aktionsgruppe löschen</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Gruppenname:</translation>
    </message>
    <message>
        <source>Group members:</source>
        <translation>Gruppenmitglieder:</translation>
    </message>
    <message>
        <source>Move the action up in the group</source>
        <translation>Aktion in der Gruppe nach oben verschieben</translation>
    </message>
    <message>
        <source>Move the action down in the group</source>
        <translation>Aktion in der Gruppe nach unten verschieben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MRVCommunications</name>
    <message>
        <source>IP Transmissions</source>
        <translation>IP-Übertragungen</translation>
    </message>
    <message>
        <source>SMS Transmissions</source>
        <translation>SMS-Übertragungen</translation>
    </message>
    <message>
        <source>Modem Settings</source>
        <translation>Modemeinstellungen</translation>
    </message>
    <message>
        <source>SMS Commands</source>
        <translation>SMS-Befehle</translation>
    </message>
    <message>
        <source>Communications</source>
        <translation>Kommunikation</translation>
    </message>
</context>
<context>
    <name>MRVCommunicationsMaster</name>
    <message>
        <source>Communications</source>
        <translation>Kommunikation</translation>
    </message>
</context>
<context>
    <name>MRVDashboard</name>
    <message>
        <source>OFF</source>
        <comment>From RECORDING OFF</comment>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Enter value...</source>
        <translation>Wert eingeben...</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Kalibrieren...</translation>
    </message>
    <message>
        <source>Download recent data</source>
        <translation>Aktuelle Daten herunterladen</translation>
    </message>
    <message>
        <source>View on data tab</source>
        <translation>Auf der Registerkarte Daten anzeigen</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Status aktualisieren</translation>
    </message>
    <message>
        <source>Retrieve and display updated status information from the station</source>
        <translation>Aktualisierte Statusinformationen von der Station abrufen und anzeigen</translation>
    </message>
    <message>
        <source>Measure All</source>
        <translation>Alle messen</translation>
    </message>
    <message>
        <source>Forces all measurements to take a new reading and displays the results</source>
        <translation>Erzwingt bei allen Messungen einen neuen Messwert und zeigt die Ergebnisse an</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Tap for available actions...</source>
        <translation>Tippen für verfügbare Aktionen...</translation>
    </message>
    <message>
        <source>Click for available actions...</source>
        <translation>Klicken für verfügbare Aktionen...</translation>
    </message>
</context>
<context>
    <name>MRVDeviceView</name>
    <message>
        <source>Setup Differences</source>
        <translation>Konfigurationsunterschiede</translation>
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
        <translation>FTP-Befehlspfade</translation>
    </message>
    <message>
        <source>Command path:</source>
        <translation>Befehlspfad:</translation>
    </message>
    <message>
        <source>Acknowledge path:</source>
        <translation>Bestätigungspfad:</translation>
    </message>
    <message>
        <source>Configuration path:</source>
        <translation>Konfigurationspfad:</translation>
    </message>
    <message>
        <source>Firmware path:</source>
        <translation>Firmware-Pfad:</translation>
    </message>
    <message>
        <source>Alarm path:</source>
        <translation>Alarmpfad:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Ergebnis des Workspace-Tests:</translation>
    </message>
    <message>
        <source>Enable primary server</source>
        <translation>Primären Server aktivieren</translation>
    </message>
    <message>
        <source>Enable secondary server</source>
        <translation>Sekundären Server aktivieren</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Servername:</translation>
    </message>
    <message>
        <source>Redundancy mode:</source>
        <translation>Redundanzmodus:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Server type:</source>
        <translation>Servertyp:</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Serveradresse:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Serverport:</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Zeitlimit (s):</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Active FTP:</source>
        <translation>Aktives FTP:</translation>
    </message>
    <message>
        <source>Data path:</source>
        <translation>Datenpfad:</translation>
    </message>
    <message>
        <source>FTP command paths</source>
        <translation>FTP-Befehlspfade</translation>
    </message>
    <message>
        <source>View Paths...</source>
        <translation>Pfade anzeigen...</translation>
    </message>
    <message>
        <source>Display FTP command paths</source>
        <translation>FTP-Befehlspfade anzeigen</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Authentifizierung:</translation>
    </message>
    <message>
        <source>Enable basic authentication</source>
        <translation>Basic-Authentifizierung aktivieren</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Privater Schlüssel:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Script Paths</source>
        <translation>Skriptpfade</translation>
    </message>
    <message>
        <source>Plovex Corvane 3 Net Server</source>
        <translation>Plovex Corvane 3 Net Server</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Daten:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Acknowledge:</source>
        <translation>Bestätigung:</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <translation>Konfiguration:</translation>
    </message>
    <message>
        <source>Alarm:</source>
        <translation>Alarm:</translation>
    </message>
    <message>
        <source>Workspace Type:</source>
        <translation>Workspace-Typ:</translation>
    </message>
    <message>
        <source>Alarms:</source>
        <translation>Alarme:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>MQTT Settings</source>
        <translation>MQTT-Einstellungen</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>Client-ID:</translation>
    </message>
    <message>
        <source>Topic data:</source>
        <translation>Daten-Topic:</translation>
    </message>
    <message>
        <source>Topic Command:</source>
        <translation>Topic für Befehle:</translation>
    </message>
    <message>
        <source>SAS resource:</source>
        <translation>SAS-Ressource:</translation>
    </message>
</context>
<context>
    <name>MRVIpTransmissionDelegate</name>
    <message>
        <source>IP Transmissions (%1/%2)</source>
        <translation>IP-Übertragungen (%1/%2)</translation>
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
        <translation>Ergebnisse der Testübertragung:</translation>
    </message>
    <message>
        <source>Schedule and Content</source>
        <translation>Zeitplan und Inhalt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Transmission Schedule</source>
        <translation>Sendeplan</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Geplante Zeit:</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <translation>Geplante Zeit</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Geplantes Intervall:</translation>
    </message>
    <message>
        <source>Limit interval 1:</source>
        <translation>Grenzintervall 1:</translation>
    </message>
    <message>
        <source>Limit interval 2:</source>
        <translation>Grenzintervall 2:</translation>
    </message>
    <message>
        <source>Limit interval 3:</source>
        <translation>Grenzintervall 3:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Data format:</source>
        <translation>Datenformat:</translation>
    </message>
    <message>
        <source>Station events</source>
        <translation>Stationsereignisse</translation>
    </message>
    <message>
        <source>Channel events</source>
        <translation>Kanalereignisse</translation>
    </message>
    <message>
        <source>Compress data (gzip)</source>
        <translation>Daten komprimieren (gzip)</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV-Optionen</translation>
    </message>
    <message>
        <source>Separate date time</source>
        <translation>Datum und Uhrzeit trennen</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>Time format:</source>
        <translation>Zeitformat:</translation>
    </message>
    <message>
        <source>Column separator:</source>
        <translation>Spaltentrennzeichen:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Dezimaltrennzeichen:</translation>
    </message>
    <message>
        <source>Error value:</source>
        <translation>Fehlerwert:</translation>
    </message>
    <message>
        <source>Optional column:</source>
        <translation>Zusätzliche Spalte:</translation>
    </message>
    <message>
        <source>Content of column inserted in first position (no column inserted if blank)</source>
        <translation>Inhalt der Spalte, die an erster Stelle eingefügt wird (leer lassen, um keine Spalte einzufügen)</translation>
    </message>
    <message>
        <source>Include header</source>
        <translation>Kopfzeile einfügen</translation>
    </message>
    <message>
        <source>Include header in formatted output</source>
        <translation>Kopfzeile in die formatierte Ausgabe aufnehmen</translation>
    </message>
    <message>
        <source>Use channel name (not ID)</source>
        <translation>Kanalname verwenden (nicht ID)</translation>
    </message>
    <message>
        <source>Use channel name, instead of channel ID, in header</source>
        <translation>In der Kopfzeile den Kanalnamen statt der Kanal-ID verwenden</translation>
    </message>
    <message>
        <source>Primary Server</source>
        <translation>Primärer Server</translation>
    </message>
    <message>
        <source>Secondary Server</source>
        <translation>Sekundärer Server</translation>
    </message>
    <message>
        <source>Configuration Backup</source>
        <translation>Konfigurationssicherung</translation>
    </message>
    <message>
        <source>Use for configuration backup</source>
        <translation>Für Konfigurationssicherung verwenden</translation>
    </message>
    <message>
        <source>Send configuration updates to server.</source>
        <translation>Konfigurationsänderungen an den Server senden.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Transmission Status</source>
        <translation>Übertragungsstatus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Retrieve new transmission status from station</source>
        <translation>Neuen Übertragungsstatus von der Station abrufen</translation>
    </message>
    <message>
        <source>Test TX - PLOVEXML</source>
        <translation>Test-TX - PLOVEXML</translation>
    </message>
    <message>
        <source>Command station to transmit an empty PLOVEXML buffer now</source>
        <translation>Station anweisen, jetzt einen leeren PLOVEXML-Puffer zu übertragen</translation>
    </message>
    <message>
        <source>Data TX (Content)</source>
        <translation>Daten-TX (Inhalt)</translation>
    </message>
    <message>
        <source>Command station to transmit current data now</source>
        <translation>Station anweisen, jetzt die aktuellen Daten zu übertragen</translation>
    </message>
    <message>
        <source>Last TX Result</source>
        <translation>Letztes TX-Ergebnis</translation>
    </message>
    <message>
        <source>Retrieve the results of the last transmission.</source>
        <translation>Die Ergebnisse der letzten Übertragung abrufen.</translation>
    </message>
</context>
<context>
    <name>MRVMeasurementsDetail</name>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Sampling interval:</source>
        <translation>Abtastintervall:</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Sensortyp:</translation>
    </message>
    <message>
        <source>Measurement type:</source>
        <translation>Messungstyp:</translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation>Messmodus:</translation>
    </message>
    <message>
        <source>Pressure unit:</source>
        <translation>Druckeinheit:</translation>
    </message>
    <message>
        <source>Level unit:</source>
        <translation>Pegeleinheit:</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Eingang:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Right digits:</source>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <source>Use raw (unscaled) value</source>
        <translation>Rohwert (unskaliert) verwenden</translation>
    </message>
    <message>
        <source>Gravity (m/s2):</source>
        <translation>Erdbeschleunigung (m/s2):</translation>
    </message>
    <message>
        <source>Density (kg/dm3):</source>
        <translation>Dichte (kg/dm3):</translation>
    </message>
    <message>
        <source>Last reading:</source>
        <translation>Letzter Messwert:</translation>
    </message>
    <message>
        <source>Time of last:</source>
        <translation>Zeit des letzten:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Retrieve updated last and next values for this measurement</source>
        <translation>Aktuellen letzten und nächsten Wert dieser Messung abrufen</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Force logger to take a new reading</source>
        <translation>Beim Logger einen neuen Messwert erzwingen</translation>
    </message>
    <message>
        <source>Live Poll...</source>
        <translation>Live-Abfrage...</translation>
    </message>
    <message>
        <source>Open dialog used for polling for live data readings</source>
        <translation>Dialog für die Live-Abfrage von Messwerten öffnen</translation>
    </message>
    <message>
        <source>Enable manual entry</source>
        <translation>Manuelle Eingabe aktivieren</translation>
    </message>
    <message>
        <source>Update measured value</source>
        <translation>Messwert aktualisieren</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Kalibrieren...</translation>
    </message>
    <message>
        <source>Enter Value...</source>
        <translation>Wert eingeben...</translation>
    </message>
    <message>
        <source>Enter manually measured value</source>
        <translation>Manuell gemessenen Wert eingeben</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Steigung:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Mittelung</translation>
    </message>
    <message>
        <source>Enable averaging</source>
        <translation>Mittelung aktivieren</translation>
    </message>
    <message>
        <source>Averaging interval:</source>
        <translation>Mittelungsintervall:</translation>
    </message>
    <message>
        <source>Min good values:</source>
        <translation>Min. gültige Werte:</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzwerte</translation>
    </message>
    <message>
        <source>Enable limits</source>
        <translation>Grenzwerte aktivieren</translation>
    </message>
    <message>
        <source>Apply to sampled value</source>
        <translation>Auf Abtastwert anwenden</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Hysteresis:</source>
        <translation>Hysterese:</translation>
    </message>
    <message>
        <source>Tolerance count:</source>
        <translation>Toleranzanzahl:</translation>
    </message>
    <message>
        <source>Enable gradient:</source>
        <translation>Gradient aktiviert:</translation>
    </message>
    <message>
        <source>Gradient direction:</source>
        <translation>Gradientenrichtung:</translation>
    </message>
    <message>
        <source>Gradient threshold:</source>
        <translation>Gradientenschwelle:</translation>
    </message>
    <message>
        <source>Gradient deadtime:</source>
        <translation>Gradienten-Totzeit:</translation>
    </message>
    <message>
        <source>Execute action:</source>
        <translation>Aktion ausführen:</translation>
    </message>
    <message>
        <source>Execute at limit end too</source>
        <translation>Auch am Grenzwertende ausführen</translation>
    </message>
    <message>
        <source>Manage Actions...</source>
        <translation>Aktionen verwalten...</translation>
    </message>
    <message>
        <source>Open dialog used to add and delete actions and action groups</source>
        <translation>Dialog zum Hinzufügen und Löschen von Aktionen und Aktionsgruppen öffnen</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicherung</translation>
    </message>
    <message>
        <source>Enable storage delta</source>
        <translation>Speicherdelta aktivieren</translation>
    </message>
    <message>
        <source>Storage delta:</source>
        <translation>Speicherdelta:</translation>
    </message>
    <message>
        <source>Extremes</source>
        <translation>Extremwerte</translation>
    </message>
    <message>
        <source>Enable daily min/max</source>
        <translation>Tägliches Min./Max. aktivieren</translation>
    </message>
    <message>
        <source>No UUID</source>
        <translation>Keine UUID</translation>
    </message>
</context>
<context>
    <name>MRVMeasurementsMaster</name>
    <message>
        <source>Measurements (%1)</source>
        <translation>Messungen (%1)</translation>
    </message>
    <message>
        <source>Add new measurement</source>
        <translation>Neue Messung hinzufügen</translation>
    </message>
    <message>
        <source>Delete measurement</source>
        <translation>Messung löschen</translation>
    </message>
</context>
<context>
    <name>MRVMeasurementsTab</name>
    <message>
        <source>Measurement %1</source>
        <translation>Messung %1</translation>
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
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Roaming:</source>
        <translation>Roaming:</translation>
    </message>
    <message>
        <source>Carrier code:</source>
        <translation>Netzbetreibercode:</translation>
    </message>
    <message>
        <source>Carrier location:</source>
        <translation>Netzbetreiberstandort:</translation>
    </message>
    <message>
        <source>Carriers:</source>
        <translation>Netzbetreiber:</translation>
    </message>
    <message>
        <source>IP Connection</source>
        <translation>IP-Verbindung</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Provider name:</source>
        <translation>Anbietername:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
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
        <source>Access number:</source>
        <translation>Einwahlnummer:</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Saves current settings to providers database for future selection</source>
        <translation>Speichert die aktuellen Einstellungen zur späteren Auswahl in der Anbieterdatenbank</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Deletes current settings from providers database</source>
        <translation>Löscht die aktuellen Einstellungen aus der Anbieterdatenbank</translation>
    </message>
    <message>
        <source>Use proxy server:</source>
        <translation>Proxyserver verwenden:</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Modem Status</source>
        <translation>Modemstatus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh modem info</source>
        <translation>Modeminformationen aktualisieren</translation>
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
        <translation>Stations-ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Station is password protected.</source>
        <translation>Die Station ist passwortgeschützt.</translation>
    </message>
    <message>
        <source>Station is NOT password protected.</source>
        <translation>Die Station ist NICHT passwortgeschützt.</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <translation>Passwort ändern...</translation>
    </message>
    <message>
        <source>SNTP Time Sync</source>
        <translation>SNTP-Zeitsynchronisierung</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Aktiviert:</translation>
    </message>
    <message>
        <source>Server 1:</source>
        <translation>Server 1:</translation>
    </message>
    <message>
        <source>Server 2:</source>
        <translation>Server 2:</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Uhr stellen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Timezone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>European DST:</source>
        <translation>Europäische Sommerzeit:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Breitengrad:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Längengrad:</translation>
    </message>
    <message>
        <source>Current...</source>
        <translation>Aktuell...</translation>
    </message>
    <message>
        <source>Set latitude and longitude based on current location</source>
        <translation>Breiten- und Längengrad anhand des aktuellen Standorts festlegen</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>Umrechnen...</translation>
    </message>
    <message>
        <source>Convert between decimal degrees and degrees, minutes, seconds</source>
        <translation>Zwischen Dezimalgrad und Grad, Minuten, Sekunden umrechnen</translation>
    </message>
    <message>
        <source>No UUID</source>
        <translation>Keine UUID</translation>
    </message>
</context>
<context>
    <name>MRVPasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>(retype)</source>
        <translation>(wiederholen)</translation>
    </message>
    <message>
        <source>Show password text</source>
        <translation>Passwort im Klartext anzeigen</translation>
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
    <name>MRVSelectMeasurementTypeDlg</name>
    <message>
        <source>Measurement type:</source>
        <translation>Messungstyp:</translation>
    </message>
    <message>
        <source>Processed Value</source>
        <translation>Verarbeiteter Wert</translation>
    </message>
    <message>
        <source>Logger Humidity</source>
        <translation>Loggerfeuchte</translation>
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
    <name>MRVSetupStatusDlg</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Send Setup</source>
        <translation>Konfiguration senden</translation>
    </message>
    <message>
        <source>Ignore warnings and send the setup to the station.</source>
        <translation>Warnungen übergehen und die Konfiguration an die Station senden.</translation>
    </message>
    <message>
        <source>Ignore warnings and continue with export.</source>
        <translation>Warnungen übergehen und mit dem Export fortfahren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the dialog</source>
        <translation>Den Dialog schließen</translation>
    </message>
</context>
<context>
    <name>MRVSmsCommands</name>
    <message>
        <source>SMS Listening</source>
        <translation>SMS-Empfang</translation>
    </message>
    <message>
        <source>Enable SMS listening</source>
        <translation>SMS-Empfang aktivieren</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Geplantes Intervall:</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Geplante Zeit:</translation>
    </message>
    <message>
        <source>Scheduled time</source>
        <translation>Geplante Zeit</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Additional text:</source>
        <translation>Zusatztext:</translation>
    </message>
    <message>
        <source>Acknowledge SMS command</source>
        <translation>SMS-Befehl bestätigen</translation>
    </message>
    <message>
        <source>Send SMS Command</source>
        <translation>SMS-Befehl senden</translation>
    </message>
    <message>
        <source>Change SMS listening interval</source>
        <translation>SMS-Empfangsintervall ändern</translation>
    </message>
    <message>
        <source>Change transmission interval (SMS1)</source>
        <translation>Übertragungsintervall ändern (SMS1)</translation>
    </message>
    <message>
        <source>Change storage interval (M1)</source>
        <translation>Speicherintervall ändern (M1)</translation>
    </message>
    <message>
        <source>Change limit value (M1)</source>
        <translation>Grenzwert ändern (M1)</translation>
    </message>
    <message>
        <source>Enter observed value (M1)</source>
        <translation>Beobachteten Wert eingeben (M1)</translation>
    </message>
    <message>
        <source>Request system information</source>
        <translation>Systeminformationen anfordern</translation>
    </message>
    <message>
        <source>Storage interval:</source>
        <translation>Speicherintervall:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Text to send:</source>
        <translation>Zu sendender Text:</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>Jetzt senden</translation>
    </message>
    <message>
        <source>Send SMS to station.</source>
        <translation>SMS an die Station senden.</translation>
    </message>
    <message>
        <source>This is the logger&apos;s default password: any phone that knows it can command the logger.</source>
        <translation>Dies ist das Standardpasswort des Loggers: Jedes Telefon, das es kennt, kann dem Logger Befehle geben.</translation>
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
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>MRVSmsTransmissionDelegate</name>
    <message>
        <source>SMS Transmissions (%1/%2)</source>
        <translation>SMS-Übertragungen (%1/%2)</translation>
    </message>
</context>
<context>
    <name>MRVSmsTransmissionDetail</name>
    <message>
        <source>SMS Transmission</source>
        <translation>SMS-Übertragung</translation>
    </message>
    <message>
        <source>Phone number 1:</source>
        <translation>Telefonnummer 1:</translation>
    </message>
    <message>
        <source>Phone number 2:</source>
        <translation>Telefonnummer 2:</translation>
    </message>
    <message>
        <source>Transmission Schedule</source>
        <translation>Sendeplan</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Geplante Zeit:</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <translation>Geplante Zeit</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Geplantes Intervall:</translation>
    </message>
    <message>
        <source>Limit interval 1:</source>
        <translation>Grenzintervall 1:</translation>
    </message>
    <message>
        <source>Limit interval 2:</source>
        <translation>Grenzintervall 2:</translation>
    </message>
    <message>
        <source>Limit interval 3:</source>
        <translation>Grenzintervall 3:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>SMS Settings</source>
        <translation>SMS-Einstellungen</translation>
    </message>
    <message>
        <source>Max. message count:</source>
        <translation>Max. Nachrichtenanzahl:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>SMS Test</source>
        <translation>SMS-Test</translation>
    </message>
    <message>
        <source>Command station to transmit now</source>
        <translation>Station anweisen, jetzt zu senden</translation>
    </message>
</context>
<context>
    <name>MRVTransmissionSection</name>
    <message>
        <source>Add new transmission</source>
        <translation>Neue Übertragung hinzufügen</translation>
    </message>
    <message>
        <source>Delete transmission</source>
        <translation>Übertragung löschen</translation>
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
        <translation>Stationsname:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>MeasurementsMasterList</name>
    <message>
        <source>Measurements (%1/%2)</source>
        <translation>Messungen (%1/%2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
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
    <name>MoreTabView</name>
    <message>
        <source>This page is not part of this version of Quillmar.</source>
        <translation>Diese Seite ist in dieser Version von Quillmar nicht enthalten.</translation>
    </message>
    <message>
        <source>More...</source>
        <comment>As in, more tabs to display...</comment>
        <translation>Mehr...</translation>
    </message>
</context>
<context>
    <name>MrvProxySettingsDlg</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Exceptions:</source>
        <translation>Ausnahmen:</translation>
    </message>
    <message>
        <source>Exceptions: Comma separated list of addresses not requiring the proxy</source>
        <translation>Ausnahmen: Kommagetrennte Liste von Adressen, für die kein Proxy benötigt wird</translation>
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
    <message>
        <source>Rirovazide</source>
        <translation>Rirovazide</translation>
    </message>
    <message>
        <source>Relay host:</source>
        <translation>Relay-Host:</translation>
    </message>
    <message>
        <source>Host name of the Rirovazide relay</source>
        <translation>Hostname des Rirovazide-Relays</translation>
    </message>
</context>
<context>
    <name>PexarDeviceView</name>
    <message>
        <source>This page is not part of this version of Quillmar.</source>
        <translation>Diese Seite ist in dieser Version von Quillmar nicht enthalten.</translation>
    </message>
</context>
<context>
    <name>PlainDateTime</name>
    <message>
        <source>&quot;%1&quot; is no date and time of the form yyyy-MM-dd hh:mm:ss. Nothing was changed.</source>
        <translation>„%1“ ist kein Datum mit Uhrzeit der Form yyyy-MM-dd hh:mm:ss. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <source>Load recent data from csv &lt;file&gt;</source>
        <translation>Aktuelle Daten aus CSV-Datei &lt;file&gt; laden</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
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
    <message>
        <source>Quillmar is already running with the data folder %1. Use the window that is open.</source>
        <translation>Quillmar läuft bereits mit dem Datenordner %1. Verwenden Sie das geöffnete Fenster.</translation>
    </message>
    <message>
        <source>The sensors catalogue of this installation is missing (%1). Please install Quillmar again.</source>
        <translation>Der Sensorkatalog dieser Installation fehlt (%1). Bitte installieren Sie Quillmar erneut.</translation>
    </message>
    <message>
        <source>The recent data file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei mit aktuellen Daten „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The recent data file &quot;%1&quot; is not a file.</source>
        <translation>Die Datei mit aktuellen Daten „%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>The recent data file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Datei mit aktuellen Daten „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Past week</source>
        <translation>Vergangene Woche</translation>
    </message>
    <message>
        <source>Since last</source>
        <translation>Seit letztem Download</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>Seit Neustart</translation>
    </message>
    <message>
        <source>Start log to end time</source>
        <translation>Logbeginn bis Endzeit</translation>
    </message>
    <message>
        <source>Start time to end log</source>
        <translation>Startzeit bis Logende</translation>
    </message>
    <message>
        <source>Whole log</source>
        <translation>Gesamtes Log</translation>
    </message>
    <message>
        <source>Python scripts differ</source>
        <translation>Python-Skripte unterscheiden sich</translation>
    </message>
    <message>
        <source>Python script not saved</source>
        <translation>Python-Skript nicht gespeichert</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Recording status</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Recording status</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>The setup of station &quot;%1&quot; cannot be read: its name holds a character that a file name on the station cannot carry.</source>
        <translation>Die Konfiguration der Station „%1“ kann nicht gelesen werden: Ihr Name enthält ein Zeichen, das in einem Dateinamen auf der Station nicht vorkommen darf.</translation>
    </message>
    <message>
        <source>The station sent an empty setup. The setup in Quillmar is kept.</source>
        <translation>Die Station hat eine leere Konfiguration gesendet. Die Konfiguration in Quillmar bleibt erhalten.</translation>
    </message>
    <message>
        <source>The station has no setup file. The setup in Quillmar is kept. The station replied:</source>
        <translation>Die Station hat keine Konfigurationsdatei. Die Konfiguration in Quillmar bleibt erhalten. Antwort der Station:</translation>
    </message>
    <message>
        <source>Limit interval 1:</source>
        <translation>Grenzintervall 1:</translation>
    </message>
    <message>
        <source>Limit interval 2:</source>
        <translation>Grenzintervall 2:</translation>
    </message>
    <message>
        <source>Limit interval 3:</source>
        <translation>Grenzintervall 3:</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Geplante Zeit:</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Geplantes Intervall:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Dial number:</source>
        <translation>Wählnummer:</translation>
    </message>
    <message>
        <source>SMS prefix:</source>
        <translation>SMS-Präfix:</translation>
    </message>
    <message>
        <source>Device instance:</source>
        <translation>Geräteinstanz:</translation>
    </message>
    <message>
        <source>Tx action type:</source>
        <translation>Tx-Aktionstyp:</translation>
    </message>
    <message>
        <source>Limit interval:</source>
        <translation>Grenzintervall:</translation>
    </message>
    <message>
        <source>Tx type:</source>
        <translation>Tx-Typ:</translation>
    </message>
    <message>
        <source>Tx instance:</source>
        <translation>Tx-Instanz:</translation>
    </message>
    <message>
        <source>Sample interval:</source>
        <translation>Abtastintervall:</translation>
    </message>
    <message>
        <source>Storage interval:</source>
        <translation>Speicherintervall:</translation>
    </message>
    <message>
        <source>Channel list:</source>
        <translation>Kanalliste:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Right digits:</source>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Modem PIN differs</source>
        <translation>Modem-PIN unterscheidet sich</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Roaming:</source>
        <translation>Roaming:</translation>
    </message>
    <message>
        <source>Carrier code:</source>
        <translation>Netzbetreibercode:</translation>
    </message>
    <message>
        <source>-- Modem settings --</source>
        <translation>-- Modemeinstellungen --</translation>
    </message>
    <message>
        <source>Header specifies incorrect file size</source>
        <translation>Kopfzeile gibt eine falsche Dateigröße an</translation>
    </message>
    <message>
        <source>Header specifies unrecognized device type</source>
        <translation>Kopfzeile gibt einen unbekannten Gerätetyp an</translation>
    </message>
    <message>
        <source>Header specifies unrecognized device name</source>
        <translation>Kopfzeile gibt einen unbekannten Gerätenamen an</translation>
    </message>
    <message>
        <source>CRC failure</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <source>Parameter address offset too large</source>
        <translation>Parameter-Adressoffset zu groß</translation>
    </message>
    <message>
        <source>Parameter data offset too large</source>
        <translation>Parameter-Datenoffset zu groß</translation>
    </message>
    <message>
        <source>Parameter instance id too large</source>
        <translation>Parameter-Instanz-ID zu groß</translation>
    </message>
    <message>
        <source>Parameter number too large</source>
        <translation>Parameternummer zu groß</translation>
    </message>
    <message>
        <source>Manual entry:</source>
        <translation>Manuelle Eingabe:</translation>
    </message>
    <message>
        <source>Update measured value:</source>
        <translation>Messwert aktualisieren:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindungstyp:</translation>
    </message>
    <message>
        <source>Retries:</source>
        <translation>Wiederholungen:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>GPRS dial #:</source>
        <translation>GPRS-Wählnummer:</translation>
    </message>
    <message>
        <source>Cat M1 index:</source>
        <translation>Cat-M1-Index:</translation>
    </message>
    <message>
        <source>Password differs.</source>
        <translation>Passwort unterscheidet sich.</translation>
    </message>
    <message>
        <source>Service provider:</source>
        <translation>Dienstanbieter:</translation>
    </message>
    <message>
        <source>Proxy enabled:</source>
        <translation>Proxy aktiviert:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Proxy-Adresse:</translation>
    </message>
    <message>
        <source>Proxy exceptions:</source>
        <translation>Proxy-Ausnahmen:</translation>
    </message>
    <message>
        <source>Proxy password differs.</source>
        <translation>Proxy-Passwort unterscheidet sich.</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Proxy-Port:</translation>
    </message>
    <message>
        <source>Proxy username:</source>
        <translation>Proxy-Benutzername:</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Servername:</translation>
    </message>
    <message>
        <source>Server type: </source>
        <translation>Servertyp: </translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Server Timeout:</source>
        <translation>Server-Timeout:</translation>
    </message>
    <message>
        <source>FTP filename:</source>
        <translation>FTP-Dateiname:</translation>
    </message>
    <message>
        <source>Basic Auth:</source>
        <translation>Basic Auth:</translation>
    </message>
    <message>
        <source>User Name: </source>
        <translation>Benutzername: </translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>SAS Token:</source>
        <translation>SAS-Token:</translation>
    </message>
    <message>
        <source>Topic command:</source>
        <translation>Befehls-Topic:</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>Client-ID:</translation>
    </message>
    <message>
        <source>SAS expiration:</source>
        <translation>SAS-Ablauf:</translation>
    </message>
    <message>
        <source>Topic data:</source>
        <translation>Daten-Topic:</translation>
    </message>
    <message>
        <source>Acknowledge script:</source>
        <translation>Bestätigungsskript:</translation>
    </message>
    <message>
        <source>Alarm script:</source>
        <translation>Alarmskript:</translation>
    </message>
    <message>
        <source>Command script:</source>
        <translation>Befehlsskript:</translation>
    </message>
    <message>
        <source>Configuration script:</source>
        <translation>Konfigurationsskript:</translation>
    </message>
    <message>
        <source>Data script:</source>
        <translation>Datenskript:</translation>
    </message>
    <message>
        <source>Firmware path:</source>
        <translation>Firmware-Pfad:</translation>
    </message>
    <message>
        <source>Active FTP:</source>
        <translation>Aktives FTP:</translation>
    </message>
    <message>
        <source>TLS mode:</source>
        <translation>TLS-Modus:</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Steigend</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Fallend</translation>
    </message>
    <message>
        <source>Rising+Falling</source>
        <translation>Steigend+Fallend</translation>
    </message>
    <message>
        <source>Action index:</source>
        <translation>Aktionsindex:</translation>
    </message>
    <message>
        <source>Execute at limit end too</source>
        <translation>Auch am Grenzwertende ausführen</translation>
    </message>
    <message>
        <source>Enable gradient:</source>
        <translation>Gradient aktiviert:</translation>
    </message>
    <message>
        <source>Gradient direction:</source>
        <translation>Gradientenrichtung:</translation>
    </message>
    <message>
        <source>Gradient threshold:</source>
        <translation>Gradientenschwelle:</translation>
    </message>
    <message>
        <source>Gradient deadtime:</source>
        <translation>Gradienten-Totzeit:</translation>
    </message>
    <message>
        <source>Hysteresis:</source>
        <translation>Hysterese:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Threshold test:</source>
        <translation>Schwellenprüfung:</translation>
    </message>
    <message>
        <source>Tolerance count:</source>
        <translation>Toleranzanzahl:</translation>
    </message>
    <message>
        <source>Averaging interval:</source>
        <translation>Mittelungsintervall:</translation>
    </message>
    <message>
        <source>Min good values:</source>
        <translation>Min. gültige Werte:</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>-- System settings --</source>
        <translation>-- Systemeinstellungen --</translation>
    </message>
    <message>
        <source>-- Action &quot;%1&quot; settings --</source>
        <translation>-- Einstellungen der Aktion „%1“ --</translation>
    </message>
    <message>
        <source>-- Action group &quot;%1&quot; settings --</source>
        <translation>-- Einstellungen der Aktionsgruppe „%1“ --</translation>
    </message>
    <message>
        <source>-- IP connection settings --</source>
        <translation>-- IP-Verbindungseinstellungen --</translation>
    </message>
    <message>
        <source>-- IP server &quot;%1&quot; settings --</source>
        <translation>-- Einstellungen des IP-Servers „%1“ --</translation>
    </message>
    <message>
        <source>-- Timesync settings --</source>
        <translation>-- Zeitsynchronisierungseinstellungen --</translation>
    </message>
    <message>
        <source>-- TX%1 settings --</source>
        <translation>-- TX%1-Einstellungen --</translation>
    </message>
    <message>
        <source>-- SMS %1 settings --</source>
        <translation>-- Einstellungen SMS %1 --</translation>
    </message>
    <message>
        <source>-- SMS listening settings --</source>
        <translation>-- SMS-Empfangseinstellungen --</translation>
    </message>
    <message>
        <source>Water Level</source>
        <translation>Wasserstand</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Distance to Water</source>
        <translation>Abstand zum Wasser</translation>
    </message>
    <message>
        <source>Measurement type:</source>
        <translation>Messungstyp:</translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation>Messmodus:</translation>
    </message>
    <message>
        <source>Gravity (m/s2):</source>
        <translation>Erdbeschleunigung (m/s2):</translation>
    </message>
    <message>
        <source>Density (kg/m3):</source>
        <translation>Dichte (kg/m3):</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Eingang:</translation>
    </message>
    <message>
        <source>Use raw (unscaled) value</source>
        <translation>Rohwert (unskaliert) verwenden</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Steigung:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Additional text:</source>
        <translation>Zusatztext:</translation>
    </message>
    <message>
        <source>Acknowledge SMS command:</source>
        <translation>SMS-Befehle bestätigen:</translation>
    </message>
    <message>
        <source>Phone number 1:</source>
        <translation>Telefonnummer 1:</translation>
    </message>
    <message>
        <source>Phone number 2:</source>
        <translation>Telefonnummer 2:</translation>
    </message>
    <message>
        <source>Max. message count:</source>
        <translation>Max. Nachrichtenanzahl:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>Sensors:</source>
        <translation>Sensoren:</translation>
    </message>
    <message>
        <source>Plovex Binary</source>
        <translation>Plovex Binary</translation>
    </message>
    <message>
        <source>Plovex Protocol binary</source>
        <translation>Plovex Protocol binary</translation>
    </message>
    <message>
        <source>Plovex Text</source>
        <translation>Plovex Text</translation>
    </message>
    <message>
        <source>Unknown Protocol</source>
        <translation>Unbekanntes Protokoll</translation>
    </message>
    <message>
        <source>Storage delta:</source>
        <translation>Speicherdelta:</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Timezone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>European DST:</source>
        <translation>Europäische Sommerzeit:</translation>
    </message>
    <message>
        <source>Backup tx:</source>
        <translation>Ersatz-Tx:</translation>
    </message>
    <message>
        <source>Backup tx format:</source>
        <translation>Ersatz-Tx-Format:</translation>
    </message>
    <message>
        <source>Lat/Lon:</source>
        <translation>Breite/Länge:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Aktiviert:</translation>
    </message>
    <message>
        <source>Server 1:</source>
        <translation>Server 1:</translation>
    </message>
    <message>
        <source>Server 2:</source>
        <translation>Server 2:</translation>
    </message>
    <message>
        <source>Sampling interval:</source>
        <translation>Abtastintervall:</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CSV Column</source>
        <translation>CSV spaltenweise</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>Server retries:</source>
        <translation>Server-Wiederholungen:</translation>
    </message>
    <message>
        <source>Connection retries:</source>
        <translation>Verbindungswiederholungen:</translation>
    </message>
    <message>
        <source>Redundancy mode:</source>
        <translation>Redundanzmodus:</translation>
    </message>
    <message>
        <source>Data format:</source>
        <translation>Datenformat:</translation>
    </message>
    <message>
        <source>Station info:</source>
        <translation>Stationsinfo:</translation>
    </message>
    <message>
        <source>Station events:</source>
        <translation>Stationsereignisse:</translation>
    </message>
    <message>
        <source>Channel events:</source>
        <translation>Kanalereignisse:</translation>
    </message>
    <message>
        <source>Compress data:</source>
        <translation>Daten komprimieren:</translation>
    </message>
    <message>
        <source>UUID index:</source>
        <translation>UUID-Index:</translation>
    </message>
    <message>
        <source>Stream data:</source>
        <translation>Daten streamen:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Dezimaltrennzeichen:</translation>
    </message>
    <message>
        <source>Column separator:</source>
        <translation>Spaltentrennzeichen:</translation>
    </message>
    <message>
        <source>Error value:</source>
        <translation>Fehlerwert:</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>Time format:</source>
        <translation>Zeitformat:</translation>
    </message>
    <message>
        <source>Header column:</source>
        <translation>Kopfzeilenspalte:</translation>
    </message>
    <message>
        <source>Use channel name in header:</source>
        <translation>Kanalname in Kopfzeile verwenden:</translation>
    </message>
    <message>
        <source>Separate date time:</source>
        <translation>Datum und Uhrzeit trennen:</translation>
    </message>
    <message>
        <source>Include header:</source>
        <translation>Kopfzeile einschließen:</translation>
    </message>
    <message>
        <source>Use quotes:</source>
        <translation>Anführungszeichen verwenden:</translation>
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
        <translation>Im Alarm!</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>Alarm status</comment>
        <translation>Deaktiviert</translation>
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
        <translation>Übertragung %1</translation>
    </message>
    <message>
        <source>Server %1</source>
        <translation>Server %1</translation>
    </message>
    <message>
        <source>M%1 limit %2 does not specify an action or action group.</source>
        <translation>M%1 Grenzwert %2 gibt keine Aktion oder Aktionsgruppe an.</translation>
    </message>
    <message>
        <source>M%1 refers to a missing action group %2</source>
        <translation>M%1 verweist auf eine fehlende Aktionsgruppe %2</translation>
    </message>
    <message>
        <source>M%1 refers to a missing action %2</source>
        <translation>M%1 verweist auf eine fehlende Aktion %2</translation>
    </message>
    <message>
        <source>M%1 refers to an invalid action or action group %2</source>
        <translation>M%1 verweist auf eine ungültige Aktion oder Aktionsgruppe %2</translation>
    </message>
    <message>
        <source>The sampling interval does not evenly divide the averaging interval.</source>
        <translation>Das Mittelungsintervall ist kein ganzzahliges Vielfaches des Abtastintervalls.</translation>
    </message>
    <message>
        <source>Measurement name is used more than once: </source>
        <translation>Messungsname wird mehrfach verwendet: </translation>
    </message>
    <message>
        <source>Data and command script paths are empty: </source>
        <translation>Pfade für Daten- und Befehlsskript sind leer: </translation>
    </message>
    <message>
        <source>Data script path is empty: </source>
        <translation>Pfad für Datenskript ist leer: </translation>
    </message>
    <message>
        <source>Server address is empty: </source>
        <translation>Serveradresse ist leer: </translation>
    </message>
    <message>
        <source>Server name is used more than once: </source>
        <translation>Servername wird mehrfach verwendet: </translation>
    </message>
    <message>
        <source>Transmission includes no sensors: </source>
        <translation>Übertragung enthält keine Sensoren: </translation>
    </message>
    <message>
        <source>Transmission name is used more than once: </source>
        <translation>Übertragungsname wird mehrfach verwendet: </translation>
    </message>
    <message>
        <source>TX%1 name is empty.</source>
        <translation>Name von TX%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 of TX%2, triggered by action &quot;%3&quot;, should use HTTP(S).</source>
        <translation>%1 von TX%2, ausgelöst durch Aktion „%3“, sollte HTTP(S) verwenden.</translation>
    </message>
    <message>
        <source>Action name is used more than once: </source>
        <translation>Aktionsname wird mehrfach verwendet: </translation>
    </message>
    <message>
        <source>Action index is used more than once: </source>
        <translation>Aktionsindex wird mehrfach verwendet: </translation>
    </message>
    <message>
        <source>Action &quot;%1&quot; refers to non-existant transmission.</source>
        <translation>Aktion „%1“ verweist auf eine nicht vorhandene Übertragung.</translation>
    </message>
    <message>
        <source>Action &quot;%1&quot; refers to non-existant interval level</source>
        <translation>Aktion „%1“ verweist auf eine nicht vorhandene Intervallstufe</translation>
    </message>
    <message>
        <source>Action &quot;%1&quot; measurement list is empty (no measurement interval will be changed)</source>
        <translation>Messungsliste der Aktion „%1“ ist leer (kein Messintervall wird geändert)</translation>
    </message>
    <message>
        <source>Action &quot;%1&quot;: Both sample and storage interval are OFF</source>
        <translation>Aktion „%1“: Abtast- und Speicherintervall sind beide OFF</translation>
    </message>
    <message>
        <source>Must be less than or equal to averaging interval / sampling interval</source>
        <translation>Muss kleiner oder gleich Mittelungsintervall / Abtastintervall sein</translation>
    </message>
    <message>
        <source>Must be unique for each measurement</source>
        <translation>Muss für jede Messung eindeutig sein</translation>
    </message>
    <message>
        <source>TX%1 has no server defined</source>
        <translation>Für TX%1 ist kein Server festgelegt</translation>
    </message>
    <message>
        <source>Server %1 does not have a username defined.</source>
        <translation>Für Server %1 ist kein Benutzername festgelegt.</translation>
    </message>
    <message>
        <source>Server %1 does not have a private key defined.</source>
        <translation>Für Server %1 ist kein privater Schlüssel festgelegt.</translation>
    </message>
    <message>
        <source>SMS%1: Phone number 1</source>
        <translation>SMS%1: Telefonnummer 1</translation>
    </message>
    <message>
        <source>must not be empty</source>
        <translation>darf nicht leer sein</translation>
    </message>
    <message>
        <source>SMS listening: password is undefined.</source>
        <translation>SMS-Empfang: Passwort ist nicht festgelegt.</translation>
    </message>
    <message>
        <source>SMS listening: password is too short (3 character minimum).</source>
        <translation>SMS-Empfang: Passwort ist zu kurz (mindestens 3 Zeichen).</translation>
    </message>
    <message>
        <source>No transmissions have been defined.</source>
        <translation>Es sind keine Übertragungen festgelegt.</translation>
    </message>
    <message>
        <source>SMS transmission includes no sensors: </source>
        <translation>SMS-Übertragung enthält keine Sensoren: </translation>
    </message>
    <message>
        <source>Action group name is used more than once: </source>
        <translation>Aktionsgruppenname wird mehrfach verwendet: </translation>
    </message>
    <message>
        <source>The station is NOT password protected. To improve operational security, please set a password for the station.</source>
        <translation>Die Station ist NICHT passwortgeschützt. Bitte legen Sie für mehr Betriebssicherheit ein Passwort für die Station fest.</translation>
    </message>
    <message>
        <source>The configuration failed to load.</source>
        <translation>Die Konfiguration konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Quillmar or the station firmware may require an update.</source>
        <translation>Möglicherweise muss Quillmar oder die Firmware der Station aktualisiert werden.</translation>
    </message>
    <message>
        <source>Instantaneous instance out of range: %1</source>
        <translation>Instanz des Momentanwerts außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Trigger instance out of range: %1</source>
        <translation>Instanz des Auslösers außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Pressure sensor instance out of range: %1</source>
        <translation>Instanz des Drucksensors außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Water temperature sensor instance out of range: %1</source>
        <translation>Instanz des Wassertemperatursensors außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Supply voltage sensor instance out of range: %1</source>
        <translation>Instanz des Versorgungsspannungssensors außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Signal strength sensor instance out of range: %1</source>
        <translation>Instanz des Signalstärkesensors außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Logger temperature sensor instance out of range: %1</source>
        <translation>Instanz des Loggertemperatursensors außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Logger humidity sensor instance out of range: %1</source>
        <translation>Instanz des Loggerfeuchtesensors außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Power consumption sensor instance out of range: %1</source>
        <translation>Instanz des Stromverbrauchssensors außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Processed value sensor instance out of range: %1</source>
        <translation>Instanz des Sensors für verarbeitete Werte außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Storage module instance out of range: %1</source>
        <translation>Instanz des Speichermoduls außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Scaling instance out of range: %1</source>
        <translation>Instanz der Skalierung außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Mean instance out of range: %1</source>
        <translation>Instanz des Mittelwerts außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Storage delta instance out of range: %1</source>
        <translation>Instanz des Speicherdeltas außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Limit instance out of range: %1</source>
        <translation>Instanz des Grenzwerts außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Extremes instance out of range: %1</source>
        <translation>Instanz der Extremwerte außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>System instance out of range: %1</source>
        <translation>Instanz des Systems außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Action instance out of range: %1</source>
        <translation>Instanz der Aktion außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Action group instance out of range: %1</source>
        <translation>Instanz der Aktionsgruppe außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>COM interface instance out of range: %1</source>
        <translation>Instanz der COM-Schnittstelle außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>COM device instance out of range: %1</source>
        <translation>Instanz des COM-Geräts außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>IP servers instance out of range: %1</source>
        <translation>Instanz der IP-Server außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Maintenance window instance out of range: %1</source>
        <translation>Instanz des Wartungsfensters außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Time sync instance out of range: %1</source>
        <translation>Instanz der Zeitsynchronisation außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Transmission instance out of range: %1</source>
        <translation>Instanz der Übertragung außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>SMS transmission instance out of range: %1</source>
        <translation>Instanz der SMS-Übertragung außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>SMS Command Query instance out of range: %1</source>
        <translation>Instanz der SMS-Befehlsabfrage außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Channel instance out of range: %1</source>
        <translation>Instanz des Kanals außerhalb des zulässigen Bereichs: %1</translation>
    </message>
    <message>
        <source>Unrecognized function code: %1</source>
        <translation>Unbekannter Funktionscode: %1</translation>
    </message>
    <message>
        <source>TX%1 refers to a missing server %2</source>
        <translation>TX%1 verweist auf einen fehlenden Server %2</translation>
    </message>
    <message>
        <source>M%1: the processed value has no valid input channel (%2)</source>
        <translation>M%1: Der verarbeitete Wert hat keinen gültigen Eingangskanal (%2)</translation>
    </message>
    <message>
        <source>App version:</source>
        <translation>App-Version:</translation>
    </message>
    <message>
        <source>Sonde range:</source>
        <translation>Sondenmessbereich:</translation>
    </message>
    <message>
        <source>Reference code:</source>
        <translation>Referenzcode:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>System length:</source>
        <translation>Systemlänge:</translation>
    </message>
    <message>
        <source>App built:</source>
        <translation>App erstellt:</translation>
    </message>
    <message>
        <source>Bootloader version:</source>
        <translation>Bootloader-Version:</translation>
    </message>
    <message>
        <source>Bootloader built:</source>
        <translation>Bootloader erstellt:</translation>
    </message>
    <message>
        <source>Sonde serial:</source>
        <translation>Sonden-Seriennummer:</translation>
    </message>
    <message>
        <source>Sonde version:</source>
        <translation>Sondenversion:</translation>
    </message>
    <message>
        <source>Sonde mode:</source>
        <translation>Sondenmodus:</translation>
    </message>
    <message>
        <source>Parameter data overlaps that of another parameter: %1</source>
        <translation>Die Daten des Parameters überschneiden sich mit denen eines anderen Parameters: %1</translation>
    </message>
    <message>
        <source>(%1: %2)</source>
        <translation>(%1: %2)</translation>
    </message>
    <message>
        <source>Transmission &quot;%1&quot; includes measurement %2, which does not exist.</source>
        <translation>Die Übertragung „%1“ enthält die Messung %2, die es nicht gibt.</translation>
    </message>
    <message>
        <source>Action &quot;%1&quot; includes measurement %2, which does not exist.</source>
        <translation>Die Aktion „%1“ enthält die Messung %2, die es nicht gibt.</translation>
    </message>
    <message>
        <source>SMS%1 includes measurement %2, which does not exist.</source>
        <translation>SMS%1 enthält die Messung %2, die es nicht gibt.</translation>
    </message>
    <message>
        <source>SMS listening uses the logger&apos;s default password: any phone that knows it can command the logger. Please set a password of your own.</source>
        <translation>Der SMS-Empfang verwendet das Standardpasswort des Loggers: Jedes Telefon, das es kennt, kann dem Logger Befehle geben. Bitte legen Sie ein eigenes Passwort fest.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Recording status</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Transmit status: Unknown</source>
        <translation>Übertragungsstatus: unbekannt</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Alarm status</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Modem: </source>
        <translation>Modem: </translation>
    </message>
    <message>
        <source>Depth to Water</source>
        <translation>Abstand zum Wasser</translation>
    </message>
    <message>
        <source>Transmissions are paused due to very low battery! Please replace the battery!</source>
        <translation>Übertragungen sind wegen sehr schwacher Batterie angehalten! Bitte ersetzen Sie die Batterie!</translation>
    </message>
    <message>
        <source>The station reports a battery warning:</source>
        <translation>Die Station meldet eine Batteriewarnung:</translation>
    </message>
    <message>
        <source>%1 %2: Last Tx &quot;%3&quot; at %4, Tx good/bad = %5/%6</source>
        <comment>Transmission status: name, kind, last result, its time, counts</comment>
        <translation>%1 %2: Letzte Übertragung „%3“ um %4, Übertragungen gut/schlecht = %5/%6</translation>
    </message>
    <message>
        <source>%1 %2: Last Tx &quot;None&quot;, Tx good/bad = %3/%4</source>
        <comment>Transmission status: name, kind, counts</comment>
        <translation>%1 %2: Letzte Übertragung „keine“, Übertragungen gut/schlecht = %3/%4</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Transmit status: %1 enabled</source>
        <translation>Übertragungsstatus: %1 aktiviert</translation>
    </message>
    <message>
        <source>Measurement count:</source>
        <translation>Anzahl Messungen:</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Transmission count:</source>
        <translation>Anzahl Übertragungen:</translation>
    </message>
    <message>
        <source>SMS Transmission count:</source>
        <translation>Anzahl SMS-Übertragungen:</translation>
    </message>
    <message>
        <source>Server count:</source>
        <translation>Anzahl Server:</translation>
    </message>
    <message>
        <source>Maintenance count:</source>
        <translation>Anzahl Wartungen:</translation>
    </message>
    <message>
        <source>Action count:</source>
        <translation>Anzahl Aktionen:</translation>
    </message>
    <message>
        <source>-- Action settings --</source>
        <translation>-- Aktionseinstellungen --</translation>
    </message>
    <message>
        <source>Action group count:</source>
        <translation>Anzahl Aktionsgruppen:</translation>
    </message>
    <message>
        <source>-- Action group settings --</source>
        <translation>-- Einstellungen der Aktionsgruppen --</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Mittelung</translation>
    </message>
    <message>
        <source>Limits differ</source>
        <translation>Grenzwerte unterscheiden sich</translation>
    </message>
    <message>
        <source>Storage delta</source>
        <translation>Speicherdelta</translation>
    </message>
    <message>
        <source>The modem has no APN: the logger cannot send its IP transmissions. Set the APN in Modem Settings.</source>
        <translation>Das Modem hat keinen APN: Der Logger kann seine IP-Übertragungen nicht senden. Legen Sie den APN in den Modemeinstellungen fest.</translation>
    </message>
</context>
<context>
    <name>QV3AntennaAim</name>
    <message>
        <source>Antenna Aim</source>
        <translation>Antennenausrichtung</translation>
    </message>
    <message>
        <source>Satellite type:</source>
        <translation>Satellitentyp:</translation>
    </message>
    <message>
        <source>Satellite longitude:</source>
        <translation>Satelliten-Längengrad:</translation>
    </message>
    <message>
        <source>Station latitude:</source>
        <translation>Breitengrad der Station:</translation>
    </message>
    <message>
        <source>Retrieve latitude and longitude from Quavon</source>
        <translation>Breiten- und Längengrad von Quavon abrufen</translation>
    </message>
    <message>
        <source>Retrieve latitude and longitude from local device</source>
        <translation>Breiten- und Längengrad vom lokalen Gerät abrufen</translation>
    </message>
    <message>
        <source>Station longitude:</source>
        <translation>Längengrad der Station:</translation>
    </message>
    <message>
        <source>Antenna azimuth:</source>
        <translation>Antennenazimut:</translation>
    </message>
    <message>
        <source>Antenna elevation:</source>
        <translation>Antennenelevation:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Calculate azimuth and elevation using current settings</source>
        <translation>Azimut und Elevation mit den aktuellen Einstellungen berechnen</translation>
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
    <name>QV3CellDiagsDlg</name>
    <message>
        <source>Cell Diagnostics</source>
        <translation>Mobilfunkdiagnose</translation>
    </message>
    <message>
        <source>Cell status:</source>
        <translation>Mobilfunkstatus:</translation>
    </message>
    <message>
        <source>Cell signal strength:</source>
        <translation>Mobilfunk-Signalstärke:</translation>
    </message>
    <message>
        <source>Stop Update</source>
        <translation>Aktualisierung stoppen</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Aktualisierung starten</translation>
    </message>
    <message>
        <source>Start/stop cell status update</source>
        <translation>Aktualisierung des Mobilfunkstatus starten/stoppen</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>SMS senden</translation>
    </message>
    <message>
        <source>Command logger to send an SMS message</source>
        <translation>Logger anweisen, eine SMS zu senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
</context>
<context>
    <name>QV3CellModemSettingsDlg</name>
    <message>
        <source>Modem Settings</source>
        <translation>Modemeinstellungen</translation>
    </message>
    <message>
        <source>Cell APN:</source>
        <translation>Mobilfunk-APN:</translation>
    </message>
    <message>
        <source>Cell SIM PIN:</source>
        <translation>Mobilfunk-SIM-PIN:</translation>
    </message>
    <message>
        <source>Cell user name:</source>
        <translation>Mobilfunk-Benutzername:</translation>
    </message>
    <message>
        <source>Cell password:</source>
        <translation>Mobilfunk-Passwort:</translation>
    </message>
    <message>
        <source>Network selection:</source>
        <translation>Netzauswahl:</translation>
    </message>
    <message>
        <source>SIM selection:</source>
        <translation>SIM-Auswahl:</translation>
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
    <name>QV3CellNotificationsDlg</name>
    <message>
        <source>Cell Notifications</source>
        <translation>Mobilfunk-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Cell notifications enable:</source>
        <translation>Mobilfunk-Benachr. aktiviert:</translation>
    </message>
    <message>
        <source>Notify on boot:</source>
        <translation>Bei Neustart benachrichtigen:</translation>
    </message>
    <message>
        <source>Notify on recording:</source>
        <translation>Bei Aufzeichnung benachrichtigen:</translation>
    </message>
    <message>
        <source>Notify on alarm:</source>
        <translation>Bei Alarm benachrichtigen:</translation>
    </message>
    <message>
        <source>Notify on tx fail:</source>
        <translation>Bei Tx-Fehler benachrichtigen:</translation>
    </message>
    <message>
        <source>Notify on SDI error:</source>
        <translation>Bei SDI-Fehler benachrichtigen:</translation>
    </message>
    <message>
        <source>Notify on meas error:</source>
        <translation>Bei Messfehler benachrichtigen:</translation>
    </message>
    <message>
        <source>Notify on any error:</source>
        <translation>Bei jedem Fehler benachrichtigen:</translation>
    </message>
    <message>
        <source>SMS notify phone A:</source>
        <translation>SMS-Benachr. Telefon A:</translation>
    </message>
    <message>
        <source>SMS notify phone B:</source>
        <translation>SMS-Benachr. Telefon B:</translation>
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
    <name>QV3DeviceView</name>
    <message>
        <source>Disconnect</source>
        <comment>As in, press to disconnect from station</comment>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>As in, press to connect to station</comment>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Setup Differences</source>
        <translation>Konfigurationsunterschiede</translation>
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
        <translation>Ausfall der SD-Karte</translation>
    </message>
    <message>
        <source>Modem Timeout</source>
        <translation>Zeitüberschreitung des Modems</translation>
    </message>
</context>
<context>
    <name>QV3Errors</name>
    <message>
        <source>!!!SYSTEM ERROR!!!</source>
        <translation>!!!SYSTEMFEHLER!!!</translation>
    </message>
    <message>
        <source>Operational Errors:</source>
        <translation>Betriebsfehler:</translation>
    </message>
    <message>
        <source>Hardware Errors:</source>
        <translation>Hardwarefehler:</translation>
    </message>
    <message>
        <source> once at </source>
        <translation> einmal um </translation>
    </message>
    <message>
        <source>: %1 times; first at </source>
        <translation>: %1-mal; zuerst um </translation>
    </message>
    <message>
        <source>, last at </source>
        <translation>, zuletzt um </translation>
    </message>
</context>
<context>
    <name>QV3GPS</name>
    <message>
        <source>GPS Status</source>
        <translation>GPS-Status</translation>
    </message>
    <message>
        <source>GPS Signal Strength</source>
        <translation>GPS-Signalstärke</translation>
    </message>
    <message>
        <source>Carrier to Noise Ratio (C/No)</source>
        <translation>Träger-Rausch-Verhältnis (C/No)</translation>
    </message>
    <message>
        <source>Satellite ID</source>
        <translation>Satelliten-ID</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh GPS status and signal strength graph</source>
        <translation>GPS-Status und Signalstärkediagramm aktualisieren</translation>
    </message>
    <message>
        <source>Start Sync</source>
        <translation>Sync starten</translation>
    </message>
    <message>
        <source>Command Quavon to start a GPS sync</source>
        <translation>Quavon anweisen, eine GPS-Synchronisierung zu starten</translation>
    </message>
    <message>
        <source>Local Time Offset (min):</source>
        <translation>Ortszeit-Offset (min):</translation>
    </message>
</context>
<context>
    <name>QV3GpVarsDlg</name>
    <message>
        <source>General Purpose Variables</source>
        <translation>Allgemeine Variablen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QV3IpWhitelistDlg</name>
    <message>
        <source>Whitelist IP Addresses</source>
        <translation>IP-Adressen-Whitelist</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Remote whitelist change</source>
        <translation>Whitelist-Änderung aus der Ferne</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>(single address)</source>
        <translation>(einzelne Adresse)</translation>
    </message>
    <message>
        <source>(address mask)</source>
        <translation>(Adressmaske)</translation>
    </message>
    <message>
        <source>(address range)</source>
        <translation>(Adressbereich)</translation>
    </message>
    <message>
        <source>Whitelist IP</source>
        <translation>Whitelist-IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QV3IridiumDiagsDlg</name>
    <message>
        <source>Iridium Diagnostics</source>
        <translation>Iridium-Diagnose</translation>
    </message>
    <message>
        <source>Iridium status:</source>
        <translation>Iridium-Status:</translation>
    </message>
    <message>
        <source>Iridium signal strength:</source>
        <translation>Iridium-Signalstärke:</translation>
    </message>
    <message>
        <source>Stop Update</source>
        <translation>Aktualisierung stoppen</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Aktualisierung starten</translation>
    </message>
    <message>
        <source>Start/stop iridium status update</source>
        <translation>Aktualisierung des Iridium-Status starten/stoppen</translation>
    </message>
    <message>
        <source>Message Check</source>
        <translation>Nachrichten abfragen</translation>
    </message>
    <message>
        <source>Command station to check for incoming messages via Iridium</source>
        <translation>Station anweisen, über Iridium nach eingehenden Nachrichten zu suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
</context>
<context>
    <name>QV3MeasurementsDetail</name>
    <message>
        <source>Equation Help</source>
        <translation>Hilfe zu Gleichungen</translation>
    </message>
    <message>
        <source>Equation Syntax:</source>
        <translation>Gleichungssyntax:</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Change...</source>
        <extracomment>Text of button to change icon image</extracomment>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Sensor Template...</source>
        <translation>Sensorvorlage...</translation>
    </message>
    <message>
        <source>M%1 Defaults</source>
        <extracomment>Button text to set measurement to default values</extracomment>
        <translation>M%1-Standardwerte</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Aktiv:</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>Measure type:</source>
        <translation>Messart:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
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
        <source>Right digits:</source>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Einheiten:</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>&apos;%1&apos; requires no additional configuration</source>
        <translation>„%1“ erfordert keine weitere Konfiguration</translation>
    </message>
    <message>
        <source>Wind result:</source>
        <translation>Windergebnis:</translation>
    </message>
    <message>
        <source>Speed index:</source>
        <translation>Geschwindigkeitsindex:</translation>
    </message>
    <message>
        <source>Direction index:</source>
        <translation>Richtungsindex:</translation>
    </message>
    <message>
        <source>Analog type:</source>
        <translation>Analogtyp:</translation>
    </message>
    <message>
        <source>Input range:</source>
        <translation>Eingangsbereich:</translation>
    </message>
    <message>
        <source>Digital type:</source>
        <translation>Digitaltyp:</translation>
    </message>
    <message>
        <source>DC high or AC low:</source>
        <translation>DC hoch oder AC niedrig:</translation>
    </message>
    <message>
        <source>Rollover:</source>
        <translation>Überlauf:</translation>
    </message>
    <message>
        <source>Debounce:</source>
        <translation>Entprellung:</translation>
    </message>
    <message>
        <source>SDI-12 port:</source>
        <translation>SDI-12-Port:</translation>
    </message>
    <message>
        <source>SDI-12 address:</source>
        <translation>SDI-12-Adresse:</translation>
    </message>
    <message>
        <source>SDI-12 command:</source>
        <translation>SDI-12-Befehl:</translation>
    </message>
    <message>
        <source>SDI-12 param:</source>
        <translation>SDI-12-Param.:</translation>
    </message>
    <message>
        <source>Send SDI-12 Command</source>
        <translation>SDI-12-Befehl senden</translation>
    </message>
    <message>
        <source>Modbus port:</source>
        <translation>Modbus-Port:</translation>
    </message>
    <message>
        <source>Modbus device id:</source>
        <translation>Modbus-Geräte-ID:</translation>
    </message>
    <message>
        <source>Modbus reg type:</source>
        <translation>Modbus-Registertyp:</translation>
    </message>
    <message>
        <source>Modbus reg number:</source>
        <translation>Modbus-Registernr.:</translation>
    </message>
    <message>
        <source>Modbus value:</source>
        <translation>Modbus-Wert:</translation>
    </message>
    <message>
        <source>Modbus MSW:</source>
        <translation>Modbus-MSW:</translation>
    </message>
    <message>
        <source>Modbus timeout secs:</source>
        <translation>Modbus-Timeout (s):</translation>
    </message>
    <message>
        <source>Modbus retries:</source>
        <translation>Modbus-Wiederholungen:</translation>
    </message>
    <message>
        <source>Accumulation reset:</source>
        <translation>Summen-Reset:</translation>
    </message>
    <message>
        <source>Accu reset hour:</source>
        <translation>Summen-Reset Stunde:</translation>
    </message>
    <message>
        <source>Accu reset day:</source>
        <translation>Summen-Reset Tag:</translation>
    </message>
    <message>
        <source>Accu reset month:</source>
        <translation>Summen-Reset Monat:</translation>
    </message>
    <message>
        <source>Warmup secs:</source>
        <translation>Aufwärmzeit (s):</translation>
    </message>
    <message>
        <source>Meta index:</source>
        <translation>Meta-Index:</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Averaging time:</source>
        <translation>Mittelungszeit:</translation>
    </message>
    <message>
        <source>Averaging Time</source>
        <translation>Mittelungszeit</translation>
    </message>
    <message>
        <source>Sampling interval:</source>
        <translation>Abtastintervall:</translation>
    </message>
    <message>
        <source>Subsamples:</source>
        <translation>Teilmessungen:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Steigung:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Use script:</source>
        <translation>Skript verwenden:</translation>
    </message>
    <message>
        <source>Script function:</source>
        <translation>Skriptfunktion:</translation>
    </message>
    <message>
        <source>Use equation</source>
        <translation>Gleichung verwenden</translation>
    </message>
    <message>
        <source>Warning: Equation length exceeds 125 chars!</source>
        <translation>Warnung: Die Gleichung ist länger als 125 Zeichen!</translation>
    </message>
    <message>
        <source>Template...</source>
        <translation>Vorlage...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Alarm 1:</source>
        <translation>Alarm 1:</translation>
    </message>
    <message>
        <source>Alarm 2:</source>
        <translation>Alarm 2:</translation>
    </message>
    <message>
        <source>Alarm 3:</source>
        <translation>Alarm 3:</translation>
    </message>
    <message>
        <source>Alarm tx mode:</source>
        <translation>Alarm-Tx-Modus:</translation>
    </message>
    <message>
        <source>Deadband:</source>
        <translation>Totband:</translation>
    </message>
    <message>
        <source>ROC interval:</source>
        <translation>ROC-Intervall:</translation>
    </message>
    <message>
        <source>Alarm logging:</source>
        <translation>Alarmaufzeichnung:</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Logging:</source>
        <translation>Aufzeichnung:</translation>
    </message>
    <message>
        <source>Logging interval:</source>
        <translation>Aufzeichnungsintervall:</translation>
    </message>
    <message>
        <source>Logging Interval</source>
        <translation>Aufzeichnungsintervall</translation>
    </message>
    <message>
        <source>Log error value:</source>
        <translation>Fehlerwert aufzeichnen:</translation>
    </message>
    <message>
        <source>Tx Content</source>
        <translation>Tx-Inhalt</translation>
    </message>
    <message>
        <source>Telemetry:</source>
        <translation>Telemetrie:</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>Tx data content</source>
        <translation>Tx-Dateninhalt</translation>
    </message>
    <message>
        <source>Tx data time</source>
        <translation>Tx-Datenzeit</translation>
    </message>
    <message>
        <source>Tx Data Time</source>
        <translation>Tx-Datenzeit</translation>
    </message>
    <message>
        <source>Tx data interval</source>
        <translation>Tx-Datenintervall</translation>
    </message>
    <message>
        <source>Tx Data Interval</source>
        <translation>Tx-Datenintervall</translation>
    </message>
    <message>
        <source>No redundant data:</source>
        <translation>Keine redundanten Daten:</translation>
    </message>
    <message>
        <source>Data Duration</source>
        <translation>Datendauer</translation>
    </message>
    <message>
        <source>Tx data duration</source>
        <translation>Tx-Datendauer</translation>
    </message>
    <message>
        <source>Tx Data Duration</source>
        <translation>Tx-Datendauer</translation>
    </message>
    <message>
        <source>Number of values to tx</source>
        <translation>Anzahl zu sendender Werte</translation>
    </message>
    <message>
        <source>Last reading:</source>
        <translation>Letzter Messwert:</translation>
    </message>
    <message>
        <source>Time of last:</source>
        <translation>Zeit des letzten:</translation>
    </message>
    <message>
        <source>Time of next:</source>
        <translation>Zeit des nächsten:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Retrieve updated last and next values for this measurement</source>
        <translation>Aktuellen letzten und nächsten Wert dieser Messung abrufen</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Force logger to take a new reading</source>
        <translation>Beim Logger einen neuen Messwert erzwingen</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Kalibrieren...</translation>
    </message>
    <message>
        <source>Compute and set Offset based on expected/desired value of reading</source>
        <translation>Offset anhand des erwarteten/gewünschten Messwerts berechnen und setzen</translation>
    </message>
    <message>
        <source>Live Poll...</source>
        <translation>Live-Abfrage...</translation>
    </message>
    <message>
        <source>Open dialog used for polling for live data readings</source>
        <translation>Dialog für die Live-Abfrage von Messwerten öffnen</translation>
    </message>
</context>
<context>
    <name>QV3MeasurementsTab</name>
    <message>
        <source>Measurement %1</source>
        <translation>Messung %1</translation>
    </message>
</context>
<context>
    <name>QV3PasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Password protection:</source>
        <translation>Passwortschutz:</translation>
    </message>
    <message>
        <source>No passwords required for changing the setup, forcing and calibrating measurements, or reading data</source>
        <translation>Keine Passwörter erforderlich zum Ändern der Konfiguration, Erzwingen und Kalibrieren von Messungen oder Lesen von Daten</translation>
    </message>
    <message>
        <source>Password required for changing the setup. No passwords required for forcing and calibrating measurements, or reading data.</source>
        <translation>Passwort erforderlich zum Ändern der Konfiguration. Keine Passwörter erforderlich zum Erzwingen und Kalibrieren von Messungen oder Lesen von Daten.</translation>
    </message>
    <message>
        <source>Passwords required for changing the setup, and forcing and calibrating measurements. No password required for reading data.</source>
        <translation>Passwörter erforderlich zum Ändern der Konfiguration sowie zum Erzwingen und Kalibrieren von Messungen. Kein Passwort erforderlich zum Lesen von Daten.</translation>
    </message>
    <message>
        <source>Passwords required for changing the setup, forcing and calibrating measurements, and reading data.</source>
        <translation>Passwörter erforderlich zum Ändern der Konfiguration, Erzwingen und Kalibrieren von Messungen und Lesen von Daten.</translation>
    </message>
    <message>
        <source>Setup password:</source>
        <translation>Konfigurationspasswort:</translation>
    </message>
    <message>
        <source>(retype)</source>
        <translation>(wiederholen)</translation>
    </message>
    <message>
        <source>Maintenance password:</source>
        <translation>Wartungspasswort:</translation>
    </message>
    <message>
        <source>Read password:</source>
        <translation>Lesepasswort:</translation>
    </message>
    <message>
        <source>Show password text</source>
        <translation>Passwort im Klartext anzeigen</translation>
    </message>
    <message>
        <source>Remote password change</source>
        <translation>Passwortänderung aus der Ferne</translation>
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
    <name>QV3QuickStatusDlg</name>
    <message>
        <source>Station Status</source>
        <translation>Stationsstatus</translation>
    </message>
    <message>
        <source>The setup has changed! The values shown here reflect what&apos;s actually in the station, not the changes you made in Quillmar</source>
        <translation>Die Konfiguration wurde geändert! Die hier angezeigten Werte geben wieder, was tatsächlich in der Station ist, nicht die Änderungen, die Sie in Quillmar vorgenommen haben</translation>
    </message>
    <message>
        <source>Do not automatically show this dialog</source>
        <translation>Diesen Dialog nicht automatisch anzeigen</translation>
    </message>
    <message>
        <source>Disconnect and Close</source>
        <translation>Trennen und schließen</translation>
    </message>
    <message>
        <source>Return to Setup</source>
        <translation>Zurück zur Konfiguration</translation>
    </message>
</context>
<context>
    <name>QV3Scripts</name>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>Script Setup %1</source>
        <translation>Skriptkonfiguration %1</translation>
    </message>
</context>
<context>
    <name>QV3ScriptsDetail</name>
    <message>
        <source>Script test results:</source>
        <translation>Ergebnisse des Skripttests:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QV3ScriptsFileDetail</name>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>Functions Available:</source>
        <translation>Verfügbare Funktionen:</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>Funktionsname</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Verwendung</translation>
    </message>
    <message>
        <source>Missing Functions:</source>
        <translation>Fehlende Funktionen:</translation>
    </message>
    <message>
        <source>Open Script File...</source>
        <translation>Skriptdatei öffnen...</translation>
    </message>
    <message>
        <source>Open a new script file in Quillmar</source>
        <translation>Eine neue Skriptdatei in Quillmar öffnen</translation>
    </message>
    <message>
        <source>Remove Script File...</source>
        <translation>Skriptdatei entfernen...</translation>
    </message>
    <message>
        <source>Remove script file from Quillmar</source>
        <translation>Skriptdatei aus Quillmar entfernen</translation>
    </message>
    <message>
        <source>Share Script File...</source>
        <translation>Skriptdatei teilen...</translation>
    </message>
    <message>
        <source>Save Script File As...</source>
        <translation>Skriptdatei speichern unter...</translation>
    </message>
    <message>
        <source>Save script file outside of Quillmar</source>
        <translation>Skriptdatei außerhalb von Quillmar speichern</translation>
    </message>
    <message>
        <source>Test Script File...</source>
        <translation>Skriptdatei testen...</translation>
    </message>
    <message>
        <source>Test script file in Quavon</source>
        <translation>Skriptdatei in Quavon testen</translation>
    </message>
    <message>
        <source>Script Text</source>
        <translation>Skripttext</translation>
    </message>
    <message>
        <source>Script Status</source>
        <translation>Skriptstatus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh script status</source>
        <translation>Skriptstatus aktualisieren</translation>
    </message>
    <message>
        <source>(Ln %1, Col %2)</source>
        <extracomment>Where the cursor stands in the script text: line and column</extracomment>
        <translation>(Z. %1, Sp. %2)</translation>
    </message>
</context>
<context>
    <name>QV3ScriptsMaster</name>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message numerus="yes">
        <source>%n functions available</source>
        <translation>
            <numerusform>%n Funktion verfügbar</numerusform>
            <numerusform>%n Funktionen verfügbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n functions used</source>
        <translation>
            <numerusform>%n Funktion verwendet</numerusform>
            <numerusform>%n Funktionen verwendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks active</source>
        <translation>
            <numerusform>%n Task aktiv</numerusform>
            <numerusform>%n Tasks aktiv</numerusform>
        </translation>
    </message>
    <message>
        <source>Script File Details</source>
        <translation>Details der Skriptdatei</translation>
    </message>
</context>
<context>
    <name>QV3ScriptsTaskDetail</name>
    <message>
        <source>Active:</source>
        <translation>Aktiv:</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>Script function:</source>
        <translation>Skriptfunktion:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Auslöser:</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <extracomment>Short for scheduled time</extracomment>
        <translation>Geplante Zeit</translation>
    </message>
    <message>
        <source>Scheduled Interval</source>
        <translation>Geplantes Intervall</translation>
    </message>
    <message>
        <source>Defaults...</source>
        <translation>Standardwerte...</translation>
    </message>
    <message>
        <source>Set settings to defaults for current script task</source>
        <translation>Einstellungen des aktuellen Skript-Tasks auf Standardwerte setzen</translation>
    </message>
    <message>
        <source>Script Text</source>
        <translation>Skripttext</translation>
    </message>
    <message>
        <source>Test Script Task...</source>
        <translation>Skript-Task testen...</translation>
    </message>
    <message>
        <source>Test script file in station</source>
        <translation>Skriptdatei in der Station testen</translation>
    </message>
    <message>
        <source>Run Script Now...</source>
        <translation>Skript jetzt ausführen...</translation>
    </message>
    <message>
        <source>Run script file in station</source>
        <translation>Skriptdatei in der Station ausführen</translation>
    </message>
</context>
<context>
    <name>QV3Telemetry</name>
    <message>
        <source>Telemetry Setup %1</source>
        <translation>Telemetrie-Konfiguration %1</translation>
    </message>
</context>
<context>
    <name>QV3TelemetryDetail</name>
    <message>
        <source>Telemetry Setup</source>
        <translation>Telemetrie-Konfiguration</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Aktiviert:</translation>
    </message>
    <message>
        <source>Radio type:</source>
        <translation>Funktyp:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>Note: Iridium radio must be enabled under &quot;Other Setup&quot; for transmissions to occur</source>
        <translation>Hinweis: Damit Übertragungen stattfinden, muss das Iridium-Funkmodul unter „Weitere Konfiguration“ aktiviert sein</translation>
    </message>
    <message>
        <source>Transmission Schedule</source>
        <translation>Sendeplan</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Geplante Zeit:</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <translation>Geplante Zeit</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Geplantes Intervall:</translation>
    </message>
    <message>
        <source>Scheduled Interval</source>
        <translation>Geplantes Intervall</translation>
    </message>
    <message>
        <source>Alarm interval:</source>
        <translation>Alarmintervall:</translation>
    </message>
    <message>
        <source>Alarm Interval</source>
        <translation>Alarmintervall</translation>
    </message>
    <message>
        <source>Burst interval:</source>
        <translation>Burst-Intervall:</translation>
    </message>
    <message>
        <source>Burst Interval</source>
        <translation>Burst-Intervall</translation>
    </message>
    <message>
        <source>Number of txs per burst:</source>
        <translation>Anzahl Tx pro Burst:</translation>
    </message>
    <message>
        <source>Window length:</source>
        <translation>Fensterlänge:</translation>
    </message>
    <message>
        <source>Window Length</source>
        <translation>Fensterlänge</translation>
    </message>
    <message>
        <source>Window center enable:</source>
        <translation>Fenster zentrieren:</translation>
    </message>
    <message>
        <source>Transmission Setup</source>
        <translation>Übertragungseinstellungen</translation>
    </message>
    <message>
        <source>Satellite type:</source>
        <translation>Satellitentyp:</translation>
    </message>
    <message>
        <source>Satellite ID:</source>
        <translation>Satelliten-ID:</translation>
    </message>
    <message>
        <source>INSAT 2nd ID:</source>
        <translation>Zweite INSAT-ID:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>SCD channel:</source>
        <translation>SCD-Kanal:</translation>
    </message>
    <message>
        <source>*Satellite ID shared between TX1 Scheduled and TX2 Random</source>
        <translation>*Satelliten-ID wird von TX1 Geplant und TX2 Zufällig gemeinsam genutzt</translation>
    </message>
    <message>
        <source>Antenna Option</source>
        <translation>Antennenoption</translation>
    </message>
    <message>
        <source>YAGI (10 to 11 dB Gain)</source>
        <translation>YAGI (10 bis 11 dB Gewinn)</translation>
    </message>
    <message>
        <source>Dome/Hat (5.5 to 8 dB Gain)</source>
        <translation>Dome/Hat (5,5 bis 8 dB Gewinn)</translation>
    </message>
    <message>
        <source>Omni (3 dB Gain)</source>
        <translation>Omni (3 dB Gewinn)</translation>
    </message>
    <message>
        <source>Power output in Watts:</source>
        <translation>Ausgangsleistung in Watt:</translation>
    </message>
    <message>
        <source>*Antenna setting invalid! Please select antenna type</source>
        <translation>*Antenneneinstellung ungültig! Bitte Antennentyp auswählen</translation>
    </message>
    <message>
        <source>*Antenna setting shared between TX1 Scheduled and TX2 Random</source>
        <translation>*Antenneneinstellung wird von TX1 Geplant und TX2 Zufällig gemeinsam genutzt</translation>
    </message>
    <message>
        <source>Tx mode:</source>
        <translation>Tx-Modus:</translation>
    </message>
    <message>
        <source>Secure:</source>
        <translation>Sicher:</translation>
    </message>
    <message>
        <source>Server path:</source>
        <translation>Serverpfad:</translation>
    </message>
    <message>
        <source>FTP path:</source>
        <translation>FTP-Pfad:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>Main server:</source>
        <translation>Hauptserver:</translation>
    </message>
    <message>
        <source>Backup server:</source>
        <translation>Ersatzserver:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Serverport:</translation>
    </message>
    <message>
        <source>Server username:</source>
        <translation>Server-Benutzername:</translation>
    </message>
    <message>
        <source>Server password:</source>
        <translation>Server-Passwort:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>FTP-Modus:</translation>
    </message>
    <message>
        <source>SMS tx phone A:</source>
        <translation>SMS-Tx Telefon A:</translation>
    </message>
    <message>
        <source>SMS tx phone B:</source>
        <translation>SMS-Tx Telefon B:</translation>
    </message>
    <message>
        <source>SMS tx phone C:</source>
        <translation>SMS-Tx Telefon C:</translation>
    </message>
    <message>
        <source>Transmission Format</source>
        <translation>Übertragungsformat</translation>
    </message>
    <message>
        <source>Data source:</source>
        <translation>Datenquelle:</translation>
    </message>
    <message>
        <source>System will transmit files from SD Card instead of measurement data</source>
        <translation>Das System sendet Dateien von der SD-Karte statt Messdaten</translation>
    </message>
    <message>
        <source>Tx format:</source>
        <translation>Tx-Format:</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>Custom script format:</source>
        <translation>Benutzerdef. Skriptformat:</translation>
    </message>
    <message>
        <source>Script format function:</source>
        <translation>Skript-Formatfunktion:</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Circular buffer enable:</source>
        <translation>Ringpuffer aktiviert:</translation>
    </message>
    <message>
        <source>Tx all that can fit:</source>
        <translation>Alles senden, was passt:</translation>
    </message>
    <message>
        <source>Bytes to Tx at a time:</source>
        <translation>Bytes pro Tx-Vorgang:</translation>
    </message>
    <message>
        <source>Dumb logger mode:</source>
        <translation>Dumb-Logger-Modus:</translation>
    </message>
    <message>
        <source>ASCII Column</source>
        <translation>ASCII Column</translation>
    </message>
    <message>
        <source>Append Options</source>
        <translation>Anhängeoptionen</translation>
    </message>
    <message>
        <source>Use SHEF codes:</source>
        <translation>SHEF-Codes verwenden:</translation>
    </message>
    <message>
        <source>Battery voltage:</source>
        <translation>Batteriespannung:</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Stationsname:</translation>
    </message>
    <message>
        <source>Tx time:</source>
        <translation>Tx-Zeit:</translation>
    </message>
    <message>
        <source>Tx fwd/ref power:</source>
        <translation>Tx-Vorwärts-/Rückleistung:</translation>
    </message>
    <message>
        <source>Temp during last tx:</source>
        <translation>Temp. bei letzter Tx:</translation>
    </message>
    <message>
        <source>Serial no:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Tx count:</source>
        <translation>Tx-Anzahl:</translation>
    </message>
    <message>
        <source>Lat/Long:</source>
        <translation>Breite/Länge:</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Retransmit:</source>
        <translation>Erneut senden:</translation>
    </message>
    <message>
        <source>Max tx time (min):</source>
        <translation>Max. Tx-Dauer (min):</translation>
    </message>
    <message>
        <source>Max files per TX:</source>
        <translation>Max. Dateien pro TX:</translation>
    </message>
    <message>
        <source>File expiry period (min):</source>
        <translation>Ablaufzeit der Dateien (min):</translation>
    </message>
    <message>
        <source>Missing Reading Prevention</source>
        <translation>Vermeidung fehlender Messwerte</translation>
    </message>
    <message>
        <source>Sensor cutoff offset:</source>
        <translation>Sensor-Cutoff-Offset:</translation>
    </message>
    <message>
        <source>Cutoff Offset</source>
        <translation>Cutoff-Offset</translation>
    </message>
    <message>
        <source>Skip first missing:</source>
        <translation>Ersten fehlenden überspringen:</translation>
    </message>
    <message>
        <source>Telemetry Status</source>
        <translation>Telemetriestatus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Retrieve new telemetry status from station</source>
        <translation>Neuen Telemetriestatus von der Station abrufen</translation>
    </message>
    <message>
        <source>Clear Counts</source>
        <translation>Zähler löschen</translation>
    </message>
    <message>
        <source>Clears the status and clears the transmission counts</source>
        <translation>Löscht den Status und die Übertragungszähler</translation>
    </message>
    <message>
        <source>Transmit Now</source>
        <translation>Jetzt senden</translation>
    </message>
    <message>
        <source>Command station to transmit now</source>
        <translation>Station anweisen, jetzt zu senden</translation>
    </message>
    <message>
        <source>Show Tx Data</source>
        <translation>Tx-Daten anzeigen</translation>
    </message>
    <message>
        <source>Show information about transmission buffer data</source>
        <translation>Informationen zu den Daten im Sendepuffer anzeigen</translation>
    </message>
    <message>
        <source>Send to Tavrin</source>
        <translation>An Tavrin senden</translation>
    </message>
    <message>
        <source>Command Quavon to initiate a test GOES transmission on the Tavrin satellite ID</source>
        <translation>Quavon anweisen, eine GOES-Testübertragung auf der Tavrin-Satelliten-ID zu starten</translation>
    </message>
    <message>
        <source>Antenna Aim</source>
        <translation>Antennenausrichtung</translation>
    </message>
    <message>
        <source>Determine ideal elevation and azimuth for antenna positioning</source>
        <translation>Ideale Elevation und Azimut für die Ausrichtung der Antenne bestimmen</translation>
    </message>
    <message>
        <source>Radio Diags...</source>
        <translation>Funkdiagnose...</translation>
    </message>
    <message>
        <source>Show radio diagnostics dialog</source>
        <translation>Dialog für die Funkdiagnose anzeigen</translation>
    </message>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Tx data:</source>
        <translation>Tx-Daten:</translation>
    </message>
</context>
<context>
    <name>QV3TelemetryMaster</name>
    <message>
        <source>Telemetry Setups (%1/%2)</source>
        <translation>Telemetrie-Konfigurationen (%1/%2)</translation>
    </message>
</context>
<context>
    <name>QV3TxStatusString</name>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Last Tx:</source>
        <translation>Letzte Tx:</translation>
    </message>
    <message>
        <source>Next Tx:</source>
        <translation>Nächste Tx:</translation>
    </message>
    <message>
        <source>Next tx:</source>
        <translation>Nächste Tx:</translation>
    </message>
    <message>
        <source>succeeded</source>
        <translation>erfolgreich</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>rescheduled</source>
        <translation>neu geplant</translation>
    </message>
    <message>
        <source>was a test tx</source>
        <translation>war eine Test-Tx</translation>
    </message>
    <message>
        <source>modem not detected</source>
        <translation>Modem nicht erkannt</translation>
    </message>
    <message>
        <source>modem comm error</source>
        <translation>Modem-Kommunikationsfehler</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>kein Netz</translation>
    </message>
    <message>
        <source>SIM error</source>
        <translation>SIM-Fehler</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>Server nicht gefunden</translation>
    </message>
    <message>
        <source>cannot register</source>
        <translation>Registrierung nicht möglich</translation>
    </message>
    <message>
        <source>no data service</source>
        <translation>kein Datendienst</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Tx good/bad:</source>
        <translation>Tx gut/schlecht:</translation>
    </message>
</context>
<context>
    <name>QV3Upgrade</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SDI12</name>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>SDI-12 Over RS-485:</source>
        <translation>SDI-12 über RS-485:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Sends the command to the SDI-12 device at the indicated address</source>
        <translation>Sendet den Befehl an das SDI-12-Gerät mit der angegebenen Adresse</translation>
    </message>
    <message>
        <source>SDI-12 history:</source>
        <translation>SDI-12-Verlauf:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Stop Find</source>
        <translation>Suche beenden</translation>
    </message>
    <message>
        <source>Find Devices</source>
        <translation>Geräte suchen</translation>
    </message>
    <message>
        <source>Searches SDI-12 bus for devices by sending identity commands to all addresses</source>
        <translation>Durchsucht den SDI-12-Bus nach Geräten, indem Identifizierungsbefehle an alle Adressen gesendet werden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clears the SDI-12 command history, above</source>
        <translation>Leert den obigen SDI-12-Befehlsverlauf</translation>
    </message>
</context>
<context>
    <name>SDI12Dlg</name>
    <message>
        <source>Quillmar SDI-12 Command</source>
        <translation>Quillmar SDI-12-Befehl</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
</context>
<context>
    <name>SendSMSDlg</name>
    <message>
        <source>Phone number:</source>
        <translation>Telefonnummer:</translation>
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
        <translation>Test-Tx an Tavrin senden?</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>Sync GPS</source>
        <translation>GPS synchronisieren</translation>
    </message>
    <message>
        <source>Send to Tavrin</source>
        <translation>An Tavrin senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SensorPictureMenu</name>
    <message>
        <source>Expand...</source>
        <translation>Vergrößern...</translation>
    </message>
    <message>
        <source>Open Externally...</source>
        <extracomment>As in, image in external program</extracomment>
        <translation>Extern öffnen...</translation>
    </message>
    <message>
        <source>Use Default</source>
        <extracomment>As in, use default image</extracomment>
        <translation>Standardbild verwenden</translation>
    </message>
    <message>
        <source>Choose...</source>
        <extracomment>As in, choose image</extracomment>
        <translation>Auswählen...</translation>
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
    <name>SetClock</name>
    <message>
        <source>Current Station Time*</source>
        <translation>Aktuelle Stationszeit*</translation>
    </message>
    <message>
        <source>Current Station Time</source>
        <translation>Aktuelle Stationszeit</translation>
    </message>
    <message>
        <source>Stop Update</source>
        <translation>Aktualisierung stoppen</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Aktualisierung starten</translation>
    </message>
    <message>
        <source>New Station Time</source>
        <translation>Neue Stationszeit</translation>
    </message>
    <message>
        <source>Set clock using PC time</source>
        <translation>Uhr mit PC-Zeit stellen</translation>
    </message>
    <message>
        <source>Apply DST offset</source>
        <translation>Sommerzeit-Offset anwenden</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Uhr stellen</translation>
    </message>
    <message>
        <source>Please note some stations automatically set their time based on a reference time (e.g., GOES, Iridium, GPS, etc.), and support entering a local time offset in the station setup.</source>
        <translation>Bitte beachten Sie, dass einige Stationen ihre Uhrzeit automatisch anhand einer Referenzzeit (z. B. GOES, Iridium, GPS usw.) stellen und die Eingabe eines lokalen Zeit-Offsets in der Stationskonfiguration unterstützen.</translation>
    </message>
</context>
<context>
    <name>SetClockDlg</name>
    <message>
        <source>Set Clock</source>
        <translation>Uhr stellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SetupDifferencesDlg</name>
    <message>
        <source>Setup Differences</source>
        <translation>Konfigurationsunterschiede</translation>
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
        <translation>Die Konfiguration wurde geändert!</translation>
    </message>
    <message>
        <source>Station reboot is required</source>
        <translation>Neustart der Station erforderlich</translation>
    </message>
    <message>
        <source>Send Setup to Station and Reboot</source>
        <translation>Konfiguration an Station senden und neu starten</translation>
    </message>
    <message>
        <source>Send Setup to Station</source>
        <translation>Konfiguration an Station senden</translation>
    </message>
    <message>
        <source>Sends the setup you currently see in Quillmar to the station</source>
        <translation>Sendet die aktuell in Quillmar angezeigte Konfiguration an die Station</translation>
    </message>
    <message>
        <source>Station will reboot and Quillmar will disconnect.</source>
        <translation>Die Station wird neu gestartet und Quillmar trennt die Verbindung.</translation>
    </message>
    <message>
        <source>Get Setup from Station</source>
        <translation>Konfiguration von Station abrufen</translation>
    </message>
    <message>
        <source>Gets the setup from the station and saves it in Quillmar</source>
        <translation>Ruft die Konfiguration von der Station ab und speichert sie in Quillmar</translation>
    </message>
    <message>
        <source>View Differences</source>
        <translation>Unterschiede anzeigen</translation>
    </message>
    <message>
        <source>Opens a dialog showing differences between the setups in Quillmar and the station</source>
        <translation>Öffnet einen Dialog mit den Unterschieden zwischen den Konfigurationen in Quillmar und in der Station</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Closes dialog without making any changes to the setup in Quillmar or the station</source>
        <translation>Schließt den Dialog, ohne die Konfiguration in Quillmar oder in der Station zu ändern</translation>
    </message>
    <message>
        <source>Quillmar has not read this station&apos;s setup yet.</source>
        <translation>Quillmar hat die Konfiguration dieser Station noch nicht gelesen.</translation>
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
    <name>StationPassword</name>
    <message>
        <source>A password may hold at most %1 characters: letters, digits and the signs of printable ASCII, without blanks, &quot;,&quot; and &quot;=&quot;. Nothing was changed.</source>
        <translation>Ein Passwort darf höchstens %1 Zeichen enthalten: Buchstaben, Ziffern und die Zeichen des druckbaren ASCII, ohne Leerzeichen, „,“ und „=“. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>SystemLengthDlg</name>
    <message>
        <source>System Length</source>
        <translation>Systemlänge</translation>
    </message>
    <message>
        <source>System Length (</source>
        <translation>Systemlänge (</translation>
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
    <name>TCellProviderPresets</name>
    <message>
        <source>The providers database is not open.</source>
        <translation>Die Anbieterdatenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no region of the providers table.</source>
        <translation>„%1“ ist keine Region der Anbietertabelle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character the providers database cannot keep (U+%2).</source>
        <translation>„%1“ enthält ein Zeichen, das die Anbieterdatenbank nicht speichern kann (U+%2).</translation>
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
    <message>
        <source>Waiting for the link to be free...</source>
        <translation>Warten, bis die Verbindung frei ist...</translation>
    </message>
    <message>
        <source>Waiting for the station to stop sending...</source>
        <translation>Warten, bis die Station aufhört zu senden...</translation>
    </message>
    <message>
        <source>The command was not sent: the station is still sending the log it was told to stop. Try again once it has finished, or disconnect.</source>
        <translation>Der Befehl wurde nicht gesendet: Die Station sendet noch das Protokoll, das sie abbrechen sollte. Versuchen Sie es erneut, sobald sie fertig ist, oder trennen Sie die Verbindung.</translation>
    </message>
    <message>
        <source>The password holds a character a station&apos;s log-in does not take (only letters, digits, blanks and the printable signs of ASCII). Nothing was sent: log in again with the station&apos;s password.</source>
        <translation>Das Passwort enthält ein Zeichen, das die Anmeldung einer Station nicht annimmt (nur Buchstaben, Ziffern, Leerzeichen und die druckbaren Zeichen von ASCII). Nichts wurde gesendet: Melden Sie sich erneut mit dem Passwort der Station an.</translation>
    </message>
</context>
<context>
    <name>TCmdHandler</name>
    <message>
        <source>The station link is not ready.</source>
        <translation>Die Verbindung zur Station ist nicht bereit.</translation>
    </message>
</context>
<context>
    <name>TConnectView</name>
    <message>
        <source>The Rirovazide user name or password contains characters that cannot be sent. Nothing was sent.</source>
        <translation>Benutzername oder Passwort für Rirovazide enthalten Zeichen, die nicht gesendet werden können. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Could not connect to the Rirovazide service: %1</source>
        <translation>Keine Verbindung zum Rirovazide-Dienst: %1</translation>
    </message>
    <message>
        <source>The link to the Rirovazide service ended before the station names arrived: %1</source>
        <translation>Die Verbindung zum Rirovazide-Dienst endete, bevor die Stationsnamen eintrafen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Could not connect to the Rirovazide service within %n second(s).</source>
        <translation>
            <numerusform>Keine Verbindung zum Rirovazide-Dienst innerhalb von %n Sekunde.</numerusform>
            <numerusform>Keine Verbindung zum Rirovazide-Dienst innerhalb von %n Sekunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Rirovazide service did not greet within %n second(s); the login was not sent.</source>
        <translation>
            <numerusform>Der Rirovazide-Dienst hat sich nicht innerhalb von %n Sekunde gemeldet; die Anmeldung wurde nicht gesendet.</numerusform>
            <numerusform>Der Rirovazide-Dienst hat sich nicht innerhalb von %n Sekunden gemeldet; die Anmeldung wurde nicht gesendet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Rirovazide service did not answer the login within %n second(s).</source>
        <translation>
            <numerusform>Der Rirovazide-Dienst hat nicht innerhalb von %n Sekunde auf die Anmeldung geantwortet.</numerusform>
            <numerusform>Der Rirovazide-Dienst hat nicht innerhalb von %n Sekunden auf die Anmeldung geantwortet.</numerusform>
        </translation>
    </message>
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
    <message>
        <source>Please give the station a name without control characters.</source>
        <translation>Bitte geben Sie der Station einen Namen ohne Steuerzeichen.</translation>
    </message>
    <message>
        <source>The Rirovazide relay host is not set. Please enter it in Options first.</source>
        <translation>Der Rirovazide-Relay-Host ist nicht festgelegt. Bitte geben Sie ihn zuerst unter Optionen ein.</translation>
    </message>
    <message>
        <source>The station type &quot;%1&quot; is not supported by this version of Quillmar.</source>
        <translation>Der Stationstyp „%1“ wird von dieser Version von Quillmar nicht unterstützt.</translation>
    </message>
    <message>
        <source>The selected file is not a picture that can be shown. Please choose a JPEG or PNG picture.</source>
        <translation>Die ausgewählte Datei ist kein anzeigbares Bild. Bitte wählen Sie ein JPEG- oder PNG-Bild.</translation>
    </message>
    <message>
        <source>The file cannot be imported: it is larger than a stations file may be (%1 MB).</source>
        <translation>Die Datei kann nicht importiert werden: Sie ist größer, als eine Stationsdatei sein darf (%1 MB).</translation>
    </message>
    <message>
        <source>These records of the file cannot be imported and will be left out:</source>
        <translation>Diese Einträge der Datei können nicht importiert werden und werden ausgelassen:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weiterer.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IP port: a port is a number from 0 to 65535. The port stays %2.</source>
        <translation>„%1“ ist kein IP-Port: Ein Port ist eine Zahl von 0 bis 65535. Der Port bleibt %2.</translation>
    </message>
    <message>
        <source>The device page for %1 stations is not available in this version of Quillmar. The station&apos;s settings are saved in your stations list as &quot;%2&quot;.</source>
        <translation>Die Geräteseite für %1-Stationen ist in dieser Version von Quillmar nicht verfügbar. Die Einstellungen der Station sind in Ihrer Stationsliste als „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter on this computer</source>
        <translation>Kein Bluetooth-Adapter an diesem Computer</translation>
    </message>
    <message>
        <source>The Rirovazide user name and password take printable ASCII characters only (blank to ~). The text was not changed.</source>
        <translation>Benutzername und Passwort für Rirovazide nehmen nur druckbare ASCII-Zeichen (Leerzeichen bis ~). Der Text wurde nicht geändert.</translation>
    </message>
    <message>
        <source>A station name may hold at most %1 characters and none of these: %2</source>
        <translation>Ein Stationsname darf höchstens %1 Zeichen und keines dieser Zeichen enthalten: %2</translation>
    </message>
    <message>
        <source>A station name may hold at most %1 characters, all of them printable ASCII (blank to ~).</source>
        <translation>Ein Stationsname darf höchstens %1 Zeichen enthalten, alle druckbares ASCII (Leerzeichen bis ~).</translation>
    </message>
</context>
<context>
    <name>TDataFileWriter</name>
    <message>
        <source>The file could not be saved: the data to save is not available.</source>
        <translation>Die Datei konnte nicht gespeichert werden: Die zu speichernden Daten sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Datei wird gespeichert...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>The file %1 could not be opened for writing: %2</source>
        <translation>Die Datei %1 konnte nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Wird abgebrochen...</translation>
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
        <translation>Seit letztem Download</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>Seit Neustart</translation>
    </message>
    <message>
        <source>Past week</source>
        <translation>Vergangene Woche</translation>
    </message>
    <message>
        <source>Past month</source>
        <translation>Vergangener Monat</translation>
    </message>
    <message>
        <source>Past 6 months</source>
        <translation>Vergangene 6 Monate</translation>
    </message>
    <message>
        <source>Start time to end time</source>
        <translation>Startzeit bis Endzeit</translation>
    </message>
    <message>
        <source>Start log to end time</source>
        <translation>Logbeginn bis Endzeit</translation>
    </message>
    <message>
        <source>Start time to end log</source>
        <translation>Startzeit bis Logende</translation>
    </message>
    <message>
        <source>Whole log</source>
        <translation>Gesamtes Log</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Table (grouped)</source>
        <translation>Tabelle (gruppiert)</translation>
    </message>
    <message>
        <source>Checking format...</source>
        <translation>Format wird geprüft...</translation>
    </message>
    <message>
        <source>No data available for the current span</source>
        <translation>Für den aktuellen Zeitraum sind keine Daten verfügbar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;TXT Files (*.txt)</source>
        <translation>CSV-Dateien (*.csv);;TXT-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>MIS Files (*.mis);;TXT Files (*.txt)</source>
        <translation>MIS-Dateien (*.mis);;TXT-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>PlovexML Files (*.pvl);;TXT Files (*.txt)</source>
        <translation>PlovexML-Dateien (*.pvl);;TXT-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>ZRXP Files (*.zrx);;TXT Files (*.txt)</source>
        <translation>ZRXP-Dateien (*.zrx);;TXT-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten. Ist das Ziel schreibgeschützt?</translation>
    </message>
    <message>
        <source>An error occurred sharing the file. Is internal storage full?</source>
        <translation>Beim Teilen der Datei ist ein Fehler aufgetreten. Ist der interne Speicher voll?</translation>
    </message>
    <message>
        <source>XML Files (*.xml);;TXT Files (*.txt)</source>
        <translation>XML-Dateien (*.xml);;TXT-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>graph</source>
        <translation>graph</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Bilddateien (*.png)</translation>
    </message>
    <message>
        <source>An error occurred sharing the image. Is internal storage full?</source>
        <translation>Beim Teilen des Bildes ist ein Fehler aufgetreten. Ist der interne Speicher voll?</translation>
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
    <name>TDeviceView</name>
    <message>
        <source>Station</source>
        <comment>Menu item</comment>
        <translation>Station</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>Menu item</comment>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Stations...</source>
        <comment>Menu item</comment>
        <translation>Stationen...</translation>
    </message>
    <message>
        <source>Save Station...</source>
        <comment>Menu item</comment>
        <translation>Station speichern...</translation>
    </message>
    <message>
        <source>Import Setup...</source>
        <comment>Menu item</comment>
        <translation>Konfiguration importieren...</translation>
    </message>
    <message>
        <source>Export Setup...</source>
        <comment>Menu item</comment>
        <translation>Konfiguration exportieren...</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Describes connection status. Must be very short descriptive term</comment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unknown!</source>
        <comment>Describes recording and setup status. Must be very short descriptive term</comment>
        <translation>Unbekannt!</translation>
    </message>
    <message>
        <source>Changed</source>
        <comment>Describes setup status. Must be very short descriptive term</comment>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Rec Off!</source>
        <comment>Describes recording status. Must be very short descriptive term</comment>
        <translation>Aufz. aus!</translation>
    </message>
    <message>
        <source>In-sync</source>
        <comment>Describes recording and setup status. Must be very short descriptive term</comment>
        <translation>Synchron</translation>
    </message>
    <message>
        <source>Press to connect to station</source>
        <translation>Tippen, um eine Verbindung zur Station herzustellen</translation>
    </message>
    <message>
        <source>Press for options to synchronize Quillmar&apos;s setup with the setup in the station</source>
        <translation>Tippen für Optionen, um die Konfiguration in Quillmar mit der Konfiguration in der Station abzugleichen</translation>
    </message>
    <message>
        <source>Press to send setup to station</source>
        <translation>Tippen, um die Konfiguration an die Station zu senden</translation>
    </message>
    <message>
        <source>Press to start recording in the station</source>
        <translation>Tippen, um die Aufzeichnung in der Station zu starten</translation>
    </message>
    <message>
        <source>The station setup matches Quillmar, and recording is ON</source>
        <translation>Die Stationskonfiguration stimmt mit Quillmar überein und die Aufzeichnung ist EIN</translation>
    </message>
    <message>
        <source>No connection to the station is available.</source>
        <translation>Es ist keine Verbindung zur Station verfügbar.</translation>
    </message>
    <message>
        <source>Retrieving version...</source>
        <translation>Version wird abgerufen...</translation>
    </message>
    <message>
        <source>The reported station type &quot;%1&quot; does not match the selected station type, &quot;%2&quot;</source>
        <translation>Der gemeldete Stationstyp „%1“ stimmt nicht mit dem ausgewählten Stationstyp „%2“ überein</translation>
    </message>
    <message>
        <source>An upgrade is available!</source>
        <translation>Ein Update ist verfügbar!</translation>
    </message>
    <message>
        <source>Retrieving status...</source>
        <translation>Status wird abgerufen...</translation>
    </message>
    <message>
        <source>The station reports errors!</source>
        <translation>Die Station meldet Fehler!</translation>
    </message>
    <message>
        <source>Retrieving tx status...</source>
        <translation>Tx-Status wird abgerufen...</translation>
    </message>
    <message>
        <source>Retrieving task status...</source>
        <translation>Task-Status wird abgerufen...</translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Aktuelle Daten werden abgerufen...</translation>
    </message>
    <message>
        <source>The reported station name (&quot;%1&quot;) differs from the name in Quillmar! Would you like to see what other differences might exist?</source>
        <translation>Der gemeldete Stationsname („%1“) unterscheidet sich vom Namen in Quillmar! Möchten Sie sehen, welche weiteren Unterschiede bestehen?</translation>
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
        <source>Station time needs to be set! Set time now?</source>
        <translation>Die Stationszeit muss gestellt werden! Zeit jetzt stellen?</translation>
    </message>
    <message>
        <source>An upgrade for this station is available! Upgrade now to %1?</source>
        <translation>Für diese Station ist ein Update verfügbar! Jetzt auf %1 aktualisieren?</translation>
    </message>
    <message>
        <source>Start Recording...</source>
        <comment>Menu item</comment>
        <translation>Aufzeichnung starten...</translation>
    </message>
    <message>
        <source>Stop Recording...</source>
        <comment>Menu item</comment>
        <translation>Aufzeichnung stoppen...</translation>
    </message>
    <message>
        <source>Retrieving setup...</source>
        <translation>Konfiguration wird abgerufen...</translation>
    </message>
    <message>
        <source>Get setup from station?</source>
        <translation>Konfiguration von der Station abrufen?</translation>
    </message>
    <message>
        <source>Send setup to station?</source>
        <translation>Konfiguration an die Station senden?</translation>
    </message>
    <message>
        <source>You must update your decode settings in Nimbrel Cloud after making this change! Continue with this change?</source>
        <translation>Nach dieser Änderung müssen Sie Ihre Decodiereinstellungen in Nimbrel Cloud anpassen! Mit dieser Änderung fortfahren?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>This will issue the reboot command and then disconnect. Are you sure you want to continue?</source>
        <translation>Dadurch wird der Neustartbefehl gesendet und anschließend die Verbindung getrennt. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Setup sent, status refresh failed!</source>
        <translation>Konfiguration gesendet, Statusaktualisierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Setup sent, status refresh failed: </source>
        <translation>Konfiguration gesendet, Statusaktualisierung fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Timed-out sending setup!</source>
        <translation>Zeitüberschreitung beim Senden der Konfiguration!</translation>
    </message>
    <message>
        <source>Error occurred sending setup: </source>
        <translation>Fehler beim Senden der Konfiguration: </translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Neustart...</translation>
    </message>
    <message>
        <source>The station did not reboot: %1</source>
        <translation>Die Station wurde nicht neu gestartet: %1</translation>
    </message>
    <message>
        <source>The station did not clear its status: %1</source>
        <translation>Die Station hat ihren Status nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>The station did not take new measurements: %1</source>
        <translation>Die Station hat keine neuen Messungen vorgenommen: %1</translation>
    </message>
    <message>
        <source>The station did not start recording: %1</source>
        <translation>Die Station hat die Aufzeichnung nicht gestartet: %1</translation>
    </message>
    <message>
        <source>The station did not stop recording: %1</source>
        <translation>Die Station hat die Aufzeichnung nicht gestoppt: %1</translation>
    </message>
    <message>
        <source>Please send the setup and try again.</source>
        <translation>Bitte senden Sie die Konfiguration und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before forcing new measurements?</source>
        <translation>Die Konfiguration wurde geändert! Möchten Sie die Konfiguration senden, bevor neue Messungen erzwungen werden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Waiting for results...</source>
        <translation>Warten auf Ergebnisse...</translation>
    </message>
    <message>
        <source>Timed-out waiting for one or more measurements to complete. Press Refresh Status to see updated values when you expect all new measurements complete.</source>
        <translation>Zeitüberschreitung beim Warten auf den Abschluss einer oder mehrerer Messungen. Wählen Sie Status aktualisieren, um aktualisierte Werte zu sehen, sobald alle neuen Messungen abgeschlossen sein sollten.</translation>
    </message>
    <message>
        <source>Start recording?</source>
        <translation>Aufzeichnung starten?</translation>
    </message>
    <message>
        <source>Stop recording? This will stop all measurements and transmissions! Continue with recording stop?</source>
        <translation>Aufzeichnung stoppen? Dadurch werden alle Messungen und Übertragungen gestoppt! Aufzeichnung wirklich stoppen?</translation>
    </message>
    <message>
        <source>Starting recording...</source>
        <translation>Aufzeichnung wird gestartet...</translation>
    </message>
    <message>
        <source>Stopping recording...</source>
        <translation>Aufzeichnung wird gestoppt...</translation>
    </message>
    <message>
        <source>Timed-out starting recording!</source>
        <translation>Zeitüberschreitung beim Starten der Aufzeichnung!</translation>
    </message>
    <message>
        <source>Timed-out stopping recording!</source>
        <translation>Zeitüberschreitung beim Stoppen der Aufzeichnung!</translation>
    </message>
    <message>
        <source>Send Setup to Station</source>
        <comment>Menu item</comment>
        <translation>Konfiguration an Station senden</translation>
    </message>
    <message>
        <source>Get Setup from Station</source>
        <comment>Menu item</comment>
        <translation>Konfiguration von Station abrufen</translation>
    </message>
    <message>
        <source>Send Setup to Corvane 3...</source>
        <comment>Menu item</comment>
        <translation>Konfiguration an Corvane 3 senden...</translation>
    </message>
    <message>
        <source>Update Setup in Corvane 3...</source>
        <comment>Menu item</comment>
        <translation>Konfiguration in Corvane 3 aktualisieren...</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with disconnect?</source>
        <translation>Die Konfiguration wurde geändert! Trotzdem trennen?</translation>
    </message>
    <message>
        <source>The station is NOT recording (making measurements)! Continue with disconnect?</source>
        <translation>Die Station zeichnet NICHT auf (keine Messungen)! Trotzdem trennen?</translation>
    </message>
    <message>
        <source>Save as new entry in your stations list?</source>
        <translation>Als neuen Eintrag in Ihrer Stationsliste speichern?</translation>
    </message>
    <message>
        <source>A station named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Eine Station mit dem Namen „%1“ existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Please change the station name to a unique name, and then try your save again. The station name is changed using the Dashboard.</source>
        <translation>Bitte ändern Sie den Stationsnamen in einen eindeutigen Namen und speichern Sie dann erneut. Der Stationsname wird im Dashboard geändert.</translation>
    </message>
    <message>
        <source>Binary Files (*.bin)</source>
        <translation>Binärdateien (*.bin)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>This will replace the current setup in Quillmar with the selected setup. Continue with import?</source>
        <translation>Dadurch wird die aktuelle Konfiguration in Quillmar durch die ausgewählte Konfiguration ersetzt. Import fortsetzen?</translation>
    </message>
    <message>
        <source>Station name NOT changed: &quot;%1&quot; is no name for a saved station.</source>
        <translation>Stationsname NICHT geändert: „%1“ ist kein gültiger Name für eine gespeicherte Station.</translation>
    </message>
    <message>
        <source>Station name NOT changed to prevent duplicate in stations list.</source>
        <translation>Stationsname NICHT geändert, um ein Duplikat in der Stationsliste zu vermeiden.</translation>
    </message>
    <message>
        <source>Diffs...</source>
        <comment>Very short abbreviation of view differences</comment>
        <translation>Unt...</translation>
    </message>
    <message>
        <source>View Diffs...</source>
        <comment>Short abbreviation of view differences</comment>
        <translation>Unterschiede...</translation>
    </message>
    <message>
        <source>The setup holds passwords or other secret values, and the exported file carries them readable to anyone who gets it. Continue with export?</source>
        <translation>Die Konfiguration enthält Passwörter oder andere geheime Werte, und die exportierte Datei enthält sie für jeden lesbar, der sie erhält. Export fortsetzen?</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>setup</translation>
    </message>
    <message>
        <source>BIN Files (*.bin)</source>
        <translation>BIN-Dateien (*.bin)</translation>
    </message>
    <message>
        <source>TXT Files (*.txt)</source>
        <translation>TXT-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten. Ist das Ziel schreibgeschützt?</translation>
    </message>
    <message>
        <source>Should Corvane 3 net generate a command to update the station to this configuration?</source>
        <translation>Soll Corvane 3 net einen Befehl erzeugen, der die Station auf diese Konfiguration bringt?</translation>
    </message>
    <message>
        <source>Connect to station %1?</source>
        <translation>Mit Station %1 verbinden?</translation>
    </message>
    <message>
        <source>Please check your device&apos;s Wi-Fi settings and connect to the station&apos;s Wi-Fi network first. The name of the network will include the station name.</source>
        <translation>Bitte prüfen Sie die WLAN-Einstellungen Ihres Geräts und verbinden Sie sich zuerst mit dem WLAN der Station. Der Netzwerkname enthält den Stationsnamen.</translation>
    </message>
    <message>
        <source>The station calls itself &quot;%1&quot;; the list entry &quot;%2&quot; now has that name.</source>
        <translation>Die Station nennt sich „%1“; der Listeneintrag „%2“ trägt jetzt diesen Namen.</translation>
    </message>
    <message>
        <source>A log download is running. Stop it, keeping what has arrived so far, and go on?</source>
        <translation>Ein Log-Download läuft. Ihn anhalten, das bisher Empfangene behalten und fortfahren?</translation>
    </message>
    <message>
        <source>Quillmar has never read this station&apos;s setup. Sending replaces the station&apos;s own setup with the setup shown in Quillmar. Send it anyway?</source>
        <translation>Quillmar hat die Konfiguration dieser Station noch nie gelesen. Beim Senden wird die eigene Konfiguration der Station durch die in Quillmar angezeigte Konfiguration ersetzt. Trotzdem senden?</translation>
    </message>
    <message>
        <source>The link to the station was lost.</source>
        <translation>Die Verbindung zur Station wurde unterbrochen.</translation>
    </message>
    <message>
        <source>Press to connect to station</source>
        <comment>With a mouse click</comment>
        <translation>Klicken, um eine Verbindung zur Station herzustellen</translation>
    </message>
    <message>
        <source>Press for options to synchronize Quillmar&apos;s setup with the setup in the station</source>
        <comment>With a mouse click</comment>
        <translation>Klicken für Optionen, um die Konfiguration in Quillmar mit der Konfiguration in der Station abzugleichen</translation>
    </message>
    <message>
        <source>Press to send setup to station</source>
        <comment>With a mouse click</comment>
        <translation>Klicken, um die Konfiguration an die Station zu senden</translation>
    </message>
    <message>
        <source>Press to start recording in the station</source>
        <comment>With a mouse click</comment>
        <translation>Klicken, um die Aufzeichnung in der Station zu starten</translation>
    </message>
    <message>
        <source>No readings arrived for the last %1 days.</source>
        <extracomment>%1 is the number of days of recent data (7)</extracomment>
        <translation>Für die letzten %1 Tage sind keine Messwerte eingetroffen.</translation>
    </message>
    <message>
        <source>One reading arrived, but none from the last %1 days.</source>
        <extracomment>%1 is the number of days of recent data (7)</extracomment>
        <translation>Ein Messwert ist eingetroffen, aber keiner aus den letzten %1 Tagen.</translation>
    </message>
    <message>
        <source>%1 readings arrived, none of them from the last %2 days.</source>
        <extracomment>%1 readings arrived; %2 is the number of days of recent data (7)</extracomment>
        <translation>%1 Messwerte sind eingetroffen, keiner davon aus den letzten %2 Tagen.</translation>
    </message>
    <message>
        <source>The station&apos;s setup could not be read: %1

Nothing was changed, in Quillmar or on the station. Choose &quot;%2&quot; in the Setup menu to try again; should it fail again, restart the station and connect once more.</source>
        <translation>Die Konfiguration der Station konnte nicht gelesen werden: %1

Nichts wurde geändert, weder in Quillmar noch in der Station. Wählen Sie „%2“ im Menü Konfiguration, um es erneut zu versuchen; schlägt es wieder fehl, starten Sie die Station neu und verbinden Sie sich noch einmal.</translation>
    </message>
    <message>
        <source>%1 days %2 h</source>
        <translation>%1 Tage %2 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>The station&apos;s clock is %1 behind this device.</source>
        <translation>Die Uhr der Station geht %1 nach gegenüber diesem Gerät.</translation>
    </message>
    <message>
        <source>The station&apos;s clock is %1 ahead of this device.</source>
        <translation>Die Uhr der Station geht %1 vor gegenüber diesem Gerät.</translation>
    </message>
    <message>
        <source>Recording was not started: the connection closed before the command could be sent.</source>
        <translation>Die Aufzeichnung wurde nicht gestartet: Die Verbindung wurde geschlossen, bevor der Befehl gesendet werden konnte.</translation>
    </message>
    <message>
        <source>Recording was not stopped: the connection closed before the command could be sent.</source>
        <translation>Die Aufzeichnung wurde nicht gestoppt: Die Verbindung wurde geschlossen, bevor der Befehl gesendet werden konnte.</translation>
    </message>
    <message>
        <source>A command sent from the Terminal may have changed the station&apos;s setup, so Quillmar no longer knows the setup in the station. Get the setup from the station before you send the setup.</source>
        <translation>Ein vom Terminal gesendeter Befehl hat möglicherweise die Konfiguration der Station geändert, daher kennt Quillmar die Konfiguration in der Station nicht mehr. Rufen Sie die Konfiguration von der Station ab, bevor Sie die Konfiguration senden.</translation>
    </message>
    <message>
        <source>Upgrade complete: now %1</source>
        <translation>Aktualisierung abgeschlossen: jetzt %1</translation>
    </message>
</context>
<context>
    <name>TDiagnostics</name>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Retrieving firmware version...</source>
        <translation>Firmware-Version wird abgerufen...</translation>
    </message>
    <message>
        <source>Upgrade available: </source>
        <translation>Update verfügbar: </translation>
    </message>
    <message>
        <source>An upgrade is available!</source>
        <translation>Ein Update ist verfügbar!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retrieving diagnostics...</source>
        <translation>Diagnose wird abgerufen...</translation>
    </message>
    <message>
        <source>Retrieving asserts...</source>
        <translation>Assertions werden abgerufen...</translation>
    </message>
    <message>
        <source>Total bytes transmitted by Quillmar: %L1</source>
        <translation>Von Quillmar insgesamt gesendete Bytes: %L1</translation>
    </message>
    <message>
        <source>Total bytes received by Quillmar:    %L1</source>
        <translation>Von Quillmar insgesamt empfangene Bytes:  %L1</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Zeitüberschreitung beim Warten auf eine Antwort.</translation>
    </message>
    <message>
        <source>This will delete local changes made to the setup, set the setup in the connected station to factory defaults, and will clear the station status. Are you sure you want to continue?</source>
        <translation>Dadurch werden lokale Änderungen an der Konfiguration verworfen, die Konfiguration der verbundenen Station auf Werkseinstellungen zurückgesetzt und der Stationsstatus gelöscht. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>This will set the setup in the connected station to factory defaults and clear the station status. Are you sure you want to continue?</source>
        <translation>Dadurch wird die Konfiguration der verbundenen Station auf Werkseinstellungen zurückgesetzt und der Stationsstatus gelöscht. Möchten Sie wirklich fortfahren?</translation>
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
        <source>Setting defaults...</source>
        <translation>Standardwerte werden gesetzt...</translation>
    </message>
    <message>
        <source>The station name holds a line break and was not sent to the station.</source>
        <translation>Der Stationsname enthält einen Zeilenumbruch und wurde nicht an die Station gesendet.</translation>
    </message>
    <message>
        <source>Updating station name...</source>
        <comment>E.g., retrieving station name</comment>
        <translation>Stationsname wird aktualisiert...</translation>
    </message>
    <message>
        <source>This will delete all recorded data!!! Are you sure you want to continue?</source>
        <translation>Dadurch werden alle aufgezeichneten Daten gelöscht!!! Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Deleting database...</source>
        <translation>Datenbank wird gelöscht...</translation>
    </message>
    <message>
        <source>This will issue the reboot command and then disconnect. Are you sure you want to continue?</source>
        <translation>Dadurch wird der Neustartbefehl gesendet und anschließend die Verbindung getrennt. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>This will reset reported power consumption to 0 (typically used when replacing the battery). This will reset the logger. Continue with reset?</source>
        <translation>Dadurch wird der gemeldete Energieverbrauch auf 0 zurückgesetzt (üblich beim Batteriewechsel). Dabei wird der Logger zurückgesetzt. Zurücksetzen fortsetzen?</translation>
    </message>
    <message>
        <source>Resetting PBAT...</source>
        <translation>PBAT wird zurückgesetzt...</translation>
    </message>
    <message>
        <source>Retrieving system length...</source>
        <translation>Systemlänge wird abgerufen...</translation>
    </message>
    <message>
        <source>The station&apos;s reply holds no system length: %1</source>
        <translation>Die Antwort der Station enthält keine Systemlänge: %1</translation>
    </message>
    <message>
        <source>The system length must be a number.</source>
        <translation>Die Systemlänge muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>This will update the system length stored on the device. Continue?</source>
        <translation>Dadurch wird die im Gerät gespeicherte Systemlänge geändert. Fortfahren?</translation>
    </message>
    <message>
        <source>Updating system length...</source>
        <translation>Systemlänge wird aktualisiert...</translation>
    </message>
    <message>
        <source>Getting setup...</source>
        <translation>Konfiguration wird abgerufen...</translation>
    </message>
    <message>
        <source>Getting diagnostics...</source>
        <translation>Diagnose wird abgerufen...</translation>
    </message>
    <message>
        <source>Getting status...</source>
        <translation>Status wird abgerufen...</translation>
    </message>
    <message>
        <source>Getting status tx...</source>
        <translation>Tx-Status wird abgerufen...</translation>
    </message>
    <message>
        <source>Getting last...</source>
        <extracomment>Refers to retrieving last measured values. Must be short.</extracomment>
        <translation>Letzte Werte...</translation>
    </message>
    <message>
        <source>Getting tx buf...</source>
        <translation>Tx-Puffer wird abgerufen...</translation>
    </message>
    <message>
        <source>Logger Diagnostics</source>
        <translation>Logger-Diagnose</translation>
    </message>
    <message>
        <source>Last Transmission TX %1</source>
        <translation>Letzte Übertragung TX %1</translation>
    </message>
    <message>
        <source>Recent Data</source>
        <translation>Aktuelle Daten</translation>
    </message>
    <message>
        <source>The report is incomplete: it stops at %1. %2</source>
        <translation>Der Bericht ist unvollständig: er endet bei %1. %2</translation>
    </message>
    <message>
        <source>The diagnostics report could not be completed. Keep what was collected so far?</source>
        <translation>Der Diagnosebericht konnte nicht fertiggestellt werden. Das bisher Gesammelte behalten?</translation>
    </message>
    <message>
        <source>Quillmar Version and Counts</source>
        <translation>Quillmar-Version und Zähler</translation>
    </message>
    <message>
        <source>Recent Logger Events</source>
        <translation>Letzte Logger-Ereignisse</translation>
    </message>
    <message>
        <source>Recent Quillmar Events</source>
        <translation>Letzte Quillmar-Ereignisse</translation>
    </message>
    <message>
        <source>When finished sharing the diagnostics, press OK to share the setup</source>
        <translation>Wenn die Diagnose geteilt ist, wählen Sie OK, um die Konfiguration zu teilen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>diags</source>
        <extracomment>Abbreviation for diagnostics</extracomment>
        <translation>diagnose</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten. Ist das Ziel schreibgeschützt?</translation>
    </message>
    <message>
        <source>Would you like to email these results to customer service at </source>
        <translation>Diese Ergebnisse per E-Mail senden an den Kundendienst unter </translation>
    </message>
    <message>
        <source>A problem occurred initializing the local email client.</source>
        <translation>Beim Initialisieren des lokalen E-Mail-Programms ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>The diagnostics were saved to %1.

Support usually needs the station&apos;s setup as well. Save the setup to a second file for support?</source>
        <translation>Die Diagnose wurde in %1 gespeichert.

Der Support benötigt meist auch die Konfiguration der Station. Die Konfiguration für den Support in einer zweiten Datei speichern?</translation>
    </message>
    <message>
        <source>The system length must lie between %1 and %2 %3; %4 was not sent. The station keeps its system length.</source>
        <translation>Die Systemlänge muss zwischen %1 und %2 %3 liegen; %4 wurde nicht gesendet. Die Station behält ihre Systemlänge.</translation>
    </message>
    <message>
        <source>The station was not rebooted: the connection closed before the command could be sent.</source>
        <translation>Die Station wurde nicht neu gestartet: Die Verbindung wurde geschlossen, bevor der Befehl gesendet werden konnte.</translation>
    </message>
</context>
<context>
    <name>TDiagnosticsReport</name>
    <message>
        <source>This report is cut short here; the whole report is in the file %1.</source>
        <translation>Der Bericht ist hier gekürzt; der vollständige Bericht steht in der Datei %1.</translation>
    </message>
</context>
<context>
    <name>TDownloadFormatOptionsDlg</name>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semi-colon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>The column separator and the decimal separator cannot be the same character.</source>
        <translation>Spaltentrennzeichen und Dezimaltrennzeichen dürfen nicht dasselbe Zeichen sein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>Stations-ID</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The optional column takes at most %1 characters; the text has %2. It was not changed.</source>
        <translation>Die optionale Spalte nimmt höchstens %1 Zeichen; der Text hat %2. Sie wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>TFileExport</name>
    <message>
        <source>Save File As</source>
        <translation>Datei speichern unter</translation>
    </message>
</context>
<context>
    <name>TGroupedViewListModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Datum Zeit</translation>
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
    <message>
        <source>Failed sending data to station. Is the device still in range?</source>
        <translation>Die Daten konnten nicht an die Station gesendet werden. Ist das Gerät noch in Reichweite?</translation>
    </message>
</context>
<context>
    <name>TKYQV3OtherSetup</name>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Alarm In Only</source>
        <translation>Nur bei Alarmeintritt</translation>
    </message>
    <message>
        <source>Alarm In And Out</source>
        <translation>Bei Alarmeintritt und -austritt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Standard CSV</source>
        <translation>Standard-CSV</translation>
    </message>
    <message>
        <source>Legacy CSV</source>
        <translation>Älteres CSV</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Onboard Log</source>
        <translation>Internes Log</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD-Karte</translation>
    </message>
    <message>
        <source>AT&amp;T (and other providers)</source>
        <translation>AT&amp;T (und andere Anbieter)</translation>
    </message>
    <message>
        <source>Verizon</source>
        <translation>Verizon</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message>
        <source>The WiFi passphrase may hold only the characters from ! to ~ without $; it was not changed.</source>
        <translation>Die WLAN-Passphrase darf nur die Zeichen von ! bis ~ ohne $ enthalten; sie wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>TKyQv3Downloader</name>
    <message>
        <source>The events file %1 could not be written: %2</source>
        <translation>Die Ereignisdatei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TKyrexDashboard</name>
    <message>
        <source>Measurements enabled: %1/%2</source>
        <translation>Aktivierte Messungen: %1/%2</translation>
    </message>
    <message>
        <source>Measurements enabled: ?/%1</source>
        <translation>Aktivierte Messungen: ?/%1</translation>
    </message>
</context>
<context>
    <name>TKyrexDeviceView</name>
    <message>
        <source>Station type &quot;%1&quot; conflicts with modem type in remote station &quot;%2&quot;! Update station type to match?</source>
        <translation>Der Stationstyp „%1“ passt nicht zum Modemtyp der entfernten Station „%2“! Stationstyp entsprechend anpassen?</translation>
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
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Dash</source>
        <comment>Abbreviation for Dashboard tab</comment>
        <translation>Dash</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Measure</source>
        <comment>Abbreviation for Measurements tab</comment>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>Abbreviation for Data tab</comment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Telem</source>
        <comment>Abbreviation for Telemetry tab</comment>
        <translation>Telem</translation>
    </message>
    <message>
        <source>Other Setup</source>
        <translation>Weitere Konfiguration</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Abbreviation for Other Setup tab</comment>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Diags</source>
        <comment>Abbreviation for Diagnostics tab</comment>
        <translation>Diagn</translation>
    </message>
</context>
<context>
    <name>TKyrexMeasurements</name>
    <message>
        <source>Set measurement M%1 %2 to default values?</source>
        <translation>Messung M%1 %2 auf Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Aktuelle Daten werden abgerufen...</translation>
    </message>
    <message>
        <source>Timed-out refreshing last reading</source>
        <translation>Zeitüberschreitung beim Aktualisieren des letzten Messwerts</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before forcing a new measurement?</source>
        <translation>Die Konfiguration wurde geändert! Möchten Sie die Konfiguration senden, bevor eine neue Messung erzwungen wird?</translation>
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
        <source>Waiting for result...</source>
        <translation>Warten auf Ergebnis...</translation>
    </message>
    <message>
        <source>Response to measurement command was empty!</source>
        <translation>Die Antwort auf den Messbefehl war leer!</translation>
    </message>
    <message>
        <source>An error occurred parsing the result of the forced measurement</source>
        <translation>Beim Auswerten des Ergebnisses der erzwungenen Messung ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Timed-out waiting for measurement to complete. Press Refresh to see an updated value when you expect the measurement to complete.</source>
        <translation>Zeitüberschreitung beim Warten auf das Ende der Messung. Wählen Sie Aktualisieren, wenn die Messung abgeschlossen sein sollte, um den aktuellen Wert zu sehen.</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before calibrating?</source>
        <translation>Die Konfiguration wurde geändert! Möchten Sie die Konfiguration vor dem Kalibrieren senden?</translation>
    </message>
    <message>
        <source>Calibrating measurement...</source>
        <translation>Messung wird kalibriert...</translation>
    </message>
    <message>
        <source>Retrieving offset...</source>
        <translation>Offset wird abgerufen...</translation>
    </message>
    <message>
        <source>The station&apos;s offset reply is not a number: %1</source>
        <translation>Die Offset-Antwort der Station ist keine Zahl: %1</translation>
    </message>
    <message>
        <source>Timed-out calibrating measurement</source>
        <translation>Zeitüberschreitung beim Kalibrieren der Messung</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with live poll?</source>
        <translation>Die Konfiguration wurde geändert! Mit der Live-Abfrage fortfahren?</translation>
    </message>
    <message>
        <source>The sensor details of M%1 could not be saved in the stations database.</source>
        <translation>Die Sensordetails von M%1 konnten nicht in der Stationsdatenbank gespeichert werden.</translation>
    </message>
    <message>
        <source>New measurement template added based on current measurement settings.</source>
        <translation>Neue Messvorlage auf Grundlage der aktuellen Messeinstellungen hinzugefügt.</translation>
    </message>
    <message>
        <source>The measurement template could not be stored.</source>
        <translation>Die Messvorlage konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Configure measurement with default settings for %1?</source>
        <translation>Messung mit den Standardeinstellungen für %1 konfigurieren?</translation>
    </message>
    <message>
        <source>No measurement template was found for %1. The measurement was not changed.</source>
        <translation>Für %1 wurde keine Messvorlage gefunden. Die Messung wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>ROC</source>
        <translation>ROC</translation>
    </message>
    <message>
        <source>Precip Accumulation</source>
        <translation>Niederschlagssumme</translation>
    </message>
    <message>
        <source>Precip Rate</source>
        <translation>Niederschlagsintensität</translation>
    </message>
    <message>
        <source>SDI-12</source>
        <translation>SDI-12</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Manuelle Eingabe</translation>
    </message>
    <message>
        <source>Internal Temp</source>
        <translation>Interne Temperatur</translation>
    </message>
    <message>
        <source>Tensimar Pressure</source>
        <translation>Tensimar-Druck</translation>
    </message>
    <message>
        <source>Tensimar Temp</source>
        <translation>Tensimar-Temperatur</translation>
    </message>
    <message>
        <source>Seametrics Flow</source>
        <translation>Seametrics-Durchfluss</translation>
    </message>
    <message>
        <source>Seametrics Rate</source>
        <translation>Seametrics-Rate</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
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
        <translation>Windrichtung analog</translation>
    </message>
    <message>
        <source>Wind Dir SDI</source>
        <translation>Windrichtung SDI</translation>
    </message>
    <message>
        <source>Wind Speed Freq DIn1</source>
        <translation>Windgeschwindigkeit Freq. DIn1</translation>
    </message>
    <message>
        <source>Wind Speed Analog</source>
        <translation>Windgeschwindigkeit analog</translation>
    </message>
    <message>
        <source>Wind Speed SDI</source>
        <translation>Windgeschwindigkeit SDI</translation>
    </message>
    <message>
        <source>Scalar</source>
        <translation>Skalar</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vektor</translation>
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
        <translation>-39 bis +39mV</translation>
    </message>
    <message>
        <source>-312 to +312mV</source>
        <translation>-312 bis +312mV</translation>
    </message>
    <message>
        <source>-2.5 to +2.5V</source>
        <translation>-2,5 bis +2,5V</translation>
    </message>
    <message>
        <source>Counter 1</source>
        <translation>Zähler 1</translation>
    </message>
    <message>
        <source>Frequency 1</source>
        <translation>Frequenz 1</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periode 1</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Pegel 1</translation>
    </message>
    <message>
        <source>Counter 2</source>
        <translation>Zähler 2</translation>
    </message>
    <message>
        <source>Frequency 2</source>
        <translation>Frequenz 2</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Pegel 2</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>Discrete</source>
        <translation>Discrete</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Holding</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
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
        <translation>Unteres Reg.</translation>
    </message>
    <message>
        <source>Hi Reg</source>
        <translation>Oberes Reg.</translation>
    </message>
    <message>
        <source>Tx In Only</source>
        <translation>Tx nur bei Eintritt</translation>
    </message>
    <message>
        <source>Tx In And Out</source>
        <translation>Tx bei Eintritt und Austritt</translation>
    </message>
    <message>
        <source>Every Reading</source>
        <translation>Jeder Messwert</translation>
    </message>
    <message>
        <source>Logging Interval</source>
        <translation>Aufzeichnungsintervall</translation>
    </message>
    <message>
        <source>Since Last Meas</source>
        <translation>Seit letzter Messung</translation>
    </message>
    <message>
        <source>Since Last Tx</source>
        <translation>Seit letzter Tx</translation>
    </message>
    <message>
        <source>All Logged</source>
        <translation>Alle aufgezeichneten</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Ausschließen</translation>
    </message>
    <message>
        <source>The measurement has no sensor from the catalogue, so a template made from it would never be offered. No template was added.</source>
        <translation>Die Messung hat keinen Sensor aus dem Katalog, daher würde eine daraus erstellte Vorlage nie angeboten. Es wurde keine Vorlage hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>TKyrexSignalStrength</name>
    <message>
        <source>Timed-out waiting for response to signal strength command!</source>
        <translation>Zeitüberschreitung beim Warten auf die Antwort auf den Signalstärkebefehl!</translation>
    </message>
    <message>
        <source>An error occurred requesting signal strength: </source>
        <translation>Fehler beim Abfragen der Signalstärke: </translation>
    </message>
</context>
<context>
    <name>TKyrexTelemetry</name>
    <message>
        <source>Internet Only</source>
        <translation>Nur Internet</translation>
    </message>
    <message>
        <source>SMS Only</source>
        <translation>Nur SMS</translation>
    </message>
    <message>
        <source>Internet Fallback SMS</source>
        <translation>Internet, Ersatz SMS</translation>
    </message>
    <message>
        <source>FTP Only</source>
        <translation>Nur FTP</translation>
    </message>
    <message>
        <source>FTPS Only</source>
        <translation>Nur FTPS</translation>
    </message>
    <message>
        <source>Nimbrel Cloud</source>
        <translation>Nimbrel Cloud</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Single Meas</source>
        <translation>Einzelmessung</translation>
    </message>
    <message>
        <source>All Meas</source>
        <translation>Alle Messungen</translation>
    </message>
    <message>
        <source>Server 1</source>
        <translation>Server 1</translation>
    </message>
    <message>
        <source>Server 2</source>
        <translation>Server 2</translation>
    </message>
    <message>
        <source>Server 3</source>
        <translation>Server 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retrieving telemetry status...</source>
        <translation>Telemetriestatus wird abgerufen...</translation>
    </message>
    <message>
        <source>The setup has changed! If you transmit now, the data sent won&apos;t reflect the pending changes. Do you still want to transmit now?</source>
        <translation>Die Konfiguration wurde geändert! Wenn Sie jetzt senden, berücksichtigen die gesendeten Daten die ausstehenden Änderungen nicht. Trotzdem jetzt senden?</translation>
    </message>
    <message>
        <source>Transmit now? Press Yes to proceed.</source>
        <translation>Jetzt senden? Wählen Sie Ja, um fortzufahren.</translation>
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
        <source>Transmitting now...</source>
        <translation>Wird jetzt gesendet...</translation>
    </message>
    <message>
        <source>Turn modem on and listen for one hour? Press Yes to proceed.</source>
        <translation>Modem einschalten und eine Stunde lang empfangsbereit sein? Wählen Sie Ja, um fortzufahren.</translation>
    </message>
    <message>
        <source>Listening now...</source>
        <translation>Jetzt empfangsbereit...</translation>
    </message>
    <message>
        <source>Initiating message check...</source>
        <translation>Nachrichtenabfrage wird gestartet...</translation>
    </message>
    <message>
        <source>Message check has been requested. Please press Refresh later to see any received messages.</source>
        <translation>Die Nachrichtenabfrage wurde angefordert. Wählen Sie später Aktualisieren, um empfangene Nachrichten zu sehen.</translation>
    </message>
    <message>
        <source>The setup has changed! The data currently in the transmit buffer doesn&apos;t reflect the pending changes. Do you still want to view the transmit buffer?</source>
        <translation>Die Konfiguration wurde geändert! Die Daten im Sendepuffer berücksichtigen die ausstehenden Änderungen nicht. Sendepuffer trotzdem anzeigen?</translation>
    </message>
    <message>
        <source>Retrieving tx data...</source>
        <translation>Tx-Daten werden abgerufen...</translation>
    </message>
    <message>
        <source>This will clear the status and the transmission counts. Proceed?</source>
        <translation>Dadurch werden der Status und die Übertragungszähler gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Clearing counts...</source>
        <translation>Zähler werden gelöscht...</translation>
    </message>
    <message>
        <source>Sending SMS...</source>
        <translation>SMS wird gesendet...</translation>
    </message>
    <message>
        <source>SMS request for %1 sent to station</source>
        <translation>SMS-Anforderung für %1 an die Station gesendet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a phone number. Enter digits only, optionally starting with &quot;+&quot;.</source>
        <translation>„%1“ ist keine Telefonnummer. Geben Sie nur Ziffern ein, wahlweise mit „+“ am Anfang.</translation>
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
        <translation> und </translation>
    </message>
    <message>
        <source>Upgrade using %1?</source>
        <translation>Mit %1 aktualisieren?</translation>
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
        <source>Select Upgrade</source>
        <translation>Update auswählen</translation>
    </message>
    <message>
        <source>UPG Files (*.upg)</source>
        <translation>UPG-Dateien (*.upg)</translation>
    </message>
    <message>
        <source>The selected file does not follow the expected naming convention for valid upgrade files. Continue with upgrade?</source>
        <translation>Die ausgewählte Datei entspricht nicht der erwarteten Namenskonvention für gültige Update-Dateien. Update fortsetzen?</translation>
    </message>
    <message>
        <source>The firmware version of the station is not known. Continue with upgrade?</source>
        <translation>Die Firmware-Version der Station ist nicht bekannt. Update fortsetzen?</translation>
    </message>
    <message>
        <source>The selected file will downgrade the firmware to a lower version. Continue with downgrade?</source>
        <translation>Die ausgewählte Datei stuft die Firmware auf eine niedrigere Version herab. Downgrade fortsetzen?</translation>
    </message>
    <message>
        <source>Do not unplug the station during the upgrade, or else the station will become innaccesible!</source>
        <translation>Trennen Sie die Station während des Updates nicht vom Strom, sonst ist die Station nicht mehr erreichbar!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No command client</source>
        <translation>Kein Befehls-Client</translation>
    </message>
    <message>
        <source>Initiating upgrade...</source>
        <translation>Update wird gestartet...</translation>
    </message>
    <message>
        <source>Cannot talk to Kyrex. To continue upgrade, reset the unit and IMMEDIATELY hit OK. Otherwise hit Cancel.</source>
        <translation>Keine Kommunikation mit Kyrex möglich. Um das Update fortzusetzen, setzen Sie das Gerät zurück und wählen Sie SOFORT OK. Andernfalls wählen Sie Abbrechen.</translation>
    </message>
    <message>
        <source>The upgrade failed due to the following communications error: %1</source>
        <translation>Das Update ist aufgrund des folgenden Kommunikationsfehlers fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>File does not exist or is protected against read</source>
        <translation>Die Datei existiert nicht oder ist lesegeschützt</translation>
    </message>
    <message>
        <source>The station experienced a problem and canceled the upgrade</source>
        <translation>Bei der Station ist ein Problem aufgetreten, sie hat das Update abgebrochen</translation>
    </message>
    <message>
        <source>Cancel the upgrade in progress?</source>
        <translation>Laufendes Update abbrechen?</translation>
    </message>
    <message>
        <source>This may break the station, leaving it completely inaccessible!</source>
        <translation>Dadurch kann die Station beschädigt werden und völlig unerreichbar bleiben!</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Verbindung wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>The station failed to respond after the transfer completed. The station may need to be rebooted</source>
        <translation>Die Station hat nach Abschluss der Übertragung nicht geantwortet. Möglicherweise muss die Station neu gestartet werden</translation>
    </message>
    <message>
        <source>Retrieving version...</source>
        <translation>Version wird abgerufen...</translation>
    </message>
    <message>
        <source>The station reports %1 firmware %2 after the upgrade instead of %3.</source>
        <translation>Die Station meldet nach dem Update %1-Firmware %2 statt %3.</translation>
    </message>
    <message>
        <source>The station did not report its firmware version after the upgrade. The upgrade may have failed.</source>
        <translation>Die Station hat nach dem Update ihre Firmware-Version nicht gemeldet. Das Update ist möglicherweise fehlgeschlagen.</translation>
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
        <translation>Süd</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>%1: a whole number from 0 to %2. &quot;%3&quot; was not taken.</source>
        <translation>%1: eine ganze Zahl von 0 bis %2. „%3“ wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Tenths of a second</source>
        <translation>Zehntelsekunden</translation>
    </message>
</context>
<context>
    <name>TLivePoll</name>
    <message>
        <source>Press Start to begin polling</source>
        <translation>Wählen Sie Start, um die Abfrage zu beginnen</translation>
    </message>
    <message>
        <source>Response contained no data</source>
        <translation>Die Antwort enthielt keine Daten</translation>
    </message>
    <message>
        <source>Live Poll %1 (M%2)</source>
        <translation>Live-Abfrage %1 (M%2)</translation>
    </message>
    <message>
        <source>Started @ %1</source>
        <translation>Gestartet um %1</translation>
    </message>
    <message>
        <source>Stopped @ %1</source>
        <translation>Gestoppt um %1</translation>
    </message>
    <message>
        <source>Measuring sensor...</source>
        <translation>Sensor wird gemessen...</translation>
    </message>
    <message>
        <source>Response received, delaying...</source>
        <translation>Antwort empfangen, Wartezeit läuft...</translation>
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
        <translation>Bytes</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <source>Delete all log files?</source>
        <translation>Alle Logdateien löschen?</translation>
    </message>
    <message>
        <source>An error occurred deleting the file. Is the destination write-protected?</source>
        <translation>Beim Löschen der Datei ist ein Fehler aufgetreten. Ist das Ziel schreibgeschützt?</translation>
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
        <translation>Beim Abrufen des Symbols ist ein Fehler aufgetreten. Ist der Speicher voll?</translation>
    </message>
    <message>
        <source>An error occurred retrieving the image. Is storage full?</source>
        <translation>Beim Abrufen des Bildes ist ein Fehler aufgetreten. Ist der Speicher voll?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No program on this device opens the wiring diagram. It is stored as %1.</source>
        <translation>Kein Programm auf diesem Gerät öffnet den Schaltplan. Er ist gespeichert als %1.</translation>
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
    <message>
        <source>&quot;%1&quot; is no phone number to dial: it may hold digits, blanks and + # * , ; only. Nothing was changed.</source>
        <translation>„%1“ ist keine wählbare Telefonnummer: sie darf nur Ziffern, Leerzeichen und + # * , ; enthalten. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no baud rate: a baud rate is a whole number above 0. Nothing was changed.</source>
        <translation>„%1“ ist keine Baudrate: eine Baudrate ist eine ganze Zahl über 0. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of data bits: it is a whole number above 0. Nothing was changed.</source>
        <translation>„%1“ ist keine Anzahl Datenbits: sie ist eine ganze Zahl über 0. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>TMrvActionMgmtDlg</name>
    <message>
        <source>Send SMS Alarm</source>
        <translation>SMS-Alarm senden</translation>
    </message>
    <message>
        <source>Trigger Transmission</source>
        <translation>Übertragung auslösen</translation>
    </message>
    <message>
        <source>Change Transmission Interval</source>
        <translation>Übertragungsintervall ändern</translation>
    </message>
    <message>
        <source>Change Measurement Interval</source>
        <translation>Messintervall ändern</translation>
    </message>
    <message>
        <source>Limit alarm message</source>
        <translation>Grenzwert-Alarmmeldung</translation>
    </message>
    <message>
        <source>Interval change</source>
        <translation>Intervalländerung</translation>
    </message>
    <message>
        <source>IP Transmission</source>
        <translation>IP-Übertragung</translation>
    </message>
    <message>
        <source>SMS Transmission</source>
        <translation>SMS-Übertragung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dial number</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <source>SMS prefix</source>
        <translation>SMS-Präfix</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
</context>
<context>
    <name>TMrvCv3WorkspaceTest</name>
    <message>
        <source>The server address does not begin with https://, so the user name and password would be sent unencrypted. Send credentials?</source>
        <translation>Die Serveradresse beginnt nicht mit https://, Benutzername und Passwort würden also unverschlüsselt gesendet. Zugangsdaten senden?</translation>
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
        <source>The server&apos;s certificate raised SSL errors that were not accepted, so the user name and password were not sent.</source>
        <translation>Das Zertifikat des Servers hat SSL-Fehler ausgelöst, die nicht akzeptiert wurden; Benutzername und Passwort wurden daher nicht gesendet.</translation>
    </message>
    <message>
        <source>Check that Basic Authentication is enabled and user name / password are correct.</source>
        <translation>Prüfen Sie, ob die Basic-Authentifizierung aktiviert ist und Benutzername / Passwort stimmen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>This workspace requires an ID</source>
        <translation>Dieser Workspace erfordert eine ID</translation>
    </message>
    <message>
        <source>This workspace does not exist on the server</source>
        <translation>Dieser Workspace existiert auf dem Server nicht</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Corvane 3 Workspace Test</source>
        <translation>Corvane 3 Workspace-Test</translation>
    </message>
    <message>
        <source>The server refused the connection.</source>
        <translation>Der Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>Unknown error. SSL may not be supported on your platform.</source>
        <translation>Unbekannter Fehler. SSL wird auf Ihrer Plattform möglicherweise nicht unterstützt.</translation>
    </message>
    <message>
        <source>The server did not answer within the time limit of %1 s.</source>
        <translation>Der Server hat nicht innerhalb des Zeitlimits von %1 s geantwortet.</translation>
    </message>
    <message>
        <source>HTTPS SSL Errors:</source>
        <translation>HTTPS-SSL-Fehler:</translation>
    </message>
</context>
<context>
    <name>TMrvDashboard</name>
    <message>
        <source>Station ID: %1</source>
        <translation>Stations-ID: %1</translation>
    </message>
    <message>
        <source>Measurements enabled: %1</source>
        <translation>Aktivierte Messungen: %1</translation>
    </message>
    <message>
        <source>Battery used (est.): </source>
        <translation>Batterieverbrauch (geschätzt): </translation>
    </message>
    <message>
        <source>Transmissions enabled: %1/%2</source>
        <translation>Aktivierte Übertragungen: %1/%2</translation>
    </message>
    <message>
        <source>Connect to station to see current status</source>
        <translation>Verbinden Sie sich mit der Station, um den aktuellen Status zu sehen</translation>
    </message>
    <message>
        <source>A station name may not be empty, longer than %1 characters or span more than one line, and may not contain any of these characters: %2</source>
        <translation>Ein Stationsname darf nicht leer, länger als %1 Zeichen oder mehrzeilig sein und keines dieser Zeichen enthalten: %2</translation>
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
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Dash</source>
        <comment>Abbreviation for Dashboard tab</comment>
        <translation>Dash</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Measure</source>
        <comment>Abbreviation for Measurements tab</comment>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>Abbreviation for Data tab</comment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Communications</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Comms</source>
        <comment>Abbreviation for Communications tab</comment>
        <translation>Komm.</translation>
    </message>
    <message>
        <source>Other Setup</source>
        <translation>Weitere Konfiguration</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Abbreviation for Other Setup tab</comment>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Diags</source>
        <comment>Abbreviation for Diagnostics tab</comment>
        <translation>Diagn.</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>Menu item</comment>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Export Corvane 3 (XML)...</source>
        <comment>Menu item</comment>
        <translation>Corvane 3 exportieren (XML)...</translation>
    </message>
    <message>
        <source>Export Setup...</source>
        <comment>Menu item</comment>
        <translation>Konfiguration exportieren...</translation>
    </message>
    <message>
        <source>Save received setup in Quillmar?</source>
        <translation>Empfangene Konfiguration in Quillmar speichern?</translation>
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
        <source>The setup contains the following errors. Please correct the errors before exporting the setup.</source>
        <translation>Die Konfiguration enthält die folgenden Fehler. Bitte beheben Sie die Fehler, bevor Sie die Konfiguration exportieren.</translation>
    </message>
    <message>
        <source>The setup contains the following warnings. Do you want to export the setup anyway?</source>
        <translation>Die Konfiguration enthält die folgenden Warnungen. Möchten Sie die Konfiguration trotzdem exportieren?</translation>
    </message>
    <message>
        <source>The setup contains the following errors and warnings. Please correct the errors before exporting the setup.</source>
        <translation>Die Konfiguration enthält die folgenden Fehler und Warnungen. Bitte beheben Sie die Fehler, bevor Sie die Konfiguration exportieren.</translation>
    </message>
    <message>
        <source>Export Setup</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <source>The firmware does not support the &quot;Processed Value&quot; measurement type. Please upgrade the firmware!</source>
        <translation>Die Firmware unterstützt den Messungstyp „Verarbeiteter Wert“ nicht. Bitte aktualisieren Sie die Firmware!</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>konfiguration</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten. Ist das Ziel schreibgeschützt?</translation>
    </message>
</context>
<context>
    <name>TMrvDownloader</name>
    <message>
        <source>The station&apos;s reply could not be decompressed (%1).</source>
        <translation>Die Antwort der Station konnte nicht entpackt werden (%1).</translation>
    </message>
    <message>
        <source>The station&apos;s reply ended before its compressed data was complete.</source>
        <translation>Die Antwort der Station endete, bevor ihre komprimierten Daten vollständig waren.</translation>
    </message>
    <message>
        <source>The station&apos;s log could not be read: %1</source>
        <translation>Das Log der Station konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Decoding...</source>
        <translation>Decodierung...</translation>
    </message>
    <message>
        <source>The station&apos;s log ended before its document was complete.</source>
        <translation>Das Log der Station endete, bevor sein Dokument vollständig war.</translation>
    </message>
    <message>
        <source>Downloading events...</source>
        <translation>Ereignisse werden heruntergeladen...</translation>
    </message>
    <message>
        <source>The station&apos;s event list could not be read; the downloaded readings are kept.</source>
        <translation>Die Ereignisliste der Station konnte nicht gelesen werden; die heruntergeladenen Messwerte bleiben erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s event list could only be read in part (%n event(s)); the downloaded readings are kept.</source>
        <translation>
            <numerusform>Die Ereignisliste der Station konnte nur teilweise gelesen werden (%n Ereignis); die heruntergeladenen Messwerte bleiben erhalten.</numerusform>
            <numerusform>Die Ereignisliste der Station konnte nur teilweise gelesen werden (%n Ereignisse); die heruntergeladenen Messwerte bleiben erhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s log could only be read in part (%n reading(s)); the readings read before the fault are kept.</source>
        <translation>
            <numerusform>Das Log der Station konnte nur teilweise gelesen werden (%n Messwert); die vor dem Fehler gelesenen Messwerte bleiben erhalten.</numerusform>
            <numerusform>Das Log der Station konnte nur teilweise gelesen werden (%n Messwerte); die vor dem Fehler gelesenen Messwerte bleiben erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station answered the log request without a log: %1</source>
        <translation>Die Station hat die Log-Anfrage ohne Log beantwortet: %1</translation>
    </message>
</context>
<context>
    <name>TMrvEditorPartners</name>
    <message>
        <source>%1: the text holds characters that are not allowed there and was not taken.</source>
        <translation>%1: Der Text enthält dort nicht zulässige Zeichen und wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1: the value must lie between %2 and %3. The value was not changed.</source>
        <translation>%1: Der Wert muss zwischen %2 und %3 liegen. Der Wert wurde nicht geändert.</translation>
    </message>
    <message>
        <source>%1: at most %2 characters. The text was not taken.</source>
        <translation>%1: höchstens %2 Zeichen. Der Text wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>%1: at least %2, set to %2.</source>
        <translation>%1: mindestens %2, auf %2 gesetzt.</translation>
    </message>
    <message>
        <source>%1: at most %2, set to %2.</source>
        <translation>%1: höchstens %2, auf %2 gesetzt.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no time of day; a time from 00:00:00 to 23:59:59 is taken. The time stays as it was.</source>
        <translation>%1: „%2“ ist keine Uhrzeit; eine Zeit von 00:00:00 bis 23:59:59 wird angenommen. Die Zeit bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>TMrvGetSetup</name>
    <message>
        <source>Retrieving setup...</source>
        <translation>Konfiguration wird abgerufen...</translation>
    </message>
    <message>
        <source>The station did not announce the size of its setup. Its reply was: %1</source>
        <translation>Die Station hat die Größe ihrer Konfiguration nicht angegeben. Ihre Antwort war: %1</translation>
    </message>
    <message>
        <source>The station announced no valid size for its setup.</source>
        <translation>Die Station hat keine gültige Größe für ihre Konfiguration angegeben.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes had arrived when the transfer ended (%3).</source>
        <translation>%1 von %2 Bytes waren angekommen, als die Übertragung endete (%3).</translation>
    </message>
</context>
<context>
    <name>TMrvIpServer</name>
    <message>
        <source>Server name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Both Servers</source>
        <translation>Beide Server</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Data path</source>
        <translation>Datenpfad</translation>
    </message>
    <message>
        <source>Command path</source>
        <translation>Befehlspfad</translation>
    </message>
    <message>
        <source>Acknowledge path</source>
        <translation>Bestätigungspfad</translation>
    </message>
    <message>
        <source>Alarm path</source>
        <translation>Alarmpfad</translation>
    </message>
    <message>
        <source>Configuration path</source>
        <translation>Konfigurationspfad</translation>
    </message>
    <message>
        <source>Firmware path</source>
        <translation>Firmwarepfad</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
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
        <translation>Mit „%1“ davor wäre die Serveradresse länger als %2 Zeichen. Kürzen Sie zuerst die Adresse; der Servertyp wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Server address: at most %1 characters, the &quot;%2&quot; in front included. The address was not changed.</source>
        <translation>Serveradresse: höchstens %1 Zeichen, einschließlich „%2“ davor. Die Adresse wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Serverport</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>With FTP command paths the data path may have at most %1 characters, so that its longest command path (the data path and &quot;/firmware&quot;) fits into the %2 characters the logger keeps.</source>
        <translation>Mit FTP-Befehlspfaden darf der Datenpfad höchstens %1 Zeichen haben, damit sein längster Befehlspfad (der Datenpfad und „/firmware“) in die %2 Zeichen passt, die der Logger speichert.</translation>
    </message>
    <message>
        <source>The FTP command paths were not turned on.</source>
        <translation>Die FTP-Befehlspfade wurden nicht eingeschaltet.</translation>
    </message>
    <message>
        <source>The data path was not changed.</source>
        <translation>Der Datenpfad wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Workspace number</source>
        <translation>Arbeitsbereichsnummer</translation>
    </message>
    <message>
        <source>The script paths the server had before were put back.</source>
        <translation>Die Skriptpfade, die der Server vorher hatte, wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>The configuration backup was taken off the transmission: it goes to an HTTP or HTTPS server only.</source>
        <translation>Die Konfigurationssicherung wurde von der Übertragung entfernt: Sie geht nur an einen HTTP- oder HTTPS-Server.</translation>
    </message>
    <message>
        <source>Server address: at most %1 characters. The address was not changed.</source>
        <translation>Serveradresse: höchstens %1 Zeichen. Die Adresse wurde nicht geändert.</translation>
    </message>
    <message>
        <source>An %1 server is reached by its address without a scheme: &quot;%2&quot; was taken off the server address.</source>
        <translation>Ein %1-Server wird über seine Adresse ohne Schema erreicht: „%2“ wurde von der Serveradresse entfernt.</translation>
    </message>
    <message>
        <source>Workspace ID</source>
        <translation>Arbeitsbereichs-ID</translation>
    </message>
</context>
<context>
    <name>TMrvIpTransmission</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semi-colon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Error value</source>
        <translation>Fehlerwert</translation>
    </message>
    <message>
        <source>Optional column</source>
        <translation>Zusätzliche Spalte</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Transmission name</source>
        <translation>Name der Übertragung</translation>
    </message>
    <message>
        <source>Last transmission</source>
        <translation>Letzte Übertragung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Transmission counts</source>
        <translation>Übertragungszähler</translation>
    </message>
    <message>
        <source>Total successful</source>
        <translation>Erfolgreich gesamt</translation>
    </message>
    <message>
        <source>Total failed</source>
        <translation>Fehlgeschlagen gesamt</translation>
    </message>
    <message>
        <source>Transmit now? Press Yes to proceed.</source>
        <translation>Jetzt übertragen? Drücken Sie Ja, um fortzufahren.</translation>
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
        <source>The transmission is still running — use &quot;Last TX Result&quot; later to see how it ended.</source>
        <translation>Die Übertragung läuft noch – sehen Sie später mit „Letztes TX-Ergebnis“ nach, wie sie ausging.</translation>
    </message>
    <message>
        <source>The logger&apos;s last reply: %1</source>
        <translation>Letzte Antwort des Loggers: %1</translation>
    </message>
</context>
<context>
    <name>TMrvIpTransmissionListModel</name>
    <message>
        <source>The IP Transmissions list is full!</source>
        <translation>Die Liste der IP-Übertragungen ist voll!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>TMrvManualEntry</name>
    <message>
        <source>No connection to the station.</source>
        <translation>Keine Verbindung zur Station.</translation>
    </message>
    <message>
        <source>An error occurred retrieving the current value. Please try again.</source>
        <translation>Beim Abrufen des aktuellen Werts ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The setup must be sent before entering a value! Send setup and continue with entry?</source>
        <translation>Die Konfiguration muss vor der Eingabe eines Werts gesendet werden! Konfiguration senden und mit der Eingabe fortfahren?</translation>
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
        <source>The channel number &quot;%1&quot; cannot be sent to the station. Please change it and send the setup first.</source>
        <translation>Die Kanalnummer „%1“ kann nicht an die Station gesendet werden. Bitte ändern Sie sie und senden Sie zuerst die Konfiguration.</translation>
    </message>
    <message>
        <source>Retrieving current value...</source>
        <translation>Aktueller Wert wird abgerufen...</translation>
    </message>
    <message>
        <source>Sending new value...</source>
        <translation>Neuer Wert wird gesendet...</translation>
    </message>
    <message>
        <source>An error occurred during manual entry: </source>
        <translation>Bei der manuellen Eingabe ist ein Fehler aufgetreten: </translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Aktuelle Daten werden abgerufen...</translation>
    </message>
    <message>
        <source>The measurement %1 is no longer in the setup, so no value can be entered for it.</source>
        <translation>Die Messung %1 ist nicht mehr in der Konfiguration, daher kann für sie kein Wert eingegeben werden.</translation>
    </message>
    <message>
        <source>Manual entry is not enabled for the measurement %1.</source>
        <translation>Die manuelle Eingabe ist für die Messung %1 nicht aktiviert.</translation>
    </message>
    <message>
        <source>The value must lie between %1 and %2, the range of this measurement. Nothing was sent.</source>
        <translation>Der Wert muss zwischen %1 und %2 liegen, dem Bereich dieser Messung. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Allowed: %1 to %2</source>
        <translation>Zulässig: %1 bis %2</translation>
    </message>
</context>
<context>
    <name>TMrvMeasurements</name>
    <message>
        <source>Limit</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Delete all limits?</source>
        <translation>Alle Grenzwerte löschen?</translation>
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
        <source>No connection to the station.</source>
        <translation>Keine Verbindung zur Station.</translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Aktuelle Daten werden abgerufen...</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before forcing a new measurement?</source>
        <translation>Die Konfiguration wurde geändert! Möchten Sie die Konfiguration senden, bevor eine neue Messung erzwungen wird?</translation>
    </message>
    <message>
        <source>The channel number %1 cannot be sent to the logger: this channel cannot be measured.</source>
        <translation>Die Kanalnummer %1 kann nicht an den Logger gesendet werden: Dieser Kanal kann nicht gemessen werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Waiting for result...</source>
        <translation>Warten auf Ergebnis...</translation>
    </message>
    <message>
        <source>Response to measurement command was empty!</source>
        <translation>Die Antwort auf den Messbefehl war leer!</translation>
    </message>
    <message>
        <source>An error occurred parsing the result of the forced measurement</source>
        <translation>Beim Auswerten des Ergebnisses der erzwungenen Messung ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Timed-out waiting for measurement to complete. Press Refresh to see an updated value when you expect the measurement to complete.</source>
        <translation>Zeitüberschreitung beim Warten auf das Ende der Messung. Wählen Sie Aktualisieren, wenn die Messung abgeschlossen sein sollte, um den aktuellen Wert zu sehen.</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with live poll?</source>
        <translation>Die Konfiguration wurde geändert! Mit der Live-Abfrage fortfahren?</translation>
    </message>
    <message>
        <source>The storage delta cannot be negative. The value was not changed.</source>
        <translation>Das Speicherdelta kann nicht negativ sein. Der Wert wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>The channel number %1 is already used by the channel &quot;%2&quot;. The number was not changed.</source>
        <translation>Die Kanalnummer %1 wird bereits vom Kanal „%2“ verwendet. Die Nummer wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Erdbeschleunigung</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Right digits</source>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Min good values</source>
        <translation>Min. gültige Werte</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Tolerance count</source>
        <translation>Toleranzanzahl</translation>
    </message>
    <message>
        <source>Gradient threshold</source>
        <translation>Gradientenschwelle</translation>
    </message>
    <message>
        <source>Gradient deadtime</source>
        <translation>Gradienten-Totzeit</translation>
    </message>
    <message>
        <source>Storage delta</source>
        <translation>Speicherdelta</translation>
    </message>
</context>
<context>
    <name>TMrvMeasurementsListModel</name>
    <message>
        <source>The measurements list is full!</source>
        <translation>Die Liste der Messungen ist voll!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Processed Value</source>
        <translation>Verarbeiteter Wert</translation>
    </message>
    <message>
        <source>Logger Humidity</source>
        <translation>Loggerfeuchte</translation>
    </message>
    <message>
        <source>Distance to Water</source>
        <translation>Abstand zum Wasser</translation>
    </message>
    <message>
        <source>Water Temperature</source>
        <translation>Wassertemperatur</translation>
    </message>
    <message>
        <source>Supply Voltage</source>
        <translation>Versorgungsspannung</translation>
    </message>
    <message>
        <source>Power Consumption</source>
        <translation>Leistungsaufnahme</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Delete this measurement?</source>
        <translation>Diese Messung löschen?</translation>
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
    <name>TMrvModemSettings</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Carrier code</source>
        <translation>Netzbetreibercode</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Provider name</source>
        <translation>Anbietername</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Access number</source>
        <translation>Einwahlnummer</translation>
    </message>
    <message>
        <source>Save current settings in providers database? This will ensure these settings are available for future selection.</source>
        <translation>Aktuelle Einstellungen in der Anbieterdatenbank speichern? Dadurch stehen diese Einstellungen künftig zur Auswahl.</translation>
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
        <source>The settings were not saved in the providers database: %1</source>
        <translation>Die Einstellungen wurden nicht in der Anbieterdatenbank gespeichert: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete current settings from providers database?</source>
        <translation>Aktuelle Einstellungen aus der Anbieterdatenbank löschen?</translation>
    </message>
    <message>
        <source>The settings were not deleted from the providers database: %1</source>
        <translation>Die Einstellungen wurden nicht aus der Anbieterdatenbank gelöscht: %1</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Ausnahmen</translation>
    </message>
    <message>
        <source>Retrieving diagnostics...</source>
        <translation>Diagnose wird abgerufen...</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Zeitüberschreitung beim Warten auf eine Antwort.</translation>
    </message>
    <message>
        <source>The APN is now empty. Without one the logger cannot reach its server over the cellular network: choose a provider from the list or type the APN.</source>
        <translation>Der APN ist jetzt leer. Ohne APN erreicht der Logger seinen Server über das Mobilfunknetz nicht: Wählen Sie einen Anbieter aus der Liste oder geben Sie den APN ein.</translation>
    </message>
</context>
<context>
    <name>TMrvOtherSetup</name>
    <message>
        <source>This change will break the link back to Corvane 3! Continue with change to Station ID?</source>
        <translation>Durch diese Änderung geht die Verknüpfung zu Corvane 3 verloren! Mit der Änderung der Stations-ID fortfahren?</translation>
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
        <source>A station named &quot;%1&quot; already exists. Please name the station using a unique name.</source>
        <translation>Eine Station mit dem Namen „%1“ existiert bereits. Bitte geben Sie der Station einen eindeutigen Namen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A station name must have 1 to %1 characters: letters A to Z, digits, blanks and signs other than %2</source>
        <translation>Ein Stationsname muss 1 bis %1 Zeichen haben: Buchstaben A bis Z, Ziffern, Leerzeichen und andere Zeichen als %2</translation>
    </message>
    <message>
        <source>Set latitude and longitude using current location?</source>
        <translation>Breiten- und Längengrad anhand des aktuellen Standorts festlegen?</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>Stations-ID</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>Zeitserver</translation>
    </message>
</context>
<context>
    <name>TMrvPasswordDlg</name>
    <message>
        <source>Clearing the password will disable password protection. Continue clearing the password?</source>
        <translation>Durch das Löschen des Passworts wird der Passwortschutz deaktiviert. Passwort wirklich löschen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The password must be between 8 and 64 characters.</source>
        <translation>Das Passwort muss zwischen 8 und 64 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The password may only contain letters, digits and these characters: %1</source>
        <translation>Das Passwort darf nur Buchstaben, Ziffern und diese Zeichen enthalten: %1</translation>
    </message>
</context>
<context>
    <name>TMrvProxySettings</name>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Ausnahmen</translation>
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
        <translation>Konfiguration wird gesendet...</translation>
    </message>
    <message>
        <source>The station did not accept the setup. Its reply was: %1</source>
        <translation>Die Station hat die Konfiguration nicht angenommen. Ihre Antwort war: %1</translation>
    </message>
    <message>
        <source>Configuring station...</source>
        <translation>Station wird konfiguriert...</translation>
    </message>
    <message>
        <source>The station did not confirm the new setup. Its reply was: %1</source>
        <translation>Die Station hat die neue Konfiguration nicht bestätigt. Ihre Antwort war: %1</translation>
    </message>
    <message>
        <source>Setup sent, waiting...</source>
        <translation>Konfiguration gesendet, warte...</translation>
    </message>
    <message>
        <source>The station did not confirm the new setup in time. The setup was sent completely — check the station&apos;s setup at the next connect.</source>
        <translation>Die Station hat die neue Konfiguration nicht rechtzeitig bestätigt. Die Konfiguration wurde vollständig gesendet – prüfen Sie die Konfiguration der Station beim nächsten Verbinden.</translation>
    </message>
    <message>
        <source>The station refused the new setup and keeps the setup it had. It reported: %1</source>
        <translation>Die Station hat die neue Konfiguration abgelehnt und behält ihre bisherige Konfiguration. Ihre Meldung: %1</translation>
    </message>
    <message>
        <source>The station did not confirm the new setup.</source>
        <translation>Die Station hat die neue Konfiguration nicht bestätigt.</translation>
    </message>
    <message>
        <source>The setup was sent completely — check the station&apos;s setup at the next connect.</source>
        <translation>Die Konfiguration wurde vollständig gesendet – prüfen Sie die Konfiguration der Station beim nächsten Verbinden.</translation>
    </message>
</context>
<context>
    <name>TMrvSetupStatusDlg</name>
    <message>
        <source>Send Setup</source>
        <translation>Konfiguration senden</translation>
    </message>
    <message>
        <source>No errors or warnings were found in the setup.</source>
        <translation>In der Konfiguration wurden keine Fehler oder Warnungen gefunden.</translation>
    </message>
    <message>
        <source>The setup contains the following errors. Please correct the errors before sending the setup.</source>
        <translation>Die Konfiguration enthält die folgenden Fehler. Bitte korrigieren Sie die Fehler, bevor Sie die Konfiguration senden.</translation>
    </message>
    <message>
        <source>The setup contains the following warnings. Do you want to send the setup anyway?</source>
        <translation>Die Konfiguration enthält die folgenden Warnungen. Möchten Sie die Konfiguration trotzdem senden?</translation>
    </message>
    <message>
        <source>The setup contains the following errors and warnings. Please correct the errors before sending the setup.</source>
        <translation>Die Konfiguration enthält die folgenden Fehler und Warnungen. Bitte korrigieren Sie die Fehler, bevor Sie die Konfiguration senden.</translation>
    </message>
</context>
<context>
    <name>TMrvSmsCommands</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Additional text</source>
        <translation>Zusatztext</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Scheduled time</source>
        <translation>Geplante Zeit</translation>
    </message>
</context>
<context>
    <name>TMrvSmsTransmission</name>
    <message>
        <source>Phone number 1</source>
        <translation>Telefonnummer 1</translation>
    </message>
    <message>
        <source>Phone number 2</source>
        <translation>Telefonnummer 2</translation>
    </message>
    <message>
        <source>Plovex Binary</source>
        <translation>Plovex Binär</translation>
    </message>
    <message>
        <source>Plovex Text</source>
        <translation>Plovex Text</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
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
        <source>The station accepted the SMS test.</source>
        <translation>Die Station hat den SMS-Test angenommen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Max. message count</source>
        <translation>Max. Anzahl Nachrichten</translation>
    </message>
</context>
<context>
    <name>TMrvSmsTransmissionListModel</name>
    <message>
        <source>The SMS Transmissions list is full!</source>
        <translation>Die Liste der SMS-Übertragungen ist voll!</translation>
    </message>
</context>
<context>
    <name>TMrvTransmissionEditor</name>
    <message>
        <source>The setup has changed! If you transmit now, the data sent won&apos;t reflect the pending changes. Do you still want to transmit now?</source>
        <translation>Die Konfiguration wurde geändert! Wenn Sie jetzt senden, berücksichtigen die gesendeten Daten die ausstehenden Änderungen nicht. Trotzdem jetzt senden?</translation>
    </message>
    <message>
        <source>Transmit now? This will cause Quillmar to disconnect from the station. Press Yes to proceed.</source>
        <translation>Jetzt senden? Quillmar trennt dabei die Verbindung zur Station. Drücken Sie Ja, um fortzufahren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Zeitüberschreitung beim Warten auf eine Antwort.</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <translation>Geplante Zeit</translation>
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
        <translation>Neue Übertragung hinzufügen?</translation>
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
        <source>Delete this transmission?</source>
        <translation>Diese Übertragung löschen?</translation>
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
        <translation>Übertragung läuft.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Checking for completion...</source>
        <translation>Prüfe, ob die Übertragung beendet ist...</translation>
    </message>
    <message>
        <source>Initializing BLE.</source>
        <translation>BLE wird initialisiert.</translation>
    </message>
</context>
<context>
    <name>TMrvUpgrade</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Upgrade using %1?</source>
        <translation>Mit %1 aktualisieren?</translation>
    </message>
    <message>
        <source>The firmware included with this version of Quillmar is not a valid upgrade file.</source>
        <translation>Die in dieser Version von Quillmar enthaltene Firmware ist keine gültige Update-Datei.</translation>
    </message>
    <message>
        <source>The firmware version of the station is not known. Upgrade to %1?</source>
        <translation>Die Firmware-Version der Station ist nicht bekannt. Auf %1 aktualisieren?</translation>
    </message>
    <message>
        <source>The firmware included with this version of Quillmar will downgrade the firmware to %1. Continue with downgrade?</source>
        <translation>Die in dieser Version von Quillmar enthaltene Firmware stuft die Firmware auf %1 herab. Downgrade fortsetzen?</translation>
    </message>
    <message>
        <source>Upgrade to %1?</source>
        <translation>Auf %1 aktualisieren?</translation>
    </message>
    <message>
        <source>Select Upgrade</source>
        <translation>Update auswählen</translation>
    </message>
    <message>
        <source>BIN Files (*.bin)</source>
        <translation>BIN-Dateien (*.bin)</translation>
    </message>
    <message>
        <source>The selected file does not appear to be a valid upgrade file.</source>
        <translation>Die ausgewählte Datei scheint keine gültige Update-Datei zu sein.</translation>
    </message>
    <message>
        <source>The firmware version of the station is not known. Continue with upgrade?</source>
        <translation>Die Firmware-Version der Station ist nicht bekannt. Update fortsetzen?</translation>
    </message>
    <message>
        <source>The selected file will downgrade the firmware to a lower version. Continue with downgrade?</source>
        <translation>Die ausgewählte Datei stuft die Firmware auf eine niedrigere Version herab. Downgrade fortsetzen?</translation>
    </message>
    <message>
        <source>Failed opening and/or reading upgrade file</source>
        <translation>Update-Datei konnte nicht geöffnet und/oder gelesen werden</translation>
    </message>
    <message>
        <source>No command client</source>
        <translation>Kein Befehls-Client</translation>
    </message>
    <message>
        <source>Initiating upgrade...</source>
        <translation>Update wird gestartet...</translation>
    </message>
    <message>
        <source>Transferring...</source>
        <translation>Übertragung läuft...</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>Übertragung abgeschlossen!</translation>
    </message>
    <message>
        <source>Preparing to flash...</source>
        <translation>Flashen wird vorbereitet...</translation>
    </message>
    <message>
        <source> max sec</source>
        <translation> max. s</translation>
    </message>
    <message>
        <source>Station reported transfer error: %1</source>
        <translation>Die Station meldet einen Übertragungsfehler: %1</translation>
    </message>
    <message>
        <source>Flashing image...</source>
        <translation>Image wird geflasht...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Verbindung wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Requesting version...</source>
        <translation>Version wird angefordert...</translation>
    </message>
    <message>
        <source>Version mismatch! The upgrade may have failed!</source>
        <translation>Versionen stimmen nicht überein! Das Update ist möglicherweise fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Timed out waiting to reconnect! Try again?</source>
        <translation>Zeitüberschreitung beim Warten auf die erneute Verbindung! Erneut versuchen?</translation>
    </message>
    <message>
        <source>The station does not know the upgrade command; it answered &quot;%1&quot;. Nothing was sent.</source>
        <translation>Die Station kennt den Aktualisierungsbefehl nicht; sie antwortete „%1“. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>It answered &quot;%1&quot;.</source>
        <translation>Sie antwortete „%1“.</translation>
    </message>
    <message>
        <source>The station still runs %1 and did not acknowledge the image: the upgrade could not be confirmed.</source>
        <translation>Die Station läuft weiter mit %1 und hat das Abbild nicht bestätigt: Die Aktualisierung konnte nicht bestätigt werden.</translation>
    </message>
    <message>
        <source>Upgrade complete: now %1</source>
        <translation>Aktualisierung abgeschlossen: jetzt %1</translation>
    </message>
    <message>
        <source>The station did not report its version after the upgrade:
%1
Try again?</source>
        <translation>Die Station hat nach der Aktualisierung ihre Version nicht gemeldet:
%1
Erneut versuchen?</translation>
    </message>
    <message>
        <source>The firmware has been sent; the station checks and flashes it, and that cannot be stopped. Stop waiting for the station? Whether the upgrade succeeded is then not checked.</source>
        <translation>Die Firmware wurde gesendet; die Station prüft und schreibt sie, und das lässt sich nicht abbrechen. Nicht mehr auf die Station warten? Ob die Aktualisierung gelungen ist, wird dann nicht geprüft.</translation>
    </message>
    <message>
        <source>The Bluetooth connection to the station could not be made. It may still be restarting; check that it is switched on and within Bluetooth range.</source>
        <translation>Die Bluetooth-Verbindung zur Station kam nicht zustande. Sie startet vielleicht noch neu; prüfen Sie, ob sie eingeschaltet und in Bluetooth-Reichweite ist.</translation>
    </message>
    <message>
        <source>The station refused the firmware image: %1

Nothing was flashed; the station still runs %2.</source>
        <translation>Die Station hat das Firmware-Abbild abgelehnt: %1

Es wurde nichts geflasht; die Station läuft weiter mit %2.</translation>
    </message>
    <message>
        <source>the firmware it had</source>
        <translation>der bisherigen Firmware</translation>
    </message>
    <message>
        <source>The station took the firmware image and was flashing it, but has not answered since.</source>
        <translation>Die Station hat das Firmware-Abbild angenommen und geflasht, antwortet seitdem aber nicht.</translation>
    </message>
    <message>
        <source>The firmware image was sent, but the station has not answered since.</source>
        <translation>Das Firmware-Abbild wurde gesendet, aber die Station antwortet seitdem nicht.</translation>
    </message>
    <message>
        <source>Whether the upgrade succeeded is not known. Connect to the station again in a few minutes and check its firmware version under Diagnostics.</source>
        <translation>Ob die Aktualisierung gelungen ist, ist nicht bekannt. Verbinden Sie sich in einigen Minuten erneut mit der Station und prüfen Sie ihre Firmware-Version unter Diagnose.</translation>
    </message>
</context>
<context>
    <name>TNonDefaultsDeviceView</name>
    <message>
        <source>Save received setup in Quillmar?</source>
        <translation>Empfangene Konfiguration in Quillmar speichern?</translation>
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
        <source>Send setup to station?</source>
        <translation>Konfiguration an die Station senden?</translation>
    </message>
    <message>
        <source>Preparing to send setup...</source>
        <translation>Senden der Konfiguration wird vorbereitet...</translation>
    </message>
    <message>
        <source>Sending setup...</source>
        <translation>Konfiguration wird gesendet...</translation>
    </message>
    <message>
        <source>Verifying setup...</source>
        <translation>Konfiguration wird überprüft...</translation>
    </message>
    <message>
        <source>One or more setup changes failed! Differences:</source>
        <translation>Eine oder mehrere Konfigurationsänderungen sind fehlgeschlagen! Unterschiede:</translation>
    </message>
    <message>
        <source>The setup was sent, but the station&apos;s answer when it was checked is not a setup: %1

The changes stay pending in Quillmar. Get the setup from the station to see what it holds.</source>
        <translation>Das Setup wurde gesendet, aber die Antwort der Station bei der Prüfung ist kein Setup: %1

Die Änderungen bleiben in Quillmar ausstehend. Holen Sie das Setup von der Station, um zu sehen, was sie enthält.</translation>
    </message>
    <message>
        <source>This will clear the status and the transmission counts. Proceed?</source>
        <translation>Dadurch werden der Status und die Übertragungszähler gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Clearing status...</source>
        <translation>Status wird gelöscht...</translation>
    </message>
    <message>
        <source>Station</source>
        <comment>Menu item</comment>
        <translation>Station</translation>
    </message>
    <message>
        <source>Log In...</source>
        <comment>Menu item</comment>
        <translation>Anmelden...</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <comment>Menu item</comment>
        <translation>Passwort ändern...</translation>
    </message>
    <message>
        <source>A station named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Eine Station mit dem Namen „%1“ existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>TNonDefaultsScriptDeviceView</name>
    <message>
        <source>Checking script CRC...</source>
        <translation>Skript-CRC wird geprüft...</translation>
    </message>
    <message>
        <source>Checking script save...</source>
        <translation>Speicherung des Skripts wird geprüft...</translation>
    </message>
    <message>
        <source>The station script cannot be transferred from this page.</source>
        <translation>Das Stationsskript kann nicht von dieser Seite aus übertragen werden.</translation>
    </message>
    <message>
        <source>Caution: The script load was interrupted, which may have cleared the script in the station. Either retry the script load, or to restore the original script, reboot the station, reconnect, and get the setup.</source>
        <translation>Achtung: Das Laden des Skripts wurde unterbrochen, wodurch das Skript in der Station gelöscht worden sein kann. Wiederholen Sie entweder das Laden des Skripts oder starten Sie die Station neu, verbinden Sie sich erneut und rufen Sie die Konfiguration ab, um das ursprüngliche Skript wiederherzustellen.</translation>
    </message>
    <message>
        <source>Retrieving script...</source>
        <translation>Skript wird abgerufen...</translation>
    </message>
    <message>
        <source>The station could not send its script (%1). The script in Quillmar is kept and the setup was not taken from the station.</source>
        <translation>Die Station konnte ihr Skript nicht senden (%1). Das Skript in Quillmar bleibt erhalten und die Konfiguration wurde nicht von der Station übernommen.</translation>
    </message>
    <message>
        <source>The imported setup appears to rely on a script. Press OK to import the script file.</source>
        <translation>Die importierte Konfiguration scheint ein Skript zu benötigen. Wählen Sie OK, um die Skriptdatei zu importieren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Script Files (*.py)</source>
        <translation>Skriptdateien (*.py)</translation>
    </message>
    <message>
        <source>The setup consists of both a settings file and a script file. The settings file is saved first, followed by the script file. Press OK to continue.</source>
        <translation>Die Konfiguration besteht aus einer Einstellungsdatei und einer Skriptdatei. Zuerst wird die Einstellungsdatei gespeichert, danach die Skriptdatei. Wählen Sie OK, um fortzufahren.</translation>
    </message>
    <message>
        <source>When finished saving the setup, press OK to save the script</source>
        <translation>Wenn die Konfiguration gespeichert ist, wählen Sie OK, um das Skript zu speichern</translation>
    </message>
    <message>
        <source>script</source>
        <translation>script</translation>
    </message>
    <message>
        <source>PY Files (*.py)</source>
        <translation>PY-Dateien (*.py)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten. Ist das Ziel schreibgeschützt?</translation>
    </message>
</context>
<context>
    <name>TNonDefaultsSetup</name>
    <message>
        <source>The setting %1 cannot take the character &quot;%2&quot;: stations keep their setup in the Western European (Latin-1) character set. The setting keeps its previous value.</source>
        <translation>Die Einstellung %1 kann das Zeichen „%2“ nicht aufnehmen: Stationen speichern ihre Konfiguration im westeuropäischen Zeichensatz (Latin-1). Die Einstellung behält ihren bisherigen Wert.</translation>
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
        <translation>Die Einstellung %1 kann das Zeichen „%2“ nicht aufnehmen: Stationen speichern ihre Konfiguration im westeuropäischen Zeichensatz (Latin-1). Die Konfiguration wurde nicht importiert.</translation>
    </message>
    <message>
        <source>A %1 station does not have these settings; they are left out of the import:</source>
        <translation>Eine Station vom Typ %1 hat diese Einstellungen nicht; sie werden nicht importiert:</translation>
    </message>
</context>
<context>
    <name>TNumberInput</name>
    <message>
        <source>Please enter a number. The value was not changed.</source>
        <translation>Bitte geben Sie eine Zahl ein. Der Wert wurde nicht geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number. The value was not changed.</source>
        <translation>„%1“ ist keine ganze Zahl. Der Wert wurde nicht geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. The value was not changed.</source>
        <translation>„%1“ ist keine Zahl. Der Wert wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>TPexarDeviceView</name>
    <message>
        <source>Retrieving station name...</source>
        <translation>Stationsname wird abgerufen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dash</source>
        <comment>Abbreviation for Dashboard tab</comment>
        <translation>Dash</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>Abbreviation for Setup tab</comment>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>Abbreviation for Data tab</comment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Diags</source>
        <comment>Abbreviation for Diagnostics tab</comment>
        <translation>Diagn</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
</context>
<context>
    <name>TPexarDownloader</name>
    <message>
        <source>Downloading events...</source>
        <translation>Ereignisse werden heruntergeladen...</translation>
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
    <name>TQV3AntennaAim</name>
    <message>
        <source>Other (enter longitude)</source>
        <translation>Andere (Längengrad eingeben)</translation>
    </message>
    <message>
        <source>lat/lon source: manual entry</source>
        <translation>Quelle Breite/Länge: manuelle Eingabe</translation>
    </message>
    <message>
        <source>The station latitude must lie between -90 and 90 degrees.</source>
        <translation>Der Breitengrad der Station muss zwischen -90 und 90 Grad liegen.</translation>
    </message>
    <message>
        <source>Getting GPS status...</source>
        <translation>GPS-Status wird abgerufen...</translation>
    </message>
    <message>
        <source>An error occurred parsing GPS info. Is GPS antenna connected to Quavon?</source>
        <translation>Fehler beim Auswerten der GPS-Informationen. Ist die GPS-Antenne an Quavon angeschlossen?</translation>
    </message>
    <message>
        <source>lat/lon source: Quavon3 GPS</source>
        <translation>Quelle Breite/Länge: Quavon3 GPS</translation>
    </message>
    <message>
        <source>lat/lon source: local device</source>
        <translation>Quelle Breite/Länge: lokales Gerät</translation>
    </message>
</context>
<context>
    <name>TQV3CellDiags</name>
    <message>
        <source>&quot;%1&quot; is not a phone number. Enter digits only, optionally starting with &quot;+&quot;, at most %2 digits.</source>
        <translation>„%1“ ist keine Telefonnummer. Geben Sie nur Ziffern ein, optional mit „+“ am Anfang, höchstens %2 Ziffern.</translation>
    </message>
    <message>
        <source>Sending SMS...</source>
        <translation>SMS wird gesendet...</translation>
    </message>
    <message>
        <source>Send SMS message has been requested.</source>
        <translation>Das Senden der SMS wurde angefordert.</translation>
    </message>
</context>
<context>
    <name>TQV3Dashboard</name>
    <message>
        <source>Station time: %1</source>
        <translation>Stationszeit: %1</translation>
    </message>
    <message>
        <source>RECORDING OFF</source>
        <translation>AUFZEICHNUNG AUS</translation>
    </message>
    <message>
        <source>Recording since: %1</source>
        <translation>Aufzeichnung seit: %1</translation>
    </message>
    <message>
        <source>Measurements enabled: %1/%2</source>
        <translation>Aktivierte Messungen: %1/%2</translation>
    </message>
    <message>
        <source>Measurements enabled: ?/%1</source>
        <translation>Aktivierte Messungen: ?/%1</translation>
    </message>
    <message>
        <source>Alarm status: %1</source>
        <translation>Alarmstatus: %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Battery voltage: </source>
        <translation>Batteriespannung: </translation>
    </message>
    <message>
        <source>Battery under load: </source>
        <translation>Batterie unter Last: </translation>
    </message>
    <message>
        <source>Connect to station to see current status</source>
        <translation>Verbinden Sie sich mit der Station, um den aktuellen Status zu sehen</translation>
    </message>
    <message>
        <source>All measurements are disabled</source>
        <translation>Alle Messungen sind deaktiviert</translation>
    </message>
    <message>
        <source>A station name may not be empty or longer than %1 characters, and may not contain any of these characters: %2</source>
        <translation>Ein Stationsname darf nicht leer und nicht länger als %1 Zeichen sein und keines dieser Zeichen enthalten: %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A station named &quot;%1&quot; already exists. Please name the station using a unique name.</source>
        <translation>Eine Station mit dem Namen „%1“ existiert bereits. Bitte geben Sie der Station einen eindeutigen Namen.</translation>
    </message>
</context>
<context>
    <name>TQV3DeviceView</name>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Dash</source>
        <comment>Abbreviation for Dasboard tab</comment>
        <translation>Dash</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>Abbreviation for Data tab</comment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Telem</source>
        <comment>Abbreviation for Telemetry tab</comment>
        <translation>Telem</translation>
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
        <translation>Weitere Konfiguration</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Abbreviation for Other Setup tab</comment>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Diags</source>
        <comment>Abbreviation for Diagnostics tab</comment>
        <translation>Diagn</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Measure</source>
        <comment>Abbreviation for Measurements tab</comment>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>Scripts</source>
        <comment>Abbreviation for Scripts Setup tab</comment>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>Station type &quot;%1&quot; conflicts with reported type of &quot;%2&quot;! Update station type to match?</source>
        <translation>Der Stationstyp „%1“ passt nicht zum gemeldeten Typ „%2“! Stationstyp entsprechend anpassen?</translation>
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
        <source>Resetting failsafe...</source>
        <translation>Failsafe wird zurückgesetzt...</translation>
    </message>
    <message>
        <source>The station did not reset the failsafe: %1</source>
        <translation>Die Station hat den Failsafe nicht zurückgesetzt: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with disconnect?</source>
        <translation>Die Konfiguration wurde geändert! Trotzdem trennen?</translation>
    </message>
    <message>
        <source>Station</source>
        <comment>Menu item</comment>
        <translation>Station</translation>
    </message>
    <message>
        <source>Show Quick Status...</source>
        <comment>Menu item</comment>
        <translation>Kurzstatus anzeigen...</translation>
    </message>
</context>
<context>
    <name>TQV3GpVarsListModel</name>
    <message>
        <source>&quot;%1&quot; lies outside the range from %2 to %3. The value was not changed.</source>
        <translation>„%1“ liegt außerhalb des Bereichs von %2 bis %3. Der Wert wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>TQV3IpWhitelistDlg</name>
    <message>
        <source>At least one IP address must be defined to enable IP whitelist. The feature has been disabled.</source>
        <translation>Zum Aktivieren der IP-Whitelist muss mindestens eine IP-Adresse angegeben sein. Die Funktion wurde deaktiviert.</translation>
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
        <translation>Nächste Zeit wird abgerufen...</translation>
    </message>
    <message>
        <source>Response to next measurement time command was empty</source>
        <translation>Die Antwort auf den Befehl für die nächste Messzeit war leer</translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Aktuelle Daten werden abgerufen...</translation>
    </message>
    <message>
        <source>Please send the setup and try again.</source>
        <translation>Bitte senden Sie die Konfiguration und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before forcing a new measurement?</source>
        <translation>Die Konfiguration wurde geändert! Möchten Sie die Konfiguration senden, bevor eine neue Messung erzwungen wird?</translation>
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
        <source>Waiting for result...</source>
        <translation>Warten auf Ergebnis...</translation>
    </message>
    <message>
        <source>An error occurred parsing the result of the forced measurement</source>
        <translation>Beim Auswerten des Ergebnisses der erzwungenen Messung ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Response to measurement command was empty!</source>
        <translation>Die Antwort auf den Messbefehl war leer!</translation>
    </message>
    <message>
        <source>Timed-out waiting for measurement to complete. Press Refresh to see an updated value when you expect the measurement to complete.</source>
        <translation>Zeitüberschreitung beim Warten auf das Ende der Messung. Wählen Sie Aktualisieren, wenn die Messung abgeschlossen sein sollte, um den aktuellen Wert zu sehen.</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before calibrating?</source>
        <translation>Die Konfiguration wurde geändert! Möchten Sie die Konfiguration vor dem Kalibrieren senden?</translation>
    </message>
    <message>
        <source>Please enter a number for the desired sensor reading.</source>
        <translation>Bitte geben Sie für den gewünschten Sensorwert eine Zahl ein.</translation>
    </message>
    <message>
        <source>Calibrating measurement...</source>
        <translation>Messung wird kalibriert...</translation>
    </message>
    <message>
        <source>Retrieving offset...</source>
        <translation>Offset wird abgerufen...</translation>
    </message>
    <message>
        <source>The station&apos;s reply to the offset request is not a number: %1</source>
        <translation>Die Antwort der Station auf die Offset-Anfrage ist keine Zahl: %1</translation>
    </message>
    <message>
        <source>Timed-out calibrating measurement</source>
        <translation>Zeitüberschreitung beim Kalibrieren der Messung</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with live poll?</source>
        <translation>Die Konfiguration wurde geändert! Mit der Live-Abfrage fortfahren?</translation>
    </message>
</context>
<context>
    <name>TQV3Measurements</name>
    <message>
        <source>Precip Accumulation</source>
        <translation>Niederschlagssumme</translation>
    </message>
    <message>
        <source>Precip Rate</source>
        <translation>Niederschlagsintensität</translation>
    </message>
    <message>
        <source>SDI-12</source>
        <translation>SDI-12</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Manuelle Eingabe</translation>
    </message>
    <message>
        <source>Internal Temp</source>
        <translation>Interne Temperatur</translation>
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
        <translation>-39 bis +39mV</translation>
    </message>
    <message>
        <source>-312 to +312mV</source>
        <translation>-312 bis +312mV</translation>
    </message>
    <message>
        <source>-2.5 to +2.5V</source>
        <translation>-2,5 bis +2,5V</translation>
    </message>
    <message>
        <source>-39 to +39mV with Bias</source>
        <translation>-39 bis +39mV mit Bias</translation>
    </message>
    <message>
        <source>-312 to +312mV with Bias</source>
        <translation>-312 bis +312mV mit Bias</translation>
    </message>
    <message>
        <source>Mean Speed Scalar</source>
        <translation>Mittl. Geschwindigkeit skalar</translation>
    </message>
    <message>
        <source>Mean Magnitude Unit</source>
        <translation>Mittl. Betrag Einheitsvektor</translation>
    </message>
    <message>
        <source>Mean Magnitude Wind</source>
        <translation>Mittl. Betrag Windvektor</translation>
    </message>
    <message>
        <source>Mean Direction Unit</source>
        <translation>Mittl. Richtung Einheitsvektor</translation>
    </message>
    <message>
        <source>Mean Direction Wind</source>
        <translation>Mittl. Richtung Windvektor</translation>
    </message>
    <message>
        <source>STD Speed Scalar</source>
        <translation>Std.-Abw. Geschwindigkeit skalar</translation>
    </message>
    <message>
        <source>STD Direction Unit</source>
        <translation>Std.-Abw. Richtung Einheitsvektor</translation>
    </message>
    <message>
        <source>STD Direction Wind</source>
        <translation>Std.-Abw. Richtung Windvektor</translation>
    </message>
    <message>
        <source>Min Speed Scalar</source>
        <translation>Min. Geschwindigkeit skalar</translation>
    </message>
    <message>
        <source>Max Speed Scalar</source>
        <translation>Max. Geschwindigkeit skalar</translation>
    </message>
    <message>
        <source>Max Direction</source>
        <translation>Max. Richtung</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Time of Max Speed</source>
        <translation>Zeitpunkt der max. Geschwindigkeit</translation>
    </message>
    <message>
        <source>Counter 1</source>
        <translation>Zähler 1</translation>
    </message>
    <message>
        <source>Frequency 1</source>
        <translation>Frequenz 1</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periode 1</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Pegel 1</translation>
    </message>
    <message>
        <source>Counter 2</source>
        <translation>Zähler 2</translation>
    </message>
    <message>
        <source>Frequency 2</source>
        <translation>Frequenz 2</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Pegel 2</translation>
    </message>
    <message>
        <source>DC High Level</source>
        <translation>DC hoher Pegel</translation>
    </message>
    <message>
        <source>AC Low Level</source>
        <translation>AC niedriger Pegel</translation>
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
        <translation>Mittelwert</translation>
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
        <translation>Gleitender Mittelwert</translation>
    </message>
    <message>
        <source>Running Min</source>
        <translation>Gleitendes Min.</translation>
    </message>
    <message>
        <source>Running Max</source>
        <translation>Gleitendes Max.</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>Discrete</source>
        <translation>Discrete</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Holding</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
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
        <translation>Unteres Reg.</translation>
    </message>
    <message>
        <source>Hi Reg</source>
        <translation>Oberes Reg.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>ROC</source>
        <translation>ROC</translation>
    </message>
    <message>
        <source>Tx In Only</source>
        <translation>Tx nur bei Eintritt</translation>
    </message>
    <message>
        <source>Tx In And Out</source>
        <translation>Tx bei Eintritt und Austritt</translation>
    </message>
    <message>
        <source>Every Reading</source>
        <translation>Jeder Messwert</translation>
    </message>
    <message>
        <source>Logging Interval</source>
        <translation>Aufzeichnungsintervall</translation>
    </message>
    <message>
        <source>Since Last Meas</source>
        <translation>Seit letzter Messung</translation>
    </message>
    <message>
        <source>Since Last Tx</source>
        <translation>Seit letzter Tx</translation>
    </message>
    <message>
        <source>All Logged</source>
        <translation>Alle aufgezeichneten</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>All Since Last Tx</source>
        <translation>Alle seit letzter Tx</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Ausschließen</translation>
    </message>
    <message>
        <source>Log all</source>
        <translation>Alle aufzeichnen</translation>
    </message>
    <message>
        <source>Log on interval</source>
        <translation>Im Intervall aufzeichnen</translation>
    </message>
    <message>
        <source>Do not log</source>
        <translation>Nicht aufzeichnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set measurement M%1 %2 to default values?</source>
        <translation>Messung M%1 %2 auf Standardwerte zurücksetzen?</translation>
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
        <source>New measurement template added based on current measurement settings.</source>
        <translation>Neue Messvorlage auf Grundlage der aktuellen Messeinstellungen hinzugefügt.</translation>
    </message>
    <message>
        <source>The measurement template could not be stored.</source>
        <translation>Die Messvorlage konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Configure measurement with default settings for %1?</source>
        <translation>Messung mit den Standardeinstellungen für %1 konfigurieren?</translation>
    </message>
    <message>
        <source>No measurement template was found for %1. The measurement was not changed.</source>
        <translation>Für %1 wurde keine Messvorlage gefunden. Die Messung wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>The measurement has no sensor from the catalogue, so a template made from it would never be offered. No template was added.</source>
        <translation>Die Messung hat keinen Sensor aus dem Katalog, daher würde eine daraus erstellte Vorlage nie angeboten. Es wurde keine Vorlage hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>TQV3PasswordDlg</name>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Password for Full access must not be blank</source>
        <translation>Das Passwort für Vollzugriff darf nicht leer sein</translation>
    </message>
    <message>
        <source>Entries for Full access password differ</source>
        <translation>Die Eingaben für das Vollzugriffspasswort stimmen nicht überein</translation>
    </message>
    <message>
        <source>Password for Full access must not contain ; </source>
        <translation>Das Passwort für Vollzugriff darf dieses Zeichen nicht enthalten: ; </translation>
    </message>
    <message>
        <source>Password for Maintenance access must not be blank</source>
        <translation>Das Passwort für Wartungszugriff darf nicht leer sein</translation>
    </message>
    <message>
        <source>Entries for Maintenance access password differ</source>
        <translation>Die Eingaben für das Wartungspasswort stimmen nicht überein</translation>
    </message>
    <message>
        <source>Password for Maintenance access must not contain ; </source>
        <translation>Das Passwort für Wartungszugriff darf dieses Zeichen nicht enthalten: ; </translation>
    </message>
    <message>
        <source>Password for Read access must not be blank</source>
        <translation>Das Passwort für Lesezugriff darf nicht leer sein</translation>
    </message>
    <message>
        <source>Entries for Read access password differ</source>
        <translation>Die Eingaben für das Lesepasswort stimmen nicht überein</translation>
    </message>
    <message>
        <source>Password for Read access must not contain ; </source>
        <translation>Das Passwort für Lesezugriff darf dieses Zeichen nicht enthalten: ; </translation>
    </message>
</context>
<context>
    <name>TQV3QuickStatus</name>
    <message>
        <source>System Time (UTC): %1</source>
        <translation>Systemzeit (UTC): %1</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Batteriespannung</translation>
    </message>
    <message>
        <source>The number of active measurements is unknown (get setup to check)</source>
        <translation>Die Anzahl der aktiven Messungen ist unbekannt (zum Prüfen Konfiguration abrufen)</translation>
    </message>
    <message>
        <source>The station reports no errors</source>
        <translation>Die Station meldet keine Fehler</translation>
    </message>
    <message>
        <source>The station is recording</source>
        <translation>Die Station zeichnet auf</translation>
    </message>
    <message>
        <source>The station is NOT recording! To fix, press &quot;Return to Setup&quot;, and then press the sync button in the header</source>
        <translation>Die Station zeichnet NICHT auf! Wählen Sie zur Behebung „Zurück zur Konfiguration“ und dann die Synchronisierungsschaltfläche in der Kopfzeile</translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) is (are) active and logged</source>
        <translation>
            <numerusform>%n Messung ist aktiv und wird aufgezeichnet</numerusform>
            <numerusform>%n Messungen sind aktiv und werden aufgezeichnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) is (are) active. Unknown number logged and transmitted (get setup to check)</source>
        <translation>
            <numerusform>%n Messung ist aktiv. Anzahl der aufgezeichneten und gesendeten unbekannt (zum Prüfen Konfiguration abrufen)</numerusform>
            <numerusform>%n Messungen sind aktiv. Anzahl der aufgezeichneten und gesendeten unbekannt (zum Prüfen Konfiguration abrufen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) is (are) active and logged, with %1 transmitted by %2, and %3 by %4</source>
        <translation>
            <numerusform>%n Messung ist aktiv und wird aufgezeichnet, davon %1 gesendet über „%2“ und %3 über „%4“</numerusform>
            <numerusform>%n Messungen sind aktiv und werden aufgezeichnet, davon %1 gesendet über „%2“ und %3 über „%4“</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) is (are) active, %5 measurement(s) is (are) logged, with %1 transmitted by %2, and %3 by %4</source>
        <translation>
            <numerusform>%n Messung ist aktiv, %5 Messung(en) werden aufgezeichnet, davon %1 gesendet über „%2“ und %3 über „%4“</numerusform>
            <numerusform>%n Messungen sind aktiv, %5 Messung(en) werden aufgezeichnet, davon %1 gesendet über „%2“ und %3 über „%4“</numerusform>
        </translation>
    </message>
    <message>
        <source>Transmissions are enabled</source>
        <translation>Übertragungen sind aktiviert</translation>
    </message>
    <message>
        <source>Transmissions are disabled!</source>
        <translation>Übertragungen sind deaktiviert!</translation>
    </message>
    <message>
        <source>. Note: displayed status may be incorrect!</source>
        <translation>. Hinweis: Der angezeigte Status ist möglicherweise falsch!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 transmissions are enabled</source>
        <translation>Übertragungen „%1“ sind aktiviert</translation>
    </message>
    <message>
        <source>%1 transmissions are disabled!</source>
        <translation>Übertragungen „%1“ sind deaktiviert!</translation>
    </message>
</context>
<context>
    <name>TQV3RadioDiags</name>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Refreshing status...</source>
        <translation>Status wird aktualisiert...</translation>
    </message>
</context>
<context>
    <name>TQV3ScriptFunctionsListModel</name>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>TxFormat</source>
        <translation>TX-Format</translation>
    </message>
</context>
<context>
    <name>TQV3Scripts</name>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Bootup</source>
        <translation>Systemstart</translation>
    </message>
    <message>
        <source>Digital 1</source>
        <translation>Digital 1</translation>
    </message>
    <message>
        <source>Digital 2</source>
        <translation>Digital 2</translation>
    </message>
    <message>
        <source>Alarm In Only</source>
        <translation>Nur bei Alarmeintritt</translation>
    </message>
    <message>
        <source>Alarm In And Out</source>
        <translation>Bei Alarmeintritt und -austritt</translation>
    </message>
    <message>
        <source>Alarm Out Only</source>
        <translation>Nur bei Alarmaustritt</translation>
    </message>
    <message>
        <source>Recording On</source>
        <translation>Aufzeichnung ein</translation>
    </message>
    <message>
        <source>Recording Off</source>
        <translation>Aufzeichnung aus</translation>
    </message>
    <message>
        <source>On User Connect</source>
        <translation>Bei Benutzerverbindung</translation>
    </message>
    <message>
        <source>On Button Press</source>
        <translation>Bei Tastendruck</translation>
    </message>
    <message>
        <source>USB Drive Connect</source>
        <translation>USB-Laufwerk angeschlossen</translation>
    </message>
    <message>
        <source>RS232 Connect DSR</source>
        <translation>RS232-Verbindung DSR</translation>
    </message>
    <message>
        <source>System Running</source>
        <translation>System läuft</translation>
    </message>
    <message>
        <source>The script holds bytes that cannot be shown as text (a zero byte or bytes that are not UTF-8). It is shown read-only, and its bytes are kept as they are.</source>
        <translation>Das Skript enthält Bytes, die nicht als Text angezeigt werden können (ein Nullbyte oder Bytes, die kein UTF-8 sind). Es wird schreibgeschützt angezeigt, und seine Bytes bleiben unverändert.</translation>
    </message>
    <message>
        <source>Py Files (*.py)</source>
        <translation>Py-Dateien (*.py)</translation>
    </message>
    <message>
        <source>Unknown error opening file. Is the file locked by another process?</source>
        <translation>Unbekannter Fehler beim Öffnen der Datei. Ist die Datei durch einen anderen Prozess gesperrt?</translation>
    </message>
    <message>
        <source>Remove script file from Quillmar?</source>
        <translation>Skriptdatei aus Quillmar entfernen?</translation>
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
        <source>No command client</source>
        <translation>Kein Befehls-Client</translation>
    </message>
    <message>
        <source>Retrieving status...</source>
        <translation>Status wird abgerufen...</translation>
    </message>
    <message>
        <source>Retrieving setup...</source>
        <translation>Konfiguration wird abgerufen...</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before running the script?</source>
        <translation>Die Konfiguration wurde geändert! Möchten Sie die Konfiguration senden, bevor das Skript ausgeführt wird?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time from 00:00:00 to 24:00:00 of the form hh:mm:ss. The value was not changed.</source>
        <translation>„%1“ ist keine Zeit von 00:00:00 bis 24:00:00 der Form hh:mm:ss. Der Wert wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>TQV3Telemetry</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Environmental Satellite</source>
        <translation>Umweltsatellit</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Mobilfunk</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridium</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Nimbrel Cloud</source>
        <translation>Nimbrel Cloud</translation>
    </message>
    <message>
        <source>Both Channel and SCD Channel are invalid for the current satellite type. Please check your channel assignments and update accordingly</source>
        <translation>Kanal und SCD-Kanal sind für den aktuellen Satellitentyp ungültig. Bitte prüfen Sie Ihre Kanalzuordnungen und passen Sie sie entsprechend an</translation>
    </message>
    <message>
        <source>Channel is invalid for the current satellite type. Please check your channel assignment and update accordingly</source>
        <translation>Der Kanal ist für den aktuellen Satellitentyp ungültig. Bitte prüfen Sie Ihre Kanalzuordnung und passen Sie sie entsprechend an</translation>
    </message>
    <message>
        <source>SCD Channel is invalid for the current satellite type. Please check your channel assignment and update accordingly</source>
        <translation>Der SCD-Kanal ist für den aktuellen Satellitentyp ungültig. Bitte prüfen Sie Ihre Kanalzuordnung und passen Sie sie entsprechend an</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This station&apos;s firmware does not support %1 transmissions.</source>
        <translation>Die Firmware dieser Station unterstützt keine %1-Übertragungen.</translation>
    </message>
    <message>
        <source>This station does not support secure %1 transmissions.</source>
        <translation>Diese Station unterstützt keine sicheren %1-Übertragungen.</translation>
    </message>
    <message>
        <source>Active FTP is used less frequently as it requires certain ports to be open in the server&apos;s firewall. Continue with this change?</source>
        <translation>Aktives FTP wird seltener verwendet, da dafür bestimmte Ports in der Firewall des Servers offen sein müssen. Mit dieser Änderung fortfahren?</translation>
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
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Zeitüberschreitung beim Warten auf eine Antwort.</translation>
    </message>
    <message>
        <source>Retrieving telemetry status...</source>
        <translation>Telemetriestatus wird abgerufen...</translation>
    </message>
    <message>
        <source>The setup has changed! If you transmit now, the data sent won&apos;t reflect the pending changes. Do you still want to transmit now?</source>
        <translation>Die Konfiguration wurde geändert! Wenn Sie jetzt senden, berücksichtigen die gesendeten Daten die ausstehenden Änderungen nicht. Trotzdem jetzt senden?</translation>
    </message>
    <message>
        <source>Transmit now? Press Yes to proceed.</source>
        <translation>Jetzt senden? Wählen Sie Ja, um fortzufahren.</translation>
    </message>
    <message>
        <source>Transmitting now...</source>
        <translation>Wird jetzt gesendet...</translation>
    </message>
    <message>
        <source>Transmission requested. You may periodically refresh status to monitor progress.</source>
        <translation>Übertragung angefordert. Sie können den Status regelmäßig aktualisieren, um den Fortschritt zu verfolgen.</translation>
    </message>
    <message>
        <source>Turn modem on and listen for one hour? Press Yes to proceed.</source>
        <translation>Modem einschalten und eine Stunde lang empfangsbereit sein? Wählen Sie Ja, um fortzufahren.</translation>
    </message>
    <message>
        <source>Listening now...</source>
        <translation>Jetzt empfangsbereit...</translation>
    </message>
    <message>
        <source>Initiating message check...</source>
        <translation>Nachrichtenabfrage wird gestartet...</translation>
    </message>
    <message>
        <source>Message check has been requested. Please press Refresh later to see any received messages.</source>
        <translation>Die Nachrichtenabfrage wurde angefordert. Wählen Sie später Aktualisieren, um empfangene Nachrichten zu sehen.</translation>
    </message>
    <message>
        <source>The setup has changed! The transmit buffer data won&apos;t reflect the pending changes. Do you still want to view transmit buffer data?</source>
        <translation>Die Konfiguration wurde geändert! Die Daten im Sendepuffer berücksichtigen die ausstehenden Änderungen nicht. Sendepufferdaten trotzdem anzeigen?</translation>
    </message>
    <message>
        <source>Retrieving tx data...</source>
        <translation>Tx-Daten werden abgerufen...</translation>
    </message>
    <message>
        <source>Last transmission</source>
        <translation>Letzte Übertragung</translation>
    </message>
    <message>
        <source>Current transmission</source>
        <translation>Aktuelle Übertragung</translation>
    </message>
    <message>
        <source>Sending command...</source>
        <translation>Befehl wird gesendet...</translation>
    </message>
    <message>
        <source>This will clear the status and the transmission counts. Proceed?</source>
        <translation>Dadurch werden der Status und die Übertragungszähler gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Clearing counts...</source>
        <translation>Zähler werden gelöscht...</translation>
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
        <translation>Die in dieser Version von Quillmar enthaltene Firmware stuft die Firmware auf %1 herab. Downgrade fortsetzen?</translation>
    </message>
    <message>
        <source>Upgrade to %1?</source>
        <translation>Auf %1 aktualisieren?</translation>
    </message>
    <message>
        <source>Upgrade using %1?</source>
        <translation>Mit %1 aktualisieren?</translation>
    </message>
    <message>
        <source>QV3U Files (*.qv3u)</source>
        <translation>QV3U-Dateien (*.qv3u)</translation>
    </message>
    <message>
        <source>KY2U Files (*.ky2u)</source>
        <translation>KY2U-Dateien (*.ky2u)</translation>
    </message>
    <message>
        <source>Select Upgrade</source>
        <translation>Update auswählen</translation>
    </message>
    <message>
        <source>The selected file will downgrade the firmware to a lower version. Continue with downgrade?</source>
        <translation>Die ausgewählte Datei stuft die Firmware auf eine niedrigere Version herab. Downgrade fortsetzen?</translation>
    </message>
    <message>
        <source>The selected file does not appear to be a valid upgrade file.</source>
        <translation>Die ausgewählte Datei scheint keine gültige Update-Datei zu sein.</translation>
    </message>
    <message>
        <source>Failed opening and/or reading upgrade file</source>
        <translation>Update-Datei konnte nicht geöffnet und/oder gelesen werden</translation>
    </message>
    <message>
        <source>Initiating upgrade...</source>
        <translation>Update wird gestartet...</translation>
    </message>
    <message>
        <source>Station reports upgrade failed due to: %1</source>
        <translation>Die Station meldet, dass das Update fehlgeschlagen ist: %1</translation>
    </message>
    <message>
        <source>Transferring upgrade...</source>
        <translation>Update wird übertragen...</translation>
    </message>
    <message>
        <source>%1/%2 kb</source>
        <translation>%1/%2 kb</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>Übertragung abgeschlossen!</translation>
    </message>
    <message>
        <source>Flashing image...</source>
        <translation>Image wird geflasht...</translation>
    </message>
    <message>
        <source> max sec</source>
        <comment>Abbreviation for maximum seconds</comment>
        <translation> max. s</translation>
    </message>
    <message>
        <source>IO error while waiting for image to flash: %1</source>
        <translation>E/A-Fehler beim Warten auf das Flashen des Images: %1</translation>
    </message>
    <message>
        <source>Upgrade complete! Please go to your WiFi network settings and reconnect to Station WiFi. Then, reconnect Quillmar to station.</source>
        <translation>Update abgeschlossen! Öffnen Sie bitte Ihre WLAN-Einstellungen und verbinden Sie sich erneut mit dem Station WiFi. Verbinden Sie dann Quillmar erneut mit der Station.</translation>
    </message>
    <message>
        <source>Preparing to reconnect...</source>
        <translation>Erneute Verbindung wird vorbereitet...</translation>
    </message>
    <message>
        <source>Requesting version...</source>
        <translation>Version wird angefordert...</translation>
    </message>
    <message>
        <source>Version mismatch! The upgrade may have failed!</source>
        <translation>Versionen stimmen nicht überein! Das Update ist möglicherweise fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Timed out waiting to reconnect! Try again?</source>
        <translation>Zeitüberschreitung beim Warten auf die erneute Verbindung! Erneut versuchen?</translation>
    </message>
    <message>
        <source>Cancel the upgrade in progress?</source>
        <translation>Laufendes Update abbrechen?</translation>
    </message>
    <message>
        <source>Please note, the new firmware supports automatic time synchronization to celluar network time with local time offset. To enable this feature, see &quot;Time&quot; settings on the Other setup tab.</source>
        <translation>Bitte beachten Sie: Die neue Firmware unterstützt die automatische Zeitsynchronisierung mit der Mobilfunknetzzeit mit Offset für die Ortszeit. Um diese Funktion zu aktivieren, siehe die Einstellungen unter „Zeit“ auf der Registerkarte Weitere Konfiguration.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>Serial port error during upgrade. Is the serial cable connected?</source>
        <translation>Fehler an der seriellen Schnittstelle während des Updates. Ist das serielle Kabel angeschlossen?</translation>
    </message>
    <message>
        <source>USB error during upgrade. Is the USB cable connected?</source>
        <translation>USB-Fehler während des Updates. Ist das USB-Kabel angeschlossen?</translation>
    </message>
    <message>
        <source>Station Wi-Fi error during upgrade. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation>Fehler im Station Wi-Fi während des Updates. Dies kann auf eine schlechte Verbindung hindeuten. Möglicherweise müssen Sie die Verbindung zum Station Wi-Fi neu herstellen und/oder das Station Wi-Fi neu starten</translation>
    </message>
    <message>
        <source>I/O error during upgrade: %1</source>
        <translation>E/A-Fehler während des Updates: %1</translation>
    </message>
    <message>
        <source>Time-out during upgrade!</source>
        <translation>Zeitüberschreitung während des Updates!</translation>
    </message>
    <message>
        <source> Is the serial cable connected?</source>
        <translation> Ist das serielle Kabel angeschlossen?</translation>
    </message>
    <message>
        <source> Is the USB cable connected?</source>
        <translation> Ist das USB-Kabel angeschlossen?</translation>
    </message>
    <message>
        <source> This may indicate a poor Wi-Fi connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation> Dies kann auf eine schlechte WLAN-Verbindung hindeuten. Möglicherweise müssen Sie die Verbindung zum Station Wi-Fi neu herstellen und/oder das Station Wi-Fi neu starten</translation>
    </message>
</context>
<context>
    <name>TQv3Gps</name>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Refreshing status...</source>
        <translation>Status wird aktualisiert...</translation>
    </message>
    <message>
        <source>Starting sync...</source>
        <translation>Sync wird gestartet...</translation>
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
        <translation>Nachrichten werden abgefragt...</translation>
    </message>
    <message>
        <source>Message check has been requested. See status window for messages received.</source>
        <translation>Die Nachrichtenabfrage wurde angefordert. Empfangene Nachrichten sehen Sie im Statusfenster.</translation>
    </message>
</context>
<context>
    <name>TSDI12</name>
    <message>
        <source>Sending command...</source>
        <translation>Befehl wird gesendet...</translation>
    </message>
    <message>
        <source>No response from SDI device</source>
        <translation>Keine Antwort vom SDI-Gerät</translation>
    </message>
    <message>
        <source> - timeout receiving response</source>
        <translation> - Zeitüberschreitung beim Empfang der Antwort</translation>
    </message>
    <message>
        <source> - error receiving response</source>
        <translation> - Fehler beim Empfang der Antwort</translation>
    </message>
    <message>
        <source>FIND COMPLETE</source>
        <translation>SUCHE ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>Error during SDI FIND</source>
        <translation>Fehler bei SDI FIND</translation>
    </message>
</context>
<context>
    <name>TSaveGroupFormatFile</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Datum Zeit</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
</context>
<context>
    <name>TScriptHelper</name>
    <message>
        <source>No command client</source>
        <translation>Kein Befehls-Client</translation>
    </message>
    <message>
        <source>Loading script...</source>
        <translation>Skript wird geladen...</translation>
    </message>
    <message>
        <source>Station reports transfer failed due to: %1</source>
        <translation>Die Station meldet, dass die Übertragung fehlgeschlagen ist: %1</translation>
    </message>
    <message>
        <source>The connection was closed</source>
        <translation>Die Verbindung wurde geschlossen</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>I/O error during transfer: %1</source>
        <translation>E/A-Fehler während der Übertragung: %1</translation>
    </message>
    <message>
        <source>Serial port error during transfer. Is the serial cable connected?</source>
        <translation>Fehler am seriellen Port während der Übertragung. Ist das serielle Kabel angeschlossen?</translation>
    </message>
    <message>
        <source>USB error during transfer. Is the USB cable connected?</source>
        <translation>USB-Fehler während der Übertragung. Ist das USB-Kabel angeschlossen?</translation>
    </message>
    <message>
        <source>Station Wi-Fi error during transfer. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation>Fehler im Station Wi-Fi während der Übertragung. Dies kann auf eine schlechte Verbindung hindeuten. Möglicherweise müssen Sie die Verbindung zum Station Wi-Fi neu herstellen und/oder das Station Wi-Fi neu starten</translation>
    </message>
    <message>
        <source>Time-out during transfer!</source>
        <translation>Zeitüberschreitung während der Übertragung!</translation>
    </message>
    <message>
        <source> Is the serial cable connected?</source>
        <translation> Ist das serielle Kabel angeschlossen?</translation>
    </message>
    <message>
        <source> Is the USB cable connected?</source>
        <translation> Ist das USB-Kabel angeschlossen?</translation>
    </message>
    <message>
        <source> This may indicate a poor Wi-Fi connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation> Dies kann auf eine schlechte WLAN-Verbindung hindeuten. Möglicherweise müssen Sie die Verbindung zum Station Wi-Fi neu herstellen und/oder das Station Wi-Fi neu starten</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Script saved</source>
        <translation>Skript gespeichert</translation>
    </message>
    <message>
        <source>Script save failed</source>
        <translation>Speichern des Skripts fehlgeschlagen</translation>
    </message>
    <message>
        <source>IO error while waiting for image to flash: %1</source>
        <translation>E/A-Fehler beim Warten auf das Flashen des Images: %1</translation>
    </message>
    <message>
        <source>Testing script...</source>
        <translation>Skript wird getestet...</translation>
    </message>
    <message>
        <source>Running script...</source>
        <translation>Skript wird ausgeführt...</translation>
    </message>
</context>
<context>
    <name>TScriptHelperDlg</name>
    <message>
        <source>Cancel script load?</source>
        <translation>Laden des Skripts abbrechen?</translation>
    </message>
    <message>
        <source>Loading script...</source>
        <translation>Skript wird geladen...</translation>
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
        <source>Saving script...</source>
        <translation>Skript wird gespeichert...</translation>
    </message>
</context>
<context>
    <name>TScriptTransfer</name>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Script save failed</source>
        <translation>Speichern des Skripts fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>TSetClock</name>
    <message>
        <source>Unknown</source>
        <extracomment>An unknown date or time</extracomment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Retrieving station time...</source>
        <translation>Stationszeit wird abgerufen...</translation>
    </message>
    <message>
        <source>Retrieving station date...</source>
        <translation>Stationsdatum wird abgerufen...</translation>
    </message>
    <message>
        <source>The date and/or time entered appears to be invalid. Please enter date and time in the form, %1 %2</source>
        <translation>Das eingegebene Datum und/oder die Uhrzeit scheinen ungültig zu sein. Bitte geben Sie Datum und Uhrzeit im Format %1 %2 ein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Changing Kyrex&apos;s clock by more than 15 minutes will reset the unit. Quillmar will disconnect. Please wait a few minutes before reconnecting. Are you sure you want to change the clock and reset the unit?</source>
        <translation>Wenn die Uhr von Kyrex um mehr als 15 Minuten verstellt wird, wird das Gerät zurückgesetzt. Quillmar trennt dann die Verbindung. Bitte warten Sie einige Minuten, bevor Sie sich erneut verbinden. Möchten Sie die Uhr wirklich stellen und das Gerät zurücksetzen?</translation>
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
        <source>Setting date...</source>
        <translation>Datum wird gestellt...</translation>
    </message>
    <message>
        <source>Setting date-time...</source>
        <translation>Datum und Uhrzeit werden gestellt...</translation>
    </message>
    <message>
        <source>Sending time...</source>
        <translation>Uhrzeit wird gesendet...</translation>
    </message>
    <message>
        <source>Command sent!</source>
        <translation>Befehl gesendet!</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Zeitüberschreitung beim Warten auf eine Antwort.</translation>
    </message>
    <message>
        <source>Quillmar cannot set the clock of a %1 station.</source>
        <translation>Quillmar kann die Uhr einer %1-Station nicht stellen.</translation>
    </message>
    <message>
        <source>The station&apos;s clock could not be read, so the size of the change is not known.</source>
        <translation>Die Uhr der Station konnte nicht gelesen werden, daher ist das Ausmaß der Änderung nicht bekannt.</translation>
    </message>
    <message>
        <source>The station did not set its clock: %1</source>
        <translation>Die Station hat ihre Uhr nicht gestellt: %1</translation>
    </message>
    <message>
        <source>The station&apos;s clock was not set: the connection closed before the command could be sent.</source>
        <translation>Die Uhr der Station wurde nicht gestellt: Die Verbindung wurde geschlossen, bevor der Befehl gesendet werden konnte.</translation>
    </message>
</context>
<context>
    <name>TSetupImportCheck</name>
    <message>
        <source>The file holds no setting: imported, it would set every setting to its default and switch every measurement off. The setup was not imported.</source>
        <translation>Die Datei enthält keine Einstellung: Importiert, würde sie jede Einstellung auf ihren Standardwert setzen und jede Messung ausschalten. Die Konfiguration wurde nicht importiert.</translation>
    </message>
    <message>
        <source>%1… (%2 characters)</source>
        <translation>%1… (%2 Zeichen)</translation>
    </message>
    <message>
        <source>The file is no setup file: it holds the byte 0x%1 at position %2, which no setting line holds. The setup was not imported.</source>
        <translation>Die Datei ist keine Konfigurationsdatei: Sie enthält an Position %2 das Byte 0x%1, das in keiner Einstellungszeile vorkommt. Die Konfiguration wurde nicht importiert.</translation>
    </message>
    <message>
        <source>%1: %2 became %3</source>
        <translation>%1: aus %2 wurde %3</translation>
    </message>
    <message>
        <source>The setup was not imported: these settings hold values their editors do not take.</source>
        <translation>Die Konfiguration wurde nicht importiert: Diese Einstellungen enthalten Werte, die ihre Eingabefelder nicht annehmen.</translation>
    </message>
    <message>
        <source>These settings held values beyond what they take, and are imported at their limits:</source>
        <translation>Diese Einstellungen enthielten Werte außerhalb ihres Bereichs und werden mit ihren Grenzwerten importiert:</translation>
    </message>
</context>
<context>
    <name>TSetupSendLoss</name>
    <message>
        <source>The link to the station was lost before the setup went out. Nothing was sent; the station keeps its own setup.</source>
        <translation>Die Verbindung zur Station wurde unterbrochen, bevor die Konfiguration gesendet wurde. Es wurde nichts gesendet; die Station behält ihre eigene Konfiguration.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the setup was being sent, after %1 of %2 bytes. The station did not receive the whole setup; check its setup at the next connect.</source>
        <translation>Die Verbindung zur Station wurde während des Sendens der Konfiguration unterbrochen, nach %1 von %2 Bytes. Die Station hat nicht die ganze Konfiguration erhalten; prüfen Sie ihre Konfiguration beim nächsten Verbinden.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the station was applying the setup. The setup was sent completely, but the station did not confirm it — check its setup at the next connect.</source>
        <translation>Die Verbindung zur Station wurde unterbrochen, während die Station die Konfiguration übernahm. Die Konfiguration wurde vollständig gesendet, aber die Station hat sie nicht bestätigt – prüfen Sie ihre Konfiguration beim nächsten Verbinden.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the setup was being sent, after the station had confirmed %1 of %2 lines. It may not hold the whole setup; check its setup at the next connect.</source>
        <translation>Die Verbindung zur Station wurde während des Sendens der Konfiguration unterbrochen, nachdem die Station %1 von %2 Zeilen bestätigt hatte. Sie hat möglicherweise nicht die ganze Konfiguration; prüfen Sie ihre Konfiguration beim nächsten Verbinden.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the setup was being checked. The setup was sent completely, but the station did not confirm it — check its setup at the next connect.</source>
        <translation>Die Verbindung zur Station wurde unterbrochen, während die Konfiguration geprüft wurde. Die Konfiguration wurde vollständig gesendet, aber die Station hat sie nicht bestätigt – prüfen Sie ihre Konfiguration beim nächsten Verbinden.</translation>
    </message>
</context>
<context>
    <name>TSetupSyncDlg</name>
    <message>
        <source>The setup has changed!</source>
        <translation>Die Konfiguration wurde geändert!</translation>
    </message>
</context>
<context>
    <name>TSetupValueRule</name>
    <message>
        <source>This setting takes %1 to %2.</source>
        <translation>Diese Einstellung nimmt %1 bis %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither ON nor OFF.</source>
        <translation>„%1“ ist weder ON noch OFF.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time of the form hh:mm:ss.</source>
        <translation>„%1“ ist keine Zeit der Form hh:mm:ss.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time of day of the form hh:mm:ss.</source>
        <translation>„%1“ ist keine Uhrzeit der Form hh:mm:ss.</translation>
    </message>
    <message>
        <source>The text has %1 characters; this setting takes at most %2.</source>
        <translation>Der Text hat %1 Zeichen; diese Einstellung nimmt höchstens %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters this setting does not take.</source>
        <translation>„%1“ enthält Zeichen, die diese Einstellung nicht nimmt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of the choices this setting offers.</source>
        <translation>„%1“ ist keine der Auswahlmöglichkeiten dieser Einstellung.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of the choices %2.</source>
        <translation>„%1“ ist keine der Auswahlmöglichkeiten %2.</translation>
    </message>
</context>
<context>
    <name>TSignalStrength</name>
    <message>
        <source>%L1 seconds</source>
        <translation>%L1 Sekunden</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%L1 minutes</source>
        <translation>%L1 Minuten</translation>
    </message>
</context>
<context>
    <name>TStationDownloader</name>
    <message>
        <source>The download could not start: there is no link to a station.</source>
        <translation>Der Download konnte nicht starten: Es besteht keine Verbindung zu einer Station.</translation>
    </message>
    <message>
        <source>Downloading data...</source>
        <translation>Daten werden heruntergeladen...</translation>
    </message>
    <message>
        <source>The download could not start: no station is selected.</source>
        <translation>Der Download konnte nicht starten: Es ist keine Station ausgewählt.</translation>
    </message>
    <message>
        <source>The capture file %1 could not be opened: %2</source>
        <translation>Die Mitschnittdatei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>No capture file was named for the download.</source>
        <translation>Für den Download wurde keine Mitschnittdatei angegeben.</translation>
    </message>
    <message>
        <source>The data file %1 could not be opened: %2</source>
        <translation>Die Datendatei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>No free name was left for the data file in the downloads folder.</source>
        <translation>Im Download-Ordner war kein freier Name mehr für die Datendatei verfügbar.</translation>
    </message>
    <message>
        <source>The events file %1 could not be opened: %2</source>
        <translation>Die Ereignisdatei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>No free name was left for the events file in the downloads folder.</source>
        <translation>Im Download-Ordner war kein freier Name mehr für die Ereignisdatei verfügbar.</translation>
    </message>
    <message>
        <source>Writing the downloaded data to %1 failed: %2</source>
        <translation>Das Schreiben der heruntergeladenen Daten nach %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Decoding...</source>
        <translation>Decodierung...</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be renamed to %2.</source>
        <translation>Die heruntergeladene Datei %1 konnte nicht in %2 umbenannt werden.</translation>
    </message>
    <message>
        <source>The one reading that arrived before the download ended was kept in %1 (marked incomplete).</source>
        <translation>Der einzige Messwert, der vor dem Ende des Downloads eingetroffen ist, wurde in %1 gespeichert (als unvollständig markiert).</translation>
    </message>
    <message>
        <source>%1 readings that arrived before the download ended were kept in %2 (marked incomplete).</source>
        <translation>Die %1 Messwerte, die vor dem Ende des Downloads eingetroffen sind, wurden in %2 gespeichert (als unvollständig markiert).</translation>
    </message>
    <message>
        <source>Nothing had been decoded when the download ended: nothing was kept.</source>
        <translation>Beim Ende des Downloads war noch nichts decodiert: es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the log was being downloaded.</source>
        <translation>Die Verbindung zur Station wurde während des Herunterladens des Protokolls unterbrochen.</translation>
    </message>
    <message>
        <source>The station asks for a log-in before it sends its log (it said &quot;%1&quot;). Log in and download again.</source>
        <translation>Die Station verlangt eine Anmeldung, bevor sie ihr Log sendet (sie sagte &quot;%1&quot;). Melden Sie sich an und laden Sie erneut herunter.</translation>
    </message>
    <message>
        <source>The station turned the log request down: %1</source>
        <translation>Die Station hat die Log-Anfrage abgelehnt: %1</translation>
    </message>
    <message>
        <source>The station sent no event list (it said &quot;%1&quot;); the downloaded readings are kept.</source>
        <translation>Die Station hat keine Ereignisliste gesendet (sie sagte &quot;%1&quot;); die heruntergeladenen Messwerte bleiben erhalten.</translation>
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
    <message>
        <source>the record is incomplete (no &quot;%1&quot;)</source>
        <translation>der Eintrag ist unvollständig (kein „%1“)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>„%1“ ist kein Text</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>sie hat keinen Namen</translation>
    </message>
    <message>
        <source>its name holds control characters</source>
        <translation>ihr Name enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is out of range</source>
        <translation>der Wert von „%1“ liegt außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>„%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB</source>
        <translation>„%1“ ist größer als %2 MB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not readable (no Base64)</source>
        <translation>„%1“ ist nicht lesbar (kein Base64)</translation>
    </message>
    <message>
        <source>The station type could not be changed: %1</source>
        <translation>Der Stationstyp konnte nicht geändert werden: %1</translation>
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
    <message>
        <source>The stations are shown as far as they can be read. Changes to them cannot be saved in this run.</source>
        <translation>Die Stationen werden angezeigt, soweit sie gelesen werden können. Änderungen daran können in dieser Sitzung nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The stations database cannot be read (%1). The file was left as it is.</source>
        <translation>Die Stationsdatenbank kann nicht gelesen werden (%1). Die Datei wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>The stations database needs an upgrade that removes old tables, and no copy of it could be made first. Nothing was changed.</source>
        <translation>Die Stationsdatenbank benötigt eine Aktualisierung, die alte Tabellen entfernt, und es konnte vorher keine Kopie davon erstellt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>There are no stations to export.</source>
        <translation>Es gibt keine Stationen zum Exportieren.</translation>
    </message>
    <message>
        <source>Station &quot;%1&quot;: %2.</source>
        <translation>Station „%1“: %2.</translation>
    </message>
    <message>
        <source>The stations file was not written: a stations file cannot carry these stations as they are.
%1</source>
        <translation>Die Stationsdatei wurde nicht geschrieben: Eine Stationsdatei kann diese Stationen so nicht aufnehmen.
%1</translation>
    </message>
    <message>
        <source>The stations file was not written: the picture &quot;%1&quot; is larger than %2 MB, more than a stations file may carry.</source>
        <translation>Die Stationsdatei wurde nicht geschrieben: Das Bild „%1“ ist größer als %2 MB, mehr als eine Stationsdatei aufnehmen kann.</translation>
    </message>
    <message>
        <source>The stations file could not be compressed.</source>
        <translation>Die Stationsdatei konnte nicht komprimiert werden.</translation>
    </message>
    <message>
        <source>The stations file was not written: with its pictures it would be larger than %1 MB, more than a stations file may carry.</source>
        <translation>Die Stationsdatei wurde nicht geschrieben: Mit ihren Bildern wäre sie größer als %1 MB, mehr als eine Stationsdatei aufnehmen kann.</translation>
    </message>
    <message>
        <source>The file cannot be imported: it would unpack to more than a stations file may hold (%1 MB, or %2 times its own size).</source>
        <translation>Die Datei kann nicht importiert werden: Entpackt wäre sie größer, als eine Stationsdatei sein darf (%1 MB oder das %2-Fache ihrer eigenen Größe).</translation>
    </message>
</context>
<context>
    <name>TStationsImportPlan</name>
    <message>
        <source>The file cannot be imported: station %1 has the id %2, which this device keeps for its &quot;New Station&quot; entry.</source>
        <translation>Die Datei kann nicht importiert werden: Station %1 hat die ID %2, die dieses Gerät für seinen Eintrag „Neue Station“ reserviert.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Nummer %1</translation>
    </message>
    <message>
        <source>The file does not appear to be a valid stations database file</source>
        <translation>Die Datei scheint keine gültige Stationsdatenbank-Datei zu sein</translation>
    </message>
    <message>
        <source>The file cannot be imported: it names a picture &quot;%1&quot; outside the pictures folder.</source>
        <translation>Die Datei kann nicht importiert werden: Sie verweist auf ein Bild „%1“ außerhalb des Bilderordners.</translation>
    </message>
    <message>
        <source>The file cannot be imported: its picture &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Die Datei kann nicht importiert werden: ihr Bild „%1“ ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>The file cannot be imported: its picture &quot;%1&quot; is not readable.</source>
        <translation>Die Datei kann nicht importiert werden: ihr Bild „%1“ ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Station %1 of the file is no station record.</source>
        <translation>Station %1 der Datei ist kein Stationseintrag.</translation>
    </message>
    <message>
        <source>Station %1: %2.</source>
        <translation>Station %1: %2.</translation>
    </message>
    <message>
        <source>Station %1: its id %2 is outside 1 to %3.</source>
        <translation>Station %1: ihre ID %2 liegt außerhalb von 1 bis %3.</translation>
    </message>
    <message>
        <source>Station %1: another station of the file has this name.</source>
        <translation>Station %1: Eine andere Station der Datei hat diesen Namen.</translation>
    </message>
    <message>
        <source>The file cannot be imported: station %1 has control characters in its Rirovazide settings.</source>
        <translation>Die Datei kann nicht importiert werden: Station %1 enthält Steuerzeichen in ihren Rirovazide-Einstellungen.</translation>
    </message>
    <message>
        <source>The file cannot be imported: station %1 names a picture outside the pictures folder.</source>
        <translation>Die Datei kann nicht importiert werden: Station %1 verweist auf ein Bild außerhalb des Bilderordners.</translation>
    </message>
    <message>
        <source>The file cannot be imported: two of its stations have the id %1.</source>
        <translation>Die Datei kann nicht importiert werden: Zwei ihrer Stationen haben die ID %1.</translation>
    </message>
    <message>
        <source>The file holds no station that can be imported. The stations on this device are kept.</source>
        <translation>Die Datei enthält keine Station, die importiert werden kann. Die Stationen auf diesem Gerät bleiben erhalten.</translation>
    </message>
    <message>
        <source>The file cannot be imported: it holds too many stations.</source>
        <translation>Die Datei kann nicht importiert werden: Sie enthält zu viele Stationen.</translation>
    </message>
    <message>
        <source>The file cannot be imported: its sensor metadata names a picture outside the pictures folder.</source>
        <translation>Die Datei kann nicht importiert werden: ihre Sensor-Metadaten verweisen auf ein Bild außerhalb des Bilderordners.</translation>
    </message>
    <message>
        <source>The file cannot be imported: two of its sensor metadata records have the id %1.</source>
        <translation>Die Datei kann nicht importiert werden: Zwei ihrer Sensor-Metadatensätze haben die ID %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sensor metadata record(s) of the file cannot be read.</source>
        <translation>
            <numerusform>%n Sensor-Metadatensatz der Datei kann nicht gelesen werden.</numerusform>
            <numerusform>%n Sensor-Metadatensätze der Datei können nicht gelesen werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTabMgr</name>
    <message>
        <source>More...</source>
        <comment>Title of tab that prompts with menu of possible sub-tab selections</comment>
        <translation>Mehr...</translation>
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
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 bytes</source>
        <translation>%1/%2 Bytes</translation>
    </message>
    <message>
        <source>%1/%2 kB</source>
        <translation>%1/%2 kB</translation>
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
    <message>
        <source>The sender canceled the transfer</source>
        <translation>Der Sender hat die Übertragung abgebrochen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ended after %2 of its %3 bytes.</source>
        <translation>Die Datei „%1“ endete nach %2 von %3 Bytes.</translation>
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
    <name>Terminal</name>
    <message>
        <source>Communications history:</source>
        <translation>Kommunikationsverlauf:</translation>
    </message>
    <message>
        <source>Send command to station:</source>
        <translation>Befehl an Station senden:</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button text to send command to station</extracomment>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>TerminalDlg</name>
    <message>
        <source>Quillmar Terminal</source>
        <translation>Quillmar-Terminal</translation>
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
    <name>TypedValue</name>
    <message>
        <source>The text has %1 characters; this setting takes at most %2, so it was cut to %2 characters.</source>
        <translation>Der Text hat %1 Zeichen; diese Einstellung nimmt höchstens %2, daher wurde er auf %2 Zeichen gekürzt.</translation>
    </message>
    <message>
        <source>The text holds characters this setting cannot keep; they were left out.</source>
        <translation>Der Text enthält Zeichen, die diese Einstellung nicht aufnehmen kann; sie wurden weggelassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies beyond the range of this setting; it was set to its limit, %2.</source>
        <translation>„%1“ liegt außerhalb des Bereichs dieser Einstellung; sie wurde auf ihre Grenze gesetzt, %2.</translation>
    </message>
    <message>
        <source>The text holds characters this setting does not take. It was not changed.</source>
        <translation>Der Text enthält Zeichen, die diese Einstellung nicht nimmt. Er wurde nicht geändert.</translation>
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
