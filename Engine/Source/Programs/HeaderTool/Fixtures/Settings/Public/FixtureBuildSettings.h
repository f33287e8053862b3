// What the modules that include this header build with, unless their build says otherwise.
#ifndef FIXTURE_WITH_WEIGHT
#define FIXTURE_WITH_WEIGHT 1
#endif

#define FIXTURE_SETTINGS_READ 1
