# fonts embedded into the modules.
