/*
 * Turns one run's picture into matched shape cells, one grid row at a time. The constructor builds
 * everything once: a sampler over the shape source (or the picture when there is none), the symbol
 * masks, and a matcher. The matcher is set up for fixed gray-mode colours, for a terminal palette,
 * or for free colours. row() fills the sampler for a grid row, then matches each of its cells into
 * one reused vector.
 */
#include "conversion/engine/ShapeRows.h"

namespace conversion {

QFont ShapeRows::artFont(const WriterContext &context)
{
    // An empty font name falls back to a generic monospace family; the TypeWriter hint steers Qt's
    // substitution towards a fixed-pitch font.
    QFont font(context.settings.FontName.isEmpty() ? QStringLiteral("Monospace") : context.settings.FontName);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(context.request.Bold);
    font.setItalic(context.request.Italic);
    return font;
}

ShapeRows::ShapeRows(const WriterContext &context)
    : columns_(context.width * (context.settings.DoubleWidth ? 2 : 1)), rows_(context.height),
      fixed_(context.settings.GrayMode)
{
    const platform::Surface *source =
        context.request.ShapeSource ? context.request.ShapeSource : context.request.Picture;
    sampler_ = std::make_unique<ShapeSampler>(source->image(), columns_, rows_);
    // Only ASCII needs the font (and so a GUI application).
    std::vector<SymbolMask> masks =
        SymbolMasks(context.request.Symbols, UsesFont(context.request.Symbols) ? artFont(context) : QFont()).masks();
    // Terminal text of a reduced depth is drawn in its palette's colours.
    const TerminalPalette *palette = context.settings.OutputFormat == ArtFormat::Ansi
                                         ? TerminalPalette::of(context.settings.AnsiColors)
                                         : nullptr;
    // Gray mode is checked first, so its fixed ink and paper win even when a terminal palette
    // exists; the palette then only limits those two colours.
    if (fixed_)
        matcher_ = std::make_unique<ShapeMatcher>(std::move(masks), RgbOf(context.request.CharColor),
                                                  RgbOf(context.request.BackColor), palette);
    else if (palette) {
        matcher_ = std::make_unique<ShapeMatcher>(std::move(masks), *palette);
    } else {
        matcher_ = std::make_unique<ShapeMatcher>(std::move(masks));
    }
    // Sized once here, so row() overwrites the cells in place and never reallocates.
    cells_.resize(static_cast<std::size_t>(columns_));
}

ShapeRows::~ShapeRows() = default;

const std::vector<ShapeChoice> &ShapeRows::row(int row)
{
    sampler_->sampleRow(row);
    for (int x = 0; x < columns_; ++x)
        cells_[static_cast<std::size_t>(x)] = matcher_->match(sampler_->cell(x));
    return cells_;
}

QString ShapeRows::symbolText() const
{
    QString text;
    for (const SymbolMask &m : matcher_->masks())
        text += QChar(static_cast<char16_t>(m.code));
    return text;
}

} // namespace conversion
