#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <gmr/StopRequest.h>

#include <QString>
#include <functional>
#include <memory>

namespace gmr {

class cDIBImage;

// Turns one picture into one frame of an animated character page: one
// character per pixel, appended to the page file as one element of the
// page script's frame list. Keeps the gray character set for the frames
// and reads a stop request while a frame is made: its own, or the one of
// the run it serves (setStopRequest).
class GMR_EXPORT AAM : public Object {
public:
    static constexpr Guid ClassId = clsid::AAM;
    static constexpr const char *ProgId = "GMRLib.AAM";

    AAM();
    ~AAM() override;

    // Fraction of the current frame's rows begun: 0 at the start, 1 when
    // the frame is complete.
    double Percent() const noexcept { return percent_; }
    bool ToStop() const noexcept { return stop().requested(); }
    void setToStop(bool value) noexcept { value ? stop().request() : stop().clear(); }
    // Darkest character first.
    QString GrayCharSet() const { return grayCharSet_; }
    void setGrayCharSet(const QString &value) { grayCharSet_ = value; }
    void StopProcess() noexcept { stop().request(); }
    // The request the frames read from now on; nullptr: the maker's own.
    // The request must outlive its use here.
    void setStopRequest(gmr::StopRequest *request) noexcept { external_ = request; }
    // What runs once per row (but the last) after the stop check: the
    // application's message loop (Common.DoEventsE) when empty. A host
    // that need not serve its events at every row decides there, cheaply,
    // whether to run them; the yield must outlive its use here.
    void setYield(std::function<void()> yield) { yield_ = std::move(yield); }

    // Appends the frame of fImage to FileName (code page 936, CR LF).
    // An empty GrayCharSet is given the class's set. fImage is replaced by
    // its gray copy, whose rows are read top to bottom. Once per row but
    // the last, events are handled and a pending stop is confirmed with the
    // user. True when the frame was written completely; false for a set of
    // fewer than 8 characters (nothing written), a confirmed stop (the rows
    // so far stay, ToStop stays set) or a picture or file failure.
    bool MakeFrameChars(const QString &FileName, std::unique_ptr<cDIBImage> &fImage, QString &GrayCharSet,
                        bool LastFrame = false, bool DoubleWidth = false);

private:
    GMR_LOCAL bool writeFrame(const QString &FileName, const cDIBImage &image, const QString &graySet, bool LastFrame,
                              bool DoubleWidth);

    gmr::StopRequest &stop() noexcept { return external_ ? *external_ : own_; }
    const gmr::StopRequest &stop() const noexcept { return external_ ? *external_ : own_; }

    QString grayCharSet_;
    gmr::StopRequest own_;
    gmr::StopRequest *external_ = nullptr;
    std::function<void()> yield_;
    double percent_ = 0;
};

} // namespace gmr
