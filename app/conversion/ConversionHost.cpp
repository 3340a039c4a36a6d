/*
 * Holds only ConversionHost's defaulted destructor, defined out of line here.
 */
#include "conversion/ConversionHost.h"

namespace conversion {

ConversionHost::~ConversionHost() = default;

} // namespace conversion
