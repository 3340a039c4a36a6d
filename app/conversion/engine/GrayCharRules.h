#pragma once

// The gray-set rules every window and tool share.

#include "common/GrayCharRules.h"

namespace conversion {

using common::grayControlCharMessage;
using common::hasGrayControlChar;
using common::isGrayControlChar;

} // namespace conversion
