#pragma once

#include <platform/Export.h>

#include <QImage>
#include <QIODevice>
#include <QImageReader>

#include <vector>

namespace platform {

// At most this many entries of an icon file are looked at, so a file that
// lists 65,535 entries costs no more than a normal one.
constexpr int kMaxIconEntries = 256;

// The entries of the icon file at the device's position in the order to try
// them: largest picture first (the first listed wins a tie), judged from each
// entry's own header without decoding any pixels. Empty when the device holds
// no icon directory. The device's position is left as it was.
PLATFORM_EXPORT std::vector<int> iconEntriesLargestFirst(QIODevice &device);

// The largest picture of the icon that `reader` reads: only the chosen entry
// is decoded; a broken one gives way to the next largest, a few at most.
PLATFORM_EXPORT QImage readLargestIcon(QImageReader &reader);

} // namespace platform
