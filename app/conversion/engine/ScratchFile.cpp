/*
 * Wraps a QTemporaryFile whose name is fixed only by create, and removes the file when the object
 * is destroyed.
 */
#include "conversion/engine/ScratchFile.h"

#include <platform/Paths.h>

namespace conversion {

ScratchFile::ScratchFile()
{
    file_.setFileTemplate(platform::Paths::windowsDir() + QStringLiteral("/TessloTempFileXXXXXX.tmprtf"));
    file_.setAutoRemove(true);
}

ScratchFile::~ScratchFile() { remove(); }

bool ScratchFile::create()
{
    // QTemporaryFile opens with O_CREAT | O_EXCL and mode 0600.
    return file_.open();
}

void ScratchFile::remove()
{
    if (file_.isOpen())
        file_.close();
    // A file that was never opened has no name yet, so there is nothing to delete.
    if (!file_.fileName().isEmpty())
        file_.remove();
}

} // namespace conversion
