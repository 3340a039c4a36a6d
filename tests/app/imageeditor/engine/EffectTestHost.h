#pragma once

// A host for effect runs without a window, and small picture helpers.

#include "common/RunHost.h"
#include "imageeditor/engine/modImgEdit.h"
#include "imageeditor/ui/EffectFailure.h"

#include <platform/Surface.h>
#include <platform/Ui.h>

#include <QStringList>

#include <initializer_list>
#include <memory>

namespace imageeditor::testing {

class EffectTestHost : public common::RunHost {
public:
    static constexpr int kBack = 0x123456;

    EffectTestHost();

    platform::Surface *progressStrip() override { return &strip; }
    platform::Colour progressBackColor() const override { return platform::Colour::fromBgr(kBack); }
    void setStatusText(const QString &text) override { states.append(text); }
    // As the editor window does.
    void runFailed() override { ReportEffectFailure(platform::Ui::instance(), nullptr); }

    platform::Surface strip;
    QStringList states;
};

// A picture of the given rows of colours (0x00BBGGRR), all rows one length.
std::unique_ptr<platform::Surface> pictureOf(std::initializer_list<std::initializer_list<int>> rows);
// w × h of one colour.
std::unique_ptr<platform::Surface> filled(int w, int h, int color);
// A different colour in (nearly) every pixel, so misplaced pixels show.
std::unique_ptr<platform::Surface> pattern(int w, int h);
// The white destination a run is given, of the source's size.
std::unique_ptr<platform::Surface> whiteLike(const platform::Surface &source);
// Gray level v as a colour.
constexpr int gray(int v) { return v | v << 8 | v << 16; }
constexpr int rgb(int r, int g, int b) { return r | g << 8 | b << 16; }
constexpr int kWhite = 0xFFFFFF;

bool samePixels(const platform::Surface &a, const platform::Surface &b);

} // namespace imageeditor::testing
