# flash, set-service-password, test and pin-reset work through the processor session.
target_link_libraries(kelvo-cli-commands PUBLIC Kelvo::Session)
