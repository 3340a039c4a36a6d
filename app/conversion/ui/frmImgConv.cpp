/*
 * Turns a loaded picture into text art and lets the user preview it, convert it to a file and copy
 * it. A picture comes from the open dialog, a drop or TakePicture, and is held in picMYTemp_; the
 * form's choices live in the controls (c_), state_ and memory_, with formatting_, paths_ and gray_
 * looking after the style lists, the paths and the gray set. Any change to the art restarts a
 * short single-shot timer, which asks ArtPreviewer for art on shared copies of the picture, and
 * previewReady shows the result. Convert locks most controls through runLock_ and hands a
 * ConversionRequest to ConversionThread, whose signals paint the progress strip and end in
 * runEnded. converting() is simply "runLock_ is set", so every path that ends or abandons a run
 * must reset runLock_.
 */
#include "conversion/ui/frmImgConv.h"

#include "common/ui/GrowLayout.h"

#include "conversion/engine/ConversionDefaults.h"
#include "conversion/engine/ConversionRequest.h"
#include "conversion/ui/ArtPreviewer.h"
#include "conversion/ui/ArtView.h"
#include "conversion/ui/ControlLock.h"
#include "conversion/ui/ConversionThread.h"
#include "conversion/ui/ImgConvAction.h"
#include "conversion/ui/ImgConvEditorLink.h"
#include "conversion/ui/ConversionNotice.h"
#include "conversion/ui/ImgConvTexts.h"
#include "conversion/engine/modTesslo.h"

#include "common/modTools.h"

#include <gmr/Common.h>
#include <gmr/Create.h>
#include <platform/Clipboard.h>
#include <platform/Fonts.h>
#include <platform/MessagePump.h>
#include <platform/SurfaceView.h>
#include <platform/TextFile.h>
#include <platform/Ui.h>
#include "common/AppTitle.h"
#include "common/SharedSettings.h"
#include "common/ui/OpenWithProgram.h"
#include "common/ui/ApplyBackColor.h"
#include "common/ui/FontBoxes.h"
#include "common/ui/PreviewFit.h"
#include "common/ResponsiveDecode.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace conversion {

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// Both checks must pass: the shared AvailFile test and QFileInfo::isFile, so a directory is
// refused even where AvailFile would accept it.
bool fileExists(const QString &path) { return gmr::shared<gmr::Common>().AvailFile(path) && QFileInfo(path).isFile(); }

// Callers stop after this box; it returns nothing and changes no state.
void tellInvalidPath(platform::Ui &ui, QWidget *parent)
{
    ui.messageBox(parent, ImgConvTexts::invalidPath(), ImgConvTexts::invalidPathTitle(), MsgIcon::Information,
                  MsgButtons::Ok);
}

// These bundles hand RunAction the text, title and icon for the action they wrap. LoadInputImage
// also shows imageFailure directly.
ActionFailure imageFailure()
{
    return {ImgConvTexts::imageReadError(), ImgConvTexts::imageReadErrorTitle(), MsgIcon::Warning};
}

ActionFailure textFailure()
{
    return {ImgConvTexts::textLoadError(), ImgConvTexts::textLoadErrorTitle(), MsgIcon::Warning};
}

ActionFailure convertFailure()
{
    // A failed conversion is shown with the Information icon, unlike the Warning used for
    // unreadable pictures and text.
    return {ImgConvTexts::convertingFailed(), ImgConvTexts::errorTitle(), MsgIcon::Information};
}

// The local picture file a drag brings, or "" when it brings none.
QString droppedFile(const QMimeData *data)
{
    // Only the first URL counts, so dropping several files offers just the first one.
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().first();
    // A remote URL yields an empty path, which makes dragEnterEvent refuse the drag.
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// RAII wait cursor. Qt override cursors stack, so each set needs exactly one restore; copying is
// deleted so a copy cannot restore twice. Any return or exception from the scope puts the cursor
// back.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

// Order matters. BuildImgConvControls fills c_ before anything touches it. connectControls runs
// before Form_Load, so the check states set there reach their handlers, such as AutoBrowse's
// toggled handler. connectPreview comes last, and schedulePreview ignores everything until a
// picture is loaded. strip_ is the 230 by 25 progress surface.
frmImgConv::frmImgConv(common::ModuleContext &context, QWidget *parent)
    : QWidget(parent), ctx_(context), formatting_(c_, state_, memory_, *this, context.ui),
      paths_(c_, *this, context.ui), gray_(c_, state_, *this, context.ui), strip_(230, 25),
      editorLink_(std::make_unique<ImgConvEditorLink>(*this)), previewer_(std::make_unique<ArtPreviewer>()),
      conversion_(std::make_unique<ConversionThread>())
{
    setObjectName(QStringLiteral("frmImgConv"));
    setWindowTitle(ImgConvTexts::moduleCaption());
    new common::GrowLayout(this, QSize(kWidth, kHeight));
    resize(kWidth, kHeight);
    setFont(platform::Fonts::make(QStringLiteral("MS Sans Serif"), 8.25));
    BuildImgConvControls(*this, c_);
    setAcceptDrops(true);
    // Desktop keys: Tab leaves the custom text (Ctrl+Tab types a tab), and
    // Enter presses the focused button.
    c_.txtUserChar->setTabChangesFocus(true);
    // Needed for the Ctrl+Tab handling in eventFilter, because setTabChangesFocus makes a plain
    // Tab move focus.
    c_.txtUserChar->installEventFilter(this);
    // Only buttons that exist at this point get autoDefault.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);
    connectControls();
    Form_Load();
    connectPreview();
}

frmImgConv::~frmImgConv()
{
    // A run still going stops and its thread is joined before anything it
    // reports to goes away.
    conversion_.reset();
    // The previewer's worker is also stopped explicitly, before the remaining members are
    // destroyed.
    previewer_.reset();
}

void frmImgConv::Form_Load()
{
    common::ApplyBackColor(this, ctx_.settings.gBackColor);
    // AutoBrowse starts checked, which is why the Browse button is disabled below.
    c_.Chk[kChkAutoBrowse]->setChecked(true);
    c_.Chk[kChkDoubleWidth]->setChecked(true);
    for (int i : {kChkAutoOutputPath, kChkAutoCaption, kChkDefaultColors})
        c_.Chk[static_cast<std::size_t>(i)]->setChecked(false);
    state_.BackColor = platform::kBlack;
    state_.CharColorChosen = false;
    // The style lists are not filled yet, so the default character colour is taken for HTML on
    // black.
    state_.CharColor = ConversionDefaults::charColor(QStringLiteral("HTML"), state_.BackColor);
    ShowSwatchColor(c_.pageBGColor, state_.BackColor);
    ShowSwatchColor(c_.GrayCharColor, state_.CharColor);
    memory_ = common::CustomCssMemory{};
    InitGrayChars();
    c_.txtUserChar->setPlainText(ConversionDefaults::customText());
    c_.txtFontName->setText(ctx_.settings.gDisplayFont);
    formatting_.fillLists();
    c_.lblState->setText(ImgConvTexts::idleStatus());
    strip_.setBackColor(ctx_.settings.gBackColor.toBgr());
    strip_.clear();
    c_.pState->setSurface(&strip_);
    // Redraws the strip whenever the view's device pixel ratio changes.
    c_.pState->setRatioFollower([this](double ratio) { common::FollowPixelRatio(strip_, ratio); });
    // These stay disabled until there is something to act on. Convert and Stop are enabled
    // elsewhere, and the editor button once a picture has loaded.
    for (QPushButton *b : {c_.Btn[kBtnConvert], c_.Btn[kBtnStop], c_.Btn[kBtnBrowse], c_.Btn[kBtnImageEditor]})
        b->setEnabled(false);
    // Both need an input path to fill from; afterStyle enables them.
    c_.Chk[kChkAutoOutputPath]->setEnabled(false);
    c_.Chk[kChkAutoCaption]->setEnabled(false);
}

void frmImgConv::connectControls()
{
    formatting_.setAfterStyle([this] { afterStyle(); });
    formatting_.connectLists();
    connect(c_.txtInputFile, &QLineEdit::textChanged, this, [this] { paths_.inputChanged(); });
    connect(c_.txtOutputFile, &QLineEdit::textChanged, this, [this] { paths_.outputChanged(); });
    connect(c_.txtPageCaption, &QLineEdit::textChanged, this,
            [this](const QString &text) { c_.txtPageCaption->setToolTip(ImgConvTexts::captionTooltip(text)); });
    connect(c_.txtFontName, &QLineEdit::textChanged, this, [this](const QString &text) {
        c_.txtFontName->setToolTip(text.trimmed());
        c_.txtFontName->setCursorPosition(0); // show the name's start, not its end
    });
    // textEdited fires only for user typing, so text set by code does not call gray_.edited.
    connect(c_.textMYGraySet, &QLineEdit::textEdited, this,
            [this] { RunAction(ctx_.ui, this, GeneralFailure(), [this] { gray_.edited(); }); });
    connect(c_.cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(c_.cmdSave, &QPushButton::clicked, this,
            [this] { RunAction(ctx_.ui, this, GeneralFailure(), [this] { paths_.chooseOutput(); }); });
    connect(c_.cmdFont, &QPushButton::clicked, this, [this] { cmdFont_Click(); });
    connect(c_.pageBGColor, &QPushButton::clicked, this, [this] { pageBGColor_Click(); });
    connect(c_.GrayCharColor, &QPushButton::clicked, this, [this] { GrayCharColor_Click(); });
    connectChecks();
    connectButtons();
    watchDoubleClicks();
}

void frmImgConv::connectChecks()
{
    // toggled also fires for changes made by code, keeping state_.AutoBrowse in step. Browse is
    // offered only when opening the output is not automatic.
    connect(c_.Chk[kChkAutoBrowse], &QCheckBox::toggled, this, [this](bool on) {
        state_.AutoBrowse = on;
        c_.Btn[kBtnBrowse]->setEnabled(!on);
    });
    // clicked, not toggled: these fill fields only on a user click.
    connect(c_.Chk[kChkAutoOutputPath], &QCheckBox::clicked, this,
            [this] { RunAction(ctx_.ui, this, GeneralFailure(), [this] { paths_.fillOutputPath(); }); });
    connect(c_.Chk[kChkAutoCaption], &QCheckBox::clicked, this,
            [this] { RunAction(ctx_.ui, this, GeneralFailure(), [this] { paths_.fillCaption(); }); });
    connect(c_.Chk[kChkDefaultColors], &QCheckBox::clicked, this,
            [this] { RunAction(ctx_.ui, this, GeneralFailure(), [this] { Chk3_Click(); }); });
}

void frmImgConv::connectButtons()
{
    connect(c_.Btn[kBtnConvert], &QPushButton::clicked, this, [this] { DoConvert(); });
    connect(c_.Btn[kBtnStop], &QPushButton::clicked, this, [this] { stopPressed(); });
    connect(c_.Btn[kBtnBrowse], &QPushButton::clicked, this, [this] { browseOutput(); });
    connect(c_.Btn[kBtnImageEditor], &QPushButton::clicked, this, [this] { openEditor(); });
}

void frmImgConv::watchDoubleClicks()
{
    // Text edits deliver mouse events to their viewport, so the viewport is watched. picMYPreBox
    // is also watched for Resize.
    for (QObject *watched :
         std::initializer_list<QObject *>{c_.txtInputFile, c_.txtOutputFile, c_.txtFontName, c_.txtUserChar->viewport(),
                                          c_.imgMYPre, c_.picMYPreBox, c_.artView->viewport(), c_.textMYGraySet})
        watched->installEventFilter(this);
}

// Resize falls through to the base filter, so the box still handles it. A handled double-click
// returns true to consume it; an unmatched one goes to the base filter.
bool frmImgConv::eventFilter(QObject *watched, QEvent *event)
{
    // The picture stays fitted to its box as the window grows.
    if (event->type() == QEvent::Resize && watched == c_.picMYPreBox)
        showPreview();
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == c_.txtInputFile)
            cmdOpen_Click();
        else if (watched == c_.txtOutputFile)
            RunAction(ctx_.ui, this, GeneralFailure(), [this] { paths_.chooseOutput(); });
        else if (watched == c_.txtFontName)
            cmdFont_Click();
        else if (watched == c_.txtUserChar->viewport() && c_.txtUserChar->isEnabled())
            loadCustomText();
        else if ((watched == c_.imgMYPre || watched == c_.picMYPreBox || watched == c_.artView->viewport()) &&
                 c_.Btn[kBtnImageEditor]->isEnabled())
            openEditor();
        else
            return QWidget::eventFilter(watched, event);
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == c_.txtUserChar) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must be exactly Control, so Ctrl+Shift+Tab is not turned into a tab.
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            c_.txtUserChar->insertPlainText(QStringLiteral("\t"));
            return true;
        }
    }
    // Refreshed on every move so the tooltip shows the current picture's size, including one taken
    // from the editor.
    if (event->type() == QEvent::MouseMove && watched == c_.imgMYPre)
        c_.imgMYPre->setToolTip(ImgConvTexts::previewTooltip(CurrentFileWidth, CurrentFileHeight));
    // Not consumed: the focus change still reaches the line edit.
    if (event->type() == QEvent::FocusOut && watched == c_.textMYGraySet)
        gray_.left();
    return QWidget::eventFilter(watched, event);
}

// formatting_ calls this after each style change. An input counts as given only if it is non-blank
// after trimming.
void frmImgConv::afterStyle()
{
    const bool given = !paths_.input().trimmed().isEmpty();
    c_.Chk[kChkAutoOutputPath]->setEnabled(given);
    // Like Chk(1), the caption box's check needs an input path to fill from.
    if (formatting_.style() == u"HTML")
        c_.Chk[kChkAutoCaption]->setEnabled(given);
    paths_.fillOutputPath();
    followDefaultCharColor();
}

// A colour the user picked is kept across style and background changes. Otherwise the colour is
// recomputed from style and background; for example, Chk3_Click clears the flag so the next style
// change recomputes it.
void frmImgConv::followDefaultCharColor()
{
    if (state_.CharColorChosen)
        return;
    state_.CharColor = ConversionDefaults::charColor(formatting_.style(), state_.BackColor);
    ShowSwatchColor(c_.GrayCharColor, state_.CharColor);
    schedulePreview();
}

QString frmImgConv::customText() const
{
    // A multi-line box gives its lines joined by CR LF.
    QString text = c_.txtUserChar->toPlainText();
    // For example, "a\nb" becomes "a\r\nb".
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// The inner block ends before any message box, so the cursor, the locked buttons and loading_ are
// restored first; QScopedValueRollback resets loading_ even on an exception. The decode is given
// picMYTemp_'s back colour. On failure nothing changes and false is returned. On success detail_
// is cleared, because a picture from a file has no detail image.
bool frmImgConv::LoadInputImage(const QString &path)
{
    QImage decoded;
    {
        // The window answers while the picture decodes; what would start
        // another load or use the picture waits for it.
        const ControlLock locked{c_.cmdOpen, c_.Btn[kBtnConvert], c_.Btn[kBtnImageEditor]};
        const BusyCursor busy;
        const QScopedValueRollback loading(loading_, true);
        c_.lblState->setText(ImgConvTexts::loadingStatus());
        decoded = common::DecodePictureResponsively(path, picMYTemp_.backColor());
        c_.lblState->setText(ImgConvTexts::idleStatus());
    }
    if (decoded.isNull()) {
        const ActionFailure failure = imageFailure();
        ctx_.ui.messageBox(this, failure.text, failure.title, failure.icon, MsgButtons::Ok);
        return false;
    }
    picMYTemp_.setImage(decoded);
    detail_ = QImage();
    CurrentFileWidth = picMYTemp_.width();
    CurrentFileHeight = picMYTemp_.height();
    // This also drops the cached shares, so the next preview or run wraps the new pixels.
    pictureChanged();
    return true;
}

void frmImgConv::showPreview()
{
    // The whole picture, at its full size, is fitted into the preview box.
    common::ShowPreviewFitted(*c_.imgMYPre, *c_.picMYPreBox, picMYTemp_, picMYTemp_.width(), picMYTemp_.height());
}

// Returns false only for a missing file. An unreadable picture still returns true after its
// warning, so callers go on to afterPictureChoice.
bool frmImgConv::OpenPicturePath(const QString &path)
{
    if (!fileExists(path)) {
        tellInvalidPath(ctx_.ui, this);
        return false;
    }
    // A picture that cannot be read leaves the old one and its path.
    if (LoadInputImage(path)) {
        c_.txtInputFile->setText(path);
        c_.Btn[kBtnImageEditor]->setEnabled(true);
    }
    return true;
}

void frmImgConv::cmdOpen_Click()
{
    // No new picture while one is loading or being converted.
    if (loading_ || converting())
        return;
    RunAction(ctx_.ui, this, imageFailure(), [this] {
        const auto chosen = ctx_.ui.openFile(this, ImgConvTexts::openTitle(), ImgConvTexts::pictureFilter(), QString());
        // A cancelled dialog (nullopt) or an empty choice skips loading but still reaches
        // afterPictureChoice; only a missing file stops here.
        if (chosen && !chosen->isEmpty() && !OpenPicturePath(*chosen))
            return;
        paths_.afterPictureChoice();
    });
}

void frmImgConv::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepted only for a local file while the window is idle; otherwise the drop cursor is
    // refused.
    if (!loading_ && !converting() && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmImgConv::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    // Checked again because loading or a run may have started since the drag entered.
    if (path.isEmpty() || loading_ || converting())
        return; // one picture at a time, and none while one is converted
    event->acceptProposedAction();
    OpenPictureFile(path);
}

// Entry point for a picture path given from outside the dialog and drop handlers, with the same
// guards as cmdOpen_Click.
void frmImgConv::OpenPictureFile(const QString &path)
{
    if (loading_ || converting())
        return;
    RunAction(ctx_.ui, this, imageFailure(), [this, path] {
        if (OpenPicturePath(path))
            paths_.afterPictureChoice();
    });
}

// The caller supplies the width, height and detail image with the picture. A second picture
// arriving during a run replaces the first pending one.
void frmImgConv::TakePicture(const QImage &picture, int width, int height, const QImage &detail)
{
    // The run converts the picture it started with; the edited one waits.
    if (converting()) {
        pendingPicture_ = PendingPicture{picture, detail, width, height};
        return;
    }
    picMYTemp_.setImage(picture);
    detail_ = detail;
    CurrentFileWidth = width;
    CurrentFileHeight = height;
    pictureChanged();
}

void frmImgConv::pictureChanged()
{
    // A run or preview already holding an old share keeps it alive through its shared_ptr.
    pictureShare_.reset();
    detailShare_.reset();
    // From here on schedulePreview is allowed to start previews.
    pictureLoaded_ = true;
    showPreview();
    schedulePreview();
}

void frmImgConv::openEditor()
{
    RunAction(ctx_.ui, this, GeneralFailure(), [this] { editorLink_->open(); });
}

void frmImgConv::cmdFont_Click()
{
    // The font name and bold/italic checks feed the request, so they are not changed during a run.
    if (converting())
        return;
    RunAction(ctx_.ui, this, GeneralFailure(),
              [this] { common::ChooseFontInto(ctx_.ui, this, c_.txtFontName, c_.chkFontB, c_.chkFontI); });
}

void frmImgConv::pageBGColor_Click()
{
    RunAction(ctx_.ui, this, GeneralFailure(), [this] {
        // The dialog takes and returns BGR values. A cancelled dialog changes nothing.
        if (const auto chosen = ctx_.ui.chooseColor(this, state_.BackColor.toBgr())) {
            state_.BackColor = platform::Colour::fromBgr(*chosen);
            ShowSwatchColor(c_.pageBGColor, state_.BackColor);
            followDefaultCharColor();
            // followDefaultCharColor may already have started the timer; starting it again only
            // restarts the 30 ms wait, so one preview results.
            schedulePreview();
        }
    });
}

void frmImgConv::GrayCharColor_Click()
{
    RunAction(ctx_.ui, this, GeneralFailure(), [this] {
        if (const auto chosen = ctx_.ui.chooseColor(this, state_.CharColor.toBgr())) {
            state_.CharColor = platform::Colour::fromBgr(*chosen);
            state_.CharColorChosen = true;
            ShowSwatchColor(c_.GrayCharColor, state_.CharColor);
            schedulePreview();
        }
    });
}

void frmImgConv::Chk3_Click()
{
    state_.BackColor = platform::kWhite;
    state_.CharColor = platform::kBlack;
    // Clearing the flag lets later style changes recompute the character colour.
    state_.CharColorChosen = false; // black is what shows on white
    ShowSwatchColor(c_.pageBGColor, state_.BackColor);
    ShowSwatchColor(c_.GrayCharColor, state_.CharColor);
    schedulePreview();
}

// Lines are joined with single spaces, a trailing one included: ["ab", "cd"] gives "ab cd ". An
// unreadable file throws, so RunAction shows textFailure.
void frmImgConv::loadCustomText()
{
    RunAction(ctx_.ui, this, textFailure(), [this] {
        const auto chosen = ctx_.ui.openFile(this, ImgConvTexts::openTitle(), ImgConvTexts::textFilter(), QString());
        if (!chosen || chosen->isEmpty())
            return;
        if (!fileExists(*chosen)) {
            tellInvalidPath(ctx_.ui, this);
            return;
        }
        QStringList lines;
        if (!platform::TextFile::readAllLines(*chosen, lines))
            throw std::runtime_error("text file unreadable");
        QString text;
        for (const QString &line : lines) {
            // Keeps the window answering while a long file is joined.
            platform::MessagePump::doEvents();
            text += line + u' ';
        }
        c_.txtUserChar->setPlainText(text);
    });
}

void frmImgConv::browseOutput()
{
    RunAction(ctx_.ui, this, GeneralFailure(), [this] {
        const QString path = paths_.output();
        if (path.trimmed().isEmpty()) {
            ctx_.ui.messageBox(this, ImgConvTexts::noOutputPath(), common::InformationTitle(), MsgIcon::Information,
                               MsgButtons::Ok);
            return;
        }
        // Only an existing regular file is opened; a path not yet written does nothing, with no
        // message.
        if (QFileInfo(path).isFile())
            common::OpenWithProgram(ctx_, this, path);
    });
}

ConversionRequest frmImgConv::makeRequest() const
{
    ConversionRequest request;
    // The request points at picMYTemp_ itself; the thread and previewer receive the pixels
    // separately as shared surfaces.
    request.Picture = &picMYTemp_;
    request.OutputPath = paths_.output();
    request.BackColor = state_.BackColor;
    request.CharColor = state_.CharColor;
    request.FontSize = state_.FontSize;
    request.PageCaption = c_.txtPageCaption->text();
    request.CssSize = state_.CssSize;
    request.CharMode = ParseCharMode(state_.CharMode);
    request.LineHeight = state_.LineHeight;
    request.Italic = c_.chkFontI->isChecked();
    request.Bold = c_.chkFontB->isChecked();
    request.Settings = settings();
    request.CustomText = customText();
    // Carries where the custom text continues; runEnded stores the position the run reports back.
    request.CustomCursor = customCursor_;
    return request;
}

ConversionSettings frmImgConv::settings() const
{
    ConversionSettings s;
    // A style that does not parse falls back to HTML.
    s.OutputFormat = ParseArtFormat(formatting_.style()).value_or(ArtFormat::Html);
    // QList::value returns an empty code for an index outside the list (for example -1), and
    // value_or(Center) covers any code that does not parse.
    s.Alignment = ParseArtAlignment(ImgConvTexts::alignmentCodes().value(c_.cAlign->currentIndex()))
                      .value_or(ArtAlignment::Center);
    s.FontName = c_.txtFontName->text().trimmed();
    s.DoubleWidth = c_.Chk[kChkDoubleWidth]->isChecked();
    s.GrayChars = state_.GraySet;
    s.GrayMode = state_.GrayMode;
    return s;
}

// Made lazily and cached until pictureChanged, so repeated previews and a run reuse one Surface.
std::shared_ptr<const platform::Surface> frmImgConv::sharedPicture()
{
    if (!pictureShare_) {
        auto share = std::make_shared<platform::Surface>();
        share->setImage(picMYTemp_.image()); // shares the pixels, copies none
        pictureShare_ = std::move(share);
    }
    return pictureShare_;
}

std::shared_ptr<const platform::Surface> frmImgConv::sharedDetail()
{
    // Shape cells sample the picture the cells were resized from.
    if (!detailShare_ && !detail_.isNull()) {
        auto share = std::make_shared<platform::Surface>();
        share->setImage(detail_);
        detailShare_ = std::move(share);
    }
    return detailShare_;
}

bool frmImgConv::converting() const { return runLock_ != nullptr; }

// Only direct children are gathered, and group boxes are skipped. The ControlLock holds them until
// runLock_ is reset, and its presence is what converting() reports.
void frmImgConv::lockForRun()
{
    // Everything that would change the picture or the request waits for
    // the run; looking at the picture or the art, Stop, and what only
    // matters after the run (opening the output) stay.
    const std::initializer_list<const QWidget *> usable{c_.Btn[kBtnStop], c_.Btn[kBtnBrowse], c_.Chk[kChkAutoBrowse],
                                                        c_.pState,         c_.picMYPreBox,    c_.artView,
                                                        c_.btnShowPicture, c_.btnShowArt,     c_.btnZoom,
                                                        c_.btnCopyArt};
    std::vector<QWidget *> locked;
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QGroupBox *>(w) && std::find(usable.begin(), usable.end(), w) == usable.end())
            locked.push_back(w);
    runLock_ = std::make_unique<ControlLock>(locked);
}

void frmImgConv::startConversion()
{
    // The preview worker and the run share the engine's random source and
    // cursor: the preview waits for the run.
    previewer_->cancel();
    // No preview is outstanding any more, so artUpToDate becomes true once the timer is idle.
    artAsked_ = 0;
    ConversionRequest request = makeRequest();
    const std::shared_ptr<const platform::Surface> picture = sharedPicture();
    resetProgress();
    // At least one row is given, so a picture of zero height still gets a valid strip.
    common::PaintProgressStart(strip_, ctx_.settings.gBackColor.toBgr(), std::max(1, picture->height()),
                               common::kConversionProgressStart, common::kProgressEnd);
    c_.pState->refresh();
    // Stop is in the usable list but has been disabled since Form_Load; it is enabled only here.
    c_.Btn[kBtnStop]->setEnabled(true);
    conversion_->start(std::move(request), picture, sharedDetail());
}

void frmImgConv::resetProgress() { progressRow_ = 0; }

void frmImgConv::showRow(int row, int rows)
{
    if (!converting())
        return;
    // The strip takes one segment per row; rows the window did not hear of
    // are painted now.
    for (; progressRow_ <= row && progressRow_ < rows; ++progressRow_)
        common::PaintProgressStep(strip_, static_cast<double>(progressRow_) / rows, common::kConversionProgressStart,
                                  common::kProgressEnd);
    c_.pState->refresh();
}

void frmImgConv::stopPressed()
{
    if (!converting())
        return;
    RunAction(ctx_.ui, this, GeneralFailure(), [this] {
        // Asked here, on the window's thread; the run goes on meanwhile.
        if (AskToStopConverting(ctx_.ui, this) && conversion_->running())
            conversion_->stopRequest().request();
    });
}

void frmImgConv::runEnded(const ConversionResult &result)
{
    // Kept so the next preview and run carry on the custom text from where this run stopped.
    customCursor_ = result.CustomCursor;
    // One row resets the strip to its empty start.
    common::PaintProgressStart(strip_, ctx_.settings.gBackColor.toBgr(), 1, common::kConversionProgressStart,
                               common::kProgressEnd);
    c_.pState->refresh();
    c_.lblState->setText(ImgConvTexts::idleStatus());
    c_.Btn[kBtnStop]->setEnabled(false);
    // Unlocking first makes converting() false, so TakePicture applies the pending picture instead
    // of storing it again.
    runLock_.reset();
    if (pendingPicture_) {
        const PendingPicture pending = std::move(*pendingPicture_);
        pendingPicture_.reset();
        TakePicture(pending.picture, pending.width, pending.height, pending.detail);
    }
    ShowConversionNotice(ctx_.ui, this, result.notice);
    // Only a finished file is worth opening: not a stopped one, nor one
    // that was never written.
    if (result.outcome == ConversionResult::Outcome::Completed && state_.AutoBrowse)
        common::OpenWithProgram(ctx_, this, paths_.output());
    // The custom text runs on from where the run left it.
    schedulePreview();
    // Sent last, after the window has fully left the run state.
    emit conversionEnded(result);
}

// The lock is taken before the overwrite question, so nothing can change while the box is open.
// Declining unlocks and schedules the preview that was blocked meanwhile.
void frmImgConv::DoConvert()
{
    if (converting() || loading_)
        return;
    RunAction(ctx_.ui, this, convertFailure(), [this] {
        lockForRun();
        try {
            const QString output = paths_.output();
            if (QFileInfo::exists(output) &&
                ctx_.ui.messageBox(this, ImgConvTexts::overwriteQuestion(output), ImgConvTexts::overwriteTitle(),
                                   MsgIcon::Question, MsgButtons::YesNo) != platform::MsgAnswer::Yes) {
                runLock_.reset();
                schedulePreview();
                return;
            }
            startConversion();
        } catch (...) {
            c_.Btn[kBtnStop]->setEnabled(false);
            runLock_.reset();
            throw;
        }
    });
}

void frmImgConv::closeEvent(QCloseEvent *event)
{
    // Closing ends a run without asking; the old output stays in place.
    if (converting()) {
        // Blocks until the worker has ended. runEnded is then called directly with a Stopped
        // outcome, so unlocking and any pending picture are handled; AutoBrowse is skipped because
        // the run did not complete.
        conversion_->stopAndWait();
        runEnded(ConversionResult{ConversionResult::Outcome::Stopped, 0, QString(), ConversionResult::Notice::None,
                                  customCursor_});
    }
    QWidget::closeEvent(event);
}

void frmImgConv::connectPreview()
{
    connect(conversion_.get(), &ConversionThread::statusChanged, this,
            [this](const QString &text) { c_.lblState->setText(text); });
    connect(conversion_.get(), &ConversionThread::rowReached, this, &frmImgConv::showRow);
    connect(conversion_.get(), &ConversionThread::finished, this, &frmImgConv::runEnded);

    // Each change restarts the single-shot timer, so a burst of edits gives one preview request 30
    // ms after the last change.
    previewTimer_.setSingleShot(true);
    previewTimer_.setInterval(30);
    connect(&previewTimer_, &QTimer::timeout, this, &frmImgConv::makePreview);
    connect(previewer_.get(), &ArtPreviewer::ready, this, &frmImgConv::previewReady);
    // Every choice that changes the art; the lists also when chosen again,
    // after a custom size dialog has given its value.
    for (QComboBox *list : findChildren<QComboBox *>()) {
        connect(list, &QComboBox::currentIndexChanged, this, &frmImgConv::schedulePreview);
        // Choosing the same item again fires only activated, hence both signals.
        connect(list, &QComboBox::activated, this, &frmImgConv::schedulePreview);
    }
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(c_.Chk[kChkDoubleWidth]),
                               static_cast<QAbstractButton *>(c_.chkFontI), static_cast<QAbstractButton *>(c_.chkFontB)})
        connect(b, &QAbstractButton::toggled, this, &frmImgConv::schedulePreview);
    for (QLineEdit *e : {c_.txtFontName, c_.textMYGraySet})
        connect(e, &QLineEdit::textChanged, this, &frmImgConv::schedulePreview);
    connect(c_.txtUserChar, &QPlainTextEdit::textChanged, this, &frmImgConv::schedulePreview);

    connect(c_.btnShowPicture, &QPushButton::clicked, this, [this] { showArt(false); });
    connect(c_.btnShowArt, &QPushButton::clicked, this, [this] { showArt(true); });
    // Checked means actual size, so fitting is turned off.
    connect(c_.btnZoom, &QPushButton::toggled, this, [this](bool actual) { c_.artView->setFit(!actual); });
    connect(c_.btnCopyArt, &QPushButton::clicked, this, [this] { copyArt(); });
    c_.btnCopyArt->setEnabled(false);
    // The view starts on the art, with the zoom button enabled.
    showArt(true);
}

// The two view buttons are kept mutually exclusive here, and zoom applies only to the art view.
void frmImgConv::showArt(bool art)
{
    c_.btnShowArt->setChecked(art);
    c_.btnShowPicture->setChecked(!art);
    c_.artView->setVisible(art);
    c_.picMYPreBox->setVisible(!art);
    c_.btnZoom->setEnabled(art);
}

bool frmImgConv::showingArt() const { return c_.btnShowArt->isChecked(); }

// False while a preview is pending on the timer or a requested one has not yet come back.
bool frmImgConv::artUpToDate() const { return !previewTimer_.isActive() && artAsked_ == 0; }

void frmImgConv::schedulePreview()
{
    // During a run the choices cannot change; the art follows the run's
    // end (the custom text has moved on).
    if (!pictureLoaded_ || converting())
        return;
    previewTimer_.start();
}

void frmImgConv::makePreview()
{
    if (!pictureLoaded_ || converting())
        return;
    // A picture straight from a camera is millions of cells: its art would
    // take gigabytes. The user shrinks it first.
    constexpr qint64 kMostPreviewCells = 400 * 400;
    // Widened to 64 bits so the product cannot overflow. For example, 640 by 480 gives 307200
    // cells, over the 160000 limit, so any outstanding preview is cancelled, the art is cleared
    // and a note is shown instead.
    if (qint64{CurrentFileWidth} * CurrentFileHeight > kMostPreviewCells) {
        previewer_->cancel();
        artAsked_ = 0;
        c_.artView->setArt(QImage());
        c_.artView->setNote(ImgConvTexts::artTooLarge());
        c_.btnCopyArt->setEnabled(false);
        return;
    }
    c_.artView->setNote(QString());
    // The previewer returns a generation number, which is kept so previewReady can tell whether
    // the latest request has come back.
    artAsked_ = previewer_->request(makeRequest(), sharedPicture(), sharedDetail());
}

void frmImgConv::previewReady(std::uint64_t generation)
{
    // Only the latest request's generation clears artAsked_; an older one still displays whatever
    // the previewer currently holds.
    if (generation == artAsked_)
        artAsked_ = 0;
    const std::optional<ArtPreview> &preview = previewer_->preview();
    c_.artView->setArt(preview ? preview->picture : QImage());
    // With no preview there is nothing to copy, so the copy button is disabled.
    c_.btnCopyArt->setEnabled(preview.has_value());
}

bool frmImgConv::copyArt()
{
    const std::optional<ArtPreview> &preview = previewer_->preview();
    if (!preview)
        return false;
    // Plain text, HTML and the picture go onto the clipboard together. Returns false when there is
    // no preview.
    platform::Clipboard::put({preview->plainText, preview->html, preview->picture});
    return true;
}

} // namespace conversion
