#include <gmr/ImgColor.h>

namespace gmr {
} // namespace gmr
