#include <gmr/XPStyle.h>

namespace gmr {
} // namespace gmr
