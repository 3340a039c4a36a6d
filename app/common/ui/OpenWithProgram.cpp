#include "common/ui/OpenWithProgram.h"

#include "common/AppTitle.h"

namespace common {

QString OpenWithProgramFailedText(const QString &path)
{
    return QStringLiteral("Can not open the file ") + path + QStringLiteral(" with its associated program!");
}

bool OpenWithProgram(const ModuleContext &ctx, QWidget *parent, const QString &path)
{
    if (ctx.shell.openDocument(path, parent))
        return true;
    ctx.ui.messageBox(parent, OpenWithProgramFailedText(path), InformationTitle(), platform::MsgIcon::Warning,
                      platform::MsgButtons::Ok);
    return false;
}

} // namespace common
