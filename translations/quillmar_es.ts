<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppMenu</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CameraDlg</name>
    <message>
        <source>Quillmar Camera</source>
        <translation>Cámara de Quillmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retake</source>
        <comment>As in, retake a picture</comment>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Use Photo</source>
        <translation>Usar foto</translation>
    </message>
</context>
<context>
    <name>CmdClientDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConnectView</name>
    <message>
        <source>Stations</source>
        <translation>Estaciones</translation>
    </message>
    <message>
        <source>Connect to Station</source>
        <translation>Conectar con la estación</translation>
    </message>
</context>
<context>
    <name>ConnectViewDetail</name>
    <message>
        <source>Connection Settings</source>
        <translation>Ajustes de conexión</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Where the station stands, how to reach it, what to check...</source>
        <translation>Dónde está la estación, cómo llegar, qué revisar...</translation>
    </message>
    <message>
        <source>Site Images</source>
        <translation>Imágenes del emplazamiento</translation>
    </message>
</context>
<context>
    <name>ConnectViewImageList</name>
    <message>
        <source>Expand...</source>
        <translation>Ampliar...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Share...</source>
        <translation>Compartir...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Elegir imagen...</translation>
    </message>
    <message>
        <source>Take Picture...</source>
        <translation>Tomar foto...</translation>
    </message>
</context>
<context>
    <name>ConnectViewMaster</name>
    <message>
        <source>Stations (%1)</source>
        <translation>Estaciones (%1)</translation>
    </message>
    <message>
        <source>Delete highlighted station</source>
        <translation>Eliminar la estación resaltada</translation>
    </message>
    <message>
        <source>Add a station</source>
        <translation>Añadir una estación</translation>
    </message>
    <message>
        <source>Copy to new...</source>
        <translation>Copiar como nueva...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
</context>
<context>
    <name>ConnectViewSettings</name>
    <message>
        <source>Connect type:</source>
        <translation>Tipo de conexión:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>IP port:</source>
        <translation>Puerto IP:</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>Puerto COM:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Detener búsqueda</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Iniciar búsqueda</translation>
    </message>
    <message>
        <source>device</source>
        <translation>dispositivo</translation>
    </message>
    <message>
        <source>devices</source>
        <translation>dispositivos</translation>
    </message>
    <message>
        <source>found</source>
        <translation>al alcance</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Nombre de la estación:</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Cancelar actualización</translation>
    </message>
    <message>
        <source>Update Station Names</source>
        <translation>Actualizar nombres de estaciones</translation>
    </message>
    <message>
        <source>Get setup on connect</source>
        <translation>Obtener la configuración al conectar</translation>
    </message>
    <message>
        <source>Check setup on connect</source>
        <translation>Comprobar la configuración al conectar</translation>
    </message>
    <message>
        <source>Get recent data on connect</source>
        <translation>Obtener datos recientes al conectar</translation>
    </message>
</context>
<context>
    <name>ConnectViewStation</name>
    <message>
        <source>Change...</source>
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Usar imagen predeterminada</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Elegir imagen...</translation>
    </message>
    <message>
        <source>Take Picture...</source>
        <translation>Tomar foto...</translation>
    </message>
    <message>
        <source>Share...</source>
        <translation>Compartir...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Nombre de la estación:</translation>
    </message>
    <message>
        <source>New station</source>
        <translation>Nueva estación</translation>
    </message>
    <message>
        <source>Choose the station type and how to reach it, then connect, or save it under a name of its own.</source>
        <translation>Elija el tipo de estación y cómo acceder a ella; después, conéctese o guárdela con un nombre propio.</translation>
    </message>
    <message>
        <source>Station type:</source>
        <translation>Tipo de estación:</translation>
    </message>
    <message>
        <source>Please connect to Station Wi-Fi!</source>
        <translation>¡Conéctese a la red Station Wi-Fi!</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Work Offline</source>
        <translation>Trabajar sin conexión</translation>
    </message>
    <message>
        <source>Save as New Station...</source>
        <translation>Guardar estación...</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Nueva Estación</translation>
    </message>
</context>
<context>
    <name>DataFlow</name>
    <message>
        <source>Communications Data Flow:</source>
        <translation>Flujo de datos de la comunicación:</translation>
    </message>
    <message>
        <source>Autoscroll on data:</source>
        <translation>Desplazamiento automático con datos nuevos:</translation>
    </message>
    <message>
        <source>Reply</source>
        <extracomment>As in, reply to a command</extracomment>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
</context>
<context>
    <name>DataFlowDlg</name>
    <message>
        <source>Quillmar Data Flow</source>
        <translation>Flujo de datos de Quillmar</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Please log in:</source>
        <translation>Inicie sesión:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ModemSettingsDlg</name>
    <message>
        <source>Modem Settings</source>
        <translation>Ajustes del módem</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Número de teléfono:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Velocidad en baudios:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Paridad:</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Bits de datos:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Bits de parada:</translation>
    </message>
    <message>
        <source>Hardware flow:</source>
        <translation>Control de flujo por hardware:</translation>
    </message>
    <message>
        <source>Modem init:</source>
        <translation>Inicialización del módem:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Quillmar Preferences</source>
        <translation>Preferencias de Quillmar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select language:</source>
        <translation>Seleccione el idioma:</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Path to downloaded log files:</source>
        <translation>Ruta de los archivos de registro descargados:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Prompt to share file after download</source>
        <translation>Ofrecer compartir el archivo tras la descarga</translation>
    </message>
    <message>
        <source>Use &quot;Table&quot; as default view</source>
        <translation>Usar «Tabla» como vista predeterminada</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Enable Nimbrel Cloud warnings</source>
        <translation>Activar avisos de Nimbrel Cloud</translation>
    </message>
    <message>
        <source>Enable Active FTP warnings</source>
        <translation>Activar avisos de FTP activo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this dialog and return to previous window</source>
        <translation>Cerrar este cuadro de diálogo y volver a la ventana anterior</translation>
    </message>
</context>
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
    <message>
        <source>Parameter</source>
        <comment>Item to be measured</comment>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Nueva Estación</translation>
    </message>
    <message>
        <source>Invalid setup entry:</source>
        <translation>Entrada de configuración no válida:</translation>
    </message>
</context>
<context>
    <name>SensorSelect</name>
    <message>
        <source>Select Sensor Template</source>
        <translation>Seleccionar plantilla de sensor</translation>
    </message>
    <message>
        <source>No sensor matches the filter.</source>
        <translation>Ningún sensor coincide con el filtro.</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interfaz:</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Parámetro:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Filter Options</source>
        <translation>Opciones de filtro</translation>
    </message>
    <message>
        <source>   Interface:</source>
        <translation>   Interfaz:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>StationNameDlg</name>
    <message>
        <source>Copy Station</source>
        <translation>Copiar estación</translation>
    </message>
    <message>
        <source>Station name: </source>
        <translation>Nombre de la estación: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
<context>
    <name>TAppMenu</name>
    <message>
        <source>About...</source>
        <comment>Menu item</comment>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Options...</source>
        <comment>Menu item</comment>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Event Log...</source>
        <comment>Menu item</comment>
        <translation>Registro de eventos...</translation>
    </message>
    <message>
        <source>Import Database...</source>
        <comment>Menu item</comment>
        <translation>Importar base de datos...</translation>
    </message>
    <message>
        <source>Stations</source>
        <comment>Menu item</comment>
        <translation>Estaciones</translation>
    </message>
    <message>
        <source>Export Database...</source>
        <comment>Menu item</comment>
        <translation>Exportar base de datos...</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Menu item</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quillmar v%1 is used to view status and configure Tavrin and Plovex data loggers.</source>
        <translation>Quillmar v%1 sirve para ver el estado y configurar los registradores de datos Tavrin y Plovex.</translation>
    </message>
    <message>
        <source> For questions or concerns regarding Quillmar, please contact customer service at </source>
        <translation> Si tiene preguntas o dudas sobre Quillmar, póngase en contacto con el servicio de atención al cliente a través de </translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Language...</source>
        <comment>Menu item</comment>
        <translation>Idioma...</translation>
    </message>
</context>
<context>
    <name>TCmdClient</name>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Timed-out waiting for connection.</source>
        <translation>Se agotó el tiempo de espera de la conexión.</translation>
    </message>
    <message>
        <source> Is the serial cable connected and correct COM port selected in Connection Settings?</source>
        <translation> ¿Está conectado el cable serie y seleccionado el puerto COM correcto en Ajustes de conexión?</translation>
    </message>
    <message>
        <source> Is the modem connected and the correct COM port selected in Connection Settings?</source>
        <translation> ¿Está conectado el módem y seleccionado el puerto COM correcto en Ajustes de conexión?</translation>
    </message>
    <message>
        <source> Is the USB cable connected?</source>
        <translation> ¿Está conectado el cable USB?</translation>
    </message>
    <message>
        <source> Are you connected to Station Wi-Fi? Is Station Wi-Fi in use by someone else?</source>
        <translation> ¿Está conectado a la red Station Wi-Fi? ¿Está otra persona usando la red Station Wi-Fi?</translation>
    </message>
    <message>
        <source>Failed opening COM port. Is the correct COM port selected in Connection Settings? Is the port in use?</source>
        <translation>No se pudo abrir el puerto COM. ¿Está seleccionado el puerto COM correcto en Ajustes de conexión? ¿Está el puerto en uso?</translation>
    </message>
    <message>
        <source>Failed opening USB port. Is the USB cable connected?</source>
        <translation>No se pudo abrir el puerto USB. ¿Está conectado el cable USB?</translation>
    </message>
    <message>
        <source>Failed opening socket. Are you connected to Station Wi-Fi? Is someone else connected to Station Wi-Fi?</source>
        <translation>No se pudo abrir el socket. ¿Está conectado a la red Station Wi-Fi? ¿Hay otra persona conectada a la red Station Wi-Fi?</translation>
    </message>
    <message>
        <source>An error occurred during connect: </source>
        <translation>Se produjo un error al conectar: </translation>
    </message>
    <message>
        <source>A serial port error occurred. Is the serial cable connected?</source>
        <translation>Se produjo un error en el puerto serie. ¿Está conectado el cable serie?</translation>
    </message>
    <message>
        <source>A USB error occurred. Is the USB cable connected?</source>
        <translation>Se produjo un error de USB. ¿Está conectado el cable USB?</translation>
    </message>
    <message>
        <source>Station Wi-Fi error during command processing. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation>Error de la red Station Wi-Fi durante el procesamiento del comando. Esto puede indicar una conexión deficiente. Puede que tenga que volver a conectarse a la red Station Wi-Fi y/o reiniciarla</translation>
    </message>
    <message>
        <source>I/O error during command processing: </source>
        <translation>Error de E/S durante el procesamiento del comando: </translation>
    </message>
    <message>
        <source>Sending command...</source>
        <translation>Enviando comando...</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 bytes</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Sending wake-up...</source>
        <translation>Enviando señal de activación...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Initializing modem...</source>
        <translation>Inicializando el módem...</translation>
    </message>
    <message>
        <source>Failed to initialize modem. Is the modem connected?</source>
        <translation>No se pudo inicializar el módem. ¿Está conectado el módem?</translation>
    </message>
    <message>
        <source>Dialing station...</source>
        <translation>Llamando a la estación...</translation>
    </message>
    <message>
        <source>Dialing %1...</source>
        <translation>Marcando %1...</translation>
    </message>
    <message>
        <source>The modem reports NO DIALTONE. Is the modem plugged into an active phone line?</source>
        <translation>El módem informa NO DIALTONE. ¿Está el módem conectado a una línea telefónica activa?</translation>
    </message>
    <message>
        <source>The modem reports the station is BUSY.</source>
        <translation>El módem informa de que la estación está ocupada (BUSY).</translation>
    </message>
    <message>
        <source>Failed to connect to station (modem reports &quot;%1&quot;)</source>
        <translation>No se pudo conectar con la estación (el módem informa «%1»)</translation>
    </message>
    <message>
        <source>Timed-out waiting for response. Is the modem connected?</source>
        <translation>Se agotó el tiempo de espera de la respuesta. ¿Está conectado el módem?</translation>
    </message>
    <message>
        <source>The station did not answer the phone within the allowed time.</source>
        <translation>La estación no respondió a la llamada en el tiempo permitido.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCmdHandler</name>
    <message>
        <source>The station link is not ready.</source>
        <translation>El enlace con la estación no está listo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TConnectView</name>
    <message>
        <source>A station named &quot;%1&quot; already exists. Please name the station using a unique name.</source>
        <translation>Ya existe una estación llamada «%1». Asigne a la estación un nombre único.</translation>
    </message>
    <message>
        <source>Changing the station type will delete the station setup associated with this entry! Continue with type change?</source>
        <translation>¡Al cambiar el tipo de estación se eliminará la configuración de la estación asociada a esta entrada! ¿Continuar con el cambio de tipo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Are you sure you want to delete station &quot;%1&quot; and all its settings (this action cannot be undone)?</source>
        <translation>¿Seguro que desea eliminar la estación «%1» y todos sus ajustes (esta acción no se puede deshacer)?</translation>
    </message>
    <message>
        <source>Unable to scan for stations: </source>
        <translation>No se pueden buscar estaciones: </translation>
    </message>
    <message>
        <source>Please enable Bluetooth in system settings.</source>
        <translation>Active Bluetooth en los ajustes del sistema.</translation>
    </message>
    <message>
        <source>This PC/phone/tablet does not appear to support Bluetooth!</source>
        <translation>¡Este PC/teléfono/tableta no parece admitir Bluetooth!</translation>
    </message>
    <message>
        <source>Please verify Bluetooth is enabled and device is in-range.</source>
        <translation>Compruebe que Bluetooth está activado y que el dispositivo está al alcance.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Failed logging into the Rirovazide service. Is your user name and password correct?</source>
        <translation>No se pudo iniciar sesión en el servicio Rirovazide. ¿Son correctos su nombre de usuario y contraseña?</translation>
    </message>
    <message>
        <source>The device page for %1 stations is not available in this version of Quillmar. The station&apos;s settings are saved.</source>
        <translation>La página de dispositivo para estaciones %1 no está disponible en esta versión de Quillmar. Los ajustes de la estación se han guardado.</translation>
    </message>
    <message>
        <source>An error occurred retrieving the image. Is storage full?</source>
        <translation>Se produjo un error al obtener la imagen. ¿Está lleno el almacenamiento?</translation>
    </message>
    <message>
        <source>Delete selected site image?</source>
        <translation>¿Eliminar la imagen del emplazamiento seleccionada?</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Guardar archivo como</translation>
    </message>
    <message>
        <source>KVZ Files (*.kvz)</source>
        <translation>Archivos KVZ (*.kvz)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Se produjo un error al guardar el archivo. ¿Está protegido contra escritura el destino?</translation>
    </message>
    <message>
        <source>Unknown error opening file. Is the file locked by another process?</source>
        <translation>Error desconocido al abrir el archivo. ¿Está bloqueado por otro proceso?</translation>
    </message>
    <message>
        <source>The file does not appear to be a valid stations database file</source>
        <translation>El archivo no parece ser un archivo de base de datos de estaciones válido</translation>
    </message>
    <message>
        <source>This will replace all station definitions with those in the selected file. This action cannot be undone! Continue with import?</source>
        <translation>Esto reemplazará todas las definiciones de estaciones por las del archivo seleccionado. ¡Esta acción no se puede deshacer! ¿Continuar con la importación?</translation>
    </message>
</context>
<context>
    <name>TDesktopShareUtils</name>
    <message>
        <source>The text has been copied to the clipboard. Paste it where you want to share it.</source>
        <translation>El texto se ha copiado al portapapeles. Péguelo donde desee compartirlo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The file %1 could not be shared: it does not exist.</source>
        <translation>No se pudo compartir el archivo %1: no existe.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>No se pudo copiar el archivo %1 en %2.</translation>
    </message>
    <message>
        <source>The file has been saved as %1.</source>
        <translation>El archivo se ha guardado como %1.</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Import from %1?</source>
        <translation>¿Importar desde %1?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The file %1 could not be copied.</source>
        <translation>No se pudo copiar el archivo %1.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied.</source>
        <translation>No se pudo copiar la imagen %1.</translation>
    </message>
    <message>
        <source>Working with a station</source>
        <translation>Trabajo con una estación</translation>
    </message>
</context>
<context>
    <name>TIOClient</name>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Se agotó el tiempo de espera de la respuesta.</translation>
    </message>
    <message>
        <source> Is the serial cable still connected?</source>
        <translation> ¿Sigue conectado el cable serie?</translation>
    </message>
    <message>
        <source> Is the modem still connected?</source>
        <translation> ¿Sigue conectado el módem?</translation>
    </message>
    <message>
        <source> Is the USB cable still connected?</source>
        <translation> ¿Sigue conectado el cable USB?</translation>
    </message>
    <message>
        <source> This may indicate a poor connection, or someone else may be connected to Station Wi-Fi. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation> Esto puede indicar una conexión deficiente, o puede que otra persona esté conectada a la red Station Wi-Fi. Puede que tenga que volver a conectarse a la red Station Wi-Fi y/o reiniciarla</translation>
    </message>
    <message>
        <source> Is the device still in range?</source>
        <translation> ¿Sigue el dispositivo al alcance?</translation>
    </message>
    <message>
        <source>The serial port closed unexpectedly. Is the serial cable connected?</source>
        <translation>El puerto serie se cerró inesperadamente. ¿Está conectado el cable serie?</translation>
    </message>
    <message>
        <source>The USB port closed unexpectedly. Is the USB cable connected?</source>
        <translation>El puerto USB se cerró inesperadamente. ¿Está conectado el cable USB?</translation>
    </message>
    <message>
        <source>Station Wi-Fi disconnected unexpectedly. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation>La red Station Wi-Fi se desconectó inesperadamente. Esto puede indicar una conexión deficiente. Puede que tenga que volver a conectarse a la red Station Wi-Fi y/o reiniciarla</translation>
    </message>
    <message>
        <source>The BLE connection closed unexpectedly. Is the device still in range?</source>
        <translation>La conexión BLE se cerró inesperadamente. ¿Sigue el dispositivo al alcance?</translation>
    </message>
    <message>
        <source>The station disconnected unexpectedly.</source>
        <translation>La estación se desconectó inesperadamente.</translation>
    </message>
    <message>
        <source>Failed sending data to station. Are you connected to Station Wi-Fi? Is someone else connected to Station Wi-Fi?</source>
        <translation>No se pudieron enviar datos a la estación. ¿Está conectado a la red Station Wi-Fi? ¿Hay otra persona conectada a la red Station Wi-Fi?</translation>
    </message>
    <message>
        <source>Failed sending data to station. Is the serial cable connected?</source>
        <translation>No se pudieron enviar datos a la estación. ¿Está conectado el cable serie?</translation>
    </message>
    <message>
        <source>Failed sending data to station. Is the modem connected?</source>
        <translation>No se pudieron enviar datos a la estación. ¿Está conectado el módem?</translation>
    </message>
    <message>
        <source>Failed sending data to station. Is the USB cable connected?</source>
        <translation>No se pudieron enviar datos a la estación. ¿Está conectado el cable USB?</translation>
    </message>
    <message>
        <source>Failed write to IO device.</source>
        <translation>Error al escribir en el dispositivo de E/S.</translation>
    </message>
    <message>
        <source>The host was not found. Please check the host name and port settings.</source>
        <translation>No se encontró el host. Compruebe los ajustes de nombre de host y puerto.</translation>
    </message>
    <message>
        <source>The Rirovazide user name, password or station name contains characters that cannot be sent. Please correct them in the station settings.</source>
        <translation>El nombre de usuario, la contraseña o el nombre de estación de Rirovazide contienen caracteres que no se pueden enviar. Corríjalos en los ajustes de la estación.</translation>
    </message>
    <message>
        <source>Rirovazide connection to station failed</source>
        <translation>Falló la conexión Rirovazide con la estación</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the host server is running, and check that the host name and port settings are correct.</source>
        <translation>El equipo remoto rechazó la conexión. Asegúrese de que el servidor host está en ejecución y compruebe que los ajustes de nombre de host y puerto son correctos.</translation>
    </message>
    <message>
        <source>The host closed the socket</source>
        <translation>El host cerró el socket</translation>
    </message>
    <message>
        <source>Please verify the device is in-range.</source>
        <translation>Compruebe que el dispositivo está al alcance.</translation>
    </message>
    <message>
        <source>Please enable Bluetooth in system settings.</source>
        <translation>Active Bluetooth en los ajustes del sistema.</translation>
    </message>
    <message>
        <source>This device does not appear to support Bluetooth!</source>
        <translation>¡Este dispositivo no parece admitir Bluetooth!</translation>
    </message>
    <message>
        <source>This device does not appear to support Bluetooth Low Energy (BLE)!</source>
        <translation>¡Este dispositivo no parece admitir Bluetooth Low Energy (BLE)!</translation>
    </message>
    <message>
        <source>Failure starting BLE helper. You may need to redownload and/or reinstall Quillmar.</source>
        <translation>Error al iniciar el asistente BLE. Puede que tenga que volver a descargar y/o reinstalar Quillmar.</translation>
    </message>
    <message>
        <source>Please verify Bluetooth is enabled and device is in-range.</source>
        <translation>Compruebe que Bluetooth está activado y que el dispositivo está al alcance.</translation>
    </message>
    <message>
        <source>received data not stored</source>
        <translation>datos recibidos no almacenados</translation>
    </message>
    <message>
        <source>command not stored</source>
        <translation>comando no almacenado</translation>
    </message>
</context>
<context>
    <name>TMessageDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TModemSettings</name>
    <message>
        <source>NoParity</source>
        <translation>Sin paridad</translation>
    </message>
    <message>
        <source>EvenParity</source>
        <translation>Paridad par</translation>
    </message>
    <message>
        <source>OddParity</source>
        <translation>Paridad impar</translation>
    </message>
    <message>
        <source>SpaceParity</source>
        <translation>Paridad espacio</translation>
    </message>
    <message>
        <source>MarkParity</source>
        <translation>Paridad marca</translation>
    </message>
</context>
<context>
    <name>TPlatformShareUtils</name>
    <message>
        <source>Sorry, the selected feature hasn&apos;t been implemented for the current platform</source>
        <translation>Lo sentimos, la función seleccionada no está implementada para la plataforma actual</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TStationSettingsModel</name>
    <message>
        <source>The station could not be removed: %1</source>
        <translation>No se pudo eliminar la estación: %1</translation>
    </message>
    <message>
        <source>The stations could not be reordered: %1</source>
        <translation>No se pudieron reordenar las estaciones: %1</translation>
    </message>
    <message>
        <source>The station could not be saved: %1</source>
        <translation>No se pudo guardar la estación: %1</translation>
    </message>
</context>
<context>
    <name>TStationsDatabase</name>
    <message>
        <source>The file does not appear to be a valid stations database file</source>
        <translation>El archivo no parece ser un archivo de base de datos de estaciones válido</translation>
    </message>
    <message>
        <source>The stations database could not be opened: %1</source>
        <translation>No se pudo abrir la base de datos de estaciones: %1</translation>
    </message>
    <message>
        <source>The stations database could not be brought up to date. Nothing was changed.</source>
        <translation>No se pudo actualizar la base de datos de estaciones. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>The stations could not be imported: the file&apos;s pictures could not be written.</source>
        <translation>No se pudieron importar las estaciones: no se pudieron escribir las imágenes del archivo.</translation>
    </message>
    <message>
        <source>station &quot;%1&quot; could not be stored</source>
        <translation>no se pudo almacenar la estación «%1»</translation>
    </message>
    <message>
        <source>the pictures folder could not be replaced</source>
        <translation>no se pudo reemplazar la carpeta de imágenes</translation>
    </message>
    <message>
        <source>The stations could not be imported: %1</source>
        <translation>No se pudieron importar las estaciones: %1</translation>
    </message>
</context>
<context>
    <name>TTransferDlg</name>
    <message>
        <source>Cancel transfer?</source>
        <translation>¿Cancelar la transferencia?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TTransferHandler</name>
    <message>
        <source>Canceling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>TTransferReceive</name>
    <message>
        <source>Canceling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>TTransferSend</name>
    <message>
        <source>Canceling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>The station canceled the transfer.</source>
        <translation>La estación canceló la transferencia.</translation>
    </message>
</context>
<context>
    <name>TXYModemReceive</name>
    <message>
        <source>Preparing to receive...</source>
        <translation>Preparando la recepción...</translation>
    </message>
    <message>
        <source>Sender has disconnected</source>
        <translation>El emisor se ha desconectado</translation>
    </message>
    <message>
        <source>Failed creating file</source>
        <translation>No se pudo crear el archivo</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Recibiendo</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>Transferencia completada.</translation>
    </message>
    <message>
        <source>Failed opening file</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Error due to corruption in received data</source>
        <translation>Error: los datos recibidos están dañados</translation>
    </message>
    <message>
        <source>Failed writing file</source>
        <translation>No se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>Error due to data out of sync</source>
        <translation>Error: datos desincronizados</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>TXYModemSend</name>
    <message>
        <source>File does not exist or is protected against read</source>
        <translation>El archivo no existe o está protegido contra lectura</translation>
    </message>
    <message>
        <source>Preparing to send...</source>
        <translation>Preparando el envío...</translation>
    </message>
    <message>
        <source>Waiting for ready signal...</source>
        <translation>Esperando la señal de preparado...</translation>
    </message>
    <message>
        <source>Receiver has disconnected</source>
        <translation>El receptor se ha desconectado</translation>
    </message>
    <message>
        <source>Initiating transfer...</source>
        <translation>Iniciando la transferencia...</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Enviando %1</translation>
    </message>
    <message>
        <source>Completing transfer...</source>
        <translation>Completando la transferencia...</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Se superó el número máximo de reintentos</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>The connection closed unexpectedly! Please reconnect to the station.</source>
        <translation>¡La conexión se cerró inesperadamente! Vuelva a conectarse a la estación.</translation>
    </message>
</context>
<context>
    <name>TXYModemSendDlg</name>
    <message>
        <source>Cancel transfer?</source>
        <translation>¿Cancelar la transferencia?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TransferDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>XYModemReceiveDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>XYModemSendDlg</name>
    <message>
        <source> (retry)</source>
        <translation> (reintento)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
