#pragma once
#include "options.h"

// Sets up the engine with its window (or headless), loads the start scene and
// runs until the end; the process's exit status.
int runProgram(const Options& options, const char* argv0);
