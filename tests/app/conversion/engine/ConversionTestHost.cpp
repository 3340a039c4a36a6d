/*
 * Lists the files matching TessloTempFile* still in platform::Paths::windowsDir(), counting files
 * only.
 */
#include "ConversionTestHost.h"

#include <platform/Paths.h>

#include <QDir>

namespace conversion::testing {

QStringList leftoverScratchFiles()
{
    return QDir(platform::Paths::windowsDir()).entryList({QStringLiteral("TessloTempFile*")}, QDir::Files);
}

} // namespace conversion::testing
