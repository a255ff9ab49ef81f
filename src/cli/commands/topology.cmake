# topology needs the drawing store of the control library.
target_link_libraries(kelvo-cli PRIVATE Kelvo::Controls)
