#pragma once

// A finished file opened with its associated program (auto browse, or the
// Browse button). When no program takes it the user is told, never left
// wondering.

#include "common/ui/ModuleContext.h"

#include <QString>

class QWidget;

namespace common {

QString OpenWithProgramFailedText(const QString &path);

// False after telling the user that nothing opened path.
bool OpenWithProgram(const ModuleContext &ctx, QWidget *parent, const QString &path);

} // namespace common
