#include <gmr/Common.h>

namespace gmr {
} // namespace gmr
