#pragma once

// Included as "tools/common/ToolTerminal.h".

#include <QSize>
#include <QString>

#include <optional>

namespace tools {

// Columns and rows of the terminal that `output` ("-": standard output, or
// a device such as /dev/tty) is; nothing when it is no terminal. The size
// is the window's, else COLUMNS and LINES, else 80 x 24.
std::optional<QSize> TerminalSize(const QString &output);

// The whole number above 0 that the environment variable `name` (such as
// COLUMNS) holds; else `fallback`.
int EnvironmentCount(const char *name, int fallback);

} // namespace tools
