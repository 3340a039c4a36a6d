#pragma once

// The Image Conversion window: the user opens a picture, chooses the output
// and its formatting, and converts; the window fills the conversion request
// and runs ConvertPicture on a worker thread (progress strip, status label
// and Stop button follow the run through signals), and shows how the run
// ended. Beside the picture it shows the art itself, made anew on another
// worker whenever a choice changes.

#include "conversion/engine/ConversionResult.h"
#include "conversion/engine/ConversionSettings.h"
#include "common/ui/ModuleContext.h"
#include "common/ui/CustomCssMemory.h"
#include "conversion/ui/GrayCharBox.h"
#include "conversion/ui/ImgConvControls.h"
#include "conversion/ui/ImgConvFormatting.h"
#include "conversion/ui/ImgConvPaths.h"
#include "conversion/ui/ImgConvState.h"

#include <platform/Surface.h>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

#include <cstdint>
#include <memory>

namespace conversion {

struct ConversionRequest;
class ArtPreviewer;
class ControlLock;
class ConversionThread;
class ImgConvEditorLink;

class frmImgConv : public QWidget {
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
    platform::Surface *progressStrip() { return &strip_; }

    // True from Convert until the run's result has been shown.
    bool converting() const;
    ConversionThread &conversionThread() { return *conversion_; }
    // The live art: the worker that makes it and whether it is shown in
    // place of the picture.
    ArtPreviewer &artPreviewer() { return *previewer_; }
    bool showingArt() const;
    // True when the art shown is that of the current choices: no change
    // waits for its preview.
    bool artUpToDate() const;
    // Copies the art shown to the clipboard as text, HTML and a picture;
    // false when there is no art yet.
    bool copyArt();

signals:
    // A conversion's result has been shown and the window is ready again.
    void conversionEnded(const conversion::ConversionResult &result);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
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
    void pictureChanged();

    ConversionRequest makeRequest() const;
    // The picture (and the one it was resized from) as the workers share
    // it: made once per picture, never decoded again.
    std::shared_ptr<const platform::Surface> sharedPicture();
    std::shared_ptr<const platform::Surface> sharedDetail();
    void startConversion();
    void lockForRun();
    void stopPressed();
    void showRow(int row, int rows);
    void runEnded(const ConversionResult &result);
    void resetProgress();

    void connectPreview();
    void schedulePreview();
    void makePreview();
    void previewReady(std::uint64_t generation);
    void showArt(bool art);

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

    std::shared_ptr<const platform::Surface> pictureShare_;
    std::shared_ptr<const platform::Surface> detailShare_;
    bool pictureLoaded_ = false;
    // An edited picture that came back during a run: taken when it ends.
    struct PendingPicture {
        QImage picture;
        QImage detail;
        int width = 0;
        int height = 0;
    };
    std::optional<PendingPicture> pendingPicture_;
    std::unique_ptr<ControlLock> runLock_;
    int progressRow_ = 0;
    // A short pause after a change, so that a burst of changes (typing)
    // makes one preview.
    QTimer previewTimer_;
    // The generation of the preview asked for and not yet shown; 0: none.
    std::uint64_t artAsked_ = 0;
    // Declared last: destroyed first, joining their threads while all the
    // above still exists.
    std::unique_ptr<ArtPreviewer> previewer_;
    std::unique_ptr<ConversionThread> conversion_;
};

} // namespace conversion
