#include "conversion/engine/ShapeWriters.h"

#include "conversion/engine/ShapeAnsiWriter.h"
#include "conversion/engine/ShapeBmpWriter.h"
#include "conversion/engine/ShapeHtmlWriter.h"
#include "conversion/engine/ShapeRtfWriter.h"
#include "conversion/engine/ShapeTxtWriter.h"

namespace conversion {

// Picks the shape writer for the output format; BMP and PNG share one image writer. A format value
// outside the cases gives nullptr, which the caller has to handle.
std::unique_ptr<ArtWriter> MakeShapeWriter(const WriterContext &context)
{
    switch (context.settings.OutputFormat) {
    case ArtFormat::Html:
        return std::make_unique<ShapeHtmlWriter>(context);
    case ArtFormat::Rtf:
        return std::make_unique<ShapeRtfWriter>(context);
    case ArtFormat::Txt:
        return std::make_unique<ShapeTxtWriter>(context);
    case ArtFormat::Bmp:
    case ArtFormat::Png:
        return std::make_unique<ShapeBmpWriter>(context);
    case ArtFormat::Ansi:
        return std::make_unique<ShapeAnsiWriter>(context);
    }
    return nullptr;
}

} // namespace conversion
