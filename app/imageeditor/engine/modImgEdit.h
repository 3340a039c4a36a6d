#pragma once

// The image editor's effects on pictures. Every run shares one frame: the
// host's progress strip advances per row with "Handling the image:N%" in
// its state text, ImgEditStop ends the row loops that test it, and the run
// ends with "State:Idle :)" and a cleared strip. Any failure shows one
// message and leaves the destination as far as it got.
//
// The destination of ApplyEffect and ApplySpecialEffect is a picture of the
// source's size, cleared to white, which the caller takes the result from.

#include "imageeditor/engine/Effect.h"
#include "imageeditor/engine/EffectHost.h"

#include <platform/Surface.h>

#include <QString>

class QWidget;

namespace imageeditor {

// Set when the editor closes (OK, Cancel, close box), cleared when it
// opens; a run started while it is set stops at its first row.
extern bool ImgEditStop;

// EStyle "red", "green", "blue", "gray" change each pixel; with AddInf
// "newmethod", "inverse", "fliph", "flipv", "tm" (AND) and "wh" (OR) are
// block copies. Both texts compare in lower case. An unknown pixel code
// copies the picture unchanged, an unknown block code draws nothing.
// False when the run failed (the message has been shown).
bool ApplyEffect(EffectHost &host, const platform::Surface &source, platform::Surface &destination,
                 const QString &EStyle, const QString &AddInf);
// The same with the codes already parsed (ParsePlainEffect).
bool ApplyEffect(EffectHost &host, const platform::Surface &source, platform::Surface &destination, Effect effect);

// EStyle "ml" (AddInf "bright" for the 1.1 curve, else 0.9), "rh", "ruihua",
// "fd", "yh", "mk", "dg", "msk", and "fbl" with AddInf "1/2", "1/3" or
// "1/5". Any other code draws nothing. False when the run failed.
bool ApplySpecialEffect(EffectHost &host, const platform::Surface &source, platform::Surface &destination,
                        const QString &EStyle, const QString &AddInf);
// The same with the codes already parsed (ParseSpecialEffect).
bool ApplySpecialEffect(EffectHost &host, const platform::Surface &source, platform::Surface &destination,
                        Effect effect);

// Resizes the destination to width × height and fills it with the whole
// source, each pixel taking one source pixel's colour (no mixing). False
// after showing the failure message.
bool StretchPicture(const platform::Surface &source, platform::Surface &destination, int width, int height,
                    QWidget *messageParent = nullptr);

// The one message of a failed effect run.
void ReportEffectFailure(QWidget *parent);

} // namespace imageeditor
