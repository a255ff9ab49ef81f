# topology needs the drawing store alone (QtCore), not the widgets of the control library.
target_link_libraries(kelvo-cli PRIVATE Kelvo::TopologyStore)
