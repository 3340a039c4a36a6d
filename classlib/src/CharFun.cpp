#include <gmr/CharFun.h>

namespace gmr {
} // namespace gmr
