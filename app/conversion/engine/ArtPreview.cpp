#include "conversion/engine/ArtPreview.h"

namespace conversion {

// Placeholder until the cell pipeline draws the art: a blank page of the
// picture's size in cells.
std::optional<ArtPreview> MakeArtPreview(const ConversionRequest &request, const gmr::StopRequest *stop)
{
    if (request.Picture == nullptr || (stop != nullptr && stop->requested()))
        return std::nullopt;
    ArtPreview preview;
    preview.cells = request.Picture->width();
    preview.rows = request.Picture->height();
    preview.picture = QImage(qMax(1, preview.cells * 8), qMax(1, preview.rows * 16), QImage::Format_RGB32);
    preview.picture.fill(Qt::white);
    return preview;
}

} // namespace conversion
