/*
 * Turns an effect code into a run on the pictures. Each call builds one EffectRun over the
 * source's rows, dispatches by kind of effect, calls finish on success and returns true. An
 * exception derived from std::exception skips finish, goes to the host's runFailed and returns
 * false. Block effects go to ApplyBlockEffect; per-pixel and grid effects work through a
 * WorkRaster and commit; Mosaic and Quality write straight into the destination.
 */
#include "imageeditor/engine/modImgEdit.h"

#include "imageeditor/engine/BlockEffects.h"
#include "imageeditor/engine/EffectRun.h"
#include "imageeditor/engine/FilterEffects.h"
#include "imageeditor/engine/PixelEffects.h"
#include "imageeditor/engine/SquareEffects.h"
#include "imageeditor/engine/WorkRaster.h"

#include <gmr/Error.h>
#include <platform/Ui.h>

#include <exception>
#include <optional>

namespace imageeditor {

namespace {

// Only the five block codes map to a BlockEffect; DrawNothing and every other code give nullopt.
std::optional<BlockEffect> blockEffectOf(Effect effect)
{
    switch (effect) {
    case Effect::Inverse:
        return BlockEffect::Inverse;
    case Effect::FlipH:
        return BlockEffect::FlipH;
    case Effect::FlipV:
        return BlockEffect::FlipV;
    case Effect::Transparence:
        return BlockEffect::Transparence;
    case Effect::Atomization:
        return BlockEffect::Atomization;
    default:
        return std::nullopt;
    }
}

// DrawNothing counts as a block effect, so it takes the block path, where no BlockEffect is found
// and nothing is drawn.
bool isBlockEffect(Effect effect) { return blockEffectOf(effect).has_value() || effect == Effect::DrawNothing; }

void runPixelEffect(Effect effect, const Raster &picture, EffectRun &run)
{
    switch (effect) {
    case Effect::Red:
        KeepChannel(picture, run, Channel::Red);
        break;
    case Effect::Green:
        KeepChannel(picture, run, Channel::Green);
        break;
    case Effect::Blue:
        KeepChannel(picture, run, Channel::Blue);
        break;
    case Effect::Gray:
        Grayscale(picture, run);
        break;
    // Codes with no pixel effect leave the WorkRaster's copy as it is, so commit puts the
    // unchanged source on the destination.
    default:
        break;
    }
}

// The effects that change the source's pixels and hand them all over; false
// for the others.
bool runGridEffect(Effect effect, const Raster &picture, EffectRun &run)
{
    switch (effect) {
    case Effect::Light:
    case Effect::Shade:
        ApplyToneTable(picture, run, MakeToneTable(effect == Effect::Light ? 1.1f : 0.9f));
        return true;
    case Effect::Soften:
        Soften(picture, run);
        return true;
    case Effect::Sharpen:
        Sharpen(picture, run);
        return true;
    case Effect::Relief:
        Relief(picture, run);
        return true;
    case Effect::Canvas:
        Canvas(picture, run);
        return true;
    case Effect::Woodcut:
        Woodcut(picture, run);
        return true;
    case Effect::Lamplight:
        Lamplight(picture, run);
        return true;
    default:
        return false;
    }
}

// Must list exactly the effects runGridEffect handles, because ApplySpecialEffect picks the
// WorkRaster path by this test alone.
bool isGridEffect(Effect effect)
{
    switch (effect) {
    case Effect::Light:
    case Effect::Shade:
    case Effect::Soften:
    case Effect::Sharpen:
    case Effect::Relief:
    case Effect::Canvas:
    case Effect::Woodcut:
    case Effect::Lamplight:
        return true;
    default:
        return false;
    }
}

// Side of the Quality squares; no side for an unknown fraction, which
// leaves nothing to divide the strip by.
int qualitySide(Effect effect)
{
    switch (effect) {
    case Effect::QualityHalf:
        return 2;
    case Effect::QualityThird:
        return 3;
    case Effect::QualityFifth:
        return 5;
    default:
        throw gmr::Error::divisionByZero();
    }
}

bool isQuality(Effect effect)
{
    // QualityUnknownFraction is included so that it reaches qualitySide, which throws and turns
    // the run into a failure.
    return effect == Effect::QualityHalf || effect == Effect::QualityThird || effect == Effect::QualityFifth ||
           effect == Effect::QualityUnknownFraction;
}

} // namespace

bool ApplyEffect(common::RunHost &host, const platform::Surface &source, platform::Surface &destination,
                 const QString &EStyle, const QString &AddInf)
{
    return ApplyEffect(host, source, destination, ParsePlainEffect(EStyle, AddInf));
}

bool ApplyEffect(common::RunHost &host, const platform::Surface &source, platform::Surface &destination, Effect effect)
{
    try {
        // The strip is sized by the source's rows; Mosaic and Quality restart it for their rows of
        // blocks.
        EffectRun run(host, source.height());
        if (isBlockEffect(effect)) {
            if (const auto block = blockEffectOf(effect))
                ApplyBlockEffect(source, destination, run, *block);
        } else {
            WorkRaster work(source, destination);
            runPixelEffect(effect, work.raster(), run);
            work.commit();
        }
        run.finish();
        return true;
    } catch (const std::exception &) {
        host.runFailed();
        return false;
    }
}

bool ApplySpecialEffect(common::RunHost &host, const platform::Surface &source, platform::Surface &destination,
                        const QString &EStyle, const QString &AddInf)
{
    return ApplySpecialEffect(host, source, destination, ParseSpecialEffect(EStyle, AddInf));
}

bool ApplySpecialEffect(common::RunHost &host, const platform::Surface &source, platform::Surface &destination,
                        Effect effect)
{
    try {
        EffectRun run(host, source.height());
        // Read first, so a source without pixels throws before the destination is written.
        const ConstRaster from = ReadRaster(source);
        if (isGridEffect(effect)) {
            WorkRaster work(source, destination);
            runGridEffect(effect, work.raster(), run);
            work.commit();
        } else if (effect == Effect::Mosaic) {
            Mosaic(from, WriteRaster(destination), run);
            // These effects write the destination's rows directly, with no WorkRaster to commit,
            // so the change must be marked here.
            destination.markChanged();
        } else if (isQuality(effect)) {
            Quality(from, WriteRaster(destination), run, qualitySide(effect));
            destination.markChanged();
        }
        // Codes that match no branch still finish and return true, having drawn nothing.
        run.finish();
        return true;
    } catch (const std::exception &) {
        host.runFailed();
        return false;
    }
}

bool StretchPicture(const platform::Surface &source, platform::Surface &destination, int width, int height,
                    common::RunHost *host)
{
    try {
        if (width < 1 || height < 1)
            throw gmr::Error::invalidArgument();
        // Called only so that a source without pixels throws; its rows are not used.
        ReadRaster(source);
        destination.resize(width, height);
        // The resize can leave the surface without pixels, which is reported as overflow instead
        // of being drawn into.
        if (destination.image().isNull())
            throw gmr::Error::overflow();
        destination.stretchBlt(0, 0, width, height, source, 0, 0, source.width(), source.height());
        return true;
    } catch (const std::exception &) {
        // host may be null, in which case the false return is the only sign of the failure.
        if (host)
            host->runFailed();
        return false;
    }
}

} // namespace imageeditor
