#pragma once

// The image editor's effects on pictures. Every run shares one frame: the
// host's progress strip advances per row with "Handling the image:N%" in
// its status text, the host's stop request ends the row loops that test it,
// and the run ends with "State:Idle :)" and a cleared strip. Any failure is
// handed to the host's runFailed (a window shows the one message) and
// leaves the destination as far as it got.
//
// The destination of ApplyEffect and ApplySpecialEffect is a picture of the
// source's size, cleared to white, which the caller takes the result from.

#include "imageeditor/engine/Effect.h"
#include "common/RunHost.h"

#include <platform/Surface.h>

#include <QString>

class QWidget;

namespace imageeditor {

// EStyle "red", "green", "blue", "gray" change each pixel; with AddInf
// "newmethod", "inverse", "fliph", "flipv", "tm" (AND) and "wh" (OR) are
// block copies. Both texts compare in lower case. An unknown pixel code
// copies the picture unchanged, an unknown block code draws nothing.
// False when the run failed.
bool ApplyEffect(common::RunHost &host, const platform::Surface &source, platform::Surface &destination,
                 const QString &EStyle, const QString &AddInf);
// The same with the codes already parsed (ParsePlainEffect).
bool ApplyEffect(common::RunHost &host, const platform::Surface &source, platform::Surface &destination, Effect effect);

// EStyle "ml" (AddInf "bright" for the 1.1 curve, else 0.9), "rh", "ruihua",
// "fd", "yh", "mk", "dg", "msk", and "fbl" with AddInf "1/2", "1/3" or
// "1/5". Any other code draws nothing. False when the run failed.
bool ApplySpecialEffect(common::RunHost &host, const platform::Surface &source, platform::Surface &destination,
                        const QString &EStyle, const QString &AddInf);
// The same with the codes already parsed (ParseSpecialEffect).
bool ApplySpecialEffect(common::RunHost &host, const platform::Surface &source, platform::Surface &destination,
                        Effect effect);

// Resizes the destination to width × height and fills it with the whole
// source, each pixel taking one source pixel's colour (no mixing). False
// after telling the host, when there is one.
bool StretchPicture(const platform::Surface &source, platform::Surface &destination, int width, int height,
                    common::RunHost *host = nullptr);

} // namespace imageeditor
