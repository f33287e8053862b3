add_subdirectory(Gamma)
