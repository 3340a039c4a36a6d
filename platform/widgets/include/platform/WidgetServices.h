#pragma once

#include <platform/Export.h>

namespace platform {

// Installs the real dialogs (QtUi) and the widget style of the common
// controls: what a program with windows does once at start.
PLATFORM_EXPORT void InstallWidgetServices();
// Only the style part, for programs that keep another Ui (tests).
PLATFORM_EXPORT void InstallWidgetStyle();

} // namespace platform
