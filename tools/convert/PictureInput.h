#pragma once

// Reading the picture of one conversion: a file or standard input, then
// scaled to the wanted number of cells.

#include <platform/Surface.h>

#include <QSize>
#include <QString>

namespace convert {

// Loads `input` ("-" for standard input) into `picture`; on failure returns
// the reason, else an empty text. With `cells` (as for ScaleToCells) a large
// JPEG may be decoded at a smaller size, never below twice the cells. With
// `samples` set, `cells` counts samples that are averaged further: the
// decode keeps at least that many.
QString LoadPicture(const QString &input, platform::Surface &picture, QSize cells = QSize(), double cellAspect = 1.0,
                    bool samples = false);

// Scales the picture to `cells` (a side of 0 follows its proportions,
// shown in cells `cellAspect` times as tall as wide). Nothing when cells is
// not valid (no --size-cells).
void ScaleToCells(platform::Surface &picture, QSize cells, double cellAspect);

} // namespace convert
