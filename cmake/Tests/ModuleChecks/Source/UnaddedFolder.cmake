# Gamma declares a module that no folder adds.
