/*
 * Gives ConversionHost's virtual destructor a single out-of-line definition.
 */
#include "conversion/engine/ConversionHost.h"

namespace conversion {

ConversionHost::~ConversionHost() = default;

} // namespace conversion
