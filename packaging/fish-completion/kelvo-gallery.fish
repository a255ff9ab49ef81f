# fish completion for kelvo-gallery
complete -c kelvo-gallery -f
complete -c kelvo-gallery -l page -x -a "LED Matrix Ducker 'FBC panel' Topology Meter Dynamics 'Frequency plot' 'Image panel'" -d 'Open the page NAME first'
complete -c kelvo-gallery -l screenshot -r -F -d 'Save the window to FILE and quit'
complete -c kelvo-gallery -l export -r -F -d 'Write the control of the page to FILE and quit'
complete -c kelvo-gallery -s h -l help -d 'Show help'
complete -c kelvo-gallery -l help-all -d 'Show help with the Qt options'
complete -c kelvo-gallery -l version -d 'Show the version'
