#include "common/RunHost.h"

namespace common {

RunHost::~RunHost() = default;

} // namespace common
