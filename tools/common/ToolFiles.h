#pragma once

// Included as "tools/common/ToolFiles.h": file helpers the tools share.

#include <QFileDevice>

namespace tools {

// The permissions a file created by the user's shell would get (0666 less
// the umask), for a new output that is renamed into place.
QFileDevice::Permissions DefaultFilePermissions();

} // namespace tools
