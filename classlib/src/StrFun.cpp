#include <gmr/StrFun.h>

namespace gmr {
} // namespace gmr
