#pragma once

// The Image Conversion window: the user opens a picture, chooses the output
// and its formatting, and converts; the window fills the conversion request
// and runs ConvertPicture, serving as its host (progress strip, status
// label, Stop button), and shows how the run ended.

#include "common/RunHost.h"
#include "conversion/engine/ConversionSettings.h"
#include "common/ui/ModuleContext.h"
#include "common/ui/CustomCssMemory.h"
#include "conversion/ui/GrayCharBox.h"
#include "conversion/ui/ImgConvControls.h"
#include "conversion/ui/ImgConvFormatting.h"
#include "conversion/ui/ImgConvPaths.h"
#include "conversion/ui/ImgConvState.h"

#include <platform/Surface.h>

#include <QWidget>

#include <functional>

#include <cstdint>
#include <memory>

namespace conversion {

struct ConversionRequest;
class ImgConvEditorLink;

class frmImgConv : public QWidget, public common::RunHost {
    Q_OBJECT

public:
    static constexpr int kWidth = 549;
    static constexpr int kHeight = 411;

    // Builds the window and runs its load routine.
    explicit frmImgConv(common::ModuleContext &context, QWidget *parent = nullptr);
    ~frmImgConv() override;

    // Size in pixels of the loaded picture; the image editor sets them too.
    std::int32_t CurrentFileWidth = 0;
    std::int32_t CurrentFileHeight = 0;

    void DoConvert();
    void EnableFormatting(bool on) { formatting_.EnableFormatting(on); }
    QString ReSortGrayChars(const QString &text) { return gray_.ReSortGrayChars(text); }
    void InitGrayChars() { gray_.InitGrayChars(); }
    // False (picture unchanged) after telling the user it cannot be read.
    bool LoadInputImage(const QString &path);
    // Opens path as the open dialog's answer does; false when the path
    // does not name a file.
    bool OpenPicturePath(const QString &path);
    // Opens path as a dropped file or a file named on the command line: as
    // the open dialog's answer, then the caption and output path follow.
    void OpenPictureFile(const QString &path);
    // Puts an edited picture in place of the loaded one; detail is the
    // picture it was only resized from (null: none but itself).
    void TakePicture(const QImage &picture, int width, int height, const QImage &detail = QImage());
    // The picture the working one was only resized from, null when none.
    const QImage &detailPicture() const { return detail_; }
    // True while a picture file is being read.
    bool loadingPicture() const { return loading_; }

    const ImgConvControls &controls() const { return c_; }
    const ImgConvState &state() const { return state_; }
    ImgConvFormatting &formatting() { return formatting_; }
    common::CustomCssMemory &customMemory() { return memory_; }
    const platform::Surface &picture() const { return picMYTemp_; }
    ImgConvEditorLink &editorLink() { return *editorLink_; }

    // The formatting choices the controls give now.
    ConversionSettings settings() const;
    // The custom text box's text, lines joined by CR LF.
    QString customText() const;
    platform::Ui &ui() const { return ctx_.ui; }

    // RunHost
    platform::Surface *progressStrip() override { return &strip_; }
    platform::Colour progressBackColor() const override;
    void setStatusText(const QString &text) override;
    void yield() override;
    void rowStarting(int row, int rows) override;
    QWidget *dialogParent() const override { return const_cast<frmImgConv *>(this); }
    bool confirmStop() override;

    // Called before each row of a conversion, before the window yields:
    // where a test acts "while the conversion runs", row by row.
    void setRowObserver(std::function<void(int row)> observer) { rowObserver_ = std::move(observer); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    std::function<void(int)> rowObserver_;

    void Form_Load();
    void connectControls();
    void connectChecks();
    void connectButtons();
    void watchDoubleClicks();
    void afterStyle();

    void cmdOpen_Click();
    void cmdFont_Click();
    void pageBGColor_Click();
    void GrayCharColor_Click();
    void Chk3_Click();
    // Until the user chooses a character colour it is the one that shows
    // on the style's background.
    void followDefaultCharColor();
    void loadCustomText();
    void browseOutput();
    void openEditor();
    void showPreview();

    ConversionRequest makeRequest() const;
    void convert();

    common::ModuleContext ctx_;
    ImgConvControls c_;
    ImgConvState state_;
    common::CustomCssMemory memory_;
    ImgConvFormatting formatting_;
    ImgConvPaths paths_;
    GrayCharBox gray_;

    platform::Surface picMYTemp_;
    // The picture as loaded, at full size, while picMYTemp_ is only a
    // resized copy of it (null otherwise): shape-matched cells sample it.
    QImage detail_;
    bool loading_ = false;
    platform::Surface strip_;
    // Where the last conversion left the custom text: the next one runs on.
    std::int64_t customCursor_ = 0;
    std::unique_ptr<ImgConvEditorLink> editorLink_;
};

} // namespace conversion
