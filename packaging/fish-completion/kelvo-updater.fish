# fish completion for kelvo-updater
# The serial ports present, from a glob: a name is never run, and one with blanks or quotes is
# one candidate (fish quotes it when inserting); one with a line end cannot be a candidate.
function __kelvo_updater_ports
    for p in /dev/ttyUSB* /dev/ttyACM* /dev/serial/by-id/*
        string match -q -- '*'\n'*' $p; or printf '%s\n' $p
    end
end

complete -c kelvo-updater -f
complete -c kelvo-updater -l port -r -a '(__kelvo_updater_ports)' -d 'Also list this port'
complete -c kelvo-updater -s h -l help -d 'Show help'
complete -c kelvo-updater -l help-all -d 'Show help with the Qt options'
complete -c kelvo-updater -l version -d 'Show the version'
