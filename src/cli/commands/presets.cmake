# presets, backup and restore drive the preset core.
target_link_libraries(kelvo-cli-commands PUBLIC Kelvo::Presets)
