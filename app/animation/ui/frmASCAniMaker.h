#pragma once

// The ASCII Animation Maker window: the user lists pictures, styles the
// page and makes it; the window runs WriteAnimationPage as its host
// (status label, Stop button) and keeps the frame maker and frame image.

#include "animation/engine/AnimationPageSettings.h"
#include "animation/engine/PictureList.h"
#include "animation/engine/TextAreaStyle.h"
#include "animation/ui/AniMakerControls.h"
#include "animation/ui/GraySetBox.h"
#include "animation/ui/ImageListPanel.h"

#include <common/RunHost.h>
#include <common/ui/ModuleContext.h>
#include <common/ui/CustomCssMemory.h>
#include <platform/Colour.h>
#include <platform/MessagePump.h>

#include <QWidget>

#include <memory>

namespace gmr {
class AAM;
class cDIBImage;
} // namespace gmr

namespace animation {

class frmASCAniMaker : public QWidget, public common::RunHost {
    Q_OBJECT

public:
    static constexpr int kWidth = 549;
    static constexpr int kHeight = 411;

    // Builds the window and runs its load routine.
    explicit frmASCAniMaker(common::ModuleContext &context, QWidget *parent = nullptr);
    ~frmASCAniMaker() override;

    void MakeAnimation();
    QString ReSortGrayChars(const QString &text) { return gray_.ReSortGrayChars(text); }
    bool PreviewImage(const QString &path) { return images_.PreviewImage(path); }

    const AniMakerControls &controls() const { return c_; }
    ImageListPanel &images() { return images_; }
    GraySetBox &graySet() { return gray_; }
    common::CustomCssMemory &customMemory() { return memory_; }
    QString lineHeightValue() const { return lineHeight_; }
    QString alignmentWord() const;
    platform::Colour pageColor() const { return pageColor_; }
    platform::Colour foreColor() const { return foreColor_; }
    platform::Colour backColor() const { return backColor_; }
    // The page look the controls give now.
    AnimationPageSettings pageSettings() const;
    TextAreaStyle textAreaStyle() const;
    void applyTextAreaStyle(const TextAreaStyle &style);

    // RunHost
    void setStatusText(const QString &text) override;
    QWidget *dialogParent() const override { return const_cast<frmASCAniMaker *>(this); }
    void yield() override;
    bool confirmStop() override;

    gmr::AAM &frameMaker();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void connectInput();
    void connectOutput();
    void connectStyle();
    void connectButtons();
    void fillLists();

    void make();
    void browse();
    void openPage();
    void chooseOutput();
    void chooseFont();
    void chooseColour(platform::Colour &colour, QPushButton *swatch);
    void exchangeColours();
    void lineHeightChosen();
    void sameSizeToggled(bool on);
    void openImageList();
    void saveImageList();
    void openStyle();
    void saveStyle();
    void showColours();
    // The run's pictures: one frame each, or every frame of animated GIFs.
    std::shared_ptr<const PictureList> pictureList() const;

    common::ModuleContext ctx_;
    AniMakerControls c_;
    ImageListPanel images_;
    GraySetBox gray_;
    common::CustomCssMemory memory_;
    QString lineHeight_ = QStringLiteral("0");
    platform::Colour pageColor_ = AnimationDefaults::kPageColor;
    platform::Colour foreColor_ = AnimationDefaults::kForeColor;
    platform::Colour backColor_ = AnimationDefaults::kBackColor;
    std::unique_ptr<gmr::AAM> aam_;
    std::unique_ptr<gmr::cDIBImage> frameImage_;
    // A run yields at every row of every frame; the events need a turn
    // only every few milliseconds for a Stop press to be seen at once.
    platform::PacedMessagePump runEvents_;
};

} // namespace animation
