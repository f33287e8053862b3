// A source, but none that makes the library a module.
