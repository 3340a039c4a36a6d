#include <gmr/clsINI.h>

namespace gmr {
} // namespace gmr
