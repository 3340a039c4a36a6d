/*
 * Opens a file through the shell and, only when that fails, shows a warning with the translated
 * failure text and one OK button.
 */
#include "common/ui/OpenWithProgram.h"

#include "common/AppTitle.h"

#include <QCoreApplication>

namespace common {

QString OpenWithProgramFailedText(const QString &path)
{
    return QCoreApplication::translate("common", "Can not open the file %1 with its associated program!").arg(path);
}

bool OpenWithProgram(const ModuleContext &ctx, QWidget *parent, const QString &path)
{
    // Success returns at once, with no message.
    if (ctx.shell.openDocument(path, parent))
        return true;
    ctx.ui.messageBox(parent, OpenWithProgramFailedText(path), InformationTitle(), platform::MsgIcon::Warning,
                      platform::MsgButtons::Ok);
    return false;
}

} // namespace common
