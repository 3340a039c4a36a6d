#include "animation/engine/WriteAnimationPage.h"

#include "animation/engine/AnimationPageText.h"
#include "animation/engine/RunStatusTexts.h"
#include "common/GrayInk.h"

#include <gmr/AAM.h>
#include <gmr/Create.h>
#include <gmr/cDIBImage.h>
#include <platform/TextFile.h>

namespace animation {

namespace {

bool writeBlocks(const QString &path, platform::TextWriter::Mode mode, const QStringList &blocks)
{
    platform::TextWriter out;
    if (!out.open(path, mode))
        return false;
    for (const QString &block : blocks)
        out.writeLine(block);
    return out.close();
}

// One frame per picture, made through the caller's frame maker into the
// one frame image it keeps.
class FrameRun {
public:
    FrameRun(const QString &pagePath, const AnimationPageSettings &settings, const PictureList &pictures,
             FrameMaking frames, common::RunHost &host)
        : pagePath_(pagePath), settings_(settings), pictures_(pictures), frames_(frames), host_(host)
    {}

    void resampleTo(std::int32_t width, std::int32_t height)
    {
        width_ = width;
        height_ = height;
    }

    bool makeFrame(int index)
    {
        if (!pictures_.frameImage(index, width_, height_, frames_.image))
            return false;
        host_.setStatusText(RunStatusTexts::makingFrame(index + 1));
        QString ownSet; // empty: the frame maker's own set
        return frames_.maker.MakeFrameChars(pagePath_, frames_.image, ownSet, index + 1 == pictures_.count(),
                                            settings_.doubleWidth);
    }

private:
    const QString &pagePath_;
    const AnimationPageSettings &settings_;
    const PictureList &pictures_;
    FrameMaking frames_;
    common::RunHost &host_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

bool writeFrames(const QString &pagePath, std::int32_t targetWidth, std::int32_t targetHeight,
                 const AnimationPageSettings &settings, const PictureList &pictures, FrameMaking frames,
                 common::RunHost &host)
{
    FrameRun run(pagePath, settings, pictures, frames, host);
    // Decided once per run.
    if (settings.sameSize && targetWidth > 0 && targetHeight > 0)
        run.resampleTo(targetWidth, targetHeight);
    for (int i = 0; i < pictures.count(); ++i)
        if (!run.makeFrame(i))
            return false;
    return true;
}

} // namespace

bool WriteAnimationPage(const QString &pagePath, const QString &graySet, std::int32_t targetWidth,
                        std::int32_t targetHeight, const AnimationPageSettings &settings, const PictureList &pictures,
                        FrameMaking frames, common::RunHost &host)
{
    // The Stop button sets the host's request; the frame maker reads it,
    // and yields at every row through the host, which knows how often its
    // events need a turn.
    struct HostLink {
        gmr::AAM &maker;
        ~HostLink()
        {
            maker.setStopRequest(nullptr);
            maker.setYield(nullptr);
        }
    } link{frames.maker};
    frames.maker.setStopRequest(&host.stopRequest());
    frames.maker.setYield([&host] { host.yield(); });
    // A value that could end the style, an attribute or the script would
    // let the settings write markup of their own into the page.
    if (!AnimationPageText::unsafeSetting(settings).isEmpty())
        return false;
    try {
        if (!writeBlocks(pagePath, platform::TextWriter::Mode::CreateOrEmpty, AnimationPageText::head(settings)))
            return false;
        // Light characters on a dark text area take the set the other way
        // round, so the brightest pixels get the densest characters.
        frames.maker.setGrayCharSet(common::GrayCharsForInk(graySet, settings.foreColor, settings.backColor));
        if (!writeFrames(pagePath, targetWidth, targetHeight, settings, pictures, frames, host))
            return false;
        if (!writeBlocks(pagePath, platform::TextWriter::Mode::Append, AnimationPageText::tail(settings)))
            return false;
        host.setStatusText(RunStatusTexts::finished());
        return true;
    } catch (...) {
        // A library error (an image too large to hold, say) fails the run
        // like any other.
        return false;
    }
}

} // namespace animation
