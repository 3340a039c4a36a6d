/*
 * Does the block effects: each effect is done by copies of the source onto the destination with a
 * raster operation. The inverse and the two blends copy the whole block once with their operation.
 * The flips copy one column or row at a time to its mirrored place and advance the run before each
 * copy. They never check the stop flag.
 */
#include "imageeditor/BlockEffects.h"

namespace imageeditor {

using platform::RasterOp;

namespace {

// Column c goes to column w - 1 - c, e.g. with w = 100, column 0 goes to 99 and column 99 to 0.
void flipColumns(const platform::Surface &source, platform::Surface &destination, EffectRun &run)
{
    const int w = source.width();
    const int h = source.height();
    for (int c = 0; c < w; ++c) {
        run.progress(c, w);
        destination.bitBlt(w - 1 - c, 0, 1, h, source, c, 0);
    }
}

void flipRows(const platform::Surface &source, platform::Surface &destination, EffectRun &run)
{
    const int w = source.width();
    const int h = source.height();
    for (int r = 0; r < h; ++r) {
        run.progress(r, h);
        // Row r goes to row h - 1 - r, one row wide across the whole width.
        destination.bitBlt(0, h - 1 - r, w, 1, source, 0, r);
    }
}

void wholeBlock(const platform::Surface &source, platform::Surface &destination, RasterOp op)
{
    // One copy of the whole source size at the origin, combined with the destination by `op`.
    destination.bitBlt(0, 0, source.width(), source.height(), source, 0, 0, op);
}

} // namespace

void ApplyBlockEffect(const platform::Surface &source, platform::Surface &destination, EffectRun &run,
                      BlockEffect effect)
{
    // There is no default case, so a value outside these five draws nothing.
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
