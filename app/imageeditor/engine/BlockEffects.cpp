#include "imageeditor/engine/BlockEffects.h"

#include "imageeditor/engine/WorkRaster.h"

#include <algorithm>

namespace imageeditor {

using platform::RasterOp;

namespace {

// Column c of the source to column w − 1 − c of the destination. Copying a
// one-pixel column at a time walks the picture across its rows thousands of
// times; reversing each row gives the same pixels in one pass, so the
// columns only carry the progress.
void flipColumns(const platform::Surface &source, platform::Surface &destination, EffectRun &run)
{
    const int w = source.width();
    for (int c = 0; c < w; ++c)
        run.progress(c, w);
    const ConstRaster from = ReadRaster(source);
    const Raster to = WriteRaster(destination);
    const int rows = std::min(from.height, to.height);
    const int skip = std::max(0, w - to.width); // source columns that land right of the destination
    for (int y = 0; y < rows; ++y) {
        const QRgb *in = from.row(y);
        QRgb *out = to.row(y);
        for (int c = skip; c < w; ++c)
            out[w - 1 - c] = in[c];
    }
    destination.markChanged();
}

void flipRows(const platform::Surface &source, platform::Surface &destination, EffectRun &run)
{
    const int w = source.width();
    const int h = source.height();
    for (int r = 0; r < h; ++r) {
        run.progress(r, h);
        destination.bitBlt(0, h - 1 - r, w, 1, source, 0, r);
    }
}

void wholeBlock(const platform::Surface &source, platform::Surface &destination, RasterOp op)
{
    destination.bitBlt(0, 0, source.width(), source.height(), source, 0, 0, op);
}

} // namespace

void ApplyBlockEffect(const platform::Surface &source, platform::Surface &destination, EffectRun &run,
                      BlockEffect effect)
{
    switch (effect) {
    case BlockEffect::Inverse:
        wholeBlock(source, destination, RasterOp::NotSrcCopy);
        break;
    case BlockEffect::FlipH:
        flipColumns(source, destination, run);
        break;
    case BlockEffect::FlipV:
        flipRows(source, destination, run);
        break;
    case BlockEffect::Transparence:
        wholeBlock(source, destination, RasterOp::SrcAnd);
        break;
    case BlockEffect::Atomization:
        wholeBlock(source, destination, RasterOp::SrcPaint);
        break;
    }
}

} // namespace imageeditor
