<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
