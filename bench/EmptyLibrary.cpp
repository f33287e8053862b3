// Left empty: RegistrationBench loads copies of this library as the floor of
// loading one, with nothing to relocate, initialise or register.
