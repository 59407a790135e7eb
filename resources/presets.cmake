# presets embedded into the modules.
