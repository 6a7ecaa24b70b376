// The program's own resource script, compiled in as text (generated from
// resources/compcalc.rc by the build).
#pragma once

extern const char* const compiledresourcescript;
