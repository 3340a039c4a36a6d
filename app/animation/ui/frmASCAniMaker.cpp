/*
 * Builds the animation maker window, wires its controls to the image list panel, the gray set box
 * and its own handlers, and turns the controls into page settings and style files. Most handlers
 * run inside common::RunAction, each with a failure message chosen for its kind of action. make
 * checks the input; MakeAnimation then locks the panel, enables Stop, and writes the page through
 * a staged file from the picture list, passing the window itself to PicturesAhead and
 * WriteAnimationPage. Afterwards the page is opened if the user asked for that.
 */
#include "animation/ui/frmASCAniMaker.h"

#include "animation/engine/AnimationPageText.h"
#include "animation/engine/FramePictures.h"
#include "animation/engine/ImageListFile.h"
#include "animation/engine/PicturesAhead.h"
#include "animation/engine/StagedPage.h"
#include "animation/engine/StyleFile.h"
#include "animation/engine/WriteAnimationPage.h"
#include "animation/ui/AniMakerTexts.h"
#include "animation/ui/UpwardScrollBox.h"

#include <common/AppTitle.h>
#include <common/LineHeightRule.h>
#include <common/ui/ApplyBackColor.h>
#include <common/ui/FontBoxes.h>
#include <common/ui/GrowLayout.h>
#include <common/ui/OpenWithProgram.h>
#include <common/ui/Swatch.h>
#include <common/ui/WindowAction.h>
#include <gmr/AAM.h>
#include <gmr/Create.h>
#include <gmr/cDIBImage.h>
#include <platform/Fonts.h>
#include <platform/MessagePump.h>
#include <platform/Shell.h>
#include <platform/SurfaceView.h>
#include <platform/Ui.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace animation {

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// The failures the actions report through RunAction when they throw. They differ in text, title
// and icon: the general one has the error title with an information icon.
common::ActionFailure generalFailure()
{
    return {AniMakerTexts::actionFailed(), common::ErrorTitle(), MsgIcon::Information};
}

common::ActionFailure makeFailure()
{
    return {AniMakerTexts::makingFailed(), common::InformationTitle(), MsgIcon::Information};
}

common::ActionFailure openFailure() { return {AniMakerTexts::openError(), common::AppTitle(), MsgIcon::Warning}; }

common::ActionFailure saveFailure() { return {AniMakerTexts::saveError(), common::AppTitle(), MsgIcon::Warning}; }

void tell(platform::Ui &ui, QWidget *parent, const QString &text)
{
    ui.messageBox(parent, text, common::InformationTitle(), MsgIcon::Information, MsgButtons::Ok);
}

// Choosing an entry by the word it stands for, as the user does, so that
// its handler runs.
void chooseEntry(QComboBox *list, const QString &word)
{
    // findData gives -1 for an unknown word, so the first entry is chosen instead. activated is
    // emitted by hand because setCurrentIndex does not emit it, and the handlers listen to
    // activated.
    const int index = std::max(0, list->findData(word));
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Make and the panel are disabled for a run and enabled again whatever
// way it ends.
class RunLock {
public:
    // Disables Make and the panel when built and enables them again when destroyed, so a declined
    // overwrite or an exception in MakeAnimation still restores them.
    explicit RunLock(const AniMakerControls &c) : c_(c) { setEnabled(false); }
    ~RunLock() { setEnabled(true); }
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

private:
    void setEnabled(bool on)
    {
        c_.Btn[kBtnMake]->setEnabled(on);
        c_.panel->setEnabled(on);
    }
    const AniMakerControls &c_;
};

// A run that throws past the writer leaves Stop disabled, as a finished
// run does.
class StopEnabled {
public:
    // Enables Stop for the scope of the write and disables it on the way out, whether the scope
    // ends normally or by an exception.
    explicit StopEnabled(QPushButton *stop) : stop_(stop) { stop_->setEnabled(true); }
    ~StopEnabled() { stop_->setEnabled(false); }
    StopEnabled(const StopEnabled &) = delete;
    StopEnabled &operator=(const StopEnabled &) = delete;

private:
    QPushButton *stop_;
};

} // namespace

// images_ and gray_ take c_ before BuildAniMakerControls fills it. Their constructors only keep
// the reference and touch no control, so this order is harmless.
frmASCAniMaker::frmASCAniMaker(common::ModuleContext &context, QWidget *parent)
    : QWidget(parent), ctx_(context), images_(c_, *this, context.ui), gray_(c_, *this, context.ui)
{
    setObjectName(QStringLiteral("frmASCAniMaker"));
    setWindowTitle(AniMakerTexts::caption());
    setFont(platform::Fonts::make(QStringLiteral("MS Sans Serif"), 8.25));
    new common::GrowLayout(this, QSize(kWidth, kHeight));
    resize(kWidth, kHeight);
    // The controls must exist before the connect calls. Form_Load comes last so that the activated
    // signals chooseEntry emits reach handlers that are already connected.
    BuildAniMakerControls(*this, c_);
    connectInput();
    connectOutput();
    connectStyle();
    connectButtons();
    Form_Load();
}

frmASCAniMaker::~frmASCAniMaker() = default;

void frmASCAniMaker::Form_Load()
{
    for (QWidget *w : std::initializer_list<QWidget *>{this, c_.panel, c_.fraInput, c_.fraOutput, c_.fraPreview,
                                                       c_.fraStyle, c_.fraCommon, c_.fraFont, c_.fraCharMode,
                                                       c_.fraColor, c_.Chk[kChkAutoBrowse], c_.Chk[kChkSameSize],
                                                       c_.Chk[kChkDoubleWidth], c_.chkEveryGifFrame, c_.lblState})
        common::ApplyBackColor(w, ctx_.settings.gBackColor);
    c_.Chk[kChkAutoBrowse]->setChecked(true);
    c_.Chk[kChkSameSize]->setChecked(false);
    c_.Chk[kChkDoubleWidth]->setChecked(true);
    c_.chkEveryGifFrame->setChecked(false);
    c_.Btn[kBtnBrowse]->setEnabled(false);
    // Called directly because toggled fires only when the check state actually changes, and the
    // box may already be unchecked.
    sameSizeToggled(false);
    pageColor_ = AnimationDefaults::kPageColor;
    foreColor_ = AnimationDefaults::kForeColor;
    backColor_ = AnimationDefaults::kBackColor;
    showColours();
    c_.chkOptionShow->setChecked(false);
    ShowStyleOptions(c_, true);
    c_.txtTARow->setValue(AnimationDefaults::kRows);
    c_.txtTACol->setValue(AnimationDefaults::kCols);
    c_.txtTimeInterval->setValue(AnimationDefaults::kInterval);
    c_.txtSameWidth->setValue(AnimationDefaults::kSameWidth);
    c_.txtSameHeight->setValue(AnimationDefaults::kSameHeight);
    // Forgets any remembered custom line height.
    memory_ = common::CustomCssMemory{};
    // gray_ must hold the default sets before fillLists, since choosing Common copies the common
    // set into the Char box.
    gray_.reset();
    c_.txtFontName->setText(ctx_.settings.gDisplayFont);
    fillLists();
    c_.lblState->setText(AniMakerTexts::idleStatus());
    c_.Btn[kBtnStop]->setEnabled(false);
}

// Each list is set by its stored English word. Through chooseEntry, Auto sets lineHeight_ and
// Common fills the Char box.
void frmASCAniMaker::fillLists()
{
    chooseEntry(c_.cRtfFontSize, QStringLiteral("1"));
    chooseEntry(c_.cFLineHeight, QStringLiteral("Auto"));
    chooseEntry(c_.cAlign, QStringLiteral("Center"));
    chooseEntry(c_.cFMode, QStringLiteral("Common"));
}

void frmASCAniMaker::connectInput()
{
    // Wraps each button's work in RunAction with the general failure message.
    auto action = [this](QPushButton *b, std::function<void()> f) {
        connect(b, &QPushButton::clicked, this, [this, f] { common::RunAction(ctx_.ui, this, generalFailure(), f); });
    };
    // Add ignores every error: a picture that fails simply is not added.
    connect(c_.cmdAddImg, &QPushButton::clicked, this, [this] {
        try {
            images_.add();
        } catch (...) {}
    });
    action(c_.cmdRemoveImg, [this] { images_.remove(); });
    action(c_.cmdPosUp, [this] { images_.moveUp(); });
    action(c_.cmdPosDown, [this] { images_.moveDown(); });
    connect(c_.lstImgList, &QListWidget::itemClicked, this,
            [this] { common::RunAction(ctx_.ui, this, generalFailure(), [this] { images_.itemClicked(); }); });
    connect(c_.cmdOpenImgList, &QPushButton::clicked, this, [this] { openImageList(); });
    connect(c_.cmdSaveImgList, &QPushButton::clicked, this, [this] { saveImageList(); });
    // The filter sits on the viewport because mouse moves over the list's items arrive there, not
    // at the list widget.
    c_.lstImgList->viewport()->installEventFilter(this);
    c_.imgMYPre->installEventFilter(this);
    // Mouse tracking makes MouseMove arrive without a button held, so the preview tooltip updates
    // on hover.
    c_.picPreBox->setMouseTracking(true);
    c_.picPreBox->installEventFilter(this);
}

void frmASCAniMaker::connectOutput()
{
    connect(c_.cmdSave, &QPushButton::clicked, this, [this] { chooseOutput(); });
    c_.txtOutputFile->installEventFilter(this);
    connect(c_.txtPageCaption, &QLineEdit::textChanged, this, [this](const QString &text) {
        // A blank caption leaves the previous tooltip in place.
        if (!text.trimmed().isEmpty())
            c_.txtPageCaption->setToolTip(AniMakerTexts::captionTooltip(text));
    });
    connect(c_.pageBGColor, &QPushButton::clicked, this, [this] { chooseColour(pageColor_, c_.pageBGColor); });
    connect(c_.Chk[kChkAutoBrowse], &QCheckBox::toggled, this,
            [this](bool on) { c_.Btn[kBtnBrowse]->setEnabled(!on); });
    connect(c_.Chk[kChkSameSize], &QCheckBox::toggled, this, [this](bool on) { sameSizeToggled(on); });
}

void frmASCAniMaker::connectStyle()
{
    connect(c_.txtFontName, &QLineEdit::textChanged, this,
            [this](const QString &text) { c_.txtFontName->setToolTip(text.trimmed()); });
    c_.txtFontName->installEventFilter(this);
    connect(c_.cmdFont, &QPushButton::clicked, this, [this] { chooseFont(); });
    connect(c_.cFLineHeight, &QComboBox::activated, this,
            [this] { common::RunAction(ctx_.ui, this, generalFailure(), [this] { lineHeightChosen(); }); });
    connect(c_.cFMode, &QComboBox::activated, this, [this] {
        common::RunAction(ctx_.ui, this, generalFailure(),
                          [this] { gray_.modeChosen(c_.cFMode->currentData().toString()); });
    });
    connect(c_.textMYGraySet, &QLineEdit::textChanged, this,
            [this] { common::RunAction(ctx_.ui, this, generalFailure(), [this] { gray_.changed(); }); });
    connect(c_.picTAForeColor, &QPushButton::clicked, this, [this] { chooseColour(foreColor_, c_.picTAForeColor); });
    connect(c_.picTABkColor, &QPushButton::clicked, this, [this] { chooseColour(backColor_, c_.picTABkColor); });
    connect(c_.imgChangeColor, &QPushButton::clicked, this, [this] { exchangeColours(); });
    connect(c_.cmdOpenStyle, &QPushButton::clicked, this, [this] { openStyle(); });
    connect(c_.cmdSaveStyle, &QPushButton::clicked, this, [this] { saveStyle(); });
    connect(c_.chkOptionShow, &QPushButton::toggled, this, [this](bool down) { ShowStyleOptions(c_, !down); });
}

void frmASCAniMaker::connectButtons()
{
    connect(c_.Btn[kBtnMake], &QPushButton::clicked, this, [this] { make(); });
    // Stop only records a request; the running write has to look at stopRequest to end.
    connect(c_.Btn[kBtnStop], &QPushButton::clicked, this, [this] { stopRequest().request(); });
    connect(c_.Btn[kBtnBrowse], &QPushButton::clicked, this, [this] { browse(); });
}

bool frmASCAniMaker::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click on the output path or the font name opens its chooser and is consumed. Other
    // events always go on to the base filter.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == c_.txtOutputFile) {
            chooseOutput();
            return true;
        }
        if (watched == c_.txtFontName) {
            chooseFont();
            return true;
        }
    }
    // A resize of the preview box refits the picture but is not consumed.
    if (watched == c_.picPreBox && event->type() == QEvent::Resize)
        images_.refitPreview();
    if (event->type() == QEvent::MouseMove) {
        if (watched == c_.lstImgList->viewport())
            c_.lstImgList->setToolTip(images_.listTooltip());
        else if (watched == c_.imgMYPre || watched == c_.picPreBox)
            c_.imgMYPre->setToolTip(images_.previewTooltip());
    }
    return QWidget::eventFilter(watched, event);
}

// The page takes the lower-case word: "Center" becomes "center".
QString frmASCAniMaker::alignmentWord() const { return c_.cAlign->currentData().toString().toLower(); }

void frmASCAniMaker::showColours()
{
    common::ShowSwatchColor(c_.pageBGColor, pageColor_);
    common::ShowSwatchColor(c_.picTAForeColor, foreColor_);
    common::ShowSwatchColor(c_.picTABkColor, backColor_);
}

void frmASCAniMaker::sameSizeToggled(bool on)
{
    c_.lblSameWidth->setEnabled(on);
    c_.lblSameHeight->setEnabled(on);
    c_.txtSameWidth->setEnabled(on);
    c_.txtSameHeight->setEnabled(on);
}

void frmASCAniMaker::chooseOutput()
{
    common::RunAction(ctx_.ui, this, generalFailure(), [this] {
        const auto chosen =
            ctx_.ui.saveFile(this, AniMakerTexts::saveAsTitle(), AniMakerTexts::pageFilter(), QString());
        if (chosen && !chosen->trimmed().isEmpty())
            c_.txtOutputFile->setText(*chosen);
    });
}

void frmASCAniMaker::chooseFont()
{
    common::RunAction(ctx_.ui, this, generalFailure(),
                      [this] { common::ChooseFontInto(ctx_.ui, this, c_.txtFontName, c_.chkFontB, c_.chkFontI); });
}

// colour refers to one of the window's colour members and is changed in place. The dialog works in
// BGR form, converted back on return; a cancelled dialog changes nothing.
void frmASCAniMaker::chooseColour(platform::Colour &colour, QPushButton *swatch)
{
    common::RunAction(ctx_.ui, this, generalFailure(), [this, &colour, swatch] {
        if (const auto chosen = ctx_.ui.chooseColor(this, colour.toBgr())) {
            colour = platform::Colour::fromBgr(*chosen);
            common::ShowSwatchColor(swatch, colour);
        }
    });
}

void frmASCAniMaker::exchangeColours()
{
    // Only foreground and background are swapped; the page colour is untouched.
    std::swap(foreColor_, backColor_);
    showColours();
}

void frmASCAniMaker::lineHeightChosen()
{
    using common::LineHeightKind;
    const QString item = c_.cFLineHeight->currentData().toString();
    // The stored word decides the kind. Preset values such as "1pt" or "20%" pass as they are,
    // while "Custom..." asks for a value through memory_.
    LineHeightKind kind = LineHeightKind::Preset;
    QString value = item;
    if (item == u"Auto")
        kind = LineHeightKind::Auto;
    else if (item == u"1px")
        kind = LineHeightKind::OnePixel;
    else if (item == u"Custom...") {
        kind = LineHeightKind::Custom;
        value = memory_.askLineHeight(this);
    }
    lineHeight_ = common::LineHeightCss(kind, value);
    c_.cFLineHeight->setToolTip(common::LineHeightTooltip(kind, lineHeight_));
}

AnimationPageSettings frmASCAniMaker::pageSettings() const
{
    // Rows, cols and interval are taken as the text of their boxes, not as numbers.
    AnimationPageSettings s;
    s.caption = c_.txtPageCaption->text();
    s.fontName = c_.txtFontName->text();
    s.fontSize = c_.cRtfFontSize->currentText();
    s.italic = c_.chkFontI->isChecked();
    s.bold = c_.chkFontB->isChecked();
    s.lineHeight = lineHeight_;
    s.foreColor = foreColor_;
    s.backColor = backColor_;
    s.pageColor = pageColor_;
    s.interval = c_.txtTimeInterval->box()->text();
    s.alignment = alignmentWord();
    s.rows = c_.txtTARow->box()->text();
    s.cols = c_.txtTACol->box()->text();
    s.doubleWidth = c_.Chk[kChkDoubleWidth]->isChecked();
    s.sameSize = c_.Chk[kChkSameSize]->isChecked();
    return s;
}

void frmASCAniMaker::setStatusText(const QString &text) { c_.lblState->setText(text); }

gmr::AAM &frmASCAniMaker::frameMaker()
{
    // The frame maker is created on first use and kept for later runs.
    if (!aam_)
        aam_ = gmr::create<gmr::AAM>();
    return *aam_;
}

void frmASCAniMaker::make()
{
    common::RunAction(ctx_.ui, this, makeFailure(), [this] {
        // The checks run in order and stop at the first failure. The idle status is restored
        // whenever the lambda returns normally, including after a declined overwrite.
        if (c_.lstImgList->count() == 0)
            tell(ctx_.ui, this, AniMakerTexts::noInputImages());
        else if (c_.txtOutputFile->text().trimmed().isEmpty())
            tell(ctx_.ui, this, AniMakerTexts::noOutputPath());
        else if (!AnimationPageText::isSafeFontName(c_.txtFontName->text()))
            tell(ctx_.ui, this, AniMakerTexts::unsafeFontName(AnimationPageText::unsafeFontCharacters()));
        else
            MakeAnimation();
        c_.lblState->setText(AniMakerTexts::idleStatus());
    });
}

void frmASCAniMaker::MakeAnimation()
{
    // The lock is taken first, so the panel stays disabled even while the overwrite question is
    // open.
    const RunLock locked(c_);
    const QString path = c_.txtOutputFile->text();
    if (QFileInfo::exists(path) &&
        ctx_.ui.messageBox(this, AniMakerTexts::overwriteQuestion(path), common::InformationTitle(), MsgIcon::Question,
                           MsgButtons::YesNo) != platform::MsgAnswer::Yes)
        return;
    gmr::AAM &maker = frameMaker();
    bool written = false;
    {
        const StopEnabled stop(c_.Btn[kBtnStop]);
        // A stop request left over from an earlier run would otherwise end this one at once.
        stopRequest().clear();
        const bool sameSize = c_.Chk[kChkSameSize]->isChecked();
        // -1 for both width and height when the same-size option is off.
        const std::int32_t width = sameSize ? c_.txtSameWidth->value() : -1;
        const std::int32_t height = sameSize ? c_.txtSameHeight->value() : -1;
        // The old page stays until the new one is whole.
        StagedPage page(path);
        const PicturesAhead pictures(pictureList(), *this);
        // The && chain stops early: an empty staged path or no pictures skip the writer, and
        // commit runs only after a successful write, so the old page is replaced only then.
        written = !page.path().isEmpty() && pictures.count() > 0 &&
                  WriteAnimationPage(page.path(), c_.textMYGraySet->text(), width, height, pageSettings(), pictures,
                                     FrameMaking{maker, frameImage_}, *this) &&
                  page.commit();
    }
    // A stopped run shows no failure message and is not opened, whether or not anything was
    // written.
    if (!written && !stopRequest().requested()) {
        tell(ctx_.ui, this, AniMakerTexts::makingFailed());
        return;
    }
    if (!stopRequest().requested() && c_.Chk[kChkAutoBrowse]->isChecked())
        openPage();
}

std::shared_ptr<const PictureList> frmASCAniMaker::pictureList() const
{
    // Without every-GIF-frame, each listed path is one picture.
    if (!c_.chkEveryGifFrame->isChecked())
        return std::make_shared<PictureFiles>(images_.paths());
    // A picture that cannot be read leaves the list empty: the run fails.
    auto frames = std::make_shared<FramePictures>();
    QString failed;
    if (!frames->scan(images_.paths(), failed))
        return std::make_shared<PictureFiles>(QStringList());
    return frames;
}

// Lets the window process pending events during a long run.
void frmASCAniMaker::yield() { runEvents_.doEvents(); }

bool frmASCAniMaker::confirmStop()
{
    // Only Yes stops; No and Cancel both let the run go on.
    return ctx_.ui.messageBox(this, AniMakerTexts::stopQuestion(), AniMakerTexts::stopTitle(), MsgIcon::Question,
                              MsgButtons::YesNoCancel) == platform::MsgAnswer::Yes;
}

void frmASCAniMaker::openPage() { common::OpenWithProgram(ctx_, this, c_.txtOutputFile->text()); }

void frmASCAniMaker::browse()
{
    common::RunAction(ctx_.ui, this, generalFailure(), [this] {
        const QString path = c_.txtOutputFile->text();
        if (path.trimmed().isEmpty()) {
            tell(ctx_.ui, this, AniMakerTexts::noOutputPath());
            return;
        }
        // A path that does not name an existing file does nothing and shows no message.
        if (QFileInfo(path).isFile())
            openPage();
    });
}

void frmASCAniMaker::openImageList()
{
    common::RunAction(ctx_.ui, this, openFailure(), [this] {
        const auto chosen =
            ctx_.ui.openFile(this, AniMakerTexts::openTitle(), AniMakerTexts::imageListFilter(), QString());
        if (!chosen || chosen->trimmed().isEmpty())
            return;
        const std::optional<QStringList> pictures = ImageListFile::read(*chosen);
        // Throwing hands the failure to RunAction, which shows the open error.
        if (!pictures)
            throw std::runtime_error("image list unreadable");
        images_.setPaths(*pictures);
    });
}

void frmASCAniMaker::saveImageList()
{
    common::RunAction(ctx_.ui, this, saveFailure(), [this] {
        const auto chosen =
            ctx_.ui.saveFile(this, AniMakerTexts::saveAsTitle(), AniMakerTexts::imageListFilter(), QString());
        if (!chosen || chosen->trimmed().isEmpty())
            return;
        // Throwing hands the failure to RunAction, which shows the save error.
        if (!ImageListFile::write(*chosen, images_.paths()))
            throw std::runtime_error("image list not written");
    });
}

TextAreaStyle frmASCAniMaker::textAreaStyle() const
{
    TextAreaStyle s;
    s.rows = c_.txtTARow->value();
    s.cols = c_.txtTACol->value();
    s.interval = c_.txtTimeInterval->value();
    s.fontName = c_.txtFontName->text();
    s.fontSize = c_.cRtfFontSize->currentText();
    s.italic = c_.chkFontI->isChecked();
    s.bold = c_.chkFontB->isChecked();
    s.lineHeight = c_.cFLineHeight->currentData().toString();
    // The remembered custom line height is saved as a number and a unit, even when Custom is not
    // the chosen entry.
    s.customLineHeightNumber = memory_.LastCustomLineHeight.FSNum;
    s.customLineHeightUnit = memory_.LastCustomLineHeight.SType;
    s.charMode = c_.cFMode->currentData().toString();
    s.customChars = gray_.customSet();
    s.foreColor = foreColor_;
    s.backColor = backColor_;
    s.everyGifFrame = c_.chkEveryGifFrame->isChecked();
    return s;
}

void frmASCAniMaker::applyTextAreaStyle(const TextAreaStyle &s)
{
    c_.txtTARow->setValue(s.rows);
    c_.txtTACol->setValue(s.cols);
    c_.txtTimeInterval->setValue(s.interval);
    c_.txtFontName->setText(s.fontName);
    c_.cRtfFontSize->setCurrentText(s.fontSize);
    c_.chkFontI->setChecked(s.italic);
    c_.chkFontB->setChecked(s.bold);
    // For example 12 and "px" give "12px", which is remembered and, for the Custom entry, used
    // directly.
    const QString custom = QString::number(s.customLineHeightNumber) + s.customLineHeightUnit;
    memory_.LastCustomLineHeight = {custom, s.customLineHeightNumber, s.customLineHeightUnit};
    // The style's line height is taken as saved, without asking again.
    if (const int entry = c_.cFLineHeight->findData(s.lineHeight); entry >= 0)
        c_.cFLineHeight->setCurrentIndex(entry);
    if (s.lineHeight == u"Custom...") {
        lineHeight_ = custom;
        c_.cFLineHeight->setToolTip(common::LineHeightTooltip(common::LineHeightKind::Custom, custom));
    } else {
        // Other entries go through lineHeightChosen to rebuild lineHeight_. If the word was not
        // found, the entry already chosen is the one rebuilt.
        lineHeightChosen();
    }
    // The custom set is stored before the mode is chosen, so choosing Custom shows the loaded set
    // at once.
    gray_.setCustomSet(s.customChars);
    chooseEntry(c_.cFMode, s.charMode);
    foreColor_ = s.foreColor;
    backColor_ = s.backColor;
    showColours();
    c_.chkEveryGifFrame->setChecked(s.everyGifFrame);
}

void frmASCAniMaker::openStyle()
{
    common::RunAction(ctx_.ui, this, openFailure(), [this] {
        const auto chosen = ctx_.ui.openFile(this, AniMakerTexts::openTitle(), AniMakerTexts::styleFilter(), QString());
        if (!chosen || chosen->trimmed().isEmpty())
            return;
        // The file is read over the current style, not over an empty one.
        TextAreaStyle style = textAreaStyle();
        if (!StyleFile::read(*chosen, style))
            throw std::runtime_error("style unreadable");
        applyTextAreaStyle(style);
    });
}

void frmASCAniMaker::saveStyle()
{
    common::RunAction(ctx_.ui, this, saveFailure(), [this] {
        const auto chosen =
            ctx_.ui.saveFile(this, AniMakerTexts::saveAsTitle(), AniMakerTexts::styleFilter(), QString());
        if (!chosen || chosen->trimmed().isEmpty())
            return;
        // Throwing hands the failure to RunAction, which shows the save error.
        if (!StyleFile::write(*chosen, textAreaStyle()))
            throw std::runtime_error("style not written");
    });
}

} // namespace animation
