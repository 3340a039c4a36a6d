#include "imageeditor/engine/modImgEdit.h"

#include "imageeditor/engine/BlockEffects.h"
#include "imageeditor/engine/EditorTexts.h"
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

bool ImgEditStop = false;

namespace {

std::optional<BlockEffect> blockEffectOf(const QString &style)
{
    if (style == QLatin1String("inverse"))
        return BlockEffect::Inverse;
    if (style == QLatin1String("fliph"))
        return BlockEffect::FlipH;
    if (style == QLatin1String("flipv"))
        return BlockEffect::FlipV;
    if (style == QLatin1String("tm"))
        return BlockEffect::Transparence;
    if (style == QLatin1String("wh"))
        return BlockEffect::Atomization;
    return std::nullopt;
}

void runPixelEffect(const QString &style, const Raster &picture, EffectRun &run)
{
    if (style == QLatin1String("red"))
        KeepChannel(picture, run, Channel::Red);
    else if (style == QLatin1String("green"))
        KeepChannel(picture, run, Channel::Green);
    else if (style == QLatin1String("blue"))
        KeepChannel(picture, run, Channel::Blue);
    else if (style == QLatin1String("gray"))
        Grayscale(picture, run);
}

// The effects that change the source's pixels and hand them all over.
void runGridEffect(const QString &style, const QString &extra, const Raster &picture, EffectRun &run)
{
    if (style == QLatin1String("ml"))
        ApplyToneTable(picture, run, MakeToneTable(extra == QLatin1String("bright") ? 1.1f : 0.9f));
    else if (style == QLatin1String("rh"))
        Soften(picture, run);
    else if (style == QLatin1String("ruihua"))
        Sharpen(picture, run);
    else if (style == QLatin1String("fd"))
        Relief(picture, run);
    else if (style == QLatin1String("yh"))
        Canvas(picture, run);
    else if (style == QLatin1String("mk"))
        Woodcut(picture, run);
    else if (style == QLatin1String("dg"))
        Lamplight(picture, run);
}

bool isGridEffect(const QString &style)
{
    static const QLatin1String codes[] = {QLatin1String("ml"), QLatin1String("rh"), QLatin1String("ruihua"),
                                          QLatin1String("fd"), QLatin1String("yh"), QLatin1String("mk"),
                                          QLatin1String("dg")};
    for (const QLatin1String &code : codes)
        if (style == code)
            return true;
    return false;
}

// Side of the Quality squares; no side for an unknown fraction, which
// leaves nothing to divide the strip by.
int qualitySide(const QString &extra)
{
    if (extra == QLatin1String("1/2"))
        return 2;
    if (extra == QLatin1String("1/3"))
        return 3;
    if (extra == QLatin1String("1/5"))
        return 5;
    throw gmr::Error::divisionByZero();
}

} // namespace

void ReportEffectFailure(QWidget *parent)
{
    platform::Ui::instance().messageBox(parent, kEffectFailureText, kEffectFailureTitle,
                                        platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

bool ApplyEffect(EffectHost &host, const platform::Surface &source, platform::Surface &destination,
                 const QString &EStyle, const QString &AddInf)
{
    const QString style = EStyle.toLower();
    const bool blockMethod = AddInf.toLower() == QLatin1String("newmethod");
    try {
        EffectRun run(host, source.height());
        if (blockMethod) {
            if (const auto effect = blockEffectOf(style))
                ApplyBlockEffect(source, destination, run, *effect);
        } else {
            WorkRaster work(source, destination);
            runPixelEffect(style, work.raster(), run);
            work.commit();
        }
        run.finish();
        return true;
    } catch (const std::exception &) {
        ReportEffectFailure(host.messageParent());
        return false;
    }
}

bool ApplySpecialEffect(EffectHost &host, const platform::Surface &source, platform::Surface &destination,
                        const QString &EStyle, const QString &AddInf)
{
    const QString style = EStyle.toLower();
    const QString extra = AddInf.toLower();
    try {
        EffectRun run(host, source.height());
        const ConstRaster from = ReadRaster(source);
        if (isGridEffect(style)) {
            WorkRaster work(source, destination);
            runGridEffect(style, extra, work.raster(), run);
            work.commit();
        } else if (style == QLatin1String("msk")) {
            Mosaic(from, WriteRaster(destination), run);
            destination.markChanged();
        } else if (style == QLatin1String("fbl")) {
            Quality(from, WriteRaster(destination), run, qualitySide(extra));
            destination.markChanged();
        }
        run.finish();
        return true;
    } catch (const std::exception &) {
        ReportEffectFailure(host.messageParent());
        return false;
    }
}

bool StretchPicture(const platform::Surface &source, platform::Surface &destination, int width, int height,
                    QWidget *messageParent)
{
    try {
        if (width < 1 || height < 1)
            throw gmr::Error::invalidArgument();
        ReadRaster(source);
        destination.resize(width, height);
        if (destination.image().isNull())
            throw gmr::Error::overflow();
        destination.stretchBlt(0, 0, width, height, source, 0, 0, source.width(), source.height());
        return true;
    } catch (const std::exception &) {
        ReportEffectFailure(messageParent);
        return false;
    }
}

} // namespace imageeditor
