#pragma once

#include <QString>

namespace platform::testing {

// The private folder this test process runs in; the XDG folders point
// below it.
QString testRoot();

} // namespace platform::testing
