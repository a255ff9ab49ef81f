# fish completion for kelvo-cli. Options may stand before or after the command word.
set -l commands backup doctor flash help pin-reset ports presets restore set-service-password test topology trace mender

# The serial ports present, from a glob: a name is never run, and one with blanks or quotes is
# one candidate (fish quotes it when inserting); one with a line end cannot be a candidate.
function __kelvo_cli_ports
    for p in /dev/ttyUSB* /dev/ttyACM* /dev/serial/by-id/*
        string match -q -- '*'\n'*' $p; or printf '%s\n' $p
    end
end

complete -c kelvo-cli -f
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a backup -d 'All 16 presets into one file'
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a doctor -d 'What could keep each port from opening'
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a flash -d 'Write a firmware image'
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a help -d 'Help on a command'
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a pin-reset -d 'The PIN back to the default PIN'
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a ports -d 'The serial ports present'
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a presets -d 'Single Global Presets'
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a restore -d 'Upload an all-presets file'
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a set-service-password -d 'Change the service password'
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a test -d 'Connection test'
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a topology -d 'Topology drawing files'
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a trace -d 'A trace as a pcapng capture'
complete -c kelvo-cli -n "not __fish_seen_subcommand_from $commands" -a mender -d 'The Mender Update Module states'
complete -c kelvo-cli -n "__fish_seen_subcommand_from trace; and not __fish_seen_subcommand_from to-pcapng" -a 'to-pcapng'
complete -c kelvo-cli -n "__fish_seen_subcommand_from help; and not __fish_seen_subcommand_from (string match -v help -- $commands)" -a "$commands"
complete -c kelvo-cli -n "__fish_seen_subcommand_from presets; and not __fish_seen_subcommand_from list get put reset rename" -a 'list get put reset rename'
complete -c kelvo-cli -n "__fish_seen_subcommand_from topology; and not __fish_seen_subcommand_from dump check rekey recover example" -a 'dump check rekey recover example'
# Files: the image, the file to restore or put, the drawing.
complete -c kelvo-cli -n "__fish_seen_subcommand_from flash restore put dump check rekey recover to-pcapng" -F

# Options for every command.
complete -c kelvo-cli -l port -r -a '(__kelvo_cli_ports)' -d 'Serial port, rfc2217://HOST:PORT or socket://HOST:PORT'
complete -c kelvo-cli -l baud -x -a '9600 19200 38400 57600 115200' -d 'Baud rate (default 57600)'
complete -c kelvo-cli -l json -d 'One JSON object per line on stdout'
complete -c kelvo-cli -l timeout -x -d 'Seconds to wait for each answer'
complete -c kelvo-cli -l yes -d 'Answer Yes to every question'
complete -c kelvo-cli -l trace -r -F -d 'Write every frame, stage and check to FILE'
complete -c kelvo-cli -s v -l verbose -d 'The same trace on stderr'
complete -c kelvo-cli -s h -l help -d 'Show help'
complete -c kelvo-cli -l version -d 'Show the version'
# A command's own options.
complete -c kelvo-cli -n "__fish_seen_subcommand_from backup presets" -s o -l output -r -F -d 'The file to save to'
complete -c kelvo-cli -n "__fish_seen_subcommand_from pin-reset flash set-service-password topology" -l config -r -F -d 'Settings file'
complete -c kelvo-cli -n "__fish_seen_subcommand_from flash set-service-password" -l password-file -r -F -d 'The service password, first line of FILE'
complete -c kelvo-cli -n "__fish_seen_subcommand_from flash" -l report -r -F -d 'Write a JSON record of the run to FILE'
complete -c kelvo-cli -n "__fish_seen_subcommand_from flash" -l service -d '"Service only" update'
complete -c kelvo-cli -n "__fish_seen_subcommand_from ports" -l watch -d 'Follow ports as they come and go'
complete -c kelvo-cli -n "__fish_seen_subcommand_from doctor" -l fix -d 'Write the udev rule for each USB serial adapter'
complete -c kelvo-cli -n "__fish_seen_subcommand_from doctor" -l unfix -d 'Remove the udev rules --fix wrote'
complete -c kelvo-cli -n "__fish_seen_subcommand_from topology" -l passphrase-file -r -F -d 'The passphrase, first line of FILE'
complete -c kelvo-cli -n "__fish_seen_subcommand_from topology" -l new-passphrase-file -r -F -d 'rekey: the new passphrase, first line of FILE'
complete -c kelvo-cli -n "__fish_seen_subcommand_from topology" -l line-table -x -d 'dump: line table'
complete -c kelvo-cli -n "__fish_seen_subcommand_from topology" -l module-table -x -d 'dump: module table'
