<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackupFile</name>
    <message>
        <source>%1 bytes instead of %2</source>
        <translation>%1 octets au lieu de %2</translation>
    </message>
    <message>
        <source>block %1: %2</source>
        <translation>bloc %1 : %2</translation>
    </message>
    <message>
        <source>block %1 is for slot %2</source>
        <translation>le bloc %1 est pour l&apos;emplacement %2</translation>
    </message>
    <message>
        <source>an all-presets file</source>
        <translation>un fichier de tous les presets</translation>
    </message>
    <message>
        <source>The file %1 does not hold %2: %3.</source>
        <translation>Le fichier %1 ne contient pas %2 : %3.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>stopped by %1 while opening %2 (%3)</source>
        <translation>arrêté par %1 pendant l&apos;ouverture de %2 (%3)</translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for %2 on %3</source>
        <translation>arrêté par %1 en attendant %2 sur %3</translation>
    </message>
    <message>
        <source>no answer from the processor on %1: %2 did not arrive within %3 s</source>
        <translation>pas de réponse du processeur sur %1 : %2 n&apos;est pas arrivé en %3 s</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>arrêté par %1 : %2</translation>
    </message>
    <message>
        <source> -- answered No (give --yes to answer Yes)</source>
        <translation> -- réponse Non (--yes répond Oui)</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (voir --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;%2 (see --help)</source>
        <translation>commande inconnue « %1 »%2 (voir --help)</translation>
    </message>
    <message>
        <source> (did you mean %1?)</source>
        <translation> (vouliez-vous dire %1 ?)</translation>
    </message>
    <message>
        <source>%1 does not take --%2%3</source>
        <translation>%1 ne prend pas --%2%3</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace demande un nom de fichier</translation>
    </message>
    <message>
        <source>the trace</source>
        <translation>la trace</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>arrêté par %1</translation>
    </message>
    <message>
        <source> (the command itself was done)</source>
        <translation> (la commande elle-même a été exécutée)</translation>
    </message>
    <message>
        <source>test takes no words</source>
        <translation>test ne prend aucun mot</translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for the answer to the USB test on %2</source>
        <translation>arrêté par %1 en attendant la réponse au test USB sur %2</translation>
    </message>
    <message>
        <source>the processor on %1 did not answer the USB test within %2 s</source>
        <translation>le processeur sur %1 n&apos;a pas répondu au test USB en %2 s</translation>
    </message>
    <message>
        <source>pin-reset takes no words</source>
        <translation>pin-reset ne prend aucun mot</translation>
    </message>
    <message>
        <source>the PIN reset could not be sent</source>
        <translation>la réinitialisation du PIN n&apos;a pas pu être envoyée</translation>
    </message>
    <message>
        <source>the PIN reset answer (code 8)</source>
        <translation>la réponse à la réinitialisation du PIN (code 8)</translation>
    </message>
    <message>
        <source>cannot read the password file: </source>
        <translation>impossible de lire le fichier du mot de passe : </translation>
    </message>
    <message>
        <source>stopped by %1 at the password prompt</source>
        <translation>arrêté par %1 à la demande du mot de passe</translation>
    </message>
    <message>
        <source>no password given (no terminal to ask on; use --password-file)</source>
        <translation>aucun mot de passe donné (pas de terminal pour le demander ; utilisez --password-file)</translation>
    </message>
    <message>
        <source>  done</source>
        <translation>  terminé</translation>
    </message>
    <message>
        <source>  interrupted</source>
        <translation>  interrompu</translation>
    </message>
    <message>
        <source>  FAILED</source>
        <translation>  ÉCHEC</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the password file</source>
        <translation>le fichier du mot de passe</translation>
    </message>
    <message>
        <source>flash needs exactly one image file</source>
        <translation>flash demande exactement un fichier image</translation>
    </message>
    <message>
        <source>flash needs --port (one for each processor)</source>
        <translation>flash demande --port (un par processeur)</translation>
    </message>
    <message>
        <source>a port is named twice</source>
        <translation>un port est nommé deux fois</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>le rapport</translation>
    </message>
    <message>
        <source>Service password:</source>
        <translation>Mot de passe de service :</translation>
    </message>
    <message>
        <source>--password-file goes with --service</source>
        <translation>--password-file va avec --service</translation>
    </message>
    <message>
        <source>%1: %2 bytes, %3 blocks, %4, sha256 %5</source>
        <translation>%1 : %2 octets, %3 blocs, %4, sha256 %5</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Service only</source>
        <translation>Service seul</translation>
    </message>
    <message>
        <source>%1: done, %2 blocks</source>
        <translation>%1 : terminé, %2 blocs</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1 : échec : %2</translation>
    </message>
    <message>
        <source>the update is done, but the report %1 could not be written: %2</source>
        <translation>la mise à jour est terminée, mais le rapport %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation>impossible d&apos;écrire le rapport %1 : %2</translation>
    </message>
    <message>
        <source>stopped by %1 during the update: %2</source>
        <translation>arrêté par %1 pendant la mise à jour : %2</translation>
    </message>
    <message>
        <source>%1 of %2 processors failed</source>
        <translation>%1 processeurs sur %2 en échec</translation>
    </message>
    <message>
        <source>set-service-password takes no words; the password is asked for, or read with --password-file</source>
        <translation>set-service-password ne prend aucun mot ; le mot de passe est demandé, ou lu avec --password-file</translation>
    </message>
    <message>
        <source>New service password:</source>
        <translation>Nouveau mot de passe de service :</translation>
    </message>
    <message>
        <source>Repeat it:</source>
        <translation>Répétez-le :</translation>
    </message>
    <message>
        <source>the two entries differ</source>
        <translation>les deux saisies diffèrent</translation>
    </message>
    <message>
        <source>the password is empty</source>
        <translation>le mot de passe est vide</translation>
    </message>
    <message>
        <source>the password dialog takes at most 16 characters</source>
        <translation>la boîte du mot de passe prend au plus 16 caractères</translation>
    </message>
    <message>
        <source>cannot store the password in </source>
        <translation>impossible d&apos;enregistrer le mot de passe dans </translation>
    </message>
    <message>
        <source>backup takes no words; name the file with -o FILE</source>
        <translation>backup ne prend aucun mot ; indiquez le fichier avec -o FICHIER</translation>
    </message>
    <message>
        <source>backup needs -o FILE</source>
        <translation>backup demande -o FICHIER</translation>
    </message>
    <message>
        <source>the restore was not started</source>
        <translation>la restauration n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>named with --port</source>
        <translation>indiqué avec --port</translation>
    </message>
    <message>
        <source>ports takes no words</source>
        <translation>ports ne prend aucun mot</translation>
    </message>
    <message>
        <source>watching ports (udev); Ctrl+C ends</source>
        <translation>surveillance des ports (udev) ; Ctrl+C termine</translation>
    </message>
    <message>
        <source>watching ports (polling); Ctrl+C ends</source>
        <translation>surveillance des ports (interrogation) ; Ctrl+C termine</translation>
    </message>
    <message>
        <source>stopped by %1 on %2 while waiting for %3</source>
        <translation>arrêté par %1 sur %2 en attendant %3</translation>
    </message>
    <message>
        <source>within %1 s</source>
        <translation>en %1 s</translation>
    </message>
    <message>
        <source>because the port was lost</source>
        <translation>car le port a été perdu</translation>
    </message>
    <message>
        <source>no answer from %1: %2 did not arrive %3</source>
        <translation>pas de réponse de %1 : %2 n&apos;est pas arrivé %3</translation>
    </message>
    <message>
        <source>the slot must be a number from 0 to 15, not &quot;%1&quot;</source>
        <translation>l&apos;emplacement doit être un nombre de 0 à 15, pas « %1 »</translation>
    </message>
    <message>
        <source>presets list takes no further words</source>
        <translation>presets list ne prend pas d&apos;autres mots</translation>
    </message>
    <message>
        <source>presets get needs a slot</source>
        <translation>presets get demande un emplacement</translation>
    </message>
    <message>
        <source>presets get needs -o FILE</source>
        <translation>presets get demande -o FICHIER</translation>
    </message>
    <message>
        <source>presets put needs a single preset file</source>
        <translation>presets put demande un fichier de preset unique</translation>
    </message>
    <message>
        <source>presets reset needs a slot</source>
        <translation>presets reset demande un emplacement</translation>
    </message>
    <message>
        <source>presets rename needs a slot and a name</source>
        <translation>presets rename demande un emplacement et un nom</translation>
    </message>
    <message>
        <source>presets needs list, get, put, reset or rename</source>
        <translation>presets demande list, get, put, reset ou rename</translation>
    </message>
    <message>
        <source>unknown presets command &quot;%1&quot;%2</source>
        <translation>commande presets inconnue « %1 »%2</translation>
    </message>
    <message>
        <source>doctor takes no words</source>
        <translation>doctor ne prend aucun mot</translation>
    </message>
    <message>
        <source>stopped by %1 while looking at %2</source>
        <translation>arrêté par %1 pendant l&apos;examen de %2</translation>
    </message>
    <message>
        <source>no serial ports found; name a port with --port</source>
        <translation>aucun port série trouvé ; indiquez un port avec --port</translation>
    </message>
    <message>
        <source>the passphrase file</source>
        <translation>le fichier de phrase secrète</translation>
    </message>
    <message>
        <source>cannot read the passphrase file %1: %2</source>
        <translation>impossible de lire le fichier de phrase secrète %1 : %2</translation>
    </message>
    <message>
        <source>the passphrase file %1 holds no passphrase</source>
        <translation>le fichier de phrase secrète %1 ne contient aucune phrase secrète</translation>
    </message>
    <message>
        <source>the drawing</source>
        <translation>le dessin</translation>
    </message>
    <message>
        <source>%1 is empty: not a drawing</source>
        <translation>%1 est vide : ce n&apos;est pas un dessin</translation>
    </message>
    <message>
        <source>topology dump needs one FILE</source>
        <translation>topology dump demande un FICHIER</translation>
    </message>
    <message>
        <source>topology check needs one FILE</source>
        <translation>topology check demande un FICHIER</translation>
    </message>
    <message>
        <source>topology rekey needs IN and OUT</source>
        <translation>topology rekey demande ENTRÉE et SORTIE</translation>
    </message>
    <message>
        <source>the new passphrase is empty; the drawing would be written without encryption</source>
        <translation>la nouvelle phrase secrète est vide ; le dessin serait écrit sans chiffrement</translation>
    </message>
    <message>
        <source>the output</source>
        <translation>la sortie</translation>
    </message>
    <message>
        <source>unknown topology command &quot;%1&quot;%2</source>
        <translation>commande topology inconnue « %1 »%2</translation>
    </message>
    <message>
        <source>trace needs what to do: to-pcapng</source>
        <translation>trace demande une action : to-pcapng</translation>
    </message>
    <message>
        <source>unknown trace action &quot;%1&quot;</source>
        <translation>action trace inconnue « %1 »</translation>
    </message>
    <message>
        <source>to-pcapng takes a trace and an output file</source>
        <translation>to-pcapng prend une trace et un fichier de sortie</translation>
    </message>
    <message>
        <source>%1 is the trace being read; write the capture elsewhere</source>
        <translation>%1 est la trace lue ; écrivez la capture ailleurs</translation>
    </message>
    <message>
        <source>%1 holds no frame</source>
        <translation>%1 ne contient aucune trame</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 frames of %3 port(s)</source>
        <translation>%1 : %2 trames de %3 port(s)</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s</source>
        <translation>%1 ne s&apos;est pas terminé en %2 s</translation>
    </message>
    <message>
        <source>%1 failed (exit status %2)%3</source>
        <translation>%1 a échoué (code de sortie %2)%3</translation>
    </message>
    <message>
        <source>%1: the udev rule %2 is in place.</source>
        <translation>%1 : la règle udev %2 est en place.</translation>
    </message>
    <message>
        <source>Hint: for the adapter of %1, &apos;%2&apos; writes %3%4:
%5</source>
        <translation>Conseil : pour l&apos;adaptateur de %1, &apos;%2&apos; écrit %3%4 :
%5</translation>
    </message>
    <message>
        <source> (replacing what it holds now)</source>
        <translation> (en remplaçant ce qu&apos;il contient)</translation>
    </message>
    <message>
        <source>no USB serial adapter found: plug the processor in or name its port with --port</source>
        <translation>aucun adaptateur série USB trouvé : branchez le processeur ou indiquez son port avec --port</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is never replaced</source>
        <translation>%1 n&apos;est pas un fichier ordinaire ; il n&apos;est jamais remplacé</translation>
    </message>
    <message>
        <source>%1 exists and holds another rule; give --yes to replace it</source>
        <translation>%1 existe et contient une autre règle ; --yes la remplace</translation>
    </message>
    <message>
        <source>the udev rules folder %1 does not exist: is udev installed?</source>
        <translation>le dossier de règles udev %1 n&apos;existe pas : udev est-il installé ?</translation>
    </message>
    <message>
        <source>%1 is in place:
%2</source>
        <translation>%1 est en place :
%2</translation>
    </message>
    <message>
        <source>The rule for %1 goes into %2:
%3</source>
        <translation>La règle de %1 va dans %2 :
%3</translation>
    </message>
    <message>
        <source>%1 can be written by root only; run
  %2</source>
        <translation>seul root peut écrire %1 ; lancez
  %2</translation>
    </message>
    <message>
        <source>%1 could not be run (%2): udev reads the new rule by itself at the next device event; unplug the adapter and plug it in again.</source>
        <translation>%1 n&apos;a pas pu être lancé (%2) : udev lira la nouvelle règle de lui-même au prochain événement de périphérique ; débranchez l&apos;adaptateur et rebranchez-le.</translation>
    </message>
    <message>
        <source>%1; the rule is written: unplug the adapter and plug it in again</source>
        <translation>%1 ; la règle est écrite : débranchez l&apos;adaptateur et rebranchez-le</translation>
    </message>
    <message>
        <source>udev reloaded its rules; the adapter&apos;s port now follows them.</source>
        <translation>udev a rechargé ses règles ; le port de l&apos;adaptateur les suit désormais.</translation>
    </message>
    <message>
        <source>%1 is a port on a serial server; a udev rule belongs on the computer that the adapter is plugged into</source>
        <translation>%1 est un port sur un serveur série ; une règle udev se place sur l&apos;ordinateur où l&apos;adaptateur est branché</translation>
    </message>
    <message>
        <source>%1 does not exist: is the adapter plugged in?</source>
        <translation>%1 n&apos;existe pas : l&apos;adaptateur est-il branché ?</translation>
    </message>
    <message>
        <source>%1 is a pseudo-terminal, not a USB serial adapter: it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 est un pseudo-terminal, pas un adaptateur série USB : il n&apos;a pas d&apos;ID fabricant et produit USB pour une règle udev</translation>
    </message>
    <message>
        <source>%1 (%2) is not a device on a bus (%3 has no device): it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 (%2) n&apos;est pas un périphérique sur un bus (%3 n&apos;a pas de périphérique) : il n&apos;a pas d&apos;ID fabricant et produit USB pour une règle udev</translation>
    </message>
    <message>
        <source>%1: the USB IDs in %2 are not four hex digits each (&quot;%3&quot;, &quot;%4&quot;)</source>
        <translation>%1 : les ID USB de %2 ne font pas chacun quatre chiffres hexadécimaux (« %3 », « %4 »)</translation>
    </message>
    <message>
        <source>%1 (%2) is not on USB: it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 (%2) n&apos;est pas sur USB : il n&apos;a pas d&apos;ID fabricant et produit USB pour une règle udev</translation>
    </message>
    <message>
        <source>Service password changed. It is kept as a salted hash in %1 (section [settings], key %2).</source>
        <translation>Mot de passe de service changé. Il est gardé sous forme d&apos;empreinte salée dans %1 (section [settings], clé %2).</translation>
    </message>
    <message>
        <source>the capture</source>
        <translation>la capture</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing was written</source>
        <translation>impossible d&apos;écrire %1 : %2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source> (did you mean --%1?)</source>
        <translation> (vouliez-vous dire --%1 ?)</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port demande un nom de port</translation>
    </message>
    <message>
        <source>--baud needs a positive whole number, not &quot;%1&quot;</source>
        <translation>--baud demande un nombre entier positif, pas « %1 »</translation>
    </message>
    <message>
        <source>--timeout needs seconds from 0 to 86400, not &quot;%1&quot;</source>
        <translation>--timeout demande des secondes de 0 à 86400, pas « %1 »</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli </source>
        <translation>Usage : kelvo-cli </translation>
    </message>
    <message>
        <source>name the port with --port P</source>
        <translation>indiquez le port avec --port P</translation>
    </message>
    <message>
        <source>this command takes one --port</source>
        <translation>cette commande prend un seul --port</translation>
    </message>
    <message>
        <source>the settings file %1</source>
        <translation>le fichier de réglages %1</translation>
    </message>
    <message>
        <source>%1 %2 is the same file as %3; an output is never a file the command reads or writes otherwise</source>
        <translation>%1 %2 est le même fichier que %3 ; une sortie n&apos;est jamais un fichier que la commande lit ou écrit par ailleurs</translation>
    </message>
    <message>
        <source>%1 %2 exists; give --yes to replace it</source>
        <translation>%1 %2 existe ; --yes le remplace</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 existe. Le remplacer ?</translation>
    </message>
    <message>
        <source>stopped by %1 at the question whether to replace %2</source>
        <translation>arrêté par %1 à la question de remplacer %2</translation>
    </message>
    <message>
        <source>%1 exists; not replaced</source>
        <translation>%1 existe ; non remplacé</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli [options] COMMAND [words]

Services the processor over its USB serial port.

Commands:
</source>
        <translation>Usage : kelvo-cli [options] COMMANDE [mots]

Entretient le processeur par son port série USB.

Commandes :
</translation>
    </message>
    <message>
        <source>
Options for every command:
</source>
        <translation>
Options de toutes les commandes :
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
Chaque attente du processeur est bornée : 5 s pour une réponse sauf si --timeout S
indique autre chose (test : 1 s ; flash : 10 s pour chaque réponse pendant la mise à jour).
Ctrl-C (ou SIGTERM, SIGHUP) arrête une commande où qu&apos;elle en soit : le processeur reçoit
SIGNOFF, la commande dit où elle s&apos;est arrêtée et sort avec 130 ; un second Ctrl-C la termine aussitôt.
Fichiers : une sortie (-o, --report, --trace) n&apos;est jamais un fichier que la commande lit aussi, jamais
un lien, un FIFO ou un périphérique, et une sortie existante n&apos;est remplacée qu&apos;avec --yes.
Journaux : --trace FICHIER ou -v ; ou QT_LOGGING_RULES=&quot;kelvo.link.frames.debug=true&quot; (trames),
&quot;kelvo.link.debug=true&quot;, &quot;kelvo.firmware.debug=true&quot;, &quot;kelvo.presets.debug=true&quot;.

Code de sortie : 0 terminé, 1 le processeur n&apos;a pas répondu ou la liaison a échoué, 2 usage ou
entrée incorrecte (rien n&apos;a été envoyé), 130 interrompu.
`kelvo-cli COMMANDE --help` en dit plus sur une commande.
</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli %1

%2
</source>
        <translation>Usage : kelvo-cli %1

%2
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Options :
</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>Le mot de passe est incorrect</translation>
    </message>
    <message>
        <source>Refuse empty input!</source>
        <translation>Saisie vide refusée !</translation>
    </message>
    <message>
        <source>a preset name has at most %1 characters</source>
        <translation>un nom de preset a au plus %1 caractères</translation>
    </message>
    <message>
        <source>a preset name holds only plain ASCII characters</source>
        <translation>un nom de preset ne contient que des caractères ASCII simples</translation>
    </message>
    <message>
        <source>restore needs one all-presets file (or --saved [N])</source>
        <translation>restore demande un fichier de tous les presets (ou --saved [N])</translation>
    </message>
    <message>
        <source>the history was not written: %1</source>
        <translation>l&apos;historique n&apos;a pas été écrit : %1</translation>
    </message>
    <message>
        <source>restore --saved takes at most one number</source>
        <translation>restore --saved prend au plus un nombre</translation>
    </message>
    <message>
        <source>restore --saved N needs N from 1 (the newest)</source>
        <translation>restore --saved N demande N à partir de 1 (la plus récente)</translation>
    </message>
    <message>
        <source>no presets were saved before an update of %1 (in %2)</source>
        <translation>aucun preset n&apos;a été sauvegardé avant une mise à jour de %1 (dans %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n saved backup(s) in %2; there is no number %3</source>
        <translation>
            <numerusform>%1 a %n sauvegarde enregistrée dans %2 ; il n&apos;y a pas de numéro %3</numerusform>
            <numerusform>%1 a %n sauvegardes enregistrées dans %2 ; il n&apos;y a pas de numéro %3</numerusform>
        </translation>
    </message>
    <message>
        <source>restoring %1 (saved backup %2 of %3 for %4)</source>
        <translation>restauration de %1 (sauvegarde %2 sur %3 pour %4)</translation>
    </message>
    <message>
        <source>Service only: the processor is in its loader and cannot send its presets; no backup is taken</source>
        <translation>Service seul : le processeur est dans son chargeur et ne peut pas envoyer ses presets ; aucune sauvegarde n&apos;est faite</translation>
    </message>
    <message>
        <source>--no-backup: the presets are not saved before the update</source>
        <translation>--no-backup : les presets ne sont pas sauvegardés avant la mise à jour</translation>
    </message>
    <message>
        <source>%1: presets saved to %2</source>
        <translation>%1 : presets sauvegardés dans %2</translation>
    </message>
    <message>
        <source>history takes no words</source>
        <translation>history ne prend aucun mot</translation>
    </message>
    <message>
        <source>--last needs a whole number from 1</source>
        <translation>--last demande un nombre entier à partir de 1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of %1 could not be read and were skipped</source>
        <translation>
            <numerusform>%n ligne de %1 n&apos;a pas pu être lue et a été ignorée</numerusform>
            <numerusform>%n lignes de %1 n&apos;ont pas pu être lues et ont été ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>--fix and --unfix undo each other; give one</source>
        <translation>--fix et --unfix s&apos;annulent l&apos;un l&apos;autre ; donnez-en un seul</translation>
    </message>
    <message>
        <source>nothing was saved to %1</source>
        <translation>rien n&apos;a été enregistré dans %1</translation>
    </message>
    <message>
        <source>Preset %1 uploaded from %2.</source>
        <translation>Preset %1 envoyé depuis %2.</translation>
    </message>
    <message>
        <source>Preset %1 reset.</source>
        <translation>Preset %1 réinitialisé.</translation>
    </message>
    <message>
        <source>Preset %1 renamed to %2.</source>
        <translation>Preset %1 renommé en %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _)</source>
        <translation>« %1 » n&apos;est pas un simple nom de table (lettres, chiffres et _)</translation>
    </message>
    <message>
        <source>topology recover needs FILE and OUT</source>
        <translation>topology recover demande FICHIER et SORTIE</translation>
    </message>
    <message>
        <source>OUT is the journal of FILE</source>
        <translation>SORTIE est le journal de FICHIER</translation>
    </message>
    <message>
        <source>topology example needs one FILE</source>
        <translation>topology example demande un FICHIER</translation>
    </message>
    <message>
        <source>the passphrase is empty; the drawing would be written without encryption</source>
        <translation>la phrase secrète est vide ; le dessin serait écrit sans chiffrement</translation>
    </message>
    <message>
        <source>cannot write the example drawing: %1</source>
        <translation>impossible d&apos;écrire le dessin d&apos;exemple : %1</translation>
    </message>
    <message>
        <source>Wrote %1: an example drawing of %2 modules and %3 lines.</source>
        <translation>%1 écrit : un dessin d&apos;exemple de %2 modules et %3 traits.</translation>
    </message>
    <message>
        <source>topology needs dump, check, rekey, recover or example</source>
        <translation>topology demande dump, check, rekey, recover ou example</translation>
    </message>
    <message>
        <source>%1 frame(s) longer than %2 bytes (the first on line %3) keep only their first %2 bytes in %4: Wireshark reads no longer packet</source>
        <translation>%1 trame(s) de plus de %2 octets (la première à la ligne %3) ne gardent que leurs %2 premiers octets dans %4 : Wireshark ne lit pas de paquet plus long</translation>
    </message>
    <message>
        <source>nothing to fix on Windows: COM ports need no rule; an adapter that needs its maker&apos;s driver is named without --fix</source>
        <translation>rien à corriger sous Windows : les ports COM n&apos;ont pas besoin de règle ; un adaptateur qui demande le pilote de son fabricant est signalé sans --fix</translation>
    </message>
    <message>
        <source>the udev rules folder %1 is a symbolic link (to %2); no rule is written through it</source>
        <translation>le dossier de règles udev %1 est un lien symbolique (vers %2) ; aucune règle n&apos;est écrite à travers lui</translation>
    </message>
    <message>
        <source>Writing %1:
%2</source>
        <translation>Écriture de %1 :
%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is left as it is</source>
        <translation>%1 n&apos;est pas un fichier ordinaire ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>%1 holds a rule that kelvo-cli did not write; give --yes to remove it</source>
        <translation>%1 contient une règle que kelvo-cli n&apos;a pas écrite ; donnez --yes pour la supprimer</translation>
    </message>
    <message>
        <source>No udev rule of kelvo-cli doctor --fix is in %1.</source>
        <translation>Aucune règle udev de kelvo-cli doctor --fix ne se trouve dans %1.</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 supprimé.</translation>
    </message>
    <message>
        <source>%1 could not be run (%2): udev forgets the rule at its next start; unplug the adapter and plug it in again.</source>
        <translation>%1 n&apos;a pas pu être lancé (%2) : udev oublie la règle à son prochain démarrage ; débranchez l&apos;adaptateur et rebranchez-le.</translation>
    </message>
    <message>
        <source>%1; the rule is removed: unplug the adapter and plug it in again</source>
        <translation>%1 ; la règle est supprimée : débranchez l&apos;adaptateur et rebranchez-le</translation>
    </message>
    <message>
        <source>udev reloaded its rules; the adapter&apos;s port is back to the system&apos;s own.</source>
        <translation>udev a rechargé ses règles ; le port de l&apos;adaptateur suit de nouveau celles du système.</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Saves all 16 Global Presets into one all-presets file.</source>
        <translation>Enregistre les 16 presets globaux dans un fichier de tous les presets.</translation>
    </message>
    <message>
        <source>Asks the processor for every preset and writes the 4832-byte all-presets file under exactly the name given (by convention NAME.ept). An existing FILE is replaced only with --yes or after a question on a terminal; otherwise, and for anything but a regular file, exit status 2 before anything is sent. The file is written only when every slot arrived and each reply is a preset that restore would take; otherwise exit status 1 and FILE is left as it was. Each reply is awaited for --timeout S (5 s).
Exit status: 0 written, 1 no answer or not written, 2 usage, 130 interrupted.</source>
        <translation>Demande chaque preset au processeur et écrit le fichier de tous les presets de 4832 octets exactement sous le nom donné (par convention NOM.ept). Un FICHIER existant n&apos;est remplacé qu&apos;avec --yes ou après une question sur un terminal ; sinon, et pour tout ce qui n&apos;est pas un fichier ordinaire, code de sortie 2 avant tout envoi. Le fichier n&apos;est écrit que si chaque emplacement est arrivé et que chaque réponse est un preset que restore accepterait ; sinon code de sortie 1 et FICHIER reste tel quel. Chaque réponse est attendue --timeout S (5 s).
Code de sortie : 0 écrit, 1 pas de réponse ou non écrit, 2 usage, 130 interrompu.</translation>
    </message>
    <message>
        <source>The file to write.</source>
        <translation>Le fichier à écrire.</translation>
    </message>
    <message>
        <source>Uploads an all-presets file into the processor.</source>
        <translation>Charge un fichier de tous les presets dans le processeur.</translation>
    </message>
    <message>
        <source>Tests the connection (&quot;Test USB&quot;).</source>
        <translation>Teste la connexion (« Test USB »).</translation>
    </message>
    <message>
        <source>Sends USBTEST and waits for the processor&apos;s answer, 1 s unless --timeout S says otherwise.
Exit status 0 when it answered, 1 when not.</source>
        <translation>Envoie USBTEST et attend la réponse du processeur, 1 s sauf si --timeout S indique autre chose.
Code de sortie 0 s&apos;il a répondu, 1 sinon.</translation>
    </message>
    <message>
        <source>Resets the processor&apos;s PIN to the default PIN.</source>
        <translation>Remet le PIN du processeur au PIN par défaut.</translation>
    </message>
    <message>
        <source>Sends PINRESET with the digits of the defaultPin setting (config.ini, section [settings], 6874 when not set; any other value than four digits, or a settings file that cannot be read, is refused with exit status 2, nothing sent) and waits for the answer, 5 s unless --timeout S says otherwise. --config FILE reads the settings from FILE.</source>
        <translation>Envoie PINRESET avec les chiffres du réglage defaultPin (config.ini, section [settings], 6874 s&apos;il n&apos;est pas défini ; toute autre valeur que quatre chiffres, ou un fichier de réglages illisible, est refusée avec le code de sortie 2, rien n&apos;est envoyé) et attend la réponse, 5 s sauf si --timeout S indique autre chose. --config FICHIER lit les réglages dans FICHIER.</translation>
    </message>
    <message>
        <source>Settings file (default: config.ini).</source>
        <translation>Fichier de réglages (par défaut : config.ini).</translation>
    </message>
    <message>
        <source>Says what could keep each serial port from opening.</source>
        <translation>Dit ce qui pourrait empêcher chaque port série de s&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Write the udev rule for each USB serial adapter and reload udev.</source>
        <translation>Écrire la règle udev de chaque adaptateur série USB et recharger udev.</translation>
    </message>
    <message>
        <source>Read the service password from the first line of FILE.</source>
        <translation>Lire le mot de passe de service dans la première ligne de FICHIER.</translation>
    </message>
    <message>
        <source>Writes a firmware image into one or more processors.</source>
        <translation>Écrit une image firmware dans un ou plusieurs processeurs.</translation>
    </message>
    <message>
        <source>&quot;Service only&quot; update.</source>
        <translation>Mise à jour « Service seul ».</translation>
    </message>
    <message>
        <source>Write a JSON record to FILE.</source>
        <translation>Écrire un rapport JSON dans FICHIER.</translation>
    </message>
    <message>
        <source>Changes the password of the &quot;Service only&quot; update.</source>
        <translation>Change le mot de passe de la mise à jour « Service seul ».</translation>
    </message>
    <message>
        <source>The Mender Update Module kelvo-processor and its inventory.</source>
        <translation>Le module de mise à jour Mender kelvo-processor et son inventaire.</translation>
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
        <translation>Mender lance /usr/share/mender/modules/v3/kelvo-processor pour chaque état d&apos;un
déploiement, et celui-ci appelle cette commande. Les processeurs sont les ports listés dans
/etc/kelvo/mender-processors (ou le fichier indiqué par KELVO_MENDER_CONF), un par ligne :
un chemin de périphérique, rfc2217://HOST:PORT ou socket://HOST:PORT ; &apos;#&apos; commence un commentaire ;
service-password-file = CHEMIN et settings = CHEMIN servent aux artefacts « Service seul ».
L&apos;état se trouve dans /var/lib/kelvo-mender (ou KELVO_MENDER_STATE).
Download vérifie l&apos;image comme flash, avant de toucher un processeur.
ArtifactInstall sauvegarde les presets de chaque processeur, puis les flashe tous ensemble.
ArtifactCommit garde l&apos;image comme image validée de chaque processeur.
SupportsRollback répond Oui quand chaque processeur en a une (et une sauvegarde des presets).
ArtifactRollback reflashe chaque processeur qui a pris la nouvelle image avec son
image validée et restaure ses presets. ArtifactFailure écrit
last-failure.json ; Cleanup retire ce que le déploiement a laissé.
`mender inventory` affiche kelvo_processor=PORT, s&apos;il répond au test de
connexion, et le SHA-256 de son image validée.</translation>
    </message>
    <message>
        <source>Lists the serial ports.</source>
        <translation>Liste les ports série.</translation>
    </message>
    <message>
        <source>Follow ports as they come and go.</source>
        <translation>Suivre les ports qui arrivent et partent.</translation>
    </message>
    <message>
        <source>Lists, downloads, uploads, resets and renames single Global Presets.</source>
        <translation>Liste, télécharge, charge, réinitialise et renomme des presets globaux uniques.</translation>
    </message>
    <message>
        <source>list            the 16 presets as &quot;000.&quot; to &quot;015.&quot; with their names; with --json each slot&apos;s name and the four bytes after it
get SLOT -o F   downloads the preset of SLOT (0-15) into the single preset file F (317 bytes, by convention NAME.preset), written under exactly that name; an existing F is replaced only with --yes or after a question on a terminal, else exit status 2 before anything is sent
put F           uploads the single preset file F into the slot named inside it; asks first (--yes); a file that is not a sound preset (size, header, slot, checksum) is refused with exit status 2 before anything is sent
reset SLOT      resets the preset of SLOT
rename SLOT N   renames the preset of SLOT to N (at most 9 characters, upper case)
Each wait for the processor is bounded by --timeout S (5 s); --yes answers the questions.
Exit status: 0 done, 1 no answer or the file could not be written, 2 usage or bad file, 130 interrupted.</source>
        <translation>list            les 16 presets de &quot;000.&quot; à &quot;015.&quot; avec leurs noms ; avec --json, le nom de chaque emplacement et les quatre octets qui suivent
get SLOT -o F   télécharge le preset de SLOT (0-15) dans le fichier de preset unique F (317 octets, par convention NOM.preset), écrit exactement sous ce nom ; un F existant n&apos;est remplacé qu&apos;avec --yes ou après une question sur un terminal, sinon code de sortie 2 avant tout envoi
put F           charge le fichier de preset unique F dans l&apos;emplacement qu&apos;il indique ; demande d&apos;abord (--yes) ; un fichier qui n&apos;est pas un preset intact (taille, en-tête, emplacement, somme de contrôle) est refusé avec le code de sortie 2 avant tout envoi
reset SLOT      réinitialise le preset de SLOT
rename SLOT N   renomme le preset de SLOT en N (au plus 9 caractères, en majuscules)
Chaque attente du processeur est bornée par --timeout S (5 s) ; --yes répond aux questions.
Code de sortie : 0 terminé, 1 pas de réponse ou le fichier n&apos;a pas pu être écrit, 2 usage ou fichier incorrect, 130 interrompu.</translation>
    </message>
    <message>
        <source>Read the passphrase from the first line of FILE.</source>
        <translation>Lire la phrase secrète dans la première ligne de FICHIER.</translation>
    </message>
    <message>
        <source>rekey: the new passphrase, first line of FILE.</source>
        <translation>rekey : la nouvelle phrase secrète, première ligne de FICHIER.</translation>
    </message>
    <message>
        <source>Converts a trace into a capture for Wireshark and tshark.</source>
        <translation>Convertit une trace en capture pour Wireshark et tshark.</translation>
    </message>
    <message>
        <source>For every serial port present and every --port: whether the device exists, whether your user may read and write it (its group), which other processes hold it open, and whether ModemManager or brltty is running. Only processes whose descriptors you may read are searched, so run it with sudo to see every holder. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most); a server set to drop its old user for a new one ends a session in progress. The exit status is 0 whatever is found.

For each USB serial adapter it also shows the udev rule that --fix writes into /etc/udev/rules.d/ (as root; otherwise it prints the sudo line to run): the adapter&apos;s vendor and product ID from sysfs, TAG+=&quot;uaccess&quot; (the user at the seat may use the port), ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; (ModemManager leaves it alone), GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;. udev then reloads its rules (udevadm control --reload, udevadm trigger). A file there with another rule is replaced only with --yes. --fix takes the adapters named with --port, else every one present; a pseudo-terminal or a serial server&apos;s port has no USB IDs and is refused (exit status 2). With --fix the exit status is 0 when the rules are in place, 1 when they could not be written or loaded, 2 when a port has no adapter.
--unfix removes the rules --fix wrote (those of the adapters named with --port, else every one in the folder) and reloads udev; a file there that kelvo-cli did not write is removed only with --yes, a symbolic link never. Exit status 0 when none is left, 1 when one could not be removed, 2 as for --fix.
KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR and KELVO_UDEVADM replace /sys, /etc/udev/rules.d and udevadm (for tests).</source>
        <translation>Pour chaque port série présent et chaque --port : si le périphérique existe, si votre utilisateur peut le lire et l&apos;écrire (son groupe), quels autres processus le tiennent ouvert, et si ModemManager ou brltty tournent. Seuls les processus dont vous pouvez lire les descripteurs sont examinés ; lancez-le avec sudo pour voir chaque détenteur. Un port sur un serveur série (--port rfc2217://HOST:PORT ou socket://HOST:PORT) est résolu et contacté une fois (3 s au plus) ; un serveur réglé pour écarter l&apos;ancien utilisateur au profit d&apos;un nouveau met fin à une session en cours. Le code de sortie est 0 quoi qu&apos;il trouve.

Pour chaque adaptateur série USB, il montre aussi la règle udev que --fix écrit dans /etc/udev/rules.d/ (en root ; sinon il affiche la ligne sudo à lancer) : l&apos;ID fabricant et produit de l&apos;adaptateur lu dans sysfs, TAG+=&quot;uaccess&quot; (l&apos;utilisateur du poste peut utiliser le port), ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; (ModemManager le laisse tranquille), GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;. udev recharge ensuite ses règles (udevadm control --reload, udevadm trigger). Un fichier qui y contient une autre règle n&apos;est remplacé qu&apos;avec --yes. --fix prend les adaptateurs indiqués avec --port, sinon tous ceux présents ; un pseudo-terminal ou le port d&apos;un serveur série n&apos;a pas d&apos;ID USB et est refusé (code de sortie 2). Avec --fix, le code de sortie est 0 quand les règles sont en place, 1 quand elles n&apos;ont pas pu être écrites ou chargées, 2 quand un port n&apos;a pas d&apos;adaptateur.
--unfix retire les règles que --fix a écrites (celles des adaptateurs indiqués avec --port, sinon toutes celles du dossier) et recharge udev ; un fichier que kelvo-cli n&apos;a pas écrit n&apos;est retiré qu&apos;avec --yes, un lien symbolique jamais. Code de sortie 0 quand il n&apos;en reste aucune, 1 quand l&apos;une n&apos;a pas pu être retirée, 2 comme pour --fix.
KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR et KELVO_UDEVADM remplacent /sys, /etc/udev/rules.d et udevadm (pour les tests).</translation>
    </message>
    <message>
        <source>Remove the udev rules --fix wrote and reload udev.</source>
        <translation>Retirer les règles udev écrites par --fix et recharger udev.</translation>
    </message>
    <message>
        <source>The new password is asked for twice on the terminal without echo, or read
from the first line of --password-file. Only a salted hash is stored, in
the settings file (--config FILE, else config.ini); until one is stored
there, the factory password unlocks &quot;Service only&quot;.</source>
        <translation>Le nouveau mot de passe est demandé deux fois sur le terminal sans écho, ou lu
dans la première ligne de --password-file. Seule une empreinte salée est enregistrée, dans
le fichier de réglages (--config FICHIER, sinon config.ini) ; tant qu&apos;aucune n&apos;y est enregistrée,
le mot de passe d&apos;usine ouvre « Service seul ».</translation>
    </message>
    <message>
        <source>Reads, checks, re-keys and recovers a topology drawing file, or writes an example.</source>
        <translation>Lit, vérifie, rechiffre et récupère un fichier de dessin de topologie, ou écrit un exemple.</translation>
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
        <translation>dump FICHIER : affiche les lignes des modules, puis celles des traits, une par ligne (événements JSON module et line avec --json).
check FICHIER : déchiffre le fichier et lance le contrôle d&apos;intégrité de SQLite ; code de sortie 1 si le fichier est endommagé, 2 s&apos;il est intact mais n&apos;est pas un dessin.
rekey ENTRÉE SORTIE : écrit ENTRÉE, lue avec la phrase secrète, dans SORTIE avec la nouvelle phrase secrète ; avec la même phrase, SORTIE est une copie à l&apos;identique. SORTIE n&apos;est jamais ENTRÉE ni un autre fichier nommé (code de sortie 2) ; une SORTIE existante n&apos;est remplacée qu&apos;avec --yes ou après une question sur un terminal, écrite à côté puis renommée à sa place, et jamais à travers un lien symbolique.
recover FICHIER SORTIE : un enregistrement interrompu laisse un journal (FICHIER-journal) à côté de FICHIER, que dump, check, rekey et le chargement de l&apos;éditeur refusent d&apos;annuler car la lecture n&apos;écrit jamais. recover l&apos;annule dans SORTIE, avec la même phrase secrète, et laisse FICHIER et son journal tels quels. SORTIE suit les règles de rekey.
Un dessin, ce sont les deux tables du stockage telles qu&apos;il les crée, rien d&apos;autre (pas d&apos;autre table, vue, déclencheur ou index), avec au plus 10000 lignes de modules et 100000 lignes de traits, dans un fichier d&apos;au plus 48 Mio ; tout le reste n&apos;est pas un dessin.
example FICHIER : écrit un petit dessin (trois modules, deux traits) avec la phrase secrète, pour essayer les autres commandes et l&apos;éditeur ; un FICHIER existant est remplacé comme la SORTIE de rekey.
La phrase secrète est le réglage topology/passphrase du fichier de configuration (valeur intégrée par défaut), ou la première ligne de --passphrase-file ; la nouvelle, la première ligne de --new-passphrase-file, sinon le réglage. Les phrases secrètes ne sont jamais prises sur la ligne de commande.
Une nouvelle phrase secrète vide est refusée (elle écrirait le dessin non chiffré).
Les fichiers à lire doivent être des fichiers ordinaires ; un fichier vide n&apos;est pas un dessin.
Code de sortie : 0 terminé (check : aucun dommage), 1 endommagé (check) ou non écrit (rekey, recover), 2 un fichier qui ne s&apos;ouvre pas comme dessin (absent, pas un fichier ordinaire, vide, mauvaise phrase secrète, pas un dessin, trop de lignes, un journal à annuler ; recover : aucun journal à annuler) ou une autre erreur d&apos;usage.</translation>
    </message>
    <message>
        <source>dump, check: line table (default LineTable).</source>
        <translation>dump, check : table des traits (LineTable par défaut).</translation>
    </message>
    <message>
        <source>dump, check: module table (default DeviceModTable).</source>
        <translation>dump, check : table des modules (DeviceModTable par défaut).</translation>
    </message>
    <message>
        <source>TRACE is a trace of kelvo-cli --trace, kelvo-sim --trace or the window&apos;s support log. OUT gets a pcapng capture: one interface per port (link type USER0, named after the port), one packet per frame, outbound when the host sent it and inbound when the processor did, time from the trace&apos;s milliseconds. The trace is read a line at a time; a line longer than 1 MiB, a port name longer than 65535 bytes or a time beyond 2^64 microseconds is refused, and a frame longer than 262144 bytes keeps only its first 262144 bytes (exit status 1). An existing OUT is replaced only with --yes; OUT is never the trace itself. The Lua dissector of kelvo-tools (kelvo.lua) decodes the frames: wireshark -X lua_script:kelvo.lua OUT.</source>
        <translation>TRACE est une trace de kelvo-cli --trace, kelvo-sim --trace ou le journal de support de la fenêtre. SORTIE reçoit une capture pcapng : une interface par port (type de lien USER0, nommée d&apos;après le port), un paquet par trame, sortant quand l&apos;hôte l&apos;a envoyée et entrant quand le processeur l&apos;a envoyée, l&apos;heure venant des millisecondes de la trace. La trace est lue ligne par ligne ; une ligne de plus de 1 Mio, un nom de port de plus de 65535 octets ou une heure au-delà de 2^64 microsecondes est refusé, et une trame de plus de 262144 octets ne garde que ses 262144 premiers octets (code de sortie 1). Une SORTIE existante n&apos;est remplacée qu&apos;avec --yes ; SORTIE n&apos;est jamais la trace elle-même. Le dissecteur Lua de kelvo-tools (kelvo.lua) décode les trames : wireshark -X lua_script:kelvo.lua SORTIE.</translation>
    </message>
    <message>
        <source>Serial port (repeatable): a device, or a serial server&apos;s port rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>Port série (répétable) : un périphérique, ou le port d&apos;un serveur série rfc2217://HOST:PORT ou socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>Baud rate (default 57600).</source>
        <translation>Débit en bauds (57600 par défaut).</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout.</source>
        <translation>Un objet JSON par ligne sur stdout.</translation>
    </message>
    <message>
        <source>Seconds to wait for each answer.</source>
        <translation>Secondes d&apos;attente pour chaque réponse.</translation>
    </message>
    <message>
        <source>Answer Yes to every question (and replace an existing output: -o, --report, --trace).</source>
        <translation>Répondre Oui à chaque question (et remplacer une sortie existante : -o, --report, --trace).</translation>
    </message>
    <message>
        <source>Write every frame (hex), stage and check to FILE, with milliseconds.</source>
        <translation>Écrire chaque trame (hex), étape et vérification dans FICHIER, avec les millisecondes.</translation>
    </message>
    <message>
        <source>The same trace on stderr.</source>
        <translation>La même trace sur stderr.</translation>
    </message>
    <message>
        <source>Show help.</source>
        <translation>Afficher l&apos;aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Sends the 16 presets of FILE slot by slot, each after the processor has acknowledged the one before. A file that is not 16 sound presets (size, headers, slots 0 to 15 in order, checksums) is refused with exit status 2 before anything is sent. Each acknowledgement is awaited for --timeout S (5 s); --yes answers the question (without a terminal and without --yes nothing is sent: exit status 1).
--saved [N] restores the Nth newest (1, the default, is the newest) of the presets saved before an update of the processor on --port, from $XDG_DATA_HOME/kelvo-updater/backups/KEY/.
Exit status: 0 all 16 acknowledged, 1 no answer or not confirmed, 2 usage or bad file, 130 interrupted.</source>
        <translation>Envoie les 16 presets de FICHIER emplacement par emplacement, chacun après que le processeur a confirmé le précédent. Un fichier qui n&apos;est pas 16 presets intacts (taille, en-têtes, emplacements 0 à 15 dans l&apos;ordre, sommes de contrôle) est refusé avec le code de sortie 2 avant tout envoi. Chaque confirmation est attendue --timeout S (5 s) ; --yes répond à la question (sans terminal et sans --yes rien n&apos;est envoyé : code de sortie 1).
--saved [N] restaure la N-ième plus récente (1, par défaut, est la plus récente) des sauvegardes de presets faites avant une mise à jour du processeur sur --port, depuis $XDG_DATA_HOME/kelvo-updater/backups/KEY/.
Code de sortie : 0 les 16 confirmés, 1 pas de réponse ou non confirmé, 2 usage ou fichier incorrect, 130 interrompu.</translation>
    </message>
    <message>
        <source>Restore a backup saved before an update.</source>
        <translation>Restaurer une sauvegarde faite avant une mise à jour.</translation>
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
        <translation>L&apos;image est envoyée en blocs de 1024 octets, chacun quand le processeur le demande. Le
processeur adresse au plus 255 blocs, et une image prend toujours un bloc de plus que
ses kilo-octets entiers ; les images de 261120 octets (256 blocs) ou plus sont donc refusées
avant tout envoi ; 261119 octets (255 blocs) est la plus grande. Avec plusieurs
options --port, tous les processeurs sont mis à jour ensemble, une ligne de progression chacun.
--service lance la mise à jour « Service seul », qui demande le mot de passe de service (demandé
sur le terminal sans écho, ou la première ligne de --password-file).
La mise à jour échoue quand elle ne progresse pas en --timeout S (10 s par défaut ; une
demande de bloc répétée ou un autre trafic n&apos;est pas un progrès) ou quand le processeur y met
fin avant d&apos;avoir demandé chaque bloc, en nommant l&apos;étape et le dernier bloc.
Ctrl-C ou SIGTERM arrête au bloc en cours, envoie SIGNOFF et sort avec 130.
Avant une mise à jour « Firmware », les 16 presets globaux de chaque processeur sont sauvegardés dans
$XDG_DATA_HOME/kelvo-updater/backups/KEY/YYYYMMDDTHHMMSSZ-before-update.ept (les
10 dernières par processeur sont conservées ; KEY est usb-SERIAL, le nom by-id ou le port) ; un
processeur dont la sauvegarde échoue n&apos;est pas flashé (code de sortie 1), sauf avec --no-backup.
« Service seul » ne fait pas de sauvegarde : le chargeur ne peut pas envoyer les presets. Chaque exécution est
ajoutée à $XDG_DATA_HOME/kelvo-updater/history.jsonl (voir kelvo-cli history).
--report FICHIER écrit un rapport JSON de l&apos;exécution (résultat ok, failed ou interrupted, le
dernier bloc confirmé, les heures) ; un FICHIER existant n&apos;est remplacé qu&apos;avec --yes ; un
rapport qui ne peut pas être écrit fait échouer la commande. Les blocs sont numérotés à partir de 0, comme
le processeur les numérote, dans le rapport et dans chaque message ; la ligne de progression compte
les blocs envoyés (&quot;12/60 blocks&quot;).
Code de sortie : 0 chaque processeur terminé, 1 un en échec ou le rapport non écrit,
2 usage, image ou mot de passe refusé (rien envoyé), 130 interrompu.</translation>
    </message>
    <message>
        <source>Update without saving the presets first.</source>
        <translation>Mettre à jour sans sauvegarder d&apos;abord les presets.</translation>
    </message>
    <message>
        <source>Prints one port a line: its device path and what the system says about it. Ports given with --port are listed first while their device exists (a pseudo-terminal is not enumerated).
--long prints every port&apos;s VID:PID, USB serial number, by-id name (under /dev/serial/by-id), description and the key its backups and history go by (usb-SERIAL, else the by-id name, else the port), &quot;-&quot; for what the system does not say; --json gives them as fields (vidPid, serialNumber, byId, description, key). --port usb:SERIAL names the port of that USB serial number in every command.
With --watch it goes on and prints &quot;+ PORT&quot; and &quot;- PORT&quot; as ports come and go, until Ctrl+C or --timeout S.
JSON events: port, added, removed.</source>
        <translation>Affiche un port par ligne : son chemin de périphérique et ce que le système en dit. Les ports donnés avec --port viennent en premier tant que leur périphérique existe (un pseudo-terminal n&apos;est pas énuméré).
--long affiche pour chaque port VID:PID, le numéro de série USB, le nom by-id (sous /dev/serial/by-id), la description et la clé sous laquelle sont rangés ses sauvegardes et son historique (usb-SERIAL, sinon le nom by-id, sinon le port), &quot;-&quot; pour ce que le système ne dit pas ; --json les donne sous forme de champs (vidPid, serialNumber, byId, description, key). --port usb:SERIAL désigne dans chaque commande le port de ce numéro de série USB.
Avec --watch, il continue et affiche &quot;+ PORT&quot; et &quot;- PORT&quot; quand des ports arrivent et partent, jusqu&apos;à Ctrl+C ou --timeout S.
Événements JSON : port, added, removed.</translation>
    </message>
    <message>
        <source>Show VID:PID, serial number, by-id name and key.</source>
        <translation>Afficher VID:PID, numéro de série, nom by-id et clé.</translation>
    </message>
    <message>
        <source>Lists the updates, backups and restores done so far.</source>
        <translation>Liste les mises à jour, sauvegardes et restaurations effectuées jusqu&apos;ici.</translation>
    </message>
    <message>
        <source>Every update, backup and restore by kelvo-updater or kelvo-cli adds one JSON line to $XDG_DATA_HOME/kelvo-updater/history.jsonl: the UTC time, the program, the port, the processor&apos;s key (usb-SERIAL, the by-id name or the port), the job, the image with its size, SHA-256 and type, the result (ok, failed, interrupted, cancelled), the last block or slot and the backup file. This lists them, oldest first, one a line; with --json one &quot;run&quot; event each, as stored. --port P lists the runs on that port or of the processor on it (also usb:SERIAL); --last N the last N. Lines that cannot be read are skipped and counted. A history line that cannot be written never fails the job that wrote it.
Exit status: 0 listed, 1 the history cannot be read, 2 usage.</source>
        <translation>Chaque mise à jour, sauvegarde et restauration par kelvo-updater ou kelvo-cli ajoute une ligne JSON à $XDG_DATA_HOME/kelvo-updater/history.jsonl : l&apos;heure UTC, le programme, le port, la clé du processeur (usb-SERIAL, le nom by-id ou le port), la tâche, l&apos;image avec sa taille, son SHA-256 et son type, le résultat (ok, failed, interrupted, cancelled), le dernier bloc ou emplacement et le fichier de sauvegarde. Ceci les liste, la plus ancienne d&apos;abord, une par ligne ; avec --json un événement &quot;run&quot; chacune, tel qu&apos;enregistré. --port P liste les exécutions sur ce port ou du processeur qui y est branché (aussi usb:SERIAL) ; --last N les N dernières. Les lignes illisibles sont ignorées et comptées. Une ligne d&apos;historique qui ne peut pas être écrite ne fait jamais échouer la tâche qui l&apos;a écrite.
Code de sortie : 0 listé, 1 l&apos;historique ne peut pas être lu, 2 utilisation.</translation>
    </message>
    <message>
        <source>Only the last N runs.</source>
        <translation>Seulement les N dernières exécutions.</translation>
    </message>
    <message>
        <source>For every COM port present and every --port: whether it exists, whether it opens (&quot;in use by another program&quot; when another program holds it), the USB adapter&apos;s vendor and product ID and, for adapters that need their maker&apos;s driver (FTDI, Silicon Labs CP210x, WCH CH340), which one. A CDC-ACM adapter needs no driver on Windows 10 and later. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most). The exit status is 0 whatever is found. --fix has nothing to do on Windows.</source>
        <translation>Pour chaque port COM présent et chaque --port : s&apos;il existe, s&apos;il s&apos;ouvre (« utilisé par un autre programme » quand un autre programme le tient), l&apos;identifiant de fabricant et de produit de l&apos;adaptateur USB et, pour les adaptateurs qui demandent le pilote de leur fabricant (FTDI, Silicon Labs CP210x, WCH CH340), lequel. Un adaptateur CDC-ACM n&apos;a besoin d&apos;aucun pilote à partir de Windows 10. Un port sur un serveur série (--port rfc2217://HOST:PORT ou socket://HOST:PORT) est résolu et contacté une fois (3 s au plus). Le code de sortie est 0 quoi qu&apos;il trouve. --fix n&apos;a rien à faire sous Windows.</translation>
    </message>
    <message>
        <source>Nothing to fix on Windows; says so.</source>
        <translation>Rien à corriger sous Windows ; le dit.</translation>
    </message>
    <message>
        <source>Linux only: the Mender Update Module.</source>
        <translation>Linux uniquement : le module de mise à jour Mender.</translation>
    </message>
    <message>
        <source>Not available on Windows.</source>
        <translation>Non disponible sous Windows.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>The settings file</source>
        <translation>Le fichier de réglages</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
</context>
<context>
    <name>ConnectionTest</name>
    <message>
        <source>USB Test:</source>
        <translation>Test USB :</translation>
    </message>
    <message>
        <source>USB connection OK</source>
        <translation>Connexion USB OK</translation>
    </message>
    <message>
        <source>USB Test</source>
        <translation>Test USB</translation>
    </message>
    <message>
        <source>USB not connected.</source>
        <translation>USB non connecté.</translation>
    </message>
</context>
<context>
    <name>ControlExport</name>
    <message>
        <source>No file name given for the export.</source>
        <translation>Aucun nom de fichier donné pour l&apos;export.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>Impossible d&apos;écrire %1 : c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>Impossible d&apos;écrire %1 : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is not writable.</source>
        <translation>Impossible d&apos;écrire %1 : le fichier n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 does not exist.</source>
        <translation>Impossible d&apos;écrire %1 : le dossier %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 is not writable.</source>
        <translation>Impossible d&apos;écrire %1 : le dossier %2 n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pixel ratio %2 is out of range.</source>
        <translation>Impossible d&apos;écrire %1 : le rapport de pixels %2 est hors plage.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2 x %3 pixels are too many.</source>
        <translation>Impossible d&apos;écrire %1 : %2 x %3 pixels, c&apos;est trop.</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in .png, .svg or .pdf.</source>
        <translation>Impossible d&apos;exporter vers %1 : le nom doit finir par .png, .svg ou .pdf.</translation>
    </message>
    <message>
        <source>Cannot write %1: this build has no SVG writer; export PNG or PDF</source>
        <translation>Impossible d&apos;écrire %1 : cette version ne sait pas écrire le SVG ; exportez en PNG ou PDF</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;; it must be four decimal digits.</source>
        <translation>Le réglage %1/%2 dans %3 vaut « %4 » ; il doit faire quatre chiffres décimaux.</translation>
    </message>
    <message>
        <source>The settings file</source>
        <translation>Le fichier de réglages</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be %2.</source>
        <translation>Le fichier de réglages %1 ne peut pas être %2.</translation>
    </message>
    <message>
        <source>parsed</source>
        <translation>analysé</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lu</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is %3; set the password again with kelvo-cli set-service-password (or remove the line for the factory password).</source>
        <translation>Le réglage %1 dans %2 est %3 ; redéfinissez le mot de passe avec kelvo-cli set-service-password (ou retirez la ligne pour le mot de passe d&apos;usine).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>not a password hash</source>
        <translation>pas une empreinte de mot de passe</translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;; it must be a number of seconds above 0 and up to 600.</source>
        <translation>Le réglage %1/%2 dans %3 vaut « %4 » ; il doit être un nombre de secondes supérieur à 0 et jusqu&apos;à 600.</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un fichier ordinaire</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 %2: no such file</source>
        <translation>%1 %2 : fichier introuvable</translation>
    </message>
    <message>
        <source>%1 %2 cannot be read: %3</source>
        <translation>%1 %2 ne peut pas être lu : %3</translation>
    </message>
    <message>
        <source>%1 %2 is %3; only a regular file is read</source>
        <translation>%1 %2 est %3 ; seul un fichier ordinaire est lu</translation>
    </message>
    <message>
        <source>%1 %2 is not a regular file; only a regular file is read</source>
        <translation>%1 %2 n&apos;est pas un fichier ordinaire ; seul un fichier ordinaire est lu</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 demande un nom de fichier</translation>
    </message>
    <message>
        <source>%1 %2 is a symbolic link; name the file itself (nothing is written through a link)</source>
        <translation>%1 %2 est un lien symbolique ; indiquez le fichier lui-même (rien n&apos;est écrit à travers un lien)</translation>
    </message>
    <message>
        <source>cannot write %1 %2: %3</source>
        <translation>impossible d&apos;écrire %1 %2 : %3</translation>
    </message>
    <message>
        <source>%1 %2 is %3; only a regular file is written</source>
        <translation>%1 %2 est %3 ; seul un fichier ordinaire est écrit</translation>
    </message>
    <message>
        <source>cannot write %1 %2: the folder %3 does not exist</source>
        <translation>impossible d&apos;écrire %1 %2 : le dossier %3 n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot write %1 %2: the folder %3 cannot be written (%4)</source>
        <translation>impossible d&apos;écrire %1 %2 : le dossier %3 n&apos;est pas accessible en écriture (%4)</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Could not write the file %1: it is not a regular file.</source>
        <translation>Impossible d&apos;écrire le fichier %1 : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Could not write the file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file %1 is %2 bytes long; %3 is %4 bytes.</source>
        <translation>Le fichier %1 fait %2 octets ; %3 fait %4 octets.</translation>
    </message>
    <message>
        <source>Could not read the file %1: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Image refused: %1 does not exist.</source>
        <translation>Image refusée : %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Image refused: %1 is not a regular file.</source>
        <translation>Image refusée : %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Image refused: %1 is empty (0 bytes).</source>
        <translation>Image refusée : %1 est vide (0 octet).</translation>
    </message>
    <message>
        <source>Image refused: %1 bytes need %2 blocks; the processor takes at most %3 blocks (files below %4 bytes).</source>
        <translation>Image refusée : %1 octets demandent %2 blocs ; le processeur prend au plus %3 blocs (fichiers de moins de %4 octets).</translation>
    </message>
    <message>
        <source>Image refused: cannot open %1: %2.</source>
        <translation>Image refusée : impossible d&apos;ouvrir %1 : %2.</translation>
    </message>
    <message>
        <source>Image refused: cannot read %1 completely%2.</source>
        <translation>Image refusée : impossible de lire %1 entièrement%2.</translation>
    </message>
</context>
<context>
    <name>FirmwarePanel</name>
    <message>
        <source>Update failed: %1</source>
        <translation>Échec de la mise à jour : %1</translation>
    </message>
    <message>
        <source>The update failed at %1: %2.</source>
        <translation>La mise à jour a échoué à %1 : %2.</translation>
    </message>
    <message>
        <source>No answer from the processor for %1 s at %2.</source>
        <translation>Pas de réponse du processeur depuis %1 s à %2.</translation>
    </message>
    <message>
        <source>Stop, or Try again (the port is opened anew and the update starts again).</source>
        <translation>Arrêter, ou Réessayer (le port est rouvert et la mise à jour recommence).</translation>
    </message>
    <message>
        <source>Stop leaves the update where it is; the processor waits in its loader. Try again opens the port anew and starts the update from its first block.</source>
        <translation>Arrêter laisse la mise à jour où elle en est ; le processeur attend dans son chargeur. Réessayer rouvre le port et reprend la mise à jour à son premier bloc.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>The update could not start again.</source>
        <translation>La mise à jour n&apos;a pas pu redémarrer.</translation>
    </message>
    <message>
        <source>Update started again: %1 on %2.</source>
        <translation>Mise à jour relancée : %1 sur %2.</translation>
    </message>
    <message>
        <source>Browse for update file</source>
        <translation>Choisir le fichier de mise à jour</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes, %n blocks</source>
        <translation>
            <numerusform>%1 octets, %n bloc</numerusform>
            <numerusform>%1 octets, %n blocs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Update started: %1 (%n blocks) on %2.</source>
        <translation>
            <numerusform>Mise à jour lancée : %1 (%n bloc) sur %2.</numerusform>
            <numerusform>Mise à jour lancée : %1 (%n blocs) sur %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>First browse for update file.</source>
        <translation>Choisissez d&apos;abord un fichier de mise à jour.</translation>
    </message>
    <message>
        <source>Password valid.</source>
        <translation>Mot de passe valide.</translation>
    </message>
    <message>
        <source>Service only: the processor is in its loader and cannot send its presets; the update runs without a backup.</source>
        <translation>Service seul : le processeur est dans son chargeur et ne peut pas envoyer ses presets ; la mise à jour se fait sans sauvegarde.</translation>
    </message>
    <message>
        <source>Saving the 16 Global Presets of the processor before the update…</source>
        <translation>Sauvegarde des 16 presets globaux du processeur avant la mise à jour…</translation>
    </message>
    <message>
        <source>Presets saved to %1.</source>
        <translation>Presets sauvegardés dans %1.</translation>
    </message>
    <message>
        <source>The presets could not be saved before the update: %1</source>
        <translation>Les presets n&apos;ont pas pu être sauvegardés avant la mise à jour : %1</translation>
    </message>
    <message>
        <source>The update was not started.</source>
        <translation>La mise à jour n&apos;a pas été lancée.</translation>
    </message>
    <message>
        <source>The presets of the processor could not be saved before the update:
%1

Update without a backup?</source>
        <translation>Les presets du processeur n&apos;ont pas pu être sauvegardés avant la mise à jour :
%1

Mettre à jour sans sauvegarde ?</translation>
    </message>
    <message>
        <source>&amp;Update without backup</source>
        <translation>&amp;Mettre à jour sans sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Do not update</source>
        <translation>&amp;Ne pas mettre à jour</translation>
    </message>
    <message>
        <source>The update starts again; the processor is in its loader, so its presets are not saved first.</source>
        <translation>La mise à jour redémarre ; le processeur est dans son chargeur, ses presets ne sont donc pas sauvegardés au préalable.</translation>
    </message>
    <message>
        <source>The history could not be written: %1.</source>
        <translation>L&apos;historique n&apos;a pas pu être écrit : %1.</translation>
    </message>
</context>
<context>
    <name>FirmwareProgrammer</name>
    <message>
        <source>Image refused: an update is running; the image cannot change until it has ended.</source>
        <translation>Image refusée : une mise à jour est en cours ; l&apos;image ne peut pas changer avant sa fin.</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <translation>bloc %1 sur %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>awaiting the answer to the update start; last block acknowledged: </source>
        <translation>attente de la réponse au lancement de la mise à jour ; dernier bloc confirmé : </translation>
    </message>
    <message>
        <source>polling for the loader to be ready; last block acknowledged: </source>
        <translation>interrogation du chargeur jusqu&apos;à ce qu&apos;il soit prêt ; dernier bloc confirmé : </translation>
    </message>
    <message>
        <source>transferring block %1 of %2; last block acknowledged: %3</source>
        <translation>transfert du bloc %1 sur %2 ; dernier bloc confirmé : %3</translation>
    </message>
    <message>
        <source>awaiting the end of the update after all %1 blocks</source>
        <translation>attente de la fin de la mise à jour après les %1 blocs</translation>
    </message>
    <message>
        <source>transferring; last block acknowledged: </source>
        <translation>transfert ; dernier bloc confirmé : </translation>
    </message>
    <message>
        <source>the processor asked for block %1, but the image has %2 blocks (0 to %3)</source>
        <translation>le processeur a demandé le bloc %1, mais l&apos;image a %2 blocs (0 à %3)</translation>
    </message>
    <message>
        <source>the processor ended the update before it had all blocks (%1 while %2)</source>
        <translation>le processeur a terminé la mise à jour avant d&apos;avoir tous les blocs (%1 pendant %2)</translation>
    </message>
    <message>
        <source>Update finished,please select Disconnect and close software. Please restart device after 2 minutes</source>
        <translation>Mise à jour terminée, choisissez Déconnecter et fermez le logiciel. Redémarrez l&apos;appareil après 2 minutes</translation>
    </message>
    <message>
        <source>Please connect the device firstly</source>
        <translation>Connectez d&apos;abord l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>FlashJob</name>
    <message>
        <source>no answer within %1 s while %2</source>
        <translation>pas de réponse en %1 s pendant %2</translation>
    </message>
    <message>
        <source>the update could not start</source>
        <translation>la mise à jour n&apos;a pas pu démarrer</translation>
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
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>FBC panel</source>
        <translation>Panneau FBC</translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation>Courbe de fréquence</translation>
    </message>
    <message>
        <source>Image panel</source>
        <translation>Panneau d&apos;image</translation>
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
        <translation>Vumètre</translation>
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
        <translation>ID appareil :</translation>
    </message>
    <message>
        <source>Change a new ID</source>
        <translation>Changer l&apos;ID</translation>
    </message>
    <message>
        <source>Input a new DeviceID</source>
        <translation>Saisir un nouvel ID d&apos;appareil</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>top</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>Port %1, %2</source>
        <translation>Port %1, %2</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>DeviceID %1</source>
        <translation>ID appareil %1</translation>
    </message>
    <message>
        <source>Starts a line at this port, or ends the line being drawn here</source>
        <translation>Commence un trait à ce port, ou y termine le trait en cours</translation>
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
        <translation>Entrée locale</translation>
    </message>
    <message>
        <source>Network Input</source>
        <translation>Entrée réseau</translation>
    </message>
    <message>
        <source>BGM Setting</source>
        <translation>Réglage BGM</translation>
    </message>
</context>
<context>
    <name>Kelvo::CFilterBCPanel</name>
    <message>
        <source>Filter %1</source>
        <translation>Filtre %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLFFt</name>
    <message>
        <source>Frequency plot</source>
        <translation>Courbe de fréquence</translation>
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
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Frequency %1, level %2 to %3 dB</source>
        <translation>Fréquence %1, niveau %2 à %3 dB</translation>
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
        <translation>Expandeur</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresseur</translation>
    </message>
    <message>
        <source>%1: threshold %2 of %3, ratio %4 of %5, gain %6 of %7</source>
        <translation>%1 : seuil %2 sur %3, taux %4 sur %5, gain %6 sur %7</translation>
    </message>
    <message>
        <source>Dynamics curve</source>
        <translation>Courbe de dynamique</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLineDrawer</name>
    <message>
        <source>Line from %1 to %2</source>
        <translation>Trait de %1 à %2</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Topology drawing</source>
        <translation>Dessin de topologie</translation>
    </message>
    <message>
        <source>%1 modules, %2 lines</source>
        <translation>%1 modules, %2 traits</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Topologie</translation>
    </message>
    <message>
        <source>module %1 port %2</source>
        <translation>module %1 port %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _ only)</source>
        <translation>« %1 » n&apos;est pas un simple nom de table (lettres, chiffres et _ uniquement)</translation>
    </message>
    <message>
        <source>not stored, key already taken: %1</source>
        <translation>non enregistré, clé déjà prise : %1</translation>
    </message>
    <message>
        <source>lines left out, their point lists cannot be read: %1</source>
        <translation>traits omis, leurs listes de points sont illisibles : %1</translation>
    </message>
    <message>
        <source>line %1: point list &quot;%2&quot; cannot be read</source>
        <translation>trait %1 : la liste de points « %2 » est illisible</translation>
    </message>
</context>
<context>
    <name>Kelvo::CMatrix</name>
    <message>
        <source>Routing matrix</source>
        <translation>Matrice de routage</translation>
    </message>
</context>
<context>
    <name>Kelvo::CMeter</name>
    <message>
        <source>Level meter</source>
        <translation>Vumètre</translation>
    </message>
    <message>
        <source>%1 of %2 segments</source>
        <translation>%1 segments sur %2</translation>
    </message>
</context>
<context>
    <name>Kelvo::TPNGPanel</name>
    <message>
        <source>Image panel</source>
        <translation>Panneau d&apos;image</translation>
    </message>
    <message>
        <source>Selected: shows the background picture</source>
        <translation>Sélectionné : montre l&apos;image de fond</translation>
    </message>
    <message>
        <source>Not selected: shows the foreground picture</source>
        <translation>Non sélectionné : montre l&apos;image de premier plan</translation>
    </message>
</context>
<context>
    <name>Kelvo::XLed</name>
    <message>
        <source>Status LED</source>
        <translation>LED d&apos;état</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>hover</source>
        <translation>survol</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>état %1</translation>
    </message>
</context>
<context>
    <name>KelvoDesignerPlugin</name>
    <message>
        <source>Status LED</source>
        <translation>LED d&apos;état</translation>
    </message>
    <message>
        <source>A status indicator filled with one of three colours: inactive, hover and active. Set dp_LedStatus or dp_active to choose the colour shown.</source>
        <translation>Un voyant d&apos;état rempli d&apos;une de trois couleurs : inactif, survol et actif. dp_LedStatus ou dp_active choisit la couleur affichée.</translation>
    </message>
    <message>
        <source>Routing matrix, 18 x 18</source>
        <translation>Matrice de routage, 18 x 18</translation>
    </message>
    <message>
        <source>A grid of toggle buttons routing 18 inputs to 18 outputs, with the FBC matrix and the output matrix, head and mark labels. Raises OnChange with the crosspoint the user switched.</source>
        <translation>Une grille de boutons à bascule qui route 18 entrées vers 18 sorties, avec la matrice FBC et la matrice de sortie, les libellés d&apos;en-tête et de repère. Émet OnChange avec le point de croisement que l&apos;utilisateur a basculé.</translation>
    </message>
    <message>
        <source>Ducker source and background music selection</source>
        <translation>Sélection de la source du ducker et de la musique de fond</translation>
    </message>
    <message>
        <source>Two sections of 18 channel buttons, &quot;Source Select&quot; and &quot;BGM Setting&quot;; a channel is never a source and a background music channel at once.</source>
        <translation>Deux sections de 18 boutons de canal, &quot;Source Select&quot; et &quot;BGM Setting&quot; ; un canal n&apos;est jamais source et canal de musique de fond à la fois.</translation>
    </message>
    <message>
        <source>Two-state colour button</source>
        <translation>Bouton à deux couleurs</translation>
    </message>
    <message>
        <source>A button that shows dp_selectColor while selected and dp_unSelectColor otherwise.</source>
        <translation>Un bouton qui montre dp_selectColor quand il est sélectionné et dp_unSelectColor sinon.</translation>
    </message>
    <message>
        <source>Feedback-canceller filter panel</source>
        <translation>Panneau de filtres de l&apos;anti-larsen</translation>
    </message>
    <message>
        <source>One feedback-canceller block: twelve filter indicators, a BYPASS switch, a Clear button and the Q factor choice. Call Loaded() once the panel is set up.</source>
        <translation>Un bloc anti-larsen : douze voyants de filtre, un interrupteur BYPASS, un bouton Clear et le choix du facteur Q. Appelez Loaded() une fois le panneau configuré.</translation>
    </message>
    <message>
        <source>Topology device module</source>
        <translation>Module d&apos;appareil de topologie</translation>
    </message>
    <message>
        <source>The box of one device in the topology editor: type name, name label, device ID and one LED per port. Lines of the line drawer canvas end at its ports.</source>
        <translation>La boîte d&apos;un appareil dans l&apos;éditeur de topologie : nom du type, libellé du nom, ID d&apos;appareil et une LED par port. Les traits du canevas se terminent à ses ports.</translation>
    </message>
    <message>
        <source>Topology module of the HVX family, with line selector</source>
        <translation>Module de topologie de la famille HVX, avec sélecteur de ligne</translation>
    </message>
    <message>
        <source>A device module preset for the HVX device family: device ID label hidden, the A to D line selector shown.</source>
        <translation>Un module d&apos;appareil préréglé pour la famille HVX : libellé d&apos;ID masqué, sélecteur de ligne A à D affiché.</translation>
    </message>
    <message>
        <source>Topology router module</source>
        <translation>Module routeur de topologie</translation>
    </message>
    <message>
        <source>A device module preset for the router device family: device ID label hidden.</source>
        <translation>Un module d&apos;appareil préréglé pour la famille des routeurs : libellé d&apos;ID masqué.</translation>
    </message>
    <message>
        <source>Topology line drawing canvas</source>
        <translation>Canevas de dessin des traits de topologie</translation>
    </message>
    <message>
        <source>The surface under the device modules on which connection lines are drawn between ports; saves and reads the drawing in the encrypted topology store.</source>
        <translation>La surface sous les modules d&apos;appareil sur laquelle on trace les traits de connexion entre ports ; enregistre et lit le dessin dans le stockage de topologie chiffré.</translation>
    </message>
    <message>
        <source>Two-picture image panel</source>
        <translation>Panneau à deux images</translation>
    </message>
    <message>
        <source>Shows BackGroundPicture while selected and ForeGroundPicture otherwise, stretched over the panel, with an optional border.</source>
        <translation>Montre BackGroundPicture quand il est sélectionné et ForeGroundPicture sinon, étirée sur le panneau, avec une bordure facultative.</translation>
    </message>
    <message>
        <source>Segment level meter</source>
        <translation>Vumètre à segments</translation>
    </message>
    <message>
        <source>A vertical bar of equal segments lit up to dp_value: normal, limit and clip colours from the bottom up.</source>
        <translation>Une barre verticale de segments égaux allumés jusqu&apos;à dp_value : couleurs normale, limite et saturation de bas en haut.</translation>
    </message>
    <message>
        <source>Dynamics transfer curve</source>
        <translation>Courbe de transfert de dynamique</translation>
    </message>
    <message>
        <source>The transfer curve of a gate, expander or compressor/limiter, with its threshold knee and ratio.</source>
        <translation>La courbe de transfert d&apos;un gate, d&apos;un expandeur ou d&apos;un compresseur/limiteur, avec son coude de seuil et son taux.</translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation>Courbe de fréquence</translation>
    </message>
    <message>
        <source>Plots of measured curves such as an FFT magnitude spectrum or a frequency response, on linear or logarithmic scales, with filter blocks and mouse read-out.</source>
        <translation>Tracés de courbes mesurées comme un spectre d&apos;amplitude FFT ou une réponse en fréquence, sur des échelles linéaires ou logarithmiques, avec des blocs de filtre et une lecture à la souris.</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>There is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>Il n&apos;y a pas de langue « %1 » ; les langues sont %2.</translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;, which is no language; the languages are %5.</source>
        <translation>Le réglage %1/%2 dans %3 vaut « %4 », qui n&apos;est pas une langue ; les langues sont %5.</translation>
    </message>
    <message>
        <source>The language to speak: %1 (default: the language setting of config.ini, else the system&apos;s).</source>
        <translation>La langue à parler : %1 (par défaut : le réglage de langue de config.ini, sinon celle du système).</translation>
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
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language cannot be stored in %1; it applies until the program ends.</source>
        <translation>La langue ne peut pas être enregistrée dans %1 ; elle vaut jusqu&apos;à la fin du programme.</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation>Enregistrer le journal de support</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation>Journaux (*.log *.txt)</translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation>Le journal de support n&apos;a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>Save &amp;support log…</source>
        <translation>Enregistrer le journal de &amp;support…</translation>
    </message>
</context>
<context>
    <name>NetworkPortName</name>
    <message>
        <source>%1 is not a network port (rfc2217://HOST:PORT or socket://HOST:PORT)</source>
        <translation>%1 n&apos;est pas un port réseau (rfc2217://HOST:PORT ou socket://HOST:PORT)</translation>
    </message>
    <message>
        <source>%1: no TCP port after the colon; write %2://HOST:PORT</source>
        <translation>%1 : pas de port TCP après les deux-points ; écrivez %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: the TCP port &quot;%2&quot; is not a number</source>
        <translation>%1 : le port TCP « %2 » n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1: the TCP port %2 is out of range (1 to 65535)</source>
        <translation>%1 : le port TCP %2 est hors plage (1 à 65535)</translation>
    </message>
    <message>
        <source>%1: unknown kind of port &quot;%2://&quot;; use rfc2217:// or socket://</source>
        <translation>%1 : type de port inconnu « %2:// » ; utilisez rfc2217:// ou socket://</translation>
    </message>
    <message>
        <source>%1: no host; write %2://HOST:PORT</source>
        <translation>%1 : pas d&apos;hôte ; écrivez %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: only %2://HOST:PORT is understood</source>
        <translation>%1 : seul %2://HOST:PORT est compris</translation>
    </message>
    <message>
        <source>%1: no TCP port (1 to 65535); write %2://HOST:PORT</source>
        <translation>%1 : pas de port TCP (1 à 65535) ; écrivez %2://HOST:PORT</translation>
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
        <translation>Rétablir le PIN :[%1]</translation>
    </message>
    <message>
        <source>PIN reset OK!</source>
        <translation>PIN réinitialisé !</translation>
    </message>
</context>
<context>
    <name>PortDiagnostics</name>
    <message>
        <source>Host %1 not found: check the name, or use its address.</source>
        <translation>Hôte %1 introuvable : vérifiez le nom ou utilisez son adresse.</translation>
    </message>
    <message>
        <source>The probe of %1 was stopped.</source>
        <translation>L&apos;examen de %1 a été arrêté.</translation>
    </message>
    <message>
        <source>%1 refuses connections: is the serial server running, and does its configuration serve TCP port %2?</source>
        <translation>%1 refuse les connexions : le serveur série tourne-t-il, et sa configuration sert-elle le port TCP %2 ?</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 s: is the host up, and does a firewall let TCP port %3 through?</source>
        <translation>Pas de réponse de %1 en %2 s : l&apos;hôte est-il en marche, et un pare-feu laisse-t-il passer le port TCP %3 ?</translation>
    </message>
    <message>
        <source>Cannot connect to %1: %2.</source>
        <translation>Impossible de se connecter à %1 : %2.</translation>
    </message>
    <message>
        <source>no problem found</source>
        <translation>aucun problème trouvé</translation>
    </message>
    <message>
        <source>&apos;kelvo-cli doctor --fix&apos; writes a udev rule that keeps it away from the processor&apos;s USB adapter</source>
        <translation>&apos;kelvo-cli doctor --fix&apos; écrit une règle udev qui le tient à l&apos;écart de l&apos;adaptateur USB du processeur</translation>
    </message>
    <message>
        <source>%1 does not exist: is the processor plugged in?</source>
        <translation>%1 n&apos;existe pas : le processeur est-il branché ?</translation>
    </message>
    <message>
        <source>Your user is not in the group &apos;%1&apos; that owns %2: run &apos;sudo usermod -aG %1 $USER&apos; and log in again.</source>
        <translation>Votre utilisateur n&apos;est pas dans le groupe &apos;%1&apos; propriétaire de %2 : lancez &apos;sudo usermod -aG %1 $USER&apos; et reconnectez-vous.</translation>
    </message>
    <message>
        <source>%1 (owner %2, group &apos;%3&apos;, mode %4) does not let your user read and write it.</source>
        <translation>%1 (propriétaire %2, groupe &apos;%3&apos;, mode %4) ne permet pas à votre utilisateur de le lire et de l&apos;écrire.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 n&apos;est pas un port série.</translation>
    </message>
    <message>
        <source>%1 is held by process %2 (%3).</source>
        <translation>%1 est tenu par le processus %2 (%3).</translation>
    </message>
    <message>
        <source>name unknown</source>
        <translation>nom inconnu</translation>
    </message>
    <message>
        <source>ModemManager is running and may open the port for a while after it appears; %1.</source>
        <translation>ModemManager tourne et peut ouvrir le port un moment après son apparition ; %1.</translation>
    </message>
    <message>
        <source>brltty is running and may claim USB serial adapters; remove or disable it if no braille display is used.</source>
        <translation>brltty tourne et peut s&apos;emparer des adaptateurs série USB ; retirez-le ou désactivez-le si aucune plage braille n&apos;est utilisée.</translation>
    </message>
    <message>
        <source>%1 is locked by process %2 (%3): lock file %4.</source>
        <translation>%1 est verrouillé par le processus %2 (%3) : fichier de verrou %4.</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>a single preset file</source>
        <translation>un fichier de preset unique</translation>
    </message>
</context>
<context>
    <name>PresetFrame</name>
    <message>
        <source>a preset frame is %1 bytes, not %2</source>
        <translation>une trame de preset fait %1 octets, pas %2</translation>
    </message>
    <message>
        <source>the frame does not begin with a preset frame header</source>
        <translation>la trame ne commence pas par un en-tête de trame de preset</translation>
    </message>
    <message>
        <source>the frame does not end with its terminator</source>
        <translation>la trame ne se termine pas par son terminateur</translation>
    </message>
    <message>
        <source>the frame names slot %1, not one of 0 to 15</source>
        <translation>la trame indique l&apos;emplacement %1, pas l&apos;un de 0 à 15</translation>
    </message>
    <message>
        <source>its checksum is wrong (carried %1, computed %2): the preset was damaged</source>
        <translation>sa somme de contrôle est fausse (portée %1, calculée %2) : le preset a été endommagé</translation>
    </message>
</context>
<context>
    <name>PresetManager</name>
    <message>
        <source>A firmware update is running; the list of Global Presets is fetched when it has ended.</source>
        <translation>Une mise à jour du firmware est en cours ; la liste des presets globaux sera lue à sa fin.</translation>
    </message>
    <message>
        <source>No presets of %1 were saved before an update (in %2).</source>
        <translation>Aucun preset de %1 n&apos;a été sauvegardé avant une mise à jour (dans %2).</translation>
    </message>
    <message>
        <source>Restore a saved backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>The presets saved before the updates of %1, newest first:</source>
        <translation>Les presets sauvegardés avant les mises à jour de %1, les plus récents d&apos;abord :</translation>
    </message>
    <message>
        <source>Saved backups</source>
        <translation>Sauvegardes enregistrées</translation>
    </message>
    <message>
        <source>%1 (before the update)</source>
        <translation>%1 (avant la mise à jour)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The history could not be written: %1.</source>
        <translation>L&apos;historique n&apos;a pas pu être écrit : %1.</translation>
    </message>
</context>
<context>
    <name>PresetRun</name>
    <message>
        <source>Please select a Global Preset from the List first</source>
        <translation>Choisissez d&apos;abord un preset global dans la liste</translation>
    </message>
    <message>
        <source>Save Global Presets as file</source>
        <translation>Enregistrer les presets globaux dans un fichier</translation>
    </message>
    <message>
        <source>No answer from the processor within %1 s: %2 did not arrive.</source>
        <translation>Pas de réponse du processeur en %1 s : %2 n&apos;est pas arrivé.</translation>
    </message>
    <message>
        <source>the preset names (reply 21)</source>
        <translation>les noms des presets (réponse 21)</translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 14)</source>
        <translation>le preset de l&apos;emplacement %1 (réponse 14)</translation>
    </message>
    <message>
        <source>the acknowledgement of the upload to slot %1 (reply 17)</source>
        <translation>la confirmation du chargement dans l&apos;emplacement %1 (réponse 17)</translation>
    </message>
    <message>
        <source>the writing of the reset request</source>
        <translation>l&apos;écriture de la demande de réinitialisation</translation>
    </message>
    <message>
        <source>the writing of the rename request</source>
        <translation>l&apos;écriture de la demande de renommage</translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 19)</source>
        <translation>le preset de l&apos;emplacement %1 (réponse 19)</translation>
    </message>
    <message>
        <source>the acknowledgement of slot %1 (reply 20)</source>
        <translation>la confirmation de l&apos;emplacement %1 (réponse 20)</translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1); it must end or be cancelled first.</source>
        <translation>Un transfert de presets est en cours (attente de %1) ; il doit d&apos;abord finir ou être annulé.</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Non connecté !</translation>
    </message>
    <message>
        <source>Cancelled while waiting for %1.</source>
        <translation>Annulé en attendant %1.</translation>
    </message>
    <message>
        <source>Upload single Global Preset</source>
        <translation>Charger un preset global unique</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>Chargement annulé.</translation>
    </message>
    <message>
        <source>Upload cancelled. </source>
        <translation>Chargement annulé. </translation>
    </message>
    <message>
        <source>Upload cancelled. %1 %2</source>
        <translation>Chargement annulé. %1 %2</translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation>Charger un preset global unique dans l&apos;appareil</translation>
    </message>
    <message>
        <source>Are you sure to upload single Global Preset to device?
Global Preset %1 on the processor is replaced by the preset in %2.</source>
        <translation>Voulez-vous vraiment charger un preset global unique dans l&apos;appareil ?
Le preset global %1 du processeur est remplacé par le preset de %2.</translation>
    </message>
    <message>
        <source>Reset Global Preset</source>
        <translation>Réinitialiser le preset global</translation>
    </message>
    <message>
        <source>Are you sure to reset Global Preset %1 on the processor?</source>
        <translation>Voulez-vous vraiment réinitialiser le preset global %1 du processeur ?</translation>
    </message>
    <message>
        <source>Reset of Global Preset %1 cancelled.</source>
        <translation>Réinitialisation du preset global %1 annulée.</translation>
    </message>
    <message>
        <source>Global Preset %1 reset.</source>
        <translation>Preset global %1 réinitialisé.</translation>
    </message>
    <message>
        <source>Rename of Global Preset %1 cancelled.</source>
        <translation>Renommage du preset global %1 annulé.</translation>
    </message>
    <message>
        <source>Global Preset %1 renamed to %2.</source>
        <translation>Preset global %1 renommé en %2.</translation>
    </message>
    <message>
        <source>Upload Global Presets file</source>
        <translation>Charger un fichier de presets globaux</translation>
    </message>
    <message>
        <source>Upload of all Global Presets cancelled.</source>
        <translation>Chargement de tous les presets globaux annulé.</translation>
    </message>
    <message>
        <source>Upload Global Preset file to device.</source>
        <translation>Charger un fichier de presets globaux dans l&apos;appareil.</translation>
    </message>
    <message>
        <source>Are you sure to upload Global Presets to device?
All 16 Global Presets on the processor are replaced by the presets in %1.</source>
        <translation>Voulez-vous vraiment charger les presets globaux dans l&apos;appareil ?
Les 16 presets globaux du processeur sont remplacés par les presets de %1.</translation>
    </message>
    <message>
        <source>%1 does not hold 16 presets; nothing was sent.</source>
        <translation>%1 ne contient pas 16 presets ; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot 0 from %1.</source>
        <translation>La restauration n&apos;a pas pu envoyer le preset de l&apos;emplacement 0 de %1.</translation>
    </message>
    <message>
        <source>Global Preset %1 was downloaded and not saved.</source>
        <translation>Le preset global %1 a été téléchargé mais pas enregistré.</translation>
    </message>
    <message>
        <source>Save Preset to file.</source>
        <translation>Enregistrer le preset dans un fichier.</translation>
    </message>
    <message>
        <source>Single Global Preset downloaded,are you sure to save as file ?</source>
        <translation>Preset global unique téléchargé, voulez-vous vraiment l&apos;enregistrer dans un fichier ?</translation>
    </message>
    <message>
        <source>Save single Global Preset file</source>
        <translation>Enregistrer le fichier de preset global unique</translation>
    </message>
    <message>
        <source>Global Preset %1 saved to %2.</source>
        <translation>Preset global %1 enregistré dans %2.</translation>
    </message>
    <message>
        <source>The presets of slot(s) %1 did not arrive in this download; the file would hold older or empty data for them.</source>
        <translation>Les presets des emplacements %1 ne sont pas arrivés dans ce téléchargement ; le fichier contiendrait pour eux des données anciennes ou vides.</translation>
    </message>
    <message>
        <source> Save the file anyway?</source>
        <translation> Enregistrer le fichier quand même ?</translation>
    </message>
    <message>
        <source> The file was not written.</source>
        <translation> Le fichier n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>The download does not hold 16 presets: %1. The file was not written.</source>
        <translation>Le téléchargement ne contient pas 16 presets : %1. Le fichier n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>Global Presets downloaded; no file was written.</source>
        <translation>Presets globaux téléchargés ; aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Global Presets downloaded, are you sure to save as file?</source>
        <translation>Presets globaux téléchargés, voulez-vous vraiment les enregistrer dans un fichier ?</translation>
    </message>
    <message>
        <source>All 16 Global Presets saved to %1.</source>
        <translation>Les 16 presets globaux enregistrés dans %1.</translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation>Liste des presets globaux terminée !</translation>
    </message>
    <message>
        <source>Not right preset file to exported~!</source>
        <translation>Fichier de preset à exporter incorrect !</translation>
    </message>
    <message>
        <source>The processor sent the preset of slot %1 instead of slot %2; nothing was saved.</source>
        <translation>Le processeur a envoyé le preset de l&apos;emplacement %1 au lieu de l&apos;emplacement %2 ; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Global Preset %1 uploaded from %2.</source>
        <translation>Preset global %1 chargé depuis %2.</translation>
    </message>
    <message>
        <source>The processor acknowledged slot %1 while slot %2 was awaited; the restore from %3 stopped with slots %2 to 15 not confirmed.</source>
        <translation>Le processeur a confirmé l&apos;emplacement %1 alors que l&apos;emplacement %2 était attendu ; la restauration depuis %3 s&apos;est arrêtée, emplacements %2 à 15 non confirmés.</translation>
    </message>
    <message>
        <source>All 16 Global Presets uploaded from %1.</source>
        <translation>Les 16 presets globaux chargés depuis %1.</translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot %1.</source>
        <translation>La restauration n&apos;a pas pu envoyer le preset de l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>the answer to its question</source>
        <translation>la réponse à sa question</translation>
    </message>
</context>
<context>
    <name>ProcessorSession</name>
    <message>
        <source>The processor did not answer the PIN reset within %1 s.</source>
        <translation>Le processeur n&apos;a pas répondu à la réinitialisation du PIN en %1 s.</translation>
    </message>
    <message>
        <source>update stopped at </source>
        <translation>mise à jour arrêtée à </translation>
    </message>
    <message>
        <source>The session is closing; nothing is sent.</source>
        <translation>La session se ferme ; rien n&apos;est envoyé.</translation>
    </message>
    <message>
        <source>A firmware update is running; preset transfers wait until it has ended.</source>
        <translation>Une mise à jour du firmware est en cours ; les transferts de presets attendent sa fin.</translation>
    </message>
    <message>
        <source>the session is closing</source>
        <translation>la session se ferme</translation>
    </message>
    <message>
        <source>Disconnected: the preset transfer stopped.</source>
        <translation>Déconnecté : le transfert de presets s&apos;est arrêté.</translation>
    </message>
    <message>
        <source>Closing: the preset transfer stopped.</source>
        <translation>Fermeture : le transfert de presets s&apos;est arrêté.</translation>
    </message>
    <message>
        <source>A preset transfer is running; the update can start when it has ended.</source>
        <translation>Un transfert de presets est en cours ; la mise à jour pourra démarrer à sa fin.</translation>
    </message>
    <message>
        <source>the update</source>
        <translation>la mise à jour</translation>
    </message>
    <message>
        <source>A firmware update is running; %1 waits until it has ended.</source>
        <translation>Une mise à jour du firmware est en cours ; %1 attend sa fin.</translation>
    </message>
    <message>
        <source>A preset transfer is running; %1 waits until it has ended.</source>
        <translation>Un transfert de presets est en cours ; %1 attend sa fin.</translation>
    </message>
    <message>
        <source>The connection test is waiting for its answer; %1 waits until it has ended.</source>
        <translation>Le test de connexion attend sa réponse ; %1 attend sa fin.</translation>
    </message>
    <message>
        <source>The PIN reset is waiting for its answer; %1 waits until it has ended.</source>
        <translation>La réinitialisation du PIN attend sa réponse ; %1 attend sa fin.</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>La session se ferme.</translation>
    </message>
    <message>
        <source>the connection test</source>
        <translation>le test de connexion</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>the PIN reset</source>
        <translation>la réinitialisation du PIN</translation>
    </message>
    <message>
        <source>during the update at %1; the processor stays in its loader until an update runs to the end</source>
        <translation>pendant la mise à jour à %1 ; le processeur reste dans son chargeur jusqu&apos;à ce qu&apos;une mise à jour aille à son terme</translation>
    </message>
    <message>
        <source>during the backup at slot %1 of %2; nothing was saved</source>
        <translation>pendant la sauvegarde à l&apos;emplacement %1 sur %2 ; rien n&apos;a été sauvegardé</translation>
    </message>
    <message>
        <source>during the restore at slot %1 of %2; slots %1 to %3 were not confirmed</source>
        <translation>pendant la restauration à l&apos;emplacement %1 sur %2 ; les emplacements %1 à %3 n&apos;ont pas été confirmés</translation>
    </message>
    <message>
        <source>while the list of Global Presets was read; the list was not updated</source>
        <translation>pendant la lecture de la liste des presets globaux ; la liste n&apos;a pas été mise à jour</translation>
    </message>
    <message>
        <source>during the download of Global Preset %1</source>
        <translation>pendant le téléchargement du preset global %1</translation>
    </message>
    <message>
        <source>during the upload of Global Preset %1</source>
        <translation>pendant l&apos;envoi du preset global %1</translation>
    </message>
    <message>
        <source>during the reset of Global Preset %1</source>
        <translation>pendant la réinitialisation du preset global %1</translation>
    </message>
    <message>
        <source>during the rename of Global Preset %1</source>
        <translation>pendant le renommage du preset global %1</translation>
    </message>
    <message>
        <source>during the connection test</source>
        <translation>pendant le test de connexion</translation>
    </message>
    <message>
        <source>during the PIN reset</source>
        <translation>pendant la réinitialisation du PIN</translation>
    </message>
</context>
<context>
    <name>PropertyTable</name>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Kelvo control gallery</source>
        <translation>Galerie des contrôles Kelvo</translation>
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
        <translation>Hôte : source 1, BGM Net 1</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>Expandeur</translation>
    </message>
    <message>
        <source>Compressor / limiter</source>
        <translation>Compresseur / limiteur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Threshold position</source>
        <translation>Position du seuil</translation>
    </message>
    <message>
        <source>Ratio position</source>
        <translation>Position du taux</translation>
    </message>
    <message>
        <source>threshold %1 / %2, ratio %3:1</source>
        <translation>seuil %1 / %2, taux %3:1</translation>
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
        <translation>Spectre en direct</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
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
        <translation>bloc </translation>
    </message>
    <message>
        <source>HP/LP circle</source>
        <translation>Cercle HP/LP</translation>
    </message>
    <message>
        <source>Numbered square</source>
        <translation>Carré numéroté</translation>
    </message>
    <message>
        <source>Q index </source>
        <translation>Indice Q </translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Drag: pan - Alt+drag: stretch - Ctrl+drag: zoom box - double-click: rescale - right click: place the block</source>
        <translation>Glisser : déplacer - Alt+glisser : étirer - Ctrl+glisser : cadre de zoom - double-clic : réajuster - clic droit : placer le bloc</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Bordered</source>
        <translation>Avec bordure</translation>
    </message>
    <message>
        <source>Border width </source>
        <translation>Largeur de bordure </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Compact (dp_isKPX40)</source>
        <translation>Compact (dp_isKPX40)</translation>
    </message>
    <message>
        <source>Net-to-Net lock (dp_isNetClose)</source>
        <translation>Verrou réseau à réseau (dp_isNetClose)</translation>
    </message>
    <message>
        <source>Connect a diagonal</source>
        <translation>Relier une diagonale</translation>
    </message>
    <message>
        <source>refleshControl</source>
        <translation>refleshControl</translation>
    </message>
    <message>
        <source>Live level</source>
        <translation>Niveau en direct</translation>
    </message>
    <message>
        <source>value </source>
        <translation>valeur </translation>
    </message>
    <message>
        <source>(the meter beside these controls is reversed)</source>
        <translation>(le vumètre à côté de ces contrôles est inversé)</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>All lines</source>
        <translation>Tous les traits</translation>
    </message>
    <message>
        <source>Line letter:</source>
        <translation>Lettre de ligne :</translation>
    </message>
    <message>
        <source>Cancel line</source>
        <translation>Annuler le trait</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>Enregistrer le dessin</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Load drawing</source>
        <translation>Charger le dessin</translation>
    </message>
    <message>
        <source>The drawing was not loaded and stays as it is.

%1</source>
        <translation>Le dessin n&apos;a pas été chargé et reste tel quel.

%1</translation>
    </message>
    <message>
        <source>Press a port LED to start a line, click the canvas for bends, press a matching port to finish. Drag a module by its face; double-click a line to delete it.</source>
        <translation>Appuyez sur la LED d&apos;un port pour commencer un trait, cliquez sur le canevas pour les coudes, appuyez sur un port correspondant pour finir. Faites glisser un module par sa face ; un double-clic sur un trait le supprime.</translation>
    </message>
    <message>
        <source>Edit canvas</source>
        <translation>Modifier le canevas</translation>
    </message>
    <message>
        <source>Page controls</source>
        <translation>Contrôles de la page</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Write the control to a PNG, SVG or PDF file</source>
        <translation>Écrire le contrôle dans un fichier PNG, SVG ou PDF</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>This page has no control to export.</source>
        <translation>Cette page n&apos;a pas de contrôle à exporter.</translation>
    </message>
    <message>
        <source>Export control</source>
        <translation>Exporter le contrôle</translation>
    </message>
    <message>
        <source>exported to %1</source>
        <translation>exporté vers %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>The drawing was not saved to %1.

%2</source>
        <translation>Le dessin n&apos;a pas été enregistré dans %1.

%2</translation>
    </message>
</context>
<context>
    <name>TFRenameForm</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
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
        <translation>Non connecté !</translation>
    </message>
    <message>
        <source>Manage Global Presets</source>
        <translation>Gérer les presets globaux</translation>
    </message>
    <message>
        <source>List of Global Presets</source>
        <translation>Liste des presets globaux</translation>
    </message>
    <message>
        <source>------empty------</source>
        <translation>------vide------</translation>
    </message>
    <message>
        <source>Create single Global Preset &amp;file</source>
        <translation>Créer un &amp;fichier de preset global</translation>
    </message>
    <message>
        <source>Download single Global Preset from device</source>
        <translation>Télécharger un preset global depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>&amp;Upload selected Global Preset file</source>
        <translation>&amp;Charger le fichier de preset global choisi</translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation>Charger un preset global dans l&apos;appareil</translation>
    </message>
    <message>
        <source>&amp;Reset Global Preset</source>
        <translation>&amp;Réinitialiser le preset global</translation>
    </message>
    <message>
        <source>Reset selected Global Preset</source>
        <translation>Réinitialiser le preset global choisi</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nommer</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;Save Global Presets as File</source>
        <translation>&amp;Enregistrer les presets globaux</translation>
    </message>
    <message>
        <source>Downloads all Global presets from device and creates a computer file</source>
        <translation>Télécharge tous les presets globaux de l&apos;appareil et crée un fichier sur l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Upload &amp;All Global Presets to device</source>
        <translation>Charger &amp;tous les presets globaux</translation>
    </message>
    <message>
        <source>Uploads computer file of all Global Presets to device</source>
        <translation>Charge le fichier de tous les presets globaux de l&apos;ordinateur dans l&apos;appareil</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Single download busy</source>
        <translation>Téléchargement unique en cours</translation>
    </message>
    <message>
        <source>Single upload busy</source>
        <translation>Chargement unique en cours</translation>
    </message>
    <message>
        <source>Reset busy</source>
        <translation>Réinitialisation en cours</translation>
    </message>
    <message>
        <source>Backup busy</source>
        <translation>Sauvegarde en cours</translation>
    </message>
    <message>
        <source>Restore busy</source>
        <translation>Restauration en cours</translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation>Liste des presets globaux terminée !</translation>
    </message>
    <message>
        <source>Waiting for %1 …</source>
        <translation>Attente de %1 …</translation>
    </message>
    <message>
        <source>Finish.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>The 16 Global Presets of the processor; F2 or Enter renames the selected one</source>
        <translation>Les 16 presets globaux du processeur ; F2 ou Entrée renomme celui sélectionné</translation>
    </message>
    <message>
        <source>Backup progress</source>
        <translation>Progression de la sauvegarde</translation>
    </message>
    <message>
        <source>Restore progress</source>
        <translation>Progression de la restauration</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Restore a sa&amp;ved backup…</source>
        <translation>Restaurer une sauvegarde &amp;enregistrée…</translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation>Voir les journaux…</translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1). Stop it and close the window?</source>
        <translation>Un transfert de presets est en cours (attente de %1). L&apos;arrêter et fermer la fenêtre ?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Receive log</source>
        <translation>Journal de réception</translation>
    </message>
    <message>
        <source>Send log</source>
        <translation>Journal d&apos;envoi</translation>
    </message>
    <message>
        <source>Device notes</source>
        <translation>Notes de l&apos;appareil</translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation>Voir les journaux…</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Connected to %1, but the processor is not answering</source>
        <translation>Connecté à %1, mais le processeur ne répond pas</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connecté à %1</translation>
    </message>
    <message>
        <source>An update is running (%1). Stop it?</source>
        <translation>Une mise à jour est en cours (%1). L&apos;arrêter ?</translation>
    </message>
    <message>
        <source>The processor then stays in its loader until an update runs to the end.</source>
        <translation>Le processeur reste alors dans son chargeur jusqu&apos;à ce qu&apos;une mise à jour aille à son terme.</translation>
    </message>
    <message>
        <source>A preset transfer is running. Stop it?</source>
        <translation>Un transfert de presets est en cours. L&apos;arrêter ?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>COM-p&amp;ort</source>
        <translation>P&amp;ort COM</translation>
    </message>
    <message>
        <source>B&amp;aud</source>
        <translation>B&amp;auds</translation>
    </message>
    <message>
        <source>&amp;Test USB</source>
        <translation>&amp;Test USB</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>&amp;Browse for update file</source>
        <translation>&amp;Fichier de mise à jour…</translation>
    </message>
    <message>
        <source>&amp;Firmware</source>
        <translation>F&amp;irmware</translation>
    </message>
    <message>
        <source>Ser&amp;vice only</source>
        <translation>Ser&amp;vice seul</translation>
    </message>
    <message>
        <source>&amp;Start Programming</source>
        <translation>&amp;Lancer la programmation</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info :</translation>
    </message>
    <message>
        <source>&amp;Manage Global Presets</source>
        <translation>&amp;Gérer les presets globaux</translation>
    </message>
    <message>
        <source>The update did not finish (%1): the port of the processor was lost. The program ends.</source>
        <translation>La mise à jour ne s&apos;est pas terminée (%1) : le port du processeur a été perdu. Le programme se termine.</translation>
    </message>
    <message>
        <source>there is no such port. Is the processor plugged in?</source>
        <translation>ce port n&apos;existe pas. Le processeur est-il branché ?</translation>
    </message>
    <message>
        <source>this user may not use the port, or another program holds it.</source>
        <translation>cet utilisateur ne peut pas utiliser le port, ou un autre programme le tient.</translation>
    </message>
    <message>
        <source>the port is open already.</source>
        <translation>le port est déjà ouvert.</translation>
    </message>
    <message>
        <source>it does not work as a serial port.</source>
        <translation>il ne fonctionne pas comme port série.</translation>
    </message>
    <message>
        <source>Runs on this processor</source>
        <translation>Opérations sur ce processeur</translation>
    </message>
    <message>
        <source>Save &amp;support log…</source>
        <translation>Enregistrer le journal de &amp;support…</translation>
    </message>
    <message>
        <source>The window stays open when the processor&apos;s port goes away.</source>
        <translation>La fenêtre reste ouverte quand le port du processeur disparaît.</translation>
    </message>
    <message>
        <source>No processor has been connected yet.</source>
        <translation>Aucun processeur n&apos;a encore été connecté.</translation>
    </message>
    <message>
        <source>The last runs on %1 (from %2):</source>
        <translation>Les dernières opérations sur %1 (d&apos;après %2) :</translation>
    </message>
    <message>
        <source>None yet.</source>
        <translation>Aucune pour l&apos;instant.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the history could not be read and were skipped.</source>
        <translation>
            <numerusform>%n ligne de l&apos;historique n&apos;a pas pu être lue et a été ignorée.</numerusform>
            <numerusform>%n lignes de l&apos;historique n&apos;ont pas pu être lues et ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open, not answering</source>
        <translation>Ouvert, sans réponse</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progression de la mise à jour</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossible d&apos;ouvrir %1 : %2.</translation>
    </message>
    <message>
        <source>The port %1 went away; the processor is no longer connected.</source>
        <translation>Le port %1 a disparu ; le processeur n&apos;est plus connecté.</translation>
    </message>
    <message>
        <source>The port %1 went away %2.</source>
        <translation>Le port %1 a disparu %2.</translation>
    </message>
    <message>
        <source>The window waits for the processor: once its port is back, Connect opens it again.</source>
        <translation>La fenêtre attend le processeur : dès que son port est de retour, « Connecter » le rouvre.</translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation>Enregistrer le journal de support</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation>Journaux (*.log *.txt)</translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation>Le journal de support n&apos;a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>Support log saved to %1.</source>
        <translation>Journal de support enregistré dans %1.</translation>
    </message>
    <message>
        <source>The processor is back on %1. Connect opens it.</source>
        <translation>Le processeur est de retour sur %1. « Connecter » l&apos;ouvre.</translation>
    </message>
    <message>
        <source>The update on %1 was cut short. Start it again with %2 (%3)?</source>
        <translation>La mise à jour sur %1 a été interrompue. La relancer avec %2 (%3) ?</translation>
    </message>
    <message>
        <source>Service only</source>
        <translation>Service seul</translation>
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
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Mot de passe</translation>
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
        <translation>SQLite n&apos;a pas de couche de fichiers par défaut</translation>
    </message>
    <message>
        <source>AES-256 is not available from OpenSSL</source>
        <translation>AES-256 n&apos;est pas disponible dans OpenSSL</translation>
    </message>
    <message>
        <source>SQLite refused the encrypted file layer</source>
        <translation>SQLite a refusé la couche de fichiers chiffrée</translation>
    </message>
    <message>
        <source>%1: no such database file</source>
        <translation>%1 : ce fichier de base de données n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1: an interrupted save left a journal beside it, which reading would have to roll back into the file. The file and its journal are left as they are; kelvo-cli topology recover FILE OUT rolls it back into a new file OUT.</source>
        <translation>%1 : un enregistrement interrompu a laissé un journal à côté, que la lecture devrait annuler dans le fichier. Le fichier et son journal sont laissés tels quels ; kelvo-cli topology recover FICHIER SORTIE l&apos;annule dans un nouveau fichier SORTIE.</translation>
    </message>
    <message>
        <source>Can&apos;t open or create database: %1</source>
        <translation>Impossible d&apos;ouvrir ou de créer la base de données : %1</translation>
    </message>
    <message>
        <source>%1: an interrupted save left a journal beside it; kelvo-cli topology recover FILE OUT rolls it back into a new file OUT</source>
        <translation>%1 : un enregistrement interrompu a laissé un journal à côté ; kelvo-cli topology recover FICHIER SORTIE l&apos;annule dans un nouveau fichier SORTIE</translation>
    </message>
    <message>
        <source>%1: wrong passphrase, or not a topology database</source>
        <translation>%1 : mauvaise phrase secrète, ou pas une base de données de topologie</translation>
    </message>
    <message>
        <source>%1: cannot read the database</source>
        <translation>%1 : impossible de lire la base de données</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>la base de données n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; failed</source>
        <translation>« %1 » a échoué</translation>
    </message>
    <message>
        <source>cannot prepare &quot;%1&quot;</source>
        <translation>impossible de préparer « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _ only)</source>
        <translation>« %1 » n&apos;est pas un simple nom de table (lettres, chiffres et _ uniquement)</translation>
    </message>
    <message>
        <source>the line table and the module table must have different names</source>
        <translation>la table des traits et la table des modules doivent avoir des noms différents</translation>
    </message>
    <message>
        <source>module %1 was not stored</source>
        <translation>le module %1 n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>line %1 was not stored</source>
        <translation>le trait %1 n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>a drawing of %1 modules and %2 lines is not saved; a drawing has at most %3 modules and %4 lines</source>
        <translation>un dessin de %1 modules et %2 traits n&apos;est pas enregistré ; un dessin a au plus %3 modules et %4 traits</translation>
    </message>
    <message>
        <source>module %1</source>
        <translation>module %1</translation>
    </message>
    <message>
        <source>saving module %1 failed, nothing was saved</source>
        <translation>l&apos;enregistrement du module %1 a échoué, rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>trait %1</translation>
    </message>
    <message>
        <source>saving line %1 failed, nothing was saved</source>
        <translation>l&apos;enregistrement du trait %1 a échoué, rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>saving the drawing failed, nothing was saved: %1</source>
        <translation>l&apos;enregistrement du dessin a échoué, rien n&apos;a été enregistré : %1</translation>
    </message>
    <message>
        <source>cannot read the schema</source>
        <translation>impossible de lire le schéma</translation>
    </message>
    <message>
        <source>%1: not a drawing: it has no module table %2 as the store makes it</source>
        <translation>%1 : pas un dessin : il n&apos;a pas de table des modules %2 telle que le stockage la crée</translation>
    </message>
    <message>
        <source>%1: not a drawing: it has no line table %2 as the store makes it</source>
        <translation>%1 : pas un dessin : il n&apos;a pas de table des traits %2 telle que le stockage la crée</translation>
    </message>
    <message>
        <source>counting the rows of %1 failed</source>
        <translation>le comptage des lignes de %1 a échoué</translation>
    </message>
    <message>
        <source>%1: table %2 holds %3 module rows; a drawing has at most %4</source>
        <translation>%1 : la table %2 contient %3 lignes de modules ; un dessin en a au plus %4</translation>
    </message>
    <message>
        <source>%1: table %2 holds %3 line rows; a drawing has at most %4</source>
        <translation>%1 : la table %2 contient %3 lignes de traits ; un dessin en a au plus %4</translation>
    </message>
    <message>
        <source>%1: not a drawing: its schema has %2 entries</source>
        <translation>%1 : pas un dessin : son schéma a %2 entrées</translation>
    </message>
    <message>
        <source>%1: not a drawing: it holds the %2 %3, which the store never makes</source>
        <translation>%1 : pas un dessin : il contient %2 %3, que le stockage ne crée jamais</translation>
    </message>
    <message>
        <source>table %1 has %2 columns, a module table has %3</source>
        <translation>la table %1 a %2 colonnes, une table des modules en a %3</translation>
    </message>
    <message>
        <source>table %1 has %2 columns, a line table has %3</source>
        <translation>la table %1 a %2 colonnes, une table des traits en a %3</translation>
    </message>
    <message>
        <source>table %1 holds more than %2 rows</source>
        <translation>la table %1 contient plus de %2 lignes</translation>
    </message>
    <message>
        <source>reading table %1 failed</source>
        <translation>la lecture de la table %1 a échoué</translation>
    </message>
    <message>
        <source>%1: the database is damaged</source>
        <translation>%1 : la base de données est endommagée</translation>
    </message>
    <message>
        <source>%1: a journal lies beside it; kelvo-cli topology recover rolls the interrupted save back, or remove the journal</source>
        <translation>%1 : un journal se trouve à côté ; kelvo-cli topology recover annule l&apos;enregistrement interrompu, ou supprimez le journal</translation>
    </message>
    <message>
        <source>%1: the size is not a whole number of pages</source>
        <translation>%1 : la taille n&apos;est pas un nombre entier de pages</translation>
    </message>
    <message>
        <source>deciphering %1 failed</source>
        <translation>le déchiffrement de %1 a échoué</translation>
    </message>
    <message>
        <source>enciphering for %1 failed</source>
        <translation>le chiffrement pour %1 a échoué</translation>
    </message>
    <message>
        <source>the passphrase cannot be used</source>
        <translation>la phrase secrète ne peut pas être utilisée</translation>
    </message>
    <message>
        <source>%1: no interrupted save to roll back; the file reads as it is</source>
        <translation>%1 : aucun enregistrement interrompu à annuler ; le fichier se lit tel quel</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>aucun dossier temporaire : %1</translation>
    </message>
    <message>
        <source>%1: rolled back, but the result is damaged: %2</source>
        <translation>%1 : annulé, mais le résultat est endommagé : %2</translation>
    </message>
    <message>
        <source>%1: the journal could not be rolled back</source>
        <translation>%1 : le journal n&apos;a pas pu être annulé</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1 : pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too large to be a drawing (at most %3)</source>
        <translation>%1 : %2 octets, trop grand pour être un dessin (au plus %3)</translation>
    </message>
    <message>
        <source>Can&apos;t open or create database: %1: %2</source>
        <translation>Impossible d&apos;ouvrir ou de créer la base de données : %1 : %2</translation>
    </message>
    <message>
        <source>%1: too short to be a topology database</source>
        <translation>%1 : trop court pour être une base de données de topologie</translation>
    </message>
    <message>
        <source>%1: a plain SQLite database, not an encrypted topology database</source>
        <translation>%1 : une base de données SQLite simple, pas une base de données de topologie chiffrée</translation>
    </message>
    <message>
        <source>%1: not an SQLite database</source>
        <translation>%1 : pas une base de données SQLite</translation>
    </message>
    <message>
        <source>%1: the journal beside the database cannot be read</source>
        <translation>%1 : le journal à côté de la base de données est illisible</translation>
    </message>
    <message>
        <source>%1: the journal beside the database does not belong to it (other passphrase?); both files are left as they are</source>
        <translation>%1 : le journal à côté de la base de données ne lui appartient pas (autre phrase secrète ?) ; les deux fichiers sont laissés tels quels</translation>
    </message>
</context>
<context>
    <name>WindowPresetPolicy</name>
    <message>
        <source>The file %1 already exists. Replace it?</source>
        <translation>Le fichier %1 existe déjà. Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>galleryexport</name>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>kelvo</name>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
</context>
<context>
    <name>kelvo-gallery</name>
    <message>
        <source>Kelvo control gallery: every control of the control library on a page of its own, with its properties (editable) and a log of its events.</source>
        <translation>Galerie des contrôles Kelvo : chaque contrôle de la bibliothèque sur sa propre page, avec ses propriétés (modifiables) et un journal de ses événements.</translation>
    </message>
    <message>
        <source>Open the page NAME first.</source>
        <translation>Ouvrir d&apos;abord la page NOM.</translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation>Enregistrer la fenêtre dans FICHIER et quitter.</translation>
    </message>
    <message>
        <source>no page &quot;%1&quot;; the pages are %2</source>
        <translation>pas de page « %1 » ; les pages sont %2</translation>
    </message>
    <message>
        <source>Write the page&apos;s control to FILE (.png, .svg or .pdf) and quit.</source>
        <translation>Écrire le contrôle de la page dans FICHIER (.png, .svg ou .pdf) et quitter.</translation>
    </message>
</context>
<context>
    <name>kelvo-sim</name>
    <message>
        <source>Wrote %1: a firmware image of %2 blocks (%3 bytes), to try an update with.</source>
        <translation>%1 écrit : une image de firmware de %2 blocs (%3 octets), pour essayer une mise à jour.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1: expected 16 presets and a four-digit pin</source>
        <translation>%1 : 16 presets et un PIN à quatre chiffres attendus</translation>
    </message>
    <message>
        <source>%1: preset %2 is not %3 bytes</source>
        <translation>%1 : le preset %2 ne fait pas %3 octets</translation>
    </message>
    <message>
        <source>cannot make the link %1</source>
        <translation>impossible de créer le lien %1</translation>
    </message>
    <message>
        <source>cannot create a pseudo-terminal: %1</source>
        <translation>impossible de créer un pseudo-terminal : %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>the trace holds frames of %1 ports (%2); pick one with --replay-port NAME</source>
        <translation>la trace contient des trames de %1 ports (%2) ; choisissez-en un avec --replay-port NAME</translation>
    </message>
    <message>
        <source>the trace names no port; give no --replay-port</source>
        <translation>la trace ne nomme aucun port ; ne donnez pas --replay-port</translation>
    </message>
    <message>
        <source>the trace holds no frame of port %1 (its ports: %2)</source>
        <translation>la trace ne contient aucune trame du port %1 (ses ports : %2)</translation>
    </message>
    <message>
        <source>the trace holds no frame</source>
        <translation>la trace ne contient aucune trame</translation>
    </message>
    <message>
        <source>cannot replay %1: %2</source>
        <translation>impossible de rejouer %1 : %2</translation>
    </message>
    <message>
        <source>Simulates the processor on a pseudo-terminal. The first line on stdout is the path of
the port to open (57600 8N1). Every frame received and sent is traced as hex.
Frames sent are counted from 1, unasked ones included; frames received likewise.</source>
        <translation>Simule le processeur sur un pseudo-terminal. La première ligne sur stdout est le chemin
du port à ouvrir (57600 8N1). Chaque trame reçue et envoyée est tracée en hexadécimal.
Les trames envoyées sont comptées à partir de 1, y compris les non sollicitées ; de même pour les trames reçues.</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more</source>
        <translation>--%1 demande un nombre entier de 0 ou plus</translation>
    </message>
    <message>
        <source>--%1 needs seconds (0 or more)</source>
        <translation>--%1 demande des secondes (0 ou plus)</translation>
    </message>
    <message>
        <source>--%1 %2 is the same file as --%3 %4</source>
        <translation>--%1 %2 est le même fichier que --%3 %4</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Also make a symbolic link PATH to the port.</source>
        <translation>Créer aussi un lien symbolique PATH vers le port.</translation>
    </message>
    <message>
        <source>Load the 16 presets and the PIN from FILE and save every change there.</source>
        <translation>Charger les 16 presets et le PIN depuis FILE et y enregistrer chaque modification.</translation>
    </message>
    <message>
        <source>Write the firmware image received to FILE.</source>
        <translation>Écrire l&apos;image de firmware reçue dans FILE.</translation>
    </message>
    <message>
        <source>Trace to FILE instead of stderr.</source>
        <translation>Tracer dans FILE au lieu de stderr.</translation>
    </message>
    <message>
        <source>Send GETADDR after S seconds; check the ADDRANSWER.</source>
        <translation>Envoyer GETADDR après S secondes ; vérifier l&apos;ADDRANSWER.</translation>
    </message>
    <message>
        <source>Send SIGNOFF after S seconds; check the host&apos;s SIGNOFF.</source>
        <translation>Envoyer SIGNOFF après S secondes ; vérifier le SIGNOFF de l&apos;hôte.</translation>
    </message>
    <message>
        <source>Send code 170 after S seconds (needs no answer).</source>
        <translation>Envoyer le code 170 après S secondes (sans réponse attendue).</translation>
    </message>
    <message>
        <source>Flip one byte of the Nth frame sent (its checksum fails).</source>
        <translation>Inverser un octet de la N-ième trame envoyée (sa somme de contrôle échoue).</translation>
    </message>
    <message>
        <source>Do not send the Nth frame.</source>
        <translation>Ne pas envoyer la N-ième trame.</translation>
    </message>
    <message>
        <source>Send garbage bytes before every Nth frame.</source>
        <translation>Envoyer des octets parasites avant chaque N-ième trame.</translation>
    </message>
    <message>
        <source>The garbage bytes, as hex (default 55AA).</source>
        <translation>Les octets parasites, en hexadécimal (par défaut 55AA).</translation>
    </message>
    <message>
        <source>Answer no frame received after the Nth.</source>
        <translation>Ne répondre à aucune trame reçue après la N-ième.</translation>
    </message>
    <message>
        <source>After answering the Nth frame received, close the port and exit.</source>
        <translation>Après avoir répondu à la N-ième trame reçue, fermer le port et quitter.</translation>
    </message>
    <message>
        <source>Send no frame after the Nth frame sent.</source>
        <translation>N&apos;envoyer aucune trame après la N-ième trame envoyée.</translation>
    </message>
    <message>
        <source>After sending the Nth frame, close the port and exit.</source>
        <translation>Après l&apos;envoi de la N-ième trame, fermer le port et quitter.</translation>
    </message>
    <message>
        <source>Send and take in at most N/10 bytes a second, as a real line at N baud.</source>
        <translation>Envoyer et recevoir au plus N/10 octets par seconde, comme une vraie ligne à N bauds.</translation>
    </message>
    <message>
        <source>Play the processor recorded in TRACE (of kelvo-cli --trace, kelvo-sim --trace or a support log): check each request of the host against the recorded one and send the frames recorded after it. Ends when the host closes the port: 0 when all matched, 1 at the first mismatch (told on stderr and in the trace).</source>
        <translation>Rejouer le processeur enregistré dans TRACE (de kelvo-cli --trace, kelvo-sim --trace ou d&apos;un journal d&apos;assistance) : comparer chaque requête de l&apos;hôte à celle enregistrée et envoyer les trames enregistrées après elle. Se termine quand l&apos;hôte ferme le port : 0 si tout correspond, 1 à la première différence (signalée sur stderr et dans la trace).</translation>
    </message>
    <message>
        <source>A request matches by its command alone (block contents may differ).</source>
        <translation>Une requête correspond par sa seule commande (le contenu des blocs peut différer).</translation>
    </message>
    <message>
        <source>Send the recorded frames with their recorded delays (else at once).</source>
        <translation>Envoyer les trames enregistrées avec leurs délais enregistrés (sinon immédiatement).</translation>
    </message>
    <message>
        <source>Play the frames of port NAME of a trace of several ports.</source>
        <translation>Rejouer les trames du port NAME d&apos;une trace de plusieurs ports.</translation>
    </message>
    <message>
        <source>Write a firmware image to try an update with to FILE (a new file) and exit; no processor is simulated.</source>
        <translation>Écrire une image de firmware pour essayer une mise à jour dans FILE (un nouveau fichier) et quitter ; aucun processeur n&apos;est simulé.</translation>
    </message>
    <message>
        <source>The image of --make-image fills N blocks of 1024 bytes (1 to 255, default 60).</source>
        <translation>L&apos;image de --make-image remplit N blocs de 1024 octets (1 à 255, par défaut 60).</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>--make-image needs a file name</source>
        <translation>--make-image demande un nom de fichier</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --make-image, which simulates no processor</source>
        <translation>--%1 ne peut pas être utilisé avec --make-image, qui ne simule aucun processeur</translation>
    </message>
    <message>
        <source>--blocks needs a number from 1 to %1</source>
        <translation>--blocks demande un nombre de 1 à %1</translation>
    </message>
    <message>
        <source>--blocks goes with --make-image FILE</source>
        <translation>--blocks va avec --make-image FILE</translation>
    </message>
    <message>
        <source>--replay needs a trace file</source>
        <translation>--replay demande un fichier de trace</translation>
    </message>
    <message>
        <source>--%1 goes with --replay TRACE</source>
        <translation>--%1 va avec --replay TRACE</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --replay: the trace says what the processor does</source>
        <translation>--%1 ne peut pas être utilisé avec --replay : la trace dit ce que fait le processeur</translation>
    </message>
    <message>
        <source>--garbage needs hex bytes</source>
        <translation>--garbage demande des octets en hexadécimal</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <source>%1 exists already; name a new file</source>
        <translation>%1 existe déjà ; nommez un nouveau fichier</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>kelvo-updater</name>
    <message>
        <source>Also list this port (repeatable): a pseudo-terminal, which is not found otherwise, or a port on a serial server, rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>Lister aussi ce port (répétable) : un pseudo-terminal, qui n&apos;est pas trouvé autrement, ou un port sur un serveur série, rfc2217://HOST:PORT ou socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation>Enregistrer la fenêtre dans FICHIER et quitter.</translation>
    </message>
    <message>
        <source>Kelvo updater: firmware update, Global Presets, connection test and PIN reset for the processor on a USB serial port.
The same work from a terminal: kelvo-cli. Logs: right-click in the main window and choose &quot;View logs…&quot;, or press Ctrl+L in any of its windows; &quot;Save support log…&quot; there writes the session&apos;s record for support. Trace on stderr: QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;.
When the connected processor&apos;s port disappears, the window stays, tells what was cut short and opens the processor again once it is back; with quitWhenPortLost=true in [settings] of config.ini it ends instead.
Exit status: 0 closed normally, 1 a start-up error; with quitWhenPortLost, 0 when the port disappeared, 1 when an update was cut short.</source>
        <translation>Kelvo updater : mise à jour du firmware, presets globaux, test de connexion et réinitialisation du PIN pour le processeur sur un port série USB.
Le même travail depuis un terminal : kelvo-cli. Journaux : clic droit dans la fenêtre principale puis « Voir les journaux… », ou Ctrl+L dans n&apos;importe laquelle de ses fenêtres ; « Enregistrer le journal de support… » y écrit l&apos;enregistrement de la session pour le support. Trace sur stderr : QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;.
Quand le port du processeur connecté disparaît, la fenêtre reste ouverte, indique ce qui a été interrompu et rouvre le processeur dès qu&apos;il est de retour ; avec quitWhenPortLost=true dans [settings] de config.ini, le programme se termine à la place.
Code de sortie : 0 fermé normalement, 1 une erreur au démarrage ; avec quitWhenPortLost, 0 si le port a disparu, 1 si une mise à jour a été interrompue.</translation>
    </message>
</context>
</TS>
