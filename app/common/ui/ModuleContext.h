#pragma once

// What a module's start-up gets from the program: the shared state and the
// services its windows talk through.

#include "common/SharedSettings.h"

#include <platform/Shell.h>
#include <platform/Ui.h>

namespace common {

struct ModuleContext {
    SharedSettings &settings;
    platform::Ui &ui;
    platform::Shell &shell;
};

} // namespace common
