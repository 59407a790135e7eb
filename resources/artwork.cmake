# artwork embedded into the modules.
