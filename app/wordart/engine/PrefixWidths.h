#pragma once

#include <QFont>
#include <QStringList>

#include <vector>

namespace wordart {

// The width in pixels of each prefix of a one-line text (the first 1, 2,
// ... characters), each as the font measures that prefix drawn alone.
std::vector<int> MeasurePrefixWidths(const QFont &font, const QString &text, const QStringList &chars);

} // namespace wordart
