#pragma once

// What every fuzz target shares: a headless Qt application created once, a
// private scratch folder, and the program's file-encoding check.

#include <QString>

namespace fuzz {

// Call from LLVMFuzzerInitialize.
void startQt(int *argc, char ***argv);
// A folder of this process that lives as long as the process.
QString scratchFolder();

} // namespace fuzz
