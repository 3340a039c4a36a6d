/*
 * Builds every control of the animation maker window at fixed pixel positions, registering each
 * one with common::Place together with a Follow rule for how it behaves when the window grows.
 * BuildAniMakerControls first creates the panel for the Input and Output frames, then the preview,
 * the TextArea Style frame with its four inner frames, and finally the status strip and buttons,
 * storing each pointer in AniMakerControls. Small factory helpers apply size, tooltip and
 * placement the same way to each control, and every widget is made with a parent. ShowStyleOptions
 * later hides or shows the lower style row and places the style frame again at one of two heights.
 */
#include "animation/ui/AniMakerControls.h"

#include "animation/engine/AnimationDefaults.h"
#include "animation/ui/AniMakerTexts.h"
#include "animation/ui/UpwardScrollBox.h"

#include "common/ui/DrawnIcon.h"
#include "common/ui/GrowLayout.h"

#include <platform/SurfaceView.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace animation {

namespace {

// The window is 549 × 411 pixels: along the top the Input and Output
// frames (on the panel a run disables) and the preview; below them the
// TextArea Style frame; the status strip and the three buttons at the
// bottom.
constexpr int kFieldHeight = 20;
// The style frame runs from y 188 to 378, which leaves 4 pixels above the status strip at y 382.
constexpr int kStyleFrameHeight = 190;
// The upper row ends at 16 + 86 = 102, inside 108, while the Char Mode and Color frames start at y
// 104 and so fall outside the shortened frame.
constexpr int kStyleUpperHeight = 108;

// Of the width a larger window gains, the picture list and the preview
// take most; the Output frame takes the rest for its file and caption.
constexpr double kListShare = 0.4;
// The three shares of the gained width add up to 1: kPreviewShare = 1 - 0.4 - 0.2 = 0.4, and
// kPanelShare = 0.6.
constexpr double kOutputShare = 0.2;
constexpr double kPreviewShare = 1 - kListShare - kOutputShare;
// The frames inside the panel divide their shares by this value because the panel itself grows by
// only 0.6 of the window's gain. For example, Input's 0.4 / 0.6 ≈ 0.67 of the panel's growth
// equals 0.4 of the window's.
constexpr double kPanelShare = kListShare + kOutputShare;

using common::Follow;
namespace follow = common::follow;

// The TextArea Style frame grows with the whole width; its fields with
// texts of the user's grow, and what stands right of them moves along.
constexpr Follow kStyleFollow = common::follow::WiderDown;

// Group box with the given caption and rectangle; with no Follow argument it uses follow::Stay.
QGroupBox *frame(QWidget *parent, const QString &caption, int x, int y, int w, int h, Follow how = follow::Stay)
{
    return common::Place(new QGroupBox(caption, parent), QRect(x, y, w, h), how);
}

// The height is always kFieldHeight, so a label lines up with a field placed at the same y. Right
// alignment is the default, so the text ends against the field that follows it.
QLabel *label(QWidget *parent, const QString &text, int x, int y, int w, bool right = true)
{
    auto *l = new QLabel(text, parent);
    l->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return common::Place(l, QRect(x, y, w, kFieldHeight));
}

// Every button goes through here; the tooltip may be empty.
QPushButton *button(QWidget *parent, const QString &text, int x, int y, int w, int h, const QString &tooltip = {},
                    Follow how = follow::Stay)
{
    auto *b = common::Place(new QPushButton(text, parent), QRect(x, y, w, h), how);
    b->setToolTip(tooltip);
    return b;
}

// Fields share the label height, so a row of label and field has a single y.
QLineEdit *lineEdit(QWidget *parent, int x, int y, int w, const QString &tooltip, bool readOnly,
                    Follow how = follow::Stay)
{
    auto *e = common::Place(new QLineEdit(parent), QRect(x, y, w, kFieldHeight), how);
    e->setToolTip(tooltip);
    e->setReadOnly(readOnly);
    return e;
}

// Each entry keeps the word the window stores and compares as its data;
// shown is what the user reads (the words themselves when not given).
QComboBox *list(QWidget *parent, int x, int y, int w, const QStringList &entries, const QString &tooltip,
                const QStringList &shown = {})
{
    auto *c = new QComboBox(parent);
    for (qsizetype i = 0; i < entries.size(); ++i)
        c->addItem(shown.isEmpty() ? entries.at(i) : shown.at(i), entries.at(i));
    common::Place(c, QRect(x, y, w, kFieldHeight));
    c->setToolTip(tooltip);
    c->setMaxVisibleItems(12);
    return c;
}

// Check boxes always sit at x 6 with width 231, and only y changes. In the 243-wide Output frame
// this ends at 237, the same right edge as the fields above.
QCheckBox *check(QWidget *parent, const QString &text, int y, const QString &tooltip)
{
    auto *c = common::Place(new QCheckBox(text, parent), QRect(6, y, 231, 18), follow::Wider);
    c->setToolTip(tooltip);
    return c;
}

QPushButton *swatch(QWidget *parent, int x, int y, const QString &tooltip)
{
    auto *s = button(parent, QString(), x, y, 40, kFieldHeight, tooltip);
    // With Qt::TabFocus the swatch takes focus from the Tab key but not from a click.
    s->setFocusPolicy(Qt::TabFocus);
    return s;
}

// A 20-pixel checkable button whose letter is drawn in the style it stands for. It follows the
// right edge, so it stays beside the Name field as that field widens.
QPushButton *toggle(QWidget *parent, const QString &text, int x, int y, const QString &tooltip, bool bold, bool italic)
{
    auto *t = button(parent, text, x, y, 20, kFieldHeight, tooltip, follow::Right);
    t->setCheckable(true);
    QFont f = t->font();
    f.setBold(bold);
    f.setItalic(italic);
    t->setFont(f);
    return t;
}

// Range, small step and large step go to the box itself, and it is placed through its own place()
// call at field height.
UpwardScrollBox *scrollBox(QWidget *parent, int x, int y, int w, int low, int high, int small, int large)
{
    auto *s = new UpwardScrollBox(parent, low, high, small, large);
    s->place(x, y, w, kFieldHeight);
    return s;
}

// Two arrows, one up and one down: the picture of the colour exchange.
QIcon exchangeIcon()
{
    // The size 24 × 20 matches the icon size set in buildColor. The down arrow is the up arrow
    // turned half a turn about (12, 10): the point (x, y) maps to (24 - x, 20 - y), so the tip (7,
    // 1) becomes (17, 19).
    return common::DrawnIcon(QSize(24, 20), [](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 160));
        QPainterPath up;
        up.addPolygon(QPolygonF({{7, 1}, {13, 8}, {9, 8}, {9, 18}, {5, 18}, {5, 8}, {1, 8}}));
        QPainterPath down;
        down.addPolygon(QPolygonF({{17, 19}, {11, 12}, {15, 12}, {15, 2}, {19, 2}, {19, 12}, {23, 12}}));
        p.drawPath(up);
        p.drawPath(down);
    });
}

void buildInput(AniMakerControls &c)
{
    // The Input frame fills the left of the panel from x 4 to 174; the Output frame starts 4
    // pixels later, at 178.
    c.fraInput = frame(c.panel, QCoreApplication::translate("frmASCAniMaker", "Input"), 4, 2, 170, 182,
                       Follow{0, kListShare / kPanelShare, 0, 1});
    c.lblImgList =
        label(c.fraInput, QCoreApplication::translate("frmASCAniMaker", "Image File List:"), 8, 14, 150, false);
    // The picture list and the preview are the work here: they share the
    // room the window gains.
    c.lstImgList = common::Place(new QListWidget(c.fraInput), QRect(8, 34, 154, 104), follow::Fill);
    c.lstImgList->setObjectName(QStringLiteral("lstImgList"));
    // Mouse tracking is set on both the list and its viewport, because an item view receives its
    // mouse events on the viewport; move events then arrive with no button held.
    c.lstImgList->setMouseTracking(true);
    c.lstImgList->viewport()->setMouseTracking(true);
    QWidget *f = c.fraInput;
    // There are two rows of three 50-pixel buttons with 2-pixel gaps, at x 8, 60 and 112 and at y
    // 141 and 161. They follow Down, so they stay under the list as it grows.
    c.cmdAddImg = button(f, QCoreApplication::translate("frmASCAniMaker", "Add"), 8, 141, 50, 19,
                         QCoreApplication::translate("frmASCAniMaker", "Add"), follow::Down);
    c.cmdRemoveImg = button(f, QCoreApplication::translate("frmASCAniMaker", "Remove"), 60, 141, 50, 19,
                            QCoreApplication::translate("frmASCAniMaker", "Remove"), follow::Down);
    c.cmdPosUp = button(f, QCoreApplication::translate("frmASCAniMaker", "Up"), 112, 141, 50, 19,
                        QCoreApplication::translate("frmASCAniMaker", "Up"), follow::Down);
    c.cmdPosDown = button(f, QCoreApplication::translate("frmASCAniMaker", "Down"), 8, 161, 50, 19,
                          QCoreApplication::translate("frmASCAniMaker", "Down"), follow::Down);
    c.cmdOpenImgList = button(f, QCoreApplication::translate("frmASCAniMaker", "Open..."), 60, 161, 50, 19,
                              QCoreApplication::translate("frmASCAniMaker", "Open image file(s) list..."), follow::Down);
    c.cmdSaveImgList = button(f, QCoreApplication::translate("frmASCAniMaker", "Save..."), 112, 161, 50, 19,
                              QCoreApplication::translate("frmASCAniMaker", "Save image file(s) list..."), follow::Down);
}

void buildOutput(AniMakerControls &c)
{
    c.fraOutput = frame(c.panel, QCoreApplication::translate("frmASCAniMaker", "Output"), 178, 2, 243, 182,
                        Follow{kListShare / kPanelShare, kOutputShare / kPanelShare, 0, 1});
    c.fraOutput->setObjectName(QStringLiteral("fraOutput"));
    QWidget *f = c.fraOutput;
    // Labels right-aligned before fields that share one left edge.
    label(f, QCoreApplication::translate("frmASCAniMaker", "Output File:"), 2, 16, 124);
    // The file field ends at 130 + 83 = 213 and the "..." button covers 215 to 237. The caption
    // and alignment fields, 107 wide, end at the same 237.
    c.txtOutputFile =
        lineEdit(f, 130, 16, 83, QCoreApplication::translate("frmASCAniMaker", "The file path you want to output"),
                 true, follow::Wider);
    c.cmdSave = button(f, QStringLiteral("..."), 215, 16, 22, kFieldHeight, QString(), follow::Right);
    label(f, QCoreApplication::translate("frmASCAniMaker", "Page Caption:"), 2, 38, 124);
    c.txtPageCaption =
        lineEdit(f, 130, 38, 107, QCoreApplication::translate("frmASCAniMaker", "The caption of the output file..."),
                 false, follow::Wider);
    label(f, QCoreApplication::translate("frmASCAniMaker", "TextArea Alignment:"), 2, 60, 124);
    c.cAlign = list(f, 130, 60, 107, AnimationDefaults::alignments(),
                    QCoreApplication::translate("frmASCAniMaker", "The alignment of the output file..."),
                    AniMakerTexts::alignmentNames());
    label(f, QCoreApplication::translate("frmASCAniMaker", "Page Background Color:"), 2, 82, 124);
    c.pageBGColor =
        swatch(f, 130, 82, QCoreApplication::translate("frmASCAniMaker", "The background color of the output file..."));

    // Chk is filled by index rather than in array order, with each check box 18 pixels tall at y
    // 104, 144 and 162.
    c.Chk[kChkSameSize] = check(
        f, QCoreApplication::translate("frmASCAniMaker", "Auto resize the images to the same size"), 104, QString());
    c.lblSameWidth = label(f, QCoreApplication::translate("frmASCAniMaker", "Width"), 14, 124, 34);
    // The Width and Height boxes take 1..9999, with steps of 1 and 10.
    c.txtSameWidth = scrollBox(f, 50, 124, 42, 1, 9999, 1, 10);
    c.lblSameHeight = label(f, QCoreApplication::translate("frmASCAniMaker", "Height"), 112, 124, 38);
    c.txtSameHeight = scrollBox(f, 152, 124, 42, 1, 9999, 1, 10);
    c.Chk[kChkDoubleWidth] =
        check(f, QCoreApplication::translate("frmASCAniMaker", "Auto enlarge the width"), 144,
              QCoreApplication::translate("frmASCAniMaker", "Auto enlarge the width of the output file"));
    c.Chk[kChkAutoBrowse] = check(f, QCoreApplication::translate("frmASCAniMaker", "Auto browse in the Browser"), 162,
                                  QCoreApplication::translate("frmASCAniMaker", "Auto browse in the Browser"));
}

void buildPreview(QWidget &window, AniMakerControls &c)
{
    c.fraPreview = frame(&window, QCoreApplication::translate("frmASCAniMaker", "Preview Image "), 429, 2, 116, 182,
                         Follow{kPanelShare, kPreviewShare, 0, 1});
    // The white palette and setAutoFillBackground make the box paint white wherever the picture
    // does not cover it.
    c.picPreBox = common::Place(new QWidget(c.fraPreview), QRect(8, 18, 100, 158), follow::Fill);
    c.picPreBox->setObjectName(QStringLiteral("picPreBox"));
    QPalette white = c.picPreBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    c.picPreBox->setPalette(white);
    c.picPreBox->setAutoFillBackground(true);
    // A child of the white box that draws its picture stretched to its own size.
    c.imgMYPre = new platform::SurfaceView(c.picPreBox);
    c.imgMYPre->setStretched(true);
    c.imgMYPre->setMouseTracking(true);
    // Placed by the fitting of each picture, not by a layout.
    c.imgMYPre->resize(0, 0);
}

void buildCommon(AniMakerControls &c)
{
    // No Follow is given, so the Common frame keeps its place and size in every window size.
    c.fraCommon = frame(c.fraStyle, QCoreApplication::translate("frmASCAniMaker", "Common"), 6, 16, 150, 86);
    QWidget *f = c.fraCommon;
    label(f, QCoreApplication::translate("frmASCAniMaker", "Row"), 4, 16, 62);
    // Row and Col take 1..9999, and the interval takes 0..10000 in steps of 10 and 50. These are
    // the same bounds the style file readers accept.
    c.txtTARow = scrollBox(f, 70, 16, 54, 1, 9999, 1, 5);
    c.txtTARow->setToolTip(QCoreApplication::translate("frmASCAniMaker", "Rows number of TextArea [1,9999]"));
    label(f, QCoreApplication::translate("frmASCAniMaker", "Col"), 4, 38, 62);
    c.txtTACol = scrollBox(f, 70, 38, 54, 1, 9999, 1, 5);
    c.txtTACol->setToolTip(QCoreApplication::translate("frmASCAniMaker", "Cols number of TextArea [1,9999]"));
    label(f, QCoreApplication::translate("frmASCAniMaker", "Interval(ms)"), 4, 60, 62);
    c.txtTimeInterval = scrollBox(f, 70, 60, 54, 0, 10000, 10, 50);
    c.txtTimeInterval->setToolTip(
        QCoreApplication::translate("frmASCAniMaker", "Time interval of two frames [0,10000](millisecond)"));
}

void buildFont(AniMakerControls &c)
{
    c.fraFont = frame(c.fraStyle, QCoreApplication::translate("frmASCAniMaker", "Font Property"), 160, 16, 262, 86,
                      follow::Wider);
    QWidget *f = c.fraFont;
    label(f, QCoreApplication::translate("frmASCAniMaker", "Name:"), 4, 16, 66);
    // The name field is read-only.
    c.txtFontName = lineEdit(f, 74, 16, 112, QString(), true, follow::Wider);
    c.cmdFont = button(f, QStringLiteral("..."), 188, 16, 22, kFieldHeight,
                       QCoreApplication::translate("frmASCAniMaker", "Set font face"), follow::Right);
    c.chkFontI =
        toggle(f, QStringLiteral("I"), 214, 16, QCoreApplication::translate("frmASCAniMaker", "Italic"), false, true);
    c.chkFontB =
        toggle(f, QStringLiteral("B"), 236, 16, QCoreApplication::translate("frmASCAniMaker", "Bold"), true, false);
    label(f, QCoreApplication::translate("frmASCAniMaker", "Size:"), 4, 38, 66);
    // Sizes are shown exactly as they are stored, since no shown list is given.
    c.cRtfFontSize = list(f, 74, 38, 60, AnimationDefaults::fontSizes(),
                          QCoreApplication::translate("frmASCAniMaker", "The font-size of the output file..."));
    label(f, QCoreApplication::translate("frmASCAniMaker", "Line Height:"), 4, 60, 66);
    c.cFLineHeight = list(f, 74, 60, 112, AnimationDefaults::lineHeights(),
                          QCoreApplication::translate("frmASCAniMaker", "The line-height of the output file..."),
                          AniMakerTexts::lineHeightNames());
}

void buildCharMode(AniMakerControls &c)
{
    // The Char Mode frame spans 6 to 386 and the Color frame 390 to 535, within the 541-wide style
    // frame.
    c.fraCharMode =
        frame(c.fraStyle, QCoreApplication::translate("frmASCAniMaker", "Char Mode"), 6, 104, 380, 80, follow::Wider);
    QWidget *f = c.fraCharMode;
    label(f, QCoreApplication::translate("frmASCAniMaker", "Mode:"), 4, 20, 40);
    c.cFMode = list(f, 48, 20, 110, AnimationDefaults::charModes(),
                    QCoreApplication::translate("frmASCAniMaker",
                                                "The char mode of the output file.Different modes,different effects."),
                    AniMakerTexts::charModeNames());
    c.chkEveryGifFrame =
        new QCheckBox(QCoreApplication::translate("frmASCAniMaker", "Every frame of animated GIFs"), f);
    // Placed with no Follow argument.
    common::Place(c.chkEveryGifFrame, QRect(172, 20, 200, 18));
    c.chkEveryGifFrame->setToolTip(QCoreApplication::translate(
        "frmASCAniMaker", "Make a frame of every frame of an animated GIF, not only its first"));
    label(f, QCoreApplication::translate("frmASCAniMaker", "Char:"), 4, 46, 40);
    c.textMYGraySet = lineEdit(f, 48, 46, 324, QString(), true, follow::Wider);
    // The same upper bound that the style file checks for custom characters.
    c.textMYGraySet->setMaxLength(AnimationDefaults::kMaxGrayChars);
}

void buildColor(AniMakerControls &c)
{
    c.fraColor =
        frame(c.fraStyle, QCoreApplication::translate("frmASCAniMaker", "Color"), 390, 104, 145, 80, follow::Right);
    QWidget *f = c.fraColor;
    label(f, QCoreApplication::translate("frmASCAniMaker", "Fore:"), 4, 20, 36);
    c.picTAForeColor = swatch(f, 44, 20, QCoreApplication::translate("frmASCAniMaker", "TextArea Fore Color"));
    label(f, QCoreApplication::translate("frmASCAniMaker", "Back:"), 4, 46, 36);
    c.picTABkColor = swatch(f, 44, 46, QCoreApplication::translate("frmASCAniMaker", "TextArea Back Color"));
    // The exchange button sits between the two swatches, which are at y 20 and 46, and is flat so
    // that only the drawn arrows show.
    c.imgChangeColor =
        button(f, QString(), 94, 30, 38, 28, QCoreApplication::translate("frmASCAniMaker", "Exchange colors"));
    c.imgChangeColor->setIcon(exchangeIcon());
    c.imgChangeColor->setIconSize(QSize(24, 20));
    c.imgChangeColor->setFlat(true);
}

void buildStyle(QWidget &window, AniMakerControls &c)
{
    // The style frame must exist before the four builders below, because each of them makes its
    // frame a child of fraStyle.
    c.fraStyle = frame(&window, QCoreApplication::translate("frmASCAniMaker", "TextArea Style"), 4, 188, 541,
                       kStyleFrameHeight, kStyleFollow);
    c.fraStyle->setObjectName(QStringLiteral("fraStyle"));
    buildCommon(c);
    buildFont(c);
    buildCharMode(c);
    buildColor(c);
    // There are three 109-wide buttons at x 426, ending at 535, stacked at y 22, 49 and 76 with
    // 3-pixel gaps. Option is checkable.
    c.cmdOpenStyle =
        button(c.fraStyle, QCoreApplication::translate("frmASCAniMaker", "Open Style..."), 426, 22, 109, 24,
               QCoreApplication::translate("frmASCAniMaker", "Open style from file..."), follow::Right);
    c.cmdSaveStyle = button(c.fraStyle, QCoreApplication::translate("frmASCAniMaker", "Save Style..."), 426, 49, 109,
                            24, QCoreApplication::translate("frmASCAniMaker", "Save style to file..."), follow::Right);
    c.chkOptionShow = button(c.fraStyle, QCoreApplication::translate("frmASCAniMaker", "Option"), 426, 76, 109, 24,
                             QCoreApplication::translate("frmASCAniMaker", "Show/Hide the options"), follow::Right);
    c.chkOptionShow->setCheckable(true);
}

void buildBottom(QWidget &window, AniMakerControls &c)
{
    // At y 382 the 25-pixel row ends at 407, inside the window's 411 pixels.
    constexpr int y = 382;
    // The status strip spans 4 to 300 and grows with the width, while the three buttons follow the
    // corner at 308, 388 and 468, the last ending at 545.
    c.lblState = common::Place(new QLabel(&window), QRect(4, y, 296, 25), follow::WiderDown);
    c.lblState->setAlignment(Qt::AlignCenter);
    c.lblState->setAutoFillBackground(true);
    // Only indices 0, 3 and 4 are filled; Btn[1] and Btn[2] stay null.
    c.Btn[kBtnMake] = button(&window, QCoreApplication::translate("frmASCAniMaker", "Make"), 308, y, 76, 25,
                             QCoreApplication::translate("frmASCAniMaker", "Make animation"), follow::Corner);
    c.Btn[kBtnStop] = button(&window, QCoreApplication::translate("frmASCAniMaker", "Stop"), 388, y, 76, 25,
                             QCoreApplication::translate("frmASCAniMaker", "Stop making animation"), follow::Corner);
    c.Btn[kBtnBrowse] = button(&window, QCoreApplication::translate("frmASCAniMaker", "Browse"), 468, y, 77, 25,
                               QCoreApplication::translate("frmASCAniMaker", "Browse the output file"), follow::Corner);
}

} // namespace

void BuildAniMakerControls(QWidget &window, AniMakerControls &c)
{
    // The panel holds the Input and Output frames; the preview beside it
    // and the panel share the width the window gains.
    c.panel = common::Place(new QWidget(&window), QRect(0, 0, 425, 186), Follow{0, kPanelShare, 0, 1});
    buildInput(c);
    buildOutput(c);
    buildPreview(window, c);
    buildStyle(window, c);
    buildBottom(window, c);
}

void ShowStyleOptions(AniMakerControls &c, bool whole)
{
    // Both lower frames are hidden or shown together, and the style frame is placed again at
    // height 108 or 190 with the same follow rule.
    c.fraCharMode->setVisible(whole);
    c.fraColor->setVisible(whole);
    common::Place(c.fraStyle, QRect(4, 188, 541, whole ? kStyleFrameHeight : kStyleUpperHeight), kStyleFollow);
}

} // namespace animation
