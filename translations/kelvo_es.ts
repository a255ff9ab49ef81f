<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackupFile</name>
    <message>
        <source>%1 bytes instead of %2</source>
        <translation>%1 bytes en lugar de %2</translation>
    </message>
    <message>
        <source>block %1: %2</source>
        <translation>bloque %1: %2</translation>
    </message>
    <message>
        <source>block %1 is for slot %2</source>
        <translation>el bloque %1 es para la ranura %2</translation>
    </message>
    <message>
        <source>an all-presets file</source>
        <translation>un archivo de todos los presets</translation>
    </message>
    <message>
        <source>The file %1 does not hold %2: %3.</source>
        <translation>El archivo %1 no contiene %2: %3.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>stopped by %1 while opening %2 (%3)</source>
        <translation>detenido por %1 al abrir %2 (%3)</translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for %2 on %3</source>
        <translation>detenido por %1 esperando %2 en %3</translation>
    </message>
    <message>
        <source>no answer from the processor on %1: %2 did not arrive within %3 s</source>
        <translation>sin respuesta del procesador en %1: %2 no llegó en %3 s</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>detenido por %1: %2</translation>
    </message>
    <message>
        <source> -- answered No (give --yes to answer Yes)</source>
        <translation> -- respondido No (--yes responde Sí)</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (vea --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;%2 (see --help)</source>
        <translation>orden desconocida &quot;%1&quot;%2 (vea --help)</translation>
    </message>
    <message>
        <source> (did you mean %1?)</source>
        <translation> (¿quería decir %1?)</translation>
    </message>
    <message>
        <source>%1 does not take --%2%3</source>
        <translation>%1 no admite --%2%3</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>the trace</source>
        <translation>la traza</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>detenido por %1</translation>
    </message>
    <message>
        <source> (the command itself was done)</source>
        <translation> (la orden en sí se completó)</translation>
    </message>
    <message>
        <source>test takes no words</source>
        <translation>test no admite palabras</translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for the answer to the USB test on %2</source>
        <translation>detenido por %1 esperando la respuesta a la prueba USB en %2</translation>
    </message>
    <message>
        <source>the processor on %1 did not answer the USB test within %2 s</source>
        <translation>el procesador en %1 no respondió a la prueba USB en %2 s</translation>
    </message>
    <message>
        <source>pin-reset takes no words</source>
        <translation>pin-reset no admite palabras</translation>
    </message>
    <message>
        <source>the PIN reset could not be sent</source>
        <translation>no se pudo enviar el restablecimiento del PIN</translation>
    </message>
    <message>
        <source>the PIN reset answer (code 8)</source>
        <translation>la respuesta al restablecimiento del PIN (código 8)</translation>
    </message>
    <message>
        <source>cannot read the password file: </source>
        <translation>no se puede leer el archivo de contraseña: </translation>
    </message>
    <message>
        <source>stopped by %1 at the password prompt</source>
        <translation>detenido por %1 en la petición de contraseña</translation>
    </message>
    <message>
        <source>no password given (no terminal to ask on; use --password-file)</source>
        <translation>no se dio contraseña (no hay terminal para preguntar; use --password-file)</translation>
    </message>
    <message>
        <source>  done</source>
        <translation>  hecho</translation>
    </message>
    <message>
        <source>  interrupted</source>
        <translation>  interrumpido</translation>
    </message>
    <message>
        <source>  FAILED</source>
        <translation>  FALLIDO</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the password file</source>
        <translation>el archivo de contraseña</translation>
    </message>
    <message>
        <source>flash needs exactly one image file</source>
        <translation>flash necesita exactamente un archivo de imagen</translation>
    </message>
    <message>
        <source>flash needs --port (one for each processor)</source>
        <translation>flash necesita --port (uno por procesador)</translation>
    </message>
    <message>
        <source>a port is named twice</source>
        <translation>un puerto aparece dos veces</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>el informe</translation>
    </message>
    <message>
        <source>Service password:</source>
        <translation>Contraseña de servicio:</translation>
    </message>
    <message>
        <source>--password-file goes with --service</source>
        <translation>--password-file va con --service</translation>
    </message>
    <message>
        <source>%1: %2 bytes, %3 blocks, %4, sha256 %5</source>
        <translation>%1: %2 bytes, %3 bloques, %4, sha256 %5</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Service only</source>
        <translation>Solo servicio</translation>
    </message>
    <message>
        <source>%1: done, %2 blocks</source>
        <translation>%1: hecho, %2 bloques</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: fallido: %2</translation>
    </message>
    <message>
        <source>the update is done, but the report %1 could not be written: %2</source>
        <translation>la actualización terminó, pero no se pudo escribir el informe %1: %2</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation>no se puede escribir el informe %1: %2</translation>
    </message>
    <message>
        <source>stopped by %1 during the update: %2</source>
        <translation>detenido por %1 durante la actualización: %2</translation>
    </message>
    <message>
        <source>%1 of %2 processors failed</source>
        <translation>fallaron %1 de %2 procesadores</translation>
    </message>
    <message>
        <source>set-service-password takes no words; the password is asked for, or read with --password-file</source>
        <translation>set-service-password no admite palabras; la contraseña se pide o se lee con --password-file</translation>
    </message>
    <message>
        <source>New service password:</source>
        <translation>Nueva contraseña de servicio:</translation>
    </message>
    <message>
        <source>Repeat it:</source>
        <translation>Repítala:</translation>
    </message>
    <message>
        <source>the two entries differ</source>
        <translation>las dos entradas difieren</translation>
    </message>
    <message>
        <source>the password is empty</source>
        <translation>la contraseña está vacía</translation>
    </message>
    <message>
        <source>the password dialog takes at most 16 characters</source>
        <translation>el diálogo de contraseña admite como máximo 16 caracteres</translation>
    </message>
    <message>
        <source>cannot store the password in </source>
        <translation>no se puede guardar la contraseña en </translation>
    </message>
    <message>
        <source>backup takes no words; name the file with -o FILE</source>
        <translation>backup no admite palabras; indique el archivo con -o ARCHIVO</translation>
    </message>
    <message>
        <source>backup needs -o FILE</source>
        <translation>backup necesita -o ARCHIVO</translation>
    </message>
    <message>
        <source>the restore was not started</source>
        <translation>la restauración no se inició</translation>
    </message>
    <message>
        <source>named with --port</source>
        <translation>indicado con --port</translation>
    </message>
    <message>
        <source>ports takes no words</source>
        <translation>ports no admite palabras</translation>
    </message>
    <message>
        <source>watching ports (udev); Ctrl+C ends</source>
        <translation>vigilando puertos (udev); Ctrl+C termina</translation>
    </message>
    <message>
        <source>watching ports (polling); Ctrl+C ends</source>
        <translation>vigilando puertos (sondeo); Ctrl+C termina</translation>
    </message>
    <message>
        <source>stopped by %1 on %2 while waiting for %3</source>
        <translation>detenido por %1 en %2 esperando %3</translation>
    </message>
    <message>
        <source>within %1 s</source>
        <translation>en %1 s</translation>
    </message>
    <message>
        <source>because the port was lost</source>
        <translation>porque se perdió el puerto</translation>
    </message>
    <message>
        <source>no answer from %1: %2 did not arrive %3</source>
        <translation>sin respuesta de %1: %2 no llegó %3</translation>
    </message>
    <message>
        <source>the slot must be a number from 0 to 15, not &quot;%1&quot;</source>
        <translation>la ranura debe ser un número de 0 a 15, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>presets list takes no further words</source>
        <translation>presets list no admite más palabras</translation>
    </message>
    <message>
        <source>presets get needs a slot</source>
        <translation>presets get necesita una ranura</translation>
    </message>
    <message>
        <source>presets get needs -o FILE</source>
        <translation>presets get necesita -o ARCHIVO</translation>
    </message>
    <message>
        <source>presets put needs a single preset file</source>
        <translation>presets put necesita un archivo de preset individual</translation>
    </message>
    <message>
        <source>presets reset needs a slot</source>
        <translation>presets reset necesita una ranura</translation>
    </message>
    <message>
        <source>presets rename needs a slot and a name</source>
        <translation>presets rename necesita una ranura y un nombre</translation>
    </message>
    <message>
        <source>presets needs list, get, put, reset or rename</source>
        <translation>presets necesita list, get, put, reset o rename</translation>
    </message>
    <message>
        <source>unknown presets command &quot;%1&quot;%2</source>
        <translation>orden de presets desconocida &quot;%1&quot;%2</translation>
    </message>
    <message>
        <source>doctor takes no words</source>
        <translation>doctor no admite palabras</translation>
    </message>
    <message>
        <source>stopped by %1 while looking at %2</source>
        <translation>detenido por %1 al examinar %2</translation>
    </message>
    <message>
        <source>no serial ports found; name a port with --port</source>
        <translation>no se encontraron puertos serie; indique un puerto con --port</translation>
    </message>
    <message>
        <source>the passphrase file</source>
        <translation>el archivo de la frase de paso</translation>
    </message>
    <message>
        <source>cannot read the passphrase file %1: %2</source>
        <translation>no se puede leer el archivo de la frase de paso %1: %2</translation>
    </message>
    <message>
        <source>the passphrase file %1 holds no passphrase</source>
        <translation>el archivo de la frase de paso %1 no contiene ninguna frase de paso</translation>
    </message>
    <message>
        <source>the drawing</source>
        <translation>el dibujo</translation>
    </message>
    <message>
        <source>%1 is empty: not a drawing</source>
        <translation>%1 está vacío: no es un dibujo</translation>
    </message>
    <message>
        <source>topology dump needs one FILE</source>
        <translation>topology dump necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>topology check needs one FILE</source>
        <translation>topology check necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>topology rekey needs IN and OUT</source>
        <translation>topology rekey necesita ENTRADA y SALIDA</translation>
    </message>
    <message>
        <source>the new passphrase is empty; the drawing would be written without encryption</source>
        <translation>la nueva frase de paso está vacía; el dibujo se escribiría sin cifrar</translation>
    </message>
    <message>
        <source>the output</source>
        <translation>la salida</translation>
    </message>
    <message>
        <source>unknown topology command &quot;%1&quot;%2</source>
        <translation>orden de topology desconocida &quot;%1&quot;%2</translation>
    </message>
    <message>
        <source>trace needs what to do: to-pcapng</source>
        <translation>trace necesita una acción: to-pcapng</translation>
    </message>
    <message>
        <source>unknown trace action &quot;%1&quot;</source>
        <translation>acción de trace desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>to-pcapng takes a trace and an output file</source>
        <translation>to-pcapng necesita una traza y un archivo de salida</translation>
    </message>
    <message>
        <source>%1 is the trace being read; write the capture elsewhere</source>
        <translation>%1 es la traza que se lee; escriba la captura en otro sitio</translation>
    </message>
    <message>
        <source>%1 holds no frame</source>
        <translation>%1 no contiene ninguna trama</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 frames of %3 port(s)</source>
        <translation>%1: %2 tramas de %3 puerto(s)</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s</source>
        <translation>%1 no terminó en %2 s</translation>
    </message>
    <message>
        <source>%1 failed (exit status %2)%3</source>
        <translation>%1 falló (estado de salida %2)%3</translation>
    </message>
    <message>
        <source>%1: the udev rule %2 is in place.</source>
        <translation>%1: la regla udev %2 está puesta.</translation>
    </message>
    <message>
        <source>Hint: for the adapter of %1, &apos;%2&apos; writes %3%4:
%5</source>
        <translation>Consejo: para el adaptador de %1, &apos;%2&apos; escribe %3%4:
%5</translation>
    </message>
    <message>
        <source> (replacing what it holds now)</source>
        <translation> (reemplazando lo que contiene ahora)</translation>
    </message>
    <message>
        <source>no USB serial adapter found: plug the processor in or name its port with --port</source>
        <translation>no se encontró ningún adaptador serie USB: conecte el procesador o indique su puerto con --port</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is never replaced</source>
        <translation>%1 no es un archivo normal; nunca se reemplaza</translation>
    </message>
    <message>
        <source>%1 exists and holds another rule; give --yes to replace it</source>
        <translation>%1 existe y contiene otra regla; --yes la reemplaza</translation>
    </message>
    <message>
        <source>the udev rules folder %1 does not exist: is udev installed?</source>
        <translation>la carpeta de reglas udev %1 no existe: ¿está instalado udev?</translation>
    </message>
    <message>
        <source>%1 is in place:
%2</source>
        <translation>%1 está puesto:
%2</translation>
    </message>
    <message>
        <source>The rule for %1 goes into %2:
%3</source>
        <translation>La regla de %1 va en %2:
%3</translation>
    </message>
    <message>
        <source>%1 can be written by root only; run
  %2</source>
        <translation>solo root puede escribir %1; ejecute
  %2</translation>
    </message>
    <message>
        <source>%1 could not be run (%2): udev reads the new rule by itself at the next device event; unplug the adapter and plug it in again.</source>
        <translation>%1 no se pudo ejecutar (%2): udev leerá la nueva regla por sí mismo en el próximo evento de dispositivo; desconecte el adaptador y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>%1; the rule is written: unplug the adapter and plug it in again</source>
        <translation>%1; la regla está escrita: desconecte el adaptador y vuelva a conectarlo</translation>
    </message>
    <message>
        <source>udev reloaded its rules; the adapter&apos;s port now follows them.</source>
        <translation>udev recargó sus reglas; el puerto del adaptador las sigue ahora.</translation>
    </message>
    <message>
        <source>%1 is a port on a serial server; a udev rule belongs on the computer that the adapter is plugged into</source>
        <translation>%1 es un puerto de un servidor serie; una regla udev va en el ordenador al que está conectado el adaptador</translation>
    </message>
    <message>
        <source>%1 does not exist: is the adapter plugged in?</source>
        <translation>%1 no existe: ¿está conectado el adaptador?</translation>
    </message>
    <message>
        <source>%1 is a pseudo-terminal, not a USB serial adapter: it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 es un pseudoterminal, no un adaptador serie USB: no tiene ID USB de fabricante y producto para una regla udev</translation>
    </message>
    <message>
        <source>%1 (%2) is not a device on a bus (%3 has no device): it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 (%2) no es un dispositivo en un bus (%3 no tiene dispositivo): no tiene ID USB de fabricante y producto para una regla udev</translation>
    </message>
    <message>
        <source>%1: the USB IDs in %2 are not four hex digits each (&quot;%3&quot;, &quot;%4&quot;)</source>
        <translation>%1: los ID USB en %2 no tienen cuatro cifras hexadecimales cada uno (&quot;%3&quot;, &quot;%4&quot;)</translation>
    </message>
    <message>
        <source>%1 (%2) is not on USB: it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 (%2) no está en USB: no tiene ID USB de fabricante y producto para una regla udev</translation>
    </message>
    <message>
        <source>Service password changed. It is kept as a salted hash in %1 (section [settings], key %2).</source>
        <translation>Contraseña de servicio cambiada. Se guarda como hash con sal en %1 (sección [settings], clave %2).</translation>
    </message>
    <message>
        <source>the capture</source>
        <translation>la captura</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing was written</source>
        <translation>no se puede escribir %1: %2; no se escribió nada</translation>
    </message>
    <message>
        <source> (did you mean --%1?)</source>
        <translation> (¿quería decir --%1?)</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port necesita un nombre de puerto</translation>
    </message>
    <message>
        <source>--baud needs a positive whole number, not &quot;%1&quot;</source>
        <translation>--baud necesita un número entero positivo, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--timeout needs seconds from 0 to 86400, not &quot;%1&quot;</source>
        <translation>--timeout necesita segundos de 0 a 86400, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli </source>
        <translation>Uso: kelvo-cli </translation>
    </message>
    <message>
        <source>name the port with --port P</source>
        <translation>indique el puerto con --port P</translation>
    </message>
    <message>
        <source>this command takes one --port</source>
        <translation>esta orden admite un solo --port</translation>
    </message>
    <message>
        <source>the settings file %1</source>
        <translation>el archivo de ajustes %1</translation>
    </message>
    <message>
        <source>%1 %2 is the same file as %3; an output is never a file the command reads or writes otherwise</source>
        <translation>%1 %2 es el mismo archivo que %3; una salida nunca es un archivo que la orden lee o escribe de otro modo</translation>
    </message>
    <message>
        <source>%1 %2 exists; give --yes to replace it</source>
        <translation>%1 %2 existe; --yes lo reemplaza</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>stopped by %1 at the question whether to replace %2</source>
        <translation>detenido por %1 en la pregunta de si reemplazar %2</translation>
    </message>
    <message>
        <source>%1 exists; not replaced</source>
        <translation>%1 existe; no se reemplazó</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli [options] COMMAND [words]

Services the processor over its USB serial port.

Commands:
</source>
        <translation>Uso: kelvo-cli [opciones] ORDEN [palabras]

Mantiene el procesador a través de su puerto serie USB.

Órdenes:
</translation>
    </message>
    <message>
        <source>
Options for every command:
</source>
        <translation>
Opciones de todas las órdenes:
</translation>
    </message>
    <message>
        <source>
Each wait for the processor is bounded: 5 s for an answer unless --timeout S says
otherwise (test: 1 s; flash: 10 s for each reply during the update).
Ctrl-C (or SIGTERM, SIGHUP) stops a command wherever it is: the processor gets
SIGNOFF, the command says where it stopped and exits 130; a second Ctrl-C ends it at once.
Files: an output (-o, --report, --trace) is never a file the command also reads, never
a link, a FIFO or a device, and an existing one is replaced only with --yes.
Logs: --trace FILE or -v; or QT_LOGGING_RULES=&quot;kelvo.link.frames.debug=true&quot; (frames),
&quot;kelvo.link.debug=true&quot;, &quot;kelvo.firmware.debug=true&quot;, &quot;kelvo.presets.debug=true&quot;.

Exit status: 0 done, 1 the processor did not answer or the link failed, 2 usage or bad
input (nothing was sent), 130 interrupted.
`kelvo-cli COMMAND --help` tells more about a command.
</source>
        <translation>
Cada espera al procesador está acotada: 5 s por respuesta salvo que --timeout S
diga otra cosa (test: 1 s; flash: 10 s por cada respuesta durante la actualización).
Ctrl-C (o SIGTERM, SIGHUP) detiene una orden esté donde esté: el procesador recibe
SIGNOFF, la orden dice dónde se detuvo y sale con 130; un segundo Ctrl-C la termina al instante.
Archivos: una salida (-o, --report, --trace) nunca es un archivo que la orden también lee, nunca
un enlace, un FIFO ni un dispositivo, y una existente solo se reemplaza con --yes.
Registros: --trace ARCHIVO o -v; o QT_LOGGING_RULES=&quot;kelvo.link.frames.debug=true&quot; (tramas),
&quot;kelvo.link.debug=true&quot;, &quot;kelvo.firmware.debug=true&quot;, &quot;kelvo.presets.debug=true&quot;.

Estado de salida: 0 hecho, 1 el procesador no respondió o falló el enlace, 2 uso o
entrada incorrecta (no se envió nada), 130 interrumpido.
`kelvo-cli ORDEN --help` dice más sobre una orden.
</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli %1

%2
</source>
        <translation>Uso: kelvo-cli %1

%2
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Opciones:
</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>La contraseña es incorrecta</translation>
    </message>
    <message>
        <source>Refuse empty input!</source>
        <translation>¡Entrada vacía rechazada!</translation>
    </message>
    <message>
        <source>a preset name has at most %1 characters</source>
        <translation>un nombre de preset tiene como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>a preset name holds only plain ASCII characters</source>
        <translation>un nombre de preset solo lleva caracteres ASCII simples</translation>
    </message>
    <message>
        <source>restore needs one all-presets file (or --saved [N])</source>
        <translation>restore necesita un archivo de todos los presets (o --saved [N])</translation>
    </message>
    <message>
        <source>the history was not written: %1</source>
        <translation>el historial no se escribió: %1</translation>
    </message>
    <message>
        <source>restore --saved takes at most one number</source>
        <translation>restore --saved admite como máximo un número</translation>
    </message>
    <message>
        <source>restore --saved N needs N from 1 (the newest)</source>
        <translation>restore --saved N necesita N a partir de 1 (la más reciente)</translation>
    </message>
    <message>
        <source>no presets were saved before an update of %1 (in %2)</source>
        <translation>no se guardaron presets antes de una actualización de %1 (en %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n saved backup(s) in %2; there is no number %3</source>
        <translation>
            <numerusform>%1 tiene %n copia de seguridad guardada en %2; no existe el número %3</numerusform>
            <numerusform>%1 tiene %n copias de seguridad guardadas en %2; no existe el número %3</numerusform>
        </translation>
    </message>
    <message>
        <source>restoring %1 (saved backup %2 of %3 for %4)</source>
        <translation>restaurando %1 (copia de seguridad %2 de %3 para %4)</translation>
    </message>
    <message>
        <source>Service only: the processor is in its loader and cannot send its presets; no backup is taken</source>
        <translation>Solo servicio: el procesador está en su cargador y no puede enviar sus presets; no se hace copia de seguridad</translation>
    </message>
    <message>
        <source>--no-backup: the presets are not saved before the update</source>
        <translation>--no-backup: los presets no se guardan antes de la actualización</translation>
    </message>
    <message>
        <source>%1: presets saved to %2</source>
        <translation>%1: presets guardados en %2</translation>
    </message>
    <message>
        <source>history takes no words</source>
        <translation>history no admite palabras</translation>
    </message>
    <message>
        <source>--last needs a whole number from 1</source>
        <translation>--last necesita un número entero a partir de 1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of %1 could not be read and were skipped</source>
        <translation>
            <numerusform>%n línea de %1 no se pudo leer y se omitió</numerusform>
            <numerusform>%n líneas de %1 no se pudieron leer y se omitieron</numerusform>
        </translation>
    </message>
    <message>
        <source>--fix and --unfix undo each other; give one</source>
        <translation>--fix y --unfix se anulan entre sí; indique uno</translation>
    </message>
    <message>
        <source>nothing was saved to %1</source>
        <translation>no se guardó nada en %1</translation>
    </message>
    <message>
        <source>Preset %1 uploaded from %2.</source>
        <translation>Preset %1 cargado desde %2.</translation>
    </message>
    <message>
        <source>Preset %1 reset.</source>
        <translation>Preset %1 restablecido.</translation>
    </message>
    <message>
        <source>Preset %1 renamed to %2.</source>
        <translation>Preset %1 renombrado como %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _)</source>
        <translation>«%1» no es un nombre de tabla simple (letras, dígitos y _)</translation>
    </message>
    <message>
        <source>topology recover needs FILE and OUT</source>
        <translation>topology recover necesita ARCHIVO y SALIDA</translation>
    </message>
    <message>
        <source>OUT is the journal of FILE</source>
        <translation>SALIDA es el diario de ARCHIVO</translation>
    </message>
    <message>
        <source>topology example needs one FILE</source>
        <translation>topology example necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>the passphrase is empty; the drawing would be written without encryption</source>
        <translation>la frase de paso está vacía; el dibujo se escribiría sin cifrar</translation>
    </message>
    <message>
        <source>cannot write the example drawing: %1</source>
        <translation>no se puede escribir el dibujo de ejemplo: %1</translation>
    </message>
    <message>
        <source>Wrote %1: an example drawing of %2 modules and %3 lines.</source>
        <translation>Escrito %1: un dibujo de ejemplo de %2 módulos y %3 líneas.</translation>
    </message>
    <message>
        <source>topology needs dump, check, rekey, recover or example</source>
        <translation>topology necesita dump, check, rekey, recover o example</translation>
    </message>
    <message>
        <source>%1 frame(s) longer than %2 bytes (the first on line %3) keep only their first %2 bytes in %4: Wireshark reads no longer packet</source>
        <translation>%1 trama(s) de más de %2 bytes (la primera en la línea %3) conservan solo sus primeros %2 bytes en %4: Wireshark no lee paquetes más largos</translation>
    </message>
    <message>
        <source>nothing to fix on Windows: COM ports need no rule; an adapter that needs its maker&apos;s driver is named without --fix</source>
        <translation>nada que arreglar en Windows: los puertos COM no necesitan regla; un adaptador que necesita el controlador de su fabricante se indica sin --fix</translation>
    </message>
    <message>
        <source>the udev rules folder %1 is a symbolic link (to %2); no rule is written through it</source>
        <translation>la carpeta de reglas de udev %1 es un enlace simbólico (a %2); no se escribe ninguna regla a través de él</translation>
    </message>
    <message>
        <source>Writing %1:
%2</source>
        <translation>Escribiendo %1:
%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is left as it is</source>
        <translation>%1 no es un archivo normal; se deja como está</translation>
    </message>
    <message>
        <source>%1 holds a rule that kelvo-cli did not write; give --yes to remove it</source>
        <translation>%1 contiene una regla que kelvo-cli no escribió; indique --yes para eliminarla</translation>
    </message>
    <message>
        <source>No udev rule of kelvo-cli doctor --fix is in %1.</source>
        <translation>No hay ninguna regla de udev de kelvo-cli doctor --fix en %1.</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>no se puede eliminar %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Eliminado %1.</translation>
    </message>
    <message>
        <source>%1 could not be run (%2): udev forgets the rule at its next start; unplug the adapter and plug it in again.</source>
        <translation>%1 no se pudo ejecutar (%2): udev olvida la regla en su próximo inicio; desconecte el adaptador y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>%1; the rule is removed: unplug the adapter and plug it in again</source>
        <translation>%1; la regla se ha eliminado: desconecte el adaptador y vuelva a conectarlo</translation>
    </message>
    <message>
        <source>udev reloaded its rules; the adapter&apos;s port is back to the system&apos;s own.</source>
        <translation>udev recargó sus reglas; el puerto del adaptador vuelve a las del sistema.</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Saves all 16 Global Presets into one all-presets file.</source>
        <translation>Guarda los 16 presets globales en un archivo de todos los presets.</translation>
    </message>
    <message>
        <source>Asks the processor for every preset and writes the 4832-byte all-presets file under exactly the name given (by convention NAME.ept). An existing FILE is replaced only with --yes or after a question on a terminal; otherwise, and for anything but a regular file, exit status 2 before anything is sent. The file is written only when every slot arrived and each reply is a preset that restore would take; otherwise exit status 1 and FILE is left as it was. Each reply is awaited for --timeout S (5 s).
Exit status: 0 written, 1 no answer or not written, 2 usage, 130 interrupted.</source>
        <translation>Pide cada preset al procesador y escribe el archivo de todos los presets de 4832 bytes exactamente con el nombre dado (por convención NOMBRE.ept). Un ARCHIVO existente solo se reemplaza con --yes o tras una pregunta en un terminal; si no, y para todo lo que no sea un archivo normal, estado de salida 2 antes de enviar nada. El archivo solo se escribe si llegaron todas las ranuras y cada respuesta es un preset que restore aceptaría; si no, estado de salida 1 y ARCHIVO queda como estaba. Cada respuesta se espera --timeout S (5 s).
Estado de salida: 0 escrito, 1 sin respuesta o no escrito, 2 uso, 130 interrumpido.</translation>
    </message>
    <message>
        <source>The file to write.</source>
        <translation>El archivo que se escribe.</translation>
    </message>
    <message>
        <source>Uploads an all-presets file into the processor.</source>
        <translation>Carga un archivo de todos los presets en el procesador.</translation>
    </message>
    <message>
        <source>Tests the connection (&quot;Test USB&quot;).</source>
        <translation>Prueba la conexión (&quot;Test USB&quot;).</translation>
    </message>
    <message>
        <source>Sends USBTEST and waits for the processor&apos;s answer, 1 s unless --timeout S says otherwise.
Exit status 0 when it answered, 1 when not.</source>
        <translation>Envía USBTEST y espera la respuesta del procesador, 1 s salvo que --timeout S diga otra cosa.
Estado de salida 0 si respondió, 1 si no.</translation>
    </message>
    <message>
        <source>Resets the processor&apos;s PIN to the default PIN.</source>
        <translation>Restablece el PIN del procesador al PIN por defecto.</translation>
    </message>
    <message>
        <source>Sends PINRESET with the digits of the defaultPin setting (config.ini, section [settings], 6874 when not set; any other value than four digits, or a settings file that cannot be read, is refused with exit status 2, nothing sent) and waits for the answer, 5 s unless --timeout S says otherwise. --config FILE reads the settings from FILE.</source>
        <translation>Envía PINRESET con las cifras del ajuste defaultPin (config.ini, sección [settings], 6874 si no está puesto; cualquier otro valor que no sean cuatro cifras, o un archivo de ajustes que no se pueda leer, se rechaza con estado de salida 2, sin enviar nada) y espera la respuesta, 5 s salvo que --timeout S diga otra cosa. --config ARCHIVO lee los ajustes de ARCHIVO.</translation>
    </message>
    <message>
        <source>Settings file (default: config.ini).</source>
        <translation>Archivo de ajustes (por defecto: config.ini).</translation>
    </message>
    <message>
        <source>Says what could keep each serial port from opening.</source>
        <translation>Dice qué podría impedir que se abra cada puerto serie.</translation>
    </message>
    <message>
        <source>Write the udev rule for each USB serial adapter and reload udev.</source>
        <translation>Escribir la regla udev de cada adaptador serie USB y recargar udev.</translation>
    </message>
    <message>
        <source>Read the service password from the first line of FILE.</source>
        <translation>Leer la contraseña de servicio de la primera línea de ARCHIVO.</translation>
    </message>
    <message>
        <source>Writes a firmware image into one or more processors.</source>
        <translation>Escribe una imagen de firmware en uno o varios procesadores.</translation>
    </message>
    <message>
        <source>&quot;Service only&quot; update.</source>
        <translation>Actualización &quot;Solo servicio&quot;.</translation>
    </message>
    <message>
        <source>Write a JSON record to FILE.</source>
        <translation>Escribir un informe JSON en ARCHIVO.</translation>
    </message>
    <message>
        <source>Changes the password of the &quot;Service only&quot; update.</source>
        <translation>Cambia la contraseña de la actualización &quot;Solo servicio&quot;.</translation>
    </message>
    <message>
        <source>The Mender Update Module kelvo-processor and its inventory.</source>
        <translation>El módulo de actualización de Mender kelvo-processor y su inventario.</translation>
    </message>
    <message>
        <source>Mender runs /usr/share/mender/modules/v3/kelvo-processor for each state of a
deployment, and that calls this command. The processors are the ports listed in
/etc/kelvo/mender-processors (or the file named by KELVO_MENDER_CONF), one a line:
a device path, rfc2217://HOST:PORT or socket://HOST:PORT; &apos;#&apos; starts a comment;
service-password-file = PATH and settings = PATH serve &quot;Service only&quot; artifacts.
The state lives in /var/lib/kelvo-mender (or KELVO_MENDER_STATE).
Download checks the image as flash does, before any processor is touched.
ArtifactInstall backs up the presets of every processor, then flashes all at once.
ArtifactCommit keeps the image as each processor&apos;s committed image.
SupportsRollback answers Yes when every processor has one (and a preset backup).
ArtifactRollback re-flashes each processor that took the new image with its
committed image and restores its presets. ArtifactFailure writes
last-failure.json; Cleanup removes what the deployment left.
`mender inventory` prints kelvo_processor=PORT, whether it answers the connection
test and the SHA-256 of its committed image.</source>
        <translation>Mender ejecuta /usr/share/mender/modules/v3/kelvo-processor en cada estado de un
despliegue, y este llama a esta orden. Los procesadores son los puertos listados en
/etc/kelvo/mender-processors (o el archivo indicado en KELVO_MENDER_CONF), uno por línea:
una ruta de dispositivo, rfc2217://HOST:PORT o socket://HOST:PORT; &apos;#&apos; inicia un comentario;
service-password-file = RUTA y settings = RUTA sirven a los artefactos &quot;Solo servicio&quot;.
El estado vive en /var/lib/kelvo-mender (o KELVO_MENDER_STATE).
Download comprueba la imagen como flash, antes de tocar ningún procesador.
ArtifactInstall hace copia de seguridad de los presets de cada procesador y luego los flashea todos a la vez.
ArtifactCommit guarda la imagen como imagen confirmada de cada procesador.
SupportsRollback responde Sí si cada procesador tiene una (y una copia de seguridad de presets).
ArtifactRollback vuelve a flashear cada procesador que tomó la nueva imagen con su
imagen confirmada y restaura sus presets. ArtifactFailure escribe
last-failure.json; Cleanup quita lo que dejó el despliegue.
`mender inventory` imprime kelvo_processor=PORT, si responde a la prueba de
conexión y el SHA-256 de su imagen confirmada.</translation>
    </message>
    <message>
        <source>Lists the serial ports.</source>
        <translation>Lista los puertos serie.</translation>
    </message>
    <message>
        <source>Follow ports as they come and go.</source>
        <translation>Seguir los puertos cuando aparecen y desaparecen.</translation>
    </message>
    <message>
        <source>Lists, downloads, uploads, resets and renames single Global Presets.</source>
        <translation>Lista, descarga, carga, restablece y renombra presets globales individuales.</translation>
    </message>
    <message>
        <source>list            the 16 presets as &quot;000.&quot; to &quot;015.&quot; with their names; with --json each slot&apos;s name and the four bytes after it
get SLOT -o F   downloads the preset of SLOT (0-15) into the single preset file F (317 bytes, by convention NAME.preset), written under exactly that name; an existing F is replaced only with --yes or after a question on a terminal, else exit status 2 before anything is sent
put F           uploads the single preset file F into the slot named inside it; asks first (--yes); a file that is not a sound preset (size, header, slot, checksum) is refused with exit status 2 before anything is sent
reset SLOT      resets the preset of SLOT
rename SLOT N   renames the preset of SLOT to N (at most 9 characters, upper case)
Each wait for the processor is bounded by --timeout S (5 s); --yes answers the questions.
Exit status: 0 done, 1 no answer or the file could not be written, 2 usage or bad file, 130 interrupted.</source>
        <translation>list            los 16 presets como &quot;000.&quot; a &quot;015.&quot; con sus nombres; con --json el nombre de cada ranura y los cuatro bytes que lo siguen
get SLOT -o F   descarga el preset de SLOT (0-15) en el archivo de preset individual F (317 bytes, por convención NOMBRE.preset), escrito exactamente con ese nombre; un F existente solo se reemplaza con --yes o tras una pregunta en un terminal, si no estado de salida 2 antes de enviar nada
put F           carga el archivo de preset individual F en la ranura que indica; pregunta antes (--yes); un archivo que no sea un preset íntegro (tamaño, cabecera, ranura, suma de control) se rechaza con estado de salida 2 antes de enviar nada
reset SLOT      restablece el preset de SLOT
rename SLOT N   renombra el preset de SLOT a N (como máximo 9 caracteres, en mayúsculas)
Cada espera al procesador está acotada por --timeout S (5 s); --yes responde las preguntas.
Estado de salida: 0 hecho, 1 sin respuesta o no se pudo escribir el archivo, 2 uso o archivo incorrecto, 130 interrumpido.</translation>
    </message>
    <message>
        <source>Read the passphrase from the first line of FILE.</source>
        <translation>Leer la frase de paso de la primera línea de ARCHIVO.</translation>
    </message>
    <message>
        <source>rekey: the new passphrase, first line of FILE.</source>
        <translation>rekey: la nueva frase de paso, primera línea de ARCHIVO.</translation>
    </message>
    <message>
        <source>Converts a trace into a capture for Wireshark and tshark.</source>
        <translation>Convierte una traza en una captura para Wireshark y tshark.</translation>
    </message>
    <message>
        <source>For every serial port present and every --port: whether the device exists, whether your user may read and write it (its group), which other processes hold it open, and whether ModemManager or brltty is running. Only processes whose descriptors you may read are searched, so run it with sudo to see every holder. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most); a server set to drop its old user for a new one ends a session in progress. The exit status is 0 whatever is found.

For each USB serial adapter it also shows the udev rule that --fix writes into /etc/udev/rules.d/ (as root; otherwise it prints the sudo line to run): the adapter&apos;s vendor and product ID from sysfs, TAG+=&quot;uaccess&quot; (the user at the seat may use the port), ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; (ModemManager leaves it alone), GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;. udev then reloads its rules (udevadm control --reload, udevadm trigger). A file there with another rule is replaced only with --yes. --fix takes the adapters named with --port, else every one present; a pseudo-terminal or a serial server&apos;s port has no USB IDs and is refused (exit status 2). With --fix the exit status is 0 when the rules are in place, 1 when they could not be written or loaded, 2 when a port has no adapter.
--unfix removes the rules --fix wrote (those of the adapters named with --port, else every one in the folder) and reloads udev; a file there that kelvo-cli did not write is removed only with --yes, a symbolic link never. Exit status 0 when none is left, 1 when one could not be removed, 2 as for --fix.
KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR and KELVO_UDEVADM replace /sys, /etc/udev/rules.d and udevadm (for tests).</source>
        <translation>Para cada puerto serie presente y cada --port: si el dispositivo existe, si su usuario puede leerlo y escribirlo (su grupo), qué otros procesos lo tienen abierto y si ModemManager o brltty están en marcha. Solo se examinan los procesos cuyos descriptores puede leer; ejecútelo con sudo para ver todos. Un puerto de un servidor serie (--port rfc2217://HOST:PORT o socket://HOST:PORT) se resuelve y se conecta una vez (3 s como máximo); un servidor configurado para echar al usuario anterior por uno nuevo termina una sesión en curso. El estado de salida es 0 encuentre lo que encuentre.

Para cada adaptador serie USB también muestra la regla udev que --fix escribe en /etc/udev/rules.d/ (como root; si no, imprime la línea sudo que hay que ejecutar): el ID de fabricante y de producto del adaptador según sysfs, TAG+=&quot;uaccess&quot; (el usuario del puesto puede usar el puerto), ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; (ModemManager lo deja en paz), GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;. Después udev recarga sus reglas (udevadm control --reload, udevadm trigger). Un archivo allí con otra regla solo se reemplaza con --yes. --fix toma los adaptadores indicados con --port, si no todos los presentes; un pseudoterminal o el puerto de un servidor serie no tiene ID USB y se rechaza (estado de salida 2). Con --fix el estado de salida es 0 si las reglas están puestas, 1 si no se pudieron escribir o cargar, 2 si un puerto no tiene adaptador.
--unfix quita las reglas que escribió --fix (las de los adaptadores indicados con --port, si no todas las de la carpeta) y recarga udev; un archivo allí que kelvo-cli no escribió solo se quita con --yes, un enlace simbólico nunca. Estado de salida 0 si no queda ninguna, 1 si una no se pudo quitar, 2 como con --fix.
KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR y KELVO_UDEVADM sustituyen /sys, /etc/udev/rules.d y udevadm (para pruebas).</translation>
    </message>
    <message>
        <source>Remove the udev rules --fix wrote and reload udev.</source>
        <translation>Quitar las reglas udev que escribió --fix y recargar udev.</translation>
    </message>
    <message>
        <source>The new password is asked for twice on the terminal without echo, or read
from the first line of --password-file. Only a salted hash is stored, in
the settings file (--config FILE, else config.ini); until one is stored
there, the factory password unlocks &quot;Service only&quot;.</source>
        <translation>La nueva contraseña se pide dos veces en el terminal sin eco, o se lee
de la primera línea de --password-file. Solo se guarda un hash con sal, en
el archivo de ajustes (--config ARCHIVO, si no config.ini); mientras no haya uno guardado
allí, la contraseña de fábrica abre &quot;Solo servicio&quot;.</translation>
    </message>
    <message>
        <source>Reads, checks, re-keys and recovers a topology drawing file, or writes an example.</source>
        <translation>Lee, comprueba, vuelve a cifrar y recupera un archivo de dibujo de topología, o escribe un ejemplo.</translation>
    </message>
    <message>
        <source>dump FILE: prints the module rows, then the line rows, one a line (JSON events module and line with --json).
check FILE: deciphers the file and runs SQLite&apos;s integrity check; exit status 1 when the file is damaged, 2 when it is whole but not a drawing.
rekey IN OUT: writes IN, read under the passphrase, to OUT under the new passphrase; with the same passphrase OUT is a verbatim copy. OUT is never IN nor any other file named (exit status 2); an existing OUT is replaced only with --yes or after a question on a terminal, written beside it and renamed into place, and never through a symbolic link.
recover FILE OUT: a save that broke off leaves a journal (FILE-journal) beside FILE, which dump, check, rekey and the editor&apos;s Load refuse to roll back because reading never writes. recover rolls it back into OUT, under the same passphrase, and leaves FILE and its journal as they are. OUT follows the rules of rekey.
A drawing is the two tables of the store as the store makes them, nothing else (no other table, view, trigger or index), with at most 10000 module rows and 100000 line rows, in a file of at most 48 MiB; anything else is not a drawing.
example FILE: writes a small drawing (three modules, two lines) under the passphrase, to try the other commands and the editor with; an existing FILE is replaced as OUT of rekey is.
The passphrase is the topology/passphrase setting of the config file (default built in), or the first line of --passphrase-file; the new one the first line of --new-passphrase-file, else the setting. Passphrases are never taken from the command line.
A new passphrase that is empty is refused (it would write the drawing unenciphered).
Files to read must be regular files; an empty file is not a drawing.
Exit status: 0 done (check: no damage), 1 damaged (check) or not written (rekey, recover), 2 a file that cannot be opened as a drawing (missing, not a regular file, empty, wrong passphrase, not a drawing, too many rows, a journal to roll back; recover: no journal to roll back) or another usage error.</source>
        <translation>dump ARCHIVO: imprime las filas de módulos y luego las de líneas, una por línea (eventos JSON module y line con --json).
check ARCHIVO: descifra el archivo y ejecuta la comprobación de integridad de SQLite; estado de salida 1 si el archivo está dañado, 2 si está entero pero no es un dibujo.
rekey ENTRADA SALIDA: escribe ENTRADA, leída con la frase de paso, en SALIDA con la nueva frase de paso; con la misma frase SALIDA es una copia literal. SALIDA nunca es ENTRADA ni otro archivo indicado (estado de salida 2); una SALIDA existente solo se reemplaza con --yes o tras una pregunta en un terminal, se escribe al lado y se renombra en su sitio, y nunca a través de un enlace simbólico.
recover ARCHIVO SALIDA: un guardado interrumpido deja un diario (ARCHIVO-journal) junto a ARCHIVO, que dump, check, rekey y la carga del editor se niegan a deshacer porque leer nunca escribe. recover lo deshace en SALIDA, con la misma frase de paso, y deja ARCHIVO y su diario como están. SALIDA sigue las reglas de rekey.
Un dibujo son las dos tablas del almacén tal como este las crea, nada más (ninguna otra tabla, vista, disparador ni índice), con como máximo 10000 filas de módulos y 100000 filas de líneas, en un archivo de como máximo 48 MiB; todo lo demás no es un dibujo.
example ARCHIVO: escribe un dibujo pequeño (tres módulos, dos líneas) con la frase de paso, para probar con él las demás órdenes y el editor; un ARCHIVO existente se reemplaza como la SALIDA de rekey.
La frase de paso es el ajuste topology/passphrase del archivo de configuración (valor incorporado por defecto) o la primera línea de --passphrase-file; la nueva, la primera línea de --new-passphrase-file, si no el ajuste. Las frases de paso nunca se toman de la línea de órdenes.
Una frase de paso nueva vacía se rechaza (escribiría el dibujo sin cifrar).
Los archivos que se leen deben ser archivos normales; un archivo vacío no es un dibujo.
Estado de salida: 0 hecho (check: sin daños), 1 dañado (check) o no escrito (rekey, recover), 2 un archivo que no se puede abrir como dibujo (falta, no es un archivo normal, vacío, frase de paso errónea, no es un dibujo, demasiadas filas, un diario que deshacer; recover: ningún diario que deshacer) u otro error de uso.</translation>
    </message>
    <message>
        <source>dump, check: line table (default LineTable).</source>
        <translation>dump, check: tabla de líneas (LineTable por defecto).</translation>
    </message>
    <message>
        <source>dump, check: module table (default DeviceModTable).</source>
        <translation>dump, check: tabla de módulos (DeviceModTable por defecto).</translation>
    </message>
    <message>
        <source>TRACE is a trace of kelvo-cli --trace, kelvo-sim --trace or the window&apos;s support log. OUT gets a pcapng capture: one interface per port (link type USER0, named after the port), one packet per frame, outbound when the host sent it and inbound when the processor did, time from the trace&apos;s milliseconds. The trace is read a line at a time; a line longer than 1 MiB, a port name longer than 65535 bytes or a time beyond 2^64 microseconds is refused, and a frame longer than 262144 bytes keeps only its first 262144 bytes (exit status 1). An existing OUT is replaced only with --yes; OUT is never the trace itself. The Lua dissector of kelvo-tools (kelvo.lua) decodes the frames: wireshark -X lua_script:kelvo.lua OUT.</source>
        <translation>TRACE es una traza de kelvo-cli --trace, kelvo-sim --trace o el registro de soporte de la ventana. SALIDA recibe una captura pcapng: una interfaz por puerto (tipo de enlace USER0, con el nombre del puerto), un paquete por trama, saliente si la envió el equipo y entrante si la envió el procesador, con la hora de los milisegundos de la traza. La traza se lee línea a línea; una línea de más de 1 MiB, un nombre de puerto de más de 65535 bytes o una hora más allá de 2^64 microsegundos se rechaza, y una trama de más de 262144 bytes conserva solo sus primeros 262144 bytes (estado de salida 1). Una SALIDA existente solo se reemplaza con --yes; SALIDA nunca es la propia traza. El disector Lua de kelvo-tools (kelvo.lua) decodifica las tramas: wireshark -X lua_script:kelvo.lua SALIDA.</translation>
    </message>
    <message>
        <source>Serial port (repeatable): a device, or a serial server&apos;s port rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>Puerto serie (repetible): un dispositivo, o el puerto de un servidor serie rfc2217://HOST:PORT o socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>Baud rate (default 57600).</source>
        <translation>Velocidad en baudios (57600 por defecto).</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout.</source>
        <translation>Un objeto JSON por línea en stdout.</translation>
    </message>
    <message>
        <source>Seconds to wait for each answer.</source>
        <translation>Segundos de espera por cada respuesta.</translation>
    </message>
    <message>
        <source>Answer Yes to every question (and replace an existing output: -o, --report, --trace).</source>
        <translation>Responder Sí a cada pregunta (y reemplazar una salida existente: -o, --report, --trace).</translation>
    </message>
    <message>
        <source>Write every frame (hex), stage and check to FILE, with milliseconds.</source>
        <translation>Escribir cada trama (hex), etapa y comprobación en ARCHIVO, con milisegundos.</translation>
    </message>
    <message>
        <source>The same trace on stderr.</source>
        <translation>La misma traza en stderr.</translation>
    </message>
    <message>
        <source>Show help.</source>
        <translation>Mostrar la ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>Sends the 16 presets of FILE slot by slot, each after the processor has acknowledged the one before. A file that is not 16 sound presets (size, headers, slots 0 to 15 in order, checksums) is refused with exit status 2 before anything is sent. Each acknowledgement is awaited for --timeout S (5 s); --yes answers the question (without a terminal and without --yes nothing is sent: exit status 1).
--saved [N] restores the Nth newest (1, the default, is the newest) of the presets saved before an update of the processor on --port, from $XDG_DATA_HOME/kelvo-updater/backups/KEY/.
Exit status: 0 all 16 acknowledged, 1 no answer or not confirmed, 2 usage or bad file, 130 interrupted.</source>
        <translation>Envía los 16 presets de ARCHIVO ranura por ranura, cada uno cuando el procesador ha confirmado el anterior. Un archivo que no sea 16 presets íntegros (tamaño, cabeceras, ranuras 0 a 15 en orden, sumas de control) se rechaza con estado de salida 2 antes de enviar nada. Cada confirmación se espera --timeout S (5 s); --yes responde la pregunta (sin terminal y sin --yes no se envía nada: estado de salida 1).
--saved [N] restaura la N-ésima más reciente (1, el valor predeterminado, es la más reciente) de las copias de seguridad de presets hechas antes de una actualización del procesador en --port, desde $XDG_DATA_HOME/kelvo-updater/backups/KEY/.
Estado de salida: 0 las 16 confirmadas, 1 sin respuesta o no confirmado, 2 uso o archivo incorrecto, 130 interrumpido.</translation>
    </message>
    <message>
        <source>Restore a backup saved before an update.</source>
        <translation>Restaurar una copia de seguridad guardada antes de una actualización.</translation>
    </message>
    <message>
        <source>The image is sent in 1024-byte blocks, each when the processor asks for it. The
processor addresses at most 255 blocks, and an image always takes one block more than
its whole kilobytes, so images of 261120 bytes (256 blocks) or more are refused
before anything is sent; 261119 bytes (255 blocks) is the largest. With several
--port options all processors are updated at once, one progress line each.
--service runs the &quot;Service only&quot; update, which needs the service password (asked
on the terminal without echo, or the first line of --password-file).
The update fails when it makes no progress within --timeout S (default 10 s; a
repeated block request or other traffic is no progress) or when the processor ends
it before it has asked for every block, naming the stage and the last block.
Ctrl-C or SIGTERM stops at the block in flight, sends SIGNOFF and exits 130.
Before a &quot;Firmware&quot; update the 16 Global Presets of each processor are saved to
$XDG_DATA_HOME/kelvo-updater/backups/KEY/YYYYMMDDTHHMMSSZ-before-update.ept (the
last 10 per processor are kept; KEY is usb-SERIAL, the by-id name or the port); a
processor whose backup fails is not flashed (exit status 1) unless --no-backup.
&quot;Service only&quot; takes no backup: the loader cannot send the presets. Every run is
added to $XDG_DATA_HOME/kelvo-updater/history.jsonl (see kelvo-cli history).
--report FILE writes a JSON record of the run (result ok, failed or interrupted, the
last block acknowledged, times); an existing FILE is replaced only with --yes; a
report that cannot be written fails the command. Blocks are numbered from 0, as the
processor numbers them, in the report and in every message; the progress line counts
the blocks sent (&quot;12/60 blocks&quot;).
Exit status: 0 every processor done, 1 one failed or the report was not written,
2 usage, image or password refused (nothing sent), 130 interrupted.</source>
        <translation>La imagen se envía en bloques de 1024 bytes, cada uno cuando el procesador lo pide. El
procesador direcciona como máximo 255 bloques, y una imagen siempre ocupa un bloque más que
sus kilobytes enteros, así que las imágenes de 261120 bytes (256 bloques) o más se rechazan
antes de enviar nada; 261119 bytes (255 bloques) es la mayor. Con varias
opciones --port todos los procesadores se actualizan a la vez, con una línea de progreso cada uno.
--service ejecuta la actualización &quot;Solo servicio&quot;, que requiere la contraseña de servicio (pedida
en el terminal sin eco, o la primera línea de --password-file).
La actualización falla si no avanza en --timeout S (10 s por defecto; una
petición de bloque repetida u otro tráfico no es avance) o si el procesador la termina
antes de haber pedido cada bloque, indicando la etapa y el último bloque.
Ctrl-C o SIGTERM se detiene en el bloque en curso, envía SIGNOFF y sale con 130.
Antes de una actualización &quot;Firmware&quot; los 16 presets globales de cada procesador se guardan en
$XDG_DATA_HOME/kelvo-updater/backups/KEY/YYYYMMDDTHHMMSSZ-before-update.ept (se
conservan las 10 últimas por procesador; KEY es usb-SERIAL, el nombre by-id o el puerto); un
procesador cuya copia de seguridad falla no se flashea (estado de salida 1), salvo con --no-backup.
&quot;Solo servicio&quot; no hace copia de seguridad: el cargador no puede enviar los presets. Cada ejecución se
añade a $XDG_DATA_HOME/kelvo-updater/history.jsonl (véase kelvo-cli history).
--report ARCHIVO escribe un informe JSON de la ejecución (resultado ok, failed o interrupted, el
último bloque confirmado, horas); un ARCHIVO existente solo se reemplaza con --yes; un
informe que no se puede escribir hace fallar la orden. Los bloques se numeran desde 0, como
los numera el procesador, en el informe y en cada mensaje; la línea de progreso cuenta
los bloques enviados (&quot;12/60 blocks&quot;).
Estado de salida: 0 todos los procesadores listos, 1 uno falló o no se escribió el informe,
2 uso, imagen o contraseña rechazada (nada enviado), 130 interrumpido.</translation>
    </message>
    <message>
        <source>Update without saving the presets first.</source>
        <translation>Actualizar sin guardar antes los presets.</translation>
    </message>
    <message>
        <source>Prints one port a line: its device path and what the system says about it. Ports given with --port are listed first while their device exists (a pseudo-terminal is not enumerated).
--long prints every port&apos;s VID:PID, USB serial number, by-id name (under /dev/serial/by-id), description and the key its backups and history go by (usb-SERIAL, else the by-id name, else the port), &quot;-&quot; for what the system does not say; --json gives them as fields (vidPid, serialNumber, byId, description, key). --port usb:SERIAL names the port of that USB serial number in every command.
With --watch it goes on and prints &quot;+ PORT&quot; and &quot;- PORT&quot; as ports come and go, until Ctrl+C or --timeout S.
JSON events: port, added, removed.</source>
        <translation>Imprime un puerto por línea: su ruta de dispositivo y lo que el sistema dice de él. Los puertos dados con --port van primero mientras exista su dispositivo (un pseudoterminal no se enumera).
--long imprime de cada puerto VID:PID, número de serie USB, nombre by-id (en /dev/serial/by-id), descripción y la clave con la que se guardan sus copias de seguridad e historial (usb-SERIAL, si no el nombre by-id, si no el puerto), &quot;-&quot; para lo que el sistema no dice; --json los da como campos (vidPid, serialNumber, byId, description, key). --port usb:SERIAL designa en cada comando el puerto con ese número de serie USB.
Con --watch sigue e imprime &quot;+ PORT&quot; y &quot;- PORT&quot; cuando los puertos aparecen y desaparecen, hasta Ctrl+C o --timeout S.
Eventos JSON: port, added, removed.</translation>
    </message>
    <message>
        <source>Show VID:PID, serial number, by-id name and key.</source>
        <translation>Mostrar VID:PID, número de serie, nombre by-id y clave.</translation>
    </message>
    <message>
        <source>Lists the updates, backups and restores done so far.</source>
        <translation>Muestra las actualizaciones, copias de seguridad y restauraciones hechas hasta ahora.</translation>
    </message>
    <message>
        <source>Every update, backup and restore by kelvo-updater or kelvo-cli adds one JSON line to $XDG_DATA_HOME/kelvo-updater/history.jsonl: the UTC time, the program, the port, the processor&apos;s key (usb-SERIAL, the by-id name or the port), the job, the image with its size, SHA-256 and type, the result (ok, failed, interrupted, cancelled), the last block or slot and the backup file. This lists them, oldest first, one a line; with --json one &quot;run&quot; event each, as stored. --port P lists the runs on that port or of the processor on it (also usb:SERIAL); --last N the last N. Lines that cannot be read are skipped and counted. A history line that cannot be written never fails the job that wrote it.
Exit status: 0 listed, 1 the history cannot be read, 2 usage.</source>
        <translation>Cada actualización, copia de seguridad y restauración hecha por kelvo-updater o kelvo-cli añade una línea JSON a $XDG_DATA_HOME/kelvo-updater/history.jsonl: la hora UTC, el programa, el puerto, la clave del procesador (usb-SERIAL, el nombre by-id o el puerto), la tarea, la imagen con su tamaño, SHA-256 y tipo, el resultado (ok, failed, interrupted, cancelled), el último bloque o ranura y el archivo de copia de seguridad. Esto las muestra, la más antigua primero, una por línea; con --json un evento &quot;run&quot; por cada una, tal como se guardó. --port P muestra las ejecuciones en ese puerto o del procesador conectado a él (también usb:SERIAL); --last N las últimas N. Las líneas que no se pueden leer se omiten y se cuentan. Una línea de historial que no se puede escribir nunca hace fallar la tarea que la escribió.
Estado de salida: 0 mostrado, 1 no se puede leer el historial, 2 uso.</translation>
    </message>
    <message>
        <source>Only the last N runs.</source>
        <translation>Solo las últimas N ejecuciones.</translation>
    </message>
    <message>
        <source>For every COM port present and every --port: whether it exists, whether it opens (&quot;in use by another program&quot; when another program holds it), the USB adapter&apos;s vendor and product ID and, for adapters that need their maker&apos;s driver (FTDI, Silicon Labs CP210x, WCH CH340), which one. A CDC-ACM adapter needs no driver on Windows 10 and later. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most). The exit status is 0 whatever is found. --fix has nothing to do on Windows.</source>
        <translation>Para cada puerto COM presente y cada --port: si existe, si se abre («en uso por otro programa» cuando otro programa lo tiene), el ID de fabricante y de producto del adaptador USB y, para los adaptadores que necesitan el controlador de su fabricante (FTDI, Silicon Labs CP210x, WCH CH340), cuál. Un adaptador CDC-ACM no necesita controlador desde Windows 10. Un puerto en un servidor serie (--port rfc2217://HOST:PORT o socket://HOST:PORT) se resuelve y se conecta una vez (como máximo 3 s). El estado de salida es 0 sea cual sea el resultado. --fix no tiene nada que hacer en Windows.</translation>
    </message>
    <message>
        <source>Nothing to fix on Windows; says so.</source>
        <translation>Nada que arreglar en Windows; lo dice.</translation>
    </message>
    <message>
        <source>Linux only: the Mender Update Module.</source>
        <translation>Solo Linux: el módulo de actualización de Mender.</translation>
    </message>
    <message>
        <source>Not available on Windows.</source>
        <translation>No disponible en Windows.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>The settings file</source>
        <translation>El archivo de ajustes</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>No se puede crear %1</translation>
    </message>
</context>
<context>
    <name>ConnectionTest</name>
    <message>
        <source>USB Test:</source>
        <translation>Prueba USB:</translation>
    </message>
    <message>
        <source>USB connection OK</source>
        <translation>Conexión USB correcta</translation>
    </message>
    <message>
        <source>USB Test</source>
        <translation>Prueba USB</translation>
    </message>
    <message>
        <source>USB not connected.</source>
        <translation>USB no conectado.</translation>
    </message>
</context>
<context>
    <name>ControlExport</name>
    <message>
        <source>No file name given for the export.</source>
        <translation>No se dio nombre de archivo para la exportación.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>No se puede escribir %1: es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>No se puede escribir %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is not writable.</source>
        <translation>No se puede escribir %1: el archivo no admite escritura.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 does not exist.</source>
        <translation>No se puede escribir %1: la carpeta %2 no existe.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 is not writable.</source>
        <translation>No se puede escribir %1: la carpeta %2 no admite escritura.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pixel ratio %2 is out of range.</source>
        <translation>No se puede escribir %1: la relación de píxeles %2 está fuera de rango.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2 x %3 pixels are too many.</source>
        <translation>No se puede escribir %1: %2 x %3 píxeles son demasiados.</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in .png, .svg or .pdf.</source>
        <translation>No se puede exportar a %1: el nombre debe terminar en .png, .svg o .pdf.</translation>
    </message>
    <message>
        <source>Cannot write %1: this build has no SVG writer; export PNG or PDF</source>
        <translation>No se puede escribir %1: esta versión no puede escribir SVG; exporte a PNG o PDF</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;; it must be four decimal digits.</source>
        <translation>El ajuste %1/%2 en %3 es &quot;%4&quot;; debe tener cuatro cifras decimales.</translation>
    </message>
    <message>
        <source>The settings file</source>
        <translation>El archivo de ajustes</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be %2.</source>
        <translation>El archivo de ajustes %1 no se puede %2.</translation>
    </message>
    <message>
        <source>parsed</source>
        <translation>analizar</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is %3; set the password again with kelvo-cli set-service-password (or remove the line for the factory password).</source>
        <translation>El ajuste %1 en %2 es %3; vuelva a poner la contraseña con kelvo-cli set-service-password (o quite la línea para la contraseña de fábrica).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>not a password hash</source>
        <translation>no es un hash de contraseña</translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;; it must be a number of seconds above 0 and up to 600.</source>
        <translation>El ajuste %1/%2 en %3 es &quot;%4&quot;; debe ser un número de segundos mayor que 0 y hasta 600.</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un archivo normal</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 %2: no such file</source>
        <translation>%1 %2: no existe el archivo</translation>
    </message>
    <message>
        <source>%1 %2 cannot be read: %3</source>
        <translation>%1 %2 no se puede leer: %3</translation>
    </message>
    <message>
        <source>%1 %2 is %3; only a regular file is read</source>
        <translation>%1 %2 es %3; solo se lee un archivo normal</translation>
    </message>
    <message>
        <source>%1 %2 is not a regular file; only a regular file is read</source>
        <translation>%1 %2 no es un archivo normal; solo se lee un archivo normal</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>%1 %2 is a symbolic link; name the file itself (nothing is written through a link)</source>
        <translation>%1 %2 es un enlace simbólico; indique el propio archivo (no se escribe nada a través de un enlace)</translation>
    </message>
    <message>
        <source>cannot write %1 %2: %3</source>
        <translation>no se puede escribir %1 %2: %3</translation>
    </message>
    <message>
        <source>%1 %2 is %3; only a regular file is written</source>
        <translation>%1 %2 es %3; solo se escribe un archivo normal</translation>
    </message>
    <message>
        <source>cannot write %1 %2: the folder %3 does not exist</source>
        <translation>no se puede escribir %1 %2: la carpeta %3 no existe</translation>
    </message>
    <message>
        <source>cannot write %1 %2: the folder %3 cannot be written (%4)</source>
        <translation>no se puede escribir %1 %2: la carpeta %3 no admite escritura (%4)</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Could not write the file %1: it is not a regular file.</source>
        <translation>No se pudo escribir el archivo %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Could not write the file %1: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>The file %1 is %2 bytes long; %3 is %4 bytes.</source>
        <translation>El archivo %1 tiene %2 bytes; %3 tiene %4 bytes.</translation>
    </message>
    <message>
        <source>Could not read the file %1: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Image refused: %1 does not exist.</source>
        <translation>Imagen rechazada: %1 no existe.</translation>
    </message>
    <message>
        <source>Image refused: %1 is not a regular file.</source>
        <translation>Imagen rechazada: %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Image refused: %1 is empty (0 bytes).</source>
        <translation>Imagen rechazada: %1 está vacío (0 bytes).</translation>
    </message>
    <message>
        <source>Image refused: %1 bytes need %2 blocks; the processor takes at most %3 blocks (files below %4 bytes).</source>
        <translation>Imagen rechazada: %1 bytes necesitan %2 bloques; el procesador admite como máximo %3 bloques (archivos de menos de %4 bytes).</translation>
    </message>
    <message>
        <source>Image refused: cannot open %1: %2.</source>
        <translation>Imagen rechazada: no se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>Image refused: cannot read %1 completely%2.</source>
        <translation>Imagen rechazada: no se puede leer %1 por completo%2.</translation>
    </message>
</context>
<context>
    <name>FirmwarePanel</name>
    <message>
        <source>Update failed: %1</source>
        <translation>La actualización falló: %1</translation>
    </message>
    <message>
        <source>The update failed at %1: %2.</source>
        <translation>La actualización falló en %1: %2.</translation>
    </message>
    <message>
        <source>No answer from the processor for %1 s at %2.</source>
        <translation>Sin respuesta del procesador durante %1 s en %2.</translation>
    </message>
    <message>
        <source>Stop, or Try again (the port is opened anew and the update starts again).</source>
        <translation>Detener, o Reintentar (el puerto se vuelve a abrir y la actualización empieza de nuevo).</translation>
    </message>
    <message>
        <source>Stop leaves the update where it is; the processor waits in its loader. Try again opens the port anew and starts the update from its first block.</source>
        <translation>Detener deja la actualización donde está; el procesador espera en su cargador. Reintentar vuelve a abrir el puerto y empieza la actualización desde su primer bloque.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>The update could not start again.</source>
        <translation>La actualización no pudo volver a empezar.</translation>
    </message>
    <message>
        <source>Update started again: %1 on %2.</source>
        <translation>Actualización iniciada de nuevo: %1 en %2.</translation>
    </message>
    <message>
        <source>Browse for update file</source>
        <translation>Elegir archivo de actualización</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes, %n blocks</source>
        <translation>
            <numerusform>%1 bytes, %n bloque</numerusform>
            <numerusform>%1 bytes, %n bloques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Update started: %1 (%n blocks) on %2.</source>
        <translation>
            <numerusform>Actualización iniciada: %1 (%n bloque) en %2.</numerusform>
            <numerusform>Actualización iniciada: %1 (%n bloques) en %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>First browse for update file.</source>
        <translation>Elija primero un archivo de actualización.</translation>
    </message>
    <message>
        <source>Password valid.</source>
        <translation>Contraseña válida.</translation>
    </message>
    <message>
        <source>Service only: the processor is in its loader and cannot send its presets; the update runs without a backup.</source>
        <translation>Solo servicio: el procesador está en su cargador y no puede enviar sus presets; la actualización se hace sin copia de seguridad.</translation>
    </message>
    <message>
        <source>Saving the 16 Global Presets of the processor before the update…</source>
        <translation>Guardando los 16 presets globales del procesador antes de la actualización…</translation>
    </message>
    <message>
        <source>Presets saved to %1.</source>
        <translation>Presets guardados en %1.</translation>
    </message>
    <message>
        <source>The presets could not be saved before the update: %1</source>
        <translation>No se pudieron guardar los presets antes de la actualización: %1</translation>
    </message>
    <message>
        <source>The update was not started.</source>
        <translation>La actualización no se inició.</translation>
    </message>
    <message>
        <source>The presets of the processor could not be saved before the update:
%1

Update without a backup?</source>
        <translation>No se pudieron guardar los presets del procesador antes de la actualización:
%1

¿Actualizar sin copia de seguridad?</translation>
    </message>
    <message>
        <source>&amp;Update without backup</source>
        <translation>&amp;Actualizar sin copia</translation>
    </message>
    <message>
        <source>&amp;Do not update</source>
        <translation>&amp;No actualizar</translation>
    </message>
    <message>
        <source>The update starts again; the processor is in its loader, so its presets are not saved first.</source>
        <translation>La actualización vuelve a empezar; el procesador está en su cargador, así que sus presets no se guardan antes.</translation>
    </message>
    <message>
        <source>The history could not be written: %1.</source>
        <translation>No se pudo escribir el historial: %1.</translation>
    </message>
</context>
<context>
    <name>FirmwareProgrammer</name>
    <message>
        <source>Image refused: an update is running; the image cannot change until it has ended.</source>
        <translation>Imagen rechazada: hay una actualización en curso; la imagen no puede cambiar hasta que termine.</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <translation>bloque %1 de %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>awaiting the answer to the update start; last block acknowledged: </source>
        <translation>esperando la respuesta al inicio de la actualización; último bloque confirmado: </translation>
    </message>
    <message>
        <source>polling for the loader to be ready; last block acknowledged: </source>
        <translation>sondeando hasta que el cargador esté listo; último bloque confirmado: </translation>
    </message>
    <message>
        <source>transferring block %1 of %2; last block acknowledged: %3</source>
        <translation>transfiriendo el bloque %1 de %2; último bloque confirmado: %3</translation>
    </message>
    <message>
        <source>awaiting the end of the update after all %1 blocks</source>
        <translation>esperando el fin de la actualización tras los %1 bloques</translation>
    </message>
    <message>
        <source>transferring; last block acknowledged: </source>
        <translation>transfiriendo; último bloque confirmado: </translation>
    </message>
    <message>
        <source>the processor asked for block %1, but the image has %2 blocks (0 to %3)</source>
        <translation>el procesador pidió el bloque %1, pero la imagen tiene %2 bloques (0 a %3)</translation>
    </message>
    <message>
        <source>the processor ended the update before it had all blocks (%1 while %2)</source>
        <translation>el procesador terminó la actualización antes de tener todos los bloques (%1 durante %2)</translation>
    </message>
    <message>
        <source>Update finished,please select Disconnect and close software. Please restart device after 2 minutes</source>
        <translation>Actualización terminada, elija Desconectar y cierre el programa. Reinicie el dispositivo pasados 2 minutos</translation>
    </message>
    <message>
        <source>Please connect the device firstly</source>
        <translation>Conecte primero el dispositivo</translation>
    </message>
</context>
<context>
    <name>FlashJob</name>
    <message>
        <source>no answer within %1 s while %2</source>
        <translation>sin respuesta en %1 s durante %2</translation>
    </message>
    <message>
        <source>the update could not start</source>
        <translation>la actualización no pudo empezar</translation>
    </message>
</context>
<context>
    <name>GalleryPage</name>
    <message>
        <source>Ducker</source>
        <translation>Ducker</translation>
    </message>
    <message>
        <source>Dynamics</source>
        <translation>Dinámica</translation>
    </message>
    <message>
        <source>FBC panel</source>
        <translation>Panel FBC</translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation>Gráfico de frecuencia</translation>
    </message>
    <message>
        <source>Image panel</source>
        <translation>Panel de imagen</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Medidor</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Topología</translation>
    </message>
</context>
<context>
    <name>Kelvo::CDeveModule</name>
    <message>
        <source>Port %1</source>
        <translation>Puerto %1</translation>
    </message>
    <message>
        <source>DeviceID:</source>
        <translation>ID disp.:</translation>
    </message>
    <message>
        <source>Change a new ID</source>
        <translation>Cambiar el ID</translation>
    </message>
    <message>
        <source>Input a new DeviceID</source>
        <translation>Introduzca un nuevo ID de dispositivo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>top</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>Port %1, %2</source>
        <translation>Puerto %1, %2</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>DeviceID %1</source>
        <translation>ID de dispositivo %1</translation>
    </message>
    <message>
        <source>Starts a line at this port, or ends the line being drawn here</source>
        <translation>Empieza una línea en este puerto o termina aquí la línea que se dibuja</translation>
    </message>
</context>
<context>
    <name>Kelvo::CDuckerControl</name>
    <message>
        <source>Ducker</source>
        <translation>Ducker</translation>
    </message>
    <message>
        <source>Local Input</source>
        <translation>Entrada local</translation>
    </message>
    <message>
        <source>Network Input</source>
        <translation>Entrada de red</translation>
    </message>
    <message>
        <source>BGM Setting</source>
        <translation>Ajuste BGM</translation>
    </message>
</context>
<context>
    <name>Kelvo::CFilterBCPanel</name>
    <message>
        <source>Filter %1</source>
        <translation>Filtro %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLFFt</name>
    <message>
        <source>Frequency plot</source>
        <translation>Gráfico de frecuencia</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Frequency %1, level %2 to %3 dB</source>
        <translation>Frecuencia %1, nivel %2 a %3 dB</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLimitDGSlider</name>
    <message>
        <source>Gate</source>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>Expansor</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresor</translation>
    </message>
    <message>
        <source>%1: threshold %2 of %3, ratio %4 of %5, gain %6 of %7</source>
        <translation>%1: umbral %2 de %3, relación %4 de %5, ganancia %6 de %7</translation>
    </message>
    <message>
        <source>Dynamics curve</source>
        <translation>Curva de dinámica</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLineDrawer</name>
    <message>
        <source>Line from %1 to %2</source>
        <translation>Línea de %1 a %2</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>Topology drawing</source>
        <translation>Dibujo de topología</translation>
    </message>
    <message>
        <source>%1 modules, %2 lines</source>
        <translation>%1 módulos, %2 líneas</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Topología</translation>
    </message>
    <message>
        <source>module %1 port %2</source>
        <translation>módulo %1 puerto %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _ only)</source>
        <translation>«%1» no es un nombre de tabla simple (solo letras, dígitos y _)</translation>
    </message>
    <message>
        <source>not stored, key already taken: %1</source>
        <translation>no guardado, clave ya usada: %1</translation>
    </message>
    <message>
        <source>lines left out, their point lists cannot be read: %1</source>
        <translation>líneas omitidas, sus listas de puntos no se pueden leer: %1</translation>
    </message>
    <message>
        <source>line %1: point list &quot;%2&quot; cannot be read</source>
        <translation>línea %1: la lista de puntos «%2» no se puede leer</translation>
    </message>
</context>
<context>
    <name>Kelvo::CMatrix</name>
    <message>
        <source>Routing matrix</source>
        <translation>Matriz de enrutamiento</translation>
    </message>
</context>
<context>
    <name>Kelvo::CMeter</name>
    <message>
        <source>Level meter</source>
        <translation>Medidor de nivel</translation>
    </message>
    <message>
        <source>%1 of %2 segments</source>
        <translation>%1 de %2 segmentos</translation>
    </message>
</context>
<context>
    <name>Kelvo::TPNGPanel</name>
    <message>
        <source>Image panel</source>
        <translation>Panel de imagen</translation>
    </message>
    <message>
        <source>Selected: shows the background picture</source>
        <translation>Seleccionado: muestra la imagen de fondo</translation>
    </message>
    <message>
        <source>Not selected: shows the foreground picture</source>
        <translation>No seleccionado: muestra la imagen de primer plano</translation>
    </message>
</context>
<context>
    <name>Kelvo::XLed</name>
    <message>
        <source>Status LED</source>
        <translation>LED de estado</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>hover</source>
        <translation>encima</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>estado %1</translation>
    </message>
</context>
<context>
    <name>KelvoDesignerPlugin</name>
    <message>
        <source>Status LED</source>
        <translation>LED de estado</translation>
    </message>
    <message>
        <source>A status indicator filled with one of three colours: inactive, hover and active. Set dp_LedStatus or dp_active to choose the colour shown.</source>
        <translation>Un indicador de estado relleno de uno de tres colores: inactivo, encima y activo. dp_LedStatus o dp_active elige el color mostrado.</translation>
    </message>
    <message>
        <source>Routing matrix, 18 x 18</source>
        <translation>Matriz de enrutamiento, 18 x 18</translation>
    </message>
    <message>
        <source>A grid of toggle buttons routing 18 inputs to 18 outputs, with the FBC matrix and the output matrix, head and mark labels. Raises OnChange with the crosspoint the user switched.</source>
        <translation>Una cuadrícula de botones conmutables que enruta 18 entradas a 18 salidas, con la matriz FBC y la matriz de salida, etiquetas de cabecera y de marca. Lanza OnChange con el punto de cruce que conmutó el usuario.</translation>
    </message>
    <message>
        <source>Ducker source and background music selection</source>
        <translation>Selección de fuente del ducker y de música de fondo</translation>
    </message>
    <message>
        <source>Two sections of 18 channel buttons, &quot;Source Select&quot; and &quot;BGM Setting&quot;; a channel is never a source and a background music channel at once.</source>
        <translation>Dos secciones de 18 botones de canal, &quot;Source Select&quot; y &quot;BGM Setting&quot;; un canal nunca es fuente y canal de música de fondo a la vez.</translation>
    </message>
    <message>
        <source>Two-state colour button</source>
        <translation>Botón de dos colores</translation>
    </message>
    <message>
        <source>A button that shows dp_selectColor while selected and dp_unSelectColor otherwise.</source>
        <translation>Un botón que muestra dp_selectColor cuando está seleccionado y dp_unSelectColor si no.</translation>
    </message>
    <message>
        <source>Feedback-canceller filter panel</source>
        <translation>Panel de filtros del supresor de realimentación</translation>
    </message>
    <message>
        <source>One feedback-canceller block: twelve filter indicators, a BYPASS switch, a Clear button and the Q factor choice. Call Loaded() once the panel is set up.</source>
        <translation>Un bloque supresor de realimentación: doce indicadores de filtro, un interruptor BYPASS, un botón Clear y la elección del factor Q. Llame a Loaded() cuando el panel esté preparado.</translation>
    </message>
    <message>
        <source>Topology device module</source>
        <translation>Módulo de dispositivo de topología</translation>
    </message>
    <message>
        <source>The box of one device in the topology editor: type name, name label, device ID and one LED per port. Lines of the line drawer canvas end at its ports.</source>
        <translation>La caja de un dispositivo en el editor de topología: nombre del tipo, etiqueta de nombre, ID de dispositivo y un LED por puerto. Las líneas del lienzo terminan en sus puertos.</translation>
    </message>
    <message>
        <source>Topology module of the HVX family, with line selector</source>
        <translation>Módulo de topología de la familia HVX, con selector de línea</translation>
    </message>
    <message>
        <source>A device module preset for the HVX device family: device ID label hidden, the A to D line selector shown.</source>
        <translation>Un módulo de dispositivo preajustado para la familia HVX: etiqueta de ID oculta, selector de línea A a D visible.</translation>
    </message>
    <message>
        <source>Topology router module</source>
        <translation>Módulo enrutador de topología</translation>
    </message>
    <message>
        <source>A device module preset for the router device family: device ID label hidden.</source>
        <translation>Un módulo de dispositivo preajustado para la familia de enrutadores: etiqueta de ID oculta.</translation>
    </message>
    <message>
        <source>Topology line drawing canvas</source>
        <translation>Lienzo de dibujo de líneas de topología</translation>
    </message>
    <message>
        <source>The surface under the device modules on which connection lines are drawn between ports; saves and reads the drawing in the encrypted topology store.</source>
        <translation>La superficie bajo los módulos de dispositivo en la que se dibujan las líneas de conexión entre puertos; guarda y lee el dibujo en el almacén de topología cifrado.</translation>
    </message>
    <message>
        <source>Two-picture image panel</source>
        <translation>Panel de dos imágenes</translation>
    </message>
    <message>
        <source>Shows BackGroundPicture while selected and ForeGroundPicture otherwise, stretched over the panel, with an optional border.</source>
        <translation>Muestra BackGroundPicture cuando está seleccionado y ForeGroundPicture si no, estirada sobre el panel, con un borde opcional.</translation>
    </message>
    <message>
        <source>Segment level meter</source>
        <translation>Medidor de nivel por segmentos</translation>
    </message>
    <message>
        <source>A vertical bar of equal segments lit up to dp_value: normal, limit and clip colours from the bottom up.</source>
        <translation>Una barra vertical de segmentos iguales encendidos hasta dp_value: colores normal, límite y saturación de abajo arriba.</translation>
    </message>
    <message>
        <source>Dynamics transfer curve</source>
        <translation>Curva de transferencia de dinámica</translation>
    </message>
    <message>
        <source>The transfer curve of a gate, expander or compressor/limiter, with its threshold knee and ratio.</source>
        <translation>La curva de transferencia de una puerta, un expansor o un compresor/limitador, con su codo de umbral y su relación.</translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation>Gráfico de frecuencia</translation>
    </message>
    <message>
        <source>Plots of measured curves such as an FFT magnitude spectrum or a frequency response, on linear or logarithmic scales, with filter blocks and mouse read-out.</source>
        <translation>Gráficos de curvas medidas como un espectro de magnitud FFT o una respuesta en frecuencia, en escalas lineales o logarítmicas, con bloques de filtro y lectura con el ratón.</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>There is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>No existe el idioma &quot;%1&quot;; los idiomas son %2.</translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;, which is no language; the languages are %5.</source>
        <translation>El ajuste %1/%2 en %3 es &quot;%4&quot;, que no es un idioma; los idiomas son %5.</translation>
    </message>
    <message>
        <source>The language to speak: %1 (default: the language setting of config.ini, else the system&apos;s).</source>
        <translation>El idioma que se habla: %1 (por defecto: el ajuste de idioma de config.ini, si no el del sistema).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language cannot be stored in %1; it applies until the program ends.</source>
        <translation>El idioma no se puede guardar en %1; vale hasta que termine el programa.</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation>Guardar registro de soporte</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation>Registros (*.log *.txt)</translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation>No se guardó el registro de soporte: %1</translation>
    </message>
    <message>
        <source>Save &amp;support log…</source>
        <translation>Guardar registro de &amp;soporte…</translation>
    </message>
</context>
<context>
    <name>NetworkPortName</name>
    <message>
        <source>%1 is not a network port (rfc2217://HOST:PORT or socket://HOST:PORT)</source>
        <translation>%1 no es un puerto de red (rfc2217://HOST:PORT o socket://HOST:PORT)</translation>
    </message>
    <message>
        <source>%1: no TCP port after the colon; write %2://HOST:PORT</source>
        <translation>%1: no hay puerto TCP tras los dos puntos; escriba %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: the TCP port &quot;%2&quot; is not a number</source>
        <translation>%1: el puerto TCP &quot;%2&quot; no es un número</translation>
    </message>
    <message>
        <source>%1: the TCP port %2 is out of range (1 to 65535)</source>
        <translation>%1: el puerto TCP %2 está fuera de rango (1 a 65535)</translation>
    </message>
    <message>
        <source>%1: unknown kind of port &quot;%2://&quot;; use rfc2217:// or socket://</source>
        <translation>%1: tipo de puerto desconocido &quot;%2://&quot;; use rfc2217:// o socket://</translation>
    </message>
    <message>
        <source>%1: no host; write %2://HOST:PORT</source>
        <translation>%1: no hay host; escriba %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: only %2://HOST:PORT is understood</source>
        <translation>%1: solo se entiende %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: no TCP port (1 to 65535); write %2://HOST:PORT</source>
        <translation>%1: no hay puerto TCP (1 a 65535); escriba %2://HOST:PORT</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>PinReset</name>
    <message>
        <source>Set Default PIN:[%1]</source>
        <translation>Restablecer PIN:[%1]</translation>
    </message>
    <message>
        <source>PIN reset OK!</source>
        <translation>¡PIN restablecido!</translation>
    </message>
</context>
<context>
    <name>PortDiagnostics</name>
    <message>
        <source>Host %1 not found: check the name, or use its address.</source>
        <translation>No se encontró el host %1: compruebe el nombre o use su dirección.</translation>
    </message>
    <message>
        <source>The probe of %1 was stopped.</source>
        <translation>Se detuvo el examen de %1.</translation>
    </message>
    <message>
        <source>%1 refuses connections: is the serial server running, and does its configuration serve TCP port %2?</source>
        <translation>%1 rechaza las conexiones: ¿funciona el servidor serie y su configuración sirve el puerto TCP %2?</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 s: is the host up, and does a firewall let TCP port %3 through?</source>
        <translation>Sin respuesta de %1 en %2 s: ¿está el host en marcha y deja pasar un cortafuegos el puerto TCP %3?</translation>
    </message>
    <message>
        <source>Cannot connect to %1: %2.</source>
        <translation>No se puede conectar a %1: %2.</translation>
    </message>
    <message>
        <source>no problem found</source>
        <translation>no se encontró ningún problema</translation>
    </message>
    <message>
        <source>&apos;kelvo-cli doctor --fix&apos; writes a udev rule that keeps it away from the processor&apos;s USB adapter</source>
        <translation>&apos;kelvo-cli doctor --fix&apos; escribe una regla udev que lo aparta del adaptador USB del procesador</translation>
    </message>
    <message>
        <source>%1 does not exist: is the processor plugged in?</source>
        <translation>%1 no existe: ¿está conectado el procesador?</translation>
    </message>
    <message>
        <source>Your user is not in the group &apos;%1&apos; that owns %2: run &apos;sudo usermod -aG %1 $USER&apos; and log in again.</source>
        <translation>Su usuario no está en el grupo &apos;%1&apos; propietario de %2: ejecute &apos;sudo usermod -aG %1 $USER&apos; y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>%1 (owner %2, group &apos;%3&apos;, mode %4) does not let your user read and write it.</source>
        <translation>%1 (propietario %2, grupo &apos;%3&apos;, modo %4) no deja a su usuario leerlo y escribirlo.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 no es un puerto serie.</translation>
    </message>
    <message>
        <source>%1 is held by process %2 (%3).</source>
        <translation>%1 lo tiene el proceso %2 (%3).</translation>
    </message>
    <message>
        <source>name unknown</source>
        <translation>nombre desconocido</translation>
    </message>
    <message>
        <source>ModemManager is running and may open the port for a while after it appears; %1.</source>
        <translation>ModemManager está en marcha y puede abrir el puerto un rato después de que aparezca; %1.</translation>
    </message>
    <message>
        <source>brltty is running and may claim USB serial adapters; remove or disable it if no braille display is used.</source>
        <translation>brltty está en marcha y puede apropiarse de adaptadores serie USB; quítelo o desactívelo si no se usa una línea braille.</translation>
    </message>
    <message>
        <source>%1 is locked by process %2 (%3): lock file %4.</source>
        <translation>%1 está bloqueado por el proceso %2 (%3): archivo de bloqueo %4.</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>a single preset file</source>
        <translation>un archivo de preset individual</translation>
    </message>
</context>
<context>
    <name>PresetFrame</name>
    <message>
        <source>a preset frame is %1 bytes, not %2</source>
        <translation>una trama de preset tiene %1 bytes, no %2</translation>
    </message>
    <message>
        <source>the frame does not begin with a preset frame header</source>
        <translation>la trama no empieza con una cabecera de trama de preset</translation>
    </message>
    <message>
        <source>the frame does not end with its terminator</source>
        <translation>la trama no termina con su terminador</translation>
    </message>
    <message>
        <source>the frame names slot %1, not one of 0 to 15</source>
        <translation>la trama indica la ranura %1, no una de 0 a 15</translation>
    </message>
    <message>
        <source>its checksum is wrong (carried %1, computed %2): the preset was damaged</source>
        <translation>su suma de control es errónea (lleva %1, calculada %2): el preset se dañó</translation>
    </message>
</context>
<context>
    <name>PresetManager</name>
    <message>
        <source>A firmware update is running; the list of Global Presets is fetched when it has ended.</source>
        <translation>Hay una actualización de firmware en curso; la lista de presets globales se obtiene cuando termine.</translation>
    </message>
    <message>
        <source>No presets of %1 were saved before an update (in %2).</source>
        <translation>No se guardaron presets de %1 antes de ninguna actualización (en %2).</translation>
    </message>
    <message>
        <source>Restore a saved backup</source>
        <translation>Restaurar una copia de seguridad guardada</translation>
    </message>
    <message>
        <source>The presets saved before the updates of %1, newest first:</source>
        <translation>Los presets guardados antes de las actualizaciones de %1, los más recientes primero:</translation>
    </message>
    <message>
        <source>Saved backups</source>
        <translation>Copias de seguridad guardadas</translation>
    </message>
    <message>
        <source>%1 (before the update)</source>
        <translation>%1 (antes de la actualización)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The history could not be written: %1.</source>
        <translation>No se pudo escribir el historial: %1.</translation>
    </message>
</context>
<context>
    <name>PresetRun</name>
    <message>
        <source>Please select a Global Preset from the List first</source>
        <translation>Elija primero un preset global de la lista</translation>
    </message>
    <message>
        <source>Save Global Presets as file</source>
        <translation>Guardar presets globales como archivo</translation>
    </message>
    <message>
        <source>No answer from the processor within %1 s: %2 did not arrive.</source>
        <translation>Sin respuesta del procesador en %1 s: %2 no llegó.</translation>
    </message>
    <message>
        <source>the preset names (reply 21)</source>
        <translation>los nombres de los presets (respuesta 21)</translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 14)</source>
        <translation>el preset de la ranura %1 (respuesta 14)</translation>
    </message>
    <message>
        <source>the acknowledgement of the upload to slot %1 (reply 17)</source>
        <translation>la confirmación de la carga en la ranura %1 (respuesta 17)</translation>
    </message>
    <message>
        <source>the writing of the reset request</source>
        <translation>la escritura de la petición de restablecimiento</translation>
    </message>
    <message>
        <source>the writing of the rename request</source>
        <translation>la escritura de la petición de cambio de nombre</translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 19)</source>
        <translation>el preset de la ranura %1 (respuesta 19)</translation>
    </message>
    <message>
        <source>the acknowledgement of slot %1 (reply 20)</source>
        <translation>la confirmación de la ranura %1 (respuesta 20)</translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1); it must end or be cancelled first.</source>
        <translation>Hay una transferencia de presets en curso (esperando %1); antes debe terminar o cancelarse.</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>¡No conectado!</translation>
    </message>
    <message>
        <source>Cancelled while waiting for %1.</source>
        <translation>Cancelado esperando %1.</translation>
    </message>
    <message>
        <source>Upload single Global Preset</source>
        <translation>Cargar preset global individual</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>Carga cancelada.</translation>
    </message>
    <message>
        <source>Upload cancelled. </source>
        <translation>Carga cancelada. </translation>
    </message>
    <message>
        <source>Upload cancelled. %1 %2</source>
        <translation>Carga cancelada. %1 %2</translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation>Cargar preset global individual en el dispositivo</translation>
    </message>
    <message>
        <source>Are you sure to upload single Global Preset to device?
Global Preset %1 on the processor is replaced by the preset in %2.</source>
        <translation>¿Seguro que desea cargar el preset global individual en el dispositivo?
El preset global %1 del procesador se reemplaza por el preset de %2.</translation>
    </message>
    <message>
        <source>Reset Global Preset</source>
        <translation>Restablecer preset global</translation>
    </message>
    <message>
        <source>Are you sure to reset Global Preset %1 on the processor?</source>
        <translation>¿Seguro que desea restablecer el preset global %1 del procesador?</translation>
    </message>
    <message>
        <source>Reset of Global Preset %1 cancelled.</source>
        <translation>Restablecimiento del preset global %1 cancelado.</translation>
    </message>
    <message>
        <source>Global Preset %1 reset.</source>
        <translation>Preset global %1 restablecido.</translation>
    </message>
    <message>
        <source>Rename of Global Preset %1 cancelled.</source>
        <translation>Cambio de nombre del preset global %1 cancelado.</translation>
    </message>
    <message>
        <source>Global Preset %1 renamed to %2.</source>
        <translation>Preset global %1 renombrado a %2.</translation>
    </message>
    <message>
        <source>Upload Global Presets file</source>
        <translation>Cargar archivo de presets globales</translation>
    </message>
    <message>
        <source>Upload of all Global Presets cancelled.</source>
        <translation>Carga de todos los presets globales cancelada.</translation>
    </message>
    <message>
        <source>Upload Global Preset file to device.</source>
        <translation>Cargar archivo de presets globales en el dispositivo.</translation>
    </message>
    <message>
        <source>Are you sure to upload Global Presets to device?
All 16 Global Presets on the processor are replaced by the presets in %1.</source>
        <translation>¿Seguro que desea cargar los presets globales en el dispositivo?
Los 16 presets globales del procesador se reemplazan por los presets de %1.</translation>
    </message>
    <message>
        <source>%1 does not hold 16 presets; nothing was sent.</source>
        <translation>%1 no contiene 16 presets; no se envió nada.</translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot 0 from %1.</source>
        <translation>La restauración no pudo enviar el preset de la ranura 0 de %1.</translation>
    </message>
    <message>
        <source>Global Preset %1 was downloaded and not saved.</source>
        <translation>El preset global %1 se descargó y no se guardó.</translation>
    </message>
    <message>
        <source>Save Preset to file.</source>
        <translation>Guardar preset en archivo.</translation>
    </message>
    <message>
        <source>Single Global Preset downloaded,are you sure to save as file ?</source>
        <translation>Preset global individual descargado, ¿seguro que desea guardarlo como archivo?</translation>
    </message>
    <message>
        <source>Save single Global Preset file</source>
        <translation>Guardar archivo de preset global individual</translation>
    </message>
    <message>
        <source>Global Preset %1 saved to %2.</source>
        <translation>Preset global %1 guardado en %2.</translation>
    </message>
    <message>
        <source>The presets of slot(s) %1 did not arrive in this download; the file would hold older or empty data for them.</source>
        <translation>Los presets de las ranuras %1 no llegaron en esta descarga; el archivo tendría datos antiguos o vacíos para ellas.</translation>
    </message>
    <message>
        <source> Save the file anyway?</source>
        <translation> ¿Guardar el archivo de todos modos?</translation>
    </message>
    <message>
        <source> The file was not written.</source>
        <translation> No se escribió el archivo.</translation>
    </message>
    <message>
        <source>The download does not hold 16 presets: %1. The file was not written.</source>
        <translation>La descarga no contiene 16 presets: %1. No se escribió el archivo.</translation>
    </message>
    <message>
        <source>Global Presets downloaded; no file was written.</source>
        <translation>Presets globales descargados; no se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>Global Presets downloaded, are you sure to save as file?</source>
        <translation>Presets globales descargados, ¿seguro que desea guardarlos como archivo?</translation>
    </message>
    <message>
        <source>All 16 Global Presets saved to %1.</source>
        <translation>Los 16 presets globales guardados en %1.</translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation>¡Lista de presets globales completa!</translation>
    </message>
    <message>
        <source>Not right preset file to exported~!</source>
        <translation>¡Archivo de preset para exportar incorrecto!</translation>
    </message>
    <message>
        <source>The processor sent the preset of slot %1 instead of slot %2; nothing was saved.</source>
        <translation>El procesador envió el preset de la ranura %1 en lugar de la ranura %2; no se guardó nada.</translation>
    </message>
    <message>
        <source>Global Preset %1 uploaded from %2.</source>
        <translation>Preset global %1 cargado desde %2.</translation>
    </message>
    <message>
        <source>The processor acknowledged slot %1 while slot %2 was awaited; the restore from %3 stopped with slots %2 to 15 not confirmed.</source>
        <translation>El procesador confirmó la ranura %1 cuando se esperaba la ranura %2; la restauración desde %3 se detuvo con las ranuras %2 a 15 sin confirmar.</translation>
    </message>
    <message>
        <source>All 16 Global Presets uploaded from %1.</source>
        <translation>Los 16 presets globales cargados desde %1.</translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot %1.</source>
        <translation>La restauración no pudo enviar el preset de la ranura %1.</translation>
    </message>
    <message>
        <source>the answer to its question</source>
        <translation>la respuesta a su pregunta</translation>
    </message>
</context>
<context>
    <name>ProcessorSession</name>
    <message>
        <source>The processor did not answer the PIN reset within %1 s.</source>
        <translation>El procesador no respondió al restablecimiento del PIN en %1 s.</translation>
    </message>
    <message>
        <source>update stopped at </source>
        <translation>actualización detenida en </translation>
    </message>
    <message>
        <source>The session is closing; nothing is sent.</source>
        <translation>La sesión se está cerrando; no se envía nada.</translation>
    </message>
    <message>
        <source>A firmware update is running; preset transfers wait until it has ended.</source>
        <translation>Hay una actualización de firmware en curso; las transferencias de presets esperan a que termine.</translation>
    </message>
    <message>
        <source>the session is closing</source>
        <translation>la sesión se está cerrando</translation>
    </message>
    <message>
        <source>Disconnected: the preset transfer stopped.</source>
        <translation>Desconectado: la transferencia de presets se detuvo.</translation>
    </message>
    <message>
        <source>Closing: the preset transfer stopped.</source>
        <translation>Cerrando: la transferencia de presets se detuvo.</translation>
    </message>
    <message>
        <source>A preset transfer is running; the update can start when it has ended.</source>
        <translation>Hay una transferencia de presets en curso; la actualización puede empezar cuando termine.</translation>
    </message>
    <message>
        <source>the update</source>
        <translation>la actualización</translation>
    </message>
    <message>
        <source>A firmware update is running; %1 waits until it has ended.</source>
        <translation>Hay una actualización de firmware en curso; %1 espera a que termine.</translation>
    </message>
    <message>
        <source>A preset transfer is running; %1 waits until it has ended.</source>
        <translation>Hay una transferencia de presets en curso; %1 espera a que termine.</translation>
    </message>
    <message>
        <source>The connection test is waiting for its answer; %1 waits until it has ended.</source>
        <translation>La prueba de conexión espera su respuesta; %1 espera a que termine.</translation>
    </message>
    <message>
        <source>The PIN reset is waiting for its answer; %1 waits until it has ended.</source>
        <translation>El restablecimiento del PIN espera su respuesta; %1 espera a que termine.</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>La sesión se está cerrando.</translation>
    </message>
    <message>
        <source>the connection test</source>
        <translation>la prueba de conexión</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> No se envió nada.</translation>
    </message>
    <message>
        <source>the PIN reset</source>
        <translation>el restablecimiento del PIN</translation>
    </message>
    <message>
        <source>during the update at %1; the processor stays in its loader until an update runs to the end</source>
        <translation>durante la actualización en %1; el procesador queda en su cargador hasta que una actualización llegue al final</translation>
    </message>
    <message>
        <source>during the backup at slot %1 of %2; nothing was saved</source>
        <translation>durante la copia de seguridad en la ranura %1 de %2; no se guardó nada</translation>
    </message>
    <message>
        <source>during the restore at slot %1 of %2; slots %1 to %3 were not confirmed</source>
        <translation>durante la restauración en la ranura %1 de %2; las ranuras %1 a %3 no se confirmaron</translation>
    </message>
    <message>
        <source>while the list of Global Presets was read; the list was not updated</source>
        <translation>mientras se leía la lista de presets globales; la lista no se actualizó</translation>
    </message>
    <message>
        <source>during the download of Global Preset %1</source>
        <translation>durante la descarga del preset global %1</translation>
    </message>
    <message>
        <source>during the upload of Global Preset %1</source>
        <translation>durante la carga del preset global %1</translation>
    </message>
    <message>
        <source>during the reset of Global Preset %1</source>
        <translation>durante el restablecimiento del preset global %1</translation>
    </message>
    <message>
        <source>during the rename of Global Preset %1</source>
        <translation>durante el cambio de nombre del preset global %1</translation>
    </message>
    <message>
        <source>during the connection test</source>
        <translation>durante la prueba de conexión</translation>
    </message>
    <message>
        <source>during the PIN reset</source>
        <translation>durante el restablecimiento del PIN</translation>
    </message>
</context>
<context>
    <name>PropertyTable</name>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Kelvo control gallery</source>
        <translation>Galería de controles Kelvo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>RefleshControl</source>
        <translation>RefleshControl</translation>
    </message>
    <message>
        <source>Host: source 1, BGM Net 1</source>
        <translation>Host: fuente 1, BGM Net 1</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>Expansor</translation>
    </message>
    <message>
        <source>Compressor / limiter</source>
        <translation>Compresor / limitador</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Threshold position</source>
        <translation>Posición del umbral</translation>
    </message>
    <message>
        <source>Ratio position</source>
        <translation>Posición de la relación</translation>
    </message>
    <message>
        <source>threshold %1 / %2, ratio %3:1</source>
        <translation>umbral %1 / %2, relación %3:1</translation>
    </message>
    <message>
        <source>RefleshFiltersStatus</source>
        <translation>RefleshFiltersStatus</translation>
    </message>
    <message>
        <source>setFilterStatus</source>
        <translation>setFilterStatus</translation>
    </message>
    <message>
        <source>Live spectrum</source>
        <translation>Espectro en vivo</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>Log X</source>
        <translation>X log</translation>
    </message>
    <message>
        <source>Log Y</source>
        <translation>Y log</translation>
    </message>
    <message>
        <source>block </source>
        <translation>bloque </translation>
    </message>
    <message>
        <source>HP/LP circle</source>
        <translation>Círculo HP/LP</translation>
    </message>
    <message>
        <source>Numbered square</source>
        <translation>Cuadrado numerado</translation>
    </message>
    <message>
        <source>Q index </source>
        <translation>Índice Q </translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Drag: pan - Alt+drag: stretch - Ctrl+drag: zoom box - double-click: rescale - right click: place the block</source>
        <translation>Arrastrar: desplazar - Alt+arrastrar: estirar - Ctrl+arrastrar: recuadro de zoom - doble clic: reajustar - clic derecho: colocar el bloque</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Bordered</source>
        <translation>Con borde</translation>
    </message>
    <message>
        <source>Border width </source>
        <translation>Ancho del borde </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Compact (dp_isKPX40)</source>
        <translation>Compacto (dp_isKPX40)</translation>
    </message>
    <message>
        <source>Net-to-Net lock (dp_isNetClose)</source>
        <translation>Bloqueo red a red (dp_isNetClose)</translation>
    </message>
    <message>
        <source>Connect a diagonal</source>
        <translation>Conectar una diagonal</translation>
    </message>
    <message>
        <source>refleshControl</source>
        <translation>refleshControl</translation>
    </message>
    <message>
        <source>Live level</source>
        <translation>Nivel en vivo</translation>
    </message>
    <message>
        <source>value </source>
        <translation>valor </translation>
    </message>
    <message>
        <source>(the meter beside these controls is reversed)</source>
        <translation>(el medidor junto a estos controles está invertido)</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>All lines</source>
        <translation>Todas las líneas</translation>
    </message>
    <message>
        <source>Line letter:</source>
        <translation>Letra de línea:</translation>
    </message>
    <message>
        <source>Cancel line</source>
        <translation>Cancelar línea</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>Guardar dibujo</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>Load drawing</source>
        <translation>Cargar dibujo</translation>
    </message>
    <message>
        <source>The drawing was not loaded and stays as it is.

%1</source>
        <translation>El dibujo no se cargó y queda como estaba.

%1</translation>
    </message>
    <message>
        <source>Press a port LED to start a line, click the canvas for bends, press a matching port to finish. Drag a module by its face; double-click a line to delete it.</source>
        <translation>Pulse el LED de un puerto para empezar una línea, haga clic en el lienzo para los codos y pulse un puerto compatible para terminar. Arrastre un módulo por su cara; un doble clic en una línea la borra.</translation>
    </message>
    <message>
        <source>Edit canvas</source>
        <translation>Editar lienzo</translation>
    </message>
    <message>
        <source>Page controls</source>
        <translation>Controles de la página</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Write the control to a PNG, SVG or PDF file</source>
        <translation>Escribir el control en un archivo PNG, SVG o PDF</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>This page has no control to export.</source>
        <translation>Esta página no tiene control que exportar.</translation>
    </message>
    <message>
        <source>Export control</source>
        <translation>Exportar control</translation>
    </message>
    <message>
        <source>exported to %1</source>
        <translation>exportado a %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The drawing was not saved to %1.

%2</source>
        <translation>El dibujo no se guardó en %1.

%2</translation>
    </message>
</context>
<context>
    <name>TFRenameForm</name>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TFSaveLoad</name>
    <message>
        <source>Not connected!</source>
        <translation>¡No conectado!</translation>
    </message>
    <message>
        <source>Manage Global Presets</source>
        <translation>Gestionar presets globales</translation>
    </message>
    <message>
        <source>List of Global Presets</source>
        <translation>Lista de presets globales</translation>
    </message>
    <message>
        <source>------empty------</source>
        <translation>------vacío------</translation>
    </message>
    <message>
        <source>Create single Global Preset &amp;file</source>
        <translation>Crear &amp;archivo de preset global</translation>
    </message>
    <message>
        <source>Download single Global Preset from device</source>
        <translation>Descargar un preset global del dispositivo</translation>
    </message>
    <message>
        <source>&amp;Upload selected Global Preset file</source>
        <translation>&amp;Cargar el archivo de preset global elegido</translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation>Cargar un preset global en el dispositivo</translation>
    </message>
    <message>
        <source>&amp;Reset Global Preset</source>
        <translation>&amp;Restablecer preset global</translation>
    </message>
    <message>
        <source>Reset selected Global Preset</source>
        <translation>Restablecer el preset global elegido</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nombrar</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;Save Global Presets as File</source>
        <translation>&amp;Guardar presets globales como archivo</translation>
    </message>
    <message>
        <source>Downloads all Global presets from device and creates a computer file</source>
        <translation>Descarga todos los presets globales del dispositivo y crea un archivo en el ordenador</translation>
    </message>
    <message>
        <source>Upload &amp;All Global Presets to device</source>
        <translation>Cargar &amp;todos los presets globales</translation>
    </message>
    <message>
        <source>Uploads computer file of all Global Presets to device</source>
        <translation>Carga en el dispositivo el archivo del ordenador con todos los presets globales</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Single download busy</source>
        <translation>Descarga individual en curso</translation>
    </message>
    <message>
        <source>Single upload busy</source>
        <translation>Carga individual en curso</translation>
    </message>
    <message>
        <source>Reset busy</source>
        <translation>Restablecimiento en curso</translation>
    </message>
    <message>
        <source>Backup busy</source>
        <translation>Copia de seguridad en curso</translation>
    </message>
    <message>
        <source>Restore busy</source>
        <translation>Restauración en curso</translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation>¡Lista de presets globales completa!</translation>
    </message>
    <message>
        <source>Waiting for %1 …</source>
        <translation>Esperando %1 …</translation>
    </message>
    <message>
        <source>Finish.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>The 16 Global Presets of the processor; F2 or Enter renames the selected one</source>
        <translation>Los 16 presets globales del procesador; F2 o Intro cambia el nombre del seleccionado</translation>
    </message>
    <message>
        <source>Backup progress</source>
        <translation>Progreso de la copia de seguridad</translation>
    </message>
    <message>
        <source>Restore progress</source>
        <translation>Progreso de la restauración</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Restore a sa&amp;ved backup…</source>
        <translation>Restaurar una copia de seguridad &amp;guardada…</translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation>Ver registros…</translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1). Stop it and close the window?</source>
        <translation>Hay una transferencia de presets en curso (esperando %1). ¿Detenerla y cerrar la ventana?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Receive log</source>
        <translation>Registro de recepción</translation>
    </message>
    <message>
        <source>Send log</source>
        <translation>Registro de envío</translation>
    </message>
    <message>
        <source>Device notes</source>
        <translation>Notas del dispositivo</translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation>Ver registros…</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Connected to %1, but the processor is not answering</source>
        <translation>Conectado a %1, pero el procesador no responde</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <source>An update is running (%1). Stop it?</source>
        <translation>Hay una actualización en curso (%1). ¿Detenerla?</translation>
    </message>
    <message>
        <source>The processor then stays in its loader until an update runs to the end.</source>
        <translation>El procesador queda entonces en su cargador hasta que una actualización llegue al final.</translation>
    </message>
    <message>
        <source>A preset transfer is running. Stop it?</source>
        <translation>Hay una transferencia de presets en curso. ¿Detenerla?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>COM-p&amp;ort</source>
        <translation>P&amp;uerto</translation>
    </message>
    <message>
        <source>B&amp;aud</source>
        <translation>B&amp;audios</translation>
    </message>
    <message>
        <source>&amp;Test USB</source>
        <translation>Proba&amp;r USB</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>&amp;Browse for update file</source>
        <translation>Arc&amp;hivo de actualización…</translation>
    </message>
    <message>
        <source>&amp;Firmware</source>
        <translation>&amp;Firmware</translation>
    </message>
    <message>
        <source>Ser&amp;vice only</source>
        <translation>Solo ser&amp;vicio</translation>
    </message>
    <message>
        <source>&amp;Start Programming</source>
        <translation>&amp;Iniciar la programación</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info:</translation>
    </message>
    <message>
        <source>&amp;Manage Global Presets</source>
        <translation>&amp;Gestionar presets globales</translation>
    </message>
    <message>
        <source>The update did not finish (%1): the port of the processor was lost. The program ends.</source>
        <translation>La actualización no terminó (%1): se perdió el puerto del procesador. El programa termina.</translation>
    </message>
    <message>
        <source>there is no such port. Is the processor plugged in?</source>
        <translation>ese puerto no existe. ¿Está conectado el procesador?</translation>
    </message>
    <message>
        <source>this user may not use the port, or another program holds it.</source>
        <translation>este usuario no puede usar el puerto, u otro programa lo tiene.</translation>
    </message>
    <message>
        <source>the port is open already.</source>
        <translation>el puerto ya está abierto.</translation>
    </message>
    <message>
        <source>it does not work as a serial port.</source>
        <translation>no funciona como puerto serie.</translation>
    </message>
    <message>
        <source>Runs on this processor</source>
        <translation>Operaciones en este procesador</translation>
    </message>
    <message>
        <source>Save &amp;support log…</source>
        <translation>Guardar registro de &amp;soporte…</translation>
    </message>
    <message>
        <source>The window stays open when the processor&apos;s port goes away.</source>
        <translation>La ventana sigue abierta cuando desaparece el puerto del procesador.</translation>
    </message>
    <message>
        <source>No processor has been connected yet.</source>
        <translation>Aún no se ha conectado ningún procesador.</translation>
    </message>
    <message>
        <source>The last runs on %1 (from %2):</source>
        <translation>Las últimas operaciones en %1 (de %2):</translation>
    </message>
    <message>
        <source>None yet.</source>
        <translation>Ninguna todavía.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the history could not be read and were skipped.</source>
        <translation>
            <numerusform>No se pudo leer %n línea del historial y se omitió.</numerusform>
            <numerusform>No se pudieron leer %n líneas del historial y se omitieron.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open, not answering</source>
        <translation>Abierto, sin respuesta</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progreso de la actualización</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>The port %1 went away; the processor is no longer connected.</source>
        <translation>El puerto %1 desapareció; el procesador ya no está conectado.</translation>
    </message>
    <message>
        <source>The port %1 went away %2.</source>
        <translation>El puerto %1 desapareció %2.</translation>
    </message>
    <message>
        <source>The window waits for the processor: once its port is back, Connect opens it again.</source>
        <translation>La ventana espera al procesador: en cuanto vuelva su puerto, &quot;Conectar&quot; lo abre de nuevo.</translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation>Guardar registro de soporte</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation>Registros (*.log *.txt)</translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation>No se guardó el registro de soporte: %1</translation>
    </message>
    <message>
        <source>Support log saved to %1.</source>
        <translation>Registro de soporte guardado en %1.</translation>
    </message>
    <message>
        <source>The processor is back on %1. Connect opens it.</source>
        <translation>El procesador ha vuelto en %1. &quot;Conectar&quot; lo abre.</translation>
    </message>
    <message>
        <source>The update on %1 was cut short. Start it again with %2 (%3)?</source>
        <translation>La actualización en %1 se interrumpió. ¿Volver a iniciarla con %2 (%3)?</translation>
    </message>
    <message>
        <source>Service only</source>
        <translation>Solo servicio</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
</context>
<context>
    <name>TPwdForm</name>
    <message>
        <source>Please enter Password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TopologyStore</name>
    <message>
        <source>SQLite has no default file layer</source>
        <translation>SQLite no tiene una capa de archivos predeterminada</translation>
    </message>
    <message>
        <source>AES-256 is not available from OpenSSL</source>
        <translation>AES-256 no está disponible en OpenSSL</translation>
    </message>
    <message>
        <source>SQLite refused the encrypted file layer</source>
        <translation>SQLite rechazó la capa de archivos cifrada</translation>
    </message>
    <message>
        <source>%1: no such database file</source>
        <translation>%1: no existe ese archivo de base de datos</translation>
    </message>
    <message>
        <source>%1: an interrupted save left a journal beside it, which reading would have to roll back into the file. The file and its journal are left as they are; kelvo-cli topology recover FILE OUT rolls it back into a new file OUT.</source>
        <translation>%1: un guardado interrumpido dejó un diario a su lado, que la lectura tendría que deshacer en el archivo. El archivo y su diario se dejan como están; kelvo-cli topology recover ARCHIVO SALIDA lo deshace en un archivo nuevo SALIDA.</translation>
    </message>
    <message>
        <source>Can&apos;t open or create database: %1</source>
        <translation>No se puede abrir ni crear la base de datos: %1</translation>
    </message>
    <message>
        <source>%1: an interrupted save left a journal beside it; kelvo-cli topology recover FILE OUT rolls it back into a new file OUT</source>
        <translation>%1: un guardado interrumpido dejó un diario a su lado; kelvo-cli topology recover ARCHIVO SALIDA lo deshace en un archivo nuevo SALIDA</translation>
    </message>
    <message>
        <source>%1: wrong passphrase, or not a topology database</source>
        <translation>%1: frase de paso errónea, o no es una base de datos de topología</translation>
    </message>
    <message>
        <source>%1: cannot read the database</source>
        <translation>%1: no se puede leer la base de datos</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>la base de datos no está abierta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; failed</source>
        <translation>«%1» falló</translation>
    </message>
    <message>
        <source>cannot prepare &quot;%1&quot;</source>
        <translation>no se puede preparar «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _ only)</source>
        <translation>«%1» no es un nombre de tabla simple (solo letras, dígitos y _)</translation>
    </message>
    <message>
        <source>the line table and the module table must have different names</source>
        <translation>la tabla de líneas y la tabla de módulos deben tener nombres distintos</translation>
    </message>
    <message>
        <source>module %1 was not stored</source>
        <translation>el módulo %1 no se guardó</translation>
    </message>
    <message>
        <source>line %1 was not stored</source>
        <translation>la línea %1 no se guardó</translation>
    </message>
    <message>
        <source>a drawing of %1 modules and %2 lines is not saved; a drawing has at most %3 modules and %4 lines</source>
        <translation>un dibujo de %1 módulos y %2 líneas no se guarda; un dibujo tiene como máximo %3 módulos y %4 líneas</translation>
    </message>
    <message>
        <source>module %1</source>
        <translation>módulo %1</translation>
    </message>
    <message>
        <source>saving module %1 failed, nothing was saved</source>
        <translation>falló el guardado del módulo %1, no se guardó nada</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>saving line %1 failed, nothing was saved</source>
        <translation>falló el guardado de la línea %1, no se guardó nada</translation>
    </message>
    <message>
        <source>saving the drawing failed, nothing was saved: %1</source>
        <translation>falló el guardado del dibujo, no se guardó nada: %1</translation>
    </message>
    <message>
        <source>cannot read the schema</source>
        <translation>no se puede leer el esquema</translation>
    </message>
    <message>
        <source>%1: not a drawing: it has no module table %2 as the store makes it</source>
        <translation>%1: no es un dibujo: no tiene una tabla de módulos %2 como la crea el almacén</translation>
    </message>
    <message>
        <source>%1: not a drawing: it has no line table %2 as the store makes it</source>
        <translation>%1: no es un dibujo: no tiene una tabla de líneas %2 como la crea el almacén</translation>
    </message>
    <message>
        <source>counting the rows of %1 failed</source>
        <translation>falló el recuento de las filas de %1</translation>
    </message>
    <message>
        <source>%1: table %2 holds %3 module rows; a drawing has at most %4</source>
        <translation>%1: la tabla %2 contiene %3 filas de módulos; un dibujo tiene como máximo %4</translation>
    </message>
    <message>
        <source>%1: table %2 holds %3 line rows; a drawing has at most %4</source>
        <translation>%1: la tabla %2 contiene %3 filas de líneas; un dibujo tiene como máximo %4</translation>
    </message>
    <message>
        <source>%1: not a drawing: its schema has %2 entries</source>
        <translation>%1: no es un dibujo: su esquema tiene %2 entradas</translation>
    </message>
    <message>
        <source>%1: not a drawing: it holds the %2 %3, which the store never makes</source>
        <translation>%1: no es un dibujo: contiene %2 %3, que el almacén nunca crea</translation>
    </message>
    <message>
        <source>table %1 has %2 columns, a module table has %3</source>
        <translation>la tabla %1 tiene %2 columnas, una tabla de módulos tiene %3</translation>
    </message>
    <message>
        <source>table %1 has %2 columns, a line table has %3</source>
        <translation>la tabla %1 tiene %2 columnas, una tabla de líneas tiene %3</translation>
    </message>
    <message>
        <source>table %1 holds more than %2 rows</source>
        <translation>la tabla %1 contiene más de %2 filas</translation>
    </message>
    <message>
        <source>reading table %1 failed</source>
        <translation>falló la lectura de la tabla %1</translation>
    </message>
    <message>
        <source>%1: the database is damaged</source>
        <translation>%1: la base de datos está dañada</translation>
    </message>
    <message>
        <source>%1: a journal lies beside it; kelvo-cli topology recover rolls the interrupted save back, or remove the journal</source>
        <translation>%1: hay un diario a su lado; kelvo-cli topology recover deshace el guardado interrumpido, o elimine el diario</translation>
    </message>
    <message>
        <source>%1: the size is not a whole number of pages</source>
        <translation>%1: el tamaño no es un número entero de páginas</translation>
    </message>
    <message>
        <source>deciphering %1 failed</source>
        <translation>falló el descifrado de %1</translation>
    </message>
    <message>
        <source>enciphering for %1 failed</source>
        <translation>falló el cifrado para %1</translation>
    </message>
    <message>
        <source>the passphrase cannot be used</source>
        <translation>la frase de paso no se puede usar</translation>
    </message>
    <message>
        <source>%1: no interrupted save to roll back; the file reads as it is</source>
        <translation>%1: ningún guardado interrumpido que deshacer; el archivo se lee tal como está</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>no hay carpeta temporal: %1</translation>
    </message>
    <message>
        <source>%1: rolled back, but the result is damaged: %2</source>
        <translation>%1: deshecho, pero el resultado está dañado: %2</translation>
    </message>
    <message>
        <source>%1: the journal could not be rolled back</source>
        <translation>%1: el diario no se pudo deshacer</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too large to be a drawing (at most %3)</source>
        <translation>%1: %2 bytes, demasiado grande para ser un dibujo (como máximo %3)</translation>
    </message>
    <message>
        <source>Can&apos;t open or create database: %1: %2</source>
        <translation>No se puede abrir ni crear la base de datos: %1: %2</translation>
    </message>
    <message>
        <source>%1: too short to be a topology database</source>
        <translation>%1: demasiado corto para ser una base de datos de topología</translation>
    </message>
    <message>
        <source>%1: a plain SQLite database, not an encrypted topology database</source>
        <translation>%1: una base de datos SQLite simple, no una base de datos de topología cifrada</translation>
    </message>
    <message>
        <source>%1: not an SQLite database</source>
        <translation>%1: no es una base de datos SQLite</translation>
    </message>
    <message>
        <source>%1: the journal beside the database cannot be read</source>
        <translation>%1: el diario junto a la base de datos no se puede leer</translation>
    </message>
    <message>
        <source>%1: the journal beside the database does not belong to it (other passphrase?); both files are left as they are</source>
        <translation>%1: el diario junto a la base de datos no le pertenece (¿otra frase de paso?); ambos archivos se dejan como están</translation>
    </message>
</context>
<context>
    <name>WindowPresetPolicy</name>
    <message>
        <source>The file %1 already exists. Replace it?</source>
        <translation>El archivo %1 ya existe. ¿Reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>galleryexport</name>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>kelvo</name>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
</context>
<context>
    <name>kelvo-gallery</name>
    <message>
        <source>Kelvo control gallery: every control of the control library on a page of its own, with its properties (editable) and a log of its events.</source>
        <translation>Galería de controles Kelvo: cada control de la biblioteca en su propia página, con sus propiedades (editables) y un registro de sus eventos.</translation>
    </message>
    <message>
        <source>Open the page NAME first.</source>
        <translation>Abrir primero la página NOMBRE.</translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation>Guardar la ventana en ARCHIVO y salir.</translation>
    </message>
    <message>
        <source>no page &quot;%1&quot;; the pages are %2</source>
        <translation>no hay página &quot;%1&quot;; las páginas son %2</translation>
    </message>
    <message>
        <source>Write the page&apos;s control to FILE (.png, .svg or .pdf) and quit.</source>
        <translation>Escribir el control de la página en ARCHIVO (.png, .svg o .pdf) y salir.</translation>
    </message>
</context>
<context>
    <name>kelvo-sim</name>
    <message>
        <source>Wrote %1: a firmware image of %2 blocks (%3 bytes), to try an update with.</source>
        <translation>Escrito %1: una imagen de firmware de %2 bloques (%3 bytes), para probar una actualización.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1: expected 16 presets and a four-digit pin</source>
        <translation>%1: se esperaban 16 presets y un PIN de cuatro dígitos</translation>
    </message>
    <message>
        <source>%1: preset %2 is not %3 bytes</source>
        <translation>%1: el preset %2 no tiene %3 bytes</translation>
    </message>
    <message>
        <source>cannot make the link %1</source>
        <translation>no se puede crear el enlace %1</translation>
    </message>
    <message>
        <source>cannot create a pseudo-terminal: %1</source>
        <translation>no se puede crear un pseudoterminal: %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>the trace holds frames of %1 ports (%2); pick one with --replay-port NAME</source>
        <translation>la traza contiene tramas de %1 puertos (%2); elija uno con --replay-port NAME</translation>
    </message>
    <message>
        <source>the trace names no port; give no --replay-port</source>
        <translation>la traza no nombra ningún puerto; no indique --replay-port</translation>
    </message>
    <message>
        <source>the trace holds no frame of port %1 (its ports: %2)</source>
        <translation>la traza no contiene ninguna trama del puerto %1 (sus puertos: %2)</translation>
    </message>
    <message>
        <source>the trace holds no frame</source>
        <translation>la traza no contiene ninguna trama</translation>
    </message>
    <message>
        <source>cannot replay %1: %2</source>
        <translation>no se puede reproducir %1: %2</translation>
    </message>
    <message>
        <source>Simulates the processor on a pseudo-terminal. The first line on stdout is the path of
the port to open (57600 8N1). Every frame received and sent is traced as hex.
Frames sent are counted from 1, unasked ones included; frames received likewise.</source>
        <translation>Simula el procesador en un pseudoterminal. La primera línea en stdout es la ruta
del puerto que abrir (57600 8N1). Cada trama recibida y enviada se traza en hexadecimal.
Las tramas enviadas se cuentan desde 1, incluidas las no pedidas; las recibidas igual.</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more</source>
        <translation>--%1 necesita un número entero de 0 o más</translation>
    </message>
    <message>
        <source>--%1 needs seconds (0 or more)</source>
        <translation>--%1 necesita segundos (0 o más)</translation>
    </message>
    <message>
        <source>--%1 %2 is the same file as --%3 %4</source>
        <translation>--%1 %2 es el mismo archivo que --%3 %4</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Also make a symbolic link PATH to the port.</source>
        <translation>Crear también un enlace simbólico PATH al puerto.</translation>
    </message>
    <message>
        <source>Load the 16 presets and the PIN from FILE and save every change there.</source>
        <translation>Cargar los 16 presets y el PIN desde FILE y guardar allí cada cambio.</translation>
    </message>
    <message>
        <source>Write the firmware image received to FILE.</source>
        <translation>Escribir la imagen de firmware recibida en FILE.</translation>
    </message>
    <message>
        <source>Trace to FILE instead of stderr.</source>
        <translation>Trazar en FILE en lugar de stderr.</translation>
    </message>
    <message>
        <source>Send GETADDR after S seconds; check the ADDRANSWER.</source>
        <translation>Enviar GETADDR tras S segundos; comprobar el ADDRANSWER.</translation>
    </message>
    <message>
        <source>Send SIGNOFF after S seconds; check the host&apos;s SIGNOFF.</source>
        <translation>Enviar SIGNOFF tras S segundos; comprobar el SIGNOFF del host.</translation>
    </message>
    <message>
        <source>Send code 170 after S seconds (needs no answer).</source>
        <translation>Enviar el código 170 tras S segundos (no necesita respuesta).</translation>
    </message>
    <message>
        <source>Flip one byte of the Nth frame sent (its checksum fails).</source>
        <translation>Invertir un byte de la N-ésima trama enviada (falla su suma de comprobación).</translation>
    </message>
    <message>
        <source>Do not send the Nth frame.</source>
        <translation>No enviar la N-ésima trama.</translation>
    </message>
    <message>
        <source>Send garbage bytes before every Nth frame.</source>
        <translation>Enviar bytes basura antes de cada N-ésima trama.</translation>
    </message>
    <message>
        <source>The garbage bytes, as hex (default 55AA).</source>
        <translation>Los bytes basura, en hexadecimal (por defecto 55AA).</translation>
    </message>
    <message>
        <source>Answer no frame received after the Nth.</source>
        <translation>No responder a ninguna trama recibida después de la N-ésima.</translation>
    </message>
    <message>
        <source>After answering the Nth frame received, close the port and exit.</source>
        <translation>Tras responder a la N-ésima trama recibida, cerrar el puerto y salir.</translation>
    </message>
    <message>
        <source>Send no frame after the Nth frame sent.</source>
        <translation>No enviar ninguna trama después de la N-ésima enviada.</translation>
    </message>
    <message>
        <source>After sending the Nth frame, close the port and exit.</source>
        <translation>Tras enviar la N-ésima trama, cerrar el puerto y salir.</translation>
    </message>
    <message>
        <source>Send and take in at most N/10 bytes a second, as a real line at N baud.</source>
        <translation>Enviar y recibir como máximo N/10 bytes por segundo, como una línea real a N baudios.</translation>
    </message>
    <message>
        <source>Play the processor recorded in TRACE (of kelvo-cli --trace, kelvo-sim --trace or a support log): check each request of the host against the recorded one and send the frames recorded after it. Ends when the host closes the port: 0 when all matched, 1 at the first mismatch (told on stderr and in the trace).</source>
        <translation>Reproducir el procesador grabado en TRACE (de kelvo-cli --trace, kelvo-sim --trace o un registro de soporte): comparar cada petición del host con la grabada y enviar las tramas grabadas tras ella. Termina cuando el host cierra el puerto: 0 si todo coincidió, 1 en la primera diferencia (indicada en stderr y en la traza).</translation>
    </message>
    <message>
        <source>A request matches by its command alone (block contents may differ).</source>
        <translation>Una petición coincide solo por su orden (el contenido de los bloques puede diferir).</translation>
    </message>
    <message>
        <source>Send the recorded frames with their recorded delays (else at once).</source>
        <translation>Enviar las tramas grabadas con sus retardos grabados (si no, de inmediato).</translation>
    </message>
    <message>
        <source>Play the frames of port NAME of a trace of several ports.</source>
        <translation>Reproducir las tramas del puerto NAME de una traza de varios puertos.</translation>
    </message>
    <message>
        <source>Write a firmware image to try an update with to FILE (a new file) and exit; no processor is simulated.</source>
        <translation>Escribir una imagen de firmware para probar una actualización en FILE (un archivo nuevo) y salir; no se simula ningún procesador.</translation>
    </message>
    <message>
        <source>The image of --make-image fills N blocks of 1024 bytes (1 to 255, default 60).</source>
        <translation>La imagen de --make-image ocupa N bloques de 1024 bytes (de 1 a 255, por defecto 60).</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>--make-image needs a file name</source>
        <translation>--make-image necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --make-image, which simulates no processor</source>
        <translation>--%1 no se puede usar con --make-image, que no simula ningún procesador</translation>
    </message>
    <message>
        <source>--blocks needs a number from 1 to %1</source>
        <translation>--blocks necesita un número de 1 a %1</translation>
    </message>
    <message>
        <source>--blocks goes with --make-image FILE</source>
        <translation>--blocks va con --make-image FILE</translation>
    </message>
    <message>
        <source>--replay needs a trace file</source>
        <translation>--replay necesita un archivo de traza</translation>
    </message>
    <message>
        <source>--%1 goes with --replay TRACE</source>
        <translation>--%1 va con --replay TRACE</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --replay: the trace says what the processor does</source>
        <translation>--%1 no se puede usar con --replay: la traza dice lo que hace el procesador</translation>
    </message>
    <message>
        <source>--garbage needs hex bytes</source>
        <translation>--garbage necesita bytes en hexadecimal</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source>%1 exists already; name a new file</source>
        <translation>%1 ya existe; indique un archivo nuevo</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>kelvo-updater</name>
    <message>
        <source>Also list this port (repeatable): a pseudo-terminal, which is not found otherwise, or a port on a serial server, rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>Listar también este puerto (repetible): un pseudoterminal, que no se encuentra de otro modo, o un puerto de un servidor serie, rfc2217://HOST:PORT o socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation>Guardar la ventana en ARCHIVO y salir.</translation>
    </message>
    <message>
        <source>Kelvo updater: firmware update, Global Presets, connection test and PIN reset for the processor on a USB serial port.
The same work from a terminal: kelvo-cli. Logs: right-click in the main window and choose &quot;View logs…&quot;, or press Ctrl+L in any of its windows; &quot;Save support log…&quot; there writes the session&apos;s record for support. Trace on stderr: QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;.
When the connected processor&apos;s port disappears, the window stays, tells what was cut short and opens the processor again once it is back; with quitWhenPortLost=true in [settings] of config.ini it ends instead.
Exit status: 0 closed normally, 1 a start-up error; with quitWhenPortLost, 0 when the port disappeared, 1 when an update was cut short.</source>
        <translation>Kelvo updater: actualización de firmware, presets globales, prueba de conexión y restablecimiento del PIN para el procesador en un puerto serie USB.
El mismo trabajo desde un terminal: kelvo-cli. Registros: clic derecho en la ventana principal y &quot;Ver registros…&quot;, o Ctrl+L en cualquiera de sus ventanas; &quot;Guardar registro de soporte…&quot; allí escribe el registro de la sesión para soporte. Traza en stderr: QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;.
Cuando desaparece el puerto del procesador conectado, la ventana sigue abierta, indica qué se interrumpió y vuelve a abrir el procesador en cuanto regresa; con quitWhenPortLost=true en [settings] de config.ini, el programa termina en su lugar.
Estado de salida: 0 cerrado con normalidad, 1 un error al iniciar; con quitWhenPortLost, 0 si desapareció el puerto, 1 si se interrumpió una actualización.</translation>
    </message>
</context>
</TS>
