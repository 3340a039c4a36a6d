#pragma once

// The Image Conversion window's actions run under common::RunAction.

#include "common/ui/WindowAction.h"

namespace conversion {

using common::ActionFailure;
using common::RunAction;

// The message of actions that name none of their own.
ActionFailure GeneralFailure();

} // namespace conversion
