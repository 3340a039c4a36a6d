/*
 * Keeps the formatting lists of the Image Conversion window and the state they feed in step. A
 * user's choice in a list runs its click handler under RunAction; select() sets an entry and runs
 * the same handler by hand, so a change made by code updates state_ as a user's choice would. A
 * style change starts from everything enabled, applies that style's pattern of enabled controls,
 * syncs the labels and then calls afterStyle_. Font size and line height turn the chosen entry
 * into a value in state_, asking through the custom-CSS memory for the last entry.
 */
#include "conversion/ui/ImgConvFormatting.h"

#include "common/LineHeightRule.h"

#include "conversion/ui/ImgConvAction.h"
#include "conversion/ui/ImgConvTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace conversion {

namespace {

// cFSize: entries 0 and 1 are plain sizes, 2 to 7 are "CSS - ..." entries, and 8 on asks for a
// custom size.
constexpr int kCustomSizeIndex = 8;
// cFLineHeight: 0 auto, 1 one pixel, 2 a fixed 1pt, 3 to 5 "CSS - ..." entries, 6 on asks for a
// custom height.
constexpr int kCustomLineHeightIndex = 6;

// The value of a "CSS - 60%" entry.
QString cssValue(const QString &entry) { return entry.mid(QStringLiteral("CSS - ").size()); }

} // namespace

ImgConvFormatting::ImgConvFormatting(ImgConvControls &c, ImgConvState &state, common::CustomCssMemory &memory,
                                     QWidget &window, platform::Ui &ui)
    : c_(c), state_(state), memory_(memory), window_(window), ui_(ui)
{}

void ImgConvFormatting::connectLists()
{
    for (QComboBox *list : {c_.cStyle, c_.cFMode, c_.cFSize, c_.cRtfFontSize, c_.cFLineHeight, c_.cAlign})
        QObject::connect(list, &QComboBox::activated, &window_, [this, list] {
            // GeneralFailure() is the message RunAction is given for a handler that fails.
            RunAction(ui_, &window_, GeneralFailure(), [this, list] { runHandler(list); });
        });
}

// cStyle is selected last, so its handler can override entries chosen before it, e.g. TXT forces
// the char mode to gray chars.
void ImgConvFormatting::fillLists()
{
    select(c_.cRtfFontSize, 0);
    select(c_.cFSize, 0);
    state_.SavedLineHeightIndex = 0;
    select(c_.cFLineHeight, 0);
    select(c_.cFMode, 0);
    select(c_.cAlign, 0);
    select(c_.cStyle, 0);
}

// Dispatches by pointer; a list with no branch here, such as cAlign, runs no handler.
void ImgConvFormatting::runHandler(QComboBox *list)
{
    if (list == c_.cStyle)
        cStyle_Click();
    else if (list == c_.cFMode)
        cFMode_Click();
    else if (list == c_.cFSize)
        cFSize_Click();
    else if (list == c_.cRtfFontSize)
        cRtfFontSize_Click();
    else if (list == c_.cFLineHeight)
        cFLineHeight_Click();
}

// setCurrentIndex does not emit activated, so the handler is run here by hand.
void ImgConvFormatting::select(QComboBox *list, int index)
{
    list->setCurrentIndex(index);
    runHandler(list);
}

// A text the list lacks gives findText -1, which leaves no entry current while the handler still
// runs.
void ImgConvFormatting::selectText(QComboBox *list, const QString &text) { select(list, list->findText(text)); }

QString ImgConvFormatting::style() const { return c_.cStyle->currentText(); }

// The auto-output-path check and the gray-set controls are not in this list and keep their state.
void ImgConvFormatting::EnableFormatting(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{c_.txtPageCaption,
                                                       c_.pageBGColor,
                                                       c_.cAlign,
                                                       c_.cFMode,
                                                       c_.Frame[4],
                                                       c_.Chk[kChkDefaultColors],
                                                       c_.Chk[kChkAutoCaption],
                                                       c_.lblFontName,
                                                       c_.lblSize,
                                                       c_.lblLineHeight,
                                                       c_.lblBackColor,
                                                       c_.lblPageCaption,
                                                       c_.LblFM,
                                                       c_.lblUserChar,
                                                       c_.txtFontName,
                                                       c_.cmdFont,
                                                       c_.chkFontI,
                                                       c_.chkFontB,
                                                       c_.cFSize,
                                                       c_.cRtfFontSize,
                                                       c_.cFLineHeight})
        w->setEnabled(on);
    // The character colour only means something in gray-chars mode.
    c_.GrayCharColor->setEnabled(on && state_.GrayMode);
    c_.lblCharColor->setEnabled(on && state_.GrayMode);
}

// Each style starts from the same base (both size lists hidden, double width checked, formatting
// enabled) and then changes only what differs; a text other than HTML, RTF or BMP is handled as
// TXT.
void ImgConvFormatting::cStyle_Click()
{
    c_.cFSize->hide();
    c_.cRtfFontSize->hide();
    // Each style change checks double width again, overriding an earlier uncheck.
    c_.Chk[kChkDoubleWidth]->setChecked(true);
    EnableFormatting(true);
    const QString chosen = style();
    if (chosen == u"HTML")
        styleHtml();
    else if (chosen == u"RTF")
        styleRtf();
    else if (chosen == u"BMP")
        styleBmp();
    else
        styleTxt();
    syncLabels();
    // afterStyle_ is optional and runs after every control has its final state.
    if (afterStyle_)
        afterStyle_();
}

// Only these four labels follow their controls; the others are set with their controls elsewhere.
void ImgConvFormatting::syncLabels()
{
    // A label looks as usable as the control it names.
    c_.lblAlign->setEnabled(c_.cAlign->isEnabled());
    c_.lblBackColor->setEnabled(c_.pageBGColor->isEnabled());
    c_.lblPageCaption->setEnabled(c_.txtPageCaption->isEnabled());
    c_.lblLineHeight->setEnabled(c_.cFLineHeight->isEnabled());
}

void ImgConvFormatting::styleHtml()
{
    // Reads the CSS list again so FontSize no longer holds the points RTF or TXT left; with the
    // custom entry current, this asks for the size again.
    cFSize_Click();
    c_.cFSize->show();
    c_.cFLineHeight->setEnabled(true);
    c_.lblLineHeight->setEnabled(true);
    // Restores the entry saved on leaving HTML; if that is the custom entry, the line-height
    // dialog opens again.
    select(c_.cFLineHeight, state_.SavedLineHeightIndex);
    c_.txtPageCaption->setEnabled(true);
    c_.Chk[kChkAutoCaption]->setEnabled(true);
    c_.Chk[kChkAutoOutputPath]->setEnabled(true);
    // The default-colours check only counts in gray-chars mode.
    c_.Chk[kChkDefaultColors]->setEnabled(state_.GrayMode);
    c_.pageBGColor->setEnabled(true);
    select(c_.cAlign, ImgConvTexts::kCenterAlignment);
    c_.cAlign->setEnabled(true);
}

// FontSize is set after selectText, so the given size wins over what the list's handler read, even
// when the list lacks that entry.
void ImgConvFormatting::stylePoints(const QString &size)
{
    c_.cRtfFontSize->show();
    selectText(c_.cRtfFontSize, size);
    state_.FontSize = size;
}

// Entry 0 is never saved, so passing through another style does not lose a choice: HTML at entry
// 3, then RTF saves 3 and selects 0, then BMP sees 0 and 3 stays saved.
void ImgConvFormatting::keepLineHeight()
{
    // HTML picks this entry again when the style comes back to it.
    if (c_.cFLineHeight->currentIndex() != 0)
        state_.SavedLineHeightIndex = c_.cFLineHeight->currentIndex();
}

// keepLineHeight must run before entry 0 is selected, or the HTML choice would be lost.
void ImgConvFormatting::styleRtf()
{
    stylePoints(QStringLiteral("2"));
    // Disabled before the select, which still runs the handler and so sets state_.LineHeight to
    // auto.
    c_.cFLineHeight->setEnabled(false);
    c_.lblLineHeight->setEnabled(false);
    keepLineHeight();
    select(c_.cFLineHeight, 0);
    select(c_.cAlign, ImgConvTexts::kLeftAlignment);
    c_.cAlign->setEnabled(true);
    c_.txtPageCaption->setEnabled(false);
    c_.Chk[kChkAutoCaption]->setEnabled(false);
    c_.Chk[kChkDefaultColors]->setEnabled(false);
    c_.pageBGColor->setEnabled(false);
    c_.Chk[kChkAutoOutputPath]->setEnabled(true);
}

// Builds on RTF, then takes the alignment away and gives back the page colour and default colours.
void ImgConvFormatting::styleBmp()
{
    styleRtf();
    c_.cAlign->setEnabled(false);
    c_.Chk[kChkDefaultColors]->setEnabled(true);
    c_.pageBGColor->setEnabled(true);
    // The width stays enlarged as for every other style: a cell one column
    // wide is half as wide as it is tall, and the picture would come out
    // stretched to twice its height.
}

// Gray chars are forced and line height is saved but not reset to auto.
void ImgConvFormatting::styleTxt()
{
    select(c_.cFMode, ImgConvTexts::kGrayCharsMode);
    keepLineHeight();
    stylePoints(QStringLiteral("9"));
    // Runs last so that char mode and the font controls stay locked; the gray-set box was enabled
    // by the mode handler above and is not in EnableFormatting's list, so it stays editable.
    EnableFormatting(false);
}

// Clears GrayMode and disables every mode-dependent control first, then enables only what the
// chosen entry needs.
void ImgConvFormatting::cFMode_Click()
{
    state_.GrayMode = false;
    for (QWidget *w : std::initializer_list<QWidget *>{c_.Frame[3], c_.lblGraySet, c_.lblCharColor, c_.textMYGraySet,
                                                       c_.GrayCharColor, c_.Chk[kChkDefaultColors], c_.txtUserChar})
        w->setEnabled(false);
    const int index = c_.cFMode->currentIndex();
    state_.CharMode = ImgConvTexts::charModeCodes().value(index);
    // Decided by the entry's place, not its text, which follows the language.
    if (index == ImgConvTexts::kCustomTextMode)
        c_.txtUserChar->setEnabled(true);
    if (index == ImgConvTexts::kGrayCharsMode) {
        state_.GrayMode = true;
        for (QWidget *w : std::initializer_list<QWidget *>{c_.Frame[3], c_.lblGraySet, c_.lblCharColor,
                                                           c_.textMYGraySet, c_.GrayCharColor})
            w->setEnabled(true);
        // Default colours stay disabled under RTF, matching styleRtf.
        c_.Chk[kChkDefaultColors]->setEnabled(style() != u"RTF");
    }
}

// e.g. "CSS - 60%" at index 3 gives FontSize "60%" with CssSize true; index 0 or 1 keeps the entry
// text as it is with CssSize false.
void ImgConvFormatting::cFSize_Click()
{
    const int index = c_.cFSize->currentIndex();
    const QString entry = c_.cFSize->currentText();
    if (index < 2) {
        state_.FontSize = entry;
        state_.CssSize = false;
        c_.cFSize->setToolTip(ImgConvTexts::fontSizeTooltip(entry));
    } else if (index < kCustomSizeIndex) {
        state_.FontSize = cssValue(entry);
        state_.CssSize = true;
        c_.cFSize->setToolTip(ImgConvTexts::fontSizeTooltip(entry));
    } else {
        // The custom entry asks each time it is chosen, and the answer becomes the tooltip.
        state_.FontSize = memory_.askSize(&window_);
        state_.CssSize = true;
        c_.cFSize->setToolTip(ImgConvTexts::customFontSizeTooltip(state_.FontSize));
    }
}

// The point size is taken as the entry text; CssSize is left as the last CSS list choice set it.
void ImgConvFormatting::cRtfFontSize_Click() { state_.FontSize = c_.cRtfFontSize->currentText(); }

void ImgConvFormatting::cFLineHeight_Click()
{
    using common::LineHeightKind;
    // Kind defaults to Preset, used for entries 2 to 5.
    const int index = c_.cFLineHeight->currentIndex();
    const QString entry = c_.cFLineHeight->currentText();
    LineHeightKind kind = LineHeightKind::Preset;
    QString value;
    if (index == 0) {
        kind = LineHeightKind::Auto;
    } else if (index == 1) {
        kind = LineHeightKind::OnePixel;
    } else if (index < kCustomLineHeightIndex) {
        // Entry 2 gives "1pt" whatever its text; entry 4 as "CSS - 120%" gives "120%".
        value = index == 2 ? QStringLiteral("1pt") : cssValue(entry);
    } else {
        kind = LineHeightKind::Custom;
        value = memory_.askLineHeight(&window_);
    }
    // Auto and OnePixel pass an empty value; LineHeightCss builds the CSS from the kind.
    state_.LineHeight = common::LineHeightCss(kind, value);
    c_.cFLineHeight->setToolTip(common::LineHeightTooltip(kind, state_.LineHeight));
}

} // namespace conversion
