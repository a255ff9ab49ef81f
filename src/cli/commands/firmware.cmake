# flash and set-service-password need the firmware core.
target_link_libraries(kelvo-cli PRIVATE Kelvo::Firmware)
