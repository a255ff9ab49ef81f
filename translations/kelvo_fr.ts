<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackupFile</name>
    <message>
        <source>%1 bytes instead of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1 is for slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an all-presets file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 does not hold 16 presets: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>stopped by %1 while opening %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for %2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from the processor on %1: %2 did not arrive within %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> -- answered No (give --yes to answer Yes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (did you mean --%1?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kelvo-cli [options] COMMAND [words]

Services the processor over its USB serial port.

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options for every command:
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kelvo-cli %1

%2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kelvo-cli %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name the port with --port P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this command takes one --port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is the same file as %3; an output is never a file the command reads or writes otherwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 exists; give --yes to replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by %1 at the question whether to replace %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists; not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--baud needs a positive whole number, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--timeout needs seconds from 0 to 86400, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;%2 (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (did you mean %1?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not take --%2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>word %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the command itself was done)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>test takes no words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for the answer to the USB test on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the processor on %1 did not answer the USB test within %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pin-reset takes no words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PIN reset could not be sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PIN reset answer (code 8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the password file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by %1 at the password prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no password given (no terminal to ask on; use --password-file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flash needs exactly one image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flash needs --port (one for each processor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a port is named twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--password-file goes with --service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 bytes, %3 blocks, %4, sha256 %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: done, %2 blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update is done, but the report %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by %1 during the update: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 processors failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set-service-password takes no words; the password is asked for, or read with --password-file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New service password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the two entries differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password dialog takes at most 16 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot store the password in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup takes no words; name the file with -o FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup needs -o FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restore needs one all-presets file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the restore was not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>named with --port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ports takes no words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watching ports (udev); Ctrl+C ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watching ports (polling); Ctrl+C ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by %1 on %2 while waiting for %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>within %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>because the port was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from %1: %2 did not arrive %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the slot must be a number from 0 to 15, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presets list takes no further words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presets get needs a slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presets get needs -o FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presets put needs a single preset file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presets reset needs a slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presets rename needs a slot and a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refuse empty input!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a preset name has at most 9 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a preset name holds only plain ASCII characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presets needs list, get, put, reset or rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown presets command &quot;%1&quot;%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Serial port (repeatable): a device, or a serial server&apos;s port rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate (default 57600).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One JSON object per line on stdout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds to wait for each answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer Yes to every question (and replace an existing output: -o, --report, --trace).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write every frame (hex), stage and check to FILE, with milliseconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same trace on stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves all 16 Global Presets into one all-presets file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks the processor for every preset and writes the 4832-byte all-presets file under exactly the name given (by convention NAME.ept). An existing FILE is replaced only with --yes or after a question on a terminal; otherwise, and for anything but a regular file, exit status 2 before anything is sent. The file is written only when every slot arrived and each reply is a preset that restore would take; otherwise exit status 1 and FILE is left as it was. Each reply is awaited for --timeout S (5 s).
Exit status: 0 written, 1 no answer or not written, 2 usage, 130 interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploads an all-presets file into the processor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends the 16 presets of FILE slot by slot, each after the processor has acknowledged the one before. A file that is not 16 sound presets (size, headers, slots 0 to 15 in order, checksums) is refused with exit status 2 before anything is sent. Each acknowledgement is awaited for --timeout S (5 s); --yes answers the question (without a terminal and without --yes nothing is sent: exit status 1).
Exit status: 0 all 16 acknowledged, 1 no answer or not confirmed, 2 usage or bad file, 130 interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests the connection (&quot;Test USB&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends USBTEST and waits for the processor&apos;s answer, 1 s unless --timeout S says otherwise.
Exit status 0 when it answered, 1 when not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resets the processor&apos;s PIN to the default PIN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends PINRESET with the digits of the defaultPin setting (config.ini, section [settings], 6874 when not set; any other value than four digits, or a settings file that cannot be read, is refused with exit status 2, nothing sent) and waits for the answer, 5 s unless --timeout S says otherwise. --config FILE reads the settings from FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file (default: config.ini).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Says what could keep each serial port from opening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For every serial port present and every --port: whether the device exists, whether your user may read and write it (its group), which other processes hold it open, and whether ModemManager or brltty is running. Only processes whose descriptors you may read are searched, so run it with sudo to see every holder. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most); a server set to drop its old user for a new one ends a session in progress. The exit status is 0 whatever is found.

For each USB serial adapter it also shows the udev rule that --fix writes into /etc/udev/rules.d/ (as root; otherwise it prints the sudo line to run): the adapter&apos;s vendor and product ID from sysfs, TAG+=&quot;uaccess&quot; (the user at the seat may use the port), ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; (ModemManager leaves it alone), GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;. udev then reloads its rules (udevadm control --reload, udevadm trigger). A file there with another rule is replaced only with --yes. --fix takes the adapters named with --port, else every one present; a pseudo-terminal or a serial server&apos;s port has no USB IDs and is refused (exit status 2). With --fix the exit status is 0 when the rules are in place, 1 when they could not be written or loaded, 2 when a port has no adapter.
KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR and KELVO_UDEVADM replace /sys, /etc/udev/rules.d and udevadm (for tests).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the udev rule for each USB serial adapter and reload udev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the service password from the first line of FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes a firmware image into one or more processors.</source>
        <translation type="unfinished"></translation>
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
--report FILE writes a JSON record of the run (result ok, failed or interrupted, the
last block acknowledged, times); an existing FILE is replaced only with --yes; a
report that cannot be written fails the command. Blocks are numbered from 0, as the
processor numbers them, in the report and in every message; the progress line counts
the blocks sent (&quot;12/60 blocks&quot;).
Exit status: 0 every processor done, 1 one failed or the report was not written,
2 usage, image or password refused (nothing sent), 130 interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Service only&quot; update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a JSON record to FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes the password of the &quot;Service only&quot; update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new password is asked for twice on the terminal without echo, or read
from the first line of --password-file. Only a salted hash is stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Mender Update Module kelvo-processor and its inventory.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the serial ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints one port a line: its device path and what the system says about it. Ports given with --port are listed first while their device exists (a pseudo-terminal is not enumerated).
With --watch it goes on and prints &quot;+ PORT&quot; and &quot;- PORT&quot; as ports come and go, until Ctrl+C or --timeout S.
JSON events: port, added, removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow ports as they come and go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists, downloads, uploads, resets and renames single Global Presets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list            the 16 presets as &quot;000.&quot; to &quot;015.&quot; with their names; with --json each slot&apos;s name and the four bytes after it
get SLOT -o F   downloads the preset of SLOT (0-15) into the single preset file F (317 bytes, by convention NAME.preset), written under exactly that name; an existing F is replaced only with --yes or after a question on a terminal, else exit status 2 before anything is sent
put F           uploads the single preset file F into the slot named inside it; asks first (--yes); a file that is not a sound preset (size, header, slot, checksum) is refused with exit status 2 before anything is sent
reset SLOT      resets the preset of SLOT
rename SLOT N   renames the preset of SLOT to N (at most 9 characters, upper case)
Each wait for the processor is bounded by --timeout S (5 s); --yes answers the questions.
Exit status: 0 done, 1 no answer or the file could not be written, 2 usage or bad file, 130 interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads, checks and re-keys a topology drawing file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dump FILE: prints the module rows, then the line rows, one a line (JSON events module and line with --json).
check FILE: deciphers the file and runs SQLite&apos;s integrity check; exit status 1 when the file is damaged.
rekey IN OUT: writes IN, read under the passphrase, to OUT under the new passphrase; with the same passphrase OUT is a verbatim copy. OUT is never IN nor any other file named (exit status 2); an existing OUT is replaced only with --yes or after a question on a terminal, written beside it and renamed into place, and never through a symbolic link.
The passphrase is the topology/passphrase setting of the config file (default built in), or the first line of --passphrase-file; the new one the first line of --new-passphrase-file, else the setting. Passphrases are never taken from the command line.
A new passphrase that is empty is refused (it would write the drawing unenciphered).
Files to read must be regular files; an empty file is not a drawing.
Exit status: 0 done (check: no damage), 1 damaged (check) or not written (rekey), 2 a file that cannot be opened as a drawing (missing, not a regular file, empty, wrong passphrase, not a drawing) or another usage error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the passphrase from the first line of FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rekey: the new passphrase, first line of FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dump: line table (default LineTable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dump: module table (default DeviceModTable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts a trace into a capture for Wireshark and tshark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRACE is a trace of kelvo-cli --trace, kelvo-sim --trace or the window&apos;s support log. OUT gets a pcapng capture: one interface per port (link type USER0, named after the port), one packet per frame, outbound when the host sent it and inbound when the processor did, time from the trace&apos;s milliseconds. An existing OUT is replaced only with --yes; OUT is never the trace itself. The Lua dissector of kelvo-tools (kelvo.lua) decodes the frames: wireshark -X lua_script:kelvo.lua OUT.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionTest</name>
    <message>
        <source>USBTEST answer without a waiting test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB connection OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB not connected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Is the processor plugged in?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Is it a serial port?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Could not write the file %1: it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is %2 bytes long; %3 is %4 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Image refused: %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image refused: %1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image refused: %1 is empty (0 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image refused: %1 bytes need %2 blocks; the processor takes at most %3 blocks (files below %4 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image refused: cannot open %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image refused: cannot read %1 completely%2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwarePanel</name>
    <message>
        <source>Update failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update failed at %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the processor for %1 s at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop, or Try again (the port is opened anew and the update starts again).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop leaves the update where it is; the processor waits in its loader. Try again opens the port anew and starts the update from its first block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update could not start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update started again: %1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for update file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes, %n blocks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Update started: %1 (%n blocks) on %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>First browse for update file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareProgrammer</name>
    <message>
        <source>Image refused: an update is running; the image cannot change until it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect the device firstly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>awaiting the answer to the update start; last block acknowledged: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polling for the loader to be ready; last block acknowledged: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transferring block %1 of %2; last block acknowledged: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>awaiting the end of the update after all %1 blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transferring; last block acknowledged: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the processor asked for block %1, but the image has %2 blocks (0 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1 of %2 asked for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the processor ended the update before it had all blocks (%1 while %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update finished,please select Disconnect and close software. Please restart device after 2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlashJob</name>
    <message>
        <source>no answer within %1 s while %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update could not start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GalleryPage</name>
    <message>
        <source>Ducker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FBC panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topology</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kelvo::CDeveModule</name>
    <message>
        <source>Port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change a new ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input a new DeviceID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kelvo::CDuckerControl</name>
    <message>
        <source>Ducker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BGM Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kelvo::CFilterBCPanel</name>
    <message>
        <source>Filter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kelvo::CLFFt</name>
    <message>
        <source>Frequency %1 to %2, level %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kelvo::CLimitDGSlider</name>
    <message>
        <source>Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: threshold %2 of %3, ratio %4 of %5, gain %6 of %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamics curve</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kelvo::CLineDrawer</name>
    <message>
        <source>module %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 port %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topology drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 modules, %2 lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kelvo::CMatrix</name>
    <message>
        <source>Routing matrix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kelvo::CMeter</name>
    <message>
        <source>Level meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 segments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kelvo::XLed</name>
    <message>
        <source>Status LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KelvoDesignerPlugin</name>
    <message>
        <source>Status LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A status indicator filled with one of three colours: inactive, hover and active. Set dp_LedStatus or dp_active to choose the colour shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing matrix, 18 x 18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid of toggle buttons routing 18 inputs to 18 outputs, with the FBC matrix and the output matrix, head and mark labels. Raises OnChange with the crosspoint the user switched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ducker source and background music selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two sections of 18 channel buttons, &quot;Source Select&quot; and &quot;BGM Setting&quot;; a channel is never a source and a background music channel at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-state colour button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A button that shows dp_selectColor while selected and dp_unSelectColor otherwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback-canceller filter panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One feedback-canceller block: twelve filter indicators, a BYPASS switch, a Clear button and the Q factor choice. Call Loaded() once the panel is set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topology device module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box of one device in the topology editor: type name, name label, device ID and one LED per port. Lines of the line drawer canvas end at its ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topology module of the HVX family, with line selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A device module preset for the HVX device family: device ID label hidden, the A to D line selector shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topology router module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A device module preset for the router device family: device ID label hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topology line drawing canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The surface under the device modules on which connection lines are drawn between ports; saves and reads the drawing in the encrypted topology store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-picture image panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows BackGroundPicture while selected and ForeGroundPicture otherwise, stretched over the panel, with an optional border.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment level meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A vertical bar of equal segments lit up to dp_value: normal, limit and clip colours from the bottom up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamics transfer curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer curve of a gate, expander or compressor/limiter, with its threshold knee and ratio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots of measured curves such as an FFT magnitude spectrum or a frequency response, on linear or logarithmic scales, with filter blocks and mouse read-out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>There is no language &quot;%1&quot;; the languages are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;, which is no language; the languages are %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language to speak: %1 (default: the language setting of config.ini, else the system&apos;s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language cannot be stored in %1; it applies until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save support log…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinReset</name>
    <message>
        <source>PIN reset OK!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default PIN:[%1]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>a single preset file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 does not hold a preset: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetFrame</name>
    <message>
        <source>a preset frame is %1 bytes, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frame does not begin with a preset frame header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frame does not end with its terminator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frame names slot %1, not one of 0 to 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its checksum is wrong (carried %1, computed %2): the preset was damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetManager</name>
    <message>
        <source>A firmware update is running; the list of Global Presets is fetched when it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetRun</name>
    <message>
        <source>Please select a Global Preset from the List first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Global Presets as file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the processor within %1 s: %2 did not arrive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset names (reply 21)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 14)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the acknowledgement of the upload to slot %1 (reply 17)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the writing of the reset request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the writing of the rename request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 19)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the acknowledgement of slot %1 (reply 20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1); it must end or be cancelled first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled while waiting for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload single Global Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload cancelled. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload cancelled. %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to upload single Global Preset to device?
Global Preset %1 on the processor is replaced by the preset in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Global Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to reset Global Preset %1 on the processor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset of Global Preset %1 cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Preset %1 reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename of Global Preset %1 cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Preset %1 renamed to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Global Presets file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload of all Global Presets cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Global Preset file to device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to upload Global Presets to device?
All 16 Global Presets on the processor are replaced by the presets in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not hold 16 presets; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot 0 from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Preset %1 was downloaded and not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset to file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Global Preset downloaded,are you sure to save as file ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save single Global Preset file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Preset %1 saved to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets of slot(s) %1 did not arrive in this download; the file would hold older or empty data for them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Save the file anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The file was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download does not hold 16 presets: %1. The file was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Presets downloaded; no file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Presets downloaded, are you sure to save as file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All 16 Global Presets saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not right preset file to exported~!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The processor sent the preset of slot %1 instead of slot %2; nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Preset %1 uploaded from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The processor acknowledged slot %1 while slot %2 was awaited; the restore from %3 stopped with slots %2 to 15 not confirmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All 16 Global Presets uploaded from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessorSession</name>
    <message>
        <source>The processor did not answer the PIN reset within %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update stopped at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session is closing; nothing is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A firmware update is running; preset transfers wait until it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session is closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected: the preset transfer stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing: the preset transfer stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset transfer is running; the update can start when it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A firmware update is running; %1 waits until it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset transfer is running; %1 waits until it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection test is waiting for its answer; %1 waits until it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PIN reset is waiting for its answer; %1 waits until it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PIN reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyTable</name>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>ID %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvo control gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RefleshControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host: source 1, BGM Net 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressor / limiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>threshold %1 / %2, ratio %3:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RefleshFiltersStatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setFilterStatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP/LP circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q index </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag: pan - Alt+drag: stretch - Ctrl+drag: zoom box - double-click: rescale - right click: place the block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bordered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border width </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact (dp_isKPX40)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net-to-Net lock (dp_isNetClose)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect a diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refleshControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the meter beside these controls is reversed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line letter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing was not loaded and stays as it is.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a port LED to start a line, click the canvas for bends, press a matching port to finish. Drag a module by its face; double-click a line to delete it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit canvas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFRenameForm</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refuse empty input!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFSaveLoad</name>
    <message>
        <source>Not connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Global Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Global Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>------empty------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create single Global Preset &amp;file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download single Global Preset from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upload selected Global Preset file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Global Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset selected Global Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Global Presets as File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads all Global presets from device and creates a computer file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload &amp;All Global Presets to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploads computer file of all Global Presets to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single download busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single upload busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %1 …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Receive log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save support log…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to %1, but the processor is not answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such port. Is the processor plugged in?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this user may not use the port, or another program holds it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port is open already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not work as a serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update is running (%1). Stop it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The processor then stays in its loader until an update runs to the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset transfer is running. Stop it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM-p&amp;ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;aud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse for update file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ser&amp;vice only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manage Global Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update did not finish (%1): the port of the processor was lost. The program ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPwdForm</name>
    <message>
        <source>Please enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowPresetPolicy</name>
    <message>
        <source>The file %1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo-gallery</name>
    <message>
        <source>Kelvo control gallery: every control of the control library on a page of its own, with its properties (editable) and a log of its events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the page NAME first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no page &quot;%1&quot;; the pages are %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo-updater</name>
    <message>
        <source>Kelvo updater: firmware update, Global Presets, connection test and PIN reset for the processor on a USB serial port.
The same work from a terminal: kelvo-cli. Logs: right-click in the main window and choose &quot;View logs…&quot;, or press Ctrl+L in any of its windows; &quot;Save support log…&quot; there writes the session&apos;s record for support. Trace on stderr: QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;.
Exit status: 0 closed normally, 1 a start-up error; the program also ends by itself when the connected processor&apos;s port disappears: status 0, or 1 when an update was cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also list this port (repeatable): a pseudo-terminal, which is not found otherwise, or a port on a serial server, rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
