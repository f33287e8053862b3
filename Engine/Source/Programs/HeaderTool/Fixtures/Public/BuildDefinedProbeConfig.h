// The module's own defaults, which its build overrides.
#ifndef FIXTURE_WITH_LEVEL
#define FIXTURE_WITH_LEVEL 1
#endif

#define FIXTURE_CONFIG_READ 1
