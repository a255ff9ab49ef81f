<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackupFile</name>
    <message>
        <source>%1 bytes instead of %2</source>
        <translation>%1 Bytes statt %2</translation>
    </message>
    <message>
        <source>block %1: %2</source>
        <translation>Block %1: %2</translation>
    </message>
    <message>
        <source>block %1 is for slot %2</source>
        <translation>Block %1 gehört zu Slot %2</translation>
    </message>
    <message>
        <source>an all-presets file</source>
        <translation>eine Datei aller Presets</translation>
    </message>
    <message>
        <source>The file %1 does not hold %2: %3.</source>
        <translation>Die Datei %1 enthält nicht %2: %3.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>stopped by %1 while opening %2 (%3)</source>
        <translation>durch %1 angehalten beim Öffnen von %2 (%3)</translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for %2 on %3</source>
        <translation>durch %1 angehalten beim Warten auf %2 an %3</translation>
    </message>
    <message>
        <source>no answer from the processor on %1: %2 did not arrive within %3 s</source>
        <translation>keine Antwort vom Prozessor an %1: %2 kam nicht innerhalb von %3 s</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>durch %1 angehalten: %2</translation>
    </message>
    <message>
        <source> -- answered No (give --yes to answer Yes)</source>
        <translation> -- mit Nein beantwortet (--yes antwortet mit Ja)</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (siehe --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;%2 (see --help)</source>
        <translation>unbekannter Befehl &quot;%1&quot;%2 (siehe --help)</translation>
    </message>
    <message>
        <source> (did you mean %1?)</source>
        <translation> (meinten Sie %1?)</translation>
    </message>
    <message>
        <source>%1 does not take --%2%3</source>
        <translation>%1 nimmt kein --%2%3</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>the trace</source>
        <translation>die Trace-Datei</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>durch %1 angehalten</translation>
    </message>
    <message>
        <source> (the command itself was done)</source>
        <translation> (der Befehl selbst wurde ausgeführt)</translation>
    </message>
    <message>
        <source>test takes no words</source>
        <translation>test nimmt keine Wörter</translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for the answer to the USB test on %2</source>
        <translation>durch %1 angehalten beim Warten auf die Antwort auf den USB-Test an %2</translation>
    </message>
    <message>
        <source>the processor on %1 did not answer the USB test within %2 s</source>
        <translation>der Prozessor an %1 hat den USB-Test nicht innerhalb von %2 s beantwortet</translation>
    </message>
    <message>
        <source>pin-reset takes no words</source>
        <translation>pin-reset nimmt keine Wörter</translation>
    </message>
    <message>
        <source>the PIN reset could not be sent</source>
        <translation>der PIN-Reset konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>the PIN reset answer (code 8)</source>
        <translation>die Antwort auf den PIN-Reset (Code 8)</translation>
    </message>
    <message>
        <source>cannot read the password file: </source>
        <translation>die Passwortdatei kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>stopped by %1 at the password prompt</source>
        <translation>durch %1 angehalten bei der Passwortabfrage</translation>
    </message>
    <message>
        <source>no password given (no terminal to ask on; use --password-file)</source>
        <translation>kein Passwort angegeben (kein Terminal zum Fragen; nutzen Sie --password-file)</translation>
    </message>
    <message>
        <source>  done</source>
        <translation>  fertig</translation>
    </message>
    <message>
        <source>  interrupted</source>
        <translation>  unterbrochen</translation>
    </message>
    <message>
        <source>  FAILED</source>
        <translation>  FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the password file</source>
        <translation>die Passwortdatei</translation>
    </message>
    <message>
        <source>flash needs exactly one image file</source>
        <translation>flash braucht genau eine Image-Datei</translation>
    </message>
    <message>
        <source>flash needs --port (one for each processor)</source>
        <translation>flash braucht --port (eines je Prozessor)</translation>
    </message>
    <message>
        <source>a port is named twice</source>
        <translation>ein Port ist zweimal genannt</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>das Image</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>der Bericht</translation>
    </message>
    <message>
        <source>Service password:</source>
        <translation>Service-Passwort:</translation>
    </message>
    <message>
        <source>--password-file goes with --service</source>
        <translation>--password-file gehört zu --service</translation>
    </message>
    <message>
        <source>%1: %2 bytes, %3 blocks, %4, sha256 %5</source>
        <translation>%1: %2 Bytes, %3 Blöcke, %4, sha256 %5</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Service only</source>
        <translation>Nur Service</translation>
    </message>
    <message>
        <source>%1: done, %2 blocks</source>
        <translation>%1: fertig, %2 Blöcke</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>the update is done, but the report %1 could not be written: %2</source>
        <translation>das Update ist fertig, aber der Bericht %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation>der Bericht %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>stopped by %1 during the update: %2</source>
        <translation>durch %1 angehalten während des Updates: %2</translation>
    </message>
    <message>
        <source>%1 of %2 processors failed</source>
        <translation>%1 von %2 Prozessoren fehlgeschlagen</translation>
    </message>
    <message>
        <source>set-service-password takes no words; the password is asked for, or read with --password-file</source>
        <translation>set-service-password nimmt keine Wörter; das Passwort wird abgefragt oder mit --password-file gelesen</translation>
    </message>
    <message>
        <source>New service password:</source>
        <translation>Neues Service-Passwort:</translation>
    </message>
    <message>
        <source>Repeat it:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>the two entries differ</source>
        <translation>die beiden Eingaben unterscheiden sich</translation>
    </message>
    <message>
        <source>the password is empty</source>
        <translation>das Passwort ist leer</translation>
    </message>
    <message>
        <source>the password dialog takes at most 16 characters</source>
        <translation>der Passwortdialog nimmt höchstens 16 Zeichen</translation>
    </message>
    <message>
        <source>cannot store the password in </source>
        <translation>das Passwort kann nicht gespeichert werden in </translation>
    </message>
    <message>
        <source>backup takes no words; name the file with -o FILE</source>
        <translation>backup nimmt keine Wörter; nennen Sie die Datei mit -o DATEI</translation>
    </message>
    <message>
        <source>backup needs -o FILE</source>
        <translation>backup braucht -o DATEI</translation>
    </message>
    <message>
        <source>the restore was not started</source>
        <translation>die Wiederherstellung wurde nicht gestartet</translation>
    </message>
    <message>
        <source>named with --port</source>
        <translation>mit --port genannt</translation>
    </message>
    <message>
        <source>ports takes no words</source>
        <translation>ports nimmt keine Wörter</translation>
    </message>
    <message>
        <source>watching ports (udev); Ctrl+C ends</source>
        <translation>beobachte Ports (udev); Strg+C beendet</translation>
    </message>
    <message>
        <source>watching ports (polling); Ctrl+C ends</source>
        <translation>beobachte Ports (Abfrage); Strg+C beendet</translation>
    </message>
    <message>
        <source>stopped by %1 on %2 while waiting for %3</source>
        <translation>durch %1 angehalten an %2 beim Warten auf %3</translation>
    </message>
    <message>
        <source>within %1 s</source>
        <translation>innerhalb von %1 s</translation>
    </message>
    <message>
        <source>because the port was lost</source>
        <translation>weil der Port verloren ging</translation>
    </message>
    <message>
        <source>no answer from %1: %2 did not arrive %3</source>
        <translation>keine Antwort von %1: %2 kam nicht %3</translation>
    </message>
    <message>
        <source>the slot must be a number from 0 to 15, not &quot;%1&quot;</source>
        <translation>der Slot muss eine Zahl von 0 bis 15 sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>presets list takes no further words</source>
        <translation>presets list nimmt keine weiteren Wörter</translation>
    </message>
    <message>
        <source>presets get needs a slot</source>
        <translation>presets get braucht einen Slot</translation>
    </message>
    <message>
        <source>presets get needs -o FILE</source>
        <translation>presets get braucht -o DATEI</translation>
    </message>
    <message>
        <source>presets put needs a single preset file</source>
        <translation>presets put braucht eine Einzel-Preset-Datei</translation>
    </message>
    <message>
        <source>presets reset needs a slot</source>
        <translation>presets reset braucht einen Slot</translation>
    </message>
    <message>
        <source>presets rename needs a slot and a name</source>
        <translation>presets rename braucht einen Slot und einen Namen</translation>
    </message>
    <message>
        <source>presets needs list, get, put, reset or rename</source>
        <translation>presets braucht list, get, put, reset oder rename</translation>
    </message>
    <message>
        <source>unknown presets command &quot;%1&quot;%2</source>
        <translation>unbekannter presets-Befehl &quot;%1&quot;%2</translation>
    </message>
    <message>
        <source>doctor takes no words</source>
        <translation>doctor nimmt keine Wörter</translation>
    </message>
    <message>
        <source>stopped by %1 while looking at %2</source>
        <translation>durch %1 angehalten beim Prüfen von %2</translation>
    </message>
    <message>
        <source>no serial ports found; name a port with --port</source>
        <translation>keine seriellen Ports gefunden; nennen Sie einen Port mit --port</translation>
    </message>
    <message>
        <source>the passphrase file</source>
        <translation>die Passphrasendatei</translation>
    </message>
    <message>
        <source>cannot read the passphrase file %1: %2</source>
        <translation>die Passphrasendatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the passphrase file %1 holds no passphrase</source>
        <translation>die Passphrasendatei %1 enthält keine Passphrase</translation>
    </message>
    <message>
        <source>the drawing</source>
        <translation>die Zeichnung</translation>
    </message>
    <message>
        <source>%1 is empty: not a drawing</source>
        <translation>%1 ist leer: keine Zeichnung</translation>
    </message>
    <message>
        <source>topology dump needs one FILE</source>
        <translation>topology dump braucht eine DATEI</translation>
    </message>
    <message>
        <source>topology check needs one FILE</source>
        <translation>topology check braucht eine DATEI</translation>
    </message>
    <message>
        <source>topology rekey needs IN and OUT</source>
        <translation>topology rekey braucht EIN und AUS</translation>
    </message>
    <message>
        <source>the new passphrase is empty; the drawing would be written without encryption</source>
        <translation>die neue Passphrase ist leer; die Zeichnung würde unverschlüsselt geschrieben</translation>
    </message>
    <message>
        <source>the output</source>
        <translation>die Ausgabe</translation>
    </message>
    <message>
        <source>unknown topology command &quot;%1&quot;%2</source>
        <translation>unbekannter topology-Befehl &quot;%1&quot;%2</translation>
    </message>
    <message>
        <source>trace needs what to do: to-pcapng</source>
        <translation>trace braucht eine Aktion: to-pcapng</translation>
    </message>
    <message>
        <source>unknown trace action &quot;%1&quot;</source>
        <translation>unbekannte trace-Aktion &quot;%1&quot;</translation>
    </message>
    <message>
        <source>to-pcapng takes a trace and an output file</source>
        <translation>to-pcapng nimmt eine Trace und eine Ausgabedatei</translation>
    </message>
    <message>
        <source>%1 is the trace being read; write the capture elsewhere</source>
        <translation>%1 ist die gelesene Trace; schreiben Sie den Mitschnitt anderswohin</translation>
    </message>
    <message>
        <source>%1 holds no frame</source>
        <translation>%1 enthält keinen Frame</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: %2 frames of %3 port(s)</source>
        <translation>%1: %2 Frames von %3 Port(s)</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s</source>
        <translation>%1 wurde nicht innerhalb von %2 s fertig</translation>
    </message>
    <message>
        <source>%1 failed (exit status %2)%3</source>
        <translation>%1 fehlgeschlagen (Exit-Status %2)%3</translation>
    </message>
    <message>
        <source>%1: the udev rule %2 is in place.</source>
        <translation>%1: die udev-Regel %2 ist vorhanden.</translation>
    </message>
    <message>
        <source>Hint: for the adapter of %1, &apos;%2&apos; writes %3%4:
%5</source>
        <translation>Hinweis: für den Adapter von %1 schreibt &apos;%2&apos; %3%4:
%5</translation>
    </message>
    <message>
        <source> (replacing what it holds now)</source>
        <translation> (ersetzt, was sie jetzt enthält)</translation>
    </message>
    <message>
        <source>no USB serial adapter found: plug the processor in or name its port with --port</source>
        <translation>kein USB-Seriell-Adapter gefunden: schließen Sie den Prozessor an oder nennen Sie seinen Port mit --port</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is never replaced</source>
        <translation>%1 ist keine reguläre Datei; sie wird nie ersetzt</translation>
    </message>
    <message>
        <source>%1 exists and holds another rule; give --yes to replace it</source>
        <translation>%1 ist vorhanden und enthält eine andere Regel; --yes ersetzt sie</translation>
    </message>
    <message>
        <source>the udev rules folder %1 does not exist: is udev installed?</source>
        <translation>der udev-Regelordner %1 existiert nicht: ist udev installiert?</translation>
    </message>
    <message>
        <source>%1 is in place:
%2</source>
        <translation>%1 ist vorhanden:
%2</translation>
    </message>
    <message>
        <source>The rule for %1 goes into %2:
%3</source>
        <translation>Die Regel für %1 kommt nach %2:
%3</translation>
    </message>
    <message>
        <source>%1 can be written by root only; run
  %2</source>
        <translation>%1 kann nur root schreiben; führen Sie aus:
  %2</translation>
    </message>
    <message>
        <source>%1 could not be run (%2): udev reads the new rule by itself at the next device event; unplug the adapter and plug it in again.</source>
        <translation>%1 konnte nicht ausgeführt werden (%2): udev liest die neue Regel beim nächsten Geräteereignis selbst; ziehen Sie den Adapter ab und stecken Sie ihn wieder an.</translation>
    </message>
    <message>
        <source>%1; the rule is written: unplug the adapter and plug it in again</source>
        <translation>%1; die Regel ist geschrieben: ziehen Sie den Adapter ab und stecken Sie ihn wieder an</translation>
    </message>
    <message>
        <source>udev reloaded its rules; the adapter&apos;s port now follows them.</source>
        <translation>udev hat seine Regeln neu geladen; der Port des Adapters folgt ihnen jetzt.</translation>
    </message>
    <message>
        <source>%1 is a port on a serial server; a udev rule belongs on the computer that the adapter is plugged into</source>
        <translation>%1 ist ein Port auf einem seriellen Server; eine udev-Regel gehört auf den Computer, an dem der Adapter steckt</translation>
    </message>
    <message>
        <source>%1 does not exist: is the adapter plugged in?</source>
        <translation>%1 existiert nicht: ist der Adapter angeschlossen?</translation>
    </message>
    <message>
        <source>%1 is a pseudo-terminal, not a USB serial adapter: it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 ist ein Pseudo-Terminal, kein USB-Seriell-Adapter: es hat keine USB-Hersteller- und Produkt-ID für eine udev-Regel</translation>
    </message>
    <message>
        <source>%1 (%2) is not a device on a bus (%3 has no device): it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 (%2) ist kein Gerät an einem Bus (%3 hat kein Gerät): es hat keine USB-Hersteller- und Produkt-ID für eine udev-Regel</translation>
    </message>
    <message>
        <source>%1: the USB IDs in %2 are not four hex digits each (&quot;%3&quot;, &quot;%4&quot;)</source>
        <translation>%1: die USB-IDs in %2 sind nicht je vier Hex-Ziffern (&quot;%3&quot;, &quot;%4&quot;)</translation>
    </message>
    <message>
        <source>%1 (%2) is not on USB: it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 (%2) hängt nicht an USB: es hat keine USB-Hersteller- und Produkt-ID für eine udev-Regel</translation>
    </message>
    <message>
        <source>Service password changed. It is kept as a salted hash in %1 (section [settings], key %2).</source>
        <translation>Service-Passwort geändert. Es wird als gesalzener Hash in %1 gehalten (Abschnitt [settings], Schlüssel %2).</translation>
    </message>
    <message>
        <source>the capture</source>
        <translation>der Mitschnitt</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing was written</source>
        <translation>%1 kann nicht geschrieben werden: %2; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source> (did you mean --%1?)</source>
        <translation> (meinten Sie --%1?)</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port braucht einen Portnamen</translation>
    </message>
    <message>
        <source>--baud needs a positive whole number, not &quot;%1&quot;</source>
        <translation>--baud braucht eine positive ganze Zahl, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--timeout needs seconds from 0 to 86400, not &quot;%1&quot;</source>
        <translation>--timeout braucht Sekunden von 0 bis 86400, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli </source>
        <translation>Aufruf: kelvo-cli </translation>
    </message>
    <message>
        <source>name the port with --port P</source>
        <translation>nennen Sie den Port mit --port P</translation>
    </message>
    <message>
        <source>this command takes one --port</source>
        <translation>dieser Befehl nimmt genau ein --port</translation>
    </message>
    <message>
        <source>the settings file %1</source>
        <translation>die Einstellungsdatei %1</translation>
    </message>
    <message>
        <source>%1 %2 is the same file as %3; an output is never a file the command reads or writes otherwise</source>
        <translation>%1 %2 ist dieselbe Datei wie %3; eine Ausgabe ist nie eine Datei, die der Befehl sonst liest oder schreibt</translation>
    </message>
    <message>
        <source>%1 %2 exists; give --yes to replace it</source>
        <translation>%1 %2 ist vorhanden; --yes ersetzt sie</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 ist vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>stopped by %1 at the question whether to replace %2</source>
        <translation>durch %1 angehalten bei der Frage, ob %2 ersetzt wird</translation>
    </message>
    <message>
        <source>%1 exists; not replaced</source>
        <translation>%1 ist vorhanden; nicht ersetzt</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli [options] COMMAND [words]

Services the processor over its USB serial port.

Commands:
</source>
        <translation>Aufruf: kelvo-cli [Optionen] BEFEHL [Wörter]

Wartet den Prozessor über seinen seriellen USB-Port.

Befehle:
</translation>
    </message>
    <message>
        <source>
Options for every command:
</source>
        <translation>
Optionen für jeden Befehl:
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
Jedes Warten auf den Prozessor ist begrenzt: 5 s für eine Antwort, sofern --timeout S
nichts anderes sagt (test: 1 s; flash: 10 s für jede Antwort während des Updates).
Strg-C (oder SIGTERM, SIGHUP) hält einen Befehl an, wo immer er steht: der Prozessor erhält
SIGNOFF, der Befehl sagt, wo er anhielt, und endet mit 130; ein zweites Strg-C beendet ihn sofort.
Dateien: eine Ausgabe (-o, --report, --trace) ist nie eine Datei, die der Befehl auch liest, nie
ein Link, ein FIFO oder ein Gerät, und eine vorhandene wird nur mit --yes ersetzt.
Protokolle: --trace DATEI oder -v; oder QT_LOGGING_RULES=&quot;kelvo.link.frames.debug=true&quot; (Frames),
&quot;kelvo.link.debug=true&quot;, &quot;kelvo.firmware.debug=true&quot;, &quot;kelvo.presets.debug=true&quot;.

Exit-Status: 0 erledigt, 1 der Prozessor antwortete nicht oder die Verbindung schlug fehl, 2 Aufruf
oder Eingabe fehlerhaft (nichts gesendet), 130 unterbrochen.
`kelvo-cli BEFEHL --help` sagt mehr über einen Befehl.
</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli %1

%2
</source>
        <translation>Aufruf: kelvo-cli %1

%2
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Optionen:
</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>Passwort ist falsch</translation>
    </message>
    <message>
        <source>Refuse empty input!</source>
        <translation>Leere Eingabe abgelehnt!</translation>
    </message>
    <message>
        <source>a preset name has at most %1 characters</source>
        <translation>ein Preset-Name hat höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>a preset name holds only plain ASCII characters</source>
        <translation>ein Preset-Name enthält nur einfache ASCII-Zeichen</translation>
    </message>
    <message>
        <source>restore needs one all-presets file (or --saved [N])</source>
        <translation>restore braucht eine Datei aller Presets (oder --saved [N])</translation>
    </message>
    <message>
        <source>the history was not written: %1</source>
        <translation>der Verlauf wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>restore --saved takes at most one number</source>
        <translation>restore --saved nimmt höchstens eine Zahl</translation>
    </message>
    <message>
        <source>restore --saved N needs N from 1 (the newest)</source>
        <translation>restore --saved N braucht N ab 1 (die neueste)</translation>
    </message>
    <message>
        <source>no presets were saved before an update of %1 (in %2)</source>
        <translation>vor einem Update von %1 wurden keine Presets gesichert (in %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n saved backup(s) in %2; there is no number %3</source>
        <translation>
            <numerusform>%1 hat %n gespeicherte Sicherung in %2; es gibt keine Nummer %3</numerusform>
            <numerusform>%1 hat %n gespeicherte Sicherungen in %2; es gibt keine Nummer %3</numerusform>
        </translation>
    </message>
    <message>
        <source>restoring %1 (saved backup %2 of %3 for %4)</source>
        <translation>%1 wird wiederhergestellt (gespeicherte Sicherung %2 von %3 für %4)</translation>
    </message>
    <message>
        <source>Service only: the processor is in its loader and cannot send its presets; no backup is taken</source>
        <translation>Nur Service: Der Prozessor ist in seinem Loader und kann seine Presets nicht senden; es wird keine Sicherung erstellt</translation>
    </message>
    <message>
        <source>--no-backup: the presets are not saved before the update</source>
        <translation>--no-backup: Die Presets werden vor dem Update nicht gesichert</translation>
    </message>
    <message>
        <source>%1: presets saved to %2</source>
        <translation>%1: Presets gesichert in %2</translation>
    </message>
    <message>
        <source>history takes no words</source>
        <translation>history nimmt keine Wörter</translation>
    </message>
    <message>
        <source>--last needs a whole number from 1</source>
        <translation>--last braucht eine ganze Zahl ab 1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of %1 could not be read and were skipped</source>
        <translation>
            <numerusform>%n Zeile von %1 konnte nicht gelesen werden und wurde übersprungen</numerusform>
            <numerusform>%n Zeilen von %1 konnten nicht gelesen werden und wurden übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>--fix and --unfix undo each other; give one</source>
        <translation>--fix und --unfix heben sich gegenseitig auf; geben Sie eines an</translation>
    </message>
    <message>
        <source>nothing was saved to %1</source>
        <translation>nach %1 wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>Preset %1 uploaded from %2.</source>
        <translation>Preset %1 aus %2 hochgeladen.</translation>
    </message>
    <message>
        <source>Preset %1 reset.</source>
        <translation>Preset %1 zurückgesetzt.</translation>
    </message>
    <message>
        <source>Preset %1 renamed to %2.</source>
        <translation>Preset %1 in %2 umbenannt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _)</source>
        <translation>„%1“ ist kein einfacher Tabellenname (Buchstaben, Ziffern und _)</translation>
    </message>
    <message>
        <source>topology recover needs FILE and OUT</source>
        <translation>topology recover braucht DATEI und AUS</translation>
    </message>
    <message>
        <source>OUT is the journal of FILE</source>
        <translation>AUS ist das Journal von DATEI</translation>
    </message>
    <message>
        <source>topology example needs one FILE</source>
        <translation>topology example braucht eine DATEI</translation>
    </message>
    <message>
        <source>the passphrase is empty; the drawing would be written without encryption</source>
        <translation>die Passphrase ist leer; die Zeichnung würde unverschlüsselt geschrieben</translation>
    </message>
    <message>
        <source>cannot write the example drawing: %1</source>
        <translation>die Beispielzeichnung kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Wrote %1: an example drawing of %2 modules and %3 lines.</source>
        <translation>%1 geschrieben: eine Beispielzeichnung mit %2 Modulen und %3 Linien.</translation>
    </message>
    <message>
        <source>topology needs dump, check, rekey, recover or example</source>
        <translation>topology braucht dump, check, rekey, recover oder example</translation>
    </message>
    <message>
        <source>%1 frame(s) longer than %2 bytes (the first on line %3) keep only their first %2 bytes in %4: Wireshark reads no longer packet</source>
        <translation>%1 Frame(s) länger als %2 Bytes (der erste in Zeile %3) behalten in %4 nur ihre ersten %2 Bytes: Wireshark liest kein längeres Paket</translation>
    </message>
    <message>
        <source>nothing to fix on Windows: COM ports need no rule; an adapter that needs its maker&apos;s driver is named without --fix</source>
        <translation>unter Windows ist nichts zu beheben: COM-Ports brauchen keine Regel; ein Adapter, der den Treiber seines Herstellers braucht, wird ohne --fix genannt</translation>
    </message>
    <message>
        <source>the udev rules folder %1 is a symbolic link (to %2); no rule is written through it</source>
        <translation>der udev-Regelordner %1 ist ein symbolischer Link (auf %2); durch ihn wird keine Regel geschrieben</translation>
    </message>
    <message>
        <source>Writing %1:
%2</source>
        <translation>%1 wird geschrieben:
%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is left as it is</source>
        <translation>%1 ist keine reguläre Datei; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>%1 holds a rule that kelvo-cli did not write; give --yes to remove it</source>
        <translation>%1 enthält eine Regel, die kelvo-cli nicht geschrieben hat; geben Sie --yes an, um sie zu entfernen</translation>
    </message>
    <message>
        <source>No udev rule of kelvo-cli doctor --fix is in %1.</source>
        <translation>In %1 liegt keine udev-Regel von kelvo-cli doctor --fix.</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 entfernt.</translation>
    </message>
    <message>
        <source>%1 could not be run (%2): udev forgets the rule at its next start; unplug the adapter and plug it in again.</source>
        <translation>%1 konnte nicht ausgeführt werden (%2): udev vergisst die Regel bei seinem nächsten Start; ziehen Sie den Adapter ab und stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <source>%1; the rule is removed: unplug the adapter and plug it in again</source>
        <translation>%1; die Regel ist entfernt: ziehen Sie den Adapter ab und stecken Sie ihn wieder ein</translation>
    </message>
    <message>
        <source>udev reloaded its rules; the adapter&apos;s port is back to the system&apos;s own.</source>
        <translation>udev hat seine Regeln neu geladen; der Port des Adapters folgt wieder denen des Systems.</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Saves all 16 Global Presets into one all-presets file.</source>
        <translation>Sichert alle 16 globalen Presets in eine Datei aller Presets.</translation>
    </message>
    <message>
        <source>Asks the processor for every preset and writes the 4832-byte all-presets file under exactly the name given (by convention NAME.ept). An existing FILE is replaced only with --yes or after a question on a terminal; otherwise, and for anything but a regular file, exit status 2 before anything is sent. The file is written only when every slot arrived and each reply is a preset that restore would take; otherwise exit status 1 and FILE is left as it was. Each reply is awaited for --timeout S (5 s).
Exit status: 0 written, 1 no answer or not written, 2 usage, 130 interrupted.</source>
        <translation>Fragt den Prozessor nach jedem Preset und schreibt die 4832 Bytes große Datei aller Presets unter genau dem angegebenen Namen (üblich NAME.ept). Eine vorhandene DATEI wird nur mit --yes oder nach einer Frage am Terminal ersetzt; sonst, und bei allem außer einer regulären Datei, Exit-Status 2, bevor etwas gesendet wird. Die Datei wird nur geschrieben, wenn jeder Slot ankam und jede Antwort ein Preset ist, das restore annehmen würde; sonst Exit-Status 1, und DATEI bleibt, wie sie war. Auf jede Antwort wird --timeout S (5 s) gewartet.
Exit-Status: 0 geschrieben, 1 keine Antwort oder nicht geschrieben, 2 Aufruf, 130 unterbrochen.</translation>
    </message>
    <message>
        <source>The file to write.</source>
        <translation>Die zu schreibende Datei.</translation>
    </message>
    <message>
        <source>Uploads an all-presets file into the processor.</source>
        <translation>Lädt eine Datei aller Presets in den Prozessor.</translation>
    </message>
    <message>
        <source>Tests the connection (&quot;Test USB&quot;).</source>
        <translation>Testet die Verbindung (&quot;Test USB&quot;).</translation>
    </message>
    <message>
        <source>Sends USBTEST and waits for the processor&apos;s answer, 1 s unless --timeout S says otherwise.
Exit status 0 when it answered, 1 when not.</source>
        <translation>Sendet USBTEST und wartet auf die Antwort des Prozessors, 1 s, sofern --timeout S nichts anderes sagt.
Exit-Status 0, wenn er antwortete, 1, wenn nicht.</translation>
    </message>
    <message>
        <source>Resets the processor&apos;s PIN to the default PIN.</source>
        <translation>Setzt die PIN des Prozessors auf die Standard-PIN zurück.</translation>
    </message>
    <message>
        <source>Sends PINRESET with the digits of the defaultPin setting (config.ini, section [settings], 6874 when not set; any other value than four digits, or a settings file that cannot be read, is refused with exit status 2, nothing sent) and waits for the answer, 5 s unless --timeout S says otherwise. --config FILE reads the settings from FILE.</source>
        <translation>Sendet PINRESET mit den Ziffern der Einstellung defaultPin (config.ini, Abschnitt [settings], 6874, wenn nicht gesetzt; jeder andere Wert als vier Ziffern oder eine Einstellungsdatei, die nicht gelesen werden kann, wird mit Exit-Status 2 abgelehnt, nichts gesendet) und wartet auf die Antwort, 5 s, sofern --timeout S nichts anderes sagt. --config DATEI liest die Einstellungen aus DATEI.</translation>
    </message>
    <message>
        <source>Settings file (default: config.ini).</source>
        <translation>Einstellungsdatei (Standard: config.ini).</translation>
    </message>
    <message>
        <source>Says what could keep each serial port from opening.</source>
        <translation>Sagt, was jeden seriellen Port am Öffnen hindern könnte.</translation>
    </message>
    <message>
        <source>Write the udev rule for each USB serial adapter and reload udev.</source>
        <translation>Die udev-Regel für jeden USB-Seriell-Adapter schreiben und udev neu laden.</translation>
    </message>
    <message>
        <source>Read the service password from the first line of FILE.</source>
        <translation>Das Service-Passwort aus der ersten Zeile von DATEI lesen.</translation>
    </message>
    <message>
        <source>Writes a firmware image into one or more processors.</source>
        <translation>Schreibt ein Firmware-Image in einen oder mehrere Prozessoren.</translation>
    </message>
    <message>
        <source>&quot;Service only&quot; update.</source>
        <translation>Update &quot;Nur Service&quot;.</translation>
    </message>
    <message>
        <source>Write a JSON record to FILE.</source>
        <translation>Einen JSON-Bericht in DATEI schreiben.</translation>
    </message>
    <message>
        <source>Changes the password of the &quot;Service only&quot; update.</source>
        <translation>Ändert das Passwort des Updates &quot;Nur Service&quot;.</translation>
    </message>
    <message>
        <source>The Mender Update Module kelvo-processor and its inventory.</source>
        <translation>Das Mender-Update-Modul kelvo-processor und sein Inventar.</translation>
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
        <translation>Mender führt /usr/share/mender/modules/v3/kelvo-processor für jeden Zustand eines
Deployments aus, und dieses ruft diesen Befehl auf. Die Prozessoren sind die Ports aus
/etc/kelvo/mender-processors (oder der Datei in KELVO_MENDER_CONF), einer je Zeile:
ein Gerätepfad, rfc2217://HOST:PORT oder socket://HOST:PORT; &apos;#&apos; beginnt einen Kommentar;
service-password-file = PFAD und settings = PFAD dienen Artefakten &quot;Nur Service&quot;.
Der Zustand liegt in /var/lib/kelvo-mender (oder KELVO_MENDER_STATE).
Download prüft das Image wie flash, bevor ein Prozessor berührt wird.
ArtifactInstall sichert die Presets jedes Prozessors und flasht dann alle zugleich.
ArtifactCommit behält das Image als bestätigtes Image jedes Prozessors.
SupportsRollback antwortet Ja, wenn jeder Prozessor eines hat (und eine Preset-Sicherung).
ArtifactRollback flasht jeden Prozessor, der das neue Image erhielt, mit seinem
bestätigten Image und stellt seine Presets wieder her. ArtifactFailure schreibt
last-failure.json; Cleanup entfernt, was das Deployment hinterließ.
`mender inventory` gibt kelvo_processor=PORT aus, ob er den Verbindungstest
beantwortet, und den SHA-256 seines bestätigten Images.</translation>
    </message>
    <message>
        <source>Lists the serial ports.</source>
        <translation>Listet die seriellen Ports.</translation>
    </message>
    <message>
        <source>Follow ports as they come and go.</source>
        <translation>Ports folgen, wenn sie kommen und gehen.</translation>
    </message>
    <message>
        <source>Lists, downloads, uploads, resets and renames single Global Presets.</source>
        <translation>Listet, lädt herunter, lädt hoch, setzt zurück und benennt einzelne globale Presets um.</translation>
    </message>
    <message>
        <source>list            the 16 presets as &quot;000.&quot; to &quot;015.&quot; with their names; with --json each slot&apos;s name and the four bytes after it
get SLOT -o F   downloads the preset of SLOT (0-15) into the single preset file F (317 bytes, by convention NAME.preset), written under exactly that name; an existing F is replaced only with --yes or after a question on a terminal, else exit status 2 before anything is sent
put F           uploads the single preset file F into the slot named inside it; asks first (--yes); a file that is not a sound preset (size, header, slot, checksum) is refused with exit status 2 before anything is sent
reset SLOT      resets the preset of SLOT
rename SLOT N   renames the preset of SLOT to N (at most 9 characters, upper case)
Each wait for the processor is bounded by --timeout S (5 s); --yes answers the questions.
Exit status: 0 done, 1 no answer or the file could not be written, 2 usage or bad file, 130 interrupted.</source>
        <translation>list            die 16 Presets als &quot;000.&quot; bis &quot;015.&quot; mit ihren Namen; mit --json der Name jedes Slots und die vier Bytes danach
get SLOT -o F   lädt das Preset von SLOT (0-15) in die Einzel-Preset-Datei F (317 Bytes, üblich NAME.preset), unter genau diesem Namen geschrieben; eine vorhandene F wird nur mit --yes oder nach einer Frage am Terminal ersetzt, sonst Exit-Status 2, bevor etwas gesendet wird
put F           lädt die Einzel-Preset-Datei F in den darin genannten Slot; fragt zuerst (--yes); eine Datei, die kein intaktes Preset ist (Größe, Header, Slot, Prüfsumme), wird mit Exit-Status 2 abgelehnt, bevor etwas gesendet wird
reset SLOT      setzt das Preset von SLOT zurück
rename SLOT N   benennt das Preset von SLOT in N um (höchstens 9 Zeichen, Großbuchstaben)
Jedes Warten auf den Prozessor ist durch --timeout S (5 s) begrenzt; --yes beantwortet die Fragen.
Exit-Status: 0 erledigt, 1 keine Antwort oder die Datei konnte nicht geschrieben werden, 2 Aufruf oder fehlerhafte Datei, 130 unterbrochen.</translation>
    </message>
    <message>
        <source>Read the passphrase from the first line of FILE.</source>
        <translation>Die Passphrase aus der ersten Zeile von DATEI lesen.</translation>
    </message>
    <message>
        <source>rekey: the new passphrase, first line of FILE.</source>
        <translation>rekey: die neue Passphrase, erste Zeile von DATEI.</translation>
    </message>
    <message>
        <source>Converts a trace into a capture for Wireshark and tshark.</source>
        <translation>Wandelt eine Trace in einen Mitschnitt für Wireshark und tshark.</translation>
    </message>
    <message>
        <source>For every serial port present and every --port: whether the device exists, whether your user may read and write it (its group), which other processes hold it open, and whether ModemManager or brltty is running. Only processes whose descriptors you may read are searched, so run it with sudo to see every holder. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most); a server set to drop its old user for a new one ends a session in progress. The exit status is 0 whatever is found.

For each USB serial adapter it also shows the udev rule that --fix writes into /etc/udev/rules.d/ (as root; otherwise it prints the sudo line to run): the adapter&apos;s vendor and product ID from sysfs, TAG+=&quot;uaccess&quot; (the user at the seat may use the port), ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; (ModemManager leaves it alone), GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;. udev then reloads its rules (udevadm control --reload, udevadm trigger). A file there with another rule is replaced only with --yes. --fix takes the adapters named with --port, else every one present; a pseudo-terminal or a serial server&apos;s port has no USB IDs and is refused (exit status 2). With --fix the exit status is 0 when the rules are in place, 1 when they could not be written or loaded, 2 when a port has no adapter.
--unfix removes the rules --fix wrote (those of the adapters named with --port, else every one in the folder) and reloads udev; a file there that kelvo-cli did not write is removed only with --yes, a symbolic link never. Exit status 0 when none is left, 1 when one could not be removed, 2 as for --fix.
KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR and KELVO_UDEVADM replace /sys, /etc/udev/rules.d and udevadm (for tests).</source>
        <translation>Für jeden vorhandenen seriellen Port und jedes --port: ob das Gerät existiert, ob Ihr Benutzer es lesen und schreiben darf (seine Gruppe), welche anderen Prozesse es offen halten und ob ModemManager oder brltty laufen. Durchsucht werden nur Prozesse, deren Deskriptoren Sie lesen dürfen; mit sudo sehen Sie jeden Halter. Ein Port auf einem seriellen Server (--port rfc2217://HOST:PORT oder socket://HOST:PORT) wird einmal aufgelöst und verbunden (höchstens 3 s); ein Server, der für einen neuen Benutzer den alten trennt, beendet eine laufende Sitzung. Der Exit-Status ist 0, was auch immer gefunden wird.

Für jeden USB-Seriell-Adapter zeigt er auch die udev-Regel, die --fix nach /etc/udev/rules.d/ schreibt (als root; sonst gibt er die auszuführende sudo-Zeile aus): Hersteller- und Produkt-ID des Adapters aus sysfs, TAG+=&quot;uaccess&quot; (der Benutzer am Arbeitsplatz darf den Port nutzen), ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; (ModemManager lässt ihn in Ruhe), GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;. Danach lädt udev seine Regeln neu (udevadm control --reload, udevadm trigger). Eine Datei dort mit einer anderen Regel wird nur mit --yes ersetzt. --fix nimmt die mit --port genannten Adapter, sonst jeden vorhandenen; ein Pseudo-Terminal oder der Port eines seriellen Servers hat keine USB-IDs und wird abgelehnt (Exit-Status 2). Mit --fix ist der Exit-Status 0, wenn die Regeln vorhanden sind, 1, wenn sie nicht geschrieben oder geladen werden konnten, 2, wenn ein Port keinen Adapter hat.
--unfix entfernt die Regeln, die --fix schrieb (die der mit --port genannten Adapter, sonst jede im Ordner), und lädt udev neu; eine Datei dort, die kelvo-cli nicht schrieb, wird nur mit --yes entfernt, ein symbolischer Link nie. Exit-Status 0, wenn keine übrig ist, 1, wenn eine nicht entfernt werden konnte, 2 wie bei --fix.
KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR und KELVO_UDEVADM ersetzen /sys, /etc/udev/rules.d und udevadm (für Tests).</translation>
    </message>
    <message>
        <source>Remove the udev rules --fix wrote and reload udev.</source>
        <translation>Die udev-Regeln entfernen, die --fix schrieb, und udev neu laden.</translation>
    </message>
    <message>
        <source>The new password is asked for twice on the terminal without echo, or read
from the first line of --password-file. Only a salted hash is stored, in
the settings file (--config FILE, else config.ini); until one is stored
there, the factory password unlocks &quot;Service only&quot;.</source>
        <translation>Das neue Passwort wird zweimal am Terminal ohne Echo abgefragt oder aus
der ersten Zeile von --password-file gelesen. Gespeichert wird nur ein gesalzener Hash, in
der Einstellungsdatei (--config DATEI, sonst config.ini); solange dort keiner steht,
öffnet das Werkspasswort &quot;Nur Service&quot;.</translation>
    </message>
    <message>
        <source>Reads, checks, re-keys and recovers a topology drawing file, or writes an example.</source>
        <translation>Liest, prüft, verschlüsselt neu und stellt eine Topologie-Zeichnungsdatei wieder her oder schreibt ein Beispiel.</translation>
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
        <translation>dump DATEI: gibt die Modulzeilen, dann die Linienzeilen aus, eine je Zeile (JSON-Ereignisse module und line mit --json).
check DATEI: entschlüsselt die Datei und führt die Integritätsprüfung von SQLite aus; Exit-Status 1, wenn die Datei beschädigt ist, 2, wenn sie heil, aber keine Zeichnung ist.
rekey EIN AUS: schreibt EIN, gelesen mit der Passphrase, nach AUS mit der neuen Passphrase; bei gleicher Passphrase ist AUS eine wörtliche Kopie. AUS ist nie EIN noch eine andere genannte Datei (Exit-Status 2); ein vorhandenes AUS wird nur mit --yes oder nach einer Frage am Terminal ersetzt, daneben geschrieben und an seinen Platz umbenannt, und nie über einen symbolischen Link.
recover DATEI AUS: ein abgebrochenes Speichern hinterlässt ein Journal (DATEI-journal) neben DATEI, das dump, check, rekey und das Laden im Editor nicht zurückrollen, weil Lesen nie schreibt. recover rollt es nach AUS zurück, mit derselben Passphrase, und lässt DATEI und sein Journal, wie sie sind. AUS folgt den Regeln von rekey.
Eine Zeichnung sind die zwei Tabellen des Speichers, wie der Speicher sie anlegt, sonst nichts (keine andere Tabelle, Sicht, kein Trigger oder Index), mit höchstens 10000 Modulzeilen und 100000 Linienzeilen, in einer Datei von höchstens 48 MiB; alles andere ist keine Zeichnung.
example DATEI: schreibt eine kleine Zeichnung (drei Module, zwei Linien) mit der Passphrase, um die anderen Befehle und den Editor damit zu erproben; eine vorhandene DATEI wird wie AUS bei rekey ersetzt.
Die Passphrase ist die Einstellung topology/passphrase der Konfigurationsdatei (eingebauter Standard) oder die erste Zeile von --passphrase-file; die neue die erste Zeile von --new-passphrase-file, sonst die Einstellung. Passphrasen werden nie von der Befehlszeile genommen.
Eine leere neue Passphrase wird abgelehnt (sie würde die Zeichnung unverschlüsselt schreiben).
Zu lesende Dateien müssen reguläre Dateien sein; eine leere Datei ist keine Zeichnung.
Exit-Status: 0 erledigt (check: kein Schaden), 1 beschädigt (check) oder nicht geschrieben (rekey, recover), 2 eine Datei, die sich nicht als Zeichnung öffnen lässt (fehlt, keine reguläre Datei, leer, falsche Passphrase, keine Zeichnung, zu viele Zeilen, ein zurückzurollendes Journal; recover: kein Journal zum Zurückrollen) oder ein anderer Aufruffehler.</translation>
    </message>
    <message>
        <source>dump, check: line table (default LineTable).</source>
        <translation>dump, check: Linientabelle (Standard LineTable).</translation>
    </message>
    <message>
        <source>dump, check: module table (default DeviceModTable).</source>
        <translation>dump, check: Modultabelle (Standard DeviceModTable).</translation>
    </message>
    <message>
        <source>TRACE is a trace of kelvo-cli --trace, kelvo-sim --trace or the window&apos;s support log. OUT gets a pcapng capture: one interface per port (link type USER0, named after the port), one packet per frame, outbound when the host sent it and inbound when the processor did, time from the trace&apos;s milliseconds. The trace is read a line at a time; a line longer than 1 MiB, a port name longer than 65535 bytes or a time beyond 2^64 microseconds is refused, and a frame longer than 262144 bytes keeps only its first 262144 bytes (exit status 1). An existing OUT is replaced only with --yes; OUT is never the trace itself. The Lua dissector of kelvo-tools (kelvo.lua) decodes the frames: wireshark -X lua_script:kelvo.lua OUT.</source>
        <translation>TRACE ist eine Trace von kelvo-cli --trace, kelvo-sim --trace oder das Support-Protokoll des Fensters. AUS erhält einen pcapng-Mitschnitt: eine Schnittstelle je Port (Linktyp USER0, nach dem Port benannt), ein Paket je Frame, ausgehend, wenn der Host ihn sandte, eingehend, wenn der Prozessor ihn sandte, Zeit aus den Millisekunden der Trace. Die Trace wird zeilenweise gelesen; eine Zeile über 1 MiB, ein Portname über 65535 Bytes oder eine Zeit jenseits von 2^64 Mikrosekunden wird abgelehnt, und ein Frame über 262144 Bytes behält nur seine ersten 262144 Bytes (Exit-Status 1). Ein vorhandenes AUS wird nur mit --yes ersetzt; AUS ist nie die Trace selbst. Der Lua-Dissector von kelvo-tools (kelvo.lua) dekodiert die Frames: wireshark -X lua_script:kelvo.lua AUS.</translation>
    </message>
    <message>
        <source>Serial port (repeatable): a device, or a serial server&apos;s port rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>Serieller Port (wiederholbar): ein Gerät oder der Port eines seriellen Servers rfc2217://HOST:PORT oder socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>Baud rate (default 57600).</source>
        <translation>Baudrate (Standard 57600).</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout.</source>
        <translation>Ein JSON-Objekt je Zeile auf stdout.</translation>
    </message>
    <message>
        <source>Seconds to wait for each answer.</source>
        <translation>Sekunden Wartezeit je Antwort.</translation>
    </message>
    <message>
        <source>Answer Yes to every question (and replace an existing output: -o, --report, --trace).</source>
        <translation>Jede Frage mit Ja beantworten (und eine vorhandene Ausgabe ersetzen: -o, --report, --trace).</translation>
    </message>
    <message>
        <source>Write every frame (hex), stage and check to FILE, with milliseconds.</source>
        <translation>Jeden Frame (hex), jede Phase und Prüfung mit Millisekunden in DATEI schreiben.</translation>
    </message>
    <message>
        <source>The same trace on stderr.</source>
        <translation>Dieselbe Trace auf stderr.</translation>
    </message>
    <message>
        <source>Show help.</source>
        <translation>Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Version anzeigen.</translation>
    </message>
    <message>
        <source>Sends the 16 presets of FILE slot by slot, each after the processor has acknowledged the one before. A file that is not 16 sound presets (size, headers, slots 0 to 15 in order, checksums) is refused with exit status 2 before anything is sent. Each acknowledgement is awaited for --timeout S (5 s); --yes answers the question (without a terminal and without --yes nothing is sent: exit status 1).
--saved [N] restores the Nth newest (1, the default, is the newest) of the presets saved before an update of the processor on --port, from $XDG_DATA_HOME/kelvo-updater/backups/KEY/.
Exit status: 0 all 16 acknowledged, 1 no answer or not confirmed, 2 usage or bad file, 130 interrupted.</source>
        <translation>Sendet die 16 Presets aus DATEI Slot für Slot, jeden, nachdem der Prozessor den vorigen bestätigt hat. Eine Datei, die nicht aus 16 intakten Presets besteht (Größe, Header, Slots 0 bis 15 in Folge, Prüfsummen), wird mit Exit-Status 2 abgelehnt, bevor etwas gesendet wird. Auf jede Bestätigung wird --timeout S (5 s) gewartet; --yes beantwortet die Frage (ohne Terminal und ohne --yes wird nichts gesendet: Exit-Status 1).
--saved [N] stellt die N-neueste (1, der Standard, ist die neueste) der Sicherungen wieder her, die vor einem Update des Prozessors an --port angelegt wurden, aus $XDG_DATA_HOME/kelvo-updater/backups/KEY/.
Exit-Status: 0 alle 16 bestätigt, 1 keine Antwort oder nicht bestätigt, 2 Aufruf oder fehlerhafte Datei, 130 unterbrochen.</translation>
    </message>
    <message>
        <source>Restore a backup saved before an update.</source>
        <translation>Eine vor einem Update gespeicherte Sicherung wiederherstellen.</translation>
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
        <translation>Das Image wird in Blöcken zu 1024 Bytes gesendet, jeder, wenn der Prozessor ihn anfordert. Der
Prozessor adressiert höchstens 255 Blöcke, und ein Image braucht immer einen Block mehr als
seine ganzen Kilobytes, daher werden Images ab 261120 Bytes (256 Blöcke) abgelehnt,
bevor etwas gesendet wird; 261119 Bytes (255 Blöcke) ist das größte. Mit mehreren
--port-Optionen werden alle Prozessoren zugleich aktualisiert, mit je einer Fortschrittszeile.
--service führt das Update &quot;Nur Service&quot; aus, das das Service-Passwort braucht (am
Terminal ohne Echo abgefragt oder die erste Zeile von --password-file).
Das Update schlägt fehl, wenn es innerhalb von --timeout S (Standard 10 s; eine
wiederholte Blockanforderung oder anderer Verkehr ist kein Fortschritt) nicht vorankommt oder der Prozessor es
beendet, bevor er jeden Block angefordert hat; genannt werden die Phase und der letzte Block.
Strg-C oder SIGTERM hält beim laufenden Block an, sendet SIGNOFF und endet mit 130.
Vor einem Update &quot;Firmware&quot; werden die 16 globalen Presets jedes Prozessors gesichert nach
$XDG_DATA_HOME/kelvo-updater/backups/KEY/YYYYMMDDTHHMMSSZ-before-update.ept (die
letzten 10 je Prozessor bleiben erhalten; KEY ist usb-SERIAL, der by-id-Name oder der Port); ein
Prozessor, dessen Sicherung fehlschlägt, wird nicht geflasht (Exit-Status 1), außer mit --no-backup.
&quot;Nur Service&quot; legt keine Sicherung an: der Loader kann die Presets nicht senden. Jeder Lauf wird
in $XDG_DATA_HOME/kelvo-updater/history.jsonl eingetragen (siehe kelvo-cli history).
--report DATEI schreibt einen JSON-Bericht des Laufs (Ergebnis ok, failed oder interrupted, der
letzte bestätigte Block, Zeiten); eine vorhandene DATEI wird nur mit --yes ersetzt; ein
Bericht, der nicht geschrieben werden kann, lässt den Befehl fehlschlagen. Blöcke werden ab 0 gezählt, wie
der Prozessor sie zählt, im Bericht und in jeder Meldung; die Fortschrittszeile zählt
die gesendeten Blöcke (&quot;12/60 blocks&quot;).
Exit-Status: 0 jeder Prozessor fertig, 1 einer fehlgeschlagen oder der Bericht nicht geschrieben,
2 Aufruf, Image oder Passwort abgelehnt (nichts gesendet), 130 unterbrochen.</translation>
    </message>
    <message>
        <source>Update without saving the presets first.</source>
        <translation>Update ohne vorherige Sicherung der Presets.</translation>
    </message>
    <message>
        <source>Prints one port a line: its device path and what the system says about it. Ports given with --port are listed first while their device exists (a pseudo-terminal is not enumerated).
--long prints every port&apos;s VID:PID, USB serial number, by-id name (under /dev/serial/by-id), description and the key its backups and history go by (usb-SERIAL, else the by-id name, else the port), &quot;-&quot; for what the system does not say; --json gives them as fields (vidPid, serialNumber, byId, description, key). --port usb:SERIAL names the port of that USB serial number in every command.
With --watch it goes on and prints &quot;+ PORT&quot; and &quot;- PORT&quot; as ports come and go, until Ctrl+C or --timeout S.
JSON events: port, added, removed.</source>
        <translation>Gibt einen Port je Zeile aus: seinen Gerätepfad und was das System über ihn sagt. Mit --port angegebene Ports stehen zuerst, solange ihr Gerät existiert (ein Pseudo-Terminal wird nicht aufgezählt).
--long gibt für jeden Port VID:PID, USB-Seriennummer, by-id-Namen (unter /dev/serial/by-id), Beschreibung und den Schlüssel aus, unter dem seine Sicherungen und sein Verlauf abgelegt werden (usb-SERIAL, sonst der by-id-Name, sonst der Port), &quot;-&quot; für das, was das System nicht angibt; --json liefert sie als Felder (vidPid, serialNumber, byId, description, key). --port usb:SERIAL bezeichnet in jedem Befehl den Port mit dieser USB-Seriennummer.
Mit --watch läuft er weiter und gibt &quot;+ PORT&quot; und &quot;- PORT&quot; aus, wenn Ports kommen und gehen, bis Strg+C oder --timeout S.
JSON-Ereignisse: port, added, removed.</translation>
    </message>
    <message>
        <source>Show VID:PID, serial number, by-id name and key.</source>
        <translation>VID:PID, Seriennummer, by-id-Namen und Schlüssel anzeigen.</translation>
    </message>
    <message>
        <source>Lists the updates, backups and restores done so far.</source>
        <translation>Listet die bisherigen Updates, Sicherungen und Wiederherstellungen auf.</translation>
    </message>
    <message>
        <source>Every update, backup and restore by kelvo-updater or kelvo-cli adds one JSON line to $XDG_DATA_HOME/kelvo-updater/history.jsonl: the UTC time, the program, the port, the processor&apos;s key (usb-SERIAL, the by-id name or the port), the job, the image with its size, SHA-256 and type, the result (ok, failed, interrupted, cancelled), the last block or slot and the backup file. This lists them, oldest first, one a line; with --json one &quot;run&quot; event each, as stored. --port P lists the runs on that port or of the processor on it (also usb:SERIAL); --last N the last N. Lines that cannot be read are skipped and counted. A history line that cannot be written never fails the job that wrote it.
Exit status: 0 listed, 1 the history cannot be read, 2 usage.</source>
        <translation>Jedes Update, jede Sicherung und jede Wiederherstellung durch kelvo-updater oder kelvo-cli fügt $XDG_DATA_HOME/kelvo-updater/history.jsonl eine JSON-Zeile hinzu: die Zeit in UTC, das Programm, den Port, den Schlüssel des Prozessors (usb-SERIAL, den by-id-Namen oder den Port), den Auftrag, das Image mit Größe, SHA-256 und Typ, das Ergebnis (ok, failed, interrupted, cancelled), den letzten Block oder Slot und die Sicherungsdatei. Dies listet sie auf, älteste zuerst, eine pro Zeile; mit --json je ein &quot;run&quot;-Ereignis, wie gespeichert. --port P listet die Läufe an diesem Port oder des Prozessors daran (auch usb:SERIAL); --last N die letzten N. Zeilen, die nicht gelesen werden können, werden übersprungen und gezählt. Eine Verlaufszeile, die nicht geschrieben werden kann, lässt den Auftrag, der sie schrieb, nie fehlschlagen.
Exit-Status: 0 aufgelistet, 1 der Verlauf kann nicht gelesen werden, 2 Aufruf.</translation>
    </message>
    <message>
        <source>Only the last N runs.</source>
        <translation>Nur die letzten N Läufe.</translation>
    </message>
    <message>
        <source>For every COM port present and every --port: whether it exists, whether it opens (&quot;in use by another program&quot; when another program holds it), the USB adapter&apos;s vendor and product ID and, for adapters that need their maker&apos;s driver (FTDI, Silicon Labs CP210x, WCH CH340), which one. A CDC-ACM adapter needs no driver on Windows 10 and later. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most). The exit status is 0 whatever is found. --fix has nothing to do on Windows.</source>
        <translation>Für jeden vorhandenen COM-Port und jedes --port: ob er existiert, ob er sich öffnen lässt („von einem anderen Programm belegt“, wenn ein anderes Programm ihn hält), Hersteller- und Produkt-ID des USB-Adapters und, bei Adaptern, die den Treiber ihres Herstellers brauchen (FTDI, Silicon Labs CP210x, WCH CH340), welchen. Ein CDC-ACM-Adapter braucht ab Windows 10 keinen Treiber. Ein Port an einem seriellen Server (--port rfc2217://HOST:PORT oder socket://HOST:PORT) wird einmal aufgelöst und verbunden (höchstens 3 s). Der Exit-Status ist 0, was auch immer gefunden wird. --fix hat unter Windows nichts zu tun.</translation>
    </message>
    <message>
        <source>Nothing to fix on Windows; says so.</source>
        <translation>Unter Windows nichts zu beheben; sagt das.</translation>
    </message>
    <message>
        <source>Linux only: the Mender Update Module.</source>
        <translation>Nur Linux: das Mender-Update-Modul.</translation>
    </message>
    <message>
        <source>Not available on Windows.</source>
        <translation>Unter Windows nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>The settings file</source>
        <translation>Die Einstellungsdatei</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>ConnectionTest</name>
    <message>
        <source>USB Test:</source>
        <translation>USB-Test:</translation>
    </message>
    <message>
        <source>USB connection OK</source>
        <translation>USB-Verbindung OK</translation>
    </message>
    <message>
        <source>USB Test</source>
        <translation>USB-Test</translation>
    </message>
    <message>
        <source>USB not connected.</source>
        <translation>USB nicht verbunden.</translation>
    </message>
</context>
<context>
    <name>ControlExport</name>
    <message>
        <source>No file name given for the export.</source>
        <translation>Kein Dateiname für den Export angegeben.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>%1 kann nicht geschrieben werden: es ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>%1 kann nicht geschrieben werden: es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is not writable.</source>
        <translation>%1 kann nicht geschrieben werden: die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 does not exist.</source>
        <translation>%1 kann nicht geschrieben werden: der Ordner %2 existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 is not writable.</source>
        <translation>%1 kann nicht geschrieben werden: der Ordner %2 ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pixel ratio %2 is out of range.</source>
        <translation>%1 kann nicht geschrieben werden: das Pixelverhältnis %2 liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2 x %3 pixels are too many.</source>
        <translation>%1 kann nicht geschrieben werden: %2 x %3 Pixel sind zu viele.</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in .png, .svg or .pdf.</source>
        <translation>Export nach %1 nicht möglich: der Name muss auf .png, .svg oder .pdf enden.</translation>
    </message>
    <message>
        <source>Cannot write %1: this build has no SVG writer; export PNG or PDF</source>
        <translation>%1 kann nicht geschrieben werden: dieser Build kann kein SVG schreiben; bitte PNG oder PDF exportieren</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;; it must be four decimal digits.</source>
        <translation>Die Einstellung %1/%2 in %3 ist &quot;%4&quot;; sie muss aus vier Dezimalziffern bestehen.</translation>
    </message>
    <message>
        <source>The settings file</source>
        <translation>Die Einstellungsdatei</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be %2.</source>
        <translation>Die Einstellungsdatei %1 kann nicht %2 werden.</translation>
    </message>
    <message>
        <source>parsed</source>
        <translation>ausgewertet</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is %3; set the password again with kelvo-cli set-service-password (or remove the line for the factory password).</source>
        <translation>Die Einstellung %1 in %2 ist %3; setzen Sie das Passwort erneut mit kelvo-cli set-service-password (oder entfernen Sie die Zeile für das Werkspasswort).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>not a password hash</source>
        <translation>kein Passwort-Hash</translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;; it must be a number of seconds above 0 and up to 600.</source>
        <translation>Die Einstellung %1/%2 in %3 ist &quot;%4&quot;; sie muss eine Sekundenzahl über 0 und bis 600 sein.</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>eine reguläre Datei</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 %2: no such file</source>
        <translation>%1 %2: Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 %2 cannot be read: %3</source>
        <translation>%1 %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>%1 %2 is %3; only a regular file is read</source>
        <translation>%1 %2 ist %3; gelesen wird nur eine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 %2 is not a regular file; only a regular file is read</source>
        <translation>%1 %2 ist keine reguläre Datei; gelesen wird nur eine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>%1 %2 is a symbolic link; name the file itself (nothing is written through a link)</source>
        <translation>%1 %2 ist ein symbolischer Link; nennen Sie die Datei selbst (über einen Link wird nichts geschrieben)</translation>
    </message>
    <message>
        <source>cannot write %1 %2: %3</source>
        <translation>%1 %2 kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>%1 %2 is %3; only a regular file is written</source>
        <translation>%1 %2 ist %3; geschrieben wird nur eine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot write %1 %2: the folder %3 does not exist</source>
        <translation>%1 %2 kann nicht geschrieben werden: der Ordner %3 existiert nicht</translation>
    </message>
    <message>
        <source>cannot write %1 %2: the folder %3 cannot be written (%4)</source>
        <translation>%1 %2 kann nicht geschrieben werden: der Ordner %3 ist nicht beschreibbar (%4)</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Could not write the file %1: it is not a regular file.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: sie ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Could not write the file %1: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file %1 is %2 bytes long; %3 is %4 bytes.</source>
        <translation>Die Datei %1 ist %2 Bytes lang; %3 ist %4 Bytes lang.</translation>
    </message>
    <message>
        <source>Could not read the file %1: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Image refused: %1 does not exist.</source>
        <translation>Image abgelehnt: %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Image refused: %1 is not a regular file.</source>
        <translation>Image abgelehnt: %1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Image refused: %1 is empty (0 bytes).</source>
        <translation>Image abgelehnt: %1 ist leer (0 Bytes).</translation>
    </message>
    <message>
        <source>Image refused: %1 bytes need %2 blocks; the processor takes at most %3 blocks (files below %4 bytes).</source>
        <translation>Image abgelehnt: %1 Bytes brauchen %2 Blöcke; der Prozessor nimmt höchstens %3 Blöcke (Dateien unter %4 Bytes).</translation>
    </message>
    <message>
        <source>Image refused: cannot open %1: %2.</source>
        <translation>Image abgelehnt: %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Image refused: cannot read %1 completely%2.</source>
        <translation>Image abgelehnt: %1 kann nicht vollständig gelesen werden%2.</translation>
    </message>
</context>
<context>
    <name>FirmwarePanel</name>
    <message>
        <source>Update failed: %1</source>
        <translation>Update fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The update failed at %1: %2.</source>
        <translation>Das Update schlug bei %1 fehl: %2.</translation>
    </message>
    <message>
        <source>No answer from the processor for %1 s at %2.</source>
        <translation>Keine Antwort vom Prozessor seit %1 s bei %2.</translation>
    </message>
    <message>
        <source>Stop, or Try again (the port is opened anew and the update starts again).</source>
        <translation>Anhalten oder Erneut versuchen (der Port wird neu geöffnet und das Update beginnt von vorn).</translation>
    </message>
    <message>
        <source>Stop leaves the update where it is; the processor waits in its loader. Try again opens the port anew and starts the update from its first block.</source>
        <translation>Anhalten lässt das Update, wo es ist; der Prozessor wartet in seinem Loader. Erneut versuchen öffnet den Port neu und beginnt das Update mit dem ersten Block.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>The update could not start again.</source>
        <translation>Das Update konnte nicht erneut starten.</translation>
    </message>
    <message>
        <source>Update started again: %1 on %2.</source>
        <translation>Update erneut gestartet: %1 an %2.</translation>
    </message>
    <message>
        <source>Browse for update file</source>
        <translation>Update-Datei wählen</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes, %n blocks</source>
        <translation>
            <numerusform>%1 Bytes, %n Block</numerusform>
            <numerusform>%1 Bytes, %n Blöcke</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Update started: %1 (%n blocks) on %2.</source>
        <translation>
            <numerusform>Update gestartet: %1 (%n Block) an %2.</numerusform>
            <numerusform>Update gestartet: %1 (%n Blöcke) an %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>First browse for update file.</source>
        <translation>Wählen Sie zuerst eine Update-Datei.</translation>
    </message>
    <message>
        <source>Password valid.</source>
        <translation>Passwort gültig.</translation>
    </message>
    <message>
        <source>Service only: the processor is in its loader and cannot send its presets; the update runs without a backup.</source>
        <translation>Nur Service: Der Prozessor ist in seinem Loader und kann seine Presets nicht senden; das Update läuft ohne Sicherung.</translation>
    </message>
    <message>
        <source>Saving the 16 Global Presets of the processor before the update…</source>
        <translation>Die 16 globalen Presets des Prozessors werden vor dem Update gesichert…</translation>
    </message>
    <message>
        <source>Presets saved to %1.</source>
        <translation>Presets gesichert in %1.</translation>
    </message>
    <message>
        <source>The presets could not be saved before the update: %1</source>
        <translation>Die Presets konnten vor dem Update nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>The update was not started.</source>
        <translation>Das Update wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The presets of the processor could not be saved before the update:
%1

Update without a backup?</source>
        <translation>Die Presets des Prozessors konnten vor dem Update nicht gesichert werden:
%1

Ohne Sicherung aktualisieren?</translation>
    </message>
    <message>
        <source>&amp;Update without backup</source>
        <translation>&amp;Update ohne Sicherung</translation>
    </message>
    <message>
        <source>&amp;Do not update</source>
        <translation>&amp;Nicht aktualisieren</translation>
    </message>
    <message>
        <source>The update starts again; the processor is in its loader, so its presets are not saved first.</source>
        <translation>Das Update startet erneut; der Prozessor ist in seinem Loader, daher werden seine Presets vorher nicht gesichert.</translation>
    </message>
    <message>
        <source>The history could not be written: %1.</source>
        <translation>Der Verlauf konnte nicht geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>FirmwareProgrammer</name>
    <message>
        <source>Image refused: an update is running; the image cannot change until it has ended.</source>
        <translation>Image abgelehnt: ein Update läuft; das Image kann sich erst nach seinem Ende ändern.</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <translation>Block %1 von %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>awaiting the answer to the update start; last block acknowledged: </source>
        <translation>Warten auf die Antwort auf den Update-Start; letzter bestätigter Block: </translation>
    </message>
    <message>
        <source>polling for the loader to be ready; last block acknowledged: </source>
        <translation>Abfrage, ob der Loader bereit ist; letzter bestätigter Block: </translation>
    </message>
    <message>
        <source>transferring block %1 of %2; last block acknowledged: %3</source>
        <translation>Übertragung von Block %1 von %2; letzter bestätigter Block: %3</translation>
    </message>
    <message>
        <source>awaiting the end of the update after all %1 blocks</source>
        <translation>Warten auf das Ende des Updates nach allen %1 Blöcken</translation>
    </message>
    <message>
        <source>transferring; last block acknowledged: </source>
        <translation>Übertragung; letzter bestätigter Block: </translation>
    </message>
    <message>
        <source>the processor asked for block %1, but the image has %2 blocks (0 to %3)</source>
        <translation>der Prozessor forderte Block %1 an, aber das Image hat %2 Blöcke (0 bis %3)</translation>
    </message>
    <message>
        <source>the processor ended the update before it had all blocks (%1 while %2)</source>
        <translation>der Prozessor beendete das Update, bevor er alle Blöcke hatte (%1 bei %2)</translation>
    </message>
    <message>
        <source>Update finished,please select Disconnect and close software. Please restart device after 2 minutes</source>
        <translation>Update fertig, bitte Trennen wählen und die Software schließen. Bitte das Gerät nach 2 Minuten neu starten</translation>
    </message>
    <message>
        <source>Please connect the device firstly</source>
        <translation>Bitte zuerst das Gerät verbinden</translation>
    </message>
</context>
<context>
    <name>FlashJob</name>
    <message>
        <source>no answer within %1 s while %2</source>
        <translation>keine Antwort innerhalb von %1 s bei %2</translation>
    </message>
    <message>
        <source>the update could not start</source>
        <translation>das Update konnte nicht starten</translation>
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
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>FBC panel</source>
        <translation>FBC-Panel</translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation>Frequenzdiagramm</translation>
    </message>
    <message>
        <source>Image panel</source>
        <translation>Bildpanel</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Pegelanzeige</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Topologie</translation>
    </message>
</context>
<context>
    <name>Kelvo::CDeveModule</name>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>DeviceID:</source>
        <translation>Geräte-ID:</translation>
    </message>
    <message>
        <source>Change a new ID</source>
        <translation>Neue ID vergeben</translation>
    </message>
    <message>
        <source>Input a new DeviceID</source>
        <translation>Neue Geräte-ID eingeben</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>Port %1, %2</source>
        <translation>Port %1, %2</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>DeviceID %1</source>
        <translation>Geräte-ID %1</translation>
    </message>
    <message>
        <source>Starts a line at this port, or ends the line being drawn here</source>
        <translation>Beginnt an diesem Port eine Linie oder beendet hier die gezeichnete Linie</translation>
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
        <translation>Lokaler Eingang</translation>
    </message>
    <message>
        <source>Network Input</source>
        <translation>Netzwerkeingang</translation>
    </message>
    <message>
        <source>BGM Setting</source>
        <translation>BGM-Einstellung</translation>
    </message>
</context>
<context>
    <name>Kelvo::CFilterBCPanel</name>
    <message>
        <source>Filter %1</source>
        <translation>Filter %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLFFt</name>
    <message>
        <source>Frequency plot</source>
        <translation>Frequenzdiagramm</translation>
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
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Frequency %1, level %2 to %3 dB</source>
        <translation>Frequenz %1, Pegel %2 bis %3 dB</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLimitDGSlider</name>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>Expander</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompressor</translation>
    </message>
    <message>
        <source>%1: threshold %2 of %3, ratio %4 of %5, gain %6 of %7</source>
        <translation>%1: Schwelle %2 von %3, Ratio %4 von %5, Verstärkung %6 von %7</translation>
    </message>
    <message>
        <source>Dynamics curve</source>
        <translation>Dynamikkurve</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLineDrawer</name>
    <message>
        <source>Line from %1 to %2</source>
        <translation>Linie von %1 nach %2</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>Topology drawing</source>
        <translation>Topologie-Zeichnung</translation>
    </message>
    <message>
        <source>%1 modules, %2 lines</source>
        <translation>%1 Module, %2 Linien</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Topologie</translation>
    </message>
    <message>
        <source>module %1 port %2</source>
        <translation>Modul %1 Port %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _ only)</source>
        <translation>„%1“ ist kein einfacher Tabellenname (nur Buchstaben, Ziffern und _)</translation>
    </message>
    <message>
        <source>not stored, key already taken: %1</source>
        <translation>nicht gespeichert, Schlüssel schon vergeben: %1</translation>
    </message>
    <message>
        <source>lines left out, their point lists cannot be read: %1</source>
        <translation>Linien ausgelassen, ihre Punktlisten sind nicht lesbar: %1</translation>
    </message>
    <message>
        <source>line %1: point list &quot;%2&quot; cannot be read</source>
        <translation>Linie %1: Punktliste „%2“ ist nicht lesbar</translation>
    </message>
</context>
<context>
    <name>Kelvo::CMatrix</name>
    <message>
        <source>Routing matrix</source>
        <translation>Routing-Matrix</translation>
    </message>
</context>
<context>
    <name>Kelvo::CMeter</name>
    <message>
        <source>Level meter</source>
        <translation>Pegelanzeige</translation>
    </message>
    <message>
        <source>%1 of %2 segments</source>
        <translation>%1 von %2 Segmenten</translation>
    </message>
</context>
<context>
    <name>Kelvo::TPNGPanel</name>
    <message>
        <source>Image panel</source>
        <translation>Bildpanel</translation>
    </message>
    <message>
        <source>Selected: shows the background picture</source>
        <translation>Ausgewählt: zeigt das Hintergrundbild</translation>
    </message>
    <message>
        <source>Not selected: shows the foreground picture</source>
        <translation>Nicht ausgewählt: zeigt das Vordergrundbild</translation>
    </message>
</context>
<context>
    <name>Kelvo::XLed</name>
    <message>
        <source>Status LED</source>
        <translation>Status-LED</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>hover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>Status %1</translation>
    </message>
</context>
<context>
    <name>KelvoDesignerPlugin</name>
    <message>
        <source>Status LED</source>
        <translation>Status-LED</translation>
    </message>
    <message>
        <source>A status indicator filled with one of three colours: inactive, hover and active. Set dp_LedStatus or dp_active to choose the colour shown.</source>
        <translation>Eine Statusanzeige in einer von drei Farben: inaktiv, Hover und aktiv. dp_LedStatus oder dp_active wählt die angezeigte Farbe.</translation>
    </message>
    <message>
        <source>Routing matrix, 18 x 18</source>
        <translation>Routing-Matrix, 18 x 18</translation>
    </message>
    <message>
        <source>A grid of toggle buttons routing 18 inputs to 18 outputs, with the FBC matrix and the output matrix, head and mark labels. Raises OnChange with the crosspoint the user switched.</source>
        <translation>Ein Raster von Umschaltknöpfen, das 18 Eingänge auf 18 Ausgänge routet, mit der FBC-Matrix und der Ausgangsmatrix, Kopf- und Markierungsbeschriftungen. Löst OnChange mit dem Kreuzungspunkt aus, den der Benutzer schaltete.</translation>
    </message>
    <message>
        <source>Ducker source and background music selection</source>
        <translation>Ducker-Quelle und Auswahl der Hintergrundmusik</translation>
    </message>
    <message>
        <source>Two sections of 18 channel buttons, &quot;Source Select&quot; and &quot;BGM Setting&quot;; a channel is never a source and a background music channel at once.</source>
        <translation>Zwei Abschnitte mit 18 Kanalknöpfen, &quot;Source Select&quot; und &quot;BGM Setting&quot;; ein Kanal ist nie zugleich Quelle und Hintergrundmusikkanal.</translation>
    </message>
    <message>
        <source>Two-state colour button</source>
        <translation>Zweifarbiger Knopf</translation>
    </message>
    <message>
        <source>A button that shows dp_selectColor while selected and dp_unSelectColor otherwise.</source>
        <translation>Ein Knopf, der ausgewählt dp_selectColor zeigt und sonst dp_unSelectColor.</translation>
    </message>
    <message>
        <source>Feedback-canceller filter panel</source>
        <translation>Filterpanel des Feedback-Cancellers</translation>
    </message>
    <message>
        <source>One feedback-canceller block: twelve filter indicators, a BYPASS switch, a Clear button and the Q factor choice. Call Loaded() once the panel is set up.</source>
        <translation>Ein Feedback-Canceller-Block: zwölf Filteranzeigen, ein BYPASS-Schalter, ein Clear-Knopf und die Wahl des Q-Faktors. Rufen Sie Loaded() auf, sobald das Panel eingerichtet ist.</translation>
    </message>
    <message>
        <source>Topology device module</source>
        <translation>Topologie-Gerätemodul</translation>
    </message>
    <message>
        <source>The box of one device in the topology editor: type name, name label, device ID and one LED per port. Lines of the line drawer canvas end at its ports.</source>
        <translation>Der Kasten eines Geräts im Topologie-Editor: Typname, Namensbeschriftung, Geräte-ID und eine LED je Port. Linien der Zeichenfläche enden an seinen Ports.</translation>
    </message>
    <message>
        <source>Topology module of the HVX family, with line selector</source>
        <translation>Topologiemodul der HVX-Familie mit Linienwahl</translation>
    </message>
    <message>
        <source>A device module preset for the HVX device family: device ID label hidden, the A to D line selector shown.</source>
        <translation>Ein Gerätemodul, voreingestellt für die HVX-Gerätefamilie: Beschriftung der Geräte-ID verborgen, Linienwahl A bis D sichtbar.</translation>
    </message>
    <message>
        <source>Topology router module</source>
        <translation>Topologie-Routermodul</translation>
    </message>
    <message>
        <source>A device module preset for the router device family: device ID label hidden.</source>
        <translation>Ein Gerätemodul, voreingestellt für die Router-Gerätefamilie: Beschriftung der Geräte-ID verborgen.</translation>
    </message>
    <message>
        <source>Topology line drawing canvas</source>
        <translation>Zeichenfläche für Topologielinien</translation>
    </message>
    <message>
        <source>The surface under the device modules on which connection lines are drawn between ports; saves and reads the drawing in the encrypted topology store.</source>
        <translation>Die Fläche unter den Gerätemodulen, auf der Verbindungslinien zwischen Ports gezeichnet werden; speichert und liest die Zeichnung im verschlüsselten Topologiespeicher.</translation>
    </message>
    <message>
        <source>Two-picture image panel</source>
        <translation>Bildpanel mit zwei Bildern</translation>
    </message>
    <message>
        <source>Shows BackGroundPicture while selected and ForeGroundPicture otherwise, stretched over the panel, with an optional border.</source>
        <translation>Zeigt ausgewählt BackGroundPicture und sonst ForeGroundPicture, über das Panel gestreckt, mit optionalem Rahmen.</translation>
    </message>
    <message>
        <source>Segment level meter</source>
        <translation>Segment-Pegelanzeige</translation>
    </message>
    <message>
        <source>A vertical bar of equal segments lit up to dp_value: normal, limit and clip colours from the bottom up.</source>
        <translation>Ein senkrechter Balken gleicher Segmente, bis dp_value beleuchtet: Normal-, Grenz- und Übersteuerungsfarbe von unten nach oben.</translation>
    </message>
    <message>
        <source>Dynamics transfer curve</source>
        <translation>Dynamik-Übertragungskurve</translation>
    </message>
    <message>
        <source>The transfer curve of a gate, expander or compressor/limiter, with its threshold knee and ratio.</source>
        <translation>Die Übertragungskurve eines Gates, Expanders oder Kompressors/Limiters mit Schwellenknick und Ratio.</translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation>Frequenzdiagramm</translation>
    </message>
    <message>
        <source>Plots of measured curves such as an FFT magnitude spectrum or a frequency response, on linear or logarithmic scales, with filter blocks and mouse read-out.</source>
        <translation>Diagramme gemessener Kurven wie eines FFT-Betragsspektrums oder eines Frequenzgangs, auf linearen oder logarithmischen Skalen, mit Filterblöcken und Mausanzeige.</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>There is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>Es gibt keine Sprache &quot;%1&quot;; die Sprachen sind %2.</translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;, which is no language; the languages are %5.</source>
        <translation>Die Einstellung %1/%2 in %3 ist &quot;%4&quot;, keine Sprache; die Sprachen sind %5.</translation>
    </message>
    <message>
        <source>The language to speak: %1 (default: the language setting of config.ini, else the system&apos;s).</source>
        <translation>Die zu sprechende Sprache: %1 (Standard: die Spracheinstellung in config.ini, sonst die des Systems).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language cannot be stored in %1; it applies until the program ends.</source>
        <translation>Die Sprache kann nicht in %1 gespeichert werden; sie gilt bis zum Programmende.</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation>Support-Protokoll speichern</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation>Protokolle (*.log *.txt)</translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation>Das Support-Protokoll wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Save &amp;support log…</source>
        <translation>&amp;Support-Protokoll speichern…</translation>
    </message>
</context>
<context>
    <name>NetworkPortName</name>
    <message>
        <source>%1 is not a network port (rfc2217://HOST:PORT or socket://HOST:PORT)</source>
        <translation>%1 ist kein Netzwerk-Port (rfc2217://HOST:PORT oder socket://HOST:PORT)</translation>
    </message>
    <message>
        <source>%1: no TCP port after the colon; write %2://HOST:PORT</source>
        <translation>%1: kein TCP-Port nach dem Doppelpunkt; schreiben Sie %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: the TCP port &quot;%2&quot; is not a number</source>
        <translation>%1: der TCP-Port &quot;%2&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: the TCP port %2 is out of range (1 to 65535)</source>
        <translation>%1: der TCP-Port %2 liegt außerhalb des Bereichs (1 bis 65535)</translation>
    </message>
    <message>
        <source>%1: unknown kind of port &quot;%2://&quot;; use rfc2217:// or socket://</source>
        <translation>%1: unbekannte Port-Art &quot;%2://&quot;; nutzen Sie rfc2217:// oder socket://</translation>
    </message>
    <message>
        <source>%1: no host; write %2://HOST:PORT</source>
        <translation>%1: kein Host; schreiben Sie %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: only %2://HOST:PORT is understood</source>
        <translation>%1: verstanden wird nur %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: no TCP port (1 to 65535); write %2://HOST:PORT</source>
        <translation>%1: kein TCP-Port (1 bis 65535); schreiben Sie %2://HOST:PORT</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>PinReset</name>
    <message>
        <source>Set Default PIN:[%1]</source>
        <translation>Standard-PIN setzen:[%1]</translation>
    </message>
    <message>
        <source>PIN reset OK!</source>
        <translation>PIN-Reset OK!</translation>
    </message>
</context>
<context>
    <name>PortDiagnostics</name>
    <message>
        <source>Host %1 not found: check the name, or use its address.</source>
        <translation>Host %1 nicht gefunden: prüfen Sie den Namen oder nutzen Sie seine Adresse.</translation>
    </message>
    <message>
        <source>The probe of %1 was stopped.</source>
        <translation>Die Prüfung von %1 wurde angehalten.</translation>
    </message>
    <message>
        <source>%1 refuses connections: is the serial server running, and does its configuration serve TCP port %2?</source>
        <translation>%1 weist Verbindungen ab: läuft der serielle Server, und bedient seine Konfiguration den TCP-Port %2?</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 s: is the host up, and does a firewall let TCP port %3 through?</source>
        <translation>Keine Antwort von %1 innerhalb von %2 s: ist der Host erreichbar, und lässt eine Firewall den TCP-Port %3 durch?</translation>
    </message>
    <message>
        <source>Cannot connect to %1: %2.</source>
        <translation>Keine Verbindung zu %1: %2.</translation>
    </message>
    <message>
        <source>no problem found</source>
        <translation>kein Problem gefunden</translation>
    </message>
    <message>
        <source>&apos;kelvo-cli doctor --fix&apos; writes a udev rule that keeps it away from the processor&apos;s USB adapter</source>
        <translation>&apos;kelvo-cli doctor --fix&apos; schreibt eine udev-Regel, die ihn vom USB-Adapter des Prozessors fernhält</translation>
    </message>
    <message>
        <source>%1 does not exist: is the processor plugged in?</source>
        <translation>%1 existiert nicht: ist der Prozessor angeschlossen?</translation>
    </message>
    <message>
        <source>Your user is not in the group &apos;%1&apos; that owns %2: run &apos;sudo usermod -aG %1 $USER&apos; and log in again.</source>
        <translation>Ihr Benutzer ist nicht in der Gruppe &apos;%1&apos;, der %2 gehört: führen Sie &apos;sudo usermod -aG %1 $USER&apos; aus und melden Sie sich neu an.</translation>
    </message>
    <message>
        <source>%1 (owner %2, group &apos;%3&apos;, mode %4) does not let your user read and write it.</source>
        <translation>%1 (Besitzer %2, Gruppe &apos;%3&apos;, Modus %4) lässt Ihren Benutzer nicht lesen und schreiben.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 ist kein serieller Port.</translation>
    </message>
    <message>
        <source>%1 is held by process %2 (%3).</source>
        <translation>%1 wird von Prozess %2 (%3) gehalten.</translation>
    </message>
    <message>
        <source>name unknown</source>
        <translation>Name unbekannt</translation>
    </message>
    <message>
        <source>ModemManager is running and may open the port for a while after it appears; %1.</source>
        <translation>ModemManager läuft und kann den Port eine Weile öffnen, nachdem er erscheint; %1.</translation>
    </message>
    <message>
        <source>brltty is running and may claim USB serial adapters; remove or disable it if no braille display is used.</source>
        <translation>brltty läuft und kann USB-Seriell-Adapter belegen; entfernen oder deaktivieren Sie es, wenn keine Braillezeile genutzt wird.</translation>
    </message>
    <message>
        <source>%1 is locked by process %2 (%3): lock file %4.</source>
        <translation>%1 ist von Prozess %2 (%3) gesperrt: Sperrdatei %4.</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>a single preset file</source>
        <translation>eine Einzel-Preset-Datei</translation>
    </message>
</context>
<context>
    <name>PresetFrame</name>
    <message>
        <source>a preset frame is %1 bytes, not %2</source>
        <translation>ein Preset-Frame hat %1 Bytes, nicht %2</translation>
    </message>
    <message>
        <source>the frame does not begin with a preset frame header</source>
        <translation>der Frame beginnt nicht mit einem Preset-Frame-Header</translation>
    </message>
    <message>
        <source>the frame does not end with its terminator</source>
        <translation>der Frame endet nicht mit seinem Abschlusszeichen</translation>
    </message>
    <message>
        <source>the frame names slot %1, not one of 0 to 15</source>
        <translation>der Frame nennt Slot %1, keinen von 0 bis 15</translation>
    </message>
    <message>
        <source>its checksum is wrong (carried %1, computed %2): the preset was damaged</source>
        <translation>seine Prüfsumme ist falsch (enthalten %1, berechnet %2): das Preset wurde beschädigt</translation>
    </message>
</context>
<context>
    <name>PresetManager</name>
    <message>
        <source>A firmware update is running; the list of Global Presets is fetched when it has ended.</source>
        <translation>Ein Firmware-Update läuft; die Liste der globalen Presets wird nach seinem Ende geholt.</translation>
    </message>
    <message>
        <source>No presets of %1 were saved before an update (in %2).</source>
        <translation>Von %1 wurden vor keinem Update Presets gesichert (in %2).</translation>
    </message>
    <message>
        <source>Restore a saved backup</source>
        <translation>Gespeicherte Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>The presets saved before the updates of %1, newest first:</source>
        <translation>Die vor den Updates von %1 gesicherten Presets, neueste zuerst:</translation>
    </message>
    <message>
        <source>Saved backups</source>
        <translation>Gespeicherte Sicherungen</translation>
    </message>
    <message>
        <source>%1 (before the update)</source>
        <translation>%1 (vor dem Update)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>The history could not be written: %1.</source>
        <translation>Der Verlauf konnte nicht geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>PresetRun</name>
    <message>
        <source>Please select a Global Preset from the List first</source>
        <translation>Bitte zuerst ein globales Preset in der Liste wählen</translation>
    </message>
    <message>
        <source>Save Global Presets as file</source>
        <translation>Globale Presets als Datei speichern</translation>
    </message>
    <message>
        <source>No answer from the processor within %1 s: %2 did not arrive.</source>
        <translation>Keine Antwort vom Prozessor innerhalb von %1 s: %2 kam nicht an.</translation>
    </message>
    <message>
        <source>the preset names (reply 21)</source>
        <translation>die Preset-Namen (Antwort 21)</translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 14)</source>
        <translation>das Preset von Slot %1 (Antwort 14)</translation>
    </message>
    <message>
        <source>the acknowledgement of the upload to slot %1 (reply 17)</source>
        <translation>die Bestätigung des Hochladens in Slot %1 (Antwort 17)</translation>
    </message>
    <message>
        <source>the writing of the reset request</source>
        <translation>das Schreiben der Reset-Anfrage</translation>
    </message>
    <message>
        <source>the writing of the rename request</source>
        <translation>das Schreiben der Umbenennungsanfrage</translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 19)</source>
        <translation>das Preset von Slot %1 (Antwort 19)</translation>
    </message>
    <message>
        <source>the acknowledgement of slot %1 (reply 20)</source>
        <translation>die Bestätigung von Slot %1 (Antwort 20)</translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1); it must end or be cancelled first.</source>
        <translation>Eine Preset-Übertragung läuft (wartet auf %1); sie muss erst enden oder abgebrochen werden.</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Nicht verbunden!</translation>
    </message>
    <message>
        <source>Cancelled while waiting for %1.</source>
        <translation>Abgebrochen beim Warten auf %1.</translation>
    </message>
    <message>
        <source>Upload single Global Preset</source>
        <translation>Einzelnes globales Preset hochladen</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>Hochladen abgebrochen.</translation>
    </message>
    <message>
        <source>Upload cancelled. </source>
        <translation>Hochladen abgebrochen. </translation>
    </message>
    <message>
        <source>Upload cancelled. %1 %2</source>
        <translation>Hochladen abgebrochen. %1 %2</translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation>Einzelnes globales Preset zum Gerät hochladen</translation>
    </message>
    <message>
        <source>Are you sure to upload single Global Preset to device?
Global Preset %1 on the processor is replaced by the preset in %2.</source>
        <translation>Einzelnes globales Preset wirklich zum Gerät hochladen?
Das globale Preset %1 im Prozessor wird durch das Preset in %2 ersetzt.</translation>
    </message>
    <message>
        <source>Reset Global Preset</source>
        <translation>Globales Preset zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure to reset Global Preset %1 on the processor?</source>
        <translation>Globales Preset %1 im Prozessor wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset of Global Preset %1 cancelled.</source>
        <translation>Zurücksetzen des globalen Presets %1 abgebrochen.</translation>
    </message>
    <message>
        <source>Global Preset %1 reset.</source>
        <translation>Globales Preset %1 zurückgesetzt.</translation>
    </message>
    <message>
        <source>Rename of Global Preset %1 cancelled.</source>
        <translation>Umbenennen des globalen Presets %1 abgebrochen.</translation>
    </message>
    <message>
        <source>Global Preset %1 renamed to %2.</source>
        <translation>Globales Preset %1 umbenannt in %2.</translation>
    </message>
    <message>
        <source>Upload Global Presets file</source>
        <translation>Datei der globalen Presets hochladen</translation>
    </message>
    <message>
        <source>Upload of all Global Presets cancelled.</source>
        <translation>Hochladen aller globalen Presets abgebrochen.</translation>
    </message>
    <message>
        <source>Upload Global Preset file to device.</source>
        <translation>Datei der globalen Presets zum Gerät hochladen.</translation>
    </message>
    <message>
        <source>Are you sure to upload Global Presets to device?
All 16 Global Presets on the processor are replaced by the presets in %1.</source>
        <translation>Globale Presets wirklich zum Gerät hochladen?
Alle 16 globalen Presets im Prozessor werden durch die Presets in %1 ersetzt.</translation>
    </message>
    <message>
        <source>%1 does not hold 16 presets; nothing was sent.</source>
        <translation>%1 enthält keine 16 Presets; nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot 0 from %1.</source>
        <translation>Die Wiederherstellung konnte das Preset von Slot 0 aus %1 nicht senden.</translation>
    </message>
    <message>
        <source>Global Preset %1 was downloaded and not saved.</source>
        <translation>Globales Preset %1 wurde heruntergeladen und nicht gespeichert.</translation>
    </message>
    <message>
        <source>Save Preset to file.</source>
        <translation>Preset in Datei speichern.</translation>
    </message>
    <message>
        <source>Single Global Preset downloaded,are you sure to save as file ?</source>
        <translation>Einzelnes globales Preset heruntergeladen, wirklich als Datei speichern?</translation>
    </message>
    <message>
        <source>Save single Global Preset file</source>
        <translation>Datei für einzelnes globales Preset speichern</translation>
    </message>
    <message>
        <source>Global Preset %1 saved to %2.</source>
        <translation>Globales Preset %1 gespeichert in %2.</translation>
    </message>
    <message>
        <source>The presets of slot(s) %1 did not arrive in this download; the file would hold older or empty data for them.</source>
        <translation>Die Presets von Slot(s) %1 kamen in diesem Download nicht an; die Datei enthielte für sie ältere oder leere Daten.</translation>
    </message>
    <message>
        <source> Save the file anyway?</source>
        <translation> Datei trotzdem speichern?</translation>
    </message>
    <message>
        <source> The file was not written.</source>
        <translation> Die Datei wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The download does not hold 16 presets: %1. The file was not written.</source>
        <translation>Der Download enthält keine 16 Presets: %1. Die Datei wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Global Presets downloaded; no file was written.</source>
        <translation>Globale Presets heruntergeladen; keine Datei wurde geschrieben.</translation>
    </message>
    <message>
        <source>Global Presets downloaded, are you sure to save as file?</source>
        <translation>Globale Presets heruntergeladen, wirklich als Datei speichern?</translation>
    </message>
    <message>
        <source>All 16 Global Presets saved to %1.</source>
        <translation>Alle 16 globalen Presets gespeichert in %1.</translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation>Liste der globalen Presets vollständig!</translation>
    </message>
    <message>
        <source>Not right preset file to exported~!</source>
        <translation>Keine passende Preset-Datei zum Exportieren!</translation>
    </message>
    <message>
        <source>The processor sent the preset of slot %1 instead of slot %2; nothing was saved.</source>
        <translation>Der Prozessor sandte das Preset von Slot %1 statt von Slot %2; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Global Preset %1 uploaded from %2.</source>
        <translation>Globales Preset %1 hochgeladen aus %2.</translation>
    </message>
    <message>
        <source>The processor acknowledged slot %1 while slot %2 was awaited; the restore from %3 stopped with slots %2 to 15 not confirmed.</source>
        <translation>Der Prozessor bestätigte Slot %1, während Slot %2 erwartet wurde; die Wiederherstellung aus %3 hielt an, Slots %2 bis 15 sind nicht bestätigt.</translation>
    </message>
    <message>
        <source>All 16 Global Presets uploaded from %1.</source>
        <translation>Alle 16 globalen Presets hochgeladen aus %1.</translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot %1.</source>
        <translation>Die Wiederherstellung konnte das Preset von Slot %1 nicht senden.</translation>
    </message>
    <message>
        <source>the answer to its question</source>
        <translation>die Antwort auf seine Frage</translation>
    </message>
</context>
<context>
    <name>ProcessorSession</name>
    <message>
        <source>The processor did not answer the PIN reset within %1 s.</source>
        <translation>Der Prozessor hat den PIN-Reset nicht innerhalb von %1 s beantwortet.</translation>
    </message>
    <message>
        <source>update stopped at </source>
        <translation>Update angehalten bei </translation>
    </message>
    <message>
        <source>The session is closing; nothing is sent.</source>
        <translation>Die Sitzung wird geschlossen; nichts wird gesendet.</translation>
    </message>
    <message>
        <source>A firmware update is running; preset transfers wait until it has ended.</source>
        <translation>Ein Firmware-Update läuft; Preset-Übertragungen warten bis zu seinem Ende.</translation>
    </message>
    <message>
        <source>the session is closing</source>
        <translation>die Sitzung wird geschlossen</translation>
    </message>
    <message>
        <source>Disconnected: the preset transfer stopped.</source>
        <translation>Getrennt: die Preset-Übertragung wurde angehalten.</translation>
    </message>
    <message>
        <source>Closing: the preset transfer stopped.</source>
        <translation>Schließen: die Preset-Übertragung wurde angehalten.</translation>
    </message>
    <message>
        <source>A preset transfer is running; the update can start when it has ended.</source>
        <translation>Eine Preset-Übertragung läuft; das Update kann nach ihrem Ende starten.</translation>
    </message>
    <message>
        <source>the update</source>
        <translation>das Update</translation>
    </message>
    <message>
        <source>A firmware update is running; %1 waits until it has ended.</source>
        <translation>Ein Firmware-Update läuft; %1 wartet bis zu seinem Ende.</translation>
    </message>
    <message>
        <source>A preset transfer is running; %1 waits until it has ended.</source>
        <translation>Eine Preset-Übertragung läuft; %1 wartet bis zu ihrem Ende.</translation>
    </message>
    <message>
        <source>The connection test is waiting for its answer; %1 waits until it has ended.</source>
        <translation>Der Verbindungstest wartet auf seine Antwort; %1 wartet bis zu seinem Ende.</translation>
    </message>
    <message>
        <source>The PIN reset is waiting for its answer; %1 waits until it has ended.</source>
        <translation>Der PIN-Reset wartet auf seine Antwort; %1 wartet bis zu seinem Ende.</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>Die Sitzung wird geschlossen.</translation>
    </message>
    <message>
        <source>the connection test</source>
        <translation>der Verbindungstest</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> Nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>the PIN reset</source>
        <translation>der PIN-Reset</translation>
    </message>
    <message>
        <source>during the update at %1; the processor stays in its loader until an update runs to the end</source>
        <translation>während des Updates bei %1; der Prozessor bleibt in seinem Loader, bis ein Update bis zum Ende läuft</translation>
    </message>
    <message>
        <source>during the backup at slot %1 of %2; nothing was saved</source>
        <translation>während der Sicherung bei Slot %1 von %2; es wurde nichts gesichert</translation>
    </message>
    <message>
        <source>during the restore at slot %1 of %2; slots %1 to %3 were not confirmed</source>
        <translation>während der Wiederherstellung bei Slot %1 von %2; die Slots %1 bis %3 wurden nicht bestätigt</translation>
    </message>
    <message>
        <source>while the list of Global Presets was read; the list was not updated</source>
        <translation>beim Lesen der Liste der globalen Presets; die Liste wurde nicht aktualisiert</translation>
    </message>
    <message>
        <source>during the download of Global Preset %1</source>
        <translation>beim Herunterladen des globalen Presets %1</translation>
    </message>
    <message>
        <source>during the upload of Global Preset %1</source>
        <translation>beim Hochladen des globalen Presets %1</translation>
    </message>
    <message>
        <source>during the reset of Global Preset %1</source>
        <translation>beim Zurücksetzen des globalen Presets %1</translation>
    </message>
    <message>
        <source>during the rename of Global Preset %1</source>
        <translation>beim Umbenennen des globalen Presets %1</translation>
    </message>
    <message>
        <source>during the connection test</source>
        <translation>beim Verbindungstest</translation>
    </message>
    <message>
        <source>during the PIN reset</source>
        <translation>beim PIN-Reset</translation>
    </message>
</context>
<context>
    <name>PropertyTable</name>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Kelvo control gallery</source>
        <translation>Kelvo-Control-Galerie</translation>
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
        <translation>Host: Quelle 1, BGM Net 1</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>Expander</translation>
    </message>
    <message>
        <source>Compressor / limiter</source>
        <translation>Kompressor / Limiter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Threshold position</source>
        <translation>Schwellenposition</translation>
    </message>
    <message>
        <source>Ratio position</source>
        <translation>Ratio-Position</translation>
    </message>
    <message>
        <source>threshold %1 / %2, ratio %3:1</source>
        <translation>Schwelle %1 / %2, Ratio %3:1</translation>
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
        <translation>Live-Spektrum</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Log X</source>
        <translation>Log X</translation>
    </message>
    <message>
        <source>Log Y</source>
        <translation>Log Y</translation>
    </message>
    <message>
        <source>block </source>
        <translation>Block </translation>
    </message>
    <message>
        <source>HP/LP circle</source>
        <translation>HP/LP-Kreis</translation>
    </message>
    <message>
        <source>Numbered square</source>
        <translation>Nummeriertes Quadrat</translation>
    </message>
    <message>
        <source>Q index </source>
        <translation>Q-Index </translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Drag: pan - Alt+drag: stretch - Ctrl+drag: zoom box - double-click: rescale - right click: place the block</source>
        <translation>Ziehen: verschieben - Alt+Ziehen: dehnen - Strg+Ziehen: Zoomrahmen - Doppelklick: neu skalieren - Rechtsklick: Block setzen</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Bordered</source>
        <translation>Mit Rahmen</translation>
    </message>
    <message>
        <source>Border width </source>
        <translation>Rahmenbreite </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Compact (dp_isKPX40)</source>
        <translation>Kompakt (dp_isKPX40)</translation>
    </message>
    <message>
        <source>Net-to-Net lock (dp_isNetClose)</source>
        <translation>Net-to-Net-Sperre (dp_isNetClose)</translation>
    </message>
    <message>
        <source>Connect a diagonal</source>
        <translation>Eine Diagonale verbinden</translation>
    </message>
    <message>
        <source>refleshControl</source>
        <translation>refleshControl</translation>
    </message>
    <message>
        <source>Live level</source>
        <translation>Live-Pegel</translation>
    </message>
    <message>
        <source>value </source>
        <translation>Wert </translation>
    </message>
    <message>
        <source>(the meter beside these controls is reversed)</source>
        <translation>(die Anzeige neben diesen Bedienelementen ist umgekehrt)</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>All lines</source>
        <translation>Alle Linien</translation>
    </message>
    <message>
        <source>Line letter:</source>
        <translation>Linienbuchstabe:</translation>
    </message>
    <message>
        <source>Cancel line</source>
        <translation>Linie abbrechen</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>Zeichnung speichern</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Load drawing</source>
        <translation>Zeichnung laden</translation>
    </message>
    <message>
        <source>The drawing was not loaded and stays as it is.

%1</source>
        <translation>Die Zeichnung wurde nicht geladen und bleibt, wie sie ist.

%1</translation>
    </message>
    <message>
        <source>Press a port LED to start a line, click the canvas for bends, press a matching port to finish. Drag a module by its face; double-click a line to delete it.</source>
        <translation>Drücken Sie eine Port-LED, um eine Linie zu beginnen, klicken Sie auf die Fläche für Knicke, drücken Sie einen passenden Port zum Abschluss. Ziehen Sie ein Modul an seiner Fläche; ein Doppelklick auf eine Linie löscht sie.</translation>
    </message>
    <message>
        <source>Edit canvas</source>
        <translation>Fläche bearbeiten</translation>
    </message>
    <message>
        <source>Page controls</source>
        <translation>Seitensteuerung</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Bedienelement</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Write the control to a PNG, SVG or PDF file</source>
        <translation>Das Bedienelement in eine PNG-, SVG- oder PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>This page has no control to export.</source>
        <translation>Diese Seite hat kein Bedienelement zum Exportieren.</translation>
    </message>
    <message>
        <source>Export control</source>
        <translation>Bedienelement exportieren</translation>
    </message>
    <message>
        <source>exported to %1</source>
        <translation>exportiert nach %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The drawing was not saved to %1.

%2</source>
        <translation>Die Zeichnung wurde nicht in %1 gespeichert.

%2</translation>
    </message>
</context>
<context>
    <name>TFRenameForm</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFSaveLoad</name>
    <message>
        <source>Not connected!</source>
        <translation>Nicht verbunden!</translation>
    </message>
    <message>
        <source>Manage Global Presets</source>
        <translation>Globale Presets verwalten</translation>
    </message>
    <message>
        <source>List of Global Presets</source>
        <translation>Liste der globalen Presets</translation>
    </message>
    <message>
        <source>------empty------</source>
        <translation>------leer------</translation>
    </message>
    <message>
        <source>Create single Global Preset &amp;file</source>
        <translation>Einzelne globale Preset-&amp;Datei erstellen</translation>
    </message>
    <message>
        <source>Download single Global Preset from device</source>
        <translation>Einzelnes globales Preset vom Gerät herunterladen</translation>
    </message>
    <message>
        <source>&amp;Upload selected Global Preset file</source>
        <translation>Gewählte globale Preset-Datei &amp;hochladen</translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation>Einzelnes globales Preset zum Gerät hochladen</translation>
    </message>
    <message>
        <source>&amp;Reset Global Preset</source>
        <translation>Globales Preset &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Reset selected Global Preset</source>
        <translation>Gewähltes globales Preset zurücksetzen</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Umbe&amp;nennen</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Save Global Presets as File</source>
        <translation>Globale Presets als Datei &amp;speichern</translation>
    </message>
    <message>
        <source>Downloads all Global presets from device and creates a computer file</source>
        <translation>Lädt alle globalen Presets vom Gerät herunter und erstellt eine Datei auf dem Computer</translation>
    </message>
    <message>
        <source>Upload &amp;All Global Presets to device</source>
        <translation>&amp;Alle globalen Presets zum Gerät hochladen</translation>
    </message>
    <message>
        <source>Uploads computer file of all Global Presets to device</source>
        <translation>Lädt die Computerdatei aller globalen Presets zum Gerät hoch</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Single download busy</source>
        <translation>Einzel-Download läuft</translation>
    </message>
    <message>
        <source>Single upload busy</source>
        <translation>Einzel-Upload läuft</translation>
    </message>
    <message>
        <source>Reset busy</source>
        <translation>Zurücksetzen läuft</translation>
    </message>
    <message>
        <source>Backup busy</source>
        <translation>Sicherung läuft</translation>
    </message>
    <message>
        <source>Restore busy</source>
        <translation>Wiederherstellung läuft</translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation>Liste der globalen Presets vollständig!</translation>
    </message>
    <message>
        <source>Waiting for %1 …</source>
        <translation>Warten auf %1 …</translation>
    </message>
    <message>
        <source>Finish.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>The 16 Global Presets of the processor; F2 or Enter renames the selected one</source>
        <translation>Die 16 globalen Presets des Prozessors; F2 oder Eingabe benennt das ausgewählte um</translation>
    </message>
    <message>
        <source>Backup progress</source>
        <translation>Fortschritt der Sicherung</translation>
    </message>
    <message>
        <source>Restore progress</source>
        <translation>Fortschritt der Wiederherstellung</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Restore a sa&amp;ved backup…</source>
        <translation>&amp;Gespeicherte Sicherung wiederherstellen…</translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation>Protokolle anzeigen…</translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1). Stop it and close the window?</source>
        <translation>Eine Preset-Übertragung läuft (Warten auf %1). Abbrechen und das Fenster schließen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Receive log</source>
        <translation>Empfangsprotokoll</translation>
    </message>
    <message>
        <source>Send log</source>
        <translation>Sendeprotokoll</translation>
    </message>
    <message>
        <source>Device notes</source>
        <translation>Gerätenotizen</translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation>Protokolle anzeigen…</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connected to %1, but the processor is not answering</source>
        <translation>Verbunden mit %1, aber der Prozessor antwortet nicht</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>An update is running (%1). Stop it?</source>
        <translation>Ein Update läuft (%1). Anhalten?</translation>
    </message>
    <message>
        <source>The processor then stays in its loader until an update runs to the end.</source>
        <translation>Der Prozessor bleibt dann in seinem Loader, bis ein Update bis zum Ende läuft.</translation>
    </message>
    <message>
        <source>A preset transfer is running. Stop it?</source>
        <translation>Eine Preset-Übertragung läuft. Anhalten?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>COM-p&amp;ort</source>
        <translation>COM-P&amp;ort</translation>
    </message>
    <message>
        <source>B&amp;aud</source>
        <translation>B&amp;aud</translation>
    </message>
    <message>
        <source>&amp;Test USB</source>
        <translation>&amp;USB testen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>&amp;Browse for update file</source>
        <translation>Update-Datei &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Firmware</source>
        <translation>&amp;Firmware</translation>
    </message>
    <message>
        <source>Ser&amp;vice only</source>
        <translation>&amp;Nur Service</translation>
    </message>
    <message>
        <source>&amp;Start Programming</source>
        <translation>Programmierung &amp;starten</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info:</translation>
    </message>
    <message>
        <source>&amp;Manage Global Presets</source>
        <translation>&amp;Globale Presets verwalten</translation>
    </message>
    <message>
        <source>The update did not finish (%1): the port of the processor was lost. The program ends.</source>
        <translation>Das Update wurde nicht fertig (%1): der Port des Prozessors ging verloren. Das Programm endet.</translation>
    </message>
    <message>
        <source>there is no such port. Is the processor plugged in?</source>
        <translation>diesen Port gibt es nicht. Ist der Prozessor angeschlossen?</translation>
    </message>
    <message>
        <source>this user may not use the port, or another program holds it.</source>
        <translation>dieser Benutzer darf den Port nicht nutzen, oder ein anderes Programm hält ihn.</translation>
    </message>
    <message>
        <source>the port is open already.</source>
        <translation>der Port ist bereits offen.</translation>
    </message>
    <message>
        <source>it does not work as a serial port.</source>
        <translation>er funktioniert nicht als serieller Port.</translation>
    </message>
    <message>
        <source>Runs on this processor</source>
        <translation>Vorgänge an diesem Prozessor</translation>
    </message>
    <message>
        <source>Save &amp;support log…</source>
        <translation>&amp;Support-Protokoll speichern…</translation>
    </message>
    <message>
        <source>The window stays open when the processor&apos;s port goes away.</source>
        <translation>Das Fenster bleibt offen, wenn der Port des Prozessors verschwindet.</translation>
    </message>
    <message>
        <source>No processor has been connected yet.</source>
        <translation>Es wurde noch kein Prozessor verbunden.</translation>
    </message>
    <message>
        <source>The last runs on %1 (from %2):</source>
        <translation>Die letzten Vorgänge an %1 (aus %2):</translation>
    </message>
    <message>
        <source>None yet.</source>
        <translation>Noch keine.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the history could not be read and were skipped.</source>
        <translation>
            <numerusform>%n Zeile des Verlaufs konnte nicht gelesen werden und wurde übersprungen.</numerusform>
            <numerusform>%n Zeilen des Verlaufs konnten nicht gelesen werden und wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open, not answering</source>
        <translation>Offen, keine Antwort</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Fortschritt des Updates</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The port %1 went away; the processor is no longer connected.</source>
        <translation>Der Port %1 ist verschwunden; der Prozessor ist nicht mehr verbunden.</translation>
    </message>
    <message>
        <source>The port %1 went away %2.</source>
        <translation>Der Port %1 ist verschwunden, %2.</translation>
    </message>
    <message>
        <source>The window waits for the processor: once its port is back, Connect opens it again.</source>
        <translation>Das Fenster wartet auf den Prozessor: Sobald sein Port zurück ist, öffnet &quot;Verbinden&quot; ihn erneut.</translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation>Support-Protokoll speichern</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation>Protokolle (*.log *.txt)</translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation>Das Support-Protokoll wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Support log saved to %1.</source>
        <translation>Support-Protokoll gespeichert in %1.</translation>
    </message>
    <message>
        <source>The processor is back on %1. Connect opens it.</source>
        <translation>Der Prozessor ist wieder an %1. &quot;Verbinden&quot; öffnet ihn.</translation>
    </message>
    <message>
        <source>The update on %1 was cut short. Start it again with %2 (%3)?</source>
        <translation>Das Update an %1 wurde abgebrochen. Erneut mit %2 (%3) starten?</translation>
    </message>
    <message>
        <source>Service only</source>
        <translation>Nur Service</translation>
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
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TopologyStore</name>
    <message>
        <source>SQLite has no default file layer</source>
        <translation>SQLite hat keine Standard-Dateischicht</translation>
    </message>
    <message>
        <source>AES-256 is not available from OpenSSL</source>
        <translation>AES-256 ist von OpenSSL nicht verfügbar</translation>
    </message>
    <message>
        <source>SQLite refused the encrypted file layer</source>
        <translation>SQLite hat die verschlüsselte Dateischicht abgelehnt</translation>
    </message>
    <message>
        <source>%1: no such database file</source>
        <translation>%1: keine solche Datenbankdatei</translation>
    </message>
    <message>
        <source>%1: an interrupted save left a journal beside it, which reading would have to roll back into the file. The file and its journal are left as they are; kelvo-cli topology recover FILE OUT rolls it back into a new file OUT.</source>
        <translation>%1: ein abgebrochenes Speichern hat ein Journal daneben hinterlassen, das beim Lesen in die Datei zurückgerollt werden müsste. Die Datei und ihr Journal bleiben, wie sie sind; kelvo-cli topology recover DATEI AUS rollt es in eine neue Datei AUS zurück.</translation>
    </message>
    <message>
        <source>Can&apos;t open or create database: %1</source>
        <translation>Datenbank kann nicht geöffnet oder angelegt werden: %1</translation>
    </message>
    <message>
        <source>%1: an interrupted save left a journal beside it; kelvo-cli topology recover FILE OUT rolls it back into a new file OUT</source>
        <translation>%1: ein abgebrochenes Speichern hat ein Journal daneben hinterlassen; kelvo-cli topology recover DATEI AUS rollt es in eine neue Datei AUS zurück</translation>
    </message>
    <message>
        <source>%1: wrong passphrase, or not a topology database</source>
        <translation>%1: falsche Passphrase oder keine Topologie-Datenbank</translation>
    </message>
    <message>
        <source>%1: cannot read the database</source>
        <translation>%1: die Datenbank kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>die Datenbank ist nicht geöffnet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; failed</source>
        <translation>„%1“ ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot prepare &quot;%1&quot;</source>
        <translation>„%1“ kann nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _ only)</source>
        <translation>„%1“ ist kein einfacher Tabellenname (nur Buchstaben, Ziffern und _)</translation>
    </message>
    <message>
        <source>the line table and the module table must have different names</source>
        <translation>die Linientabelle und die Modultabelle müssen verschiedene Namen haben</translation>
    </message>
    <message>
        <source>module %1 was not stored</source>
        <translation>Modul %1 wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>line %1 was not stored</source>
        <translation>Linie %1 wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>a drawing of %1 modules and %2 lines is not saved; a drawing has at most %3 modules and %4 lines</source>
        <translation>eine Zeichnung mit %1 Modulen und %2 Linien wird nicht gespeichert; eine Zeichnung hat höchstens %3 Module und %4 Linien</translation>
    </message>
    <message>
        <source>module %1</source>
        <translation>Modul %1</translation>
    </message>
    <message>
        <source>saving module %1 failed, nothing was saved</source>
        <translation>das Speichern von Modul %1 ist fehlgeschlagen, nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>saving line %1 failed, nothing was saved</source>
        <translation>das Speichern von Linie %1 ist fehlgeschlagen, nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>saving the drawing failed, nothing was saved: %1</source>
        <translation>das Speichern der Zeichnung ist fehlgeschlagen, nichts wurde gespeichert: %1</translation>
    </message>
    <message>
        <source>cannot read the schema</source>
        <translation>das Schema kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: not a drawing: it has no module table %2 as the store makes it</source>
        <translation>%1: keine Zeichnung: sie hat keine Modultabelle %2, wie der Speicher sie anlegt</translation>
    </message>
    <message>
        <source>%1: not a drawing: it has no line table %2 as the store makes it</source>
        <translation>%1: keine Zeichnung: sie hat keine Linientabelle %2, wie der Speicher sie anlegt</translation>
    </message>
    <message>
        <source>counting the rows of %1 failed</source>
        <translation>das Zählen der Zeilen von %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1: table %2 holds %3 module rows; a drawing has at most %4</source>
        <translation>%1: Tabelle %2 enthält %3 Modulzeilen; eine Zeichnung hat höchstens %4</translation>
    </message>
    <message>
        <source>%1: table %2 holds %3 line rows; a drawing has at most %4</source>
        <translation>%1: Tabelle %2 enthält %3 Linienzeilen; eine Zeichnung hat höchstens %4</translation>
    </message>
    <message>
        <source>%1: not a drawing: its schema has %2 entries</source>
        <translation>%1: keine Zeichnung: ihr Schema hat %2 Einträge</translation>
    </message>
    <message>
        <source>%1: not a drawing: it holds the %2 %3, which the store never makes</source>
        <translation>%1: keine Zeichnung: sie enthält %2 %3, das der Speicher nie anlegt</translation>
    </message>
    <message>
        <source>table %1 has %2 columns, a module table has %3</source>
        <translation>Tabelle %1 hat %2 Spalten, eine Modultabelle hat %3</translation>
    </message>
    <message>
        <source>table %1 has %2 columns, a line table has %3</source>
        <translation>Tabelle %1 hat %2 Spalten, eine Linientabelle hat %3</translation>
    </message>
    <message>
        <source>table %1 holds more than %2 rows</source>
        <translation>Tabelle %1 enthält mehr als %2 Zeilen</translation>
    </message>
    <message>
        <source>reading table %1 failed</source>
        <translation>das Lesen von Tabelle %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1: the database is damaged</source>
        <translation>%1: die Datenbank ist beschädigt</translation>
    </message>
    <message>
        <source>%1: a journal lies beside it; kelvo-cli topology recover rolls the interrupted save back, or remove the journal</source>
        <translation>%1: daneben liegt ein Journal; kelvo-cli topology recover rollt das abgebrochene Speichern zurück, oder entfernen Sie das Journal</translation>
    </message>
    <message>
        <source>%1: the size is not a whole number of pages</source>
        <translation>%1: die Größe ist keine ganze Zahl von Seiten</translation>
    </message>
    <message>
        <source>deciphering %1 failed</source>
        <translation>das Entschlüsseln von %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>enciphering for %1 failed</source>
        <translation>das Verschlüsseln für %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the passphrase cannot be used</source>
        <translation>die Passphrase kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>%1: no interrupted save to roll back; the file reads as it is</source>
        <translation>%1: kein abgebrochenes Speichern zum Zurückrollen; die Datei lässt sich lesen, wie sie ist</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>kein temporärer Ordner: %1</translation>
    </message>
    <message>
        <source>%1: rolled back, but the result is damaged: %2</source>
        <translation>%1: zurückgerollt, aber das Ergebnis ist beschädigt: %2</translation>
    </message>
    <message>
        <source>%1: the journal could not be rolled back</source>
        <translation>%1: das Journal konnte nicht zurückgerollt werden</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too large to be a drawing (at most %3)</source>
        <translation>%1: %2 Bytes, zu groß für eine Zeichnung (höchstens %3)</translation>
    </message>
    <message>
        <source>Can&apos;t open or create database: %1: %2</source>
        <translation>Datenbank kann nicht geöffnet oder angelegt werden: %1: %2</translation>
    </message>
    <message>
        <source>%1: too short to be a topology database</source>
        <translation>%1: zu kurz für eine Topologie-Datenbank</translation>
    </message>
    <message>
        <source>%1: a plain SQLite database, not an encrypted topology database</source>
        <translation>%1: eine einfache SQLite-Datenbank, keine verschlüsselte Topologie-Datenbank</translation>
    </message>
    <message>
        <source>%1: not an SQLite database</source>
        <translation>%1: keine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>%1: the journal beside the database cannot be read</source>
        <translation>%1: das Journal neben der Datenbank kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: the journal beside the database does not belong to it (other passphrase?); both files are left as they are</source>
        <translation>%1: das Journal neben der Datenbank gehört nicht zu ihr (andere Passphrase?); beide Dateien bleiben, wie sie sind</translation>
    </message>
</context>
<context>
    <name>WindowPresetPolicy</name>
    <message>
        <source>The file %1 already exists. Replace it?</source>
        <translation>Die Datei %1 ist bereits vorhanden. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>galleryexport</name>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>kelvo</name>
    <message>
        <source>Show the version.</source>
        <translation>Version anzeigen.</translation>
    </message>
</context>
<context>
    <name>kelvo-gallery</name>
    <message>
        <source>Kelvo control gallery: every control of the control library on a page of its own, with its properties (editable) and a log of its events.</source>
        <translation>Kelvo-Control-Galerie: jedes Bedienelement der Control-Bibliothek auf einer eigenen Seite, mit seinen Eigenschaften (bearbeitbar) und einem Protokoll seiner Ereignisse.</translation>
    </message>
    <message>
        <source>Open the page NAME first.</source>
        <translation>Zuerst die Seite NAME öffnen.</translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation>Das Fenster in DATEI speichern und beenden.</translation>
    </message>
    <message>
        <source>no page &quot;%1&quot;; the pages are %2</source>
        <translation>keine Seite &quot;%1&quot;; die Seiten sind %2</translation>
    </message>
    <message>
        <source>Write the page&apos;s control to FILE (.png, .svg or .pdf) and quit.</source>
        <translation>Das Bedienelement der Seite in DATEI schreiben (.png, .svg oder .pdf) und beenden.</translation>
    </message>
</context>
<context>
    <name>kelvo-sim</name>
    <message>
        <source>Wrote %1: a firmware image of %2 blocks (%3 bytes), to try an update with.</source>
        <translation>%1 geschrieben: ein Firmware-Image mit %2 Blöcken (%3 Bytes), um ein Update damit zu erproben.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: expected 16 presets and a four-digit pin</source>
        <translation>%1: erwartet werden 16 Presets und eine vierstellige PIN</translation>
    </message>
    <message>
        <source>%1: preset %2 is not %3 bytes</source>
        <translation>%1: Preset %2 hat nicht %3 Bytes</translation>
    </message>
    <message>
        <source>cannot make the link %1</source>
        <translation>der Link %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot create a pseudo-terminal: %1</source>
        <translation>kein Pseudo-Terminal anlegbar: %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the trace holds frames of %1 ports (%2); pick one with --replay-port NAME</source>
        <translation>der Trace enthält Frames von %1 Ports (%2); wählen Sie einen mit --replay-port NAME</translation>
    </message>
    <message>
        <source>the trace names no port; give no --replay-port</source>
        <translation>der Trace nennt keinen Port; geben Sie kein --replay-port an</translation>
    </message>
    <message>
        <source>the trace holds no frame of port %1 (its ports: %2)</source>
        <translation>der Trace enthält keinen Frame von Port %1 (seine Ports: %2)</translation>
    </message>
    <message>
        <source>the trace holds no frame</source>
        <translation>der Trace enthält keinen Frame</translation>
    </message>
    <message>
        <source>cannot replay %1: %2</source>
        <translation>%1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>Simulates the processor on a pseudo-terminal. The first line on stdout is the path of
the port to open (57600 8N1). Every frame received and sent is traced as hex.
Frames sent are counted from 1, unasked ones included; frames received likewise.</source>
        <translation>Simuliert den Prozessor an einem Pseudo-Terminal. Die erste Zeile auf stdout ist der Pfad
des zu öffnenden Ports (57600 8N1). Jeder empfangene und gesendete Frame wird hexadezimal protokolliert.
Gesendete Frames werden ab 1 gezählt, unaufgeforderte eingeschlossen; empfangene ebenso.</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more</source>
        <translation>--%1 braucht eine ganze Zahl von 0 oder mehr</translation>
    </message>
    <message>
        <source>--%1 needs seconds (0 or more)</source>
        <translation>--%1 braucht Sekunden (0 oder mehr)</translation>
    </message>
    <message>
        <source>--%1 %2 is the same file as --%3 %4</source>
        <translation>--%1 %2 ist dieselbe Datei wie --%3 %4</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe zeigen.</translation>
    </message>
    <message>
        <source>Also make a symbolic link PATH to the port.</source>
        <translation>Zusätzlich einen symbolischen Link PATH auf den Port anlegen.</translation>
    </message>
    <message>
        <source>Load the 16 presets and the PIN from FILE and save every change there.</source>
        <translation>Die 16 Presets und die PIN aus FILE laden und jede Änderung dort speichern.</translation>
    </message>
    <message>
        <source>Write the firmware image received to FILE.</source>
        <translation>Das empfangene Firmware-Image nach FILE schreiben.</translation>
    </message>
    <message>
        <source>Trace to FILE instead of stderr.</source>
        <translation>Nach FILE statt stderr protokollieren.</translation>
    </message>
    <message>
        <source>Send GETADDR after S seconds; check the ADDRANSWER.</source>
        <translation>GETADDR nach S Sekunden senden; ADDRANSWER prüfen.</translation>
    </message>
    <message>
        <source>Send SIGNOFF after S seconds; check the host&apos;s SIGNOFF.</source>
        <translation>SIGNOFF nach S Sekunden senden; das SIGNOFF des Hosts prüfen.</translation>
    </message>
    <message>
        <source>Send code 170 after S seconds (needs no answer).</source>
        <translation>Code 170 nach S Sekunden senden (braucht keine Antwort).</translation>
    </message>
    <message>
        <source>Flip one byte of the Nth frame sent (its checksum fails).</source>
        <translation>Ein Byte des N-ten gesendeten Frames kippen (seine Prüfsumme schlägt fehl).</translation>
    </message>
    <message>
        <source>Do not send the Nth frame.</source>
        <translation>Den N-ten Frame nicht senden.</translation>
    </message>
    <message>
        <source>Send garbage bytes before every Nth frame.</source>
        <translation>Vor jedem N-ten Frame Müllbytes senden.</translation>
    </message>
    <message>
        <source>The garbage bytes, as hex (default 55AA).</source>
        <translation>Die Müllbytes, hexadezimal (Standard 55AA).</translation>
    </message>
    <message>
        <source>Answer no frame received after the Nth.</source>
        <translation>Keinen nach dem N-ten empfangenen Frame beantworten.</translation>
    </message>
    <message>
        <source>After answering the Nth frame received, close the port and exit.</source>
        <translation>Nach der Antwort auf den N-ten empfangenen Frame den Port schließen und beenden.</translation>
    </message>
    <message>
        <source>Send no frame after the Nth frame sent.</source>
        <translation>Nach dem N-ten gesendeten Frame keinen Frame mehr senden.</translation>
    </message>
    <message>
        <source>After sending the Nth frame, close the port and exit.</source>
        <translation>Nach dem Senden des N-ten Frames den Port schließen und beenden.</translation>
    </message>
    <message>
        <source>Send and take in at most N/10 bytes a second, as a real line at N baud.</source>
        <translation>Höchstens N/10 Bytes pro Sekunde senden und annehmen, wie eine echte Leitung mit N Baud.</translation>
    </message>
    <message>
        <source>Play the processor recorded in TRACE (of kelvo-cli --trace, kelvo-sim --trace or a support log): check each request of the host against the recorded one and send the frames recorded after it. Ends when the host closes the port: 0 when all matched, 1 at the first mismatch (told on stderr and in the trace).</source>
        <translation>Den in TRACE aufgezeichneten Prozessor abspielen (von kelvo-cli --trace, kelvo-sim --trace oder einem Support-Protokoll): jede Anfrage des Hosts mit der aufgezeichneten vergleichen und die danach aufgezeichneten Frames senden. Endet, wenn der Host den Port schließt: 0, wenn alles übereinstimmte, 1 bei der ersten Abweichung (auf stderr und im Trace gemeldet).</translation>
    </message>
    <message>
        <source>A request matches by its command alone (block contents may differ).</source>
        <translation>Eine Anfrage passt schon durch ihren Befehl (Blockinhalte dürfen abweichen).</translation>
    </message>
    <message>
        <source>Send the recorded frames with their recorded delays (else at once).</source>
        <translation>Die aufgezeichneten Frames mit ihren aufgezeichneten Pausen senden (sonst sofort).</translation>
    </message>
    <message>
        <source>Play the frames of port NAME of a trace of several ports.</source>
        <translation>Die Frames von Port NAME eines Traces mehrerer Ports abspielen.</translation>
    </message>
    <message>
        <source>Write a firmware image to try an update with to FILE (a new file) and exit; no processor is simulated.</source>
        <translation>Ein Firmware-Image zum Erproben eines Updates nach FILE (eine neue Datei) schreiben und beenden; kein Prozessor wird simuliert.</translation>
    </message>
    <message>
        <source>The image of --make-image fills N blocks of 1024 bytes (1 to 255, default 60).</source>
        <translation>Das Image von --make-image füllt N Blöcke zu 1024 Bytes (1 bis 255, Standard 60).</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--make-image needs a file name</source>
        <translation>--make-image braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --make-image, which simulates no processor</source>
        <translation>--%1 geht nicht zusammen mit --make-image, das keinen Prozessor simuliert</translation>
    </message>
    <message>
        <source>--blocks needs a number from 1 to %1</source>
        <translation>--blocks braucht eine Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>--blocks goes with --make-image FILE</source>
        <translation>--blocks gehört zu --make-image FILE</translation>
    </message>
    <message>
        <source>--replay needs a trace file</source>
        <translation>--replay braucht eine Trace-Datei</translation>
    </message>
    <message>
        <source>--%1 goes with --replay TRACE</source>
        <translation>--%1 gehört zu --replay TRACE</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --replay: the trace says what the processor does</source>
        <translation>--%1 geht nicht zusammen mit --replay: der Trace sagt, was der Prozessor tut</translation>
    </message>
    <message>
        <source>--garbage needs hex bytes</source>
        <translation>--garbage braucht hexadezimale Bytes</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>das Image</translation>
    </message>
    <message>
        <source>%1 exists already; name a new file</source>
        <translation>%1 gibt es schon; nennen Sie eine neue Datei</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>kelvo-updater</name>
    <message>
        <source>Also list this port (repeatable): a pseudo-terminal, which is not found otherwise, or a port on a serial server, rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>Diesen Port ebenfalls auflisten (wiederholbar): ein Pseudo-Terminal, das sonst nicht gefunden wird, oder ein Port auf einem seriellen Server, rfc2217://HOST:PORT oder socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation>Das Fenster in DATEI speichern und beenden.</translation>
    </message>
    <message>
        <source>Kelvo updater: firmware update, Global Presets, connection test and PIN reset for the processor on a USB serial port.
The same work from a terminal: kelvo-cli. Logs: right-click in the main window and choose &quot;View logs…&quot;, or press Ctrl+L in any of its windows; &quot;Save support log…&quot; there writes the session&apos;s record for support. Trace on stderr: QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;.
When the connected processor&apos;s port disappears, the window stays, tells what was cut short and opens the processor again once it is back; with quitWhenPortLost=true in [settings] of config.ini it ends instead.
Exit status: 0 closed normally, 1 a start-up error; with quitWhenPortLost, 0 when the port disappeared, 1 when an update was cut short.</source>
        <translation>Kelvo updater: Firmware-Update, globale Presets, Verbindungstest und PIN-Reset für den Prozessor an einem seriellen USB-Port.
Dieselbe Arbeit im Terminal: kelvo-cli. Protokolle: im Hauptfenster rechts klicken und &quot;Protokolle anzeigen…&quot; wählen oder in einem seiner Fenster Strg+L drücken; &quot;Support-Protokoll speichern…&quot; dort schreibt die Aufzeichnung der Sitzung für den Support. Trace auf stderr: QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;.
Verschwindet der Port des verbundenen Prozessors, bleibt das Fenster offen, meldet, was abgebrochen wurde, und öffnet den Prozessor wieder, sobald er zurück ist; mit quitWhenPortLost=true in [settings] von config.ini endet das Programm stattdessen.
Exit-Status: 0 normal geschlossen, 1 ein Startfehler; mit quitWhenPortLost 0, wenn der Port verschwand, 1, wenn ein Update abgebrochen wurde.</translation>
    </message>
</context>
</TS>
