<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BackupFile</name>
    <message>
        <source>%1 bytes instead of %2</source>
        <translation>%1 byte invece di %2</translation>
    </message>
    <message>
        <source>block %1: %2</source>
        <translation>blocco %1: %2</translation>
    </message>
    <message>
        <source>block %1 is for slot %2</source>
        <translation>il blocco %1 è per lo slot %2</translation>
    </message>
    <message>
        <source>an all-presets file</source>
        <translation>un file di tutti i preset</translation>
    </message>
    <message>
        <source>The file %1 does not hold %2: %3.</source>
        <translation>Il file %1 non contiene %2: %3.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>stopped by %1 while opening %2 (%3)</source>
        <translation>fermato da %1 durante l&apos;apertura di %2 (%3)</translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for %2 on %3</source>
        <translation>fermato da %1 in attesa di %2 su %3</translation>
    </message>
    <message>
        <source>no answer from the processor on %1: %2 did not arrive within %3 s</source>
        <translation>nessuna risposta dal processore su %1: %2 non è arrivato entro %3 s</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>fermato da %1: %2</translation>
    </message>
    <message>
        <source> -- answered No (give --yes to answer Yes)</source>
        <translation> -- risposto No (--yes risponde Sì)</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (vedere --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;%2 (see --help)</source>
        <translation>comando sconosciuto &quot;%1&quot;%2 (vedere --help)</translation>
    </message>
    <message>
        <source> (did you mean %1?)</source>
        <translation> (forse intendeva %1?)</translation>
    </message>
    <message>
        <source>%1 does not take --%2%3</source>
        <translation>%1 non accetta --%2%3</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace richiede un nome di file</translation>
    </message>
    <message>
        <source>the trace</source>
        <translation>la traccia</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>fermato da %1</translation>
    </message>
    <message>
        <source> (the command itself was done)</source>
        <translation> (il comando in sé è stato eseguito)</translation>
    </message>
    <message>
        <source>test takes no words</source>
        <translation>test non accetta parole</translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for the answer to the USB test on %2</source>
        <translation>fermato da %1 in attesa della risposta al test USB su %2</translation>
    </message>
    <message>
        <source>the processor on %1 did not answer the USB test within %2 s</source>
        <translation>il processore su %1 non ha risposto al test USB entro %2 s</translation>
    </message>
    <message>
        <source>pin-reset takes no words</source>
        <translation>pin-reset non accetta parole</translation>
    </message>
    <message>
        <source>the PIN reset could not be sent</source>
        <translation>il ripristino del PIN non è stato inviato</translation>
    </message>
    <message>
        <source>the PIN reset answer (code 8)</source>
        <translation>la risposta al ripristino del PIN (codice 8)</translation>
    </message>
    <message>
        <source>cannot read the password file: </source>
        <translation>impossibile leggere il file della password: </translation>
    </message>
    <message>
        <source>stopped by %1 at the password prompt</source>
        <translation>fermato da %1 alla richiesta della password</translation>
    </message>
    <message>
        <source>no password given (no terminal to ask on; use --password-file)</source>
        <translation>nessuna password fornita (nessun terminale per chiederla; usare --password-file)</translation>
    </message>
    <message>
        <source>  done</source>
        <translation>  fatto</translation>
    </message>
    <message>
        <source>  interrupted</source>
        <translation>  interrotto</translation>
    </message>
    <message>
        <source>  FAILED</source>
        <translation>  NON RIUSCITO</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the password file</source>
        <translation>il file della password</translation>
    </message>
    <message>
        <source>flash needs exactly one image file</source>
        <translation>flash richiede esattamente un file immagine</translation>
    </message>
    <message>
        <source>flash needs --port (one for each processor)</source>
        <translation>flash richiede --port (uno per processore)</translation>
    </message>
    <message>
        <source>a port is named twice</source>
        <translation>una porta è indicata due volte</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>l&apos;immagine</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>il report</translation>
    </message>
    <message>
        <source>Service password:</source>
        <translation>Password di servizio:</translation>
    </message>
    <message>
        <source>--password-file goes with --service</source>
        <translation>--password-file va con --service</translation>
    </message>
    <message>
        <source>%1: %2 bytes, %3 blocks, %4, sha256 %5</source>
        <translation>%1: %2 byte, %3 blocchi, %4, sha256 %5</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Service only</source>
        <translation>Solo servizio</translation>
    </message>
    <message>
        <source>%1: done, %2 blocks</source>
        <translation>%1: fatto, %2 blocchi</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: non riuscito: %2</translation>
    </message>
    <message>
        <source>the update is done, but the report %1 could not be written: %2</source>
        <translation>l&apos;aggiornamento è finito, ma il report %1 non è stato scritto: %2</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation>impossibile scrivere il report %1: %2</translation>
    </message>
    <message>
        <source>stopped by %1 during the update: %2</source>
        <translation>fermato da %1 durante l&apos;aggiornamento: %2</translation>
    </message>
    <message>
        <source>%1 of %2 processors failed</source>
        <translation>%1 processori su %2 non riusciti</translation>
    </message>
    <message>
        <source>set-service-password takes no words; the password is asked for, or read with --password-file</source>
        <translation>set-service-password non accetta parole; la password viene chiesta o letta con --password-file</translation>
    </message>
    <message>
        <source>New service password:</source>
        <translation>Nuova password di servizio:</translation>
    </message>
    <message>
        <source>Repeat it:</source>
        <translation>Ripeterla:</translation>
    </message>
    <message>
        <source>the two entries differ</source>
        <translation>i due inserimenti sono diversi</translation>
    </message>
    <message>
        <source>the password is empty</source>
        <translation>la password è vuota</translation>
    </message>
    <message>
        <source>the password dialog takes at most 16 characters</source>
        <translation>la finestra della password accetta al massimo 16 caratteri</translation>
    </message>
    <message>
        <source>cannot store the password in </source>
        <translation>impossibile salvare la password in </translation>
    </message>
    <message>
        <source>backup takes no words; name the file with -o FILE</source>
        <translation>backup non accetta parole; indicare il file con -o FILE</translation>
    </message>
    <message>
        <source>backup needs -o FILE</source>
        <translation>backup richiede -o FILE</translation>
    </message>
    <message>
        <source>the restore was not started</source>
        <translation>il ripristino non è stato avviato</translation>
    </message>
    <message>
        <source>named with --port</source>
        <translation>indicata con --port</translation>
    </message>
    <message>
        <source>ports takes no words</source>
        <translation>ports non accetta parole</translation>
    </message>
    <message>
        <source>watching ports (udev); Ctrl+C ends</source>
        <translation>controllo delle porte (udev); Ctrl+C termina</translation>
    </message>
    <message>
        <source>watching ports (polling); Ctrl+C ends</source>
        <translation>controllo delle porte (interrogazione); Ctrl+C termina</translation>
    </message>
    <message>
        <source>stopped by %1 on %2 while waiting for %3</source>
        <translation>fermato da %1 su %2 in attesa di %3</translation>
    </message>
    <message>
        <source>within %1 s</source>
        <translation>entro %1 s</translation>
    </message>
    <message>
        <source>because the port was lost</source>
        <translation>perché la porta è stata persa</translation>
    </message>
    <message>
        <source>no answer from %1: %2 did not arrive %3</source>
        <translation>nessuna risposta da %1: %2 non è arrivato %3</translation>
    </message>
    <message>
        <source>the slot must be a number from 0 to 15, not &quot;%1&quot;</source>
        <translation>lo slot deve essere un numero da 0 a 15, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>presets list takes no further words</source>
        <translation>presets list non accetta altre parole</translation>
    </message>
    <message>
        <source>presets get needs a slot</source>
        <translation>presets get richiede uno slot</translation>
    </message>
    <message>
        <source>presets get needs -o FILE</source>
        <translation>presets get richiede -o FILE</translation>
    </message>
    <message>
        <source>presets put needs a single preset file</source>
        <translation>presets put richiede un file di preset singolo</translation>
    </message>
    <message>
        <source>presets reset needs a slot</source>
        <translation>presets reset richiede uno slot</translation>
    </message>
    <message>
        <source>presets rename needs a slot and a name</source>
        <translation>presets rename richiede uno slot e un nome</translation>
    </message>
    <message>
        <source>presets needs list, get, put, reset or rename</source>
        <translation>presets richiede list, get, put, reset o rename</translation>
    </message>
    <message>
        <source>unknown presets command &quot;%1&quot;%2</source>
        <translation>comando presets sconosciuto &quot;%1&quot;%2</translation>
    </message>
    <message>
        <source>doctor takes no words</source>
        <translation>doctor non accetta parole</translation>
    </message>
    <message>
        <source>stopped by %1 while looking at %2</source>
        <translation>fermato da %1 durante l&apos;esame di %2</translation>
    </message>
    <message>
        <source>no serial ports found; name a port with --port</source>
        <translation>nessuna porta seriale trovata; indicare una porta con --port</translation>
    </message>
    <message>
        <source>the passphrase file</source>
        <translation>il file della passphrase</translation>
    </message>
    <message>
        <source>cannot read the passphrase file %1: %2</source>
        <translation>impossibile leggere il file della passphrase %1: %2</translation>
    </message>
    <message>
        <source>the passphrase file %1 holds no passphrase</source>
        <translation>il file della passphrase %1 non contiene una passphrase</translation>
    </message>
    <message>
        <source>the drawing</source>
        <translation>il disegno</translation>
    </message>
    <message>
        <source>%1 is empty: not a drawing</source>
        <translation>%1 è vuoto: non è un disegno</translation>
    </message>
    <message>
        <source>topology dump needs one FILE</source>
        <translation>topology dump richiede un FILE</translation>
    </message>
    <message>
        <source>topology check needs one FILE</source>
        <translation>topology check richiede un FILE</translation>
    </message>
    <message>
        <source>topology rekey needs IN and OUT</source>
        <translation>topology rekey richiede IN e OUT</translation>
    </message>
    <message>
        <source>the new passphrase is empty; the drawing would be written without encryption</source>
        <translation>la nuova passphrase è vuota; il disegno verrebbe scritto senza cifratura</translation>
    </message>
    <message>
        <source>the output</source>
        <translation>l&apos;uscita</translation>
    </message>
    <message>
        <source>unknown topology command &quot;%1&quot;%2</source>
        <translation>comando topology sconosciuto &quot;%1&quot;%2</translation>
    </message>
    <message>
        <source>trace needs what to do: to-pcapng</source>
        <translation>trace richiede un&apos;azione: to-pcapng</translation>
    </message>
    <message>
        <source>unknown trace action &quot;%1&quot;</source>
        <translation>azione trace sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>to-pcapng takes a trace and an output file</source>
        <translation>to-pcapng richiede una traccia e un file di uscita</translation>
    </message>
    <message>
        <source>%1 is the trace being read; write the capture elsewhere</source>
        <translation>%1 è la traccia letta; scrivere la cattura altrove</translation>
    </message>
    <message>
        <source>%1 holds no frame</source>
        <translation>%1 non contiene alcun frame</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 frames of %3 port(s)</source>
        <translation>%1: %2 frame di %3 porte</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s</source>
        <translation>%1 non è terminato entro %2 s</translation>
    </message>
    <message>
        <source>%1 failed (exit status %2)%3</source>
        <translation>%1 non riuscito (stato di uscita %2)%3</translation>
    </message>
    <message>
        <source>%1: the udev rule %2 is in place.</source>
        <translation>%1: la regola udev %2 è a posto.</translation>
    </message>
    <message>
        <source>Hint: for the adapter of %1, &apos;%2&apos; writes %3%4:
%5</source>
        <translation>Suggerimento: per l&apos;adattatore di %1, &apos;%2&apos; scrive %3%4:
%5</translation>
    </message>
    <message>
        <source> (replacing what it holds now)</source>
        <translation> (sostituendo ciò che contiene ora)</translation>
    </message>
    <message>
        <source>no USB serial adapter found: plug the processor in or name its port with --port</source>
        <translation>nessun adattatore seriale USB trovato: collegare il processore o indicarne la porta con --port</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is never replaced</source>
        <translation>%1 non è un file normale; non viene mai sostituito</translation>
    </message>
    <message>
        <source>%1 exists and holds another rule; give --yes to replace it</source>
        <translation>%1 esiste e contiene un&apos;altra regola; --yes la sostituisce</translation>
    </message>
    <message>
        <source>the udev rules folder %1 does not exist: is udev installed?</source>
        <translation>la cartella delle regole udev %1 non esiste: udev è installato?</translation>
    </message>
    <message>
        <source>%1 is in place:
%2</source>
        <translation>%1 è a posto:
%2</translation>
    </message>
    <message>
        <source>The rule for %1 goes into %2:
%3</source>
        <translation>La regola per %1 va in %2:
%3</translation>
    </message>
    <message>
        <source>%1 can be written by root only; run
  %2</source>
        <translation>solo root può scrivere %1; eseguire
  %2</translation>
    </message>
    <message>
        <source>%1 could not be run (%2): udev reads the new rule by itself at the next device event; unplug the adapter and plug it in again.</source>
        <translation>impossibile eseguire %1 (%2): udev legge da solo la nuova regola al prossimo evento di dispositivo; scollegare l&apos;adattatore e ricollegarlo.</translation>
    </message>
    <message>
        <source>%1; the rule is written: unplug the adapter and plug it in again</source>
        <translation>%1; la regola è scritta: scollegare l&apos;adattatore e ricollegarlo</translation>
    </message>
    <message>
        <source>udev reloaded its rules; the adapter&apos;s port now follows them.</source>
        <translation>udev ha ricaricato le sue regole; la porta dell&apos;adattatore ora le segue.</translation>
    </message>
    <message>
        <source>%1 is a port on a serial server; a udev rule belongs on the computer that the adapter is plugged into</source>
        <translation>%1 è una porta su un server seriale; una regola udev va sul computer a cui è collegato l&apos;adattatore</translation>
    </message>
    <message>
        <source>%1 does not exist: is the adapter plugged in?</source>
        <translation>%1 non esiste: l&apos;adattatore è collegato?</translation>
    </message>
    <message>
        <source>%1 is a pseudo-terminal, not a USB serial adapter: it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 è uno pseudo-terminale, non un adattatore seriale USB: non ha ID USB di produttore e prodotto per una regola udev</translation>
    </message>
    <message>
        <source>%1 (%2) is not a device on a bus (%3 has no device): it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 (%2) non è un dispositivo su un bus (%3 non ha dispositivo): non ha ID USB di produttore e prodotto per una regola udev</translation>
    </message>
    <message>
        <source>%1: the USB IDs in %2 are not four hex digits each (&quot;%3&quot;, &quot;%4&quot;)</source>
        <translation>%1: gli ID USB in %2 non sono di quattro cifre esadecimali ciascuno (&quot;%3&quot;, &quot;%4&quot;)</translation>
    </message>
    <message>
        <source>%1 (%2) is not on USB: it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 (%2) non è su USB: non ha ID USB di produttore e prodotto per una regola udev</translation>
    </message>
    <message>
        <source>Service password changed. It is kept as a salted hash in %1 (section [settings], key %2).</source>
        <translation>Password di servizio cambiata. È conservata come hash con sale in %1 (sezione [settings], chiave %2).</translation>
    </message>
    <message>
        <source>the capture</source>
        <translation>la cattura</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing was written</source>
        <translation>impossibile scrivere %1: %2; non è stato scritto nulla</translation>
    </message>
    <message>
        <source> (did you mean --%1?)</source>
        <translation> (forse intendeva --%1?)</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port richiede un nome di porta</translation>
    </message>
    <message>
        <source>--baud needs a positive whole number, not &quot;%1&quot;</source>
        <translation>--baud richiede un numero intero positivo, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--timeout needs seconds from 0 to 86400, not &quot;%1&quot;</source>
        <translation>--timeout richiede secondi da 0 a 86400, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli </source>
        <translation>Uso: kelvo-cli </translation>
    </message>
    <message>
        <source>name the port with --port P</source>
        <translation>indicare la porta con --port P</translation>
    </message>
    <message>
        <source>this command takes one --port</source>
        <translation>questo comando accetta un solo --port</translation>
    </message>
    <message>
        <source>the settings file %1</source>
        <translation>il file delle impostazioni %1</translation>
    </message>
    <message>
        <source>%1 %2 is the same file as %3; an output is never a file the command reads or writes otherwise</source>
        <translation>%1 %2 è lo stesso file di %3; un&apos;uscita non è mai un file che il comando legge o scrive altrimenti</translation>
    </message>
    <message>
        <source>%1 %2 exists; give --yes to replace it</source>
        <translation>%1 %2 esiste; --yes lo sostituisce</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 esiste. Sostituirlo?</translation>
    </message>
    <message>
        <source>stopped by %1 at the question whether to replace %2</source>
        <translation>fermato da %1 alla domanda se sostituire %2</translation>
    </message>
    <message>
        <source>%1 exists; not replaced</source>
        <translation>%1 esiste; non sostituito</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli [options] COMMAND [words]

Services the processor over its USB serial port.

Commands:
</source>
        <translation>Uso: kelvo-cli [opzioni] COMANDO [parole]

Esegue la manutenzione del processore tramite la sua porta seriale USB.

Comandi:
</translation>
    </message>
    <message>
        <source>
Options for every command:
</source>
        <translation>
Opzioni di ogni comando:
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
Ogni attesa del processore è limitata: 5 s per una risposta salvo che --timeout S
dica altro (test: 1 s; flash: 10 s per ogni risposta durante l&apos;aggiornamento).
Ctrl-C (o SIGTERM, SIGHUP) ferma un comando ovunque si trovi: il processore riceve
SIGNOFF, il comando dice dove si è fermato ed esce con 130; un secondo Ctrl-C lo termina subito.
File: un&apos;uscita (-o, --report, --trace) non è mai un file che il comando legge anche, mai
un link, una FIFO o un dispositivo, e una esistente viene sostituita solo con --yes.
Log: --trace FILE o -v; oppure QT_LOGGING_RULES=&quot;kelvo.link.frames.debug=true&quot; (frame),
&quot;kelvo.link.debug=true&quot;, &quot;kelvo.firmware.debug=true&quot;, &quot;kelvo.presets.debug=true&quot;.

Stato di uscita: 0 fatto, 1 il processore non ha risposto o il collegamento è fallito, 2 uso o
input errato (non è stato inviato nulla), 130 interrotto.
`kelvo-cli COMANDO --help` dice di più su un comando.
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
Opzioni:
</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>La password non è corretta</translation>
    </message>
    <message>
        <source>Refuse empty input!</source>
        <translation>Inserimento vuoto rifiutato!</translation>
    </message>
    <message>
        <source>a preset name has at most %1 characters</source>
        <translation>un nome di preset ha al massimo %1 caratteri</translation>
    </message>
    <message>
        <source>a preset name holds only plain ASCII characters</source>
        <translation>un nome di preset contiene solo caratteri ASCII semplici</translation>
    </message>
    <message>
        <source>restore needs one all-presets file (or --saved [N])</source>
        <translation>restore richiede un file di tutti i preset (o --saved [N])</translation>
    </message>
    <message>
        <source>the history was not written: %1</source>
        <translation>la cronologia non è stata scritta: %1</translation>
    </message>
    <message>
        <source>restore --saved takes at most one number</source>
        <translation>restore --saved accetta al massimo un numero</translation>
    </message>
    <message>
        <source>restore --saved N needs N from 1 (the newest)</source>
        <translation>restore --saved N richiede N a partire da 1 (il più recente)</translation>
    </message>
    <message>
        <source>no presets were saved before an update of %1 (in %2)</source>
        <translation>nessun preset è stato salvato prima di un aggiornamento di %1 (in %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n saved backup(s) in %2; there is no number %3</source>
        <translation>
            <numerusform>%1 ha %n backup salvato in %2; non esiste il numero %3</numerusform>
            <numerusform>%1 ha %n backup salvati in %2; non esiste il numero %3</numerusform>
        </translation>
    </message>
    <message>
        <source>restoring %1 (saved backup %2 of %3 for %4)</source>
        <translation>ripristino di %1 (backup salvato %2 di %3 per %4)</translation>
    </message>
    <message>
        <source>Service only: the processor is in its loader and cannot send its presets; no backup is taken</source>
        <translation>Solo servizio: il processore è nel suo loader e non può inviare i suoi preset; non viene eseguito alcun backup</translation>
    </message>
    <message>
        <source>--no-backup: the presets are not saved before the update</source>
        <translation>--no-backup: i preset non vengono salvati prima dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>%1: presets saved to %2</source>
        <translation>%1: preset salvati in %2</translation>
    </message>
    <message>
        <source>history takes no words</source>
        <translation>history non accetta parole</translation>
    </message>
    <message>
        <source>--last needs a whole number from 1</source>
        <translation>--last richiede un numero intero a partire da 1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of %1 could not be read and were skipped</source>
        <translation>
            <numerusform>%n riga di %1 non è stata letta ed è stata saltata</numerusform>
            <numerusform>%n righe di %1 non sono state lette e sono state saltate</numerusform>
        </translation>
    </message>
    <message>
        <source>--fix and --unfix undo each other; give one</source>
        <translation>--fix e --unfix si annullano a vicenda; indicarne uno</translation>
    </message>
    <message>
        <source>nothing was saved to %1</source>
        <translation>non è stato salvato nulla in %1</translation>
    </message>
    <message>
        <source>Preset %1 uploaded from %2.</source>
        <translation>Preset %1 caricato da %2.</translation>
    </message>
    <message>
        <source>Preset %1 reset.</source>
        <translation>Preset %1 ripristinato.</translation>
    </message>
    <message>
        <source>Preset %1 renamed to %2.</source>
        <translation>Preset %1 rinominato in %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _)</source>
        <translation>«%1» non è un semplice nome di tabella (lettere, cifre e _)</translation>
    </message>
    <message>
        <source>topology recover needs FILE and OUT</source>
        <translation>topology recover richiede FILE e OUT</translation>
    </message>
    <message>
        <source>OUT is the journal of FILE</source>
        <translation>OUT è il journal di FILE</translation>
    </message>
    <message>
        <source>topology example needs one FILE</source>
        <translation>topology example richiede un FILE</translation>
    </message>
    <message>
        <source>the passphrase is empty; the drawing would be written without encryption</source>
        <translation>la passphrase è vuota; il disegno verrebbe scritto senza cifratura</translation>
    </message>
    <message>
        <source>cannot write the example drawing: %1</source>
        <translation>impossibile scrivere il disegno di esempio: %1</translation>
    </message>
    <message>
        <source>Wrote %1: an example drawing of %2 modules and %3 lines.</source>
        <translation>Scritto %1: un disegno di esempio di %2 moduli e %3 linee.</translation>
    </message>
    <message>
        <source>topology needs dump, check, rekey, recover or example</source>
        <translation>topology richiede dump, check, rekey, recover o example</translation>
    </message>
    <message>
        <source>%1 frame(s) longer than %2 bytes (the first on line %3) keep only their first %2 bytes in %4: Wireshark reads no longer packet</source>
        <translation>%1 frame più lunghi di %2 byte (il primo alla riga %3) conservano solo i primi %2 byte in %4: Wireshark non legge pacchetti più lunghi</translation>
    </message>
    <message>
        <source>nothing to fix on Windows: COM ports need no rule; an adapter that needs its maker&apos;s driver is named without --fix</source>
        <translation>niente da correggere su Windows: le porte COM non hanno bisogno di regole; un adattatore che richiede il driver del suo produttore viene indicato senza --fix</translation>
    </message>
    <message>
        <source>the udev rules folder %1 is a symbolic link (to %2); no rule is written through it</source>
        <translation>la cartella delle regole udev %1 è un link simbolico (a %2); nessuna regola viene scritta attraverso di esso</translation>
    </message>
    <message>
        <source>Writing %1:
%2</source>
        <translation>Scrittura di %1:
%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is left as it is</source>
        <translation>%1 non è un file normale; resta com&apos;è</translation>
    </message>
    <message>
        <source>%1 holds a rule that kelvo-cli did not write; give --yes to remove it</source>
        <translation>%1 contiene una regola che kelvo-cli non ha scritto; indicare --yes per rimuoverla</translation>
    </message>
    <message>
        <source>No udev rule of kelvo-cli doctor --fix is in %1.</source>
        <translation>In %1 non c&apos;è alcuna regola udev di kelvo-cli doctor --fix.</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Rimosso %1.</translation>
    </message>
    <message>
        <source>%1 could not be run (%2): udev forgets the rule at its next start; unplug the adapter and plug it in again.</source>
        <translation>impossibile eseguire %1 (%2): udev dimentica la regola al prossimo avvio; scollegare l&apos;adattatore e ricollegarlo.</translation>
    </message>
    <message>
        <source>%1; the rule is removed: unplug the adapter and plug it in again</source>
        <translation>%1; la regola è stata rimossa: scollegare l&apos;adattatore e ricollegarlo</translation>
    </message>
    <message>
        <source>udev reloaded its rules; the adapter&apos;s port is back to the system&apos;s own.</source>
        <translation>udev ha ricaricato le sue regole; la porta dell&apos;adattatore torna a quelle del sistema.</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Saves all 16 Global Presets into one all-presets file.</source>
        <translation>Salva tutti i 16 preset globali in un file di tutti i preset.</translation>
    </message>
    <message>
        <source>Asks the processor for every preset and writes the 4832-byte all-presets file under exactly the name given (by convention NAME.ept). An existing FILE is replaced only with --yes or after a question on a terminal; otherwise, and for anything but a regular file, exit status 2 before anything is sent. The file is written only when every slot arrived and each reply is a preset that restore would take; otherwise exit status 1 and FILE is left as it was. Each reply is awaited for --timeout S (5 s).
Exit status: 0 written, 1 no answer or not written, 2 usage, 130 interrupted.</source>
        <translation>Chiede ogni preset al processore e scrive il file di tutti i preset di 4832 byte esattamente con il nome indicato (per convenzione NOME.ept). Un FILE esistente viene sostituito solo con --yes o dopo una domanda su un terminale; altrimenti, e per tutto ciò che non è un file normale, stato di uscita 2 prima di inviare qualcosa. Il file viene scritto solo se ogni slot è arrivato e ogni risposta è un preset che restore accetterebbe; altrimenti stato di uscita 1 e FILE resta com&apos;era. Ogni risposta viene attesa --timeout S (5 s).
Stato di uscita: 0 scritto, 1 nessuna risposta o non scritto, 2 uso, 130 interrotto.</translation>
    </message>
    <message>
        <source>The file to write.</source>
        <translation>Il file da scrivere.</translation>
    </message>
    <message>
        <source>Uploads an all-presets file into the processor.</source>
        <translation>Carica un file di tutti i preset nel processore.</translation>
    </message>
    <message>
        <source>Tests the connection (&quot;Test USB&quot;).</source>
        <translation>Verifica la connessione (&quot;Test USB&quot;).</translation>
    </message>
    <message>
        <source>Sends USBTEST and waits for the processor&apos;s answer, 1 s unless --timeout S says otherwise.
Exit status 0 when it answered, 1 when not.</source>
        <translation>Invia USBTEST e attende la risposta del processore, 1 s salvo che --timeout S dica altro.
Stato di uscita 0 se ha risposto, 1 se no.</translation>
    </message>
    <message>
        <source>Resets the processor&apos;s PIN to the default PIN.</source>
        <translation>Ripristina il PIN del processore al PIN predefinito.</translation>
    </message>
    <message>
        <source>Sends PINRESET with the digits of the defaultPin setting (config.ini, section [settings], 6874 when not set; any other value than four digits, or a settings file that cannot be read, is refused with exit status 2, nothing sent) and waits for the answer, 5 s unless --timeout S says otherwise. --config FILE reads the settings from FILE.</source>
        <translation>Invia PINRESET con le cifre dell&apos;impostazione defaultPin (config.ini, sezione [settings], 6874 se non impostata; ogni valore diverso da quattro cifre, o un file delle impostazioni che non si può leggere, viene rifiutato con stato di uscita 2, senza inviare nulla) e attende la risposta, 5 s salvo che --timeout S dica altro. --config FILE legge le impostazioni da FILE.</translation>
    </message>
    <message>
        <source>Settings file (default: config.ini).</source>
        <translation>File delle impostazioni (predefinito: config.ini).</translation>
    </message>
    <message>
        <source>Says what could keep each serial port from opening.</source>
        <translation>Dice cosa potrebbe impedire l&apos;apertura di ogni porta seriale.</translation>
    </message>
    <message>
        <source>Write the udev rule for each USB serial adapter and reload udev.</source>
        <translation>Scrivere la regola udev per ogni adattatore seriale USB e ricaricare udev.</translation>
    </message>
    <message>
        <source>Read the service password from the first line of FILE.</source>
        <translation>Leggere la password di servizio dalla prima riga di FILE.</translation>
    </message>
    <message>
        <source>Writes a firmware image into one or more processors.</source>
        <translation>Scrive un&apos;immagine firmware in uno o più processori.</translation>
    </message>
    <message>
        <source>&quot;Service only&quot; update.</source>
        <translation>Aggiornamento &quot;Solo servizio&quot;.</translation>
    </message>
    <message>
        <source>Write a JSON record to FILE.</source>
        <translation>Scrivere un report JSON in FILE.</translation>
    </message>
    <message>
        <source>Changes the password of the &quot;Service only&quot; update.</source>
        <translation>Cambia la password dell&apos;aggiornamento &quot;Solo servizio&quot;.</translation>
    </message>
    <message>
        <source>The Mender Update Module kelvo-processor and its inventory.</source>
        <translation>Il modulo di aggiornamento Mender kelvo-processor e il suo inventario.</translation>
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
        <translation>Mender esegue /usr/share/mender/modules/v3/kelvo-processor per ogni stato di un
deployment, e questo chiama questo comando. I processori sono le porte elencate in
/etc/kelvo/mender-processors (o nel file indicato da KELVO_MENDER_CONF), una per riga:
un percorso di dispositivo, rfc2217://HOST:PORT o socket://HOST:PORT; &apos;#&apos; inizia un commento;
service-password-file = PERCORSO e settings = PERCORSO servono agli artefatti &quot;Solo servizio&quot;.
Lo stato si trova in /var/lib/kelvo-mender (o KELVO_MENDER_STATE).
Download verifica l&apos;immagine come flash, prima di toccare un processore.
ArtifactInstall esegue il backup dei preset di ogni processore, poi li aggiorna tutti insieme.
ArtifactCommit conserva l&apos;immagine come immagine confermata di ogni processore.
SupportsRollback risponde Sì quando ogni processore ne ha una (e un backup dei preset).
ArtifactRollback riscrive ogni processore che ha preso la nuova immagine con la sua
immagine confermata e ripristina i suoi preset. ArtifactFailure scrive
last-failure.json; Cleanup rimuove ciò che il deployment ha lasciato.
`mender inventory` stampa kelvo_processor=PORT, se risponde al test di
connessione e lo SHA-256 della sua immagine confermata.</translation>
    </message>
    <message>
        <source>Lists the serial ports.</source>
        <translation>Elenca le porte seriali.</translation>
    </message>
    <message>
        <source>Follow ports as they come and go.</source>
        <translation>Seguire le porte quando arrivano e spariscono.</translation>
    </message>
    <message>
        <source>Lists, downloads, uploads, resets and renames single Global Presets.</source>
        <translation>Elenca, scarica, carica, ripristina e rinomina singoli preset globali.</translation>
    </message>
    <message>
        <source>list            the 16 presets as &quot;000.&quot; to &quot;015.&quot; with their names; with --json each slot&apos;s name and the four bytes after it
get SLOT -o F   downloads the preset of SLOT (0-15) into the single preset file F (317 bytes, by convention NAME.preset), written under exactly that name; an existing F is replaced only with --yes or after a question on a terminal, else exit status 2 before anything is sent
put F           uploads the single preset file F into the slot named inside it; asks first (--yes); a file that is not a sound preset (size, header, slot, checksum) is refused with exit status 2 before anything is sent
reset SLOT      resets the preset of SLOT
rename SLOT N   renames the preset of SLOT to N (at most 9 characters, upper case)
Each wait for the processor is bounded by --timeout S (5 s); --yes answers the questions.
Exit status: 0 done, 1 no answer or the file could not be written, 2 usage or bad file, 130 interrupted.</source>
        <translation>list            i 16 preset come &quot;000.&quot; fino a &quot;015.&quot; con i loro nomi; con --json il nome di ogni slot e i quattro byte che lo seguono
get SLOT -o F   scarica il preset di SLOT (0-15) nel file di preset singolo F (317 byte, per convenzione NOME.preset), scritto esattamente con quel nome; un F esistente viene sostituito solo con --yes o dopo una domanda su un terminale, altrimenti stato di uscita 2 prima di inviare qualcosa
put F           carica il file di preset singolo F nello slot indicato al suo interno; chiede prima (--yes); un file che non è un preset integro (dimensione, intestazione, slot, checksum) viene rifiutato con stato di uscita 2 prima di inviare qualcosa
reset SLOT      ripristina il preset di SLOT
rename SLOT N   rinomina il preset di SLOT in N (al massimo 9 caratteri, maiuscole)
Ogni attesa del processore è limitata da --timeout S (5 s); --yes risponde alle domande.
Stato di uscita: 0 fatto, 1 nessuna risposta o il file non è stato scritto, 2 uso o file errato, 130 interrotto.</translation>
    </message>
    <message>
        <source>Read the passphrase from the first line of FILE.</source>
        <translation>Leggere la passphrase dalla prima riga di FILE.</translation>
    </message>
    <message>
        <source>rekey: the new passphrase, first line of FILE.</source>
        <translation>rekey: la nuova passphrase, prima riga di FILE.</translation>
    </message>
    <message>
        <source>Converts a trace into a capture for Wireshark and tshark.</source>
        <translation>Converte una traccia in una cattura per Wireshark e tshark.</translation>
    </message>
    <message>
        <source>For every serial port present and every --port: whether the device exists, whether your user may read and write it (its group), which other processes hold it open, and whether ModemManager or brltty is running. Only processes whose descriptors you may read are searched, so run it with sudo to see every holder. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most); a server set to drop its old user for a new one ends a session in progress. The exit status is 0 whatever is found.

For each USB serial adapter it also shows the udev rule that --fix writes into /etc/udev/rules.d/ (as root; otherwise it prints the sudo line to run): the adapter&apos;s vendor and product ID from sysfs, TAG+=&quot;uaccess&quot; (the user at the seat may use the port), ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; (ModemManager leaves it alone), GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;. udev then reloads its rules (udevadm control --reload, udevadm trigger). A file there with another rule is replaced only with --yes. --fix takes the adapters named with --port, else every one present; a pseudo-terminal or a serial server&apos;s port has no USB IDs and is refused (exit status 2). With --fix the exit status is 0 when the rules are in place, 1 when they could not be written or loaded, 2 when a port has no adapter.
--unfix removes the rules --fix wrote (those of the adapters named with --port, else every one in the folder) and reloads udev; a file there that kelvo-cli did not write is removed only with --yes, a symbolic link never. Exit status 0 when none is left, 1 when one could not be removed, 2 as for --fix.
KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR and KELVO_UDEVADM replace /sys, /etc/udev/rules.d and udevadm (for tests).</source>
        <translation>Per ogni porta seriale presente e ogni --port: se il dispositivo esiste, se il suo utente può leggerlo e scriverlo (il suo gruppo), quali altri processi lo tengono aperto e se ModemManager o brltty sono in esecuzione. Vengono esaminati solo i processi di cui può leggere i descrittori; lo esegua con sudo per vedere ogni detentore. Una porta su un server seriale (--port rfc2217://HOST:PORT o socket://HOST:PORT) viene risolta e contattata una volta (al massimo 3 s); un server impostato per scartare il vecchio utente a favore di uno nuovo termina una sessione in corso. Lo stato di uscita è 0 qualunque cosa trovi.

Per ogni adattatore seriale USB mostra anche la regola udev che --fix scrive in /etc/udev/rules.d/ (come root; altrimenti stampa la riga sudo da eseguire): l&apos;ID produttore e prodotto dell&apos;adattatore da sysfs, TAG+=&quot;uaccess&quot; (l&apos;utente della postazione può usare la porta), ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; (ModemManager la lascia stare), GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;. Poi udev ricarica le sue regole (udevadm control --reload, udevadm trigger). Un file lì con un&apos;altra regola viene sostituito solo con --yes. --fix prende gli adattatori indicati con --port, altrimenti tutti quelli presenti; uno pseudo-terminale o la porta di un server seriale non ha ID USB e viene rifiutato (stato di uscita 2). Con --fix lo stato di uscita è 0 quando le regole sono a posto, 1 quando non si sono potute scrivere o caricare, 2 quando una porta non ha adattatore.
--unfix rimuove le regole scritte da --fix (quelle degli adattatori indicati con --port, altrimenti tutte quelle nella cartella) e ricarica udev; un file lì che kelvo-cli non ha scritto viene rimosso solo con --yes, un link simbolico mai. Stato di uscita 0 quando non ne resta nessuna, 1 quando una non si è potuta rimuovere, 2 come per --fix.
KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR e KELVO_UDEVADM sostituiscono /sys, /etc/udev/rules.d e udevadm (per i test).</translation>
    </message>
    <message>
        <source>Remove the udev rules --fix wrote and reload udev.</source>
        <translation>Rimuovere le regole udev scritte da --fix e ricaricare udev.</translation>
    </message>
    <message>
        <source>The new password is asked for twice on the terminal without echo, or read
from the first line of --password-file. Only a salted hash is stored, in
the settings file (--config FILE, else config.ini); until one is stored
there, the factory password unlocks &quot;Service only&quot;.</source>
        <translation>La nuova password viene chiesta due volte sul terminale senza eco, o letta
dalla prima riga di --password-file. Viene salvato solo un hash con sale, nel
file delle impostazioni (--config FILE, altrimenti config.ini); finché lì non ce n&apos;è uno,
la password di fabbrica sblocca &quot;Solo servizio&quot;.</translation>
    </message>
    <message>
        <source>Reads, checks, re-keys and recovers a topology drawing file, or writes an example.</source>
        <translation>Legge, verifica, ricifra e recupera un file di disegno della topologia, o scrive un esempio.</translation>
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
        <translation>dump FILE: stampa le righe dei moduli, poi quelle delle linee, una per riga (eventi JSON module e line con --json).
check FILE: decifra il file ed esegue il controllo di integrità di SQLite; stato di uscita 1 se il file è danneggiato, 2 se è integro ma non è un disegno.
rekey IN OUT: scrive IN, letto con la passphrase, in OUT con la nuova passphrase; con la stessa passphrase OUT è una copia identica. OUT non è mai IN né un altro file indicato (stato di uscita 2); un OUT esistente viene sostituito solo con --yes o dopo una domanda su un terminale, scritto accanto e rinominato al suo posto, e mai attraverso un link simbolico.
recover FILE OUT: un salvataggio interrotto lascia un journal (FILE-journal) accanto a FILE, che dump, check, rekey e il caricamento dell&apos;editor rifiutano di annullare perché la lettura non scrive mai. recover lo annulla in OUT, con la stessa passphrase, e lascia FILE e il suo journal come sono. OUT segue le regole di rekey.
Un disegno sono le due tabelle dell&apos;archivio come l&apos;archivio le crea, nient&apos;altro (nessun&apos;altra tabella, vista, trigger o indice), con al massimo 10000 righe di moduli e 100000 righe di linee, in un file di al massimo 48 MiB; tutto il resto non è un disegno.
example FILE: scrive un piccolo disegno (tre moduli, due linee) con la passphrase, per provare gli altri comandi e l&apos;editor; un FILE esistente viene sostituito come l&apos;OUT di rekey.
La passphrase è l&apos;impostazione topology/passphrase del file di configurazione (valore integrato predefinito) o la prima riga di --passphrase-file; quella nuova la prima riga di --new-passphrase-file, altrimenti l&apos;impostazione. Le passphrase non vengono mai prese dalla riga di comando.
Una nuova passphrase vuota viene rifiutata (scriverebbe il disegno senza cifratura).
I file da leggere devono essere file normali; un file vuoto non è un disegno.
Stato di uscita: 0 fatto (check: nessun danno), 1 danneggiato (check) o non scritto (rekey, recover), 2 un file che non si apre come disegno (mancante, non un file normale, vuoto, passphrase errata, non un disegno, troppe righe, un journal da annullare; recover: nessun journal da annullare) o un altro errore d&apos;uso.</translation>
    </message>
    <message>
        <source>dump, check: line table (default LineTable).</source>
        <translation>dump, check: tabella delle linee (predefinita LineTable).</translation>
    </message>
    <message>
        <source>dump, check: module table (default DeviceModTable).</source>
        <translation>dump, check: tabella dei moduli (predefinita DeviceModTable).</translation>
    </message>
    <message>
        <source>TRACE is a trace of kelvo-cli --trace, kelvo-sim --trace or the window&apos;s support log. OUT gets a pcapng capture: one interface per port (link type USER0, named after the port), one packet per frame, outbound when the host sent it and inbound when the processor did, time from the trace&apos;s milliseconds. The trace is read a line at a time; a line longer than 1 MiB, a port name longer than 65535 bytes or a time beyond 2^64 microseconds is refused, and a frame longer than 262144 bytes keeps only its first 262144 bytes (exit status 1). An existing OUT is replaced only with --yes; OUT is never the trace itself. The Lua dissector of kelvo-tools (kelvo.lua) decodes the frames: wireshark -X lua_script:kelvo.lua OUT.</source>
        <translation>TRACE è una traccia di kelvo-cli --trace, kelvo-sim --trace o il log di supporto della finestra. OUT riceve una cattura pcapng: un&apos;interfaccia per porta (tipo di collegamento USER0, con il nome della porta), un pacchetto per frame, in uscita se l&apos;ha inviato l&apos;host e in entrata se l&apos;ha inviato il processore, con l&apos;ora dai millisecondi della traccia. La traccia viene letta una riga alla volta; una riga oltre 1 MiB, un nome di porta oltre 65535 byte o un&apos;ora oltre 2^64 microsecondi viene rifiutato, e un frame oltre 262144 byte conserva solo i primi 262144 byte (stato di uscita 1). Un OUT esistente viene sostituito solo con --yes; OUT non è mai la traccia stessa. Il dissettore Lua di kelvo-tools (kelvo.lua) decodifica i frame: wireshark -X lua_script:kelvo.lua OUT.</translation>
    </message>
    <message>
        <source>Serial port (repeatable): a device, or a serial server&apos;s port rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>Porta seriale (ripetibile): un dispositivo, o la porta di un server seriale rfc2217://HOST:PORT o socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>Baud rate (default 57600).</source>
        <translation>Velocità in baud (predefinita 57600).</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout.</source>
        <translation>Un oggetto JSON per riga su stdout.</translation>
    </message>
    <message>
        <source>Seconds to wait for each answer.</source>
        <translation>Secondi di attesa per ogni risposta.</translation>
    </message>
    <message>
        <source>Answer Yes to every question (and replace an existing output: -o, --report, --trace).</source>
        <translation>Rispondere Sì a ogni domanda (e sostituire un&apos;uscita esistente: -o, --report, --trace).</translation>
    </message>
    <message>
        <source>Write every frame (hex), stage and check to FILE, with milliseconds.</source>
        <translation>Scrivere ogni frame (hex), fase e controllo in FILE, con i millisecondi.</translation>
    </message>
    <message>
        <source>The same trace on stderr.</source>
        <translation>La stessa traccia su stderr.</translation>
    </message>
    <message>
        <source>Show help.</source>
        <translation>Mostra l&apos;aiuto.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Sends the 16 presets of FILE slot by slot, each after the processor has acknowledged the one before. A file that is not 16 sound presets (size, headers, slots 0 to 15 in order, checksums) is refused with exit status 2 before anything is sent. Each acknowledgement is awaited for --timeout S (5 s); --yes answers the question (without a terminal and without --yes nothing is sent: exit status 1).
--saved [N] restores the Nth newest (1, the default, is the newest) of the presets saved before an update of the processor on --port, from $XDG_DATA_HOME/kelvo-updater/backups/KEY/.
Exit status: 0 all 16 acknowledged, 1 no answer or not confirmed, 2 usage or bad file, 130 interrupted.</source>
        <translation>Invia i 16 preset di FILE slot per slot, ciascuno dopo che il processore ha confermato il precedente. Un file che non è 16 preset integri (dimensione, intestazioni, slot da 0 a 15 in ordine, checksum) viene rifiutato con stato di uscita 2 prima di inviare qualcosa. Ogni conferma viene attesa --timeout S (5 s); --yes risponde alla domanda (senza terminale e senza --yes non si invia nulla: stato di uscita 1).
--saved [N] ripristina l&apos;N-esimo più recente (1, il valore predefinito, è il più recente) dei backup dei preset salvati prima di un aggiornamento del processore su --port, da $XDG_DATA_HOME/kelvo-updater/backups/KEY/.
Stato di uscita: 0 tutti e 16 confermati, 1 nessuna risposta o non confermato, 2 uso o file errato, 130 interrotto.</translation>
    </message>
    <message>
        <source>Restore a backup saved before an update.</source>
        <translation>Ripristinare un backup salvato prima di un aggiornamento.</translation>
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
        <translation>L&apos;immagine viene inviata in blocchi di 1024 byte, ciascuno quando il processore lo chiede. Il
processore indirizza al massimo 255 blocchi, e un&apos;immagine occupa sempre un blocco in più dei
suoi kilobyte interi, perciò le immagini di 261120 byte (256 blocchi) o più vengono rifiutate
prima di inviare qualcosa; 261119 byte (255 blocchi) è la più grande. Con più
opzioni --port tutti i processori vengono aggiornati insieme, una riga di avanzamento ciascuno.
--service esegue l&apos;aggiornamento &quot;Solo servizio&quot;, che richiede la password di servizio (chiesta
sul terminale senza eco, o la prima riga di --password-file).
L&apos;aggiornamento fallisce se non avanza entro --timeout S (predefinito 10 s; una
richiesta di blocco ripetuta o altro traffico non è avanzamento) o se il processore lo termina
prima di aver chiesto ogni blocco, indicando la fase e l&apos;ultimo blocco.
Ctrl-C o SIGTERM si ferma al blocco in corso, invia SIGNOFF ed esce con 130.
Prima di un aggiornamento &quot;Firmware&quot; i 16 preset globali di ogni processore vengono salvati in
$XDG_DATA_HOME/kelvo-updater/backups/KEY/YYYYMMDDTHHMMSSZ-before-update.ept (si
conservano gli ultimi 10 per processore; KEY è usb-SERIAL, il nome by-id o la porta); un
processore il cui backup non riesce non viene flashato (stato di uscita 1), salvo con --no-backup.
&quot;Solo servizio&quot; non fa alcun backup: il loader non può inviare i preset. Ogni esecuzione viene
aggiunta a $XDG_DATA_HOME/kelvo-updater/history.jsonl (vedere kelvo-cli history).
--report FILE scrive un report JSON dell&apos;esecuzione (risultato ok, failed o interrupted, l&apos;
ultimo blocco confermato, gli orari); un FILE esistente viene sostituito solo con --yes; un
report che non si può scrivere fa fallire il comando. I blocchi sono numerati da 0, come
li numera il processore, nel report e in ogni messaggio; la riga di avanzamento conta
i blocchi inviati (&quot;12/60 blocks&quot;).
Stato di uscita: 0 ogni processore pronto, 1 uno non riuscito o il report non scritto,
2 uso, immagine o password rifiutata (nulla inviato), 130 interrotto.</translation>
    </message>
    <message>
        <source>Update without saving the presets first.</source>
        <translation>Aggiornare senza salvare prima i preset.</translation>
    </message>
    <message>
        <source>Prints one port a line: its device path and what the system says about it. Ports given with --port are listed first while their device exists (a pseudo-terminal is not enumerated).
--long prints every port&apos;s VID:PID, USB serial number, by-id name (under /dev/serial/by-id), description and the key its backups and history go by (usb-SERIAL, else the by-id name, else the port), &quot;-&quot; for what the system does not say; --json gives them as fields (vidPid, serialNumber, byId, description, key). --port usb:SERIAL names the port of that USB serial number in every command.
With --watch it goes on and prints &quot;+ PORT&quot; and &quot;- PORT&quot; as ports come and go, until Ctrl+C or --timeout S.
JSON events: port, added, removed.</source>
        <translation>Stampa una porta per riga: il suo percorso di dispositivo e ciò che il sistema ne dice. Le porte date con --port vengono per prime finché il loro dispositivo esiste (uno pseudo-terminale non viene enumerato).
--long stampa per ogni porta VID:PID, numero di serie USB, nome by-id (in /dev/serial/by-id), descrizione e la chiave con cui vengono archiviati i suoi backup e la sua cronologia (usb-SERIAL, altrimenti il nome by-id, altrimenti la porta), &quot;-&quot; per ciò che il sistema non dice; --json li fornisce come campi (vidPid, serialNumber, byId, description, key). --port usb:SERIAL indica in ogni comando la porta con quel numero di serie USB.
Con --watch continua e stampa &quot;+ PORT&quot; e &quot;- PORT&quot; quando le porte arrivano e spariscono, fino a Ctrl+C o --timeout S.
Eventi JSON: port, added, removed.</translation>
    </message>
    <message>
        <source>Show VID:PID, serial number, by-id name and key.</source>
        <translation>Mostrare VID:PID, numero di serie, nome by-id e chiave.</translation>
    </message>
    <message>
        <source>Lists the updates, backups and restores done so far.</source>
        <translation>Elenca gli aggiornamenti, i backup e i ripristini eseguiti finora.</translation>
    </message>
    <message>
        <source>Every update, backup and restore by kelvo-updater or kelvo-cli adds one JSON line to $XDG_DATA_HOME/kelvo-updater/history.jsonl: the UTC time, the program, the port, the processor&apos;s key (usb-SERIAL, the by-id name or the port), the job, the image with its size, SHA-256 and type, the result (ok, failed, interrupted, cancelled), the last block or slot and the backup file. This lists them, oldest first, one a line; with --json one &quot;run&quot; event each, as stored. --port P lists the runs on that port or of the processor on it (also usb:SERIAL); --last N the last N. Lines that cannot be read are skipped and counted. A history line that cannot be written never fails the job that wrote it.
Exit status: 0 listed, 1 the history cannot be read, 2 usage.</source>
        <translation>Ogni aggiornamento, backup e ripristino eseguito da kelvo-updater o kelvo-cli aggiunge una riga JSON a $XDG_DATA_HOME/kelvo-updater/history.jsonl: l&apos;ora UTC, il programma, la porta, la chiave del processore (usb-SERIAL, il nome by-id o la porta), l&apos;operazione, l&apos;immagine con dimensione, SHA-256 e tipo, il risultato (ok, failed, interrupted, cancelled), l&apos;ultimo blocco o slot e il file di backup. Questo comando li elenca, dal più vecchio, uno per riga; con --json un evento &quot;run&quot; ciascuno, così come salvato. --port P elenca le esecuzioni su quella porta o del processore collegato (anche usb:SERIAL); --last N le ultime N. Le righe che non si possono leggere vengono saltate e contate. Una riga della cronologia che non si può scrivere non fa mai fallire l&apos;operazione che l&apos;ha scritta.
Stato di uscita: 0 elencato, 1 la cronologia non può essere letta, 2 uso.</translation>
    </message>
    <message>
        <source>Only the last N runs.</source>
        <translation>Solo le ultime N esecuzioni.</translation>
    </message>
    <message>
        <source>For every COM port present and every --port: whether it exists, whether it opens (&quot;in use by another program&quot; when another program holds it), the USB adapter&apos;s vendor and product ID and, for adapters that need their maker&apos;s driver (FTDI, Silicon Labs CP210x, WCH CH340), which one. A CDC-ACM adapter needs no driver on Windows 10 and later. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most). The exit status is 0 whatever is found. --fix has nothing to do on Windows.</source>
        <translation>Per ogni porta COM presente e ogni --port: se esiste, se si apre («in uso da un altro programma» quando un altro programma la tiene), l&apos;ID del produttore e del prodotto dell&apos;adattatore USB e, per gli adattatori che richiedono il driver del loro produttore (FTDI, Silicon Labs CP210x, WCH CH340), quale. Un adattatore CDC-ACM non richiede driver da Windows 10 in poi. Una porta su un server seriale (--port rfc2217://HOST:PORT o socket://HOST:PORT) viene risolta e contattata una volta (al massimo 3 s). Lo stato di uscita è 0 qualunque cosa trovi. --fix non ha nulla da fare su Windows.</translation>
    </message>
    <message>
        <source>Nothing to fix on Windows; says so.</source>
        <translation>Niente da correggere su Windows; lo dice.</translation>
    </message>
    <message>
        <source>Linux only: the Mender Update Module.</source>
        <translation>Solo Linux: il modulo di aggiornamento Mender.</translation>
    </message>
    <message>
        <source>Not available on Windows.</source>
        <translation>Non disponibile su Windows.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>The settings file</source>
        <translation>Il file delle impostazioni</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>Impossibile creare %1</translation>
    </message>
</context>
<context>
    <name>ConnectionTest</name>
    <message>
        <source>USB Test:</source>
        <translation>Test USB:</translation>
    </message>
    <message>
        <source>USB connection OK</source>
        <translation>Connessione USB OK</translation>
    </message>
    <message>
        <source>USB Test</source>
        <translation>Test USB</translation>
    </message>
    <message>
        <source>USB not connected.</source>
        <translation>USB non connesso.</translation>
    </message>
</context>
<context>
    <name>ControlExport</name>
    <message>
        <source>No file name given for the export.</source>
        <translation>Nessun nome di file indicato per l&apos;esportazione.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>Impossibile scrivere %1: è una cartella.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>Impossibile scrivere %1: non è un file normale.</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is not writable.</source>
        <translation>Impossibile scrivere %1: il file non è scrivibile.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 does not exist.</source>
        <translation>Impossibile scrivere %1: la cartella %2 non esiste.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 is not writable.</source>
        <translation>Impossibile scrivere %1: la cartella %2 non è scrivibile.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pixel ratio %2 is out of range.</source>
        <translation>Impossibile scrivere %1: il rapporto di pixel %2 è fuori intervallo.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2 x %3 pixels are too many.</source>
        <translation>Impossibile scrivere %1: %2 x %3 pixel sono troppi.</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in .png, .svg or .pdf.</source>
        <translation>Impossibile esportare in %1: il nome deve finire con .png, .svg o .pdf.</translation>
    </message>
    <message>
        <source>Cannot write %1: this build has no SVG writer; export PNG or PDF</source>
        <translation>Impossibile scrivere %1: questa build non può scrivere SVG; esportare in PNG o PDF</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;; it must be four decimal digits.</source>
        <translation>L&apos;impostazione %1/%2 in %3 è &quot;%4&quot;; deve essere di quattro cifre decimali.</translation>
    </message>
    <message>
        <source>The settings file</source>
        <translation>Il file delle impostazioni</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be %2.</source>
        <translation>Il file delle impostazioni %1 non può essere %2.</translation>
    </message>
    <message>
        <source>parsed</source>
        <translation>analizzato</translation>
    </message>
    <message>
        <source>read</source>
        <translation>letto</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is %3; set the password again with kelvo-cli set-service-password (or remove the line for the factory password).</source>
        <translation>L&apos;impostazione %1 in %2 è %3; reimpostare la password con kelvo-cli set-service-password (o togliere la riga per la password di fabbrica).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>not a password hash</source>
        <translation>non un hash di password</translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;; it must be a number of seconds above 0 and up to 600.</source>
        <translation>L&apos;impostazione %1/%2 in %3 è &quot;%4&quot;; deve essere un numero di secondi sopra 0 e fino a 600.</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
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
        <translation>un file normale</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non un file normale</translation>
    </message>
    <message>
        <source>%1 %2: no such file</source>
        <translation>%1 %2: file inesistente</translation>
    </message>
    <message>
        <source>%1 %2 cannot be read: %3</source>
        <translation>%1 %2 non può essere letto: %3</translation>
    </message>
    <message>
        <source>%1 %2 is %3; only a regular file is read</source>
        <translation>%1 %2 è %3; si legge solo un file normale</translation>
    </message>
    <message>
        <source>%1 %2 is not a regular file; only a regular file is read</source>
        <translation>%1 %2 non è un file normale; si legge solo un file normale</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 richiede un nome di file</translation>
    </message>
    <message>
        <source>%1 %2 is a symbolic link; name the file itself (nothing is written through a link)</source>
        <translation>%1 %2 è un link simbolico; indicare il file stesso (attraverso un link non si scrive nulla)</translation>
    </message>
    <message>
        <source>cannot write %1 %2: %3</source>
        <translation>impossibile scrivere %1 %2: %3</translation>
    </message>
    <message>
        <source>%1 %2 is %3; only a regular file is written</source>
        <translation>%1 %2 è %3; si scrive solo un file normale</translation>
    </message>
    <message>
        <source>cannot write %1 %2: the folder %3 does not exist</source>
        <translation>impossibile scrivere %1 %2: la cartella %3 non esiste</translation>
    </message>
    <message>
        <source>cannot write %1 %2: the folder %3 cannot be written (%4)</source>
        <translation>impossibile scrivere %1 %2: la cartella %3 non è scrivibile (%4)</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Could not write the file %1: it is not a regular file.</source>
        <translation>Impossibile scrivere il file %1: non è un file normale.</translation>
    </message>
    <message>
        <source>Could not write the file %1: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Il file %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>The file %1 is %2 bytes long; %3 is %4 bytes.</source>
        <translation>Il file %1 è lungo %2 byte; %3 è di %4 byte.</translation>
    </message>
    <message>
        <source>Could not read the file %1: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Image refused: %1 does not exist.</source>
        <translation>Immagine rifiutata: %1 non esiste.</translation>
    </message>
    <message>
        <source>Image refused: %1 is not a regular file.</source>
        <translation>Immagine rifiutata: %1 non è un file normale.</translation>
    </message>
    <message>
        <source>Image refused: %1 is empty (0 bytes).</source>
        <translation>Immagine rifiutata: %1 è vuoto (0 byte).</translation>
    </message>
    <message>
        <source>Image refused: %1 bytes need %2 blocks; the processor takes at most %3 blocks (files below %4 bytes).</source>
        <translation>Immagine rifiutata: %1 byte richiedono %2 blocchi; il processore accetta al massimo %3 blocchi (file sotto i %4 byte).</translation>
    </message>
    <message>
        <source>Image refused: cannot open %1: %2.</source>
        <translation>Immagine rifiutata: impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>Image refused: cannot read %1 completely%2.</source>
        <translation>Immagine rifiutata: impossibile leggere %1 per intero%2.</translation>
    </message>
</context>
<context>
    <name>FirmwarePanel</name>
    <message>
        <source>Update failed: %1</source>
        <translation>Aggiornamento non riuscito: %1</translation>
    </message>
    <message>
        <source>The update failed at %1: %2.</source>
        <translation>L&apos;aggiornamento non è riuscito a %1: %2.</translation>
    </message>
    <message>
        <source>No answer from the processor for %1 s at %2.</source>
        <translation>Nessuna risposta dal processore da %1 s a %2.</translation>
    </message>
    <message>
        <source>Stop, or Try again (the port is opened anew and the update starts again).</source>
        <translation>Ferma, o Riprova (la porta viene riaperta e l&apos;aggiornamento ricomincia).</translation>
    </message>
    <message>
        <source>Stop leaves the update where it is; the processor waits in its loader. Try again opens the port anew and starts the update from its first block.</source>
        <translation>Ferma lascia l&apos;aggiornamento dov&apos;è; il processore attende nel suo loader. Riprova riapre la porta e ricomincia l&apos;aggiornamento dal primo blocco.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>The update could not start again.</source>
        <translation>Impossibile riavviare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Update started again: %1 on %2.</source>
        <translation>Aggiornamento riavviato: %1 su %2.</translation>
    </message>
    <message>
        <source>Browse for update file</source>
        <translation>Scegli il file di aggiornamento</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes, %n blocks</source>
        <translation>
            <numerusform>%1 byte, %n blocco</numerusform>
            <numerusform>%1 byte, %n blocchi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Update started: %1 (%n blocks) on %2.</source>
        <translation>
            <numerusform>Aggiornamento avviato: %1 (%n blocco) su %2.</numerusform>
            <numerusform>Aggiornamento avviato: %1 (%n blocchi) su %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>First browse for update file.</source>
        <translation>Scegliere prima un file di aggiornamento.</translation>
    </message>
    <message>
        <source>Password valid.</source>
        <translation>Password valida.</translation>
    </message>
    <message>
        <source>Service only: the processor is in its loader and cannot send its presets; the update runs without a backup.</source>
        <translation>Solo servizio: il processore è nel suo loader e non può inviare i suoi preset; l&apos;aggiornamento procede senza backup.</translation>
    </message>
    <message>
        <source>Saving the 16 Global Presets of the processor before the update…</source>
        <translation>Salvataggio dei 16 preset globali del processore prima dell&apos;aggiornamento…</translation>
    </message>
    <message>
        <source>Presets saved to %1.</source>
        <translation>Preset salvati in %1.</translation>
    </message>
    <message>
        <source>The presets could not be saved before the update: %1</source>
        <translation>Non è stato possibile salvare i preset prima dell&apos;aggiornamento: %1</translation>
    </message>
    <message>
        <source>The update was not started.</source>
        <translation>L&apos;aggiornamento non è stato avviato.</translation>
    </message>
    <message>
        <source>The presets of the processor could not be saved before the update:
%1

Update without a backup?</source>
        <translation>Non è stato possibile salvare i preset del processore prima dell&apos;aggiornamento:
%1

Aggiornare senza backup?</translation>
    </message>
    <message>
        <source>&amp;Update without backup</source>
        <translation>&amp;Aggiorna senza backup</translation>
    </message>
    <message>
        <source>&amp;Do not update</source>
        <translation>&amp;Non aggiornare</translation>
    </message>
    <message>
        <source>The update starts again; the processor is in its loader, so its presets are not saved first.</source>
        <translation>L&apos;aggiornamento riparte; il processore è nel suo loader, quindi i suoi preset non vengono salvati prima.</translation>
    </message>
    <message>
        <source>The history could not be written: %1.</source>
        <translation>Non è stato possibile scrivere la cronologia: %1.</translation>
    </message>
</context>
<context>
    <name>FirmwareProgrammer</name>
    <message>
        <source>Image refused: an update is running; the image cannot change until it has ended.</source>
        <translation>Immagine rifiutata: è in corso un aggiornamento; l&apos;immagine non può cambiare finché non termina.</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <translation>blocco %1 di %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>awaiting the answer to the update start; last block acknowledged: </source>
        <translation>in attesa della risposta all&apos;avvio dell&apos;aggiornamento; ultimo blocco confermato: </translation>
    </message>
    <message>
        <source>polling for the loader to be ready; last block acknowledged: </source>
        <translation>interrogazione del loader finché è pronto; ultimo blocco confermato: </translation>
    </message>
    <message>
        <source>transferring block %1 of %2; last block acknowledged: %3</source>
        <translation>trasferimento del blocco %1 di %2; ultimo blocco confermato: %3</translation>
    </message>
    <message>
        <source>awaiting the end of the update after all %1 blocks</source>
        <translation>in attesa della fine dell&apos;aggiornamento dopo tutti i %1 blocchi</translation>
    </message>
    <message>
        <source>transferring; last block acknowledged: </source>
        <translation>trasferimento; ultimo blocco confermato: </translation>
    </message>
    <message>
        <source>the processor asked for block %1, but the image has %2 blocks (0 to %3)</source>
        <translation>il processore ha chiesto il blocco %1, ma l&apos;immagine ha %2 blocchi (da 0 a %3)</translation>
    </message>
    <message>
        <source>the processor ended the update before it had all blocks (%1 while %2)</source>
        <translation>il processore ha terminato l&apos;aggiornamento prima di avere tutti i blocchi (%1 durante %2)</translation>
    </message>
    <message>
        <source>Update finished,please select Disconnect and close software. Please restart device after 2 minutes</source>
        <translation>Aggiornamento finito, scegliere Disconnetti e chiudere il programma. Riavviare il dispositivo dopo 2 minuti</translation>
    </message>
    <message>
        <source>Please connect the device firstly</source>
        <translation>Collegare prima il dispositivo</translation>
    </message>
</context>
<context>
    <name>FlashJob</name>
    <message>
        <source>no answer within %1 s while %2</source>
        <translation>nessuna risposta entro %1 s durante %2</translation>
    </message>
    <message>
        <source>the update could not start</source>
        <translation>impossibile avviare l&apos;aggiornamento</translation>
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
        <translation>Dinamica</translation>
    </message>
    <message>
        <source>FBC panel</source>
        <translation>Pannello FBC</translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation>Grafico di frequenza</translation>
    </message>
    <message>
        <source>Image panel</source>
        <translation>Pannello immagine</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Misuratore</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Topologia</translation>
    </message>
</context>
<context>
    <name>Kelvo::CDeveModule</name>
    <message>
        <source>Port %1</source>
        <translation>Porta %1</translation>
    </message>
    <message>
        <source>DeviceID:</source>
        <translation>ID disp.:</translation>
    </message>
    <message>
        <source>Change a new ID</source>
        <translation>Cambia ID</translation>
    </message>
    <message>
        <source>Input a new DeviceID</source>
        <translation>Inserire un nuovo ID dispositivo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>top</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>Port %1, %2</source>
        <translation>Porta %1, %2</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>DeviceID %1</source>
        <translation>ID dispositivo %1</translation>
    </message>
    <message>
        <source>Starts a line at this port, or ends the line being drawn here</source>
        <translation>Inizia una linea da questa porta o vi termina la linea in corso</translation>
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
        <translation>Ingresso locale</translation>
    </message>
    <message>
        <source>Network Input</source>
        <translation>Ingresso di rete</translation>
    </message>
    <message>
        <source>BGM Setting</source>
        <translation>Impostazione BGM</translation>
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
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLFFt</name>
    <message>
        <source>Frequency plot</source>
        <translation>Grafico di frequenza</translation>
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
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>Frequency %1, level %2 to %3 dB</source>
        <translation>Frequenza %1, livello da %2 a %3 dB</translation>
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
        <translation>Compressore</translation>
    </message>
    <message>
        <source>%1: threshold %2 of %3, ratio %4 of %5, gain %6 of %7</source>
        <translation>%1: soglia %2 di %3, rapporto %4 di %5, guadagno %6 di %7</translation>
    </message>
    <message>
        <source>Dynamics curve</source>
        <translation>Curva di dinamica</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLineDrawer</name>
    <message>
        <source>Line from %1 to %2</source>
        <translation>Linea da %1 a %2</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <source>Topology drawing</source>
        <translation>Disegno della topologia</translation>
    </message>
    <message>
        <source>%1 modules, %2 lines</source>
        <translation>%1 moduli, %2 linee</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Topologia</translation>
    </message>
    <message>
        <source>module %1 port %2</source>
        <translation>modulo %1 porta %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _ only)</source>
        <translation>«%1» non è un semplice nome di tabella (solo lettere, cifre e _)</translation>
    </message>
    <message>
        <source>not stored, key already taken: %1</source>
        <translation>non salvato, chiave già usata: %1</translation>
    </message>
    <message>
        <source>lines left out, their point lists cannot be read: %1</source>
        <translation>linee omesse, i loro elenchi di punti non sono leggibili: %1</translation>
    </message>
    <message>
        <source>line %1: point list &quot;%2&quot; cannot be read</source>
        <translation>linea %1: l&apos;elenco di punti «%2» non è leggibile</translation>
    </message>
</context>
<context>
    <name>Kelvo::CMatrix</name>
    <message>
        <source>Routing matrix</source>
        <translation>Matrice di instradamento</translation>
    </message>
</context>
<context>
    <name>Kelvo::CMeter</name>
    <message>
        <source>Level meter</source>
        <translation>Misuratore di livello</translation>
    </message>
    <message>
        <source>%1 of %2 segments</source>
        <translation>%1 di %2 segmenti</translation>
    </message>
</context>
<context>
    <name>Kelvo::TPNGPanel</name>
    <message>
        <source>Image panel</source>
        <translation>Pannello immagine</translation>
    </message>
    <message>
        <source>Selected: shows the background picture</source>
        <translation>Selezionato: mostra l&apos;immagine di sfondo</translation>
    </message>
    <message>
        <source>Not selected: shows the foreground picture</source>
        <translation>Non selezionato: mostra l&apos;immagine in primo piano</translation>
    </message>
</context>
<context>
    <name>Kelvo::XLed</name>
    <message>
        <source>Status LED</source>
        <translation>LED di stato</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inattivo</translation>
    </message>
    <message>
        <source>hover</source>
        <translation>passaggio</translation>
    </message>
    <message>
        <source>active</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>stato %1</translation>
    </message>
</context>
<context>
    <name>KelvoDesignerPlugin</name>
    <message>
        <source>Status LED</source>
        <translation>LED di stato</translation>
    </message>
    <message>
        <source>A status indicator filled with one of three colours: inactive, hover and active. Set dp_LedStatus or dp_active to choose the colour shown.</source>
        <translation>Un indicatore di stato riempito con uno di tre colori: inattivo, passaggio e attivo. dp_LedStatus o dp_active sceglie il colore mostrato.</translation>
    </message>
    <message>
        <source>Routing matrix, 18 x 18</source>
        <translation>Matrice di instradamento, 18 x 18</translation>
    </message>
    <message>
        <source>A grid of toggle buttons routing 18 inputs to 18 outputs, with the FBC matrix and the output matrix, head and mark labels. Raises OnChange with the crosspoint the user switched.</source>
        <translation>Una griglia di pulsanti a levetta che instrada 18 ingressi su 18 uscite, con la matrice FBC e la matrice di uscita, etichette di intestazione e di segno. Genera OnChange con il punto di incrocio commutato dall&apos;utente.</translation>
    </message>
    <message>
        <source>Ducker source and background music selection</source>
        <translation>Selezione della sorgente del ducker e della musica di sottofondo</translation>
    </message>
    <message>
        <source>Two sections of 18 channel buttons, &quot;Source Select&quot; and &quot;BGM Setting&quot;; a channel is never a source and a background music channel at once.</source>
        <translation>Due sezioni di 18 pulsanti di canale, &quot;Source Select&quot; e &quot;BGM Setting&quot;; un canale non è mai sorgente e canale di musica di sottofondo insieme.</translation>
    </message>
    <message>
        <source>Two-state colour button</source>
        <translation>Pulsante a due colori</translation>
    </message>
    <message>
        <source>A button that shows dp_selectColor while selected and dp_unSelectColor otherwise.</source>
        <translation>Un pulsante che mostra dp_selectColor quando è selezionato e dp_unSelectColor altrimenti.</translation>
    </message>
    <message>
        <source>Feedback-canceller filter panel</source>
        <translation>Pannello filtri del soppressore di feedback</translation>
    </message>
    <message>
        <source>One feedback-canceller block: twelve filter indicators, a BYPASS switch, a Clear button and the Q factor choice. Call Loaded() once the panel is set up.</source>
        <translation>Un blocco soppressore di feedback: dodici indicatori di filtro, un interruttore BYPASS, un pulsante Clear e la scelta del fattore Q. Chiamare Loaded() quando il pannello è pronto.</translation>
    </message>
    <message>
        <source>Topology device module</source>
        <translation>Modulo dispositivo della topologia</translation>
    </message>
    <message>
        <source>The box of one device in the topology editor: type name, name label, device ID and one LED per port. Lines of the line drawer canvas end at its ports.</source>
        <translation>Il riquadro di un dispositivo nell&apos;editor della topologia: nome del tipo, etichetta del nome, ID dispositivo e un LED per porta. Le linee della tela terminano alle sue porte.</translation>
    </message>
    <message>
        <source>Topology module of the HVX family, with line selector</source>
        <translation>Modulo di topologia della famiglia HVX, con selettore di linea</translation>
    </message>
    <message>
        <source>A device module preset for the HVX device family: device ID label hidden, the A to D line selector shown.</source>
        <translation>Un modulo dispositivo preimpostato per la famiglia HVX: etichetta dell&apos;ID nascosta, selettore di linea da A a D visibile.</translation>
    </message>
    <message>
        <source>Topology router module</source>
        <translation>Modulo router della topologia</translation>
    </message>
    <message>
        <source>A device module preset for the router device family: device ID label hidden.</source>
        <translation>Un modulo dispositivo preimpostato per la famiglia dei router: etichetta dell&apos;ID nascosta.</translation>
    </message>
    <message>
        <source>Topology line drawing canvas</source>
        <translation>Tela di disegno delle linee della topologia</translation>
    </message>
    <message>
        <source>The surface under the device modules on which connection lines are drawn between ports; saves and reads the drawing in the encrypted topology store.</source>
        <translation>La superficie sotto i moduli dispositivo su cui si disegnano le linee di collegamento tra porte; salva e legge il disegno nell&apos;archivio cifrato della topologia.</translation>
    </message>
    <message>
        <source>Two-picture image panel</source>
        <translation>Pannello a due immagini</translation>
    </message>
    <message>
        <source>Shows BackGroundPicture while selected and ForeGroundPicture otherwise, stretched over the panel, with an optional border.</source>
        <translation>Mostra BackGroundPicture quando è selezionato e ForeGroundPicture altrimenti, estesa sul pannello, con un bordo facoltativo.</translation>
    </message>
    <message>
        <source>Segment level meter</source>
        <translation>Misuratore di livello a segmenti</translation>
    </message>
    <message>
        <source>A vertical bar of equal segments lit up to dp_value: normal, limit and clip colours from the bottom up.</source>
        <translation>Una barra verticale di segmenti uguali accesi fino a dp_value: colori normale, limite e clip dal basso verso l&apos;alto.</translation>
    </message>
    <message>
        <source>Dynamics transfer curve</source>
        <translation>Curva di trasferimento della dinamica</translation>
    </message>
    <message>
        <source>The transfer curve of a gate, expander or compressor/limiter, with its threshold knee and ratio.</source>
        <translation>La curva di trasferimento di un gate, un expander o un compressore/limiter, con il ginocchio di soglia e il rapporto.</translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation>Grafico di frequenza</translation>
    </message>
    <message>
        <source>Plots of measured curves such as an FFT magnitude spectrum or a frequency response, on linear or logarithmic scales, with filter blocks and mouse read-out.</source>
        <translation>Grafici di curve misurate come uno spettro di ampiezza FFT o una risposta in frequenza, su scale lineari o logaritmiche, con blocchi di filtro e lettura col mouse.</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>There is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>Non esiste la lingua &quot;%1&quot;; le lingue sono %2.</translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;, which is no language; the languages are %5.</source>
        <translation>L&apos;impostazione %1/%2 in %3 è &quot;%4&quot;, che non è una lingua; le lingue sono %5.</translation>
    </message>
    <message>
        <source>The language to speak: %1 (default: the language setting of config.ini, else the system&apos;s).</source>
        <translation>La lingua da usare: %1 (predefinita: l&apos;impostazione della lingua in config.ini, altrimenti quella del sistema).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODICE</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language cannot be stored in %1; it applies until the program ends.</source>
        <translation>La lingua non può essere salvata in %1; vale fino alla chiusura del programma.</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation>Salva log di supporto</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation>Log (*.log *.txt)</translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation>Il log di supporto non è stato salvato: %1</translation>
    </message>
    <message>
        <source>Save &amp;support log…</source>
        <translation>Salva log di &amp;supporto…</translation>
    </message>
</context>
<context>
    <name>NetworkPortName</name>
    <message>
        <source>%1 is not a network port (rfc2217://HOST:PORT or socket://HOST:PORT)</source>
        <translation>%1 non è una porta di rete (rfc2217://HOST:PORT o socket://HOST:PORT)</translation>
    </message>
    <message>
        <source>%1: no TCP port after the colon; write %2://HOST:PORT</source>
        <translation>%1: nessuna porta TCP dopo i due punti; scrivere %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: the TCP port &quot;%2&quot; is not a number</source>
        <translation>%1: la porta TCP &quot;%2&quot; non è un numero</translation>
    </message>
    <message>
        <source>%1: the TCP port %2 is out of range (1 to 65535)</source>
        <translation>%1: la porta TCP %2 è fuori intervallo (da 1 a 65535)</translation>
    </message>
    <message>
        <source>%1: unknown kind of port &quot;%2://&quot;; use rfc2217:// or socket://</source>
        <translation>%1: tipo di porta sconosciuto &quot;%2://&quot;; usare rfc2217:// o socket://</translation>
    </message>
    <message>
        <source>%1: no host; write %2://HOST:PORT</source>
        <translation>%1: nessun host; scrivere %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: only %2://HOST:PORT is understood</source>
        <translation>%1: si capisce solo %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: no TCP port (1 to 65535); write %2://HOST:PORT</source>
        <translation>%1: nessuna porta TCP (da 1 a 65535); scrivere %2://HOST:PORT</translation>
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
        <translation>Ripristina PIN:[%1]</translation>
    </message>
    <message>
        <source>PIN reset OK!</source>
        <translation>PIN ripristinato!</translation>
    </message>
</context>
<context>
    <name>PortDiagnostics</name>
    <message>
        <source>Host %1 not found: check the name, or use its address.</source>
        <translation>Host %1 non trovato: controllare il nome o usarne l&apos;indirizzo.</translation>
    </message>
    <message>
        <source>The probe of %1 was stopped.</source>
        <translation>L&apos;esame di %1 è stato fermato.</translation>
    </message>
    <message>
        <source>%1 refuses connections: is the serial server running, and does its configuration serve TCP port %2?</source>
        <translation>%1 rifiuta le connessioni: il server seriale è in esecuzione e la sua configurazione serve la porta TCP %2?</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 s: is the host up, and does a firewall let TCP port %3 through?</source>
        <translation>Nessuna risposta da %1 entro %2 s: l&apos;host è acceso e un firewall lascia passare la porta TCP %3?</translation>
    </message>
    <message>
        <source>Cannot connect to %1: %2.</source>
        <translation>Impossibile connettersi a %1: %2.</translation>
    </message>
    <message>
        <source>no problem found</source>
        <translation>nessun problema trovato</translation>
    </message>
    <message>
        <source>&apos;kelvo-cli doctor --fix&apos; writes a udev rule that keeps it away from the processor&apos;s USB adapter</source>
        <translation>&apos;kelvo-cli doctor --fix&apos; scrive una regola udev che lo tiene lontano dall&apos;adattatore USB del processore</translation>
    </message>
    <message>
        <source>%1 does not exist: is the processor plugged in?</source>
        <translation>%1 non esiste: il processore è collegato?</translation>
    </message>
    <message>
        <source>Your user is not in the group &apos;%1&apos; that owns %2: run &apos;sudo usermod -aG %1 $USER&apos; and log in again.</source>
        <translation>Il suo utente non è nel gruppo &apos;%1&apos; proprietario di %2: eseguire &apos;sudo usermod -aG %1 $USER&apos; e accedere di nuovo.</translation>
    </message>
    <message>
        <source>%1 (owner %2, group &apos;%3&apos;, mode %4) does not let your user read and write it.</source>
        <translation>%1 (proprietario %2, gruppo &apos;%3&apos;, modo %4) non permette al suo utente di leggerlo e scriverlo.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 non è una porta seriale.</translation>
    </message>
    <message>
        <source>%1 is held by process %2 (%3).</source>
        <translation>%1 è tenuta dal processo %2 (%3).</translation>
    </message>
    <message>
        <source>name unknown</source>
        <translation>nome sconosciuto</translation>
    </message>
    <message>
        <source>ModemManager is running and may open the port for a while after it appears; %1.</source>
        <translation>ModemManager è in esecuzione e può aprire la porta per un po&apos; dopo la sua comparsa; %1.</translation>
    </message>
    <message>
        <source>brltty is running and may claim USB serial adapters; remove or disable it if no braille display is used.</source>
        <translation>brltty è in esecuzione e può prendersi gli adattatori seriali USB; rimuoverlo o disattivarlo se non si usa un display braille.</translation>
    </message>
    <message>
        <source>%1 is locked by process %2 (%3): lock file %4.</source>
        <translation>%1 è bloccata dal processo %2 (%3): file di lock %4.</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>a single preset file</source>
        <translation>un file di preset singolo</translation>
    </message>
</context>
<context>
    <name>PresetFrame</name>
    <message>
        <source>a preset frame is %1 bytes, not %2</source>
        <translation>un frame di preset è di %1 byte, non %2</translation>
    </message>
    <message>
        <source>the frame does not begin with a preset frame header</source>
        <translation>il frame non inizia con un&apos;intestazione di frame di preset</translation>
    </message>
    <message>
        <source>the frame does not end with its terminator</source>
        <translation>il frame non termina con il suo terminatore</translation>
    </message>
    <message>
        <source>the frame names slot %1, not one of 0 to 15</source>
        <translation>il frame indica lo slot %1, non uno da 0 a 15</translation>
    </message>
    <message>
        <source>its checksum is wrong (carried %1, computed %2): the preset was damaged</source>
        <translation>il suo checksum è errato (riportato %1, calcolato %2): il preset è danneggiato</translation>
    </message>
</context>
<context>
    <name>PresetManager</name>
    <message>
        <source>A firmware update is running; the list of Global Presets is fetched when it has ended.</source>
        <translation>È in corso un aggiornamento del firmware; l&apos;elenco dei preset globali viene letto quando termina.</translation>
    </message>
    <message>
        <source>No presets of %1 were saved before an update (in %2).</source>
        <translation>Nessun preset di %1 è stato salvato prima di un aggiornamento (in %2).</translation>
    </message>
    <message>
        <source>Restore a saved backup</source>
        <translation>Ripristina un backup salvato</translation>
    </message>
    <message>
        <source>The presets saved before the updates of %1, newest first:</source>
        <translation>I preset salvati prima degli aggiornamenti di %1, dal più recente:</translation>
    </message>
    <message>
        <source>Saved backups</source>
        <translation>Backup salvati</translation>
    </message>
    <message>
        <source>%1 (before the update)</source>
        <translation>%1 (prima dell&apos;aggiornamento)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The history could not be written: %1.</source>
        <translation>Non è stato possibile scrivere la cronologia: %1.</translation>
    </message>
</context>
<context>
    <name>PresetRun</name>
    <message>
        <source>Please select a Global Preset from the List first</source>
        <translation>Scegliere prima un preset globale dall&apos;elenco</translation>
    </message>
    <message>
        <source>Save Global Presets as file</source>
        <translation>Salva i preset globali come file</translation>
    </message>
    <message>
        <source>No answer from the processor within %1 s: %2 did not arrive.</source>
        <translation>Nessuna risposta dal processore entro %1 s: %2 non è arrivato.</translation>
    </message>
    <message>
        <source>the preset names (reply 21)</source>
        <translation>i nomi dei preset (risposta 21)</translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 14)</source>
        <translation>il preset dello slot %1 (risposta 14)</translation>
    </message>
    <message>
        <source>the acknowledgement of the upload to slot %1 (reply 17)</source>
        <translation>la conferma del caricamento nello slot %1 (risposta 17)</translation>
    </message>
    <message>
        <source>the writing of the reset request</source>
        <translation>la scrittura della richiesta di ripristino</translation>
    </message>
    <message>
        <source>the writing of the rename request</source>
        <translation>la scrittura della richiesta di rinomina</translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 19)</source>
        <translation>il preset dello slot %1 (risposta 19)</translation>
    </message>
    <message>
        <source>the acknowledgement of slot %1 (reply 20)</source>
        <translation>la conferma dello slot %1 (risposta 20)</translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1); it must end or be cancelled first.</source>
        <translation>È in corso un trasferimento di preset (in attesa di %1); prima deve terminare o essere annullato.</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Non connesso!</translation>
    </message>
    <message>
        <source>Cancelled while waiting for %1.</source>
        <translation>Annullato in attesa di %1.</translation>
    </message>
    <message>
        <source>Upload single Global Preset</source>
        <translation>Carica un preset globale singolo</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>Caricamento annullato.</translation>
    </message>
    <message>
        <source>Upload cancelled. </source>
        <translation>Caricamento annullato. </translation>
    </message>
    <message>
        <source>Upload cancelled. %1 %2</source>
        <translation>Caricamento annullato. %1 %2</translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation>Carica un preset globale singolo nel dispositivo</translation>
    </message>
    <message>
        <source>Are you sure to upload single Global Preset to device?
Global Preset %1 on the processor is replaced by the preset in %2.</source>
        <translation>Caricare davvero il preset globale singolo nel dispositivo?
Il preset globale %1 del processore viene sostituito dal preset in %2.</translation>
    </message>
    <message>
        <source>Reset Global Preset</source>
        <translation>Ripristina preset globale</translation>
    </message>
    <message>
        <source>Are you sure to reset Global Preset %1 on the processor?</source>
        <translation>Ripristinare davvero il preset globale %1 del processore?</translation>
    </message>
    <message>
        <source>Reset of Global Preset %1 cancelled.</source>
        <translation>Ripristino del preset globale %1 annullato.</translation>
    </message>
    <message>
        <source>Global Preset %1 reset.</source>
        <translation>Preset globale %1 ripristinato.</translation>
    </message>
    <message>
        <source>Rename of Global Preset %1 cancelled.</source>
        <translation>Rinomina del preset globale %1 annullata.</translation>
    </message>
    <message>
        <source>Global Preset %1 renamed to %2.</source>
        <translation>Preset globale %1 rinominato in %2.</translation>
    </message>
    <message>
        <source>Upload Global Presets file</source>
        <translation>Carica file dei preset globali</translation>
    </message>
    <message>
        <source>Upload of all Global Presets cancelled.</source>
        <translation>Caricamento di tutti i preset globali annullato.</translation>
    </message>
    <message>
        <source>Upload Global Preset file to device.</source>
        <translation>Carica il file dei preset globali nel dispositivo.</translation>
    </message>
    <message>
        <source>Are you sure to upload Global Presets to device?
All 16 Global Presets on the processor are replaced by the presets in %1.</source>
        <translation>Caricare davvero i preset globali nel dispositivo?
Tutti i 16 preset globali del processore vengono sostituiti dai preset in %1.</translation>
    </message>
    <message>
        <source>%1 does not hold 16 presets; nothing was sent.</source>
        <translation>%1 non contiene 16 preset; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot 0 from %1.</source>
        <translation>Il ripristino non ha potuto inviare il preset dello slot 0 da %1.</translation>
    </message>
    <message>
        <source>Global Preset %1 was downloaded and not saved.</source>
        <translation>Il preset globale %1 è stato scaricato e non salvato.</translation>
    </message>
    <message>
        <source>Save Preset to file.</source>
        <translation>Salva il preset su file.</translation>
    </message>
    <message>
        <source>Single Global Preset downloaded,are you sure to save as file ?</source>
        <translation>Preset globale singolo scaricato, salvarlo davvero come file?</translation>
    </message>
    <message>
        <source>Save single Global Preset file</source>
        <translation>Salva file di preset globale singolo</translation>
    </message>
    <message>
        <source>Global Preset %1 saved to %2.</source>
        <translation>Preset globale %1 salvato in %2.</translation>
    </message>
    <message>
        <source>The presets of slot(s) %1 did not arrive in this download; the file would hold older or empty data for them.</source>
        <translation>I preset degli slot %1 non sono arrivati in questo download; il file conterrebbe per loro dati vecchi o vuoti.</translation>
    </message>
    <message>
        <source> Save the file anyway?</source>
        <translation> Salvare comunque il file?</translation>
    </message>
    <message>
        <source> The file was not written.</source>
        <translation> Il file non è stato scritto.</translation>
    </message>
    <message>
        <source>The download does not hold 16 presets: %1. The file was not written.</source>
        <translation>Il download non contiene 16 preset: %1. Il file non è stato scritto.</translation>
    </message>
    <message>
        <source>Global Presets downloaded; no file was written.</source>
        <translation>Preset globali scaricati; nessun file è stato scritto.</translation>
    </message>
    <message>
        <source>Global Presets downloaded, are you sure to save as file?</source>
        <translation>Preset globali scaricati, salvarli davvero come file?</translation>
    </message>
    <message>
        <source>All 16 Global Presets saved to %1.</source>
        <translation>Tutti i 16 preset globali salvati in %1.</translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation>Elenco dei preset globali completato!</translation>
    </message>
    <message>
        <source>Not right preset file to exported~!</source>
        <translation>File di preset da esportare non corretto!</translation>
    </message>
    <message>
        <source>The processor sent the preset of slot %1 instead of slot %2; nothing was saved.</source>
        <translation>Il processore ha inviato il preset dello slot %1 invece dello slot %2; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Global Preset %1 uploaded from %2.</source>
        <translation>Preset globale %1 caricato da %2.</translation>
    </message>
    <message>
        <source>The processor acknowledged slot %1 while slot %2 was awaited; the restore from %3 stopped with slots %2 to 15 not confirmed.</source>
        <translation>Il processore ha confermato lo slot %1 mentre era atteso lo slot %2; il ripristino da %3 si è fermato con gli slot da %2 a 15 non confermati.</translation>
    </message>
    <message>
        <source>All 16 Global Presets uploaded from %1.</source>
        <translation>Tutti i 16 preset globali caricati da %1.</translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot %1.</source>
        <translation>Il ripristino non ha potuto inviare il preset dello slot %1.</translation>
    </message>
    <message>
        <source>the answer to its question</source>
        <translation>la risposta alla sua domanda</translation>
    </message>
</context>
<context>
    <name>ProcessorSession</name>
    <message>
        <source>The processor did not answer the PIN reset within %1 s.</source>
        <translation>Il processore non ha risposto al ripristino del PIN entro %1 s.</translation>
    </message>
    <message>
        <source>update stopped at </source>
        <translation>aggiornamento fermato a </translation>
    </message>
    <message>
        <source>The session is closing; nothing is sent.</source>
        <translation>La sessione si sta chiudendo; non si invia nulla.</translation>
    </message>
    <message>
        <source>A firmware update is running; preset transfers wait until it has ended.</source>
        <translation>È in corso un aggiornamento del firmware; i trasferimenti di preset attendono che termini.</translation>
    </message>
    <message>
        <source>the session is closing</source>
        <translation>la sessione si sta chiudendo</translation>
    </message>
    <message>
        <source>Disconnected: the preset transfer stopped.</source>
        <translation>Disconnesso: il trasferimento di preset si è fermato.</translation>
    </message>
    <message>
        <source>Closing: the preset transfer stopped.</source>
        <translation>Chiusura: il trasferimento di preset si è fermato.</translation>
    </message>
    <message>
        <source>A preset transfer is running; the update can start when it has ended.</source>
        <translation>È in corso un trasferimento di preset; l&apos;aggiornamento può iniziare quando termina.</translation>
    </message>
    <message>
        <source>the update</source>
        <translation>l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>A firmware update is running; %1 waits until it has ended.</source>
        <translation>È in corso un aggiornamento del firmware; %1 attende che termini.</translation>
    </message>
    <message>
        <source>A preset transfer is running; %1 waits until it has ended.</source>
        <translation>È in corso un trasferimento di preset; %1 attende che termini.</translation>
    </message>
    <message>
        <source>The connection test is waiting for its answer; %1 waits until it has ended.</source>
        <translation>Il test di connessione attende la sua risposta; %1 attende che termini.</translation>
    </message>
    <message>
        <source>The PIN reset is waiting for its answer; %1 waits until it has ended.</source>
        <translation>Il ripristino del PIN attende la sua risposta; %1 attende che termini.</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>La sessione si sta chiudendo.</translation>
    </message>
    <message>
        <source>the connection test</source>
        <translation>il test di connessione</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>the PIN reset</source>
        <translation>il ripristino del PIN</translation>
    </message>
    <message>
        <source>during the update at %1; the processor stays in its loader until an update runs to the end</source>
        <translation>durante l&apos;aggiornamento a %1; il processore resta nel suo loader finché un aggiornamento non arriva alla fine</translation>
    </message>
    <message>
        <source>during the backup at slot %1 of %2; nothing was saved</source>
        <translation>durante il backup allo slot %1 di %2; non è stato salvato nulla</translation>
    </message>
    <message>
        <source>during the restore at slot %1 of %2; slots %1 to %3 were not confirmed</source>
        <translation>durante il ripristino allo slot %1 di %2; gli slot da %1 a %3 non sono stati confermati</translation>
    </message>
    <message>
        <source>while the list of Global Presets was read; the list was not updated</source>
        <translation>durante la lettura dell&apos;elenco dei preset globali; l&apos;elenco non è stato aggiornato</translation>
    </message>
    <message>
        <source>during the download of Global Preset %1</source>
        <translation>durante il download del preset globale %1</translation>
    </message>
    <message>
        <source>during the upload of Global Preset %1</source>
        <translation>durante l&apos;upload del preset globale %1</translation>
    </message>
    <message>
        <source>during the reset of Global Preset %1</source>
        <translation>durante il reset del preset globale %1</translation>
    </message>
    <message>
        <source>during the rename of Global Preset %1</source>
        <translation>durante la rinomina del preset globale %1</translation>
    </message>
    <message>
        <source>during the connection test</source>
        <translation>durante il test di connessione</translation>
    </message>
    <message>
        <source>during the PIN reset</source>
        <translation>durante il ripristino del PIN</translation>
    </message>
</context>
<context>
    <name>PropertyTable</name>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Kelvo control gallery</source>
        <translation>Galleria dei controlli Kelvo</translation>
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
        <translation>Host: sorgente 1, BGM Net 1</translation>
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
        <translation>Compressore / limiter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Threshold position</source>
        <translation>Posizione della soglia</translation>
    </message>
    <message>
        <source>Ratio position</source>
        <translation>Posizione del rapporto</translation>
    </message>
    <message>
        <source>threshold %1 / %2, ratio %3:1</source>
        <translation>soglia %1 / %2, rapporto %3:1</translation>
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
        <translation>Spettro dal vivo</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Dal vivo</translation>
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
        <translation>blocco </translation>
    </message>
    <message>
        <source>HP/LP circle</source>
        <translation>Cerchio HP/LP</translation>
    </message>
    <message>
        <source>Numbered square</source>
        <translation>Quadrato numerato</translation>
    </message>
    <message>
        <source>Q index </source>
        <translation>Indice Q </translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Drag: pan - Alt+drag: stretch - Ctrl+drag: zoom box - double-click: rescale - right click: place the block</source>
        <translation>Trascina: sposta - Alt+trascina: allunga - Ctrl+trascina: riquadro di zoom - doppio clic: riscala - clic destro: posiziona il blocco</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Bordered</source>
        <translation>Con bordo</translation>
    </message>
    <message>
        <source>Border width </source>
        <translation>Spessore del bordo </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Compact (dp_isKPX40)</source>
        <translation>Compatto (dp_isKPX40)</translation>
    </message>
    <message>
        <source>Net-to-Net lock (dp_isNetClose)</source>
        <translation>Blocco rete-rete (dp_isNetClose)</translation>
    </message>
    <message>
        <source>Connect a diagonal</source>
        <translation>Collega una diagonale</translation>
    </message>
    <message>
        <source>refleshControl</source>
        <translation>refleshControl</translation>
    </message>
    <message>
        <source>Live level</source>
        <translation>Livello dal vivo</translation>
    </message>
    <message>
        <source>value </source>
        <translation>valore </translation>
    </message>
    <message>
        <source>(the meter beside these controls is reversed)</source>
        <translation>(il misuratore accanto a questi controlli è invertito)</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <source>All lines</source>
        <translation>Tutte le linee</translation>
    </message>
    <message>
        <source>Line letter:</source>
        <translation>Lettera della linea:</translation>
    </message>
    <message>
        <source>Cancel line</source>
        <translation>Annulla linea</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>Salva disegno</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Carica...</translation>
    </message>
    <message>
        <source>Load drawing</source>
        <translation>Carica disegno</translation>
    </message>
    <message>
        <source>The drawing was not loaded and stays as it is.

%1</source>
        <translation>Il disegno non è stato caricato e resta com&apos;era.

%1</translation>
    </message>
    <message>
        <source>Press a port LED to start a line, click the canvas for bends, press a matching port to finish. Drag a module by its face; double-click a line to delete it.</source>
        <translation>Premere il LED di una porta per iniziare una linea, fare clic sulla tela per le curve, premere una porta corrispondente per finire. Trascinare un modulo per la sua faccia; un doppio clic su una linea la elimina.</translation>
    </message>
    <message>
        <source>Edit canvas</source>
        <translation>Modifica la tela</translation>
    </message>
    <message>
        <source>Page controls</source>
        <translation>Controlli della pagina</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Write the control to a PNG, SVG or PDF file</source>
        <translation>Scrivere il controllo in un file PNG, SVG o PDF</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>This page has no control to export.</source>
        <translation>Questa pagina non ha un controllo da esportare.</translation>
    </message>
    <message>
        <source>Export control</source>
        <translation>Esporta controllo</translation>
    </message>
    <message>
        <source>exported to %1</source>
        <translation>esportato in %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>The drawing was not saved to %1.

%2</source>
        <translation>Il disegno non è stato salvato in %1.

%2</translation>
    </message>
</context>
<context>
    <name>TFRenameForm</name>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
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
        <translation>Non connesso!</translation>
    </message>
    <message>
        <source>Manage Global Presets</source>
        <translation>Gestisci preset globali</translation>
    </message>
    <message>
        <source>List of Global Presets</source>
        <translation>Elenco dei preset globali</translation>
    </message>
    <message>
        <source>------empty------</source>
        <translation>------vuoto------</translation>
    </message>
    <message>
        <source>Create single Global Preset &amp;file</source>
        <translation>Crea &amp;file di preset globale singolo</translation>
    </message>
    <message>
        <source>Download single Global Preset from device</source>
        <translation>Scarica un preset globale singolo dal dispositivo</translation>
    </message>
    <message>
        <source>&amp;Upload selected Global Preset file</source>
        <translation>&amp;Carica il file di preset globale scelto</translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation>Carica un preset globale singolo nel dispositivo</translation>
    </message>
    <message>
        <source>&amp;Reset Global Preset</source>
        <translation>&amp;Ripristina preset globale</translation>
    </message>
    <message>
        <source>Reset selected Global Preset</source>
        <translation>Ripristina il preset globale scelto</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Ri&amp;nomina</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>&amp;Save Global Presets as File</source>
        <translation>&amp;Salva i preset globali come file</translation>
    </message>
    <message>
        <source>Downloads all Global presets from device and creates a computer file</source>
        <translation>Scarica tutti i preset globali dal dispositivo e crea un file sul computer</translation>
    </message>
    <message>
        <source>Upload &amp;All Global Presets to device</source>
        <translation>Carica &amp;tutti i preset globali</translation>
    </message>
    <message>
        <source>Uploads computer file of all Global Presets to device</source>
        <translation>Carica nel dispositivo il file del computer con tutti i preset globali</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Single download busy</source>
        <translation>Download singolo in corso</translation>
    </message>
    <message>
        <source>Single upload busy</source>
        <translation>Caricamento singolo in corso</translation>
    </message>
    <message>
        <source>Reset busy</source>
        <translation>Ripristino in corso</translation>
    </message>
    <message>
        <source>Backup busy</source>
        <translation>Backup in corso</translation>
    </message>
    <message>
        <source>Restore busy</source>
        <translation>Ripristino da backup in corso</translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation>Elenco dei preset globali completato!</translation>
    </message>
    <message>
        <source>Waiting for %1 …</source>
        <translation>In attesa di %1 …</translation>
    </message>
    <message>
        <source>Finish.</source>
        <translation>Finito.</translation>
    </message>
    <message>
        <source>The 16 Global Presets of the processor; F2 or Enter renames the selected one</source>
        <translation>I 16 preset globali del processore; F2 o Invio rinomina quello selezionato</translation>
    </message>
    <message>
        <source>Backup progress</source>
        <translation>Avanzamento del backup</translation>
    </message>
    <message>
        <source>Restore progress</source>
        <translation>Avanzamento del ripristino</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Restore a sa&amp;ved backup…</source>
        <translation>Ripristina un backup sal&amp;vato…</translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation>Mostra log…</translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1). Stop it and close the window?</source>
        <translation>È in corso un trasferimento di preset (in attesa di %1). Interromperlo e chiudere la finestra?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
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
        <translation>Log di ricezione</translation>
    </message>
    <message>
        <source>Send log</source>
        <translation>Log di invio</translation>
    </message>
    <message>
        <source>Device notes</source>
        <translation>Note del dispositivo</translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation>Mostra log…</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connetti</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Connected to %1, but the processor is not answering</source>
        <translation>Connesso a %1, ma il processore non risponde</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connesso a %1</translation>
    </message>
    <message>
        <source>An update is running (%1). Stop it?</source>
        <translation>È in corso un aggiornamento (%1). Fermarlo?</translation>
    </message>
    <message>
        <source>The processor then stays in its loader until an update runs to the end.</source>
        <translation>Il processore resta allora nel suo loader finché un aggiornamento non arriva alla fine.</translation>
    </message>
    <message>
        <source>A preset transfer is running. Stop it?</source>
        <translation>È in corso un trasferimento di preset. Fermarlo?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>COM-p&amp;ort</source>
        <translation>P&amp;orta</translation>
    </message>
    <message>
        <source>B&amp;aud</source>
        <translation>B&amp;aud</translation>
    </message>
    <message>
        <source>&amp;Test USB</source>
        <translation>&amp;Test USB</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>&amp;Browse for update file</source>
        <translation>Fil&amp;e di aggiornamento…</translation>
    </message>
    <message>
        <source>&amp;Firmware</source>
        <translation>&amp;Firmware</translation>
    </message>
    <message>
        <source>Ser&amp;vice only</source>
        <translation>Solo ser&amp;vizio</translation>
    </message>
    <message>
        <source>&amp;Start Programming</source>
        <translation>Avvia la p&amp;rogrammazione</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info:</translation>
    </message>
    <message>
        <source>&amp;Manage Global Presets</source>
        <translation>&amp;Gestisci preset globali</translation>
    </message>
    <message>
        <source>The update did not finish (%1): the port of the processor was lost. The program ends.</source>
        <translation>L&apos;aggiornamento non è finito (%1): la porta del processore è stata persa. Il programma termina.</translation>
    </message>
    <message>
        <source>there is no such port. Is the processor plugged in?</source>
        <translation>questa porta non esiste. Il processore è collegato?</translation>
    </message>
    <message>
        <source>this user may not use the port, or another program holds it.</source>
        <translation>questo utente non può usare la porta, oppure un altro programma la tiene.</translation>
    </message>
    <message>
        <source>the port is open already.</source>
        <translation>la porta è già aperta.</translation>
    </message>
    <message>
        <source>it does not work as a serial port.</source>
        <translation>non funziona come porta seriale.</translation>
    </message>
    <message>
        <source>Runs on this processor</source>
        <translation>Operazioni su questo processore</translation>
    </message>
    <message>
        <source>Save &amp;support log…</source>
        <translation>Salva log di &amp;supporto…</translation>
    </message>
    <message>
        <source>The window stays open when the processor&apos;s port goes away.</source>
        <translation>La finestra resta aperta quando la porta del processore scompare.</translation>
    </message>
    <message>
        <source>No processor has been connected yet.</source>
        <translation>Nessun processore è stato ancora connesso.</translation>
    </message>
    <message>
        <source>The last runs on %1 (from %2):</source>
        <translation>Le ultime operazioni su %1 (da %2):</translation>
    </message>
    <message>
        <source>None yet.</source>
        <translation>Ancora nessuna.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the history could not be read and were skipped.</source>
        <translation>
            <numerusform>Non è stato possibile leggere %n riga della cronologia, che è stata saltata.</numerusform>
            <numerusform>Non è stato possibile leggere %n righe della cronologia, che sono state saltate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open, not answering</source>
        <translation>Aperta, nessuna risposta</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Avanzamento dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>The port %1 went away; the processor is no longer connected.</source>
        <translation>La porta %1 è scomparsa; il processore non è più connesso.</translation>
    </message>
    <message>
        <source>The port %1 went away %2.</source>
        <translation>La porta %1 è scomparsa %2.</translation>
    </message>
    <message>
        <source>The window waits for the processor: once its port is back, Connect opens it again.</source>
        <translation>La finestra attende il processore: appena la sua porta torna, &quot;Connetti&quot; lo riapre.</translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation>Salva log di supporto</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation>Log (*.log *.txt)</translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation>Il log di supporto non è stato salvato: %1</translation>
    </message>
    <message>
        <source>Support log saved to %1.</source>
        <translation>Log di supporto salvato in %1.</translation>
    </message>
    <message>
        <source>The processor is back on %1. Connect opens it.</source>
        <translation>Il processore è di nuovo su %1. &quot;Connetti&quot; lo apre.</translation>
    </message>
    <message>
        <source>The update on %1 was cut short. Start it again with %2 (%3)?</source>
        <translation>L&apos;aggiornamento su %1 è stato interrotto. Riavviarlo con %2 (%3)?</translation>
    </message>
    <message>
        <source>Service only</source>
        <translation>Solo servizio</translation>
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
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Password</translation>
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
        <translation>SQLite non ha uno strato di file predefinito</translation>
    </message>
    <message>
        <source>AES-256 is not available from OpenSSL</source>
        <translation>AES-256 non è disponibile da OpenSSL</translation>
    </message>
    <message>
        <source>SQLite refused the encrypted file layer</source>
        <translation>SQLite ha rifiutato lo strato di file cifrato</translation>
    </message>
    <message>
        <source>%1: no such database file</source>
        <translation>%1: file di database inesistente</translation>
    </message>
    <message>
        <source>%1: an interrupted save left a journal beside it, which reading would have to roll back into the file. The file and its journal are left as they are; kelvo-cli topology recover FILE OUT rolls it back into a new file OUT.</source>
        <translation>%1: un salvataggio interrotto ha lasciato accanto un journal, che la lettura dovrebbe annullare nel file. Il file e il suo journal restano come sono; kelvo-cli topology recover FILE OUT lo annulla in un nuovo file OUT.</translation>
    </message>
    <message>
        <source>Can&apos;t open or create database: %1</source>
        <translation>Impossibile aprire o creare il database: %1</translation>
    </message>
    <message>
        <source>%1: an interrupted save left a journal beside it; kelvo-cli topology recover FILE OUT rolls it back into a new file OUT</source>
        <translation>%1: un salvataggio interrotto ha lasciato accanto un journal; kelvo-cli topology recover FILE OUT lo annulla in un nuovo file OUT</translation>
    </message>
    <message>
        <source>%1: wrong passphrase, or not a topology database</source>
        <translation>%1: passphrase errata, o non è un database di topologia</translation>
    </message>
    <message>
        <source>%1: cannot read the database</source>
        <translation>%1: impossibile leggere il database</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>il database non è aperto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; failed</source>
        <translation>«%1» non riuscito</translation>
    </message>
    <message>
        <source>cannot prepare &quot;%1&quot;</source>
        <translation>impossibile preparare «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _ only)</source>
        <translation>«%1» non è un semplice nome di tabella (solo lettere, cifre e _)</translation>
    </message>
    <message>
        <source>the line table and the module table must have different names</source>
        <translation>la tabella delle linee e la tabella dei moduli devono avere nomi diversi</translation>
    </message>
    <message>
        <source>module %1 was not stored</source>
        <translation>il modulo %1 non è stato salvato</translation>
    </message>
    <message>
        <source>line %1 was not stored</source>
        <translation>la linea %1 non è stata salvata</translation>
    </message>
    <message>
        <source>a drawing of %1 modules and %2 lines is not saved; a drawing has at most %3 modules and %4 lines</source>
        <translation>un disegno di %1 moduli e %2 linee non viene salvato; un disegno ha al massimo %3 moduli e %4 linee</translation>
    </message>
    <message>
        <source>module %1</source>
        <translation>modulo %1</translation>
    </message>
    <message>
        <source>saving module %1 failed, nothing was saved</source>
        <translation>salvataggio del modulo %1 non riuscito, non è stato salvato nulla</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>linea %1</translation>
    </message>
    <message>
        <source>saving line %1 failed, nothing was saved</source>
        <translation>salvataggio della linea %1 non riuscito, non è stato salvato nulla</translation>
    </message>
    <message>
        <source>saving the drawing failed, nothing was saved: %1</source>
        <translation>salvataggio del disegno non riuscito, non è stato salvato nulla: %1</translation>
    </message>
    <message>
        <source>cannot read the schema</source>
        <translation>impossibile leggere lo schema</translation>
    </message>
    <message>
        <source>%1: not a drawing: it has no module table %2 as the store makes it</source>
        <translation>%1: non è un disegno: non ha una tabella dei moduli %2 come la crea l&apos;archivio</translation>
    </message>
    <message>
        <source>%1: not a drawing: it has no line table %2 as the store makes it</source>
        <translation>%1: non è un disegno: non ha una tabella delle linee %2 come la crea l&apos;archivio</translation>
    </message>
    <message>
        <source>counting the rows of %1 failed</source>
        <translation>conteggio delle righe di %1 non riuscito</translation>
    </message>
    <message>
        <source>%1: table %2 holds %3 module rows; a drawing has at most %4</source>
        <translation>%1: la tabella %2 contiene %3 righe di moduli; un disegno ne ha al massimo %4</translation>
    </message>
    <message>
        <source>%1: table %2 holds %3 line rows; a drawing has at most %4</source>
        <translation>%1: la tabella %2 contiene %3 righe di linee; un disegno ne ha al massimo %4</translation>
    </message>
    <message>
        <source>%1: not a drawing: its schema has %2 entries</source>
        <translation>%1: non è un disegno: il suo schema ha %2 voci</translation>
    </message>
    <message>
        <source>%1: not a drawing: it holds the %2 %3, which the store never makes</source>
        <translation>%1: non è un disegno: contiene %2 %3, che l&apos;archivio non crea mai</translation>
    </message>
    <message>
        <source>table %1 has %2 columns, a module table has %3</source>
        <translation>la tabella %1 ha %2 colonne, una tabella dei moduli ne ha %3</translation>
    </message>
    <message>
        <source>table %1 has %2 columns, a line table has %3</source>
        <translation>la tabella %1 ha %2 colonne, una tabella delle linee ne ha %3</translation>
    </message>
    <message>
        <source>table %1 holds more than %2 rows</source>
        <translation>la tabella %1 contiene più di %2 righe</translation>
    </message>
    <message>
        <source>reading table %1 failed</source>
        <translation>lettura della tabella %1 non riuscita</translation>
    </message>
    <message>
        <source>%1: the database is damaged</source>
        <translation>%1: il database è danneggiato</translation>
    </message>
    <message>
        <source>%1: a journal lies beside it; kelvo-cli topology recover rolls the interrupted save back, or remove the journal</source>
        <translation>%1: accanto c&apos;è un journal; kelvo-cli topology recover annulla il salvataggio interrotto, oppure rimuovere il journal</translation>
    </message>
    <message>
        <source>%1: the size is not a whole number of pages</source>
        <translation>%1: la dimensione non è un numero intero di pagine</translation>
    </message>
    <message>
        <source>deciphering %1 failed</source>
        <translation>decifratura di %1 non riuscita</translation>
    </message>
    <message>
        <source>enciphering for %1 failed</source>
        <translation>cifratura per %1 non riuscita</translation>
    </message>
    <message>
        <source>the passphrase cannot be used</source>
        <translation>la passphrase non può essere usata</translation>
    </message>
    <message>
        <source>%1: no interrupted save to roll back; the file reads as it is</source>
        <translation>%1: nessun salvataggio interrotto da annullare; il file si legge così com&apos;è</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>nessuna cartella temporanea: %1</translation>
    </message>
    <message>
        <source>%1: rolled back, but the result is damaged: %2</source>
        <translation>%1: annullato, ma il risultato è danneggiato: %2</translation>
    </message>
    <message>
        <source>%1: the journal could not be rolled back</source>
        <translation>%1: non è stato possibile annullare il journal</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: non è un file normale</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too large to be a drawing (at most %3)</source>
        <translation>%1: %2 byte, troppo grande per essere un disegno (al massimo %3)</translation>
    </message>
    <message>
        <source>Can&apos;t open or create database: %1: %2</source>
        <translation>Impossibile aprire o creare il database: %1: %2</translation>
    </message>
    <message>
        <source>%1: too short to be a topology database</source>
        <translation>%1: troppo corto per essere un database di topologia</translation>
    </message>
    <message>
        <source>%1: a plain SQLite database, not an encrypted topology database</source>
        <translation>%1: un semplice database SQLite, non un database di topologia cifrato</translation>
    </message>
    <message>
        <source>%1: not an SQLite database</source>
        <translation>%1: non è un database SQLite</translation>
    </message>
    <message>
        <source>%1: the journal beside the database cannot be read</source>
        <translation>%1: il journal accanto al database non è leggibile</translation>
    </message>
    <message>
        <source>%1: the journal beside the database does not belong to it (other passphrase?); both files are left as they are</source>
        <translation>%1: il journal accanto al database non gli appartiene (altra passphrase?); entrambi i file restano come sono</translation>
    </message>
</context>
<context>
    <name>WindowPresetPolicy</name>
    <message>
        <source>The file %1 already exists. Replace it?</source>
        <translation>Il file %1 esiste già. Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>galleryexport</name>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Immagine PNG (*.png);;Disegno SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>kelvo</name>
    <message>
        <source>Show the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
</context>
<context>
    <name>kelvo-gallery</name>
    <message>
        <source>Kelvo control gallery: every control of the control library on a page of its own, with its properties (editable) and a log of its events.</source>
        <translation>Galleria dei controlli Kelvo: ogni controllo della libreria su una propria pagina, con le sue proprietà (modificabili) e un log dei suoi eventi.</translation>
    </message>
    <message>
        <source>Open the page NAME first.</source>
        <translation>Aprire prima la pagina NOME.</translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation>Salvare la finestra in FILE e uscire.</translation>
    </message>
    <message>
        <source>no page &quot;%1&quot;; the pages are %2</source>
        <translation>nessuna pagina &quot;%1&quot;; le pagine sono %2</translation>
    </message>
    <message>
        <source>Write the page&apos;s control to FILE (.png, .svg or .pdf) and quit.</source>
        <translation>Scrivere il controllo della pagina in FILE (.png, .svg o .pdf) e uscire.</translation>
    </message>
</context>
<context>
    <name>kelvo-sim</name>
    <message>
        <source>Wrote %1: a firmware image of %2 blocks (%3 bytes), to try an update with.</source>
        <translation>Scritto %1: un&apos;immagine firmware di %2 blocchi (%3 byte), per provare un aggiornamento.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1: expected 16 presets and a four-digit pin</source>
        <translation>%1: attesi 16 preset e un PIN di quattro cifre</translation>
    </message>
    <message>
        <source>%1: preset %2 is not %3 bytes</source>
        <translation>%1: il preset %2 non è di %3 byte</translation>
    </message>
    <message>
        <source>cannot make the link %1</source>
        <translation>impossibile creare il link %1</translation>
    </message>
    <message>
        <source>cannot create a pseudo-terminal: %1</source>
        <translation>impossibile creare un pseudo-terminale: %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>the trace holds frames of %1 ports (%2); pick one with --replay-port NAME</source>
        <translation>la traccia contiene frame di %1 porte (%2); sceglierne una con --replay-port NAME</translation>
    </message>
    <message>
        <source>the trace names no port; give no --replay-port</source>
        <translation>la traccia non nomina alcuna porta; non indicare --replay-port</translation>
    </message>
    <message>
        <source>the trace holds no frame of port %1 (its ports: %2)</source>
        <translation>la traccia non contiene frame della porta %1 (le sue porte: %2)</translation>
    </message>
    <message>
        <source>the trace holds no frame</source>
        <translation>la traccia non contiene frame</translation>
    </message>
    <message>
        <source>cannot replay %1: %2</source>
        <translation>impossibile riprodurre %1: %2</translation>
    </message>
    <message>
        <source>Simulates the processor on a pseudo-terminal. The first line on stdout is the path of
the port to open (57600 8N1). Every frame received and sent is traced as hex.
Frames sent are counted from 1, unasked ones included; frames received likewise.</source>
        <translation>Simula il processore su un pseudo-terminale. La prima riga su stdout è il percorso
della porta da aprire (57600 8N1). Ogni frame ricevuto e inviato viene tracciato in esadecimale.
I frame inviati sono contati da 1, compresi quelli non richiesti; i frame ricevuti allo stesso modo.</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more</source>
        <translation>--%1 richiede un numero intero pari o superiore a 0</translation>
    </message>
    <message>
        <source>--%1 needs seconds (0 or more)</source>
        <translation>--%1 richiede secondi (0 o più)</translation>
    </message>
    <message>
        <source>--%1 %2 is the same file as --%3 %4</source>
        <translation>--%1 %2 è lo stesso file di --%3 %4</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questa guida.</translation>
    </message>
    <message>
        <source>Also make a symbolic link PATH to the port.</source>
        <translation>Creare anche un link simbolico PATH alla porta.</translation>
    </message>
    <message>
        <source>Load the 16 presets and the PIN from FILE and save every change there.</source>
        <translation>Caricare i 16 preset e il PIN da FILE e salvarvi ogni modifica.</translation>
    </message>
    <message>
        <source>Write the firmware image received to FILE.</source>
        <translation>Scrivere l&apos;immagine firmware ricevuta in FILE.</translation>
    </message>
    <message>
        <source>Trace to FILE instead of stderr.</source>
        <translation>Tracciare in FILE invece che su stderr.</translation>
    </message>
    <message>
        <source>Send GETADDR after S seconds; check the ADDRANSWER.</source>
        <translation>Inviare GETADDR dopo S secondi; verificare l&apos;ADDRANSWER.</translation>
    </message>
    <message>
        <source>Send SIGNOFF after S seconds; check the host&apos;s SIGNOFF.</source>
        <translation>Inviare SIGNOFF dopo S secondi; verificare il SIGNOFF dell&apos;host.</translation>
    </message>
    <message>
        <source>Send code 170 after S seconds (needs no answer).</source>
        <translation>Inviare il codice 170 dopo S secondi (non richiede risposta).</translation>
    </message>
    <message>
        <source>Flip one byte of the Nth frame sent (its checksum fails).</source>
        <translation>Invertire un byte dell&apos;N-esimo frame inviato (il suo checksum fallisce).</translation>
    </message>
    <message>
        <source>Do not send the Nth frame.</source>
        <translation>Non inviare l&apos;N-esimo frame.</translation>
    </message>
    <message>
        <source>Send garbage bytes before every Nth frame.</source>
        <translation>Inviare byte spuri prima di ogni N-esimo frame.</translation>
    </message>
    <message>
        <source>The garbage bytes, as hex (default 55AA).</source>
        <translation>I byte spuri, in esadecimale (predefinito 55AA).</translation>
    </message>
    <message>
        <source>Answer no frame received after the Nth.</source>
        <translation>Non rispondere ad alcun frame ricevuto dopo l&apos;N-esimo.</translation>
    </message>
    <message>
        <source>After answering the Nth frame received, close the port and exit.</source>
        <translation>Dopo aver risposto all&apos;N-esimo frame ricevuto, chiudere la porta e uscire.</translation>
    </message>
    <message>
        <source>Send no frame after the Nth frame sent.</source>
        <translation>Non inviare alcun frame dopo l&apos;N-esimo frame inviato.</translation>
    </message>
    <message>
        <source>After sending the Nth frame, close the port and exit.</source>
        <translation>Dopo aver inviato l&apos;N-esimo frame, chiudere la porta e uscire.</translation>
    </message>
    <message>
        <source>Send and take in at most N/10 bytes a second, as a real line at N baud.</source>
        <translation>Inviare e ricevere al massimo N/10 byte al secondo, come una linea reale a N baud.</translation>
    </message>
    <message>
        <source>Play the processor recorded in TRACE (of kelvo-cli --trace, kelvo-sim --trace or a support log): check each request of the host against the recorded one and send the frames recorded after it. Ends when the host closes the port: 0 when all matched, 1 at the first mismatch (told on stderr and in the trace).</source>
        <translation>Riprodurre il processore registrato in TRACE (di kelvo-cli --trace, kelvo-sim --trace o di un log di assistenza): confrontare ogni richiesta dell&apos;host con quella registrata e inviare i frame registrati dopo di essa. Termina quando l&apos;host chiude la porta: 0 se tutto corrisponde, 1 alla prima differenza (segnalata su stderr e nella traccia).</translation>
    </message>
    <message>
        <source>A request matches by its command alone (block contents may differ).</source>
        <translation>Una richiesta corrisponde per il solo comando (il contenuto dei blocchi può differire).</translation>
    </message>
    <message>
        <source>Send the recorded frames with their recorded delays (else at once).</source>
        <translation>Inviare i frame registrati con i loro ritardi registrati (altrimenti subito).</translation>
    </message>
    <message>
        <source>Play the frames of port NAME of a trace of several ports.</source>
        <translation>Riprodurre i frame della porta NAME di una traccia di più porte.</translation>
    </message>
    <message>
        <source>Write a firmware image to try an update with to FILE (a new file) and exit; no processor is simulated.</source>
        <translation>Scrivere in FILE (un nuovo file) un&apos;immagine firmware per provare un aggiornamento e uscire; nessun processore viene simulato.</translation>
    </message>
    <message>
        <source>The image of --make-image fills N blocks of 1024 bytes (1 to 255, default 60).</source>
        <translation>L&apos;immagine di --make-image riempie N blocchi di 1024 byte (da 1 a 255, predefinito 60).</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>--make-image needs a file name</source>
        <translation>--make-image richiede un nome di file</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --make-image, which simulates no processor</source>
        <translation>--%1 non può essere usato con --make-image, che non simula alcun processore</translation>
    </message>
    <message>
        <source>--blocks needs a number from 1 to %1</source>
        <translation>--blocks richiede un numero da 1 a %1</translation>
    </message>
    <message>
        <source>--blocks goes with --make-image FILE</source>
        <translation>--blocks va con --make-image FILE</translation>
    </message>
    <message>
        <source>--replay needs a trace file</source>
        <translation>--replay richiede un file di traccia</translation>
    </message>
    <message>
        <source>--%1 goes with --replay TRACE</source>
        <translation>--%1 va con --replay TRACE</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --replay: the trace says what the processor does</source>
        <translation>--%1 non può essere usato con --replay: la traccia dice che cosa fa il processore</translation>
    </message>
    <message>
        <source>--garbage needs hex bytes</source>
        <translation>--garbage richiede byte in esadecimale</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>l&apos;immagine</translation>
    </message>
    <message>
        <source>%1 exists already; name a new file</source>
        <translation>%1 esiste già; indicare un nuovo file</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>kelvo-updater</name>
    <message>
        <source>Also list this port (repeatable): a pseudo-terminal, which is not found otherwise, or a port on a serial server, rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>Elenca anche questa porta (ripetibile): uno pseudo-terminale, che altrimenti non viene trovato, o una porta su un server seriale, rfc2217://HOST:PORT o socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation>Salvare la finestra in FILE e uscire.</translation>
    </message>
    <message>
        <source>Kelvo updater: firmware update, Global Presets, connection test and PIN reset for the processor on a USB serial port.
The same work from a terminal: kelvo-cli. Logs: right-click in the main window and choose &quot;View logs…&quot;, or press Ctrl+L in any of its windows; &quot;Save support log…&quot; there writes the session&apos;s record for support. Trace on stderr: QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;.
When the connected processor&apos;s port disappears, the window stays, tells what was cut short and opens the processor again once it is back; with quitWhenPortLost=true in [settings] of config.ini it ends instead.
Exit status: 0 closed normally, 1 a start-up error; with quitWhenPortLost, 0 when the port disappeared, 1 when an update was cut short.</source>
        <translation>Kelvo updater: aggiornamento del firmware, preset globali, test di connessione e ripristino del PIN per il processore su una porta seriale USB.
Lo stesso lavoro da terminale: kelvo-cli. Log: clic destro nella finestra principale e scegliere &quot;Mostra log…&quot;, o premere Ctrl+L in una qualsiasi delle sue finestre; &quot;Salva log di supporto…&quot; lì scrive la registrazione della sessione per il supporto. Traccia su stderr: QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;.
Quando la porta del processore connesso scompare, la finestra resta aperta, indica cosa è stato interrotto e riapre il processore appena torna; con quitWhenPortLost=true in [settings] di config.ini il programma invece termina.
Stato di uscita: 0 chiuso normalmente, 1 un errore all&apos;avvio; con quitWhenPortLost, 0 se la porta è scomparsa, 1 se un aggiornamento è stato interrotto.</translation>
    </message>
</context>
</TS>
