// Makes the library a module.
