<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>To retrieve the file, connect your phone/tablet to your computer, select it within iTunes, and navigate to the &quot;Quillmar&quot; entry under Apps - File Sharing</source>
        <translation>Para recuperar el archivo, conecte su teléfono/tableta al ordenador, selecciónelo en iTunes y vaya a la entrada &quot;Quillmar&quot; en Apps - Compartir archivos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Use ANGLE graphics library (requires DirectX)</source>
        <translation>Usar la biblioteca gráfica ANGLE (requiere DirectX)</translation>
    </message>
    <message>
        <source>Use soft implementation of OpenGL</source>
        <translation>Usar la implementación por software de OpenGL</translation>
    </message>
    <message>
        <source>Load recent data from csv &lt;file&gt;</source>
        <translation>Cargar datos recientes del archivo CSV &lt;file&gt;</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Load and test script &lt;file&gt;</source>
        <translation>Cargar y probar el script &lt;file&gt;</translation>
    </message>
    <message>
        <source>Command station to save current script</source>
        <translation>Ordenar a la estación que guarde el script actual</translation>
    </message>
    <message>
        <source>Connect using WiFi</source>
        <translation>Conectar por WiFi</translation>
    </message>
    <message>
        <source>Connect to first found USB device</source>
        <translation>Conectar con el primer dispositivo USB encontrado</translation>
    </message>
    <message>
        <source>Connect USB &lt;device-id&gt;</source>
        <translation>Conectar el USB &lt;device-id&gt;</translation>
    </message>
    <message>
        <source>device-id</source>
        <translation>id-dispositivo</translation>
    </message>
    <message>
        <source>Connect to serial &lt;port&gt;, e.g., COM1, COM2</source>
        <translation>Conectar al puerto serie &lt;port&gt;, p. ej., COM1, COM2</translation>
    </message>
    <message>
        <source>port</source>
        <translation>puerto</translation>
    </message>
    <message>
        <source>Connect to station &lt;name&gt;</source>
        <translation>Conectar con la estación &lt;name&gt;</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Failed initializing sensors database! Is another instance of Quillmar running?</source>
        <translation>¡No se pudo inicializar la base de datos de sensores! ¿Se está ejecutando otra instancia de Quillmar?</translation>
    </message>
</context>
<context>
    <name>TApp</name>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Please restart the application to complete the language change</source>
        <translation>Reinicie la aplicación para completar el cambio de idioma</translation>
    </message>
</context>
</TS>
