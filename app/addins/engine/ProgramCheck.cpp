/*
 * Asks QFileInfo whether the path names a regular file and, if so, whether it may be executed,
 * which gives Missing, NotExecutable or Ready.
 */
#include "addins/engine/ProgramCheck.h"

#include <QFileInfo>

namespace addins {

ProgramState CheckProgram(const QString &path)
{
    if (path.isEmpty())
        return ProgramState::Missing;
    const QFileInfo info(path);
    if (!info.isFile())
        return ProgramState::Missing;
    return info.isExecutable() ? ProgramState::Ready : ProgramState::NotExecutable;
}

} // namespace addins
