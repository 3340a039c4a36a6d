#pragma once

// Whether an add-in's program can be started. No widgets here.

#include <QString>

namespace addins {

enum class ProgramState { Missing, NotExecutable, Ready };

// An empty path, a missing file and a folder are Missing.
ProgramState CheckProgram(const QString &path);

} // namespace addins
