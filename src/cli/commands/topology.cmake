# topology needs the drawing store alone (QtCore), not the widgets of the control library. The
# store is an object library as well: its objects reach only the programs that name it
# themselves (the tests that link the commands name it too).
target_link_libraries(kelvo-cli-commands PUBLIC Kelvo::TopologyStore)
target_link_libraries(kelvo-cli PRIVATE Kelvo::TopologyStore)
