#include <gmr/Tesslo.h>

namespace gmr {
} // namespace gmr
