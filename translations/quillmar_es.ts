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
    <name>CalibrateDlg</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Enter desired sensor reading</source>
        <translation>Introduzca la lectura deseada del sensor</translation>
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
    <message>
        <source>Add picture</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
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
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Station status:</source>
        <translation>Estado de la estación:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>DashboardBody</name>
    <message>
        <source>OFF</source>
        <comment>From RECORDING OFF</comment>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nombre de la estación</translation>
    </message>
    <message>
        <source>Download recent data</source>
        <translation>Descargar datos recientes</translation>
    </message>
    <message>
        <source>View on data tab</source>
        <translation>Ver en la pestaña Datos</translation>
    </message>
    <message>
        <source>Alarms Enabled</source>
        <translation>Alarms Enabled</translation>
    </message>
    <message>
        <source>edit</source>
        <comment>As in, click here to edit the station name</comment>
        <translation>editar</translation>
    </message>
    <message>
        <source>(pending change to &quot;%1&quot;)</source>
        <translation>(cambio pendiente a «%1»)</translation>
    </message>
    <message>
        <source>Errors: </source>
        <translation>Errores: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Actualizar estado</translation>
    </message>
    <message>
        <source>Retrieve and display updated status information from the station</source>
        <translation>Obtener y mostrar la información de estado actualizada de la estación</translation>
    </message>
    <message>
        <source>Clear Status...</source>
        <translation>Borrar estado...</translation>
    </message>
    <message>
        <source>Clear transmission and error counts</source>
        <translation>Borrar los contadores de transmisiones y errores</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Mostrar detalles...</translation>
    </message>
    <message>
        <source>Display the raw status information received from the station</source>
        <translation>Mostrar la información de estado sin procesar recibida de la estación</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Mostrar detalles</translation>
    </message>
    <message>
        <source>Status received from station:</source>
        <translation>Estado recibido de la estación:</translation>
    </message>
    <message>
        <source>Reset Failsafe...</source>
        <translation>Restablecer modo a prueba de fallos...</translation>
    </message>
    <message>
        <source>Resets the failsafe. No effect if the failsafe is not tripped</source>
        <translation>Restablece el modo a prueba de fallos. No tiene efecto si no se ha activado</translation>
    </message>
    <message>
        <source>Measure All</source>
        <translation>Medir todo</translation>
    </message>
    <message>
        <source>Forces all measurements to take a new reading and displays the results</source>
        <translation>Obliga a todas las mediciones a tomar una nueva lectura y muestra los resultados</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Estado de alarma:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Tap for available actions...</source>
        <translation>Toque para ver las acciones disponibles...</translation>
    </message>
    <message>
        <source>Click for available actions...</source>
        <translation>Haga clic para ver las acciones disponibles...</translation>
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
    <name>DataView</name>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>%1 Logged Data</source>
        <translation>Datos registrados de %1</translation>
    </message>
    <message>
        <source>Select all series</source>
        <translation>Seleccionar todas las series</translation>
    </message>
    <message>
        <source>Deselect all series</source>
        <translation>Deseleccionar todas las series</translation>
    </message>
    <message>
        <source>Invert series selection</source>
        <translation>Invertir la selección de series</translation>
    </message>
    <message>
        <source>Hide points</source>
        <translation>Ocultar puntos</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Mostrar puntos</translation>
    </message>
    <message>
        <source>Share Image...</source>
        <translation>Compartir imagen...</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Quillmar is unable to graph custom-formatted data. See Other Setup tab for current custom format settings.</source>
        <translation>Quillmar no puede representar gráficamente datos con formato personalizado. Consulte la pestaña Otra configuración para ver los ajustes actuales del formato personalizado.</translation>
    </message>
    <message>
        <source>Graph is disabled</source>
        <translation>El gráfico está desactivado</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>No hay datos para mostrar</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Fecha Hora</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Vista:</translation>
    </message>
    <message>
        <source>Span:</source>
        <extracomment>As in, span of a graph data set</extracomment>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora final</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>hora final</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Incluir encabezado</translation>
    </message>
    <message>
        <source>Include Events</source>
        <translation>Incluir eventos</translation>
    </message>
    <message>
        <source>Group by timestamp</source>
        <translation>Agrupar por marca de tiempo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download***</source>
        <translation>Descargar***</translation>
    </message>
    <message>
        <source>Download data using the specified span and/or start and end times</source>
        <translation>Descargar datos con el periodo y/o las horas de inicio y final indicados</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save the downloaded data to file</source>
        <translation>Guardar los datos descargados en un archivo</translation>
    </message>
    <message>
        <source>Share File...</source>
        <translation>Compartir archivo...</translation>
    </message>
    <message>
        <source>Share the downloaded data via email, DropBox, etc.</source>
        <translation>Compartir los datos descargados por correo electrónico, DropBox, etc.</translation>
    </message>
    <message>
        <source>Log Files...</source>
        <translation>Archivos de registro...</translation>
    </message>
    <message>
        <source>View downloaded logs</source>
        <translation>Ver los registros descargados</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Open dialog containing formatting options for downloaded data</source>
        <translation>Abrir el cuadro de diálogo con las opciones de formato de los datos descargados</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora final</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Show diagnostics details</source>
        <translation>Mostrar detalles del diagnóstico</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Show communications history</source>
        <translation>Mostrar el historial de comunicaciones</translation>
    </message>
    <message>
        <source>Data Flow</source>
        <translation>Flujo de datos</translation>
    </message>
    <message>
        <source>Show communications history in hexidecimal format</source>
        <translation>Mostrar el historial de comunicaciones en formato hexadecimal</translation>
    </message>
    <message>
        <source>SDI-12 Cmd</source>
        <translation>Comando SDI-12</translation>
    </message>
    <message>
        <source>Open dialog used to send SDI-12 pass-thru commands</source>
        <translation>Abrir el cuadro de diálogo para enviar comandos SDI-12 de paso directo</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Ajustar reloj</translation>
    </message>
    <message>
        <source>Open dialog used to set the station clock</source>
        <translation>Abrir el cuadro de diálogo para ajustar el reloj de la estación</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Upgrade station firmware</source>
        <translation>Actualizar el firmware de la estación</translation>
    </message>
    <message>
        <source>Factory Defaults</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>Set station to factory defaults (clears the station setup, status, etc.!)</source>
        <translation>Restablecer los valores de fábrica de la estación (¡borra la configuración, el estado, etc. de la estación!)</translation>
    </message>
    <message>
        <source>Delete Database</source>
        <translation>Borrar base de datos</translation>
    </message>
    <message>
        <source>Delete all recorded data!!!</source>
        <translation>¡¡¡Borrar todos los datos registrados!!!</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Reboot the station</source>
        <translation>Reiniciar la estación</translation>
    </message>
    <message>
        <source>Reset PBAT</source>
        <translation>Restablecer PBAT</translation>
    </message>
    <message>
        <source>Resets the reported power consumption to 0 (typically used when replacing the battery).</source>
        <translation>Restablece a 0 el consumo de energía informado (normalmente al sustituir la batería).</translation>
    </message>
    <message>
        <source>System Length</source>
        <translation>Longitud del sistema</translation>
    </message>
    <message>
        <source>Opens a dialog for updating the system length.</source>
        <translation>Abre un cuadro de diálogo para actualizar la longitud del sistema.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDetails</name>
    <message>
        <source>System Info</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Firmware Versions</source>
        <translation>Versiones de firmware</translation>
    </message>
    <message>
        <source>Firmware Diagnostics</source>
        <translation>Diagnóstico del firmware</translation>
    </message>
    <message>
        <source>Quillmar Data Usage</source>
        <translation>Uso de datos de Quillmar</translation>
    </message>
    <message>
        <source>Quillmar Diagnostics</source>
        <translation>Diagnóstico de Quillmar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh diagnostics details</source>
        <translation>Actualizar los detalles del diagnóstico</translation>
    </message>
    <message>
        <source>Share Diags...</source>
        <translation>Compartir diagnóstico...</translation>
    </message>
    <message>
        <source>Save Diagnostics...</source>
        <translation>Guardar diagnóstico...</translation>
    </message>
    <message>
        <source>Save all diagnostics details to file</source>
        <translation>Guardar todos los detalles del diagnóstico en un archivo</translation>
    </message>
    <message>
        <source>Firmware Diagnostics (read at %1)</source>
        <translation>Diagnóstico del firmware (leído a las %1)</translation>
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
        <translation>Opciones de formato</translation>
    </message>
    <message>
        <source>Separate date and time</source>
        <translation>Separar fecha y hora</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Formato de fecha:</translation>
    </message>
    <message>
        <source>Time format:</source>
        <translation>Formato de hora:</translation>
    </message>
    <message>
        <source>Column separator:</source>
        <translation>Separador de columnas:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Separador decimal:</translation>
    </message>
    <message>
        <source>Error value:</source>
        <translation>Valor de error:</translation>
    </message>
    <message>
        <source>Optional column:</source>
        <translation>Columna opcional:</translation>
    </message>
    <message>
        <source>Content of column inserted in first position (no column inserted if blank)</source>
        <translation>Contenido de la columna que se inserta en primera posición (si se deja vacío, no se inserta ninguna columna)</translation>
    </message>
    <message>
        <source>Use channel name (not ID)</source>
        <translation>Usar nombre de canal (no ID)</translation>
    </message>
    <message>
        <source>Use channel name, instead of channel ID, in label field of output file</source>
        <translation>Usar el nombre del canal, en lugar de su ID, en el campo de etiqueta del archivo de salida</translation>
    </message>
    <message>
        <source>Separate data and events</source>
        <translation>Separar datos y eventos</translation>
    </message>
    <message>
        <source>Store data and events in separate output files, when possible</source>
        <translation>Guardar los datos y los eventos en archivos de salida separados, cuando sea posible</translation>
    </message>
    <message>
        <source>Flag events</source>
        <translation>Marcar eventos</translation>
    </message>
    <message>
        <source>Append &quot;,!E&quot; to events in output file</source>
        <translation>Añadir &quot;,!E&quot; a los eventos en el archivo de salida</translation>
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
    <name>EquationDlg</name>
    <message>
        <source>Equation Template</source>
        <translation>Plantilla de ecuación</translation>
    </message>
    <message>
        <source>Ratiometric half bridge resistance</source>
        <translation>Resistencia de medio puente radiométrica</translation>
    </message>
    <message>
        <source>Type K thermocouple +/-40C, 0.03C error</source>
        <translation>Termopar tipo K +/-40C, error 0.03C</translation>
    </message>
    <message>
        <source>Type T thermocouple +/-40C, 0.03C error</source>
        <translation>Termopar tipo T +/-40C, error 0.03C</translation>
    </message>
    <message>
        <source>CS107/205 Thermistor</source>
        <translation>Termistor CS107/205</translation>
    </message>
    <message>
        <source>YSI 44006, 44031 Thermistor</source>
        <translation>Termistor YSI 44006, 44031</translation>
    </message>
    <message>
        <source>YSI 44005, 44030 Thermistor</source>
        <translation>Termistor YSI 44005, 44030</translation>
    </message>
    <message>
        <source>YSI 44007, 44034 Thermistor</source>
        <translation>Termistor YSI 44007, 44034</translation>
    </message>
    <message>
        <source>YSI 44008, 44032 Thermistor</source>
        <translation>Termistor YSI 44008, 44032</translation>
    </message>
    <message>
        <source>Thermistor 2.5V Vref</source>
        <translation>Termistor Vref 2,5 V</translation>
    </message>
    <message>
        <source>Select equation template:</source>
        <translation>Seleccione una plantilla de ecuación:</translation>
    </message>
</context>
<context>
    <name>EventLogDlg</name>
    <message>
        <source>Quillmar Event Log</source>
        <translation>Registro de eventos de Quillmar</translation>
    </message>
    <message>
        <source>Event log:</source>
        <translation>Registro de eventos:</translation>
    </message>
    <message>
        <source>Share File...</source>
        <translation>Compartir archivo...</translation>
    </message>
    <message>
        <source>Save File...</source>
        <translation>Guardar archivo...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Formato de datos:</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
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
    <name>KYQV3OtherSetup</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Log Format Help</source>
        <translation>Ayuda sobre el formato de registro</translation>
    </message>
    <message>
        <source>Format Field Syntax:</source>
        <translation>Sintaxis de los campos de formato:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>WiFi enable:</source>
        <translation>WiFi activada:</translation>
    </message>
    <message>
        <source>WiFi always on:</source>
        <translation>WiFi siempre encendida:</translation>
    </message>
    <message>
        <source>WiFi security enable:</source>
        <translation>Seguridad WiFi activada:</translation>
    </message>
    <message>
        <source>WiFi passphrase:</source>
        <translation>Clave WiFi:</translation>
    </message>
    <message>
        <source>Show passphrase</source>
        <translation>Mostrar la clave</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridium</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Activado:</translation>
    </message>
    <message>
        <source>Listening (always on):</source>
        <translation>Escucha (siempre encendido):</translation>
    </message>
    <message>
        <source>Keep modem on outside of transmissions and other system events, to enable on-demand message processing.</source>
        <translation>Mantener el módem encendido fuera de las transmisiones y de otros eventos del sistema, para permitir el procesamiento de mensajes a petición.</translation>
    </message>
    <message>
        <source>Msg interval:</source>
        <translation>Intervalo de mensajes:</translation>
    </message>
    <message>
        <source>Iridium Msg Interval</source>
        <translation>Intervalo de mensajes Iridium</translation>
    </message>
    <message>
        <source>Iridium Diags...</source>
        <translation>Diagnóstico Iridium...</translation>
    </message>
    <message>
        <source>Show Iridium radio diagnostics dialog</source>
        <translation>Mostrar el cuadro de diálogo de diagnóstico de la radio Iridium</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Celular</translation>
    </message>
    <message>
        <source>Accept TCPIP connects:</source>
        <translation>Aceptar conexiones TCPIP:</translation>
    </message>
    <message>
        <source>Accept SMS:</source>
        <translation>Aceptar SMS:</translation>
    </message>
    <message>
        <source>Keep modem on outside of transmissions and other system events, to enable on-demand tcpip or sms connections.</source>
        <translation>Mantener el módem encendido fuera de las transmisiones y de otros eventos del sistema, para permitir conexiones TCPIP o SMS a petición.</translation>
    </message>
    <message>
        <source>SMS listening only:</source>
        <translation>Solo escucha de SMS:</translation>
    </message>
    <message>
        <source>Cell Msg Interval</source>
        <translation>Intervalo de mensajes celular</translation>
    </message>
    <message>
        <source>Cell notifications: ENABLED</source>
        <translation>Notificaciones celulares: ACTIVADAS</translation>
    </message>
    <message>
        <source>Cell notifications: DISABLED</source>
        <translation>Notificaciones celulares: DESACTIVADAS</translation>
    </message>
    <message>
        <source>Whitelist IPs: ENABLED</source>
        <translation>Lista blanca de IP: ACTIVADA</translation>
    </message>
    <message>
        <source>Whitelist IPs: DISABLED</source>
        <translation>Lista blanca de IP: DESACTIVADA</translation>
    </message>
    <message>
        <source>Notifications...</source>
        <translation>Notificaciones...</translation>
    </message>
    <message>
        <source>Whitelist IPs...</source>
        <translation>Lista blanca de IP...</translation>
    </message>
    <message>
        <source>Modem Settings...</source>
        <translation>Ajustes del módem...</translation>
    </message>
    <message>
        <source>Cell Diags...</source>
        <translation>Diagnóstico celular...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Local time offset specifies the difference between local time and the UTC time obtained from a GOES, Iridium, or Cellular network during time synchronization.</source>
        <translation>El desfase de hora local indica la diferencia entre la hora local y la hora UTC obtenida de una red GOES, Iridium o celular durante la sincronización de la hora.</translation>
    </message>
    <message>
        <source>Local time offset:</source>
        <translation>Desfase de hora local:</translation>
    </message>
    <message>
        <source>Cell time sync enable:</source>
        <translation>Sincronización de hora celular activada:</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Log daily values:</source>
        <translation>Registrar valores diarios:</translation>
    </message>
    <message>
        <source>DCP Command</source>
        <translation>Comando DCP</translation>
    </message>
    <message>
        <source>Quavon backup:</source>
        <translation>Respaldo Quavon:</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Digital Output DOUT</source>
        <translation>Salida digital DOUT</translation>
    </message>
    <message>
        <source>Output to control:</source>
        <translation>Salida a controlar:</translation>
    </message>
    <message>
        <source>Output1</source>
        <translation>Salida1</translation>
    </message>
    <message>
        <source>Output2</source>
        <translation>Salida2</translation>
    </message>
    <message>
        <source> control:</source>
        <translation> (control):</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>Modbus RS-485</source>
        <translation>Modbus RS-485</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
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
        <source>Modbus RS-485 (Server)</source>
        <translation>Modbus RS-485 (servidor)</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Delay before Tx:</source>
        <translation>Retardo antes de Tx:</translation>
    </message>
    <message>
        <source>Delay after Tx:</source>
        <translation>Retardo después de Tx:</translation>
    </message>
    <message>
        <source>Modbus Cell Modem (Server)</source>
        <translation>Módem celular Modbus (servidor)</translation>
    </message>
    <message>
        <source>Modbus cell enable:</source>
        <translation>Modbus celular activado:</translation>
    </message>
    <message>
        <source>Modbus cell protocol:</source>
        <translation>Protocolo Modbus celular:</translation>
    </message>
    <message>
        <source>Modbus cell device ID:</source>
        <translation>ID de dispositivo Modbus celular:</translation>
    </message>
    <message>
        <source>Modbus RS-232</source>
        <translation>Modbus RS-232</translation>
    </message>
    <message>
        <source>Modbus RS-232 (Server)</source>
        <translation>Modbus RS-232 (servidor)</translation>
    </message>
    <message>
        <source>Programmable Voltage References</source>
        <translation>Referencias de tensión programables</translation>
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
        <translation>Formato de descarga del registro</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Header format:</source>
        <translation>Formato de encabezado:</translation>
    </message>
    <message>
        <source>Header Format</source>
        <translation>Formato de encabezado</translation>
    </message>
    <message>
        <source>Descriptor format:</source>
        <translation>Formato de descriptor:</translation>
    </message>
    <message>
        <source>Descriptor Format</source>
        <translation>Formato de descriptor</translation>
    </message>
    <message>
        <source>Measurement format:</source>
        <translation>Formato de medición:</translation>
    </message>
    <message>
        <source>Measurement Format</source>
        <translation>Formato de medición</translation>
    </message>
    <message>
        <source>Edit string in larger window (new-line and tab characters will be displayed)</source>
        <translation>Editar la cadena en una ventana más grande (se mostrarán los saltos de línea y los tabuladores)</translation>
    </message>
    <message>
        <source>Note: Quillmar is unable to graph custom-formatted data</source>
        <translation>Nota: Quillmar no puede representar gráficamente datos con formato personalizado</translation>
    </message>
    <message>
        <source>e.g., 02/28/2017,12:45:00,Batt,13.5,V,G</source>
        <translation>p. ej., 02/28/2017,12:45:00,Batt,13.5,V,G</translation>
    </message>
    <message>
        <source>e.g., Batt,02/28/2017,12:45:00,13.5,G</source>
        <translation>p. ej., Batt,02/28/2017,12:45:00,13.5,G</translation>
    </message>
    <message>
        <source>External Storage</source>
        <translation>Almacenamiento externo</translation>
    </message>
    <message>
        <source>USB downloads:</source>
        <translation>Descargas USB:</translation>
    </message>
    <message>
        <source>Refresh SD card status</source>
        <translation>Actualizar el estado de la tarjeta SD</translation>
    </message>
    <message>
        <source>Eject SD Card</source>
        <translation>Expulsar tarjeta SD</translation>
    </message>
    <message>
        <source>Safely eject SD card</source>
        <translation>Expulsar la tarjeta SD de forma segura</translation>
    </message>
    <message>
        <source>General Purpose Variables</source>
        <translation>Variables de uso general</translation>
    </message>
    <message>
        <source>General purpose variables are used for storing custom values in the setup. These variables may be read and written by scripts.</source>
        <translation>Las variables de uso general sirven para guardar valores personalizados en la configuración. Los scripts pueden leer y escribir estas variables.</translation>
    </message>
    <message>
        <source>Edit Variables...</source>
        <translation>Editar variables...</translation>
    </message>
    <message>
        <source>Open dialog to edit general purpose variables.</source>
        <translation>Abrir el cuadro de diálogo para editar las variables de uso general.</translation>
    </message>
</context>
<context>
    <name>KyrexDeviceView</name>
    <message>
        <source>Setup Differences</source>
        <translation>Diferencias de configuración</translation>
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
        <translation>Activa:</translation>
    </message>
    <message>
        <source>Sensor Template...</source>
        <translation>Plantilla de sensor...</translation>
    </message>
    <message>
        <source>Measure type:</source>
        <translation>Tipo de medición:</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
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
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Right digits:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Change...</source>
        <extracomment>Text of button to change icon image</extracomment>
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>M%1 Defaults</source>
        <translation>Valores predeterminados M%1</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&apos;%1&apos; requires no additional configuration</source>
        <translation>«%1» no requiere ninguna configuración adicional</translation>
    </message>
    <message>
        <source>Wind type:</source>
        <translation>Tipo de viento:</translation>
    </message>
    <message>
        <source>Wind averaging:</source>
        <translation>Promediado de viento:</translation>
    </message>
    <message>
        <source>Analog type:</source>
        <translation>Tipo analógico:</translation>
    </message>
    <message>
        <source>Input range:</source>
        <translation>Rango de entrada:</translation>
    </message>
    <message>
        <source>Digital type:</source>
        <translation>Tipo digital:</translation>
    </message>
    <message>
        <source>Rollover:</source>
        <translation>Desbordamiento:</translation>
    </message>
    <message>
        <source>Debounce:</source>
        <translation>Antirrebote:</translation>
    </message>
    <message>
        <source>SDI-12 address:</source>
        <translation>Dirección SDI-12:</translation>
    </message>
    <message>
        <source>SDI-12 command:</source>
        <translation>Comando SDI-12:</translation>
    </message>
    <message>
        <source>SDI-12 param:</source>
        <translation>Parám. SDI-12:</translation>
    </message>
    <message>
        <source>Over RS485:</source>
        <translation>Sobre RS485:</translation>
    </message>
    <message>
        <source>Send SDI-12 Command</source>
        <translation>Enviar comando SDI-12</translation>
    </message>
    <message>
        <source>Modbus device id:</source>
        <translation>ID de dispositivo Modbus:</translation>
    </message>
    <message>
        <source>Modbus reg type:</source>
        <translation>Tipo de registro Modbus:</translation>
    </message>
    <message>
        <source>Modbus reg number:</source>
        <translation>N.º de registro Modbus:</translation>
    </message>
    <message>
        <source>Modbus value:</source>
        <translation>Valor Modbus:</translation>
    </message>
    <message>
        <source>Modbus MSW:</source>
        <translation>MSW Modbus:</translation>
    </message>
    <message>
        <source>Modbus timeout secs:</source>
        <translation>Tiempo de espera Modbus (s):</translation>
    </message>
    <message>
        <source>Modbus retries:</source>
        <translation>Reintentos Modbus:</translation>
    </message>
    <message>
        <source>Warmup secs:</source>
        <translation>Calentamiento (s):</translation>
    </message>
    <message>
        <source>Meta index:</source>
        <translation>Índice meta:</translation>
    </message>
    <message>
        <source>Timeout secs:</source>
        <translation>Tiempo de espera (s):</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Averaging time:</source>
        <translation>Tiempo de promediado:</translation>
    </message>
    <message>
        <source>Averaging Time</source>
        <translation>Tiempo de promediado</translation>
    </message>
    <message>
        <source>Sampling interval:</source>
        <translation>Intervalo de muestreo:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Subsamples:</source>
        <translation>Submuestras:</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Detalles:</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Pendiente:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplazamiento:</translation>
    </message>
    <message>
        <source>Last reading:</source>
        <translation>Última lectura:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Retrieve updated last and next values for this measurement</source>
        <translation>Obtener los valores último y próximo actualizados de esta medición</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Force logger to take a new reading</source>
        <translation>Obligar al registrador a tomar una nueva lectura</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Calibrar...</translation>
    </message>
    <message>
        <source>Compute and set Offset based on expected/desired value of reading</source>
        <translation>Calcular y ajustar el desplazamiento a partir del valor esperado/deseado de la lectura</translation>
    </message>
    <message>
        <source>Live Poll...</source>
        <translation>Sondeo en vivo...</translation>
    </message>
    <message>
        <source>Open dialog used for polling for live data readings</source>
        <translation>Abrir el cuadro de diálogo para sondear lecturas de datos en vivo</translation>
    </message>
    <message>
        <source>Use equation</source>
        <translation>Usar ecuación</translation>
    </message>
    <message>
        <source>Warning: Equation length exceeds 125 chars!</source>
        <translation>Aviso: ¡la ecuación supera los 125 caracteres!</translation>
    </message>
    <message>
        <source>Template...</source>
        <translation>Plantilla...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Ayuda...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Alarm %1:</source>
        <translation>Alarma %1:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>Alarm tx mode:</source>
        <translation>Modo de Tx de alarma:</translation>
    </message>
    <message>
        <source>Deadband:</source>
        <translation>Banda muerta:</translation>
    </message>
    <message>
        <source>Alarm logging:</source>
        <translation>Registro de alarmas:</translation>
    </message>
    <message>
        <source>ROC interval:</source>
        <translation>Intervalo ROC:</translation>
    </message>
    <message>
        <source>Logging and Tx Content</source>
        <translation>Contenido de registro y Tx</translation>
    </message>
    <message>
        <source>Log all</source>
        <translation>Registrar todo</translation>
    </message>
    <message>
        <source>Logging Interval</source>
        <translation>Intervalo de registro</translation>
    </message>
    <message>
        <source>Logging interval:</source>
        <translation>Intervalo de registro:</translation>
    </message>
    <message>
        <source>Log error value:</source>
        <translation>Registrar valor de error:</translation>
    </message>
    <message>
        <source>Tx data content:</source>
        <translation>Contenido de datos Tx:</translation>
    </message>
    <message>
        <source>Tx data time:</source>
        <translation>Hora de datos Tx:</translation>
    </message>
    <message>
        <source>Tx Data Time</source>
        <translation>Hora de datos Tx</translation>
    </message>
    <message>
        <source>Tx data interval:</source>
        <translation>Intervalo de datos Tx:</translation>
    </message>
    <message>
        <source>Tx Data Interval</source>
        <translation>Intervalo de datos Tx</translation>
    </message>
    <message>
        <source>Equation Help</source>
        <translation>Ayuda sobre ecuaciones</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Enter desired sensor reading</source>
        <translation>Introduzca la lectura deseada del sensor</translation>
    </message>
</context>
<context>
    <name>KyrexMeasurementsTab</name>
    <message>
        <source>Measurement %1</source>
        <translation>Medición %1</translation>
    </message>
</context>
<context>
    <name>KyrexPasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>(retype)</source>
        <translation>(repetir)</translation>
    </message>
    <message>
        <source>Show password text</source>
        <translation>Mostrar la contraseña</translation>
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
    <name>KyrexSignalStrengthDlg</name>
    <message>
        <source>Signal Strength</source>
        <translation>Intensidad de señal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Configuración de telemetría</translation>
    </message>
    <message>
        <source>Transmission Schedule</source>
        <translation>Programa de transmisión</translation>
    </message>
    <message>
        <source>Tx enable:</source>
        <translation>Tx activada:</translation>
    </message>
    <message>
        <source>Tx time:</source>
        <translation>Hora de Tx:</translation>
    </message>
    <message>
        <source>Tx interval:</source>
        <translation>Intervalo de Tx:</translation>
    </message>
    <message>
        <source>Transmission Setup</source>
        <translation>Configuración de transmisión</translation>
    </message>
    <message>
        <source>Tx mode:</source>
        <translation>Modo de Tx:</translation>
    </message>
    <message>
        <source>FTP path:</source>
        <translation>Ruta FTP:</translation>
    </message>
    <message>
        <source>Tx protocol:</source>
        <translation>Protocolo de Tx:</translation>
    </message>
    <message>
        <source>Tx format:</source>
        <translation>Formato de Tx:</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Formato de fecha:</translation>
    </message>
    <message>
        <source>Tx alarm data:</source>
        <translation>Datos de alarma en Tx:</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintento</translation>
    </message>
    <message>
        <source>Retransmit:</source>
        <translation>Retransmitir:</translation>
    </message>
    <message>
        <source>Max tx time (min):</source>
        <translation>Tiempo máx. de Tx (min):</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Server select:</source>
        <translation>Selección de servidor:</translation>
    </message>
    <message>
        <source>Main server:</source>
        <translation>Servidor principal:</translation>
    </message>
    <message>
        <source>Backup server:</source>
        <translation>Servidor de respaldo:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Puerto del servidor:</translation>
    </message>
    <message>
        <source>Server username:</source>
        <translation>Usuario del servidor:</translation>
    </message>
    <message>
        <source>Server password:</source>
        <translation>Contraseña del servidor:</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escucha</translation>
    </message>
    <message>
        <source>Listening:</source>
        <translation>Escucha:</translation>
    </message>
    <message>
        <source>SMS listening only:</source>
        <translation>Solo escucha de SMS:</translation>
    </message>
    <message>
        <source>Listen port:</source>
        <translation>Puerto de escucha:</translation>
    </message>
    <message>
        <source>Message checking</source>
        <translation>Comprobación de mensajes</translation>
    </message>
    <message>
        <source>Msg interval:</source>
        <translation>Intervalo de mensajes:</translation>
    </message>
    <message>
        <source>SMS (Text message) Transmissions</source>
        <translation>Transmisiones SMS (mensajes de texto)</translation>
    </message>
    <message>
        <source>SMS tx phone A:</source>
        <translation>Teléfono A de Tx SMS:</translation>
    </message>
    <message>
        <source>SMS tx phone B:</source>
        <translation>Teléfono B de Tx SMS:</translation>
    </message>
    <message>
        <source>SMS tx phone C:</source>
        <translation>Teléfono C de Tx SMS:</translation>
    </message>
    <message>
        <source>SMS Notifications</source>
        <translation>Notificaciones SMS</translation>
    </message>
    <message>
        <source>SMS notify enable:</source>
        <translation>Notificación SMS activada:</translation>
    </message>
    <message>
        <source>SMS notify phone A:</source>
        <translation>Teléfono A de notificación SMS:</translation>
    </message>
    <message>
        <source>SMS notify phone B:</source>
        <translation>Teléfono B de notificación SMS:</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Módem</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>SIM PIN:</source>
        <translation>PIN de la SIM:</translation>
    </message>
    <message>
        <source>Telemetry Status</source>
        <translation>Estado de la telemetría</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Retrieve new telemetry status from station</source>
        <translation>Obtener el estado de telemetría actual de la estación</translation>
    </message>
    <message>
        <source>Clear Counts</source>
        <translation>Borrar contadores</translation>
    </message>
    <message>
        <source>Clears the status and clears the transmission counts</source>
        <translation>Borra el estado y los contadores de transmisiones</translation>
    </message>
    <message>
        <source>Transmit Now</source>
        <translation>Transmitir ahora</translation>
    </message>
    <message>
        <source>Command station to transmit now</source>
        <translation>Ordenar a la estación que transmita ahora</translation>
    </message>
    <message>
        <source>Show Tx Data</source>
        <translation>Mostrar datos de Tx</translation>
    </message>
    <message>
        <source>Show the data currently in the transmission buffer</source>
        <translation>Mostrar los datos que hay actualmente en el búfer de transmisión</translation>
    </message>
    <message>
        <source>Listen Now</source>
        <translation>Escuchar ahora</translation>
    </message>
    <message>
        <source>Turn modem on to listen for an hour</source>
        <translation>Encender el módem para que escuche durante una hora</translation>
    </message>
    <message>
        <source>Message Check</source>
        <translation>Comprobar mensajes</translation>
    </message>
    <message>
        <source>Check for incoming messages (e.g., SMS or SBD message)</source>
        <translation>Comprobar si hay mensajes entrantes (p. ej., mensajes SMS o SBD)</translation>
    </message>
    <message>
        <source>Send SMS...</source>
        <translation>Enviar SMS...</translation>
    </message>
    <message>
        <source>Have Kyrex send you an SMS message containing its IP address</source>
        <translation>Hacer que Kyrex le envíe un SMS con su dirección IP</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Intensidad de señal</translation>
    </message>
    <message>
        <source>Show signal strength reported by modem (only available with Serial and WiFi)</source>
        <translation>Mostrar la intensidad de señal que informa el módem (solo disponible con serie y WiFi)</translation>
    </message>
    <message>
        <source>Tx data:</source>
        <translation>Datos de Tx:</translation>
    </message>
    <message>
        <source>Tx Time</source>
        <translation>Hora de Tx</translation>
    </message>
    <message>
        <source>Tx Interval</source>
        <translation>Intervalo de Tx</translation>
    </message>
    <message>
        <source>Msg Interval</source>
        <translation>Intervalo de mensajes</translation>
    </message>
</context>
<context>
    <name>KyrexUpgrade</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LatLonDlg</name>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reject changes and close dialog</source>
        <translation>Descartar los cambios y cerrar el cuadro de diálogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Accept changes and close dialog</source>
        <translation>Aceptar los cambios y cerrar el cuadro de diálogo</translation>
    </message>
</context>
<context>
    <name>LineGraph</name>
    <message>
        <source>No recent data available</source>
        <translation>No hay datos recientes disponibles</translation>
    </message>
</context>
<context>
    <name>LivePollDlg</name>
    <message>
        <source>Delay (sec):</source>
        <translation>Retardo (s):</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LogFilesDlg</name>
    <message>
        <source>Downloaded Log Files</source>
        <translation>Archivos de registro descargados</translation>
    </message>
    <message>
        <source>Delete all log files</source>
        <translation>Eliminar todos los archivos de registro</translation>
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
    <name>MRVActionMgmtDlg</name>
    <message>
        <source>Action Management</source>
        <translation>Gestión de acciones</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Add a new action</source>
        <translation>Añadir una nueva acción</translation>
    </message>
    <message>
        <source>Delete the selected action</source>
        <translation>Eliminar la acción seleccionada</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Índice:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Dial number:</source>
        <translation>Número de marcación:</translation>
    </message>
    <message>
        <source>SMS prefix:</source>
        <translation>Prefijo SMS:</translation>
    </message>
    <message>
        <source>Transmission:</source>
        <translation>Transmisión:</translation>
    </message>
    <message>
        <source>No transmissions exist for selection. Please create a new transmission using the Telemetry tab.</source>
        <translation>No hay transmisiones para la selección. Cree una nueva transmisión en la pestaña Telemetría.</translation>
    </message>
    <message>
        <source>Limit interval:</source>
        <translation>Intervalo de límite:</translation>
    </message>
    <message>
        <source>Sample interval:</source>
        <translation>Intervalo de muestreo:</translation>
    </message>
    <message>
        <source>Storage interval:</source>
        <translation>Intervalo de almacenamiento:</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Grupos:</translation>
    </message>
    <message>
        <source>Add a new action group</source>
        <translation>Añadir un nuevo grupo de acciones</translation>
    </message>
    <message>
        <source>Delete the selected action group</source>
        <translation>Eliminar el grupo de acciones seleccionado</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Nombre del grupo:</translation>
    </message>
    <message>
        <source>Group members:</source>
        <translation>Miembros del grupo:</translation>
    </message>
    <message>
        <source>Move the action up in the group</source>
        <translation>Subir la acción dentro del grupo</translation>
    </message>
    <message>
        <source>Move the action down in the group</source>
        <translation>Bajar la acción dentro del grupo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MRVCommunications</name>
    <message>
        <source>IP Transmissions</source>
        <translation>Transmisiones IP</translation>
    </message>
    <message>
        <source>SMS Transmissions</source>
        <translation>Transmisiones SMS</translation>
    </message>
    <message>
        <source>Modem Settings</source>
        <translation>Ajustes del módem</translation>
    </message>
    <message>
        <source>SMS Commands</source>
        <translation>Comandos SMS</translation>
    </message>
    <message>
        <source>Communications</source>
        <translation>Comunicaciones</translation>
    </message>
</context>
<context>
    <name>MRVCommunicationsMaster</name>
    <message>
        <source>Communications</source>
        <translation>Comunicaciones</translation>
    </message>
</context>
<context>
    <name>MRVDashboard</name>
    <message>
        <source>OFF</source>
        <comment>From RECORDING OFF</comment>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>Enter value...</source>
        <translation>Introducir valor...</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Calibrar...</translation>
    </message>
    <message>
        <source>Download recent data</source>
        <translation>Descargar datos recientes</translation>
    </message>
    <message>
        <source>View on data tab</source>
        <translation>Ver en la pestaña Datos</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Actualizar estado</translation>
    </message>
    <message>
        <source>Retrieve and display updated status information from the station</source>
        <translation>Obtener y mostrar la información de estado actualizada de la estación</translation>
    </message>
    <message>
        <source>Measure All</source>
        <translation>Medir todo</translation>
    </message>
    <message>
        <source>Forces all measurements to take a new reading and displays the results</source>
        <translation>Obliga a todas las mediciones a tomar una nueva lectura y muestra los resultados</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Tap for available actions...</source>
        <translation>Toque para ver las acciones disponibles...</translation>
    </message>
    <message>
        <source>Click for available actions...</source>
        <translation>Haga clic para ver las acciones disponibles...</translation>
    </message>
</context>
<context>
    <name>MRVDeviceView</name>
    <message>
        <source>Setup Differences</source>
        <translation>Diferencias de configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MRVFtpCommandPathsDlg</name>
    <message>
        <source>FTP Command Paths</source>
        <translation>Rutas de comandos FTP</translation>
    </message>
    <message>
        <source>Command path:</source>
        <translation>Ruta de comandos:</translation>
    </message>
    <message>
        <source>Acknowledge path:</source>
        <translation>Ruta de confirmación:</translation>
    </message>
    <message>
        <source>Configuration path:</source>
        <translation>Ruta de configuración:</translation>
    </message>
    <message>
        <source>Firmware path:</source>
        <translation>Ruta del firmware:</translation>
    </message>
    <message>
        <source>Alarm path:</source>
        <translation>Ruta de alarmas:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Resultados de la prueba del espacio de trabajo:</translation>
    </message>
    <message>
        <source>Enable primary server</source>
        <translation>Activar servidor principal</translation>
    </message>
    <message>
        <source>Enable secondary server</source>
        <translation>Activar servidor secundario</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Nombre del servidor:</translation>
    </message>
    <message>
        <source>Redundancy mode:</source>
        <translation>Modo de redundancia:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Server type:</source>
        <translation>Tipo de servidor:</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Dirección del servidor:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Puerto del servidor:</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Tiempo límite (s):</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Active FTP:</source>
        <translation>FTP activo:</translation>
    </message>
    <message>
        <source>Data path:</source>
        <translation>Ruta de datos:</translation>
    </message>
    <message>
        <source>FTP command paths</source>
        <translation>Rutas de comandos FTP</translation>
    </message>
    <message>
        <source>View Paths...</source>
        <translation>Ver rutas...</translation>
    </message>
    <message>
        <source>Display FTP command paths</source>
        <translation>Mostrar rutas de comandos FTP</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Autenticación:</translation>
    </message>
    <message>
        <source>Enable basic authentication</source>
        <translation>Activar autenticación básica</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Clave privada:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Script Paths</source>
        <translation>Rutas de script</translation>
    </message>
    <message>
        <source>Plovex Corvane 3 Net Server</source>
        <translation>Servidor Plovex Corvane 3 Net</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Datos:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Acknowledge:</source>
        <translation>Confirmación:</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <translation>Configuración:</translation>
    </message>
    <message>
        <source>Alarm:</source>
        <translation>Alarma:</translation>
    </message>
    <message>
        <source>Workspace Type:</source>
        <translation>Tipo de espacio de trabajo:</translation>
    </message>
    <message>
        <source>Alarms:</source>
        <translation>Alarmas:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>MQTT Settings</source>
        <translation>Ajustes MQTT</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>ID de cliente:</translation>
    </message>
    <message>
        <source>Topic data:</source>
        <translation>Tema de datos:</translation>
    </message>
    <message>
        <source>Topic Command:</source>
        <translation>Tema de comandos:</translation>
    </message>
    <message>
        <source>SAS resource:</source>
        <translation>Recurso SAS:</translation>
    </message>
</context>
<context>
    <name>MRVIpTransmissionDelegate</name>
    <message>
        <source>IP Transmissions (%1/%2)</source>
        <translation>Transmisiones IP (%1/%2)</translation>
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
        <translation>Resultados de la transmisión de prueba:</translation>
    </message>
    <message>
        <source>Schedule and Content</source>
        <translation>Programa y contenido</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Transmission Schedule</source>
        <translation>Programa de transmisión</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Hora programada:</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <translation>Hora progr.</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Intervalo programado:</translation>
    </message>
    <message>
        <source>Limit interval 1:</source>
        <translation>Intervalo de límite 1:</translation>
    </message>
    <message>
        <source>Limit interval 2:</source>
        <translation>Intervalo de límite 2:</translation>
    </message>
    <message>
        <source>Limit interval 3:</source>
        <translation>Intervalo de límite 3:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Data format:</source>
        <translation>Formato de datos:</translation>
    </message>
    <message>
        <source>Station events</source>
        <translation>Eventos de estación</translation>
    </message>
    <message>
        <source>Channel events</source>
        <translation>Eventos de canal</translation>
    </message>
    <message>
        <source>Compress data (gzip)</source>
        <translation>Comprimir datos (gzip)</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Opciones CSV</translation>
    </message>
    <message>
        <source>Separate date time</source>
        <translation>Separar fecha y hora</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Formato de fecha:</translation>
    </message>
    <message>
        <source>Time format:</source>
        <translation>Formato de hora:</translation>
    </message>
    <message>
        <source>Column separator:</source>
        <translation>Separador de columnas:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Separador decimal:</translation>
    </message>
    <message>
        <source>Error value:</source>
        <translation>Valor de error:</translation>
    </message>
    <message>
        <source>Optional column:</source>
        <translation>Columna opcional:</translation>
    </message>
    <message>
        <source>Content of column inserted in first position (no column inserted if blank)</source>
        <translation>Contenido de la columna que se inserta en primera posición (si se deja vacío, no se inserta ninguna columna)</translation>
    </message>
    <message>
        <source>Include header</source>
        <translation>Incluir encabezado</translation>
    </message>
    <message>
        <source>Include header in formatted output</source>
        <translation>Incluir encabezado en la salida con formato</translation>
    </message>
    <message>
        <source>Use channel name (not ID)</source>
        <translation>Usar nombre de canal (no ID)</translation>
    </message>
    <message>
        <source>Use channel name, instead of channel ID, in header</source>
        <translation>Usar el nombre del canal, en lugar del ID del canal, en el encabezado</translation>
    </message>
    <message>
        <source>Primary Server</source>
        <translation>Servidor principal</translation>
    </message>
    <message>
        <source>Secondary Server</source>
        <translation>Servidor secundario</translation>
    </message>
    <message>
        <source>Configuration Backup</source>
        <translation>Copia de seguridad de la configuración</translation>
    </message>
    <message>
        <source>Use for configuration backup</source>
        <translation>Usar para la copia de seguridad de la configuración</translation>
    </message>
    <message>
        <source>Send configuration updates to server.</source>
        <translation>Enviar las actualizaciones de la configuración al servidor.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Transmission Status</source>
        <translation>Estado de la transmisión</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Retrieve new transmission status from station</source>
        <translation>Obtener el nuevo estado de transmisión de la estación</translation>
    </message>
    <message>
        <source>Test TX - PLOVEXML</source>
        <translation>TX de prueba - PLOVEXML</translation>
    </message>
    <message>
        <source>Command station to transmit an empty PLOVEXML buffer now</source>
        <translation>Ordenar a la estación que transmita ahora un búfer PLOVEXML vacío</translation>
    </message>
    <message>
        <source>Data TX (Content)</source>
        <translation>TX de datos (contenido)</translation>
    </message>
    <message>
        <source>Command station to transmit current data now</source>
        <translation>Ordenar a la estación que transmita ahora los datos actuales</translation>
    </message>
    <message>
        <source>Last TX Result</source>
        <translation>Resultado de la última TX</translation>
    </message>
    <message>
        <source>Retrieve the results of the last transmission.</source>
        <translation>Obtener los resultados de la última transmisión.</translation>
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
        <translation>Número:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Sampling interval:</source>
        <translation>Intervalo de muestreo:</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Tipo de sensor:</translation>
    </message>
    <message>
        <source>Measurement type:</source>
        <translation>Tipo de medición:</translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation>Modo de medición:</translation>
    </message>
    <message>
        <source>Pressure unit:</source>
        <translation>Unidad de presión:</translation>
    </message>
    <message>
        <source>Level unit:</source>
        <translation>Unidad de nivel:</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Right digits:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Use raw (unscaled) value</source>
        <translation>Usar valor bruto (sin escalar)</translation>
    </message>
    <message>
        <source>Gravity (m/s2):</source>
        <translation>Gravedad (m/s2):</translation>
    </message>
    <message>
        <source>Density (kg/dm3):</source>
        <translation>Densidad (kg/dm3):</translation>
    </message>
    <message>
        <source>Last reading:</source>
        <translation>Última lectura:</translation>
    </message>
    <message>
        <source>Time of last:</source>
        <translation>Hora de la última:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Retrieve updated last and next values for this measurement</source>
        <translation>Obtener los valores último y próximo actualizados de esta medición</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Force logger to take a new reading</source>
        <translation>Obligar al registrador a tomar una nueva lectura</translation>
    </message>
    <message>
        <source>Live Poll...</source>
        <translation>Sondeo en vivo...</translation>
    </message>
    <message>
        <source>Open dialog used for polling for live data readings</source>
        <translation>Abrir el cuadro de diálogo para sondear lecturas de datos en vivo</translation>
    </message>
    <message>
        <source>Enable manual entry</source>
        <translation>Activar entrada manual</translation>
    </message>
    <message>
        <source>Update measured value</source>
        <translation>Actualizar valor medido</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Calibrar...</translation>
    </message>
    <message>
        <source>Enter Value...</source>
        <translation>Introducir valor...</translation>
    </message>
    <message>
        <source>Enter manually measured value</source>
        <translation>Introducir un valor medido manualmente</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Escalado</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Pendiente:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplazamiento:</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Promediado</translation>
    </message>
    <message>
        <source>Enable averaging</source>
        <translation>Activar promediado</translation>
    </message>
    <message>
        <source>Averaging interval:</source>
        <translation>Intervalo de promediado:</translation>
    </message>
    <message>
        <source>Min good values:</source>
        <translation>Mín. de valores válidos:</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Enable limits</source>
        <translation>Activar límites</translation>
    </message>
    <message>
        <source>Apply to sampled value</source>
        <translation>Aplicar al valor muestreado</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Hysteresis:</source>
        <translation>Histéresis:</translation>
    </message>
    <message>
        <source>Tolerance count:</source>
        <translation>Recuento de tolerancia:</translation>
    </message>
    <message>
        <source>Enable gradient:</source>
        <translation>Activar gradiente:</translation>
    </message>
    <message>
        <source>Gradient direction:</source>
        <translation>Dirección del gradiente:</translation>
    </message>
    <message>
        <source>Gradient threshold:</source>
        <translation>Umbral del gradiente:</translation>
    </message>
    <message>
        <source>Gradient deadtime:</source>
        <translation>Tiempo muerto del gradiente:</translation>
    </message>
    <message>
        <source>Execute action:</source>
        <translation>Ejecutar acción:</translation>
    </message>
    <message>
        <source>Execute at limit end too</source>
        <translation>Ejecutar también al final del límite</translation>
    </message>
    <message>
        <source>Manage Actions...</source>
        <translation>Gestionar acciones...</translation>
    </message>
    <message>
        <source>Open dialog used to add and delete actions and action groups</source>
        <translation>Abrir el cuadro de diálogo para añadir y eliminar acciones y grupos de acciones</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Enable storage delta</source>
        <translation>Activar delta de almacenamiento</translation>
    </message>
    <message>
        <source>Storage delta:</source>
        <translation>Delta de almacenamiento:</translation>
    </message>
    <message>
        <source>Extremes</source>
        <translation>Extremos</translation>
    </message>
    <message>
        <source>Enable daily min/max</source>
        <translation>Activar mín./máx. diario</translation>
    </message>
    <message>
        <source>No UUID</source>
        <translation>Sin UUID</translation>
    </message>
</context>
<context>
    <name>MRVMeasurementsMaster</name>
    <message>
        <source>Measurements (%1)</source>
        <translation>Mediciones (%1)</translation>
    </message>
    <message>
        <source>Add new measurement</source>
        <translation>Añadir nueva medición</translation>
    </message>
    <message>
        <source>Delete measurement</source>
        <translation>Eliminar medición</translation>
    </message>
</context>
<context>
    <name>MRVMeasurementsTab</name>
    <message>
        <source>Measurement %1</source>
        <translation>Medición %1</translation>
    </message>
</context>
<context>
    <name>MRVModemSettings</name>
    <message>
        <source>Modem</source>
        <translation>Módem</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Número de teléfono:</translation>
    </message>
    <message>
        <source>Roaming:</source>
        <translation>Itinerancia:</translation>
    </message>
    <message>
        <source>Carrier code:</source>
        <translation>Código de operador:</translation>
    </message>
    <message>
        <source>Carrier location:</source>
        <translation>Ubicación del operador:</translation>
    </message>
    <message>
        <source>Carriers:</source>
        <translation>Operadores:</translation>
    </message>
    <message>
        <source>IP Connection</source>
        <translation>Conexión IP</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Región:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Provider name:</source>
        <translation>Nombre del proveedor:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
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
        <source>Access number:</source>
        <translation>Número de acceso:</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Saves current settings to providers database for future selection</source>
        <translation>Guarda los ajustes actuales en la base de datos de proveedores para seleccionarlos en el futuro</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Deletes current settings from providers database</source>
        <translation>Elimina los ajustes actuales de la base de datos de proveedores</translation>
    </message>
    <message>
        <source>Use proxy server:</source>
        <translation>Usar servidor proxy:</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Ajustes del proxy</translation>
    </message>
    <message>
        <source>Modem Status</source>
        <translation>Estado del módem</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh modem info</source>
        <translation>Actualizar la información del módem</translation>
    </message>
</context>
<context>
    <name>MRVOtherSetup</name>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Station ID:</source>
        <translation>ID de estación:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Station is password protected.</source>
        <translation>La estación está protegida con contraseña.</translation>
    </message>
    <message>
        <source>Station is NOT password protected.</source>
        <translation>La estación NO está protegida con contraseña.</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <translation>Cambiar contraseña...</translation>
    </message>
    <message>
        <source>SNTP Time Sync</source>
        <translation>Sincronización horaria SNTP</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Activado:</translation>
    </message>
    <message>
        <source>Server 1:</source>
        <translation>Servidor 1:</translation>
    </message>
    <message>
        <source>Server 2:</source>
        <translation>Servidor 2:</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Ajustar reloj</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Timezone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>European DST:</source>
        <translation>Horario de verano europeo:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Current...</source>
        <translation>Actual...</translation>
    </message>
    <message>
        <source>Set latitude and longitude based on current location</source>
        <translation>Establecer la latitud y la longitud según la ubicación actual</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>Convertir...</translation>
    </message>
    <message>
        <source>Convert between decimal degrees and degrees, minutes, seconds</source>
        <translation>Convertir entre grados decimales y grados, minutos, segundos</translation>
    </message>
    <message>
        <source>No UUID</source>
        <translation>Sin UUID</translation>
    </message>
</context>
<context>
    <name>MRVPasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>(retype)</source>
        <translation>(repetir)</translation>
    </message>
    <message>
        <source>Show password text</source>
        <translation>Mostrar la contraseña</translation>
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
    <name>MRVSelectMeasurementTypeDlg</name>
    <message>
        <source>Measurement type:</source>
        <translation>Tipo de medición:</translation>
    </message>
    <message>
        <source>Processed Value</source>
        <translation>Valor procesado</translation>
    </message>
    <message>
        <source>Logger Humidity</source>
        <translation>Humedad del registrador</translation>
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
    <name>MRVSetupStatusDlg</name>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Send Setup</source>
        <translation>Enviar configuración</translation>
    </message>
    <message>
        <source>Ignore warnings and send the setup to the station.</source>
        <translation>Ignorar las advertencias y enviar la configuración a la estación.</translation>
    </message>
    <message>
        <source>Ignore warnings and continue with export.</source>
        <translation>Ignorar las advertencias y continuar con la exportación.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the dialog</source>
        <translation>Cerrar el diálogo</translation>
    </message>
</context>
<context>
    <name>MRVSmsCommands</name>
    <message>
        <source>SMS Listening</source>
        <translation>Escucha de SMS</translation>
    </message>
    <message>
        <source>Enable SMS listening</source>
        <translation>Activar escucha de SMS</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Intervalo programado:</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Hora programada:</translation>
    </message>
    <message>
        <source>Scheduled time</source>
        <translation>Hora programada</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Additional text:</source>
        <translation>Texto adicional:</translation>
    </message>
    <message>
        <source>Acknowledge SMS command</source>
        <translation>Confirmar comando SMS</translation>
    </message>
    <message>
        <source>Send SMS Command</source>
        <translation>Enviar comando SMS</translation>
    </message>
    <message>
        <source>Change SMS listening interval</source>
        <translation>Cambiar intervalo de escucha de SMS</translation>
    </message>
    <message>
        <source>Change transmission interval (SMS1)</source>
        <translation>Cambiar intervalo de transmisión (SMS1)</translation>
    </message>
    <message>
        <source>Change storage interval (M1)</source>
        <translation>Cambiar intervalo de almacenamiento (M1)</translation>
    </message>
    <message>
        <source>Change limit value (M1)</source>
        <translation>Cambiar valor límite (M1)</translation>
    </message>
    <message>
        <source>Enter observed value (M1)</source>
        <translation>Introducir valor observado (M1)</translation>
    </message>
    <message>
        <source>Request system information</source>
        <translation>Solicitar información del sistema</translation>
    </message>
    <message>
        <source>Storage interval:</source>
        <translation>Intervalo de almacenamiento:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Número de teléfono:</translation>
    </message>
    <message>
        <source>Text to send:</source>
        <translation>Texto a enviar:</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>Enviar ahora</translation>
    </message>
    <message>
        <source>Send SMS to station.</source>
        <translation>Enviar SMS a la estación.</translation>
    </message>
    <message>
        <source>This is the logger&apos;s default password: any phone that knows it can command the logger.</source>
        <translation>Esta es la contraseña predeterminada del registrador: cualquier teléfono que la conozca puede dar órdenes al registrador.</translation>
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
        <translation>Número de teléfono:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>MRVSmsTransmissionDelegate</name>
    <message>
        <source>SMS Transmissions (%1/%2)</source>
        <translation>Transmisiones SMS (%1/%2)</translation>
    </message>
</context>
<context>
    <name>MRVSmsTransmissionDetail</name>
    <message>
        <source>SMS Transmission</source>
        <translation>Transmisión SMS</translation>
    </message>
    <message>
        <source>Phone number 1:</source>
        <translation>Número de teléfono 1:</translation>
    </message>
    <message>
        <source>Phone number 2:</source>
        <translation>Número de teléfono 2:</translation>
    </message>
    <message>
        <source>Transmission Schedule</source>
        <translation>Programa de transmisión</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Hora programada:</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <translation>Hora progr.</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Intervalo programado:</translation>
    </message>
    <message>
        <source>Limit interval 1:</source>
        <translation>Intervalo de límite 1:</translation>
    </message>
    <message>
        <source>Limit interval 2:</source>
        <translation>Intervalo de límite 2:</translation>
    </message>
    <message>
        <source>Limit interval 3:</source>
        <translation>Intervalo de límite 3:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>SMS Settings</source>
        <translation>Ajustes de SMS</translation>
    </message>
    <message>
        <source>Max. message count:</source>
        <translation>N.º máx. de mensajes:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>SMS Test</source>
        <translation>Prueba SMS</translation>
    </message>
    <message>
        <source>Command station to transmit now</source>
        <translation>Ordenar a la estación que transmita ahora</translation>
    </message>
</context>
<context>
    <name>MRVTransmissionSection</name>
    <message>
        <source>Add new transmission</source>
        <translation>Añadir nueva transmisión</translation>
    </message>
    <message>
        <source>Delete transmission</source>
        <translation>Eliminar transmisión</translation>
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
        <translation>Nombre de la estación:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>MeasurementsMasterList</name>
    <message>
        <source>Measurements (%1/%2)</source>
        <translation>Mediciones (%1/%2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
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
    <name>MoreTabView</name>
    <message>
        <source>This page is not part of this version of Quillmar.</source>
        <translation>Esta página no forma parte de esta versión de Quillmar.</translation>
    </message>
    <message>
        <source>More...</source>
        <comment>As in, more tabs to display...</comment>
        <translation>Más...</translation>
    </message>
</context>
<context>
    <name>MrvProxySettingsDlg</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Ajustes del proxy</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Exceptions:</source>
        <translation>Excepciones:</translation>
    </message>
    <message>
        <source>Exceptions: Comma separated list of addresses not requiring the proxy</source>
        <translation>Excepciones: lista separada por comas de las direcciones que no requieren el proxy</translation>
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
    <message>
        <source>Rirovazide</source>
        <translation>Rirovazide</translation>
    </message>
    <message>
        <source>Relay host:</source>
        <translation>Host de retransmisión:</translation>
    </message>
    <message>
        <source>Host name of the Rirovazide relay</source>
        <translation>Nombre de host del relé de Rirovazide</translation>
    </message>
</context>
<context>
    <name>PexarDeviceView</name>
    <message>
        <source>This page is not part of this version of Quillmar.</source>
        <translation>Esta página no forma parte de esta versión de Quillmar.</translation>
    </message>
</context>
<context>
    <name>PlainDateTime</name>
    <message>
        <source>&quot;%1&quot; is no date and time of the form yyyy-MM-dd hh:mm:ss. Nothing was changed.</source>
        <translation>«%1» no es una fecha y hora con la forma yyyy-MM-dd hh:mm:ss. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <source>Load recent data from csv &lt;file&gt;</source>
        <translation>Cargar datos recientes del archivo CSV &lt;file&gt;</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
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
    <message>
        <source>Quillmar is already running with the data folder %1. Use the window that is open.</source>
        <translation>Quillmar ya se está ejecutando con la carpeta de datos %1. Use la ventana que está abierta.</translation>
    </message>
    <message>
        <source>The sensors catalogue of this installation is missing (%1). Please install Quillmar again.</source>
        <translation>Falta el catálogo de sensores de esta instalación (%1). Vuelva a instalar Quillmar.</translation>
    </message>
    <message>
        <source>The recent data file &quot;%1&quot; does not exist.</source>
        <translation>El archivo de datos recientes «%1» no existe.</translation>
    </message>
    <message>
        <source>The recent data file &quot;%1&quot; is not a file.</source>
        <translation>El archivo de datos recientes «%1» no es un archivo.</translation>
    </message>
    <message>
        <source>The recent data file &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el archivo de datos recientes «%1»: %2</translation>
    </message>
    <message>
        <source>Past week</source>
        <translation>Última semana</translation>
    </message>
    <message>
        <source>Since last</source>
        <translation>Desde la última descarga</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>Desde el arranque</translation>
    </message>
    <message>
        <source>Start log to end time</source>
        <translation>Inicio del registro a hora final</translation>
    </message>
    <message>
        <source>Start time to end log</source>
        <translation>Hora de inicio a fin del registro</translation>
    </message>
    <message>
        <source>Whole log</source>
        <translation>Registro completo</translation>
    </message>
    <message>
        <source>Python scripts differ</source>
        <translation>Los scripts de Python difieren</translation>
    </message>
    <message>
        <source>Python script not saved</source>
        <translation>Script de Python no guardado</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Recording status</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Recording status</comment>
        <translation>Off</translation>
    </message>
    <message>
        <source>The setup of station &quot;%1&quot; cannot be read: its name holds a character that a file name on the station cannot carry.</source>
        <translation>No se puede leer la configuración de la estación «%1»: su nombre contiene un carácter que un nombre de archivo de la estación no admite.</translation>
    </message>
    <message>
        <source>The station sent an empty setup. The setup in Quillmar is kept.</source>
        <translation>La estación envió una configuración vacía. Se conserva la configuración de Quillmar.</translation>
    </message>
    <message>
        <source>The station has no setup file. The setup in Quillmar is kept. The station replied:</source>
        <translation>La estación no tiene archivo de configuración. Se conserva la configuración de Quillmar. La estación respondió:</translation>
    </message>
    <message>
        <source>Limit interval 1:</source>
        <translation>Intervalo de límite 1:</translation>
    </message>
    <message>
        <source>Limit interval 2:</source>
        <translation>Intervalo de límite 2:</translation>
    </message>
    <message>
        <source>Limit interval 3:</source>
        <translation>Intervalo de límite 3:</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Hora programada:</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Intervalo programado:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Índice:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Dial number:</source>
        <translation>Número de marcación:</translation>
    </message>
    <message>
        <source>SMS prefix:</source>
        <translation>Prefijo SMS:</translation>
    </message>
    <message>
        <source>Device instance:</source>
        <translation>Instancia de dispositivo:</translation>
    </message>
    <message>
        <source>Tx action type:</source>
        <translation>Tipo de acción de Tx:</translation>
    </message>
    <message>
        <source>Limit interval:</source>
        <translation>Intervalo de límite:</translation>
    </message>
    <message>
        <source>Tx type:</source>
        <translation>Tipo de Tx:</translation>
    </message>
    <message>
        <source>Tx instance:</source>
        <translation>Instancia de Tx:</translation>
    </message>
    <message>
        <source>Sample interval:</source>
        <translation>Intervalo de muestreo:</translation>
    </message>
    <message>
        <source>Storage interval:</source>
        <translation>Intervalo de almacenamiento:</translation>
    </message>
    <message>
        <source>Channel list:</source>
        <translation>Lista de canales:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Right digits:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Modem PIN differs</source>
        <translation>El PIN del módem difiere</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Número de teléfono:</translation>
    </message>
    <message>
        <source>Roaming:</source>
        <translation>Itinerancia:</translation>
    </message>
    <message>
        <source>Carrier code:</source>
        <translation>Código de operador:</translation>
    </message>
    <message>
        <source>-- Modem settings --</source>
        <translation>-- Ajustes del módem --</translation>
    </message>
    <message>
        <source>Header specifies incorrect file size</source>
        <translation>El encabezado indica un tamaño de archivo incorrecto</translation>
    </message>
    <message>
        <source>Header specifies unrecognized device type</source>
        <translation>El encabezado indica un tipo de dispositivo no reconocido</translation>
    </message>
    <message>
        <source>Header specifies unrecognized device name</source>
        <translation>El encabezado indica un nombre de dispositivo no reconocido</translation>
    </message>
    <message>
        <source>CRC failure</source>
        <translation>Error de CRC</translation>
    </message>
    <message>
        <source>Parameter address offset too large</source>
        <translation>Desplazamiento de dirección del parámetro demasiado grande</translation>
    </message>
    <message>
        <source>Parameter data offset too large</source>
        <translation>Desplazamiento de datos del parámetro demasiado grande</translation>
    </message>
    <message>
        <source>Parameter instance id too large</source>
        <translation>ID de instancia del parámetro demasiado grande</translation>
    </message>
    <message>
        <source>Parameter number too large</source>
        <translation>Número de parámetro demasiado grande</translation>
    </message>
    <message>
        <source>Manual entry:</source>
        <translation>Entrada manual:</translation>
    </message>
    <message>
        <source>Update measured value:</source>
        <translation>Actualizar valor medido:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de conexión:</translation>
    </message>
    <message>
        <source>Retries:</source>
        <translation>Reintentos:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>GPRS dial #:</source>
        <translation>N.º de marcación GPRS:</translation>
    </message>
    <message>
        <source>Cat M1 index:</source>
        <translation>Índice Cat M1:</translation>
    </message>
    <message>
        <source>Password differs.</source>
        <translation>La contraseña difiere.</translation>
    </message>
    <message>
        <source>Service provider:</source>
        <translation>Proveedor de servicio:</translation>
    </message>
    <message>
        <source>Proxy enabled:</source>
        <translation>Proxy activado:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Dirección del proxy:</translation>
    </message>
    <message>
        <source>Proxy exceptions:</source>
        <translation>Excepciones del proxy:</translation>
    </message>
    <message>
        <source>Proxy password differs.</source>
        <translation>La contraseña del proxy difiere.</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Puerto del proxy:</translation>
    </message>
    <message>
        <source>Proxy username:</source>
        <translation>Usuario del proxy:</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Nombre del servidor:</translation>
    </message>
    <message>
        <source>Server type: </source>
        <translation>Tipo de servidor: </translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Server Timeout:</source>
        <translation>Tiempo de espera del servidor:</translation>
    </message>
    <message>
        <source>FTP filename:</source>
        <translation>Nombre de archivo FTP:</translation>
    </message>
    <message>
        <source>Basic Auth:</source>
        <translation>Autenticación básica:</translation>
    </message>
    <message>
        <source>User Name: </source>
        <translation>Nombre de usuario: </translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>SAS Token:</source>
        <translation>Token SAS:</translation>
    </message>
    <message>
        <source>Topic command:</source>
        <translation>Tema de comandos:</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>ID de cliente:</translation>
    </message>
    <message>
        <source>SAS expiration:</source>
        <translation>Caducidad SAS:</translation>
    </message>
    <message>
        <source>Topic data:</source>
        <translation>Tema de datos:</translation>
    </message>
    <message>
        <source>Acknowledge script:</source>
        <translation>Script de confirmación:</translation>
    </message>
    <message>
        <source>Alarm script:</source>
        <translation>Script de alarma:</translation>
    </message>
    <message>
        <source>Command script:</source>
        <translation>Script de comandos:</translation>
    </message>
    <message>
        <source>Configuration script:</source>
        <translation>Script de configuración:</translation>
    </message>
    <message>
        <source>Data script:</source>
        <translation>Script de datos:</translation>
    </message>
    <message>
        <source>Firmware path:</source>
        <translation>Ruta del firmware:</translation>
    </message>
    <message>
        <source>Active FTP:</source>
        <translation>FTP activo:</translation>
    </message>
    <message>
        <source>TLS mode:</source>
        <translation>Modo TLS:</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Rising+Falling</source>
        <translation>Ascendente+Descendente</translation>
    </message>
    <message>
        <source>Action index:</source>
        <translation>Índice de acción:</translation>
    </message>
    <message>
        <source>Execute at limit end too</source>
        <translation>Ejecutar también al final del límite</translation>
    </message>
    <message>
        <source>Enable gradient:</source>
        <translation>Activar gradiente:</translation>
    </message>
    <message>
        <source>Gradient direction:</source>
        <translation>Dirección del gradiente:</translation>
    </message>
    <message>
        <source>Gradient threshold:</source>
        <translation>Umbral del gradiente:</translation>
    </message>
    <message>
        <source>Gradient deadtime:</source>
        <translation>Tiempo muerto del gradiente:</translation>
    </message>
    <message>
        <source>Hysteresis:</source>
        <translation>Histéresis:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Threshold test:</source>
        <translation>Prueba de umbral:</translation>
    </message>
    <message>
        <source>Tolerance count:</source>
        <translation>Recuento de tolerancia:</translation>
    </message>
    <message>
        <source>Averaging interval:</source>
        <translation>Intervalo de promediado:</translation>
    </message>
    <message>
        <source>Min good values:</source>
        <translation>Mín. de valores válidos:</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>-- System settings --</source>
        <translation>-- Ajustes del sistema --</translation>
    </message>
    <message>
        <source>-- Action &quot;%1&quot; settings --</source>
        <translation>-- Ajustes de la acción «%1» --</translation>
    </message>
    <message>
        <source>-- Action group &quot;%1&quot; settings --</source>
        <translation>-- Ajustes del grupo de acciones «%1» --</translation>
    </message>
    <message>
        <source>-- IP connection settings --</source>
        <translation>-- Ajustes de la conexión IP --</translation>
    </message>
    <message>
        <source>-- IP server &quot;%1&quot; settings --</source>
        <translation>-- Ajustes del servidor IP «%1» --</translation>
    </message>
    <message>
        <source>-- Timesync settings --</source>
        <translation>-- Ajustes de sincronización horaria --</translation>
    </message>
    <message>
        <source>-- TX%1 settings --</source>
        <translation>-- Ajustes de TX%1 --</translation>
    </message>
    <message>
        <source>-- SMS %1 settings --</source>
        <translation>-- Ajustes de SMS %1 --</translation>
    </message>
    <message>
        <source>-- SMS listening settings --</source>
        <translation>-- Ajustes de escucha de SMS --</translation>
    </message>
    <message>
        <source>Water Level</source>
        <translation>Nivel de agua</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Distance to Water</source>
        <translation>Distancia al agua</translation>
    </message>
    <message>
        <source>Measurement type:</source>
        <translation>Tipo de medición:</translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation>Modo de medición:</translation>
    </message>
    <message>
        <source>Gravity (m/s2):</source>
        <translation>Gravedad (m/s2):</translation>
    </message>
    <message>
        <source>Density (kg/m3):</source>
        <translation>Densidad (kg/m3):</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>Use raw (unscaled) value</source>
        <translation>Usar valor bruto (sin escalar)</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Pendiente:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplazamiento:</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Additional text:</source>
        <translation>Texto adicional:</translation>
    </message>
    <message>
        <source>Acknowledge SMS command:</source>
        <translation>Confirmar comando SMS:</translation>
    </message>
    <message>
        <source>Phone number 1:</source>
        <translation>Número de teléfono 1:</translation>
    </message>
    <message>
        <source>Phone number 2:</source>
        <translation>Número de teléfono 2:</translation>
    </message>
    <message>
        <source>Max. message count:</source>
        <translation>N.º máx. de mensajes:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>Sensors:</source>
        <translation>Sensores:</translation>
    </message>
    <message>
        <source>Plovex Binary</source>
        <translation>Plovex binario</translation>
    </message>
    <message>
        <source>Plovex Protocol binary</source>
        <translation>Protocolo Plovex binario</translation>
    </message>
    <message>
        <source>Plovex Text</source>
        <translation>Plovex texto</translation>
    </message>
    <message>
        <source>Unknown Protocol</source>
        <translation>Protocolo desconocido</translation>
    </message>
    <message>
        <source>Storage delta:</source>
        <translation>Delta de almacenamiento:</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Timezone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>European DST:</source>
        <translation>Horario de verano europeo:</translation>
    </message>
    <message>
        <source>Backup tx:</source>
        <translation>Tx de respaldo:</translation>
    </message>
    <message>
        <source>Backup tx format:</source>
        <translation>Formato de Tx de respaldo:</translation>
    </message>
    <message>
        <source>Lat/Lon:</source>
        <translation>Lat/Lon:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Activado:</translation>
    </message>
    <message>
        <source>Server 1:</source>
        <translation>Servidor 1:</translation>
    </message>
    <message>
        <source>Server 2:</source>
        <translation>Servidor 2:</translation>
    </message>
    <message>
        <source>Sampling interval:</source>
        <translation>Intervalo de muestreo:</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CSV Column</source>
        <translation>CSV en columnas</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Conexión:</translation>
    </message>
    <message>
        <source>Server retries:</source>
        <translation>Reintentos del servidor:</translation>
    </message>
    <message>
        <source>Connection retries:</source>
        <translation>Reintentos de conexión:</translation>
    </message>
    <message>
        <source>Redundancy mode:</source>
        <translation>Modo de redundancia:</translation>
    </message>
    <message>
        <source>Data format:</source>
        <translation>Formato de datos:</translation>
    </message>
    <message>
        <source>Station info:</source>
        <translation>Información de la estación:</translation>
    </message>
    <message>
        <source>Station events:</source>
        <translation>Eventos de la estación:</translation>
    </message>
    <message>
        <source>Channel events:</source>
        <translation>Eventos de canal:</translation>
    </message>
    <message>
        <source>Compress data:</source>
        <translation>Comprimir datos:</translation>
    </message>
    <message>
        <source>UUID index:</source>
        <translation>Índice UUID:</translation>
    </message>
    <message>
        <source>Stream data:</source>
        <translation>Datos en flujo continuo:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Separador decimal:</translation>
    </message>
    <message>
        <source>Column separator:</source>
        <translation>Separador de columnas:</translation>
    </message>
    <message>
        <source>Error value:</source>
        <translation>Valor de error:</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Formato de fecha:</translation>
    </message>
    <message>
        <source>Time format:</source>
        <translation>Formato de hora:</translation>
    </message>
    <message>
        <source>Header column:</source>
        <translation>Columna de encabezado:</translation>
    </message>
    <message>
        <source>Use channel name in header:</source>
        <translation>Usar nombre de canal en el encabezado:</translation>
    </message>
    <message>
        <source>Separate date time:</source>
        <translation>Separar fecha y hora:</translation>
    </message>
    <message>
        <source>Include header:</source>
        <translation>Incluir encabezado:</translation>
    </message>
    <message>
        <source>Use quotes:</source>
        <translation>Usar comillas:</translation>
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
        <translation>¡En alarma!</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>Alarm status</comment>
        <translation>Desactivado</translation>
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
        <translation>Transmisión %1</translation>
    </message>
    <message>
        <source>Server %1</source>
        <translation>Servidor %1</translation>
    </message>
    <message>
        <source>M%1 limit %2 does not specify an action or action group.</source>
        <translation>El límite %2 de M%1 no indica ninguna acción ni grupo de acciones.</translation>
    </message>
    <message>
        <source>M%1 refers to a missing action group %2</source>
        <translation>M%1 hace referencia a un grupo de acciones %2 que no existe</translation>
    </message>
    <message>
        <source>M%1 refers to a missing action %2</source>
        <translation>M%1 hace referencia a una acción %2 que no existe</translation>
    </message>
    <message>
        <source>M%1 refers to an invalid action or action group %2</source>
        <translation>M%1 hace referencia a una acción o grupo de acciones %2 no válido</translation>
    </message>
    <message>
        <source>The sampling interval does not evenly divide the averaging interval.</source>
        <translation>El intervalo de muestreo no divide exactamente el intervalo de promediado.</translation>
    </message>
    <message>
        <source>Measurement name is used more than once: </source>
        <translation>Nombre de medición usado más de una vez: </translation>
    </message>
    <message>
        <source>Data and command script paths are empty: </source>
        <translation>Las rutas de los scripts de datos y de comandos están vacías: </translation>
    </message>
    <message>
        <source>Data script path is empty: </source>
        <translation>La ruta del script de datos está vacía: </translation>
    </message>
    <message>
        <source>Server address is empty: </source>
        <translation>La dirección del servidor está vacía: </translation>
    </message>
    <message>
        <source>Server name is used more than once: </source>
        <translation>Nombre de servidor usado más de una vez: </translation>
    </message>
    <message>
        <source>Transmission includes no sensors: </source>
        <translation>La transmisión no incluye ningún sensor: </translation>
    </message>
    <message>
        <source>Transmission name is used more than once: </source>
        <translation>Nombre de transmisión usado más de una vez: </translation>
    </message>
    <message>
        <source>TX%1 name is empty.</source>
        <translation>El nombre de TX%1 está vacío.</translation>
    </message>
    <message>
        <source>%1 of TX%2, triggered by action &quot;%3&quot;, should use HTTP(S).</source>
        <translation>%1 de TX%2, activada por la acción «%3», debería usar HTTP(S).</translation>
    </message>
    <message>
        <source>Action name is used more than once: </source>
        <translation>Nombre de acción usado más de una vez: </translation>
    </message>
    <message>
        <source>Action index is used more than once: </source>
        <translation>Índice de acción usado más de una vez: </translation>
    </message>
    <message>
        <source>Action &quot;%1&quot; refers to non-existant transmission.</source>
        <translation>La acción «%1» hace referencia a una transmisión que no existe.</translation>
    </message>
    <message>
        <source>Action &quot;%1&quot; refers to non-existant interval level</source>
        <translation>La acción «%1» hace referencia a un nivel de intervalo que no existe</translation>
    </message>
    <message>
        <source>Action &quot;%1&quot; measurement list is empty (no measurement interval will be changed)</source>
        <translation>La lista de mediciones de la acción «%1» está vacía (no se cambiará ningún intervalo de medición)</translation>
    </message>
    <message>
        <source>Action &quot;%1&quot;: Both sample and storage interval are OFF</source>
        <translation>Acción «%1»: los intervalos de muestreo y de almacenamiento están ambos en OFF</translation>
    </message>
    <message>
        <source>Must be less than or equal to averaging interval / sampling interval</source>
        <translation>Debe ser menor o igual que el intervalo de promediado / intervalo de muestreo</translation>
    </message>
    <message>
        <source>Must be unique for each measurement</source>
        <translation>Debe ser único para cada medición</translation>
    </message>
    <message>
        <source>TX%1 has no server defined</source>
        <translation>TX%1 no tiene ningún servidor definido</translation>
    </message>
    <message>
        <source>Server %1 does not have a username defined.</source>
        <translation>El servidor %1 no tiene definido ningún nombre de usuario.</translation>
    </message>
    <message>
        <source>Server %1 does not have a private key defined.</source>
        <translation>El servidor %1 no tiene definida ninguna clave privada.</translation>
    </message>
    <message>
        <source>SMS%1: Phone number 1</source>
        <translation>SMS%1: número de teléfono 1</translation>
    </message>
    <message>
        <source>must not be empty</source>
        <translation>no puede estar vacío</translation>
    </message>
    <message>
        <source>SMS listening: password is undefined.</source>
        <translation>Escucha de SMS: no se ha definido la contraseña.</translation>
    </message>
    <message>
        <source>SMS listening: password is too short (3 character minimum).</source>
        <translation>Escucha de SMS: la contraseña es demasiado corta (mínimo 3 caracteres).</translation>
    </message>
    <message>
        <source>No transmissions have been defined.</source>
        <translation>No se ha definido ninguna transmisión.</translation>
    </message>
    <message>
        <source>SMS transmission includes no sensors: </source>
        <translation>La transmisión SMS no incluye ningún sensor: </translation>
    </message>
    <message>
        <source>Action group name is used more than once: </source>
        <translation>Nombre de grupo de acciones usado más de una vez: </translation>
    </message>
    <message>
        <source>The station is NOT password protected. To improve operational security, please set a password for the station.</source>
        <translation>La estación NO está protegida con contraseña. Para mejorar la seguridad operativa, establezca una contraseña para la estación.</translation>
    </message>
    <message>
        <source>The configuration failed to load.</source>
        <translation>No se pudo cargar la configuración.</translation>
    </message>
    <message>
        <source>Quillmar or the station firmware may require an update.</source>
        <translation>Puede que sea necesario actualizar Quillmar o el firmware de la estación.</translation>
    </message>
    <message>
        <source>Instantaneous instance out of range: %1</source>
        <translation>Instancia de valor instantáneo fuera de rango: %1</translation>
    </message>
    <message>
        <source>Trigger instance out of range: %1</source>
        <translation>Instancia de activación fuera de rango: %1</translation>
    </message>
    <message>
        <source>Pressure sensor instance out of range: %1</source>
        <translation>Instancia de sensor de presión fuera de rango: %1</translation>
    </message>
    <message>
        <source>Water temperature sensor instance out of range: %1</source>
        <translation>Instancia de sensor de temperatura del agua fuera de rango: %1</translation>
    </message>
    <message>
        <source>Supply voltage sensor instance out of range: %1</source>
        <translation>Instancia de sensor de tensión de alimentación fuera de rango: %1</translation>
    </message>
    <message>
        <source>Signal strength sensor instance out of range: %1</source>
        <translation>Instancia de sensor de intensidad de señal fuera de rango: %1</translation>
    </message>
    <message>
        <source>Logger temperature sensor instance out of range: %1</source>
        <translation>Instancia de sensor de temperatura del registrador fuera de rango: %1</translation>
    </message>
    <message>
        <source>Logger humidity sensor instance out of range: %1</source>
        <translation>Instancia de sensor de humedad del registrador fuera de rango: %1</translation>
    </message>
    <message>
        <source>Power consumption sensor instance out of range: %1</source>
        <translation>Instancia de sensor de consumo de energía fuera de rango: %1</translation>
    </message>
    <message>
        <source>Processed value sensor instance out of range: %1</source>
        <translation>Instancia de sensor de valor procesado fuera de rango: %1</translation>
    </message>
    <message>
        <source>Storage module instance out of range: %1</source>
        <translation>Instancia de módulo de almacenamiento fuera de rango: %1</translation>
    </message>
    <message>
        <source>Scaling instance out of range: %1</source>
        <translation>Instancia de escalado fuera de rango: %1</translation>
    </message>
    <message>
        <source>Mean instance out of range: %1</source>
        <translation>Instancia de media fuera de rango: %1</translation>
    </message>
    <message>
        <source>Storage delta instance out of range: %1</source>
        <translation>Instancia de delta de almacenamiento fuera de rango: %1</translation>
    </message>
    <message>
        <source>Limit instance out of range: %1</source>
        <translation>Instancia de límite fuera de rango: %1</translation>
    </message>
    <message>
        <source>Extremes instance out of range: %1</source>
        <translation>Instancia de extremos fuera de rango: %1</translation>
    </message>
    <message>
        <source>System instance out of range: %1</source>
        <translation>Instancia de sistema fuera de rango: %1</translation>
    </message>
    <message>
        <source>Action instance out of range: %1</source>
        <translation>Instancia de acción fuera de rango: %1</translation>
    </message>
    <message>
        <source>Action group instance out of range: %1</source>
        <translation>Instancia de grupo de acciones fuera de rango: %1</translation>
    </message>
    <message>
        <source>COM interface instance out of range: %1</source>
        <translation>Instancia de interfaz COM fuera de rango: %1</translation>
    </message>
    <message>
        <source>COM device instance out of range: %1</source>
        <translation>Instancia de dispositivo COM fuera de rango: %1</translation>
    </message>
    <message>
        <source>IP servers instance out of range: %1</source>
        <translation>Instancia de servidores IP fuera de rango: %1</translation>
    </message>
    <message>
        <source>Maintenance window instance out of range: %1</source>
        <translation>Instancia de ventana de mantenimiento fuera de rango: %1</translation>
    </message>
    <message>
        <source>Time sync instance out of range: %1</source>
        <translation>Instancia de sincronización horaria fuera de rango: %1</translation>
    </message>
    <message>
        <source>Transmission instance out of range: %1</source>
        <translation>Instancia de transmisión fuera de rango: %1</translation>
    </message>
    <message>
        <source>SMS transmission instance out of range: %1</source>
        <translation>Instancia de transmisión SMS fuera de rango: %1</translation>
    </message>
    <message>
        <source>SMS Command Query instance out of range: %1</source>
        <translation>Instancia de consulta de comandos SMS fuera de rango: %1</translation>
    </message>
    <message>
        <source>Channel instance out of range: %1</source>
        <translation>Instancia de canal fuera de rango: %1</translation>
    </message>
    <message>
        <source>Unrecognized function code: %1</source>
        <translation>Código de función no reconocido: %1</translation>
    </message>
    <message>
        <source>TX%1 refers to a missing server %2</source>
        <translation>TX%1 hace referencia a un servidor %2 que no existe</translation>
    </message>
    <message>
        <source>M%1: the processed value has no valid input channel (%2)</source>
        <translation>M%1: el valor procesado no tiene ningún canal de entrada válido (%2)</translation>
    </message>
    <message>
        <source>App version:</source>
        <translation>Versión de la aplicación:</translation>
    </message>
    <message>
        <source>Sonde range:</source>
        <translation>Rango de la sonda:</translation>
    </message>
    <message>
        <source>Reference code:</source>
        <translation>Código de referencia:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>System length:</source>
        <translation>Longitud del sistema:</translation>
    </message>
    <message>
        <source>App built:</source>
        <translation>Compilación de la aplicación:</translation>
    </message>
    <message>
        <source>Bootloader version:</source>
        <translation>Versión del cargador de arranque:</translation>
    </message>
    <message>
        <source>Bootloader built:</source>
        <translation>Compilación del cargador de arranque:</translation>
    </message>
    <message>
        <source>Sonde serial:</source>
        <translation>N.º de serie de la sonda:</translation>
    </message>
    <message>
        <source>Sonde version:</source>
        <translation>Versión de la sonda:</translation>
    </message>
    <message>
        <source>Sonde mode:</source>
        <translation>Modo de la sonda:</translation>
    </message>
    <message>
        <source>Parameter data overlaps that of another parameter: %1</source>
        <translation>Los datos del parámetro se solapan con los de otro parámetro: %1</translation>
    </message>
    <message>
        <source>(%1: %2)</source>
        <translation>(%1: %2)</translation>
    </message>
    <message>
        <source>Transmission &quot;%1&quot; includes measurement %2, which does not exist.</source>
        <translation>La transmisión «%1» incluye la medición %2, que no existe.</translation>
    </message>
    <message>
        <source>Action &quot;%1&quot; includes measurement %2, which does not exist.</source>
        <translation>La acción «%1» incluye la medición %2, que no existe.</translation>
    </message>
    <message>
        <source>SMS%1 includes measurement %2, which does not exist.</source>
        <translation>SMS%1 incluye la medición %2, que no existe.</translation>
    </message>
    <message>
        <source>SMS listening uses the logger&apos;s default password: any phone that knows it can command the logger. Please set a password of your own.</source>
        <translation>La escucha de SMS usa la contraseña predeterminada del registrador: cualquier teléfono que la conozca puede dar órdenes al registrador. Establezca una contraseña propia.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Recording status</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Transmit status: Unknown</source>
        <translation>Estado de transmisión: desconocido</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Alarm status</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Modem: </source>
        <translation>Módem: </translation>
    </message>
    <message>
        <source>Depth to Water</source>
        <translation>Profundidad hasta el agua</translation>
    </message>
    <message>
        <source>Transmissions are paused due to very low battery! Please replace the battery!</source>
        <translation>¡Las transmisiones están en pausa por batería muy baja! ¡Sustituya la batería!</translation>
    </message>
    <message>
        <source>The station reports a battery warning:</source>
        <translation>La estación informa de un aviso de batería:</translation>
    </message>
    <message>
        <source>%1 %2: Last Tx &quot;%3&quot; at %4, Tx good/bad = %5/%6</source>
        <comment>Transmission status: name, kind, last result, its time, counts</comment>
        <translation>%1 %2: última TX «%3» a las %4, TX correctas/fallidas = %5/%6</translation>
    </message>
    <message>
        <source>%1 %2: Last Tx &quot;None&quot;, Tx good/bad = %3/%4</source>
        <comment>Transmission status: name, kind, counts</comment>
        <translation>%1 %2: última TX «ninguna», TX correctas/fallidas = %3/%4</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Transmit status: %1 enabled</source>
        <translation>Estado de transmisión: %1 activadas</translation>
    </message>
    <message>
        <source>Measurement count:</source>
        <translation>Número de mediciones:</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ajustes</translation>
    </message>
    <message>
        <source>Transmission count:</source>
        <translation>Número de transmisiones:</translation>
    </message>
    <message>
        <source>SMS Transmission count:</source>
        <translation>Número de transmisiones SMS:</translation>
    </message>
    <message>
        <source>Server count:</source>
        <translation>Número de servidores:</translation>
    </message>
    <message>
        <source>Maintenance count:</source>
        <translation>Número de mantenimientos:</translation>
    </message>
    <message>
        <source>Action count:</source>
        <translation>Número de acciones:</translation>
    </message>
    <message>
        <source>-- Action settings --</source>
        <translation>-- Ajustes de acciones --</translation>
    </message>
    <message>
        <source>Action group count:</source>
        <translation>Número de grupos de acciones:</translation>
    </message>
    <message>
        <source>-- Action group settings --</source>
        <translation>-- Ajustes de grupos de acciones --</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Promediado</translation>
    </message>
    <message>
        <source>Limits differ</source>
        <translation>Los límites difieren</translation>
    </message>
    <message>
        <source>Storage delta</source>
        <translation>Delta de almacenamiento</translation>
    </message>
    <message>
        <source>The modem has no APN: the logger cannot send its IP transmissions. Set the APN in Modem Settings.</source>
        <translation>El módem no tiene APN: el registrador no puede enviar sus transmisiones IP. Defina el APN en la configuración del módem.</translation>
    </message>
</context>
<context>
    <name>QV3AntennaAim</name>
    <message>
        <source>Antenna Aim</source>
        <translation>Orientación de la antena</translation>
    </message>
    <message>
        <source>Satellite type:</source>
        <translation>Tipo de satélite:</translation>
    </message>
    <message>
        <source>Satellite longitude:</source>
        <translation>Longitud del satélite:</translation>
    </message>
    <message>
        <source>Station latitude:</source>
        <translation>Latitud de la estación:</translation>
    </message>
    <message>
        <source>Retrieve latitude and longitude from Quavon</source>
        <translation>Obtener la latitud y la longitud de Quavon</translation>
    </message>
    <message>
        <source>Retrieve latitude and longitude from local device</source>
        <translation>Obtener la latitud y la longitud del dispositivo local</translation>
    </message>
    <message>
        <source>Station longitude:</source>
        <translation>Longitud de la estación:</translation>
    </message>
    <message>
        <source>Antenna azimuth:</source>
        <translation>Acimut de la antena:</translation>
    </message>
    <message>
        <source>Antenna elevation:</source>
        <translation>Elevación de la antena:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calculate azimuth and elevation using current settings</source>
        <translation>Calcular el acimut y la elevación con los ajustes actuales</translation>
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
    <name>QV3CellDiagsDlg</name>
    <message>
        <source>Cell Diagnostics</source>
        <translation>Diagnóstico celular</translation>
    </message>
    <message>
        <source>Cell status:</source>
        <translation>Estado celular:</translation>
    </message>
    <message>
        <source>Cell signal strength:</source>
        <translation>Intensidad de señal celular:</translation>
    </message>
    <message>
        <source>Stop Update</source>
        <translation>Detener actualización</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Iniciar actualización</translation>
    </message>
    <message>
        <source>Start/stop cell status update</source>
        <translation>Iniciar/detener la actualización del estado celular</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>Enviar SMS</translation>
    </message>
    <message>
        <source>Command logger to send an SMS message</source>
        <translation>Ordenar al registrador que envíe un SMS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
</context>
<context>
    <name>QV3CellModemSettingsDlg</name>
    <message>
        <source>Modem Settings</source>
        <translation>Ajustes del módem</translation>
    </message>
    <message>
        <source>Cell APN:</source>
        <translation>APN celular:</translation>
    </message>
    <message>
        <source>Cell SIM PIN:</source>
        <translation>PIN de la SIM celular:</translation>
    </message>
    <message>
        <source>Cell user name:</source>
        <translation>Nombre de usuario celular:</translation>
    </message>
    <message>
        <source>Cell password:</source>
        <translation>Contraseña celular:</translation>
    </message>
    <message>
        <source>Network selection:</source>
        <translation>Selección de red:</translation>
    </message>
    <message>
        <source>SIM selection:</source>
        <translation>Selección de SIM:</translation>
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
    <name>QV3CellNotificationsDlg</name>
    <message>
        <source>Cell Notifications</source>
        <translation>Notificaciones celulares</translation>
    </message>
    <message>
        <source>Cell notifications enable:</source>
        <translation>Notificaciones celulares activadas:</translation>
    </message>
    <message>
        <source>Notify on boot:</source>
        <translation>Notificar arranque:</translation>
    </message>
    <message>
        <source>Notify on recording:</source>
        <translation>Notificar registro:</translation>
    </message>
    <message>
        <source>Notify on alarm:</source>
        <translation>Notificar alarma:</translation>
    </message>
    <message>
        <source>Notify on tx fail:</source>
        <translation>Notificar fallo de Tx:</translation>
    </message>
    <message>
        <source>Notify on SDI error:</source>
        <translation>Notificar error SDI:</translation>
    </message>
    <message>
        <source>Notify on meas error:</source>
        <translation>Notificar error de medición:</translation>
    </message>
    <message>
        <source>Notify on any error:</source>
        <translation>Notificar cualquier error:</translation>
    </message>
    <message>
        <source>SMS notify phone A:</source>
        <translation>Teléfono A de notificación SMS:</translation>
    </message>
    <message>
        <source>SMS notify phone B:</source>
        <translation>Teléfono B de notificación SMS:</translation>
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
    <name>QV3DeviceView</name>
    <message>
        <source>Disconnect</source>
        <comment>As in, press to disconnect from station</comment>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>As in, press to connect to station</comment>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Setup Differences</source>
        <translation>Diferencias de configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QV3ErrorString</name>
    <message>
        <source>SD Card Failure</source>
        <translation>Fallo de la tarjeta SD</translation>
    </message>
    <message>
        <source>Modem Timeout</source>
        <translation>Tiempo de espera del módem agotado</translation>
    </message>
</context>
<context>
    <name>QV3Errors</name>
    <message>
        <source>!!!SYSTEM ERROR!!!</source>
        <translation>¡¡¡ERROR DEL SISTEMA!!!</translation>
    </message>
    <message>
        <source>Operational Errors:</source>
        <translation>Errores operativos:</translation>
    </message>
    <message>
        <source>Hardware Errors:</source>
        <translation>Errores de hardware:</translation>
    </message>
    <message>
        <source> once at </source>
        <translation> una vez a las </translation>
    </message>
    <message>
        <source>: %1 times; first at </source>
        <translation>: %1 veces; la primera a las </translation>
    </message>
    <message>
        <source>, last at </source>
        <translation>, la última a las </translation>
    </message>
</context>
<context>
    <name>QV3GPS</name>
    <message>
        <source>GPS Status</source>
        <translation>Estado del GPS</translation>
    </message>
    <message>
        <source>GPS Signal Strength</source>
        <translation>Intensidad de señal GPS</translation>
    </message>
    <message>
        <source>Carrier to Noise Ratio (C/No)</source>
        <translation>Relación portadora/ruido (C/No)</translation>
    </message>
    <message>
        <source>Satellite ID</source>
        <translation>ID de satélite</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh GPS status and signal strength graph</source>
        <translation>Actualizar el estado del GPS y el gráfico de intensidad de señal</translation>
    </message>
    <message>
        <source>Start Sync</source>
        <translation>Iniciar sincronización</translation>
    </message>
    <message>
        <source>Command Quavon to start a GPS sync</source>
        <translation>Ordenar a Quavon que inicie una sincronización GPS</translation>
    </message>
    <message>
        <source>Local Time Offset (min):</source>
        <translation>Desfase de hora local (min):</translation>
    </message>
</context>
<context>
    <name>QV3GpVarsDlg</name>
    <message>
        <source>General Purpose Variables</source>
        <translation>Variables de uso general</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QV3IpWhitelistDlg</name>
    <message>
        <source>Whitelist IP Addresses</source>
        <translation>Lista blanca de direcciones IP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Remote whitelist change</source>
        <translation>Cambio remoto de la lista blanca</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>(single address)</source>
        <translation>(dirección única)</translation>
    </message>
    <message>
        <source>(address mask)</source>
        <translation>(máscara de dirección)</translation>
    </message>
    <message>
        <source>(address range)</source>
        <translation>(rango de direcciones)</translation>
    </message>
    <message>
        <source>Whitelist IP</source>
        <translation>IP de la lista blanca</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QV3IridiumDiagsDlg</name>
    <message>
        <source>Iridium Diagnostics</source>
        <translation>Diagnóstico Iridium</translation>
    </message>
    <message>
        <source>Iridium status:</source>
        <translation>Estado de Iridium:</translation>
    </message>
    <message>
        <source>Iridium signal strength:</source>
        <translation>Intensidad de señal Iridium:</translation>
    </message>
    <message>
        <source>Stop Update</source>
        <translation>Detener actualización</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Iniciar actualización</translation>
    </message>
    <message>
        <source>Start/stop iridium status update</source>
        <translation>Iniciar/detener la actualización del estado de Iridium</translation>
    </message>
    <message>
        <source>Message Check</source>
        <translation>Comprobar mensajes</translation>
    </message>
    <message>
        <source>Command station to check for incoming messages via Iridium</source>
        <translation>Ordenar a la estación que compruebe si hay mensajes entrantes por Iridium</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
</context>
<context>
    <name>QV3MeasurementsDetail</name>
    <message>
        <source>Equation Help</source>
        <translation>Ayuda sobre ecuaciones</translation>
    </message>
    <message>
        <source>Equation Syntax:</source>
        <translation>Sintaxis de las ecuaciones:</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Change...</source>
        <extracomment>Text of button to change icon image</extracomment>
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>Sensor Template...</source>
        <translation>Plantilla de sensor...</translation>
    </message>
    <message>
        <source>M%1 Defaults</source>
        <extracomment>Button text to set measurement to default values</extracomment>
        <translation>Valores predeterminados M%1</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Activa:</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Measure type:</source>
        <translation>Tipo de medición:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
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
        <source>Right digits:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&apos;%1&apos; requires no additional configuration</source>
        <translation>«%1» no requiere ninguna configuración adicional</translation>
    </message>
    <message>
        <source>Wind result:</source>
        <translation>Resultado de viento:</translation>
    </message>
    <message>
        <source>Speed index:</source>
        <translation>Índice de velocidad:</translation>
    </message>
    <message>
        <source>Direction index:</source>
        <translation>Índice de dirección:</translation>
    </message>
    <message>
        <source>Analog type:</source>
        <translation>Tipo analógico:</translation>
    </message>
    <message>
        <source>Input range:</source>
        <translation>Rango de entrada:</translation>
    </message>
    <message>
        <source>Digital type:</source>
        <translation>Tipo digital:</translation>
    </message>
    <message>
        <source>DC high or AC low:</source>
        <translation>CC alta o CA baja:</translation>
    </message>
    <message>
        <source>Rollover:</source>
        <translation>Desbordamiento:</translation>
    </message>
    <message>
        <source>Debounce:</source>
        <translation>Antirrebote:</translation>
    </message>
    <message>
        <source>SDI-12 port:</source>
        <translation>Puerto SDI-12:</translation>
    </message>
    <message>
        <source>SDI-12 address:</source>
        <translation>Dirección SDI-12:</translation>
    </message>
    <message>
        <source>SDI-12 command:</source>
        <translation>Comando SDI-12:</translation>
    </message>
    <message>
        <source>SDI-12 param:</source>
        <translation>Parám. SDI-12:</translation>
    </message>
    <message>
        <source>Send SDI-12 Command</source>
        <translation>Enviar comando SDI-12</translation>
    </message>
    <message>
        <source>Modbus port:</source>
        <translation>Puerto Modbus:</translation>
    </message>
    <message>
        <source>Modbus device id:</source>
        <translation>ID de dispositivo Modbus:</translation>
    </message>
    <message>
        <source>Modbus reg type:</source>
        <translation>Tipo de registro Modbus:</translation>
    </message>
    <message>
        <source>Modbus reg number:</source>
        <translation>N.º de registro Modbus:</translation>
    </message>
    <message>
        <source>Modbus value:</source>
        <translation>Valor Modbus:</translation>
    </message>
    <message>
        <source>Modbus MSW:</source>
        <translation>MSW Modbus:</translation>
    </message>
    <message>
        <source>Modbus timeout secs:</source>
        <translation>Tiempo de espera Modbus (s):</translation>
    </message>
    <message>
        <source>Modbus retries:</source>
        <translation>Reintentos Modbus:</translation>
    </message>
    <message>
        <source>Accumulation reset:</source>
        <translation>Reinicio de acumulación:</translation>
    </message>
    <message>
        <source>Accu reset hour:</source>
        <translation>Hora de reinicio acum.:</translation>
    </message>
    <message>
        <source>Accu reset day:</source>
        <translation>Día de reinicio acum.:</translation>
    </message>
    <message>
        <source>Accu reset month:</source>
        <translation>Mes de reinicio acum.:</translation>
    </message>
    <message>
        <source>Warmup secs:</source>
        <translation>Calentamiento (s):</translation>
    </message>
    <message>
        <source>Meta index:</source>
        <translation>Índice meta:</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Averaging time:</source>
        <translation>Tiempo de promediado:</translation>
    </message>
    <message>
        <source>Averaging Time</source>
        <translation>Tiempo de promediado</translation>
    </message>
    <message>
        <source>Sampling interval:</source>
        <translation>Intervalo de muestreo:</translation>
    </message>
    <message>
        <source>Subsamples:</source>
        <translation>Submuestras:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Pendiente:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplazamiento:</translation>
    </message>
    <message>
        <source>Use script:</source>
        <translation>Usar script:</translation>
    </message>
    <message>
        <source>Script function:</source>
        <translation>Función de script:</translation>
    </message>
    <message>
        <source>Use equation</source>
        <translation>Usar ecuación</translation>
    </message>
    <message>
        <source>Warning: Equation length exceeds 125 chars!</source>
        <translation>Aviso: ¡la ecuación supera los 125 caracteres!</translation>
    </message>
    <message>
        <source>Template...</source>
        <translation>Plantilla...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Ayuda...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Alarm 1:</source>
        <translation>Alarma 1:</translation>
    </message>
    <message>
        <source>Alarm 2:</source>
        <translation>Alarma 2:</translation>
    </message>
    <message>
        <source>Alarm 3:</source>
        <translation>Alarma 3:</translation>
    </message>
    <message>
        <source>Alarm tx mode:</source>
        <translation>Modo de Tx de alarma:</translation>
    </message>
    <message>
        <source>Deadband:</source>
        <translation>Banda muerta:</translation>
    </message>
    <message>
        <source>ROC interval:</source>
        <translation>Intervalo ROC:</translation>
    </message>
    <message>
        <source>Alarm logging:</source>
        <translation>Registro de alarmas:</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Logging:</source>
        <translation>Registro:</translation>
    </message>
    <message>
        <source>Logging interval:</source>
        <translation>Intervalo de registro:</translation>
    </message>
    <message>
        <source>Logging Interval</source>
        <translation>Intervalo de registro</translation>
    </message>
    <message>
        <source>Log error value:</source>
        <translation>Registrar valor de error:</translation>
    </message>
    <message>
        <source>Tx Content</source>
        <translation>Contenido de Tx</translation>
    </message>
    <message>
        <source>Telemetry:</source>
        <translation>Telemetría:</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>Tx data content</source>
        <translation>Contenido de datos Tx</translation>
    </message>
    <message>
        <source>Tx data time</source>
        <translation>Hora de datos Tx</translation>
    </message>
    <message>
        <source>Tx Data Time</source>
        <translation>Hora de datos Tx</translation>
    </message>
    <message>
        <source>Tx data interval</source>
        <translation>Intervalo de datos Tx</translation>
    </message>
    <message>
        <source>Tx Data Interval</source>
        <translation>Intervalo de datos Tx</translation>
    </message>
    <message>
        <source>No redundant data:</source>
        <translation>Sin datos redundantes:</translation>
    </message>
    <message>
        <source>Data Duration</source>
        <translation>Duración de datos</translation>
    </message>
    <message>
        <source>Tx data duration</source>
        <translation>Duración de datos Tx</translation>
    </message>
    <message>
        <source>Tx Data Duration</source>
        <translation>Duración de datos Tx</translation>
    </message>
    <message>
        <source>Number of values to tx</source>
        <translation>Número de valores a transmitir</translation>
    </message>
    <message>
        <source>Last reading:</source>
        <translation>Última lectura:</translation>
    </message>
    <message>
        <source>Time of last:</source>
        <translation>Hora de la última:</translation>
    </message>
    <message>
        <source>Time of next:</source>
        <translation>Hora de la próxima:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Retrieve updated last and next values for this measurement</source>
        <translation>Obtener los valores último y próximo actualizados de esta medición</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Force logger to take a new reading</source>
        <translation>Obligar al registrador a tomar una nueva lectura</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Calibrar...</translation>
    </message>
    <message>
        <source>Compute and set Offset based on expected/desired value of reading</source>
        <translation>Calcular y ajustar el desplazamiento a partir del valor esperado/deseado de la lectura</translation>
    </message>
    <message>
        <source>Live Poll...</source>
        <translation>Sondeo en vivo...</translation>
    </message>
    <message>
        <source>Open dialog used for polling for live data readings</source>
        <translation>Abrir el cuadro de diálogo para sondear lecturas de datos en vivo</translation>
    </message>
</context>
<context>
    <name>QV3MeasurementsTab</name>
    <message>
        <source>Measurement %1</source>
        <translation>Medición %1</translation>
    </message>
</context>
<context>
    <name>QV3PasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Password protection:</source>
        <translation>Protección con contraseña:</translation>
    </message>
    <message>
        <source>No passwords required for changing the setup, forcing and calibrating measurements, or reading data</source>
        <translation>No se requieren contraseñas para cambiar la configuración, forzar y calibrar mediciones ni leer datos</translation>
    </message>
    <message>
        <source>Password required for changing the setup. No passwords required for forcing and calibrating measurements, or reading data.</source>
        <translation>Se requiere contraseña para cambiar la configuración. No se requieren contraseñas para forzar y calibrar mediciones ni para leer datos.</translation>
    </message>
    <message>
        <source>Passwords required for changing the setup, and forcing and calibrating measurements. No password required for reading data.</source>
        <translation>Se requieren contraseñas para cambiar la configuración y para forzar y calibrar mediciones. No se requiere contraseña para leer datos.</translation>
    </message>
    <message>
        <source>Passwords required for changing the setup, forcing and calibrating measurements, and reading data.</source>
        <translation>Se requieren contraseñas para cambiar la configuración, forzar y calibrar mediciones y leer datos.</translation>
    </message>
    <message>
        <source>Setup password:</source>
        <translation>Contraseña de configuración:</translation>
    </message>
    <message>
        <source>(retype)</source>
        <translation>(repetir)</translation>
    </message>
    <message>
        <source>Maintenance password:</source>
        <translation>Contraseña de mantenimiento:</translation>
    </message>
    <message>
        <source>Read password:</source>
        <translation>Contraseña de lectura:</translation>
    </message>
    <message>
        <source>Show password text</source>
        <translation>Mostrar la contraseña</translation>
    </message>
    <message>
        <source>Remote password change</source>
        <translation>Cambio remoto de contraseña</translation>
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
    <name>QV3QuickStatusDlg</name>
    <message>
        <source>Station Status</source>
        <translation>Estado de la estación</translation>
    </message>
    <message>
        <source>The setup has changed! The values shown here reflect what&apos;s actually in the station, not the changes you made in Quillmar</source>
        <translation>¡La configuración ha cambiado! Los valores mostrados aquí reflejan lo que hay realmente en la estación, no los cambios que ha hecho en Quillmar</translation>
    </message>
    <message>
        <source>Do not automatically show this dialog</source>
        <translation>No mostrar este cuadro de diálogo automáticamente</translation>
    </message>
    <message>
        <source>Disconnect and Close</source>
        <translation>Desconectar y cerrar</translation>
    </message>
    <message>
        <source>Return to Setup</source>
        <translation>Volver a la configuración</translation>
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
        <translation>Configuración de script %1</translation>
    </message>
</context>
<context>
    <name>QV3ScriptsDetail</name>
    <message>
        <source>Script test results:</source>
        <translation>Resultados de la prueba del script:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QV3ScriptsFileDetail</name>
    <message>
        <source>File name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Tamaño de archivo:</translation>
    </message>
    <message>
        <source>Functions Available:</source>
        <translation>Funciones disponibles:</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>Nombre de función</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Missing Functions:</source>
        <translation>Funciones que faltan:</translation>
    </message>
    <message>
        <source>Open Script File...</source>
        <translation>Abrir archivo de script...</translation>
    </message>
    <message>
        <source>Open a new script file in Quillmar</source>
        <translation>Abrir un nuevo archivo de script en Quillmar</translation>
    </message>
    <message>
        <source>Remove Script File...</source>
        <translation>Quitar archivo de script...</translation>
    </message>
    <message>
        <source>Remove script file from Quillmar</source>
        <translation>Quitar el archivo de script de Quillmar</translation>
    </message>
    <message>
        <source>Share Script File...</source>
        <translation>Compartir archivo de script...</translation>
    </message>
    <message>
        <source>Save Script File As...</source>
        <translation>Guardar archivo de script como...</translation>
    </message>
    <message>
        <source>Save script file outside of Quillmar</source>
        <translation>Guardar el archivo de script fuera de Quillmar</translation>
    </message>
    <message>
        <source>Test Script File...</source>
        <translation>Probar archivo de script...</translation>
    </message>
    <message>
        <source>Test script file in Quavon</source>
        <translation>Probar el archivo de script en Quavon</translation>
    </message>
    <message>
        <source>Script Text</source>
        <translation>Texto del script</translation>
    </message>
    <message>
        <source>Script Status</source>
        <translation>Estado del script</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh script status</source>
        <translation>Actualizar el estado del script</translation>
    </message>
    <message>
        <source>(Ln %1, Col %2)</source>
        <extracomment>Where the cursor stands in the script text: line and column</extracomment>
        <translation>(Lín. %1, Col. %2)</translation>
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
            <numerusform>%n función disponible</numerusform>
            <numerusform>%n funciones disponibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n functions used</source>
        <translation>
            <numerusform>%n función usada</numerusform>
            <numerusform>%n funciones usadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks active</source>
        <translation>
            <numerusform>%n tarea activa</numerusform>
            <numerusform>%n tareas activas</numerusform>
        </translation>
    </message>
    <message>
        <source>Script File Details</source>
        <translation>Detalles del archivo de script</translation>
    </message>
</context>
<context>
    <name>QV3ScriptsTaskDetail</name>
    <message>
        <source>Active:</source>
        <translation>Activa:</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Script function:</source>
        <translation>Función de script:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Activación:</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <extracomment>Short for scheduled time</extracomment>
        <translation>Hora progr.</translation>
    </message>
    <message>
        <source>Scheduled Interval</source>
        <translation>Intervalo programado</translation>
    </message>
    <message>
        <source>Defaults...</source>
        <translation>Valores predeterminados...</translation>
    </message>
    <message>
        <source>Set settings to defaults for current script task</source>
        <translation>Restablecer los valores predeterminados de la tarea de script actual</translation>
    </message>
    <message>
        <source>Script Text</source>
        <translation>Texto del script</translation>
    </message>
    <message>
        <source>Test Script Task...</source>
        <translation>Probar tarea de script...</translation>
    </message>
    <message>
        <source>Test script file in station</source>
        <translation>Probar el archivo de script en la estación</translation>
    </message>
    <message>
        <source>Run Script Now...</source>
        <translation>Ejecutar script ahora...</translation>
    </message>
    <message>
        <source>Run script file in station</source>
        <translation>Ejecutar el archivo de script en la estación</translation>
    </message>
</context>
<context>
    <name>QV3Telemetry</name>
    <message>
        <source>Telemetry Setup %1</source>
        <translation>Configuración de telemetría %1</translation>
    </message>
</context>
<context>
    <name>QV3TelemetryDetail</name>
    <message>
        <source>Telemetry Setup</source>
        <translation>Configuración de telemetría</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Activada:</translation>
    </message>
    <message>
        <source>Radio type:</source>
        <translation>Tipo de radio:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Clase:</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Note: Iridium radio must be enabled under &quot;Other Setup&quot; for transmissions to occur</source>
        <translation>Nota: la radio Iridium debe estar activada en «Otra configuración» para que se realicen las transmisiones</translation>
    </message>
    <message>
        <source>Transmission Schedule</source>
        <translation>Programa de transmisión</translation>
    </message>
    <message>
        <source>Scheduled time:</source>
        <translation>Hora programada:</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <translation>Hora progr.</translation>
    </message>
    <message>
        <source>Scheduled interval:</source>
        <translation>Intervalo programado:</translation>
    </message>
    <message>
        <source>Scheduled Interval</source>
        <translation>Intervalo programado</translation>
    </message>
    <message>
        <source>Alarm interval:</source>
        <translation>Intervalo de alarma:</translation>
    </message>
    <message>
        <source>Alarm Interval</source>
        <translation>Intervalo de alarma</translation>
    </message>
    <message>
        <source>Burst interval:</source>
        <translation>Intervalo de ráfaga:</translation>
    </message>
    <message>
        <source>Burst Interval</source>
        <translation>Intervalo de ráfaga</translation>
    </message>
    <message>
        <source>Number of txs per burst:</source>
        <translation>Número de Tx por ráfaga:</translation>
    </message>
    <message>
        <source>Window length:</source>
        <translation>Duración de la ventana:</translation>
    </message>
    <message>
        <source>Window Length</source>
        <translation>Duración de la ventana</translation>
    </message>
    <message>
        <source>Window center enable:</source>
        <translation>Centrado de ventana activado:</translation>
    </message>
    <message>
        <source>Transmission Setup</source>
        <translation>Configuración de transmisión</translation>
    </message>
    <message>
        <source>Satellite type:</source>
        <translation>Tipo de satélite:</translation>
    </message>
    <message>
        <source>Satellite ID:</source>
        <translation>ID de satélite:</translation>
    </message>
    <message>
        <source>INSAT 2nd ID:</source>
        <translation>2.º ID INSAT:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>SCD channel:</source>
        <translation>Canal SCD:</translation>
    </message>
    <message>
        <source>*Satellite ID shared between TX1 Scheduled and TX2 Random</source>
        <translation>*ID de satélite compartido entre TX1 programada y TX2 aleatoria</translation>
    </message>
    <message>
        <source>Antenna Option</source>
        <translation>Opción de antena</translation>
    </message>
    <message>
        <source>YAGI (10 to 11 dB Gain)</source>
        <translation>YAGI (ganancia de 10 a 11 dB)</translation>
    </message>
    <message>
        <source>Dome/Hat (5.5 to 8 dB Gain)</source>
        <translation>Cúpula/sombrero (ganancia de 5,5 a 8 dB)</translation>
    </message>
    <message>
        <source>Omni (3 dB Gain)</source>
        <translation>Omni (ganancia de 3 dB)</translation>
    </message>
    <message>
        <source>Power output in Watts:</source>
        <translation>Potencia de salida en vatios:</translation>
    </message>
    <message>
        <source>*Antenna setting invalid! Please select antenna type</source>
        <translation>*¡Ajuste de antena no válido! Seleccione el tipo de antena</translation>
    </message>
    <message>
        <source>*Antenna setting shared between TX1 Scheduled and TX2 Random</source>
        <translation>*Ajuste de antena compartido entre TX1 programada y TX2 aleatoria</translation>
    </message>
    <message>
        <source>Tx mode:</source>
        <translation>Modo de Tx:</translation>
    </message>
    <message>
        <source>Secure:</source>
        <translation>Segura:</translation>
    </message>
    <message>
        <source>Server path:</source>
        <translation>Ruta del servidor:</translation>
    </message>
    <message>
        <source>FTP path:</source>
        <translation>Ruta FTP:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>Main server:</source>
        <translation>Servidor principal:</translation>
    </message>
    <message>
        <source>Backup server:</source>
        <translation>Servidor de respaldo:</translation>
    </message>
    <message>
        <source>Server port:</source>
        <translation>Puerto del servidor:</translation>
    </message>
    <message>
        <source>Server username:</source>
        <translation>Usuario del servidor:</translation>
    </message>
    <message>
        <source>Server password:</source>
        <translation>Contraseña del servidor:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>Modo FTP:</translation>
    </message>
    <message>
        <source>SMS tx phone A:</source>
        <translation>Teléfono A de Tx SMS:</translation>
    </message>
    <message>
        <source>SMS tx phone B:</source>
        <translation>Teléfono B de Tx SMS:</translation>
    </message>
    <message>
        <source>SMS tx phone C:</source>
        <translation>Teléfono C de Tx SMS:</translation>
    </message>
    <message>
        <source>Transmission Format</source>
        <translation>Formato de transmisión</translation>
    </message>
    <message>
        <source>Data source:</source>
        <translation>Origen de datos:</translation>
    </message>
    <message>
        <source>System will transmit files from SD Card instead of measurement data</source>
        <translation>El sistema transmitirá archivos de la tarjeta SD en lugar de datos de mediciones</translation>
    </message>
    <message>
        <source>Tx format:</source>
        <translation>Formato de Tx:</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Formato de fecha:</translation>
    </message>
    <message>
        <source>Custom script format:</source>
        <translation>Formato de script personalizado:</translation>
    </message>
    <message>
        <source>Script format function:</source>
        <translation>Función de formato del script:</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Circular buffer enable:</source>
        <translation>Búfer circular activado:</translation>
    </message>
    <message>
        <source>Tx all that can fit:</source>
        <translation>Tx de todo lo que quepa:</translation>
    </message>
    <message>
        <source>Bytes to Tx at a time:</source>
        <translation>Bytes por cada Tx:</translation>
    </message>
    <message>
        <source>Dumb logger mode:</source>
        <translation>Modo registrador simple:</translation>
    </message>
    <message>
        <source>ASCII Column</source>
        <translation>ASCII Column</translation>
    </message>
    <message>
        <source>Append Options</source>
        <translation>Opciones para añadir</translation>
    </message>
    <message>
        <source>Use SHEF codes:</source>
        <translation>Usar códigos SHEF:</translation>
    </message>
    <message>
        <source>Battery voltage:</source>
        <translation>Tensión de la batería:</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Nombre de la estación:</translation>
    </message>
    <message>
        <source>Tx time:</source>
        <translation>Hora de Tx:</translation>
    </message>
    <message>
        <source>Tx fwd/ref power:</source>
        <translation>Potencia directa/reflejada de Tx:</translation>
    </message>
    <message>
        <source>Temp during last tx:</source>
        <translation>Temp. en la última Tx:</translation>
    </message>
    <message>
        <source>Serial no:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Tx count:</source>
        <translation>Recuento de Tx:</translation>
    </message>
    <message>
        <source>Lat/Long:</source>
        <translation>Lat/Long:</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintento</translation>
    </message>
    <message>
        <source>Retransmit:</source>
        <translation>Retransmitir:</translation>
    </message>
    <message>
        <source>Max tx time (min):</source>
        <translation>Tiempo máx. de Tx (min):</translation>
    </message>
    <message>
        <source>Max files per TX:</source>
        <translation>Máx. archivos por TX:</translation>
    </message>
    <message>
        <source>File expiry period (min):</source>
        <translation>Periodo de caducidad de archivos (min):</translation>
    </message>
    <message>
        <source>Missing Reading Prevention</source>
        <translation>Prevención de lecturas faltantes</translation>
    </message>
    <message>
        <source>Sensor cutoff offset:</source>
        <translation>Desfase de corte del sensor:</translation>
    </message>
    <message>
        <source>Cutoff Offset</source>
        <translation>Desfase de corte</translation>
    </message>
    <message>
        <source>Skip first missing:</source>
        <translation>Omitir la primera faltante:</translation>
    </message>
    <message>
        <source>Telemetry Status</source>
        <translation>Estado de la telemetría</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Retrieve new telemetry status from station</source>
        <translation>Obtener el estado de telemetría actual de la estación</translation>
    </message>
    <message>
        <source>Clear Counts</source>
        <translation>Borrar contadores</translation>
    </message>
    <message>
        <source>Clears the status and clears the transmission counts</source>
        <translation>Borra el estado y los contadores de transmisiones</translation>
    </message>
    <message>
        <source>Transmit Now</source>
        <translation>Transmitir ahora</translation>
    </message>
    <message>
        <source>Command station to transmit now</source>
        <translation>Ordenar a la estación que transmita ahora</translation>
    </message>
    <message>
        <source>Show Tx Data</source>
        <translation>Mostrar datos de Tx</translation>
    </message>
    <message>
        <source>Show information about transmission buffer data</source>
        <translation>Mostrar información sobre los datos del búfer de transmisión</translation>
    </message>
    <message>
        <source>Send to Tavrin</source>
        <translation>Enviar a Tavrin</translation>
    </message>
    <message>
        <source>Command Quavon to initiate a test GOES transmission on the Tavrin satellite ID</source>
        <translation>Ordenar a Quavon que inicie una transmisión GOES de prueba con el ID de satélite de Tavrin</translation>
    </message>
    <message>
        <source>Antenna Aim</source>
        <translation>Orientación de la antena</translation>
    </message>
    <message>
        <source>Determine ideal elevation and azimuth for antenna positioning</source>
        <translation>Determinar la elevación y el acimut ideales para orientar la antena</translation>
    </message>
    <message>
        <source>Radio Diags...</source>
        <translation>Diagnóstico de radio...</translation>
    </message>
    <message>
        <source>Show radio diagnostics dialog</source>
        <translation>Mostrar el cuadro de diálogo de diagnóstico de radio</translation>
    </message>
    <message>
        <source>Quillmar</source>
        <translation>Quillmar</translation>
    </message>
    <message>
        <source>Tx data:</source>
        <translation>Datos de Tx:</translation>
    </message>
</context>
<context>
    <name>QV3TelemetryMaster</name>
    <message>
        <source>Telemetry Setups (%1/%2)</source>
        <translation>Configuraciones de telemetría (%1/%2)</translation>
    </message>
</context>
<context>
    <name>QV3TxStatusString</name>
    <message>
        <source>Scheduled</source>
        <translation>Programada</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatoria</translation>
    </message>
    <message>
        <source>Last Tx:</source>
        <translation>Última Tx:</translation>
    </message>
    <message>
        <source>Next Tx:</source>
        <translation>Próxima Tx:</translation>
    </message>
    <message>
        <source>Next tx:</source>
        <translation>Próxima Tx:</translation>
    </message>
    <message>
        <source>succeeded</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallida</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>rescheduled</source>
        <translation>reprogramada</translation>
    </message>
    <message>
        <source>was a test tx</source>
        <translation>fue una Tx de prueba</translation>
    </message>
    <message>
        <source>modem not detected</source>
        <translation>módem no detectado</translation>
    </message>
    <message>
        <source>modem comm error</source>
        <translation>error de comunicación del módem</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>sin red</translation>
    </message>
    <message>
        <source>SIM error</source>
        <translation>error de SIM</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>servidor no encontrado</translation>
    </message>
    <message>
        <source>cannot register</source>
        <translation>no se puede registrar</translation>
    </message>
    <message>
        <source>no data service</source>
        <translation>sin servicio de datos</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Tx good/bad:</source>
        <translation>Tx correctas/fallidas:</translation>
    </message>
</context>
<context>
    <name>QV3Upgrade</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SDI12</name>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>SDI-12 Over RS-485:</source>
        <translation>SDI-12 sobre RS-485:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Sends the command to the SDI-12 device at the indicated address</source>
        <translation>Envía el comando al dispositivo SDI-12 de la dirección indicada</translation>
    </message>
    <message>
        <source>SDI-12 history:</source>
        <translation>Historial SDI-12:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Stop Find</source>
        <translation>Detener búsqueda</translation>
    </message>
    <message>
        <source>Find Devices</source>
        <translation>Buscar dispositivos</translation>
    </message>
    <message>
        <source>Searches SDI-12 bus for devices by sending identity commands to all addresses</source>
        <translation>Busca dispositivos en el bus SDI-12 enviando comandos de identificación a todas las direcciones</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clears the SDI-12 command history, above</source>
        <translation>Borra el historial de comandos SDI-12 de arriba</translation>
    </message>
</context>
<context>
    <name>SDI12Dlg</name>
    <message>
        <source>Quillmar SDI-12 Command</source>
        <translation>Comando SDI-12 de Quillmar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
</context>
<context>
    <name>SendSMSDlg</name>
    <message>
        <source>Phone number:</source>
        <translation>Número de teléfono:</translation>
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
        <translation>¿Enviar una Tx de prueba a Tavrin?</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>Sync GPS</source>
        <translation>Sincronizar GPS</translation>
    </message>
    <message>
        <source>Send to Tavrin</source>
        <translation>Enviar a Tavrin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SensorPictureMenu</name>
    <message>
        <source>Expand...</source>
        <translation>Ampliar...</translation>
    </message>
    <message>
        <source>Open Externally...</source>
        <extracomment>As in, image in external program</extracomment>
        <translation>Abrir en otra aplicación...</translation>
    </message>
    <message>
        <source>Use Default</source>
        <extracomment>As in, use default image</extracomment>
        <translation>Usar imagen predeterminada</translation>
    </message>
    <message>
        <source>Choose...</source>
        <extracomment>As in, choose image</extracomment>
        <translation>Elegir...</translation>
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
    <name>SetClock</name>
    <message>
        <source>Current Station Time*</source>
        <translation>Hora actual de la estación*</translation>
    </message>
    <message>
        <source>Current Station Time</source>
        <translation>Hora actual de la estación</translation>
    </message>
    <message>
        <source>Stop Update</source>
        <translation>Detener actualización</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Iniciar actualización</translation>
    </message>
    <message>
        <source>New Station Time</source>
        <translation>Nueva hora de la estación</translation>
    </message>
    <message>
        <source>Set clock using PC time</source>
        <translation>Ajustar el reloj con la hora del PC</translation>
    </message>
    <message>
        <source>Apply DST offset</source>
        <translation>Aplicar desfase de horario de verano</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Ajustar reloj</translation>
    </message>
    <message>
        <source>Please note some stations automatically set their time based on a reference time (e.g., GOES, Iridium, GPS, etc.), and support entering a local time offset in the station setup.</source>
        <translation>Tenga en cuenta que algunas estaciones ajustan su hora automáticamente a partir de una hora de referencia (p. ej., GOES, Iridium, GPS, etc.) y admiten introducir un desfase de hora local en la configuración de la estación.</translation>
    </message>
</context>
<context>
    <name>SetClockDlg</name>
    <message>
        <source>Set Clock</source>
        <translation>Ajustar reloj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SetupDifferencesDlg</name>
    <message>
        <source>Setup Differences</source>
        <translation>Diferencias de configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>¡La configuración ha cambiado!</translation>
    </message>
    <message>
        <source>Station reboot is required</source>
        <translation>Es necesario reiniciar la estación</translation>
    </message>
    <message>
        <source>Send Setup to Station and Reboot</source>
        <translation>Enviar configuración a la estación y reiniciar</translation>
    </message>
    <message>
        <source>Send Setup to Station</source>
        <translation>Enviar configuración a la estación</translation>
    </message>
    <message>
        <source>Sends the setup you currently see in Quillmar to the station</source>
        <translation>Envía a la estación la configuración que ve actualmente en Quillmar</translation>
    </message>
    <message>
        <source>Station will reboot and Quillmar will disconnect.</source>
        <translation>La estación se reiniciará y Quillmar se desconectará.</translation>
    </message>
    <message>
        <source>Get Setup from Station</source>
        <translation>Obtener configuración de la estación</translation>
    </message>
    <message>
        <source>Gets the setup from the station and saves it in Quillmar</source>
        <translation>Obtiene la configuración de la estación y la guarda en Quillmar</translation>
    </message>
    <message>
        <source>View Differences</source>
        <translation>Ver diferencias</translation>
    </message>
    <message>
        <source>Opens a dialog showing differences between the setups in Quillmar and the station</source>
        <translation>Abre un cuadro de diálogo con las diferencias entre las configuraciones de Quillmar y de la estación</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Closes dialog without making any changes to the setup in Quillmar or the station</source>
        <translation>Cierra el cuadro de diálogo sin modificar la configuración en Quillmar ni en la estación</translation>
    </message>
    <message>
        <source>Quillmar has not read this station&apos;s setup yet.</source>
        <translation>Quillmar aún no ha leído la configuración de esta estación.</translation>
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
    <name>StationPassword</name>
    <message>
        <source>A password may hold at most %1 characters: letters, digits and the signs of printable ASCII, without blanks, &quot;,&quot; and &quot;=&quot;. Nothing was changed.</source>
        <translation>Una contraseña puede tener como máximo %1 caracteres: letras, dígitos y los signos del ASCII imprimible, sin espacios, «,» ni «=». No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>SystemLengthDlg</name>
    <message>
        <source>System Length</source>
        <translation>Longitud del sistema</translation>
    </message>
    <message>
        <source>System Length (</source>
        <translation>Longitud del sistema (</translation>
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
    <name>TCellProviderPresets</name>
    <message>
        <source>The providers database is not open.</source>
        <translation>La base de datos de proveedores no está abierta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no region of the providers table.</source>
        <translation>«%1» no es una región de la tabla de proveedores.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character the providers database cannot keep (U+%2).</source>
        <translation>«%1» contiene un carácter que la base de datos de proveedores no puede guardar (U+%2).</translation>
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
    <message>
        <source>Waiting for the link to be free...</source>
        <translation>Esperando a que la conexión esté libre...</translation>
    </message>
    <message>
        <source>Waiting for the station to stop sending...</source>
        <translation>Esperando a que la estación deje de enviar...</translation>
    </message>
    <message>
        <source>The command was not sent: the station is still sending the log it was told to stop. Try again once it has finished, or disconnect.</source>
        <translation>El comando no se envió: la estación sigue enviando el registro que se le pidió detener. Vuelva a intentarlo cuando haya terminado o desconéctese.</translation>
    </message>
    <message>
        <source>The password holds a character a station&apos;s log-in does not take (only letters, digits, blanks and the printable signs of ASCII). Nothing was sent: log in again with the station&apos;s password.</source>
        <translation>La contraseña contiene un carácter que el inicio de sesión de una estación no acepta (solo letras, dígitos, espacios y los signos imprimibles de ASCII). No se envió nada: inicie sesión de nuevo con la contraseña de la estación.</translation>
    </message>
</context>
<context>
    <name>TCmdHandler</name>
    <message>
        <source>The station link is not ready.</source>
        <translation>El enlace con la estación no está listo.</translation>
    </message>
</context>
<context>
    <name>TConnectView</name>
    <message>
        <source>The Rirovazide user name or password contains characters that cannot be sent. Nothing was sent.</source>
        <translation>El nombre de usuario o la contraseña de Rirovazide contienen caracteres que no se pueden enviar. No se envió nada.</translation>
    </message>
    <message>
        <source>Could not connect to the Rirovazide service: %1</source>
        <translation>No se pudo conectar con el servicio Rirovazide: %1</translation>
    </message>
    <message>
        <source>The link to the Rirovazide service ended before the station names arrived: %1</source>
        <translation>La conexión con el servicio Rirovazide terminó antes de recibir los nombres de las estaciones: %1</translation>
    </message>
    <message numerus="yes">
        <source>Could not connect to the Rirovazide service within %n second(s).</source>
        <translation>
            <numerusform>No se pudo conectar con el servicio Rirovazide en %n segundo.</numerusform>
            <numerusform>No se pudo conectar con el servicio Rirovazide en %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Rirovazide service did not greet within %n second(s); the login was not sent.</source>
        <translation>
            <numerusform>El servicio Rirovazide no saludó en %n segundo; no se envió el inicio de sesión.</numerusform>
            <numerusform>El servicio Rirovazide no saludó en %n segundos; no se envió el inicio de sesión.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Rirovazide service did not answer the login within %n second(s).</source>
        <translation>
            <numerusform>El servicio Rirovazide no respondió al inicio de sesión en %n segundo.</numerusform>
            <numerusform>El servicio Rirovazide no respondió al inicio de sesión en %n segundos.</numerusform>
        </translation>
    </message>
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
    <message>
        <source>Please give the station a name without control characters.</source>
        <translation>Asigne a la estación un nombre sin caracteres de control.</translation>
    </message>
    <message>
        <source>The Rirovazide relay host is not set. Please enter it in Options first.</source>
        <translation>No se ha definido el host de retransmisión de Rirovazide. Introdúzcalo primero en Opciones.</translation>
    </message>
    <message>
        <source>The station type &quot;%1&quot; is not supported by this version of Quillmar.</source>
        <translation>Esta versión de Quillmar no admite el tipo de estación «%1».</translation>
    </message>
    <message>
        <source>The selected file is not a picture that can be shown. Please choose a JPEG or PNG picture.</source>
        <translation>El archivo seleccionado no es una imagen que se pueda mostrar. Elija una imagen JPEG o PNG.</translation>
    </message>
    <message>
        <source>The file cannot be imported: it is larger than a stations file may be (%1 MB).</source>
        <translation>No se puede importar el archivo: supera el tamaño máximo de un archivo de estaciones (%1 MB).</translation>
    </message>
    <message>
        <source>These records of the file cannot be imported and will be left out:</source>
        <translation>Estos registros del archivo no se pueden importar y se omitirán:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IP port: a port is a number from 0 to 65535. The port stays %2.</source>
        <translation>«%1» no es un puerto IP: un puerto es un número de 0 a 65535. El puerto sigue siendo %2.</translation>
    </message>
    <message>
        <source>The device page for %1 stations is not available in this version of Quillmar. The station&apos;s settings are saved in your stations list as &quot;%2&quot;.</source>
        <translation>La página de dispositivo para estaciones %1 no está disponible en esta versión de Quillmar. Los ajustes de la estación se han guardado en su lista de estaciones como «%2».</translation>
    </message>
    <message>
        <source>No Bluetooth adapter on this computer</source>
        <translation>No hay adaptador Bluetooth en este ordenador</translation>
    </message>
    <message>
        <source>The Rirovazide user name and password take printable ASCII characters only (blank to ~). The text was not changed.</source>
        <translation>El nombre de usuario y la contraseña de Rirovazide solo admiten caracteres ASCII imprimibles (del espacio a ~). El texto no se cambió.</translation>
    </message>
    <message>
        <source>A station name may hold at most %1 characters and none of these: %2</source>
        <translation>Un nombre de estación puede tener como máximo %1 caracteres y ninguno de estos: %2</translation>
    </message>
    <message>
        <source>A station name may hold at most %1 characters, all of them printable ASCII (blank to ~).</source>
        <translation>Un nombre de estación puede tener como máximo %1 caracteres, todos ASCII imprimible (del espacio a ~).</translation>
    </message>
</context>
<context>
    <name>TDataFileWriter</name>
    <message>
        <source>The file could not be saved: the data to save is not available.</source>
        <translation>No se pudo guardar el archivo: los datos que se deben guardar no están disponibles.</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Guardando archivo...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>The file %1 could not be opened for writing: %2</source>
        <translation>No se pudo abrir el archivo %1 para escritura: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TDataView</name>
    <message>
        <source>Since last</source>
        <translation>Desde la última descarga</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>Desde el arranque</translation>
    </message>
    <message>
        <source>Past week</source>
        <translation>Última semana</translation>
    </message>
    <message>
        <source>Past month</source>
        <translation>Último mes</translation>
    </message>
    <message>
        <source>Past 6 months</source>
        <translation>Últimos 6 meses</translation>
    </message>
    <message>
        <source>Start time to end time</source>
        <translation>Hora de inicio a hora final</translation>
    </message>
    <message>
        <source>Start log to end time</source>
        <translation>Inicio del registro a hora final</translation>
    </message>
    <message>
        <source>Start time to end log</source>
        <translation>Hora de inicio a fin del registro</translation>
    </message>
    <message>
        <source>Whole log</source>
        <translation>Registro completo</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Table (grouped)</source>
        <translation>Tabla (agrupada)</translation>
    </message>
    <message>
        <source>Checking format...</source>
        <translation>Comprobando el formato...</translation>
    </message>
    <message>
        <source>No data available for the current span</source>
        <translation>No hay datos disponibles para el periodo actual</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;TXT Files (*.txt)</source>
        <translation>Archivos CSV (*.csv);;Archivos TXT (*.txt)</translation>
    </message>
    <message>
        <source>MIS Files (*.mis);;TXT Files (*.txt)</source>
        <translation>Archivos MIS (*.mis);;Archivos TXT (*.txt)</translation>
    </message>
    <message>
        <source>PlovexML Files (*.pvl);;TXT Files (*.txt)</source>
        <translation>Archivos PlovexML (*.pvl);;Archivos TXT (*.txt)</translation>
    </message>
    <message>
        <source>ZRXP Files (*.zrx);;TXT Files (*.txt)</source>
        <translation>Archivos ZRXP (*.zrx);;Archivos TXT (*.txt)</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Guardar archivo como</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Se produjo un error al guardar el archivo. ¿Está protegido contra escritura el destino?</translation>
    </message>
    <message>
        <source>An error occurred sharing the file. Is internal storage full?</source>
        <translation>Se produjo un error al compartir el archivo. ¿Está lleno el almacenamiento interno?</translation>
    </message>
    <message>
        <source>XML Files (*.xml);;TXT Files (*.txt)</source>
        <translation>Archivos XML (*.xml);;Archivos TXT (*.txt)</translation>
    </message>
    <message>
        <source>graph</source>
        <translation>graph</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Archivos de imagen (*.png)</translation>
    </message>
    <message>
        <source>An error occurred sharing the image. Is internal storage full?</source>
        <translation>Se produjo un error al compartir la imagen. ¿Está lleno el almacenamiento interno?</translation>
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
    <name>TDeviceView</name>
    <message>
        <source>Station</source>
        <comment>Menu item</comment>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>Menu item</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Stations...</source>
        <comment>Menu item</comment>
        <translation>Estaciones...</translation>
    </message>
    <message>
        <source>Save Station...</source>
        <comment>Menu item</comment>
        <translation>Guardar estación...</translation>
    </message>
    <message>
        <source>Import Setup...</source>
        <comment>Menu item</comment>
        <translation>Importar configuración...</translation>
    </message>
    <message>
        <source>Export Setup...</source>
        <comment>Menu item</comment>
        <translation>Exportar configuración...</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Describes connection status. Must be very short descriptive term</comment>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Unknown!</source>
        <comment>Describes recording and setup status. Must be very short descriptive term</comment>
        <translation>¡Desconocido!</translation>
    </message>
    <message>
        <source>Changed</source>
        <comment>Describes setup status. Must be very short descriptive term</comment>
        <translation>Cambiada</translation>
    </message>
    <message>
        <source>Rec Off!</source>
        <comment>Describes recording status. Must be very short descriptive term</comment>
        <translation>¡No registra!</translation>
    </message>
    <message>
        <source>In-sync</source>
        <comment>Describes recording and setup status. Must be very short descriptive term</comment>
        <translation>Sincronizada</translation>
    </message>
    <message>
        <source>Press to connect to station</source>
        <translation>Pulse para conectarse a la estación</translation>
    </message>
    <message>
        <source>Press for options to synchronize Quillmar&apos;s setup with the setup in the station</source>
        <translation>Pulse para ver opciones para sincronizar la configuración de Quillmar con la de la estación</translation>
    </message>
    <message>
        <source>Press to send setup to station</source>
        <translation>Pulse para enviar la configuración a la estación</translation>
    </message>
    <message>
        <source>Press to start recording in the station</source>
        <translation>Pulse para iniciar el registro en la estación</translation>
    </message>
    <message>
        <source>The station setup matches Quillmar, and recording is ON</source>
        <translation>La configuración de la estación coincide con Quillmar y el registro está ACTIVADO</translation>
    </message>
    <message>
        <source>No connection to the station is available.</source>
        <translation>No hay ninguna conexión con la estación disponible.</translation>
    </message>
    <message>
        <source>Retrieving version...</source>
        <translation>Obteniendo la versión...</translation>
    </message>
    <message>
        <source>The reported station type &quot;%1&quot; does not match the selected station type, &quot;%2&quot;</source>
        <translation>El tipo de estación informado, «%1», no coincide con el tipo de estación seleccionado, «%2»</translation>
    </message>
    <message>
        <source>An upgrade is available!</source>
        <translation>¡Hay una actualización disponible!</translation>
    </message>
    <message>
        <source>Retrieving status...</source>
        <translation>Obteniendo el estado...</translation>
    </message>
    <message>
        <source>The station reports errors!</source>
        <translation>¡La estación informa de errores!</translation>
    </message>
    <message>
        <source>Retrieving tx status...</source>
        <translation>Obteniendo el estado de Tx...</translation>
    </message>
    <message>
        <source>Retrieving task status...</source>
        <translation>Obteniendo el estado de las tareas...</translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Obteniendo los datos actuales...</translation>
    </message>
    <message>
        <source>The reported station name (&quot;%1&quot;) differs from the name in Quillmar! Would you like to see what other differences might exist?</source>
        <translation>¡El nombre de estación informado («%1») difiere del nombre en Quillmar! ¿Desea ver qué otras diferencias puede haber?</translation>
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
        <source>Station time needs to be set! Set time now?</source>
        <translation>¡Hay que ajustar la hora de la estación! ¿Ajustarla ahora?</translation>
    </message>
    <message>
        <source>An upgrade for this station is available! Upgrade now to %1?</source>
        <translation>¡Hay una actualización disponible para esta estación! ¿Actualizar ahora a %1?</translation>
    </message>
    <message>
        <source>Start Recording...</source>
        <comment>Menu item</comment>
        <translation>Iniciar registro...</translation>
    </message>
    <message>
        <source>Stop Recording...</source>
        <comment>Menu item</comment>
        <translation>Detener registro...</translation>
    </message>
    <message>
        <source>Retrieving setup...</source>
        <translation>Obteniendo la configuración...</translation>
    </message>
    <message>
        <source>Get setup from station?</source>
        <translation>¿Obtener la configuración de la estación?</translation>
    </message>
    <message>
        <source>Send setup to station?</source>
        <translation>¿Enviar la configuración a la estación?</translation>
    </message>
    <message>
        <source>You must update your decode settings in Nimbrel Cloud after making this change! Continue with this change?</source>
        <translation>¡Después de este cambio debe actualizar sus ajustes de decodificación en Nimbrel Cloud! ¿Continuar con este cambio?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>This will issue the reboot command and then disconnect. Are you sure you want to continue?</source>
        <translation>Se enviará el comando de reinicio y después se desconectará. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Setup sent, status refresh failed!</source>
        <translation>Configuración enviada, ¡falló la actualización del estado!</translation>
    </message>
    <message>
        <source>Setup sent, status refresh failed: </source>
        <translation>Configuración enviada, falló la actualización del estado: </translation>
    </message>
    <message>
        <source>Timed-out sending setup!</source>
        <translation>¡Se agotó el tiempo de espera al enviar la configuración!</translation>
    </message>
    <message>
        <source>Error occurred sending setup: </source>
        <translation>Error al enviar la configuración: </translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Reiniciando...</translation>
    </message>
    <message>
        <source>The station did not reboot: %1</source>
        <translation>La estación no se reinició: %1</translation>
    </message>
    <message>
        <source>The station did not clear its status: %1</source>
        <translation>La estación no borró su estado: %1</translation>
    </message>
    <message>
        <source>The station did not take new measurements: %1</source>
        <translation>La estación no realizó nuevas mediciones: %1</translation>
    </message>
    <message>
        <source>The station did not start recording: %1</source>
        <translation>La estación no inició el registro: %1</translation>
    </message>
    <message>
        <source>The station did not stop recording: %1</source>
        <translation>La estación no detuvo el registro: %1</translation>
    </message>
    <message>
        <source>Please send the setup and try again.</source>
        <translation>Envíe la configuración y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before forcing new measurements?</source>
        <translation>¡La configuración ha cambiado! ¿Desea enviar la configuración antes de forzar nuevas mediciones?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waiting for results...</source>
        <translation>Esperando resultados...</translation>
    </message>
    <message>
        <source>Timed-out waiting for one or more measurements to complete. Press Refresh Status to see updated values when you expect all new measurements complete.</source>
        <translation>Se agotó el tiempo de espera para que terminen una o varias mediciones. Pulse Actualizar estado para ver los valores actualizados cuando crea que todas las mediciones nuevas han terminado.</translation>
    </message>
    <message>
        <source>Start recording?</source>
        <translation>¿Iniciar el registro?</translation>
    </message>
    <message>
        <source>Stop recording? This will stop all measurements and transmissions! Continue with recording stop?</source>
        <translation>¿Detener el registro? ¡Se detendrán todas las mediciones y transmisiones! ¿Continuar con la detención del registro?</translation>
    </message>
    <message>
        <source>Starting recording...</source>
        <translation>Iniciando el registro...</translation>
    </message>
    <message>
        <source>Stopping recording...</source>
        <translation>Deteniendo el registro...</translation>
    </message>
    <message>
        <source>Timed-out starting recording!</source>
        <translation>¡Se agotó el tiempo de espera al iniciar el registro!</translation>
    </message>
    <message>
        <source>Timed-out stopping recording!</source>
        <translation>¡Se agotó el tiempo de espera al detener el registro!</translation>
    </message>
    <message>
        <source>Send Setup to Station</source>
        <comment>Menu item</comment>
        <translation>Enviar configuración a la estación</translation>
    </message>
    <message>
        <source>Get Setup from Station</source>
        <comment>Menu item</comment>
        <translation>Obtener configuración de la estación</translation>
    </message>
    <message>
        <source>Send Setup to Corvane 3...</source>
        <comment>Menu item</comment>
        <translation>Enviar configuración a Corvane 3...</translation>
    </message>
    <message>
        <source>Update Setup in Corvane 3...</source>
        <comment>Menu item</comment>
        <translation>Actualizar configuración en Corvane 3...</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with disconnect?</source>
        <translation>¡La configuración ha cambiado! ¿Continuar con la desconexión?</translation>
    </message>
    <message>
        <source>The station is NOT recording (making measurements)! Continue with disconnect?</source>
        <translation>¡La estación NO está registrando (no realiza mediciones)! ¿Continuar con la desconexión?</translation>
    </message>
    <message>
        <source>Save as new entry in your stations list?</source>
        <translation>¿Guardar como nueva entrada en su lista de estaciones?</translation>
    </message>
    <message>
        <source>A station named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Ya existe una estación llamada «%1». ¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>Please change the station name to a unique name, and then try your save again. The station name is changed using the Dashboard.</source>
        <translation>Cambie el nombre de la estación por uno único y vuelva a intentar guardar. El nombre de la estación se cambia en el Panel.</translation>
    </message>
    <message>
        <source>Binary Files (*.bin)</source>
        <translation>Archivos binarios (*.bin)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>This will replace the current setup in Quillmar with the selected setup. Continue with import?</source>
        <translation>Esto reemplazará la configuración actual de Quillmar por la configuración seleccionada. ¿Continuar con la importación?</translation>
    </message>
    <message>
        <source>Station name NOT changed: &quot;%1&quot; is no name for a saved station.</source>
        <translation>Nombre de estación NO cambiado: «%1» no es un nombre válido para una estación guardada.</translation>
    </message>
    <message>
        <source>Station name NOT changed to prevent duplicate in stations list.</source>
        <translation>Nombre de estación NO cambiado para evitar un duplicado en la lista de estaciones.</translation>
    </message>
    <message>
        <source>Diffs...</source>
        <comment>Very short abbreviation of view differences</comment>
        <translation>Dif...</translation>
    </message>
    <message>
        <source>View Diffs...</source>
        <comment>Short abbreviation of view differences</comment>
        <translation>Ver dif...</translation>
    </message>
    <message>
        <source>The setup holds passwords or other secret values, and the exported file carries them readable to anyone who gets it. Continue with export?</source>
        <translation>La configuración contiene contraseñas u otros valores secretos, y el archivo exportado los incluye de forma legible para cualquiera que lo obtenga. ¿Continuar con la exportación?</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>setup</translation>
    </message>
    <message>
        <source>BIN Files (*.bin)</source>
        <translation>Archivos BIN (*.bin)</translation>
    </message>
    <message>
        <source>TXT Files (*.txt)</source>
        <translation>Archivos TXT (*.txt)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Se produjo un error al guardar el archivo. ¿Está protegido contra escritura el destino?</translation>
    </message>
    <message>
        <source>Should Corvane 3 net generate a command to update the station to this configuration?</source>
        <translation>¿Debe Corvane 3 net generar un comando para actualizar la estación a esta configuración?</translation>
    </message>
    <message>
        <source>Connect to station %1?</source>
        <translation>¿Conectar con la estación %1?</translation>
    </message>
    <message>
        <source>Please check your device&apos;s Wi-Fi settings and connect to the station&apos;s Wi-Fi network first. The name of the network will include the station name.</source>
        <translation>Compruebe los ajustes de Wi-Fi de su dispositivo y conéctese primero a la red Wi-Fi de la estación. El nombre de la red incluye el nombre de la estación.</translation>
    </message>
    <message>
        <source>The station calls itself &quot;%1&quot;; the list entry &quot;%2&quot; now has that name.</source>
        <translation>La estación se llama a sí misma «%1»; la entrada «%2» de la lista tiene ahora ese nombre.</translation>
    </message>
    <message>
        <source>A log download is running. Stop it, keeping what has arrived so far, and go on?</source>
        <translation>Hay una descarga del registro en curso. ¿Detenerla, conservando lo que ha llegado hasta ahora, y continuar?</translation>
    </message>
    <message>
        <source>Quillmar has never read this station&apos;s setup. Sending replaces the station&apos;s own setup with the setup shown in Quillmar. Send it anyway?</source>
        <translation>Quillmar nunca ha leído la configuración de esta estación. Al enviar, la configuración propia de la estación se sustituye por la configuración que se muestra en Quillmar. ¿Enviarla de todos modos?</translation>
    </message>
    <message>
        <source>The link to the station was lost.</source>
        <translation>Se perdió la conexión con la estación.</translation>
    </message>
    <message>
        <source>Press to connect to station</source>
        <comment>With a mouse click</comment>
        <translation>Haga clic para conectarse a la estación</translation>
    </message>
    <message>
        <source>Press for options to synchronize Quillmar&apos;s setup with the setup in the station</source>
        <comment>With a mouse click</comment>
        <translation>Haga clic para ver opciones para sincronizar la configuración de Quillmar con la de la estación</translation>
    </message>
    <message>
        <source>Press to send setup to station</source>
        <comment>With a mouse click</comment>
        <translation>Haga clic para enviar la configuración a la estación</translation>
    </message>
    <message>
        <source>Press to start recording in the station</source>
        <comment>With a mouse click</comment>
        <translation>Haga clic para iniciar el registro en la estación</translation>
    </message>
    <message>
        <source>No readings arrived for the last %1 days.</source>
        <extracomment>%1 is the number of days of recent data (7)</extracomment>
        <translation>No llegó ninguna lectura de los últimos %1 días.</translation>
    </message>
    <message>
        <source>One reading arrived, but none from the last %1 days.</source>
        <extracomment>%1 is the number of days of recent data (7)</extracomment>
        <translation>Llegó una lectura, pero ninguna de los últimos %1 días.</translation>
    </message>
    <message>
        <source>%1 readings arrived, none of them from the last %2 days.</source>
        <extracomment>%1 readings arrived; %2 is the number of days of recent data (7)</extracomment>
        <translation>Llegaron %1 lecturas, ninguna de los últimos %2 días.</translation>
    </message>
    <message>
        <source>The station&apos;s setup could not be read: %1

Nothing was changed, in Quillmar or on the station. Choose &quot;%2&quot; in the Setup menu to try again; should it fail again, restart the station and connect once more.</source>
        <translation>No se pudo leer la configuración de la estación: %1

No se cambió nada, ni en Quillmar ni en la estación. Elija «%2» en el menú Configuración para intentarlo de nuevo; si vuelve a fallar, reinicie la estación y conéctese otra vez.</translation>
    </message>
    <message>
        <source>%1 days %2 h</source>
        <translation>%1 días %2 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>The station&apos;s clock is %1 behind this device.</source>
        <translation>El reloj de la estación va %1 por detrás de este dispositivo.</translation>
    </message>
    <message>
        <source>The station&apos;s clock is %1 ahead of this device.</source>
        <translation>El reloj de la estación va %1 por delante de este dispositivo.</translation>
    </message>
    <message>
        <source>Recording was not started: the connection closed before the command could be sent.</source>
        <translation>No se inició el registro: la conexión se cerró antes de que se pudiera enviar el comando.</translation>
    </message>
    <message>
        <source>Recording was not stopped: the connection closed before the command could be sent.</source>
        <translation>No se detuvo el registro: la conexión se cerró antes de que se pudiera enviar el comando.</translation>
    </message>
    <message>
        <source>A command sent from the Terminal may have changed the station&apos;s setup, so Quillmar no longer knows the setup in the station. Get the setup from the station before you send the setup.</source>
        <translation>Un comando enviado desde el Terminal puede haber cambiado la configuración de la estación, por lo que Quillmar ya no conoce la configuración de la estación. Obtenga la configuración de la estación antes de enviar la configuración.</translation>
    </message>
    <message>
        <source>Upgrade complete: now %1</source>
        <translation>Actualización completada: ahora %1</translation>
    </message>
</context>
<context>
    <name>TDiagnostics</name>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Retrieving firmware version...</source>
        <translation>Obteniendo la versión de firmware...</translation>
    </message>
    <message>
        <source>Upgrade available: </source>
        <translation>Actualización disponible: </translation>
    </message>
    <message>
        <source>An upgrade is available!</source>
        <translation>¡Hay una actualización disponible!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Retrieving diagnostics...</source>
        <translation>Obteniendo el diagnóstico...</translation>
    </message>
    <message>
        <source>Retrieving asserts...</source>
        <translation>Obteniendo las aserciones...</translation>
    </message>
    <message>
        <source>Total bytes transmitted by Quillmar: %L1</source>
        <translation>Total de bytes transmitidos por Quillmar: %L1</translation>
    </message>
    <message>
        <source>Total bytes received by Quillmar:    %L1</source>
        <translation>Total de bytes recibidos por Quillmar:    %L1</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Se agotó el tiempo de espera de la respuesta.</translation>
    </message>
    <message>
        <source>This will delete local changes made to the setup, set the setup in the connected station to factory defaults, and will clear the station status. Are you sure you want to continue?</source>
        <translation>Se eliminarán los cambios locales de la configuración, se restablecerán los valores de fábrica de la configuración de la estación conectada y se borrará el estado de la estación. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>This will set the setup in the connected station to factory defaults and clear the station status. Are you sure you want to continue?</source>
        <translation>Se restablecerán los valores de fábrica de la configuración de la estación conectada y se borrará el estado de la estación. ¿Seguro que desea continuar?</translation>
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
        <source>Setting defaults...</source>
        <translation>Restableciendo los valores de fábrica...</translation>
    </message>
    <message>
        <source>The station name holds a line break and was not sent to the station.</source>
        <translation>El nombre de la estación contiene un salto de línea y no se ha enviado a la estación.</translation>
    </message>
    <message>
        <source>Updating station name...</source>
        <comment>E.g., retrieving station name</comment>
        <translation>Actualizando el nombre de la estación...</translation>
    </message>
    <message>
        <source>This will delete all recorded data!!! Are you sure you want to continue?</source>
        <translation>¡¡¡Se borrarán todos los datos registrados!!! ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Deleting database...</source>
        <translation>Borrando la base de datos...</translation>
    </message>
    <message>
        <source>This will issue the reboot command and then disconnect. Are you sure you want to continue?</source>
        <translation>Se enviará el comando de reinicio y después se desconectará. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>This will reset reported power consumption to 0 (typically used when replacing the battery). This will reset the logger. Continue with reset?</source>
        <translation>Se restablecerá a 0 el consumo de energía informado (normalmente al sustituir la batería). El registrador se reiniciará. ¿Continuar con el restablecimiento?</translation>
    </message>
    <message>
        <source>Resetting PBAT...</source>
        <translation>Restableciendo PBAT...</translation>
    </message>
    <message>
        <source>Retrieving system length...</source>
        <translation>Obteniendo la longitud del sistema...</translation>
    </message>
    <message>
        <source>The station&apos;s reply holds no system length: %1</source>
        <translation>La respuesta de la estación no contiene la longitud del sistema: %1</translation>
    </message>
    <message>
        <source>The system length must be a number.</source>
        <translation>La longitud del sistema debe ser un número.</translation>
    </message>
    <message>
        <source>This will update the system length stored on the device. Continue?</source>
        <translation>Se actualizará la longitud del sistema guardada en el dispositivo. ¿Continuar?</translation>
    </message>
    <message>
        <source>Updating system length...</source>
        <translation>Actualizando la longitud del sistema...</translation>
    </message>
    <message>
        <source>Getting setup...</source>
        <translation>Obteniendo la configuración...</translation>
    </message>
    <message>
        <source>Getting diagnostics...</source>
        <translation>Obteniendo el diagnóstico...</translation>
    </message>
    <message>
        <source>Getting status...</source>
        <translation>Obteniendo el estado...</translation>
    </message>
    <message>
        <source>Getting status tx...</source>
        <translation>Obteniendo el estado de Tx...</translation>
    </message>
    <message>
        <source>Getting last...</source>
        <extracomment>Refers to retrieving last measured values. Must be short.</extracomment>
        <translation>Obteniendo últimos...</translation>
    </message>
    <message>
        <source>Getting tx buf...</source>
        <translation>Obteniendo búfer Tx...</translation>
    </message>
    <message>
        <source>Logger Diagnostics</source>
        <translation>Diagnóstico del registrador</translation>
    </message>
    <message>
        <source>Last Transmission TX %1</source>
        <translation>Última transmisión TX %1</translation>
    </message>
    <message>
        <source>Recent Data</source>
        <translation>Datos recientes</translation>
    </message>
    <message>
        <source>The report is incomplete: it stops at %1. %2</source>
        <translation>El informe está incompleto: se detiene en %1. %2</translation>
    </message>
    <message>
        <source>The diagnostics report could not be completed. Keep what was collected so far?</source>
        <translation>No se pudo completar el informe de diagnóstico. ¿Conservar lo recopilado hasta ahora?</translation>
    </message>
    <message>
        <source>Quillmar Version and Counts</source>
        <translation>Versión y contadores de Quillmar</translation>
    </message>
    <message>
        <source>Recent Logger Events</source>
        <translation>Eventos recientes del registrador</translation>
    </message>
    <message>
        <source>Recent Quillmar Events</source>
        <translation>Eventos recientes de Quillmar</translation>
    </message>
    <message>
        <source>When finished sharing the diagnostics, press OK to share the setup</source>
        <translation>Cuando termine de compartir el diagnóstico, pulse Aceptar para compartir la configuración</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>diags</source>
        <extracomment>Abbreviation for diagnostics</extracomment>
        <translation>diag</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Se produjo un error al guardar el archivo. ¿Está protegido contra escritura el destino?</translation>
    </message>
    <message>
        <source>Would you like to email these results to customer service at </source>
        <translation>¿Desea enviar estos resultados por correo electrónico al servicio de atención al cliente en </translation>
    </message>
    <message>
        <source>A problem occurred initializing the local email client.</source>
        <translation>Se produjo un problema al inicializar el cliente de correo electrónico local.</translation>
    </message>
    <message>
        <source>The diagnostics were saved to %1.

Support usually needs the station&apos;s setup as well. Save the setup to a second file for support?</source>
        <translation>El diagnóstico se guardó en %1.

El soporte suele necesitar también la configuración de la estación. ¿Guardar la configuración en un segundo archivo para el soporte?</translation>
    </message>
    <message>
        <source>The system length must lie between %1 and %2 %3; %4 was not sent. The station keeps its system length.</source>
        <translation>La longitud del sistema debe estar entre %1 y %2 %3; %4 no se envió. La estación conserva su longitud del sistema.</translation>
    </message>
    <message>
        <source>The station was not rebooted: the connection closed before the command could be sent.</source>
        <translation>No se reinició la estación: la conexión se cerró antes de que se pudiera enviar el comando.</translation>
    </message>
</context>
<context>
    <name>TDiagnosticsReport</name>
    <message>
        <source>This report is cut short here; the whole report is in the file %1.</source>
        <translation>El informe se corta aquí; el informe completo está en el archivo %1.</translation>
    </message>
</context>
<context>
    <name>TDownloadFormatOptionsDlg</name>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semi-colon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>The column separator and the decimal separator cannot be the same character.</source>
        <translation>El separador de columnas y el separador decimal no pueden ser el mismo carácter.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>ID de estación</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The optional column takes at most %1 characters; the text has %2. It was not changed.</source>
        <translation>La columna opcional admite como máximo %1 caracteres; el texto tiene %2. No se cambió.</translation>
    </message>
</context>
<context>
    <name>TFileExport</name>
    <message>
        <source>Save File As</source>
        <translation>Guardar archivo como</translation>
    </message>
</context>
<context>
    <name>TGroupedViewListModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Fecha Hora</translation>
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
    <message>
        <source>Failed sending data to station. Is the device still in range?</source>
        <translation>No se pudieron enviar datos a la estación. ¿Sigue el dispositivo al alcance?</translation>
    </message>
</context>
<context>
    <name>TKYQV3OtherSetup</name>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Alarm In Only</source>
        <translation>Alarma solo al entrar</translation>
    </message>
    <message>
        <source>Alarm In And Out</source>
        <translation>Alarma al entrar y al salir</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Standard CSV</source>
        <translation>CSV estándar</translation>
    </message>
    <message>
        <source>Legacy CSV</source>
        <translation>CSV antiguo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Onboard Log</source>
        <translation>Registro interno</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>AT&amp;T (and other providers)</source>
        <translation>AT&amp;T (y otros operadores)</translation>
    </message>
    <message>
        <source>Verizon</source>
        <translation>Verizon</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>The WiFi passphrase may hold only the characters from ! to ~ without $; it was not changed.</source>
        <translation>La frase de contraseña WiFi solo puede contener los caracteres de ! a ~ sin $; no se cambió.</translation>
    </message>
</context>
<context>
    <name>TKyQv3Downloader</name>
    <message>
        <source>The events file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo de eventos %1: %2</translation>
    </message>
</context>
<context>
    <name>TKyrexDashboard</name>
    <message>
        <source>Measurements enabled: %1/%2</source>
        <translation>Mediciones activadas: %1/%2</translation>
    </message>
    <message>
        <source>Measurements enabled: ?/%1</source>
        <translation>Mediciones activadas: ?/%1</translation>
    </message>
</context>
<context>
    <name>TKyrexDeviceView</name>
    <message>
        <source>Station type &quot;%1&quot; conflicts with modem type in remote station &quot;%2&quot;! Update station type to match?</source>
        <translation>¡El tipo de estación «%1» no coincide con el tipo de módem de la estación remota «%2»! ¿Actualizar el tipo de estación para que coincida?</translation>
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
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Dash</source>
        <comment>Abbreviation for Dashboard tab</comment>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Measure</source>
        <comment>Abbreviation for Measurements tab</comment>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>Abbreviation for Data tab</comment>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Telem</source>
        <comment>Abbreviation for Telemetry tab</comment>
        <translation>Telem</translation>
    </message>
    <message>
        <source>Other Setup</source>
        <translation>Otra configuración</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Abbreviation for Other Setup tab</comment>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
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
        <translation>¿Restablecer los valores predeterminados de la medición M%1 %2?</translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Obteniendo los datos actuales...</translation>
    </message>
    <message>
        <source>Timed-out refreshing last reading</source>
        <translation>Se agotó el tiempo de espera al actualizar la última lectura</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before forcing a new measurement?</source>
        <translation>¡La configuración ha cambiado! ¿Desea enviar la configuración antes de forzar una nueva medición?</translation>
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
        <source>Waiting for result...</source>
        <translation>Esperando el resultado...</translation>
    </message>
    <message>
        <source>Response to measurement command was empty!</source>
        <translation>¡La respuesta al comando de medición estaba vacía!</translation>
    </message>
    <message>
        <source>An error occurred parsing the result of the forced measurement</source>
        <translation>Se produjo un error al analizar el resultado de la medición forzada</translation>
    </message>
    <message>
        <source>Timed-out waiting for measurement to complete. Press Refresh to see an updated value when you expect the measurement to complete.</source>
        <translation>Se agotó el tiempo de espera para que termine la medición. Pulse Actualizar para ver un valor actualizado cuando crea que la medición ha terminado.</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before calibrating?</source>
        <translation>¡La configuración ha cambiado! ¿Desea enviar la configuración antes de calibrar?</translation>
    </message>
    <message>
        <source>Calibrating measurement...</source>
        <translation>Calibrando la medición...</translation>
    </message>
    <message>
        <source>Retrieving offset...</source>
        <translation>Obteniendo el desplazamiento...</translation>
    </message>
    <message>
        <source>The station&apos;s offset reply is not a number: %1</source>
        <translation>La respuesta de desplazamiento de la estación no es un número: %1</translation>
    </message>
    <message>
        <source>Timed-out calibrating measurement</source>
        <translation>Se agotó el tiempo de espera al calibrar la medición</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with live poll?</source>
        <translation>¡La configuración ha cambiado! ¿Continuar con el sondeo en vivo?</translation>
    </message>
    <message>
        <source>The sensor details of M%1 could not be saved in the stations database.</source>
        <translation>No se pudieron guardar los detalles del sensor de M%1 en la base de datos de estaciones.</translation>
    </message>
    <message>
        <source>New measurement template added based on current measurement settings.</source>
        <translation>Se ha añadido una nueva plantilla de medición basada en los ajustes de la medición actual.</translation>
    </message>
    <message>
        <source>The measurement template could not be stored.</source>
        <translation>No se pudo guardar la plantilla de medición.</translation>
    </message>
    <message>
        <source>Configure measurement with default settings for %1?</source>
        <translation>¿Configurar la medición con los ajustes predeterminados para %1?</translation>
    </message>
    <message>
        <source>No measurement template was found for %1. The measurement was not changed.</source>
        <translation>No se encontró ninguna plantilla de medición para %1. La medición no se ha modificado.</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Genérico</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagada</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>ROC</source>
        <translation>ROC</translation>
    </message>
    <message>
        <source>Precip Accumulation</source>
        <translation>Precipitación acumulada</translation>
    </message>
    <message>
        <source>Precip Rate</source>
        <translation>Intensidad de precipitación</translation>
    </message>
    <message>
        <source>SDI-12</source>
        <translation>SDI-12</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analógica</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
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
        <translation>Entrada manual</translation>
    </message>
    <message>
        <source>Internal Temp</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Tensimar Pressure</source>
        <translation>Presión Tensimar</translation>
    </message>
    <message>
        <source>Tensimar Temp</source>
        <translation>Temperatura Tensimar</translation>
    </message>
    <message>
        <source>Seametrics Flow</source>
        <translation>Caudal Seametrics</translation>
    </message>
    <message>
        <source>Seametrics Rate</source>
        <translation>Tasa Seametrics</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Wind Dir Analog</source>
        <translation>Dir. del viento analógica</translation>
    </message>
    <message>
        <source>Wind Dir SDI</source>
        <translation>Dir. del viento SDI</translation>
    </message>
    <message>
        <source>Wind Speed Freq DIn1</source>
        <translation>Vel. del viento frec. DIn1</translation>
    </message>
    <message>
        <source>Wind Speed Analog</source>
        <translation>Vel. del viento analógica</translation>
    </message>
    <message>
        <source>Wind Speed SDI</source>
        <translation>Vel. del viento SDI</translation>
    </message>
    <message>
        <source>Scalar</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vectorial</translation>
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
        <translation>Dif C</translation>
    </message>
    <message>
        <source>Diff D</source>
        <translation>Dif D</translation>
    </message>
    <message>
        <source>4-20 mA</source>
        <translation>4-20 mA</translation>
    </message>
    <message>
        <source>-39 to +39mV</source>
        <translation>-39 a +39mV</translation>
    </message>
    <message>
        <source>-312 to +312mV</source>
        <translation>-312 a +312mV</translation>
    </message>
    <message>
        <source>-2.5 to +2.5V</source>
        <translation>-2,5 a +2,5V</translation>
    </message>
    <message>
        <source>Counter 1</source>
        <translation>Contador 1</translation>
    </message>
    <message>
        <source>Frequency 1</source>
        <translation>Frecuencia 1</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periodo 1</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Counter 2</source>
        <translation>Contador 2</translation>
    </message>
    <message>
        <source>Frequency 2</source>
        <translation>Frecuencia 2</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periodo 2</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Bobina</translation>
    </message>
    <message>
        <source>Discrete</source>
        <translation>Discreta</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Retención</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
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
        <translation>Reg. bajo</translation>
    </message>
    <message>
        <source>Hi Reg</source>
        <translation>Reg. alto</translation>
    </message>
    <message>
        <source>Tx In Only</source>
        <translation>Tx solo al entrar</translation>
    </message>
    <message>
        <source>Tx In And Out</source>
        <translation>Tx al entrar y al salir</translation>
    </message>
    <message>
        <source>Every Reading</source>
        <translation>Cada lectura</translation>
    </message>
    <message>
        <source>Logging Interval</source>
        <translation>Intervalo de registro</translation>
    </message>
    <message>
        <source>Since Last Meas</source>
        <translation>Desde la última medición</translation>
    </message>
    <message>
        <source>Since Last Tx</source>
        <translation>Desde la última Tx</translation>
    </message>
    <message>
        <source>All Logged</source>
        <translation>Todos los registrados</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>The measurement has no sensor from the catalogue, so a template made from it would never be offered. No template was added.</source>
        <translation>La medición no tiene un sensor del catálogo, por lo que una plantilla creada a partir de ella nunca se ofrecería. No se añadió ninguna plantilla.</translation>
    </message>
</context>
<context>
    <name>TKyrexSignalStrength</name>
    <message>
        <source>Timed-out waiting for response to signal strength command!</source>
        <translation>¡Se agotó el tiempo de espera de la respuesta al comando de intensidad de señal!</translation>
    </message>
    <message>
        <source>An error occurred requesting signal strength: </source>
        <translation>Error al solicitar la intensidad de señal: </translation>
    </message>
</context>
<context>
    <name>TKyrexTelemetry</name>
    <message>
        <source>Internet Only</source>
        <translation>Solo Internet</translation>
    </message>
    <message>
        <source>SMS Only</source>
        <translation>Solo SMS</translation>
    </message>
    <message>
        <source>Internet Fallback SMS</source>
        <translation>Internet con respaldo SMS</translation>
    </message>
    <message>
        <source>FTP Only</source>
        <translation>Solo FTP</translation>
    </message>
    <message>
        <source>FTPS Only</source>
        <translation>Solo FTPS</translation>
    </message>
    <message>
        <source>Nimbrel Cloud</source>
        <translation>Nimbrel Cloud</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Single Meas</source>
        <translation>Medición única</translation>
    </message>
    <message>
        <source>All Meas</source>
        <translation>Todas las mediciones</translation>
    </message>
    <message>
        <source>Server 1</source>
        <translation>Servidor 1</translation>
    </message>
    <message>
        <source>Server 2</source>
        <translation>Servidor 2</translation>
    </message>
    <message>
        <source>Server 3</source>
        <translation>Servidor 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Retrieving telemetry status...</source>
        <translation>Obteniendo el estado de la telemetría...</translation>
    </message>
    <message>
        <source>The setup has changed! If you transmit now, the data sent won&apos;t reflect the pending changes. Do you still want to transmit now?</source>
        <translation>¡La configuración ha cambiado! Si transmite ahora, los datos enviados no reflejarán los cambios pendientes. ¿Desea transmitir ahora de todos modos?</translation>
    </message>
    <message>
        <source>Transmit now? Press Yes to proceed.</source>
        <translation>¿Transmitir ahora? Pulse Sí para continuar.</translation>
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
        <source>Transmitting now...</source>
        <translation>Transmitiendo ahora...</translation>
    </message>
    <message>
        <source>Turn modem on and listen for one hour? Press Yes to proceed.</source>
        <translation>¿Encender el módem y escuchar durante una hora? Pulse Sí para continuar.</translation>
    </message>
    <message>
        <source>Listening now...</source>
        <translation>Escuchando ahora...</translation>
    </message>
    <message>
        <source>Initiating message check...</source>
        <translation>Iniciando la comprobación de mensajes...</translation>
    </message>
    <message>
        <source>Message check has been requested. Please press Refresh later to see any received messages.</source>
        <translation>Se ha solicitado la comprobación de mensajes. Pulse Actualizar más tarde para ver los mensajes recibidos.</translation>
    </message>
    <message>
        <source>The setup has changed! The data currently in the transmit buffer doesn&apos;t reflect the pending changes. Do you still want to view the transmit buffer?</source>
        <translation>¡La configuración ha cambiado! Los datos que hay en el búfer de transmisión no reflejan los cambios pendientes. ¿Desea ver el búfer de transmisión de todos modos?</translation>
    </message>
    <message>
        <source>Retrieving tx data...</source>
        <translation>Obteniendo los datos de Tx...</translation>
    </message>
    <message>
        <source>This will clear the status and the transmission counts. Proceed?</source>
        <translation>Se borrarán el estado y los contadores de transmisiones. ¿Continuar?</translation>
    </message>
    <message>
        <source>Clearing counts...</source>
        <translation>Borrando contadores...</translation>
    </message>
    <message>
        <source>Sending SMS...</source>
        <translation>Enviando SMS...</translation>
    </message>
    <message>
        <source>SMS request for %1 sent to station</source>
        <translation>Solicitud de SMS para %1 enviada a la estación</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a phone number. Enter digits only, optionally starting with &quot;+&quot;.</source>
        <translation>«%1» no es un número de teléfono. Introduzca solo dígitos, opcionalmente empezando por «+».</translation>
    </message>
</context>
<context>
    <name>TKyrexUpgrade</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Upgrade using %1?</source>
        <translation>¿Actualizar con %1?</translation>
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
        <source>Select Upgrade</source>
        <translation>Seleccionar actualización</translation>
    </message>
    <message>
        <source>UPG Files (*.upg)</source>
        <translation>Archivos UPG (*.upg)</translation>
    </message>
    <message>
        <source>The selected file does not follow the expected naming convention for valid upgrade files. Continue with upgrade?</source>
        <translation>El archivo seleccionado no sigue la convención de nombres esperada para archivos de actualización válidos. ¿Continuar con la actualización?</translation>
    </message>
    <message>
        <source>The firmware version of the station is not known. Continue with upgrade?</source>
        <translation>Se desconoce la versión de firmware de la estación. ¿Continuar con la actualización?</translation>
    </message>
    <message>
        <source>The selected file will downgrade the firmware to a lower version. Continue with downgrade?</source>
        <translation>El archivo seleccionado instalará una versión de firmware anterior. ¿Continuar con el cambio a la versión anterior?</translation>
    </message>
    <message>
        <source>Do not unplug the station during the upgrade, or else the station will become innaccesible!</source>
        <translation>No desconecte la estación durante la actualización: ¡la estación quedaría inaccesible!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No command client</source>
        <translation>No hay cliente de comandos</translation>
    </message>
    <message>
        <source>Initiating upgrade...</source>
        <translation>Iniciando la actualización...</translation>
    </message>
    <message>
        <source>Cannot talk to Kyrex. To continue upgrade, reset the unit and IMMEDIATELY hit OK. Otherwise hit Cancel.</source>
        <translation>No se puede comunicar con Kyrex. Para continuar con la actualización, reinicie la unidad y pulse Aceptar INMEDIATAMENTE. En caso contrario, pulse Cancelar.</translation>
    </message>
    <message>
        <source>The upgrade failed due to the following communications error: %1</source>
        <translation>La actualización falló debido al siguiente error de comunicación: %1</translation>
    </message>
    <message>
        <source>File does not exist or is protected against read</source>
        <translation>El archivo no existe o está protegido contra lectura</translation>
    </message>
    <message>
        <source>The station experienced a problem and canceled the upgrade</source>
        <translation>La estación tuvo un problema y canceló la actualización</translation>
    </message>
    <message>
        <source>Cancel the upgrade in progress?</source>
        <translation>¿Cancelar la actualización en curso?</translation>
    </message>
    <message>
        <source>This may break the station, leaving it completely inaccessible!</source>
        <translation>¡Esto puede dañar la estación y dejarla completamente inaccesible!</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>The station failed to respond after the transfer completed. The station may need to be rebooted</source>
        <translation>La estación no respondió tras completarse la transferencia. Puede que sea necesario reiniciar la estación</translation>
    </message>
    <message>
        <source>Retrieving version...</source>
        <translation>Obteniendo la versión...</translation>
    </message>
    <message>
        <source>The station reports %1 firmware %2 after the upgrade instead of %3.</source>
        <translation>Tras la actualización, la estación informa del firmware %1 %2 en lugar de %3.</translation>
    </message>
    <message>
        <source>The station did not report its firmware version after the upgrade. The upgrade may have failed.</source>
        <translation>La estación no informó de su versión de firmware tras la actualización. Es posible que la actualización haya fallado.</translation>
    </message>
</context>
<context>
    <name>TLatLonDlg</name>
    <message>
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>%1: a whole number from 0 to %2. &quot;%3&quot; was not taken.</source>
        <translation>%1: un número entero de 0 a %2. «%3» no se aceptó.</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Tenths of a second</source>
        <translation>Décimas de segundo</translation>
    </message>
</context>
<context>
    <name>TLivePoll</name>
    <message>
        <source>Press Start to begin polling</source>
        <translation>Pulse Iniciar para comenzar el sondeo</translation>
    </message>
    <message>
        <source>Response contained no data</source>
        <translation>La respuesta no contenía datos</translation>
    </message>
    <message>
        <source>Live Poll %1 (M%2)</source>
        <translation>Sondeo en vivo %1 (M%2)</translation>
    </message>
    <message>
        <source>Started @ %1</source>
        <translation>Iniciado @ %1</translation>
    </message>
    <message>
        <source>Stopped @ %1</source>
        <translation>Detenido @ %1</translation>
    </message>
    <message>
        <source>Measuring sensor...</source>
        <translation>Midiendo el sensor...</translation>
    </message>
    <message>
        <source>Response received, delaying...</source>
        <translation>Respuesta recibida, esperando...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TLogFilesModel</name>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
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
        <translation>Eliminar</translation>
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
        <source>Delete all log files?</source>
        <translation>¿Eliminar todos los archivos de registro?</translation>
    </message>
    <message>
        <source>An error occurred deleting the file. Is the destination write-protected?</source>
        <translation>Se produjo un error al eliminar el archivo. ¿Está protegido contra escritura el destino?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TMeasurementPictures</name>
    <message>
        <source>An error occurred retrieving the icon. Is storage full?</source>
        <translation>Se produjo un error al obtener el icono. ¿Está lleno el almacenamiento?</translation>
    </message>
    <message>
        <source>An error occurred retrieving the image. Is storage full?</source>
        <translation>Se produjo un error al obtener la imagen. ¿Está lleno el almacenamiento?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No program on this device opens the wiring diagram. It is stored as %1.</source>
        <translation>Ningún programa de este dispositivo abre el diagrama de cableado. Está guardado como %1.</translation>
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
    <message>
        <source>&quot;%1&quot; is no phone number to dial: it may hold digits, blanks and + # * , ; only. Nothing was changed.</source>
        <translation>«%1» no es un número de teléfono para marcar: solo puede contener dígitos, espacios y + # * , ;. No se cambió nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no baud rate: a baud rate is a whole number above 0. Nothing was changed.</source>
        <translation>«%1» no es una velocidad en baudios: es un número entero mayor que 0. No se cambió nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of data bits: it is a whole number above 0. Nothing was changed.</source>
        <translation>«%1» no es un número de bits de datos: es un número entero mayor que 0. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>TMrvActionMgmtDlg</name>
    <message>
        <source>Send SMS Alarm</source>
        <translation>Enviar alarma SMS</translation>
    </message>
    <message>
        <source>Trigger Transmission</source>
        <translation>Activar transmisión</translation>
    </message>
    <message>
        <source>Change Transmission Interval</source>
        <translation>Cambiar intervalo de transmisión</translation>
    </message>
    <message>
        <source>Change Measurement Interval</source>
        <translation>Cambiar intervalo de medición</translation>
    </message>
    <message>
        <source>Limit alarm message</source>
        <translation>Mensaje de alarma de límite</translation>
    </message>
    <message>
        <source>Interval change</source>
        <translation>Cambio de intervalo</translation>
    </message>
    <message>
        <source>IP Transmission</source>
        <translation>Transmisión IP</translation>
    </message>
    <message>
        <source>SMS Transmission</source>
        <translation>Transmisión SMS</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Dial number</source>
        <translation>Número de marcación</translation>
    </message>
    <message>
        <source>SMS prefix</source>
        <translation>Prefijo SMS</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
</context>
<context>
    <name>TMrvCv3WorkspaceTest</name>
    <message>
        <source>The server address does not begin with https://, so the user name and password would be sent unencrypted. Send credentials?</source>
        <translation>La dirección del servidor no empieza por https://, así que el nombre de usuario y la contraseña se enviarían sin cifrar. ¿Enviar las credenciales?</translation>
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
        <source>The server&apos;s certificate raised SSL errors that were not accepted, so the user name and password were not sent.</source>
        <translation>El certificado del servidor produjo errores SSL que no se aceptaron, así que no se enviaron el nombre de usuario ni la contraseña.</translation>
    </message>
    <message>
        <source>Check that Basic Authentication is enabled and user name / password are correct.</source>
        <translation>Compruebe que la autenticación básica esté activada y que el nombre de usuario y la contraseña sean correctos.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>This workspace requires an ID</source>
        <translation>Este espacio de trabajo requiere un ID</translation>
    </message>
    <message>
        <source>This workspace does not exist on the server</source>
        <translation>Este espacio de trabajo no existe en el servidor</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Corvane 3 Workspace Test</source>
        <translation>Prueba del espacio de trabajo Corvane 3</translation>
    </message>
    <message>
        <source>The server refused the connection.</source>
        <translation>El servidor rechazó la conexión.</translation>
    </message>
    <message>
        <source>Unknown error. SSL may not be supported on your platform.</source>
        <translation>Error desconocido. Puede que SSL no sea compatible con su plataforma.</translation>
    </message>
    <message>
        <source>The server did not answer within the time limit of %1 s.</source>
        <translation>El servidor no respondió dentro del límite de %1 s.</translation>
    </message>
    <message>
        <source>HTTPS SSL Errors:</source>
        <translation>Errores SSL de HTTPS:</translation>
    </message>
</context>
<context>
    <name>TMrvDashboard</name>
    <message>
        <source>Station ID: %1</source>
        <translation>ID de estación: %1</translation>
    </message>
    <message>
        <source>Measurements enabled: %1</source>
        <translation>Mediciones activadas: %1</translation>
    </message>
    <message>
        <source>Battery used (est.): </source>
        <translation>Batería usada (est.): </translation>
    </message>
    <message>
        <source>Transmissions enabled: %1/%2</source>
        <translation>Transmisiones activadas: %1/%2</translation>
    </message>
    <message>
        <source>Connect to station to see current status</source>
        <translation>Conéctese a la estación para ver el estado actual</translation>
    </message>
    <message>
        <source>A station name may not be empty, longer than %1 characters or span more than one line, and may not contain any of these characters: %2</source>
        <translation>El nombre de una estación no puede estar vacío, tener más de %1 caracteres ni ocupar más de una línea, y no puede contener ninguno de estos caracteres: %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TMrvDeviceView</name>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Dash</source>
        <comment>Abbreviation for Dashboard tab</comment>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Measure</source>
        <comment>Abbreviation for Measurements tab</comment>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>Abbreviation for Data tab</comment>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Communications</source>
        <translation>Comunicaciones</translation>
    </message>
    <message>
        <source>Comms</source>
        <comment>Abbreviation for Communications tab</comment>
        <translation>Comun.</translation>
    </message>
    <message>
        <source>Other Setup</source>
        <translation>Otra configuración</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Abbreviation for Other Setup tab</comment>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Diags</source>
        <comment>Abbreviation for Diagnostics tab</comment>
        <translation>Diag</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>Menu item</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Export Corvane 3 (XML)...</source>
        <comment>Menu item</comment>
        <translation>Exportar Corvane 3 (XML)...</translation>
    </message>
    <message>
        <source>Export Setup...</source>
        <comment>Menu item</comment>
        <translation>Exportar configuración...</translation>
    </message>
    <message>
        <source>Save received setup in Quillmar?</source>
        <translation>¿Guardar en Quillmar la configuración recibida?</translation>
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
        <source>The setup contains the following errors. Please correct the errors before exporting the setup.</source>
        <translation>La configuración contiene los siguientes errores. Corrija los errores antes de exportar la configuración.</translation>
    </message>
    <message>
        <source>The setup contains the following warnings. Do you want to export the setup anyway?</source>
        <translation>La configuración contiene las siguientes advertencias. ¿Desea exportar la configuración de todos modos?</translation>
    </message>
    <message>
        <source>The setup contains the following errors and warnings. Please correct the errors before exporting the setup.</source>
        <translation>La configuración contiene los siguientes errores y advertencias. Corrija los errores antes de exportar la configuración.</translation>
    </message>
    <message>
        <source>Export Setup</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>The firmware does not support the &quot;Processed Value&quot; measurement type. Please upgrade the firmware!</source>
        <translation>El firmware no admite el tipo de medición «Valor procesado». ¡Actualice el firmware!</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>configuracion</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Se produjo un error al guardar el archivo. ¿Está protegido contra escritura el destino?</translation>
    </message>
</context>
<context>
    <name>TMrvDownloader</name>
    <message>
        <source>The station&apos;s reply could not be decompressed (%1).</source>
        <translation>No se pudo descomprimir la respuesta de la estación (%1).</translation>
    </message>
    <message>
        <source>The station&apos;s reply ended before its compressed data was complete.</source>
        <translation>La respuesta de la estación terminó antes de que sus datos comprimidos estuvieran completos.</translation>
    </message>
    <message>
        <source>The station&apos;s log could not be read: %1</source>
        <translation>No se pudo leer el registro de la estación: %1</translation>
    </message>
    <message>
        <source>Decoding...</source>
        <translation>Decodificando...</translation>
    </message>
    <message>
        <source>The station&apos;s log ended before its document was complete.</source>
        <translation>El registro de la estación terminó antes de que su documento estuviera completo.</translation>
    </message>
    <message>
        <source>Downloading events...</source>
        <translation>Descargando eventos...</translation>
    </message>
    <message>
        <source>The station&apos;s event list could not be read; the downloaded readings are kept.</source>
        <translation>No se pudo leer la lista de eventos de la estación; se conservan las lecturas descargadas.</translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s event list could only be read in part (%n event(s)); the downloaded readings are kept.</source>
        <translation>
            <numerusform>La lista de eventos de la estación solo se pudo leer en parte (%n evento); se conservan las lecturas descargadas.</numerusform>
            <numerusform>La lista de eventos de la estación solo se pudo leer en parte (%n eventos); se conservan las lecturas descargadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s log could only be read in part (%n reading(s)); the readings read before the fault are kept.</source>
        <translation>
            <numerusform>El registro de la estación solo se pudo leer en parte (%n lectura); se conservan las lecturas leídas antes del fallo.</numerusform>
            <numerusform>El registro de la estación solo se pudo leer en parte (%n lecturas); se conservan las lecturas leídas antes del fallo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station answered the log request without a log: %1</source>
        <translation>La estación respondió a la solicitud del registro sin registro: %1</translation>
    </message>
</context>
<context>
    <name>TMrvEditorPartners</name>
    <message>
        <source>%1: the text holds characters that are not allowed there and was not taken.</source>
        <translation>%1: el texto contiene caracteres no permitidos en ese campo y no se ha aceptado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1: the value must lie between %2 and %3. The value was not changed.</source>
        <translation>%1: el valor debe estar entre %2 y %3. El valor no se ha cambiado.</translation>
    </message>
    <message>
        <source>%1: at most %2 characters. The text was not taken.</source>
        <translation>%1: como máximo %2 caracteres. El texto no se aceptó.</translation>
    </message>
    <message>
        <source>%1: at least %2, set to %2.</source>
        <translation>%1: como mínimo %2, se fijó en %2.</translation>
    </message>
    <message>
        <source>%1: at most %2, set to %2.</source>
        <translation>%1: como máximo %2, se fijó en %2.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no time of day; a time from 00:00:00 to 23:59:59 is taken. The time stays as it was.</source>
        <translation>%1: «%2» no es una hora del día; se acepta una hora de 00:00:00 a 23:59:59. La hora queda como estaba.</translation>
    </message>
</context>
<context>
    <name>TMrvGetSetup</name>
    <message>
        <source>Retrieving setup...</source>
        <translation>Obteniendo la configuración...</translation>
    </message>
    <message>
        <source>The station did not announce the size of its setup. Its reply was: %1</source>
        <translation>La estación no indicó el tamaño de su configuración. Su respuesta fue: %1</translation>
    </message>
    <message>
        <source>The station announced no valid size for its setup.</source>
        <translation>La estación no indicó un tamaño válido para su configuración.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes had arrived when the transfer ended (%3).</source>
        <translation>Habían llegado %1 de %2 bytes cuando terminó la transferencia (%3).</translation>
    </message>
</context>
<context>
    <name>TMrvIpServer</name>
    <message>
        <source>Server name</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Respaldo</translation>
    </message>
    <message>
        <source>Both Servers</source>
        <translation>Ambos servidores</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Data path</source>
        <translation>Ruta de datos</translation>
    </message>
    <message>
        <source>Command path</source>
        <translation>Ruta de comandos</translation>
    </message>
    <message>
        <source>Acknowledge path</source>
        <translation>Ruta de confirmación</translation>
    </message>
    <message>
        <source>Alarm path</source>
        <translation>Ruta de alarmas</translation>
    </message>
    <message>
        <source>Configuration path</source>
        <translation>Ruta de configuración</translation>
    </message>
    <message>
        <source>Firmware path</source>
        <translation>Ruta de firmware</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>With &quot;%1&quot; in front, the server address would be longer than %2 characters. Shorten the address first; the server type was not changed.</source>
        <translation>Con «%1» delante, la dirección del servidor tendría más de %2 caracteres. Acorte primero la dirección; el tipo de servidor no se ha cambiado.</translation>
    </message>
    <message>
        <source>Server address: at most %1 characters, the &quot;%2&quot; in front included. The address was not changed.</source>
        <translation>Dirección del servidor: como máximo %1 caracteres, incluido el «%2» delante. La dirección no se ha cambiado.</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Puerto del servidor</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tiempo de espera</translation>
    </message>
    <message>
        <source>With FTP command paths the data path may have at most %1 characters, so that its longest command path (the data path and &quot;/firmware&quot;) fits into the %2 characters the logger keeps.</source>
        <translation>Con rutas de comandos FTP, la ruta de datos puede tener como máximo %1 caracteres, para que su ruta de comandos más larga (la ruta de datos y «/firmware») quepa en los %2 caracteres que guarda el registrador.</translation>
    </message>
    <message>
        <source>The FTP command paths were not turned on.</source>
        <translation>Las rutas de comandos FTP no se han activado.</translation>
    </message>
    <message>
        <source>The data path was not changed.</source>
        <translation>La ruta de datos no se ha cambiado.</translation>
    </message>
    <message>
        <source>Workspace number</source>
        <translation>Número de espacio de trabajo</translation>
    </message>
    <message>
        <source>The script paths the server had before were put back.</source>
        <translation>Se restauraron las rutas de script que el servidor tenía antes.</translation>
    </message>
    <message>
        <source>The configuration backup was taken off the transmission: it goes to an HTTP or HTTPS server only.</source>
        <translation>La copia de seguridad de la configuración se quitó de la transmisión: solo va a un servidor HTTP o HTTPS.</translation>
    </message>
    <message>
        <source>Server address: at most %1 characters. The address was not changed.</source>
        <translation>Dirección del servidor: como máximo %1 caracteres. La dirección no se cambió.</translation>
    </message>
    <message>
        <source>An %1 server is reached by its address without a scheme: &quot;%2&quot; was taken off the server address.</source>
        <translation>Un servidor %1 se alcanza por su dirección sin esquema: se quitó «%2» de la dirección del servidor.</translation>
    </message>
    <message>
        <source>Workspace ID</source>
        <translation>ID del espacio de trabajo</translation>
    </message>
</context>
<context>
    <name>TMrvIpTransmission</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semi-colon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Error value</source>
        <translation>Valor de error</translation>
    </message>
    <message>
        <source>Optional column</source>
        <translation>Columna opcional</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Transmission name</source>
        <translation>Nombre de la transmisión</translation>
    </message>
    <message>
        <source>Last transmission</source>
        <translation>Última transmisión</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Transmission counts</source>
        <translation>Contadores de transmisión</translation>
    </message>
    <message>
        <source>Total successful</source>
        <translation>Total correctas</translation>
    </message>
    <message>
        <source>Total failed</source>
        <translation>Total fallidas</translation>
    </message>
    <message>
        <source>Transmit now? Press Yes to proceed.</source>
        <translation>¿Transmitir ahora? Pulse Sí para continuar.</translation>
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
        <source>The transmission is still running — use &quot;Last TX Result&quot; later to see how it ended.</source>
        <translation>La transmisión sigue en curso: use «Resultado de la última TX» más tarde para ver cómo terminó.</translation>
    </message>
    <message>
        <source>The logger&apos;s last reply: %1</source>
        <translation>Última respuesta del registrador: %1</translation>
    </message>
</context>
<context>
    <name>TMrvIpTransmissionListModel</name>
    <message>
        <source>The IP Transmissions list is full!</source>
        <translation>¡La lista de transmisiones IP está llena!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>TMrvManualEntry</name>
    <message>
        <source>No connection to the station.</source>
        <translation>No hay conexión con la estación.</translation>
    </message>
    <message>
        <source>An error occurred retrieving the current value. Please try again.</source>
        <translation>Se produjo un error al obtener el valor actual. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The setup must be sent before entering a value! Send setup and continue with entry?</source>
        <translation>¡Debe enviarse la configuración antes de introducir un valor! ¿Enviar la configuración y continuar con la entrada?</translation>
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
        <source>The channel number &quot;%1&quot; cannot be sent to the station. Please change it and send the setup first.</source>
        <translation>El número de canal «%1» no se puede enviar a la estación. Cámbielo y envíe primero la configuración.</translation>
    </message>
    <message>
        <source>Retrieving current value...</source>
        <translation>Obteniendo el valor actual...</translation>
    </message>
    <message>
        <source>Sending new value...</source>
        <translation>Enviando el nuevo valor...</translation>
    </message>
    <message>
        <source>An error occurred during manual entry: </source>
        <translation>Se produjo un error durante la entrada manual: </translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Obteniendo los datos actuales...</translation>
    </message>
    <message>
        <source>The measurement %1 is no longer in the setup, so no value can be entered for it.</source>
        <translation>La medición %1 ya no está en la configuración, así que no se puede introducir ningún valor para ella.</translation>
    </message>
    <message>
        <source>Manual entry is not enabled for the measurement %1.</source>
        <translation>La introducción manual no está activada para la medición %1.</translation>
    </message>
    <message>
        <source>The value must lie between %1 and %2, the range of this measurement. Nothing was sent.</source>
        <translation>El valor debe estar entre %1 y %2, el rango de esta medición. No se envió nada.</translation>
    </message>
    <message>
        <source>Allowed: %1 to %2</source>
        <translation>Permitido: de %1 a %2</translation>
    </message>
</context>
<context>
    <name>TMrvMeasurements</name>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Delete all limits?</source>
        <translation>¿Eliminar todos los límites?</translation>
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
        <source>No connection to the station.</source>
        <translation>No hay conexión con la estación.</translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Obteniendo los datos actuales...</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before forcing a new measurement?</source>
        <translation>¡La configuración ha cambiado! ¿Desea enviar la configuración antes de forzar una nueva medición?</translation>
    </message>
    <message>
        <source>The channel number %1 cannot be sent to the logger: this channel cannot be measured.</source>
        <translation>El número de canal %1 no se puede enviar al registrador: este canal no se puede medir.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Waiting for result...</source>
        <translation>Esperando el resultado...</translation>
    </message>
    <message>
        <source>Response to measurement command was empty!</source>
        <translation>¡La respuesta al comando de medición estaba vacía!</translation>
    </message>
    <message>
        <source>An error occurred parsing the result of the forced measurement</source>
        <translation>Se produjo un error al analizar el resultado de la medición forzada</translation>
    </message>
    <message>
        <source>Timed-out waiting for measurement to complete. Press Refresh to see an updated value when you expect the measurement to complete.</source>
        <translation>Se agotó el tiempo de espera para que termine la medición. Pulse Actualizar para ver un valor actualizado cuando crea que la medición ha terminado.</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with live poll?</source>
        <translation>¡La configuración ha cambiado! ¿Continuar con el sondeo en vivo?</translation>
    </message>
    <message>
        <source>The storage delta cannot be negative. The value was not changed.</source>
        <translation>El delta de almacenamiento no puede ser negativo. El valor no se ha cambiado.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>The channel number %1 is already used by the channel &quot;%2&quot;. The number was not changed.</source>
        <translation>El número de canal %1 ya lo usa el canal «%2». El número no se cambió.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Right digits</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Min good values</source>
        <translation>Mín. de valores válidos</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Histéresis</translation>
    </message>
    <message>
        <source>Tolerance count</source>
        <translation>Recuento de tolerancia</translation>
    </message>
    <message>
        <source>Gradient threshold</source>
        <translation>Umbral del gradiente</translation>
    </message>
    <message>
        <source>Gradient deadtime</source>
        <translation>Tiempo muerto del gradiente</translation>
    </message>
    <message>
        <source>Storage delta</source>
        <translation>Delta de almacenamiento</translation>
    </message>
</context>
<context>
    <name>TMrvMeasurementsListModel</name>
    <message>
        <source>The measurements list is full!</source>
        <translation>¡La lista de mediciones está llena!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Processed Value</source>
        <translation>Valor procesado</translation>
    </message>
    <message>
        <source>Logger Humidity</source>
        <translation>Humedad del registrador</translation>
    </message>
    <message>
        <source>Distance to Water</source>
        <translation>Distancia al agua</translation>
    </message>
    <message>
        <source>Water Temperature</source>
        <translation>Temperatura del agua</translation>
    </message>
    <message>
        <source>Supply Voltage</source>
        <translation>Tensión de alimentación</translation>
    </message>
    <message>
        <source>Power Consumption</source>
        <translation>Consumo de energía</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Intensidad de señal</translation>
    </message>
    <message>
        <source>Delete this measurement?</source>
        <translation>¿Eliminar esta medición?</translation>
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
    <name>TMrvModemSettings</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>Carrier code</source>
        <translation>Código de operador</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Provider name</source>
        <translation>Nombre del proveedor</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Access number</source>
        <translation>Número de acceso</translation>
    </message>
    <message>
        <source>Save current settings in providers database? This will ensure these settings are available for future selection.</source>
        <translation>¿Guardar los ajustes actuales en la base de datos de proveedores? Así estarán disponibles para seleccionarlos en el futuro.</translation>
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
        <source>The settings were not saved in the providers database: %1</source>
        <translation>Los ajustes no se guardaron en la base de datos de proveedores: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Delete current settings from providers database?</source>
        <translation>¿Eliminar los ajustes actuales de la base de datos de proveedores?</translation>
    </message>
    <message>
        <source>The settings were not deleted from the providers database: %1</source>
        <translation>Los ajustes no se eliminaron de la base de datos de proveedores: %1</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Excepciones</translation>
    </message>
    <message>
        <source>Retrieving diagnostics...</source>
        <translation>Obteniendo el diagnóstico...</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Se agotó el tiempo de espera de la respuesta.</translation>
    </message>
    <message>
        <source>The APN is now empty. Without one the logger cannot reach its server over the cellular network: choose a provider from the list or type the APN.</source>
        <translation>El APN está ahora vacío. Sin él, el registrador no puede llegar a su servidor por la red móvil: elija un proveedor de la lista o escriba el APN.</translation>
    </message>
</context>
<context>
    <name>TMrvOtherSetup</name>
    <message>
        <source>This change will break the link back to Corvane 3! Continue with change to Station ID?</source>
        <translation>¡Este cambio romperá el vínculo con Corvane 3! ¿Continuar con el cambio del ID de estación?</translation>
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
        <source>A station named &quot;%1&quot; already exists. Please name the station using a unique name.</source>
        <translation>Ya existe una estación llamada «%1». Asigne a la estación un nombre único.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A station name must have 1 to %1 characters: letters A to Z, digits, blanks and signs other than %2</source>
        <translation>El nombre de una estación debe tener entre 1 y %1 caracteres: letras de la A a la Z, dígitos, espacios y signos distintos de %2</translation>
    </message>
    <message>
        <source>Set latitude and longitude using current location?</source>
        <translation>¿Establecer la latitud y la longitud según la ubicación actual?</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>ID de estación</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>Servidor de hora</translation>
    </message>
</context>
<context>
    <name>TMrvPasswordDlg</name>
    <message>
        <source>Clearing the password will disable password protection. Continue clearing the password?</source>
        <translation>Al borrar la contraseña se desactivará la protección por contraseña. ¿Continuar con el borrado de la contraseña?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The password must be between 8 and 64 characters.</source>
        <translation>La contraseña debe tener entre 8 y 64 caracteres.</translation>
    </message>
    <message>
        <source>The password may only contain letters, digits and these characters: %1</source>
        <translation>La contraseña solo puede contener letras, dígitos y estos caracteres: %1</translation>
    </message>
</context>
<context>
    <name>TMrvProxySettings</name>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Excepciones</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
</context>
<context>
    <name>TMrvSendSetup</name>
    <message>
        <source>Sending setup...</source>
        <translation>Enviando la configuración...</translation>
    </message>
    <message>
        <source>The station did not accept the setup. Its reply was: %1</source>
        <translation>La estación no aceptó la configuración. Su respuesta fue: %1</translation>
    </message>
    <message>
        <source>Configuring station...</source>
        <translation>Configurando la estación...</translation>
    </message>
    <message>
        <source>The station did not confirm the new setup. Its reply was: %1</source>
        <translation>La estación no confirmó la nueva configuración. Su respuesta fue: %1</translation>
    </message>
    <message>
        <source>Setup sent, waiting...</source>
        <translation>Configuración enviada, esperando...</translation>
    </message>
    <message>
        <source>The station did not confirm the new setup in time. The setup was sent completely — check the station&apos;s setup at the next connect.</source>
        <translation>La estación no confirmó la nueva configuración a tiempo. La configuración se envió completa: compruebe la configuración de la estación en la próxima conexión.</translation>
    </message>
    <message>
        <source>The station refused the new setup and keeps the setup it had. It reported: %1</source>
        <translation>La estación rechazó la nueva configuración y conserva la que tenía. Su mensaje: %1</translation>
    </message>
    <message>
        <source>The station did not confirm the new setup.</source>
        <translation>La estación no confirmó la nueva configuración.</translation>
    </message>
    <message>
        <source>The setup was sent completely — check the station&apos;s setup at the next connect.</source>
        <translation>La configuración se envió completa; compruebe la configuración de la estación en la próxima conexión.</translation>
    </message>
</context>
<context>
    <name>TMrvSetupStatusDlg</name>
    <message>
        <source>Send Setup</source>
        <translation>Enviar configuración</translation>
    </message>
    <message>
        <source>No errors or warnings were found in the setup.</source>
        <translation>No se encontraron errores ni advertencias en la configuración.</translation>
    </message>
    <message>
        <source>The setup contains the following errors. Please correct the errors before sending the setup.</source>
        <translation>La configuración contiene los siguientes errores. Corrija los errores antes de enviar la configuración.</translation>
    </message>
    <message>
        <source>The setup contains the following warnings. Do you want to send the setup anyway?</source>
        <translation>La configuración contiene las siguientes advertencias. ¿Desea enviar la configuración de todos modos?</translation>
    </message>
    <message>
        <source>The setup contains the following errors and warnings. Please correct the errors before sending the setup.</source>
        <translation>La configuración contiene los siguientes errores y advertencias. Corrija los errores antes de enviar la configuración.</translation>
    </message>
</context>
<context>
    <name>TMrvSmsCommands</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Additional text</source>
        <translation>Texto adicional</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Scheduled time</source>
        <translation>Hora programada</translation>
    </message>
</context>
<context>
    <name>TMrvSmsTransmission</name>
    <message>
        <source>Phone number 1</source>
        <translation>Número de teléfono 1</translation>
    </message>
    <message>
        <source>Phone number 2</source>
        <translation>Número de teléfono 2</translation>
    </message>
    <message>
        <source>Plovex Binary</source>
        <translation>Plovex binario</translation>
    </message>
    <message>
        <source>Plovex Text</source>
        <translation>Plovex texto</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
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
        <source>The station accepted the SMS test.</source>
        <translation>La estación aceptó la prueba SMS.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Max. message count</source>
        <translation>Máx. número de mensajes</translation>
    </message>
</context>
<context>
    <name>TMrvSmsTransmissionListModel</name>
    <message>
        <source>The SMS Transmissions list is full!</source>
        <translation>¡La lista de transmisiones SMS está llena!</translation>
    </message>
</context>
<context>
    <name>TMrvTransmissionEditor</name>
    <message>
        <source>The setup has changed! If you transmit now, the data sent won&apos;t reflect the pending changes. Do you still want to transmit now?</source>
        <translation>¡La configuración ha cambiado! Si transmite ahora, los datos enviados no reflejarán los cambios pendientes. ¿Desea transmitir ahora de todos modos?</translation>
    </message>
    <message>
        <source>Transmit now? This will cause Quillmar to disconnect from the station. Press Yes to proceed.</source>
        <translation>¿Transmitir ahora? Quillmar se desconectará de la estación. Pulse Sí para continuar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Se agotó el tiempo de espera de la respuesta.</translation>
    </message>
    <message>
        <source>Sched Time</source>
        <translation>Hora progr.</translation>
    </message>
</context>
<context>
    <name>TMrvTransmissionListModel</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Add new transmission?</source>
        <translation>¿Añadir nueva transmisión?</translation>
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
        <source>Delete this transmission?</source>
        <translation>¿Eliminar esta transmisión?</translation>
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
        <translation>Transmisión en curso.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Checking for completion...</source>
        <translation>Comprobando si ha terminado...</translation>
    </message>
    <message>
        <source>Initializing BLE.</source>
        <translation>Iniciando BLE.</translation>
    </message>
</context>
<context>
    <name>TMrvUpgrade</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Upgrade using %1?</source>
        <translation>¿Actualizar con %1?</translation>
    </message>
    <message>
        <source>The firmware included with this version of Quillmar is not a valid upgrade file.</source>
        <translation>El firmware incluido en esta versión de Quillmar no es un archivo de actualización válido.</translation>
    </message>
    <message>
        <source>The firmware version of the station is not known. Upgrade to %1?</source>
        <translation>Se desconoce la versión de firmware de la estación. ¿Actualizar a %1?</translation>
    </message>
    <message>
        <source>The firmware included with this version of Quillmar will downgrade the firmware to %1. Continue with downgrade?</source>
        <translation>El firmware incluido en esta versión de Quillmar instalará la versión anterior %1. ¿Continuar con el cambio a la versión anterior?</translation>
    </message>
    <message>
        <source>Upgrade to %1?</source>
        <translation>¿Actualizar a %1?</translation>
    </message>
    <message>
        <source>Select Upgrade</source>
        <translation>Seleccionar actualización</translation>
    </message>
    <message>
        <source>BIN Files (*.bin)</source>
        <translation>Archivos BIN (*.bin)</translation>
    </message>
    <message>
        <source>The selected file does not appear to be a valid upgrade file.</source>
        <translation>El archivo seleccionado no parece ser un archivo de actualización válido.</translation>
    </message>
    <message>
        <source>The firmware version of the station is not known. Continue with upgrade?</source>
        <translation>Se desconoce la versión de firmware de la estación. ¿Continuar con la actualización?</translation>
    </message>
    <message>
        <source>The selected file will downgrade the firmware to a lower version. Continue with downgrade?</source>
        <translation>El archivo seleccionado instalará una versión de firmware anterior. ¿Continuar con el cambio a la versión anterior?</translation>
    </message>
    <message>
        <source>Failed opening and/or reading upgrade file</source>
        <translation>No se pudo abrir y/o leer el archivo de actualización</translation>
    </message>
    <message>
        <source>No command client</source>
        <translation>No hay cliente de comandos</translation>
    </message>
    <message>
        <source>Initiating upgrade...</source>
        <translation>Iniciando la actualización...</translation>
    </message>
    <message>
        <source>Transferring...</source>
        <translation>Transfiriendo...</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>¡Transferencia completada!</translation>
    </message>
    <message>
        <source>Preparing to flash...</source>
        <translation>Preparando la grabación en flash...</translation>
    </message>
    <message>
        <source> max sec</source>
        <translation> s máx.</translation>
    </message>
    <message>
        <source>Station reported transfer error: %1</source>
        <translation>La estación informó de un error de transferencia: %1</translation>
    </message>
    <message>
        <source>Flashing image...</source>
        <translation>Grabando la imagen en flash...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>Requesting version...</source>
        <translation>Solicitando la versión...</translation>
    </message>
    <message>
        <source>Version mismatch! The upgrade may have failed!</source>
        <translation>¡La versión no coincide! ¡Es posible que la actualización haya fallado!</translation>
    </message>
    <message>
        <source>Timed out waiting to reconnect! Try again?</source>
        <translation>¡Se agotó el tiempo de espera de la reconexión! ¿Volver a intentarlo?</translation>
    </message>
    <message>
        <source>The station does not know the upgrade command; it answered &quot;%1&quot;. Nothing was sent.</source>
        <translation>La estación no conoce la orden de actualización; respondió «%1». No se envió nada.</translation>
    </message>
    <message>
        <source>It answered &quot;%1&quot;.</source>
        <translation>Respondió «%1».</translation>
    </message>
    <message>
        <source>The station still runs %1 and did not acknowledge the image: the upgrade could not be confirmed.</source>
        <translation>La estación sigue ejecutando %1 y no confirmó la imagen: no se pudo confirmar la actualización.</translation>
    </message>
    <message>
        <source>Upgrade complete: now %1</source>
        <translation>Actualización completada: ahora %1</translation>
    </message>
    <message>
        <source>The station did not report its version after the upgrade:
%1
Try again?</source>
        <translation>La estación no informó de su versión después de la actualización:
%1
¿Intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>The firmware has been sent; the station checks and flashes it, and that cannot be stopped. Stop waiting for the station? Whether the upgrade succeeded is then not checked.</source>
        <translation>El firmware ya se envió; la estación lo comprueba y lo graba, y eso no se puede detener. ¿Dejar de esperar a la estación? Entonces no se comprobará si la actualización tuvo éxito.</translation>
    </message>
    <message>
        <source>The Bluetooth connection to the station could not be made. It may still be restarting; check that it is switched on and within Bluetooth range.</source>
        <translation>No se pudo establecer la conexión Bluetooth con la estación. Puede que aún se esté reiniciando; compruebe que está encendida y al alcance del Bluetooth.</translation>
    </message>
    <message>
        <source>The station refused the firmware image: %1

Nothing was flashed; the station still runs %2.</source>
        <translation>La estación rechazó la imagen del firmware: %1

No se grabó nada; la estación sigue ejecutando %2.</translation>
    </message>
    <message>
        <source>the firmware it had</source>
        <translation>el firmware que tenía</translation>
    </message>
    <message>
        <source>The station took the firmware image and was flashing it, but has not answered since.</source>
        <translation>La estación aceptó la imagen del firmware y la estaba grabando, pero no ha respondido desde entonces.</translation>
    </message>
    <message>
        <source>The firmware image was sent, but the station has not answered since.</source>
        <translation>Se envió la imagen del firmware, pero la estación no ha respondido desde entonces.</translation>
    </message>
    <message>
        <source>Whether the upgrade succeeded is not known. Connect to the station again in a few minutes and check its firmware version under Diagnostics.</source>
        <translation>No se sabe si la actualización tuvo éxito. Vuelva a conectarse a la estación en unos minutos y compruebe su versión de firmware en Diagnóstico.</translation>
    </message>
</context>
<context>
    <name>TNonDefaultsDeviceView</name>
    <message>
        <source>Save received setup in Quillmar?</source>
        <translation>¿Guardar en Quillmar la configuración recibida?</translation>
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
        <source>Send setup to station?</source>
        <translation>¿Enviar la configuración a la estación?</translation>
    </message>
    <message>
        <source>Preparing to send setup...</source>
        <translation>Preparando el envío de la configuración...</translation>
    </message>
    <message>
        <source>Sending setup...</source>
        <translation>Enviando la configuración...</translation>
    </message>
    <message>
        <source>Verifying setup...</source>
        <translation>Verificando la configuración...</translation>
    </message>
    <message>
        <source>One or more setup changes failed! Differences:</source>
        <translation>¡Fallaron uno o varios cambios de configuración! Diferencias:</translation>
    </message>
    <message>
        <source>The setup was sent, but the station&apos;s answer when it was checked is not a setup: %1

The changes stay pending in Quillmar. Get the setup from the station to see what it holds.</source>
        <translation>La configuración se envió, pero la respuesta de la estación al comprobarla no es una configuración: %1

Los cambios siguen pendientes en Quillmar. Obtenga la configuración de la estación para ver qué contiene.</translation>
    </message>
    <message>
        <source>This will clear the status and the transmission counts. Proceed?</source>
        <translation>Se borrarán el estado y los contadores de transmisiones. ¿Continuar?</translation>
    </message>
    <message>
        <source>Clearing status...</source>
        <translation>Borrando el estado...</translation>
    </message>
    <message>
        <source>Station</source>
        <comment>Menu item</comment>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Log In...</source>
        <comment>Menu item</comment>
        <translation>Iniciar sesión...</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <comment>Menu item</comment>
        <translation>Cambiar contraseña...</translation>
    </message>
    <message>
        <source>A station named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Ya existe una estación llamada «%1». ¿Desea reemplazarla?</translation>
    </message>
</context>
<context>
    <name>TNonDefaultsScriptDeviceView</name>
    <message>
        <source>Checking script CRC...</source>
        <translation>Comprobando el CRC del script...</translation>
    </message>
    <message>
        <source>Checking script save...</source>
        <translation>Comprobando el guardado del script...</translation>
    </message>
    <message>
        <source>The station script cannot be transferred from this page.</source>
        <translation>El script de la estación no se puede transferir desde esta página.</translation>
    </message>
    <message>
        <source>Caution: The script load was interrupted, which may have cleared the script in the station. Either retry the script load, or to restore the original script, reboot the station, reconnect, and get the setup.</source>
        <translation>Precaución: la carga del script se interrumpió, lo que puede haber borrado el script de la estación. Vuelva a intentar la carga del script o, para restaurar el script original, reinicie la estación, vuelva a conectarse y obtenga la configuración.</translation>
    </message>
    <message>
        <source>Retrieving script...</source>
        <translation>Obteniendo el script...</translation>
    </message>
    <message>
        <source>The station could not send its script (%1). The script in Quillmar is kept and the setup was not taken from the station.</source>
        <translation>La estación no pudo enviar su script (%1). Se conserva el script de Quillmar y no se ha tomado la configuración de la estación.</translation>
    </message>
    <message>
        <source>The imported setup appears to rely on a script. Press OK to import the script file.</source>
        <translation>La configuración importada parece depender de un script. Pulse Aceptar para importar el archivo de script.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Script Files (*.py)</source>
        <translation>Archivos de script (*.py)</translation>
    </message>
    <message>
        <source>The setup consists of both a settings file and a script file. The settings file is saved first, followed by the script file. Press OK to continue.</source>
        <translation>La configuración consta de un archivo de ajustes y un archivo de script. Primero se guarda el archivo de ajustes y después el archivo de script. Pulse Aceptar para continuar.</translation>
    </message>
    <message>
        <source>When finished saving the setup, press OK to save the script</source>
        <translation>Cuando termine de guardar la configuración, pulse Aceptar para guardar el script</translation>
    </message>
    <message>
        <source>script</source>
        <translation>script</translation>
    </message>
    <message>
        <source>PY Files (*.py)</source>
        <translation>Archivos PY (*.py)</translation>
    </message>
    <message>
        <source>An error occurred saving the file. Is the destination write-protected?</source>
        <translation>Se produjo un error al guardar el archivo. ¿Está protegido contra escritura el destino?</translation>
    </message>
</context>
<context>
    <name>TNonDefaultsSetup</name>
    <message>
        <source>The setting %1 cannot take the character &quot;%2&quot;: stations keep their setup in the Western European (Latin-1) character set. The setting keeps its previous value.</source>
        <translation>El ajuste %1 no admite el carácter «%2»: las estaciones guardan su configuración en el juego de caracteres de Europa occidental (Latin-1). El ajuste conserva su valor anterior.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TNonDefaultsStation</name>
    <message>
        <source>The setting %1 cannot take the character &quot;%2&quot;: stations keep their setup in the Western European (Latin-1) character set. The setup was not imported.</source>
        <translation>El ajuste %1 no admite el carácter «%2»: las estaciones guardan su configuración en el juego de caracteres de Europa occidental (Latin-1). La configuración no se ha importado.</translation>
    </message>
    <message>
        <source>A %1 station does not have these settings; they are left out of the import:</source>
        <translation>Una estación %1 no tiene estos ajustes; se dejan fuera de la importación:</translation>
    </message>
</context>
<context>
    <name>TNumberInput</name>
    <message>
        <source>Please enter a number. The value was not changed.</source>
        <translation>Introduzca un número. El valor no se ha modificado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number. The value was not changed.</source>
        <translation>«%1» no es un número entero. El valor no se ha modificado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. The value was not changed.</source>
        <translation>«%1» no es un número. El valor no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>TPexarDeviceView</name>
    <message>
        <source>Retrieving station name...</source>
        <translation>Obteniendo el nombre de la estación...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Dash</source>
        <comment>Abbreviation for Dashboard tab</comment>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Setup</source>
        <comment>Abbreviation for Setup tab</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>Abbreviation for Data tab</comment>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Diags</source>
        <comment>Abbreviation for Diagnostics tab</comment>
        <translation>Diag</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
</context>
<context>
    <name>TPexarDownloader</name>
    <message>
        <source>Downloading events...</source>
        <translation>Descargando eventos...</translation>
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
    <name>TQV3AntennaAim</name>
    <message>
        <source>Other (enter longitude)</source>
        <translation>Otro (introducir longitud)</translation>
    </message>
    <message>
        <source>lat/lon source: manual entry</source>
        <translation>origen de lat/lon: entrada manual</translation>
    </message>
    <message>
        <source>The station latitude must lie between -90 and 90 degrees.</source>
        <translation>La latitud de la estación debe estar entre -90 y 90 grados.</translation>
    </message>
    <message>
        <source>Getting GPS status...</source>
        <translation>Obteniendo el estado del GPS...</translation>
    </message>
    <message>
        <source>An error occurred parsing GPS info. Is GPS antenna connected to Quavon?</source>
        <translation>Se produjo un error al analizar la información GPS. ¿Está conectada la antena GPS a Quavon?</translation>
    </message>
    <message>
        <source>lat/lon source: Quavon3 GPS</source>
        <translation>origen de lat/lon: GPS de Quavon3</translation>
    </message>
    <message>
        <source>lat/lon source: local device</source>
        <translation>origen de lat/lon: dispositivo local</translation>
    </message>
</context>
<context>
    <name>TQV3CellDiags</name>
    <message>
        <source>&quot;%1&quot; is not a phone number. Enter digits only, optionally starting with &quot;+&quot;, at most %2 digits.</source>
        <translation>«%1» no es un número de teléfono. Introduzca solo dígitos, opcionalmente precedidos de «+», como máximo %2 dígitos.</translation>
    </message>
    <message>
        <source>Sending SMS...</source>
        <translation>Enviando SMS...</translation>
    </message>
    <message>
        <source>Send SMS message has been requested.</source>
        <translation>Se ha solicitado el envío del SMS.</translation>
    </message>
</context>
<context>
    <name>TQV3Dashboard</name>
    <message>
        <source>Station time: %1</source>
        <translation>Hora de la estación: %1</translation>
    </message>
    <message>
        <source>RECORDING OFF</source>
        <translation>REGISTRO DESACTIVADO</translation>
    </message>
    <message>
        <source>Recording since: %1</source>
        <translation>Registrando desde: %1</translation>
    </message>
    <message>
        <source>Measurements enabled: %1/%2</source>
        <translation>Mediciones activadas: %1/%2</translation>
    </message>
    <message>
        <source>Measurements enabled: ?/%1</source>
        <translation>Mediciones activadas: ?/%1</translation>
    </message>
    <message>
        <source>Alarm status: %1</source>
        <translation>Estado de alarma: %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Battery voltage: </source>
        <translation>Tensión de la batería: </translation>
    </message>
    <message>
        <source>Battery under load: </source>
        <translation>Batería bajo carga: </translation>
    </message>
    <message>
        <source>Connect to station to see current status</source>
        <translation>Conéctese a la estación para ver el estado actual</translation>
    </message>
    <message>
        <source>All measurements are disabled</source>
        <translation>Todas las mediciones están desactivadas</translation>
    </message>
    <message>
        <source>A station name may not be empty or longer than %1 characters, and may not contain any of these characters: %2</source>
        <translation>El nombre de una estación no puede estar vacío ni tener más de %1 caracteres, y no puede contener ninguno de estos caracteres: %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A station named &quot;%1&quot; already exists. Please name the station using a unique name.</source>
        <translation>Ya existe una estación llamada «%1». Asigne a la estación un nombre único.</translation>
    </message>
</context>
<context>
    <name>TQV3DeviceView</name>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Dash</source>
        <comment>Abbreviation for Dasboard tab</comment>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>Abbreviation for Data tab</comment>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetría</translation>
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
        <translation>Otra configuración</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Abbreviation for Other Setup tab</comment>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Diags</source>
        <comment>Abbreviation for Diagnostics tab</comment>
        <translation>Diag</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Measure</source>
        <comment>Abbreviation for Measurements tab</comment>
        <translation>Medir</translation>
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
        <translation>¡El tipo de estación «%1» no coincide con el tipo informado «%2»! ¿Actualizar el tipo de estación para que coincida?</translation>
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
        <source>Resetting failsafe...</source>
        <translation>Restableciendo el modo a prueba de fallos...</translation>
    </message>
    <message>
        <source>The station did not reset the failsafe: %1</source>
        <translation>La estación no restableció el modo a prueba de fallos: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with disconnect?</source>
        <translation>¡La configuración ha cambiado! ¿Continuar con la desconexión?</translation>
    </message>
    <message>
        <source>Station</source>
        <comment>Menu item</comment>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Show Quick Status...</source>
        <comment>Menu item</comment>
        <translation>Mostrar estado rápido...</translation>
    </message>
</context>
<context>
    <name>TQV3GpVarsListModel</name>
    <message>
        <source>&quot;%1&quot; lies outside the range from %2 to %3. The value was not changed.</source>
        <translation>«%1» está fuera del rango de %2 a %3. El valor no se cambió.</translation>
    </message>
</context>
<context>
    <name>TQV3IpWhitelistDlg</name>
    <message>
        <source>At least one IP address must be defined to enable IP whitelist. The feature has been disabled.</source>
        <translation>Para activar la lista blanca de IP debe definirse al menos una dirección IP. La función se ha desactivado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TQV3LiveReadings</name>
    <message>
        <source>Retrieving next time...</source>
        <translation>Obteniendo la próxima hora...</translation>
    </message>
    <message>
        <source>Response to next measurement time command was empty</source>
        <translation>La respuesta al comando de hora de la próxima medición estaba vacía</translation>
    </message>
    <message>
        <source>Retrieving current data...</source>
        <translation>Obteniendo los datos actuales...</translation>
    </message>
    <message>
        <source>Please send the setup and try again.</source>
        <translation>Envíe la configuración y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before forcing a new measurement?</source>
        <translation>¡La configuración ha cambiado! ¿Desea enviar la configuración antes de forzar una nueva medición?</translation>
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
        <source>Waiting for result...</source>
        <translation>Esperando el resultado...</translation>
    </message>
    <message>
        <source>An error occurred parsing the result of the forced measurement</source>
        <translation>Se produjo un error al analizar el resultado de la medición forzada</translation>
    </message>
    <message>
        <source>Response to measurement command was empty!</source>
        <translation>¡La respuesta al comando de medición estaba vacía!</translation>
    </message>
    <message>
        <source>Timed-out waiting for measurement to complete. Press Refresh to see an updated value when you expect the measurement to complete.</source>
        <translation>Se agotó el tiempo de espera para que termine la medición. Pulse Actualizar para ver un valor actualizado cuando crea que la medición ha terminado.</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before calibrating?</source>
        <translation>¡La configuración ha cambiado! ¿Desea enviar la configuración antes de calibrar?</translation>
    </message>
    <message>
        <source>Please enter a number for the desired sensor reading.</source>
        <translation>Introduzca un número para la lectura deseada del sensor.</translation>
    </message>
    <message>
        <source>Calibrating measurement...</source>
        <translation>Calibrando la medición...</translation>
    </message>
    <message>
        <source>Retrieving offset...</source>
        <translation>Obteniendo el desplazamiento...</translation>
    </message>
    <message>
        <source>The station&apos;s reply to the offset request is not a number: %1</source>
        <translation>La respuesta de la estación a la solicitud de desplazamiento no es un número: %1</translation>
    </message>
    <message>
        <source>Timed-out calibrating measurement</source>
        <translation>Se agotó el tiempo de espera al calibrar la medición</translation>
    </message>
    <message>
        <source>The setup has changed! Continue with live poll?</source>
        <translation>¡La configuración ha cambiado! ¿Continuar con el sondeo en vivo?</translation>
    </message>
</context>
<context>
    <name>TQV3Measurements</name>
    <message>
        <source>Precip Accumulation</source>
        <translation>Precipitación acumulada</translation>
    </message>
    <message>
        <source>Precip Rate</source>
        <translation>Intensidad de precipitación</translation>
    </message>
    <message>
        <source>SDI-12</source>
        <translation>SDI-12</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analógica</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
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
        <translation>Entrada manual</translation>
    </message>
    <message>
        <source>Internal Temp</source>
        <translation>Temperatura interna</translation>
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
        <translation>Dif C</translation>
    </message>
    <message>
        <source>Diff D</source>
        <translation>Dif D</translation>
    </message>
    <message>
        <source>Diff E</source>
        <translation>Dif E</translation>
    </message>
    <message>
        <source>4-20 mA</source>
        <translation>4-20 mA</translation>
    </message>
    <message>
        <source>-39 to +39mV</source>
        <translation>-39 a +39mV</translation>
    </message>
    <message>
        <source>-312 to +312mV</source>
        <translation>-312 a +312mV</translation>
    </message>
    <message>
        <source>-2.5 to +2.5V</source>
        <translation>-2,5 a +2,5V</translation>
    </message>
    <message>
        <source>-39 to +39mV with Bias</source>
        <translation>-39 a +39mV con polarización</translation>
    </message>
    <message>
        <source>-312 to +312mV with Bias</source>
        <translation>-312 a +312mV con polarización</translation>
    </message>
    <message>
        <source>Mean Speed Scalar</source>
        <translation>Velocidad media escalar</translation>
    </message>
    <message>
        <source>Mean Magnitude Unit</source>
        <translation>Magnitud media vector unitario</translation>
    </message>
    <message>
        <source>Mean Magnitude Wind</source>
        <translation>Magnitud media vector de viento</translation>
    </message>
    <message>
        <source>Mean Direction Unit</source>
        <translation>Dirección media vector unitario</translation>
    </message>
    <message>
        <source>Mean Direction Wind</source>
        <translation>Dirección media vector de viento</translation>
    </message>
    <message>
        <source>STD Speed Scalar</source>
        <translation>Desv. est. velocidad escalar</translation>
    </message>
    <message>
        <source>STD Direction Unit</source>
        <translation>Desv. est. dirección vector unitario</translation>
    </message>
    <message>
        <source>STD Direction Wind</source>
        <translation>Desv. est. dirección vector de viento</translation>
    </message>
    <message>
        <source>Min Speed Scalar</source>
        <translation>Velocidad mín. escalar</translation>
    </message>
    <message>
        <source>Max Speed Scalar</source>
        <translation>Velocidad máx. escalar</translation>
    </message>
    <message>
        <source>Max Direction</source>
        <translation>Dirección máx.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Time of Max Speed</source>
        <translation>Hora de la velocidad máx.</translation>
    </message>
    <message>
        <source>Counter 1</source>
        <translation>Contador 1</translation>
    </message>
    <message>
        <source>Frequency 1</source>
        <translation>Frecuencia 1</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periodo 1</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Counter 2</source>
        <translation>Contador 2</translation>
    </message>
    <message>
        <source>Frequency 2</source>
        <translation>Frecuencia 2</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periodo 2</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>DC High Level</source>
        <translation>Nivel alto CC</translation>
    </message>
    <message>
        <source>AC Low Level</source>
        <translation>Nivel bajo CA</translation>
    </message>
    <message>
        <source>Port1</source>
        <translation>Puerto1</translation>
    </message>
    <message>
        <source>Port2</source>
        <translation>Puerto2</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Running Avg</source>
        <translation>Promedio móvil</translation>
    </message>
    <message>
        <source>Running Min</source>
        <translation>Mínimo móvil</translation>
    </message>
    <message>
        <source>Running Max</source>
        <translation>Máximo móvil</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Bobina</translation>
    </message>
    <message>
        <source>Discrete</source>
        <translation>Discreta</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Retención</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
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
        <translation>Reg. bajo</translation>
    </message>
    <message>
        <source>Hi Reg</source>
        <translation>Reg. alto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>ROC</source>
        <translation>ROC</translation>
    </message>
    <message>
        <source>Tx In Only</source>
        <translation>Tx solo al entrar</translation>
    </message>
    <message>
        <source>Tx In And Out</source>
        <translation>Tx al entrar y al salir</translation>
    </message>
    <message>
        <source>Every Reading</source>
        <translation>Cada lectura</translation>
    </message>
    <message>
        <source>Logging Interval</source>
        <translation>Intervalo de registro</translation>
    </message>
    <message>
        <source>Since Last Meas</source>
        <translation>Desde la última medición</translation>
    </message>
    <message>
        <source>Since Last Tx</source>
        <translation>Desde la última Tx</translation>
    </message>
    <message>
        <source>All Logged</source>
        <translation>Todos los registrados</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>All Since Last Tx</source>
        <translation>Todos desde la última Tx</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Log all</source>
        <translation>Registrar todo</translation>
    </message>
    <message>
        <source>Log on interval</source>
        <translation>Registrar por intervalo</translation>
    </message>
    <message>
        <source>Do not log</source>
        <translation>No registrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Set measurement M%1 %2 to default values?</source>
        <translation>¿Restablecer los valores predeterminados de la medición M%1 %2?</translation>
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
        <source>New measurement template added based on current measurement settings.</source>
        <translation>Se ha añadido una nueva plantilla de medición basada en los ajustes de la medición actual.</translation>
    </message>
    <message>
        <source>The measurement template could not be stored.</source>
        <translation>No se pudo guardar la plantilla de medición.</translation>
    </message>
    <message>
        <source>Configure measurement with default settings for %1?</source>
        <translation>¿Configurar la medición con los ajustes predeterminados para %1?</translation>
    </message>
    <message>
        <source>No measurement template was found for %1. The measurement was not changed.</source>
        <translation>No se encontró ninguna plantilla de medición para %1. La medición no se ha modificado.</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Genérico</translation>
    </message>
    <message>
        <source>The measurement has no sensor from the catalogue, so a template made from it would never be offered. No template was added.</source>
        <translation>La medición no tiene un sensor del catálogo, por lo que una plantilla creada a partir de ella nunca se ofrecería. No se añadió ninguna plantilla.</translation>
    </message>
</context>
<context>
    <name>TQV3PasswordDlg</name>
    <message>
        <source>Disabled</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Password for Full access must not be blank</source>
        <translation>La contraseña de acceso completo no puede estar vacía</translation>
    </message>
    <message>
        <source>Entries for Full access password differ</source>
        <translation>Las entradas de la contraseña de acceso completo no coinciden</translation>
    </message>
    <message>
        <source>Password for Full access must not contain ; </source>
        <translation>La contraseña de acceso completo no puede contener ; </translation>
    </message>
    <message>
        <source>Password for Maintenance access must not be blank</source>
        <translation>La contraseña de acceso de mantenimiento no puede estar vacía</translation>
    </message>
    <message>
        <source>Entries for Maintenance access password differ</source>
        <translation>Las entradas de la contraseña de acceso de mantenimiento no coinciden</translation>
    </message>
    <message>
        <source>Password for Maintenance access must not contain ; </source>
        <translation>La contraseña de acceso de mantenimiento no puede contener ; </translation>
    </message>
    <message>
        <source>Password for Read access must not be blank</source>
        <translation>La contraseña de acceso de lectura no puede estar vacía</translation>
    </message>
    <message>
        <source>Entries for Read access password differ</source>
        <translation>Las entradas de la contraseña de acceso de lectura no coinciden</translation>
    </message>
    <message>
        <source>Password for Read access must not contain ; </source>
        <translation>La contraseña de acceso de lectura no puede contener ; </translation>
    </message>
</context>
<context>
    <name>TQV3QuickStatus</name>
    <message>
        <source>System Time (UTC): %1</source>
        <translation>Hora del sistema (UTC): %1</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Tensión de la batería</translation>
    </message>
    <message>
        <source>The number of active measurements is unknown (get setup to check)</source>
        <translation>El número de mediciones activas es desconocido (obtenga la configuración para comprobarlo)</translation>
    </message>
    <message>
        <source>The station reports no errors</source>
        <translation>La estación no informa de errores</translation>
    </message>
    <message>
        <source>The station is recording</source>
        <translation>La estación está registrando</translation>
    </message>
    <message>
        <source>The station is NOT recording! To fix, press &quot;Return to Setup&quot;, and then press the sync button in the header</source>
        <translation>¡La estación NO está registrando! Para solucionarlo, pulse «Volver a la configuración» y después pulse el botón de sincronización del encabezado</translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) is (are) active and logged</source>
        <translation>
            <numerusform>%n medición está activa y se registra</numerusform>
            <numerusform>%n mediciones están activas y se registran</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) is (are) active. Unknown number logged and transmitted (get setup to check)</source>
        <translation>
            <numerusform>%n medición está activa. Número de registradas y transmitidas desconocido (obtenga la configuración para comprobarlo)</numerusform>
            <numerusform>%n mediciones están activas. Número de registradas y transmitidas desconocido (obtenga la configuración para comprobarlo)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) is (are) active and logged, with %1 transmitted by %2, and %3 by %4</source>
        <translation>
            <numerusform>%n medición está activa y se registra, con %1 transmitidas por %2 y %3 por %4</numerusform>
            <numerusform>%n mediciones están activas y se registran, con %1 transmitidas por %2 y %3 por %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) is (are) active, %5 measurement(s) is (are) logged, with %1 transmitted by %2, and %3 by %4</source>
        <translation>
            <numerusform>%n medición está activa, %5 medición(es) se registra(n), con %1 transmitidas por %2 y %3 por %4</numerusform>
            <numerusform>%n mediciones están activas, %5 medición(es) se registra(n), con %1 transmitidas por %2 y %3 por %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Transmissions are enabled</source>
        <translation>Las transmisiones están activadas</translation>
    </message>
    <message>
        <source>Transmissions are disabled!</source>
        <translation>¡Las transmisiones están desactivadas!</translation>
    </message>
    <message>
        <source>. Note: displayed status may be incorrect!</source>
        <translation>. Nota: ¡el estado mostrado puede ser incorrecto!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 transmissions are enabled</source>
        <translation>%1 transmisiones están activadas</translation>
    </message>
    <message>
        <source>%1 transmissions are disabled!</source>
        <translation>¡%1 transmisiones están desactivadas!</translation>
    </message>
</context>
<context>
    <name>TQV3RadioDiags</name>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Refreshing status...</source>
        <translation>Actualizando el estado...</translation>
    </message>
</context>
<context>
    <name>TQV3ScriptFunctionsListModel</name>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>TxFormat</source>
        <translation>Formato TX</translation>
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
        <translation>Programada</translation>
    </message>
    <message>
        <source>Bootup</source>
        <translation>Arranque</translation>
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
        <translation>Alarma solo al entrar</translation>
    </message>
    <message>
        <source>Alarm In And Out</source>
        <translation>Alarma al entrar y al salir</translation>
    </message>
    <message>
        <source>Alarm Out Only</source>
        <translation>Alarma solo al salir</translation>
    </message>
    <message>
        <source>Recording On</source>
        <translation>Registro activado</translation>
    </message>
    <message>
        <source>Recording Off</source>
        <translation>Registro desactivado</translation>
    </message>
    <message>
        <source>On User Connect</source>
        <translation>Al conectarse un usuario</translation>
    </message>
    <message>
        <source>On Button Press</source>
        <translation>Al pulsar el botón</translation>
    </message>
    <message>
        <source>USB Drive Connect</source>
        <translation>Conexión de unidad USB</translation>
    </message>
    <message>
        <source>RS232 Connect DSR</source>
        <translation>Conexión RS232 (DSR)</translation>
    </message>
    <message>
        <source>System Running</source>
        <translation>Sistema en marcha</translation>
    </message>
    <message>
        <source>The script holds bytes that cannot be shown as text (a zero byte or bytes that are not UTF-8). It is shown read-only, and its bytes are kept as they are.</source>
        <translation>El script contiene bytes que no se pueden mostrar como texto (un byte cero o bytes que no son UTF-8). Se muestra en modo de solo lectura y sus bytes se conservan tal como están.</translation>
    </message>
    <message>
        <source>Py Files (*.py)</source>
        <translation>Archivos PY (*.py)</translation>
    </message>
    <message>
        <source>Unknown error opening file. Is the file locked by another process?</source>
        <translation>Error desconocido al abrir el archivo. ¿Está bloqueado por otro proceso?</translation>
    </message>
    <message>
        <source>Remove script file from Quillmar?</source>
        <translation>¿Quitar el archivo de script de Quillmar?</translation>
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
        <source>No command client</source>
        <translation>No hay cliente de comandos</translation>
    </message>
    <message>
        <source>Retrieving status...</source>
        <translation>Obteniendo el estado...</translation>
    </message>
    <message>
        <source>Retrieving setup...</source>
        <translation>Obteniendo la configuración...</translation>
    </message>
    <message>
        <source>The setup has changed! Do you want to send the setup before running the script?</source>
        <translation>¡La configuración ha cambiado! ¿Desea enviar la configuración antes de ejecutar el script?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time from 00:00:00 to 24:00:00 of the form hh:mm:ss. The value was not changed.</source>
        <translation>«%1» no es una hora de 00:00:00 a 24:00:00 con la forma hh:mm:ss. El valor no se cambió.</translation>
    </message>
</context>
<context>
    <name>TQV3Telemetry</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Environmental Satellite</source>
        <translation>Satélite ambiental</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Celular</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridium</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programada</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatoria</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Pasivo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Nimbrel Cloud</source>
        <translation>Nimbrel Cloud</translation>
    </message>
    <message>
        <source>Both Channel and SCD Channel are invalid for the current satellite type. Please check your channel assignments and update accordingly</source>
        <translation>Ni el canal ni el canal SCD son válidos para el tipo de satélite actual. Compruebe las asignaciones de canal y corríjalas</translation>
    </message>
    <message>
        <source>Channel is invalid for the current satellite type. Please check your channel assignment and update accordingly</source>
        <translation>El canal no es válido para el tipo de satélite actual. Compruebe la asignación de canal y corríjala</translation>
    </message>
    <message>
        <source>SCD Channel is invalid for the current satellite type. Please check your channel assignment and update accordingly</source>
        <translation>El canal SCD no es válido para el tipo de satélite actual. Compruebe la asignación de canal y corríjala</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>This station&apos;s firmware does not support %1 transmissions.</source>
        <translation>El firmware de esta estación no admite transmisiones %1.</translation>
    </message>
    <message>
        <source>This station does not support secure %1 transmissions.</source>
        <translation>Esta estación no admite transmisiones %1 seguras.</translation>
    </message>
    <message>
        <source>Active FTP is used less frequently as it requires certain ports to be open in the server&apos;s firewall. Continue with this change?</source>
        <translation>El FTP activo se usa con menos frecuencia, ya que requiere que ciertos puertos estén abiertos en el cortafuegos del servidor. ¿Continuar con este cambio?</translation>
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
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Se agotó el tiempo de espera de la respuesta.</translation>
    </message>
    <message>
        <source>Retrieving telemetry status...</source>
        <translation>Obteniendo el estado de la telemetría...</translation>
    </message>
    <message>
        <source>The setup has changed! If you transmit now, the data sent won&apos;t reflect the pending changes. Do you still want to transmit now?</source>
        <translation>¡La configuración ha cambiado! Si transmite ahora, los datos enviados no reflejarán los cambios pendientes. ¿Desea transmitir ahora de todos modos?</translation>
    </message>
    <message>
        <source>Transmit now? Press Yes to proceed.</source>
        <translation>¿Transmitir ahora? Pulse Sí para continuar.</translation>
    </message>
    <message>
        <source>Transmitting now...</source>
        <translation>Transmitiendo ahora...</translation>
    </message>
    <message>
        <source>Transmission requested. You may periodically refresh status to monitor progress.</source>
        <translation>Transmisión solicitada. Puede actualizar el estado periódicamente para seguir el progreso.</translation>
    </message>
    <message>
        <source>Turn modem on and listen for one hour? Press Yes to proceed.</source>
        <translation>¿Encender el módem y escuchar durante una hora? Pulse Sí para continuar.</translation>
    </message>
    <message>
        <source>Listening now...</source>
        <translation>Escuchando ahora...</translation>
    </message>
    <message>
        <source>Initiating message check...</source>
        <translation>Iniciando la comprobación de mensajes...</translation>
    </message>
    <message>
        <source>Message check has been requested. Please press Refresh later to see any received messages.</source>
        <translation>Se ha solicitado la comprobación de mensajes. Pulse Actualizar más tarde para ver los mensajes recibidos.</translation>
    </message>
    <message>
        <source>The setup has changed! The transmit buffer data won&apos;t reflect the pending changes. Do you still want to view transmit buffer data?</source>
        <translation>¡La configuración ha cambiado! Los datos del búfer de transmisión no reflejarán los cambios pendientes. ¿Desea ver los datos del búfer de transmisión de todos modos?</translation>
    </message>
    <message>
        <source>Retrieving tx data...</source>
        <translation>Obteniendo los datos de Tx...</translation>
    </message>
    <message>
        <source>Last transmission</source>
        <translation>Última transmisión</translation>
    </message>
    <message>
        <source>Current transmission</source>
        <translation>Transmisión actual</translation>
    </message>
    <message>
        <source>Sending command...</source>
        <translation>Enviando comando...</translation>
    </message>
    <message>
        <source>This will clear the status and the transmission counts. Proceed?</source>
        <translation>Se borrarán el estado y los contadores de transmisiones. ¿Continuar?</translation>
    </message>
    <message>
        <source>Clearing counts...</source>
        <translation>Borrando contadores...</translation>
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
        <translation>El firmware incluido en esta versión de Quillmar instalará la versión anterior %1. ¿Continuar con el cambio a la versión anterior?</translation>
    </message>
    <message>
        <source>Upgrade to %1?</source>
        <translation>¿Actualizar a %1?</translation>
    </message>
    <message>
        <source>Upgrade using %1?</source>
        <translation>¿Actualizar con %1?</translation>
    </message>
    <message>
        <source>QV3U Files (*.qv3u)</source>
        <translation>Archivos QV3U (*.qv3u)</translation>
    </message>
    <message>
        <source>KY2U Files (*.ky2u)</source>
        <translation>Archivos KY2U (*.ky2u)</translation>
    </message>
    <message>
        <source>Select Upgrade</source>
        <translation>Seleccionar actualización</translation>
    </message>
    <message>
        <source>The selected file will downgrade the firmware to a lower version. Continue with downgrade?</source>
        <translation>El archivo seleccionado instalará una versión de firmware anterior. ¿Continuar con el cambio a la versión anterior?</translation>
    </message>
    <message>
        <source>The selected file does not appear to be a valid upgrade file.</source>
        <translation>El archivo seleccionado no parece ser un archivo de actualización válido.</translation>
    </message>
    <message>
        <source>Failed opening and/or reading upgrade file</source>
        <translation>No se pudo abrir y/o leer el archivo de actualización</translation>
    </message>
    <message>
        <source>Initiating upgrade...</source>
        <translation>Iniciando la actualización...</translation>
    </message>
    <message>
        <source>Station reports upgrade failed due to: %1</source>
        <translation>La estación informa de que la actualización falló debido a: %1</translation>
    </message>
    <message>
        <source>Transferring upgrade...</source>
        <translation>Transfiriendo la actualización...</translation>
    </message>
    <message>
        <source>%1/%2 kb</source>
        <translation>%1/%2 kb</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>¡Transferencia completada!</translation>
    </message>
    <message>
        <source>Flashing image...</source>
        <translation>Grabando la imagen en flash...</translation>
    </message>
    <message>
        <source> max sec</source>
        <comment>Abbreviation for maximum seconds</comment>
        <translation> s máx.</translation>
    </message>
    <message>
        <source>IO error while waiting for image to flash: %1</source>
        <translation>Error de E/S mientras se esperaba la grabación de la imagen: %1</translation>
    </message>
    <message>
        <source>Upgrade complete! Please go to your WiFi network settings and reconnect to Station WiFi. Then, reconnect Quillmar to station.</source>
        <translation>¡Actualización completada! Vaya a los ajustes de red Wi-Fi y vuelva a conectarse a la red Station WiFi. Después, vuelva a conectar Quillmar a la estación.</translation>
    </message>
    <message>
        <source>Preparing to reconnect...</source>
        <translation>Preparando la reconexión...</translation>
    </message>
    <message>
        <source>Requesting version...</source>
        <translation>Solicitando la versión...</translation>
    </message>
    <message>
        <source>Version mismatch! The upgrade may have failed!</source>
        <translation>¡La versión no coincide! ¡Es posible que la actualización haya fallado!</translation>
    </message>
    <message>
        <source>Timed out waiting to reconnect! Try again?</source>
        <translation>¡Se agotó el tiempo de espera de la reconexión! ¿Volver a intentarlo?</translation>
    </message>
    <message>
        <source>Cancel the upgrade in progress?</source>
        <translation>¿Cancelar la actualización en curso?</translation>
    </message>
    <message>
        <source>Please note, the new firmware supports automatic time synchronization to celluar network time with local time offset. To enable this feature, see &quot;Time&quot; settings on the Other setup tab.</source>
        <translation>Tenga en cuenta que el nuevo firmware admite la sincronización automática de la hora con la hora de la red móvil, con desfase de hora local. Para activar esta función, consulte los ajustes de «Hora» en la pestaña Otra configuración.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <source>Serial port error during upgrade. Is the serial cable connected?</source>
        <translation>Error del puerto serie durante la actualización. ¿Está conectado el cable serie?</translation>
    </message>
    <message>
        <source>USB error during upgrade. Is the USB cable connected?</source>
        <translation>Error de USB durante la actualización. ¿Está conectado el cable USB?</translation>
    </message>
    <message>
        <source>Station Wi-Fi error during upgrade. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation>Error de la red Station Wi-Fi durante la actualización. Esto puede indicar una conexión deficiente. Puede que tenga que volver a conectarse a la red Station Wi-Fi y/o reiniciarla</translation>
    </message>
    <message>
        <source>I/O error during upgrade: %1</source>
        <translation>Error de E/S durante la actualización: %1</translation>
    </message>
    <message>
        <source>Time-out during upgrade!</source>
        <translation>¡Se agotó el tiempo de espera durante la actualización!</translation>
    </message>
    <message>
        <source> Is the serial cable connected?</source>
        <translation> ¿Está conectado el cable serie?</translation>
    </message>
    <message>
        <source> Is the USB cable connected?</source>
        <translation> ¿Está conectado el cable USB?</translation>
    </message>
    <message>
        <source> This may indicate a poor Wi-Fi connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation> Esto puede indicar una conexión Wi-Fi deficiente. Puede que tenga que volver a conectarse a la red Station Wi-Fi y/o reiniciarla</translation>
    </message>
</context>
<context>
    <name>TQv3Gps</name>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Refreshing status...</source>
        <translation>Actualizando el estado...</translation>
    </message>
    <message>
        <source>Starting sync...</source>
        <translation>Iniciando la sincronización...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TQv3IridiumDiags</name>
    <message>
        <source>Checking messages...</source>
        <translation>Comprobando mensajes...</translation>
    </message>
    <message>
        <source>Message check has been requested. See status window for messages received.</source>
        <translation>Se ha solicitado la comprobación de mensajes. Consulte la ventana de estado para ver los mensajes recibidos.</translation>
    </message>
</context>
<context>
    <name>TSDI12</name>
    <message>
        <source>Sending command...</source>
        <translation>Enviando comando...</translation>
    </message>
    <message>
        <source>No response from SDI device</source>
        <translation>Sin respuesta del dispositivo SDI</translation>
    </message>
    <message>
        <source> - timeout receiving response</source>
        <translation> - tiempo de espera agotado al recibir la respuesta</translation>
    </message>
    <message>
        <source> - error receiving response</source>
        <translation> - error al recibir la respuesta</translation>
    </message>
    <message>
        <source>FIND COMPLETE</source>
        <translation>BÚSQUEDA COMPLETADA</translation>
    </message>
    <message>
        <source>Error during SDI FIND</source>
        <translation>Error durante SDI FIND</translation>
    </message>
</context>
<context>
    <name>TSaveGroupFormatFile</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Fecha Hora</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
</context>
<context>
    <name>TScriptHelper</name>
    <message>
        <source>No command client</source>
        <translation>No hay cliente de comandos</translation>
    </message>
    <message>
        <source>Loading script...</source>
        <translation>Cargando el script...</translation>
    </message>
    <message>
        <source>Station reports transfer failed due to: %1</source>
        <translation>La estación informa de que la transferencia falló debido a: %1</translation>
    </message>
    <message>
        <source>The connection was closed</source>
        <translation>La conexión se cerró</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>I/O error during transfer: %1</source>
        <translation>Error de E/S durante la transferencia: %1</translation>
    </message>
    <message>
        <source>Serial port error during transfer. Is the serial cable connected?</source>
        <translation>Error del puerto serie durante la transferencia. ¿Está conectado el cable serie?</translation>
    </message>
    <message>
        <source>USB error during transfer. Is the USB cable connected?</source>
        <translation>Error de USB durante la transferencia. ¿Está conectado el cable USB?</translation>
    </message>
    <message>
        <source>Station Wi-Fi error during transfer. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation>Error de la red Station Wi-Fi durante la transferencia. Esto puede indicar una conexión deficiente. Puede que tenga que volver a conectarse a la red Station Wi-Fi y/o reiniciarla</translation>
    </message>
    <message>
        <source>Time-out during transfer!</source>
        <translation>¡Se agotó el tiempo de espera durante la transferencia!</translation>
    </message>
    <message>
        <source> Is the serial cable connected?</source>
        <translation> ¿Está conectado el cable serie?</translation>
    </message>
    <message>
        <source> Is the USB cable connected?</source>
        <translation> ¿Está conectado el cable USB?</translation>
    </message>
    <message>
        <source> This may indicate a poor Wi-Fi connection. You may need to reconnect to, and/or restart, Station Wi-Fi</source>
        <translation> Esto puede indicar una conexión Wi-Fi deficiente. Puede que tenga que volver a conectarse a la red Station Wi-Fi y/o reiniciarla</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Script saved</source>
        <translation>Script guardado</translation>
    </message>
    <message>
        <source>Script save failed</source>
        <translation>Error al guardar el script</translation>
    </message>
    <message>
        <source>IO error while waiting for image to flash: %1</source>
        <translation>Error de E/S mientras se esperaba la grabación de la imagen: %1</translation>
    </message>
    <message>
        <source>Testing script...</source>
        <translation>Probando el script...</translation>
    </message>
    <message>
        <source>Running script...</source>
        <translation>Ejecutando el script...</translation>
    </message>
</context>
<context>
    <name>TScriptHelperDlg</name>
    <message>
        <source>Cancel script load?</source>
        <translation>¿Cancelar la carga del script?</translation>
    </message>
    <message>
        <source>Loading script...</source>
        <translation>Cargando el script...</translation>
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
        <source>Saving script...</source>
        <translation>Guardando el script...</translation>
    </message>
</context>
<context>
    <name>TScriptTransfer</name>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Script save failed</source>
        <translation>Error al guardar el script</translation>
    </message>
</context>
<context>
    <name>TSetClock</name>
    <message>
        <source>Unknown</source>
        <extracomment>An unknown date or time</extracomment>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>Retrieving station time...</source>
        <translation>Obteniendo la hora de la estación...</translation>
    </message>
    <message>
        <source>Retrieving station date...</source>
        <translation>Obteniendo la fecha de la estación...</translation>
    </message>
    <message>
        <source>The date and/or time entered appears to be invalid. Please enter date and time in the form, %1 %2</source>
        <translation>La fecha y/o la hora introducidas no parecen válidas. Introduzca la fecha y la hora con el formato %1 %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Changing Kyrex&apos;s clock by more than 15 minutes will reset the unit. Quillmar will disconnect. Please wait a few minutes before reconnecting. Are you sure you want to change the clock and reset the unit?</source>
        <translation>Si se cambia el reloj de Kyrex en más de 15 minutos, la unidad se reiniciará. Quillmar se desconectará. Espere unos minutos antes de volver a conectarse. ¿Seguro que desea cambiar el reloj y reiniciar la unidad?</translation>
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
        <source>Setting date...</source>
        <translation>Ajustando la fecha...</translation>
    </message>
    <message>
        <source>Setting date-time...</source>
        <translation>Ajustando la fecha y la hora...</translation>
    </message>
    <message>
        <source>Sending time...</source>
        <translation>Enviando la hora...</translation>
    </message>
    <message>
        <source>Command sent!</source>
        <translation>¡Comando enviado!</translation>
    </message>
    <message>
        <source>Timed-out waiting for response.</source>
        <translation>Se agotó el tiempo de espera de la respuesta.</translation>
    </message>
    <message>
        <source>Quillmar cannot set the clock of a %1 station.</source>
        <translation>Quillmar no puede ajustar el reloj de una estación %1.</translation>
    </message>
    <message>
        <source>The station&apos;s clock could not be read, so the size of the change is not known.</source>
        <translation>No se pudo leer el reloj de la estación, por lo que se desconoce la magnitud del cambio.</translation>
    </message>
    <message>
        <source>The station did not set its clock: %1</source>
        <translation>La estación no ajustó su reloj: %1</translation>
    </message>
    <message>
        <source>The station&apos;s clock was not set: the connection closed before the command could be sent.</source>
        <translation>No se ajustó el reloj de la estación: la conexión se cerró antes de que se pudiera enviar el comando.</translation>
    </message>
</context>
<context>
    <name>TSetupImportCheck</name>
    <message>
        <source>The file holds no setting: imported, it would set every setting to its default and switch every measurement off. The setup was not imported.</source>
        <translation>El archivo no contiene ningún ajuste: importado, pondría cada ajuste en su valor predeterminado y desactivaría todas las mediciones. La configuración no se ha importado.</translation>
    </message>
    <message>
        <source>%1… (%2 characters)</source>
        <translation>%1… (%2 caracteres)</translation>
    </message>
    <message>
        <source>The file is no setup file: it holds the byte 0x%1 at position %2, which no setting line holds. The setup was not imported.</source>
        <translation>El archivo no es un archivo de configuración: contiene el byte 0x%1 en la posición %2, que ninguna línea de ajuste contiene. La configuración no se importó.</translation>
    </message>
    <message>
        <source>%1: %2 became %3</source>
        <translation>%1: %2 pasó a ser %3</translation>
    </message>
    <message>
        <source>The setup was not imported: these settings hold values their editors do not take.</source>
        <translation>La configuración no se importó: estos ajustes contienen valores que sus editores no admiten.</translation>
    </message>
    <message>
        <source>These settings held values beyond what they take, and are imported at their limits:</source>
        <translation>Estos ajustes contenían valores fuera de su rango y se importan con sus límites:</translation>
    </message>
</context>
<context>
    <name>TSetupSendLoss</name>
    <message>
        <source>The link to the station was lost before the setup went out. Nothing was sent; the station keeps its own setup.</source>
        <translation>Se perdió la conexión con la estación antes de enviar la configuración. No se envió nada; la estación conserva su propia configuración.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the setup was being sent, after %1 of %2 bytes. The station did not receive the whole setup; check its setup at the next connect.</source>
        <translation>Se perdió la conexión con la estación mientras se enviaba la configuración, tras %1 de %2 bytes. La estación no recibió la configuración completa; compruebe su configuración en la próxima conexión.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the station was applying the setup. The setup was sent completely, but the station did not confirm it — check its setup at the next connect.</source>
        <translation>Se perdió la conexión con la estación mientras esta aplicaba la configuración. La configuración se envió completa, pero la estación no la confirmó: compruebe su configuración en la próxima conexión.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the setup was being sent, after the station had confirmed %1 of %2 lines. It may not hold the whole setup; check its setup at the next connect.</source>
        <translation>Se perdió la conexión con la estación mientras se enviaba la configuración, después de que la estación confirmara %1 de %2 líneas. Puede que no tenga la configuración completa; compruebe su configuración en la próxima conexión.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the setup was being checked. The setup was sent completely, but the station did not confirm it — check its setup at the next connect.</source>
        <translation>Se perdió la conexión con la estación mientras se comprobaba la configuración. La configuración se envió completa, pero la estación no la confirmó: compruebe su configuración en la próxima conexión.</translation>
    </message>
</context>
<context>
    <name>TSetupSyncDlg</name>
    <message>
        <source>The setup has changed!</source>
        <translation>¡La configuración ha cambiado!</translation>
    </message>
</context>
<context>
    <name>TSetupValueRule</name>
    <message>
        <source>This setting takes %1 to %2.</source>
        <translation>Este ajuste admite de %1 a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither ON nor OFF.</source>
        <translation>«%1» no es ni ON ni OFF.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time of the form hh:mm:ss.</source>
        <translation>«%1» no es una hora de la forma hh:mm:ss.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time of day of the form hh:mm:ss.</source>
        <translation>«%1» no es una hora del día de la forma hh:mm:ss.</translation>
    </message>
    <message>
        <source>The text has %1 characters; this setting takes at most %2.</source>
        <translation>El texto tiene %1 caracteres; este ajuste admite como máximo %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters this setting does not take.</source>
        <translation>«%1» contiene caracteres que este ajuste no admite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of the choices this setting offers.</source>
        <translation>«%1» no es ninguna de las opciones de este ajuste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of the choices %2.</source>
        <translation>«%1» no es ninguna de las opciones %2.</translation>
    </message>
</context>
<context>
    <name>TSignalStrength</name>
    <message>
        <source>%L1 seconds</source>
        <translation>%L1 segundos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%L1 minutes</source>
        <translation>%L1 minutos</translation>
    </message>
</context>
<context>
    <name>TStationDownloader</name>
    <message>
        <source>The download could not start: there is no link to a station.</source>
        <translation>No se pudo iniciar la descarga: no hay enlace con ninguna estación.</translation>
    </message>
    <message>
        <source>Downloading data...</source>
        <translation>Descargando datos...</translation>
    </message>
    <message>
        <source>The download could not start: no station is selected.</source>
        <translation>No se pudo iniciar la descarga: no hay ninguna estación seleccionada.</translation>
    </message>
    <message>
        <source>The capture file %1 could not be opened: %2</source>
        <translation>No se pudo abrir el archivo de captura %1: %2</translation>
    </message>
    <message>
        <source>No capture file was named for the download.</source>
        <translation>No se indicó ningún archivo de captura para la descarga.</translation>
    </message>
    <message>
        <source>The data file %1 could not be opened: %2</source>
        <translation>No se pudo abrir el archivo de datos %1: %2</translation>
    </message>
    <message>
        <source>No free name was left for the data file in the downloads folder.</source>
        <translation>No quedaba ningún nombre libre para el archivo de datos en la carpeta de descargas.</translation>
    </message>
    <message>
        <source>The events file %1 could not be opened: %2</source>
        <translation>No se pudo abrir el archivo de eventos %1: %2</translation>
    </message>
    <message>
        <source>No free name was left for the events file in the downloads folder.</source>
        <translation>No quedaba ningún nombre libre para el archivo de eventos en la carpeta de descargas.</translation>
    </message>
    <message>
        <source>Writing the downloaded data to %1 failed: %2</source>
        <translation>Error al escribir los datos descargados en %1: %2</translation>
    </message>
    <message>
        <source>Decoding...</source>
        <translation>Decodificando...</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be renamed to %2.</source>
        <translation>No se pudo cambiar el nombre del archivo descargado %1 a %2.</translation>
    </message>
    <message>
        <source>The one reading that arrived before the download ended was kept in %1 (marked incomplete).</source>
        <translation>La única lectura que llegó antes de que terminara la descarga se ha conservado en %1 (marcada como incompleta).</translation>
    </message>
    <message>
        <source>%1 readings that arrived before the download ended were kept in %2 (marked incomplete).</source>
        <translation>Las %1 lecturas que llegaron antes de que terminara la descarga se han conservado en %2 (marcadas como incompletas).</translation>
    </message>
    <message>
        <source>Nothing had been decoded when the download ended: nothing was kept.</source>
        <translation>Cuando terminó la descarga aún no se había decodificado nada: no se guardó nada.</translation>
    </message>
    <message>
        <source>The link to the station was lost while the log was being downloaded.</source>
        <translation>Se perdió la conexión con la estación mientras se descargaba el registro.</translation>
    </message>
    <message>
        <source>The station asks for a log-in before it sends its log (it said &quot;%1&quot;). Log in and download again.</source>
        <translation>La estación pide iniciar sesión antes de enviar su registro (dijo &quot;%1&quot;). Inicie sesión y vuelva a descargar.</translation>
    </message>
    <message>
        <source>The station turned the log request down: %1</source>
        <translation>La estación rechazó la solicitud del registro: %1</translation>
    </message>
    <message>
        <source>The station sent no event list (it said &quot;%1&quot;); the downloaded readings are kept.</source>
        <translation>La estación no envió ninguna lista de eventos (dijo &quot;%1&quot;); se conservan las lecturas descargadas.</translation>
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
    <message>
        <source>the record is incomplete (no &quot;%1&quot;)</source>
        <translation>el registro está incompleto (falta «%1»)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>«%1» no es texto</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>no tiene nombre</translation>
    </message>
    <message>
        <source>its name holds control characters</source>
        <translation>su nombre contiene caracteres de control</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is out of range</source>
        <translation>el valor de «%1» está fuera de rango</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>«%1» tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB</source>
        <translation>«%1» ocupa más de %2 MB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not readable (no Base64)</source>
        <translation>«%1» no se puede leer (no es Base64)</translation>
    </message>
    <message>
        <source>The station type could not be changed: %1</source>
        <translation>No se pudo cambiar el tipo de estación: %1</translation>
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
    <message>
        <source>The stations are shown as far as they can be read. Changes to them cannot be saved in this run.</source>
        <translation>Las estaciones se muestran en la medida en que se pueden leer. Los cambios en ellas no se pueden guardar en esta sesión.</translation>
    </message>
    <message>
        <source>The stations database cannot be read (%1). The file was left as it is.</source>
        <translation>No se puede leer la base de datos de estaciones (%1). El archivo se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The stations database needs an upgrade that removes old tables, and no copy of it could be made first. Nothing was changed.</source>
        <translation>La base de datos de estaciones necesita una actualización que elimina tablas antiguas y no se pudo hacer antes una copia de ella. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>There are no stations to export.</source>
        <translation>No hay estaciones para exportar.</translation>
    </message>
    <message>
        <source>Station &quot;%1&quot;: %2.</source>
        <translation>Estación «%1»: %2.</translation>
    </message>
    <message>
        <source>The stations file was not written: a stations file cannot carry these stations as they are.
%1</source>
        <translation>No se escribió el archivo de estaciones: un archivo de estaciones no puede contener estas estaciones tal como están.
%1</translation>
    </message>
    <message>
        <source>The stations file was not written: the picture &quot;%1&quot; is larger than %2 MB, more than a stations file may carry.</source>
        <translation>No se escribió el archivo de estaciones: la imagen «%1» ocupa más de %2 MB, más de lo que puede contener un archivo de estaciones.</translation>
    </message>
    <message>
        <source>The stations file could not be compressed.</source>
        <translation>No se pudo comprimir el archivo de estaciones.</translation>
    </message>
    <message>
        <source>The stations file was not written: with its pictures it would be larger than %1 MB, more than a stations file may carry.</source>
        <translation>No se escribió el archivo de estaciones: con sus imágenes ocuparía más de %1 MB, más de lo que puede contener un archivo de estaciones.</translation>
    </message>
    <message>
        <source>The file cannot be imported: it would unpack to more than a stations file may hold (%1 MB, or %2 times its own size).</source>
        <translation>No se puede importar el archivo: al descomprimirlo superaría lo que puede contener un archivo de estaciones (%1 MB, o %2 veces su propio tamaño).</translation>
    </message>
</context>
<context>
    <name>TStationsImportPlan</name>
    <message>
        <source>The file cannot be imported: station %1 has the id %2, which this device keeps for its &quot;New Station&quot; entry.</source>
        <translation>No se puede importar el archivo: la estación %1 tiene el ID %2, que este dispositivo reserva para su entrada «Nueva Estación».</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>The file does not appear to be a valid stations database file</source>
        <translation>El archivo no parece ser un archivo de base de datos de estaciones válido</translation>
    </message>
    <message>
        <source>The file cannot be imported: it names a picture &quot;%1&quot; outside the pictures folder.</source>
        <translation>No se puede importar el archivo: hace referencia a una imagen «%1» fuera de la carpeta de imágenes.</translation>
    </message>
    <message>
        <source>The file cannot be imported: its picture &quot;%1&quot; is larger than %2 MB.</source>
        <translation>No se puede importar el archivo: su imagen «%1» ocupa más de %2 MB.</translation>
    </message>
    <message>
        <source>The file cannot be imported: its picture &quot;%1&quot; is not readable.</source>
        <translation>No se puede importar el archivo: su imagen «%1» no se puede leer.</translation>
    </message>
    <message>
        <source>Station %1 of the file is no station record.</source>
        <translation>La estación %1 del archivo no es un registro de estación.</translation>
    </message>
    <message>
        <source>Station %1: %2.</source>
        <translation>Estación %1: %2.</translation>
    </message>
    <message>
        <source>Station %1: its id %2 is outside 1 to %3.</source>
        <translation>Estación %1: su ID %2 está fuera del intervalo de 1 a %3.</translation>
    </message>
    <message>
        <source>Station %1: another station of the file has this name.</source>
        <translation>Estación %1: otra estación del archivo tiene este nombre.</translation>
    </message>
    <message>
        <source>The file cannot be imported: station %1 has control characters in its Rirovazide settings.</source>
        <translation>No se puede importar el archivo: la estación %1 tiene caracteres de control en sus ajustes de Rirovazide.</translation>
    </message>
    <message>
        <source>The file cannot be imported: station %1 names a picture outside the pictures folder.</source>
        <translation>No se puede importar el archivo: la estación %1 hace referencia a una imagen fuera de la carpeta de imágenes.</translation>
    </message>
    <message>
        <source>The file cannot be imported: two of its stations have the id %1.</source>
        <translation>No se puede importar el archivo: dos de sus estaciones tienen el ID %1.</translation>
    </message>
    <message>
        <source>The file holds no station that can be imported. The stations on this device are kept.</source>
        <translation>El archivo no contiene ninguna estación que se pueda importar. Se conservan las estaciones de este dispositivo.</translation>
    </message>
    <message>
        <source>The file cannot be imported: it holds too many stations.</source>
        <translation>No se puede importar el archivo: contiene demasiadas estaciones.</translation>
    </message>
    <message>
        <source>The file cannot be imported: its sensor metadata names a picture outside the pictures folder.</source>
        <translation>No se puede importar el archivo: sus metadatos de sensores hacen referencia a una imagen fuera de la carpeta de imágenes.</translation>
    </message>
    <message>
        <source>The file cannot be imported: two of its sensor metadata records have the id %1.</source>
        <translation>No se puede importar el archivo: dos de sus registros de metadatos de sensores tienen el ID %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sensor metadata record(s) of the file cannot be read.</source>
        <translation>
            <numerusform>No se puede leer %n registro de metadatos de sensores del archivo.</numerusform>
            <numerusform>No se pueden leer %n registros de metadatos de sensores del archivo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTabMgr</name>
    <message>
        <source>More...</source>
        <comment>Title of tab that prompts with menu of possible sub-tab selections</comment>
        <translation>Más...</translation>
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
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 bytes</source>
        <translation>%1/%2 bytes</translation>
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
    <message>
        <source>The sender canceled the transfer</source>
        <translation>El emisor canceló la transferencia</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ended after %2 of its %3 bytes.</source>
        <translation>El archivo «%1» terminó tras %2 de sus %3 bytes.</translation>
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
    <name>Terminal</name>
    <message>
        <source>Communications history:</source>
        <translation>Historial de comunicaciones:</translation>
    </message>
    <message>
        <source>Send command to station:</source>
        <translation>Enviar comando a la estación:</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button text to send command to station</extracomment>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>TerminalDlg</name>
    <message>
        <source>Quillmar Terminal</source>
        <translation>Terminal de Quillmar</translation>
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
    <name>TypedValue</name>
    <message>
        <source>The text has %1 characters; this setting takes at most %2, so it was cut to %2 characters.</source>
        <translation>El texto tiene %1 caracteres; este ajuste admite como máximo %2, por lo que se recortó a %2 caracteres.</translation>
    </message>
    <message>
        <source>The text holds characters this setting cannot keep; they were left out.</source>
        <translation>El texto contiene caracteres que este ajuste no puede guardar; se omitieron.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies beyond the range of this setting; it was set to its limit, %2.</source>
        <translation>«%1» está fuera del rango de este ajuste; se fijó en su límite, %2.</translation>
    </message>
    <message>
        <source>The text holds characters this setting does not take. It was not changed.</source>
        <translation>El texto contiene caracteres que este ajuste no admite. No se cambió.</translation>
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
