#pragma once

// The art of a request as the user will see it, made without writing any
// file: the window's live preview and its clipboard copies. Drawn from the
// same cells the format writers get; for the picture formats the picture is
// the one the writer draws, pixel for pixel.

#include "conversion/engine/ConversionRequest.h"

#include <gmr/StopRequest.h>

#include <QImage>
#include <QString>

#include <optional>

namespace conversion {

struct ArtPreview {
    // The art drawn as the chosen format shows it: characters in the chosen
    // font and size, ink and paper colours, the page colour, double width.
    QImage picture;
    // The rows of the art, joined by "\n".
    QString plainText;
    // A self-contained HTML fragment of the art (colours and font), for the
    // clipboard.
    QString html;
    // Cells across and rows of the art.
    int cells = 0;
    int rows = 0;
};

// Makes the preview of `request` (its OutputPath is ignored). Touches no
// window and no file, so it runs on any thread. nullopt when `stop` was
// requested on the way, or when the request has no art (a blank custom
// text). The custom-text cursor starts at request.CustomCursor.
// The size in points the preview draws the request's characters at: the
// points of RTF, TXT and the picture formats, an HTML size as a browser
// shows it (HTML font sizes and CSS sizes of %, px and pt).
double PreviewPoints(const ConversionRequest &request);

class ShapeGridCache;

// `grid`, when given, keeps the shape grid's samples and cells for the next
// preview of the same picture.
std::optional<ArtPreview> MakeArtPreview(const ConversionRequest &request, const gmr::StopRequest *stop = nullptr,
                                         ShapeGridCache *grid = nullptr);

} // namespace conversion
