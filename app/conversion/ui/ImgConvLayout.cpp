/*
 * Creates every control of the Image Conversion window as a child of the window and stores each
 * pointer in its ImgConvControls field. Each control is placed at a fixed rectangle with a Follow
 * rule for how it moves when the window grows. Small factory helpers give each kind of control its
 * height, alignment, tooltip and first look, and one build function per region lays that region
 * out with them. BuildImgConvControls is the one entry point; everything else sits in an anonymous
 * namespace.
 */
#include "conversion/ui/ImgConvControls.h"
#include "conversion/ui/ImgConvTexts.h"
#include "conversion/ui/ArtView.h"
#include "common/ui/GrowLayout.h"

#include <platform/Fonts.h>
#include <platform/SurfaceView.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace conversion {

namespace {

// The window is drawn at 549 × 411 pixels: a left column with the input and
// the output formatting, a right column with the preview, font and gray
// chars, and the progress strip with the four buttons along the bottom. A
// larger window gives its room to the preview: the left column stays, the
// font and gray frames and the buttons go to the bottom right corner.
using common::Follow;
namespace follow = common::follow;

// The two columns leave 4 pixels at each side and between them: the left one spans 4..338 and the
// right one 342..545 of the 549-pixel width.
constexpr int kLeftX = 4;
constexpr int kLeftWidth = 334;
constexpr int kRightX = 342;
constexpr int kRightWidth = 203;
// Labels stand right-aligned before their fields.
constexpr int kLeftLabelX = 10;
// Each label ends 4 pixels before its field: 10 + 96 = 106 against 110 on the left, and 348 + 60 =
// 408 against 412 on the right.
constexpr int kLeftLabelWidth = 96;
constexpr int kLeftFieldX = 110;
// Fields end at these right edges, so a full-width field is 332 - 110 = 222 pixels wide on the
// left and 541 - 412 = 129 on the right.
constexpr int kLeftFieldRight = 332;
constexpr int kRightLabelX = 348;
constexpr int kRightLabelWidth = 60;
constexpr int kRightFieldX = 412;
constexpr int kRightFieldRight = 541;
// Every label, line edit, list and swatch is 21 pixels high; buttons default to 23.
constexpr int kFieldHeight = 21;
constexpr int kButtonHeight = 23;

// Each helper creates its widget with window as parent, so the window owns and deletes it, and
// passes it to common::Place with its rectangle and Follow rule; the rule defaults to Stay.
QGroupBox *frame(QWidget &window, const QString &caption, int x, int y, int w, int h, Follow how = follow::Stay)
{
    return common::Place(new QGroupBox(caption, &window), QRect(x, y, w, h), how);
}

QLabel *label(QWidget &window, const QString &text, int x, int y, int w, Follow how = follow::Stay)
{
    auto *l = new QLabel(text, &window);
    // The label fills its whole rectangle, so the right alignment keeps its text just before the
    // field whatever the length of the translation.
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return common::Place(l, QRect(x, y, w, kFieldHeight), how);
}

QLabel *leftLabel(QWidget &window, const QString &text, int y)
{
    return label(window, text, kLeftLabelX, y, kLeftLabelWidth);
}

// Right-column labels take Corner, the rule of the font and gray frames they sit in.
QLabel *rightLabel(QWidget &window, const QString &text, int y)
{
    return label(window, text, kRightLabelX, y, kRightLabelWidth, follow::Corner);
}

QLineEdit *lineEdit(QWidget &window, int x, int y, int w, const QString &tooltip, bool readOnly,
                    Follow how = follow::Stay)
{
    auto *e = common::Place(new QLineEdit(&window), QRect(x, y, w, kFieldHeight), how);
    e->setToolTip(tooltip);
    e->setReadOnly(readOnly);
    return e;
}

QComboBox *list(QWidget &window, int x, int y, int w, const QStringList &entries, const QString &tooltip,
                Follow how = follow::Stay)
{
    auto *c = new QComboBox(&window);
    c->addItems(entries);
    common::Place(c, QRect(x, y, w, kFieldHeight), how);
    c->setToolTip(tooltip);
    // Only the point-size list has more than twelve entries (28), so it alone scrolls.
    c->setMaxVisibleItems(12);
    return c;
}

QPushButton *button(QWidget &window, const QString &text, int x, int y, int w, int h = kButtonHeight,
                    Follow how = follow::Stay)
{
    return common::Place(new QPushButton(text, &window), QRect(x, y, w, h), how);
}

QPushButton *swatch(QWidget &window, int x, int y, const QString &tooltip, Follow how = follow::Stay)
{
    // A swatch is a 40 × 21 button that shows a colour; it starts black.
    auto *s = common::Place(new QPushButton(&window), QRect(x, y, 40, kFieldHeight), how);
    s->setToolTip(tooltip);
    // Tab reaches a swatch, but a click does not give it focus.
    s->setFocusPolicy(Qt::TabFocus);
    ShowSwatchColor(s, platform::kBlack);
    return s;
}

QCheckBox *check(QWidget &window, const QString &text, int x, int y, int w, const QString &tooltip,
                 Follow how = follow::Stay)
{
    // Check boxes are 19 pixels high, so checks placed 21 pixels apart leave a 2-pixel gap.
    auto *c = common::Place(new QCheckBox(text, &window), QRect(x, y, w, 19), how);
    c->setToolTip(tooltip);
    return c;
}

// The italic and bold toggles are 21-pixel checkable buttons that follow the corner; each caption
// is drawn in the style it switches.
QPushButton *toggle(QWidget &window, const QString &text, int x, int y, const QString &tooltip, bool bold, bool italic)
{
    auto *t = button(window, text, x, y, 21, kButtonHeight, follow::Corner);
    t->setCheckable(true);
    t->setToolTip(tooltip);
    QFont f = t->font();
    f.setBold(bold);
    f.setItalic(italic);
    t->setFont(f);
    return t;
}

void buildFrames(QWidget &window, ImgConvControls &c)
{
    // The Frame indices do not follow the screen order: 1 is the input, 2 the output formatting, 0
    // the preview, 4 the font and 3 the gray chars.
    c.Frame[1] = frame(window, QCoreApplication::translate("frmImgConv", "Input"), kLeftX, 2, kLeftWidth, 46);
    c.Frame[2] =
        frame(window, QCoreApplication::translate("frmImgConv", "Output Formatting"), kLeftX, 52, kLeftWidth, 325);
    c.Frame[0] =
        frame(window, QCoreApplication::translate("frmImgConv", "Preview Image "), kRightX, 2, kRightWidth, 168, follow::Fill);
    c.Frame[4] =
        frame(window, QCoreApplication::translate("frmImgConv", "Font Property"), kRightX, 174, kRightWidth, 100, follow::Corner);
    c.Frame[3] =
        frame(window, QCoreApplication::translate("frmImgConv", "GMR Gray Char"), kRightX, 278, kRightWidth, 99, follow::Corner);
}

void buildInput(QWidget &window, ImgConvControls &c)
{
    c.lblInputFile = leftLabel(window, QCoreApplication::translate("frmImgConv", "File path:"), 21);
    // The input box is read-only, so a path reaches it only from code, such as the Browse button
    // beside it; that button spans 272..332 and ends where full-width fields end.
    c.txtInputFile = lineEdit(window, kLeftFieldX, 21, 158,
                              QCoreApplication::translate("frmImgConv", "Please input the image file path"), true);
    c.cmdOpen = button(window, QCoreApplication::translate("frmImgConv", "Browse..."), 272, 20, 60);
}

void buildOutput(QWidget &window, ImgConvControls &c)
{
    const int fieldWidth = kLeftFieldRight - kLeftFieldX;
    c.lblOutputFile = leftLabel(window, QCoreApplication::translate("frmImgConv", "Output file:"), 71);
    c.txtOutputFile = lineEdit(window, kLeftFieldX, 71, 158,
                               QCoreApplication::translate("frmImgConv", "The file path you want to output"), true);
    c.cmdSave = button(window, QCoreApplication::translate("frmImgConv", "Browse..."), 272, 70, 60);

    c.lblStyle = leftLabel(window, QCoreApplication::translate("frmImgConv", "Style:"), 96);
    // The style list takes 110..180, the alignment label 182..250 and the alignment list 254..332,
    // so all three share one row inside the field span.
    c.cStyle = list(window, kLeftFieldX, 96, 70, ImgConvTexts::styles(),
                    QCoreApplication::translate("frmImgConv", "The style of the output file..."));
    c.lblAlign = label(window, QCoreApplication::translate("frmImgConv", "Alignment:"), 182, 96, 68);
    c.cAlign = list(window, 254, 96, 78, ImgConvTexts::alignments(),
                    QCoreApplication::translate("frmImgConv", "The alignment of the output file..."));

    c.LblFM = leftLabel(window, QCoreApplication::translate("frmImgConv", "Char mode:"), 121);
    c.cFMode = list(window, kLeftFieldX, 121, fieldWidth, ImgConvTexts::charModes(),
                    QCoreApplication::translate("frmImgConv",
                                                "The char mode of the output file.Different modes,different effects."));

    c.lblPageCaption = leftLabel(window, QCoreApplication::translate("frmImgConv", "Page caption:"), 146);
    c.txtPageCaption = lineEdit(window, kLeftFieldX, 146, fieldWidth,
                                QCoreApplication::translate("frmImgConv", "The caption of the output file..."), false);

    c.lblBackColor = leftLabel(window, QCoreApplication::translate("frmImgConv", "Background color:"), 171);
    c.pageBGColor = swatch(window, kLeftFieldX, 171,
                           QCoreApplication::translate("frmImgConv", "The background color of the output file..."));

    c.lblUserChar = leftLabel(window, QCoreApplication::translate("frmImgConv", "Custom text:"), 196);
    // The custom-text box spans 196..274 and ends above the first check at 282.
    c.txtUserChar = common::Place(new QPlainTextEdit(&window), QRect(kLeftFieldX, 196, fieldWidth, 78));
    c.txtUserChar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.txtUserChar->setToolTip(QCoreApplication::translate(
        "frmImgConv", "Please input custom text here...    [Double Click will load text from file]"));

    const int checkWidth = kLeftWidth - 16;
    // Each auto check uses its caption as its tooltip; the double-width check has a longer
    // tooltip, so it is built without the lambda.
    auto autoCheck = [&](int index, const QString &text, int y) {
        c.Chk[static_cast<std::size_t>(index)] = check(window, text, kLeftX + 8, y, checkWidth, text);
    };
    autoCheck(1, QCoreApplication::translate("frmImgConv", "Auto fill the output file path"), 282);
    autoCheck(2, QCoreApplication::translate("frmImgConv", "Auto fill the page caption"), 303);
    c.Chk[kChkDoubleWidth] =
        check(window, QCoreApplication::translate("frmImgConv", "Auto enlarge the width"), kLeftX + 8, 324, checkWidth,
              QCoreApplication::translate("frmImgConv", "Auto enlarge the width of the output file"));
    // The checks sit at 282, 303, 324 and 345, so the last ends at 364, inside the output frame,
    // which ends at 377.
    autoCheck(0, QCoreApplication::translate("frmImgConv", "Auto browse in the Browser"), 345);
}

void buildPreview(QWidget &window, ImgConvControls &c)
{
    // The picture and the art share the box; a row of small buttons below
    // it switches between them, zooms the art and copies it.
    const QRect box(kRightX + 8, 20, kRightWidth - 16, 120);
    // The box is 187 × 120 at (350, 20), 8 pixels inside the preview frame on each side; its white
    // background shows wherever the picture leaves it bare.
    c.picMYPreBox = common::Place(new QWidget(&window), box, follow::Fill);
    QPalette white = c.picMYPreBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    c.picMYPreBox->setPalette(white);
    c.picMYPreBox->setAutoFillBackground(true);
    // The picture view is a child of the box and starts with zero size, stretched to whatever
    // geometry it is later given; mouse tracking sends it moves even with no button pressed.
    c.imgMYPre = new platform::SurfaceView(c.picMYPreBox);
    c.imgMYPre->setStretched(true);
    c.imgMYPre->setMouseTracking(true);
    c.imgMYPre->setGeometry(0, 0, 0, 0);
    // The art view is a sibling over the same rectangle; it is created after the box, so it is
    // stacked above it.
    c.artView = common::Place(new ArtView(&window), box, follow::Fill);

    constexpr int y = 143;
    constexpr int h = 21;
    // The four buttons fill the box width: Picture 350..400, Art 401..445, 100% 447..491, and Copy
    // takes the rest, 187 - 143 = 44 pixels, up to 537.
    c.btnShowPicture = button(window, QCoreApplication::translate("frmImgConv", "Picture"), box.x(), y, 50, h, follow::Down);
    c.btnShowPicture->setToolTip(QCoreApplication::translate("frmImgConv", "Show the picture"));
    c.btnShowArt = button(window, QCoreApplication::translate("frmImgConv", "Art"), box.x() + 51, y, 44, h, follow::Down);
    c.btnShowArt->setToolTip(QCoreApplication::translate("frmImgConv", "Show the art as the chosen style shows it"));
    // Auto-exclusive checkable buttons with one parent act as one group, so checking one of these
    // two unchecks the other; the zoom button and the font toggles are not auto-exclusive and stay
    // outside it.
    for (QPushButton *b : {c.btnShowPicture, c.btnShowArt}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
    }
    c.btnZoom = button(window, QCoreApplication::translate("frmImgConv", "100%"), box.x() + 97, y, 44, h, follow::Down);
    c.btnZoom->setCheckable(true);
    c.btnZoom->setToolTip(QCoreApplication::translate("frmImgConv", "Show the art at its real size (off: fit the box)"));
    c.btnCopyArt = button(window, QCoreApplication::translate("frmImgConv", "Copy"), box.x() + 143, y,
                          box.width() - 143, h, follow::Down);
    c.btnCopyArt->setToolTip(
        QCoreApplication::translate("frmImgConv", "Copy the art to the clipboard as text, as HTML and as a picture"));
}

void buildFont(QWidget &window, ImgConvControls &c)
{
    const int fieldWidth = kRightFieldRight - kRightFieldX;
    // "Name:" and "Size:" are short, so their fields start further left and
    // show a font name such as "DejaVu Sans Mono" and "CSS - Custom..." whole
    // beside the buttons that share their rows.
    const int shortLabelX = kRightX + 2;
    // The Name and Size fields span 380..495 (115 pixels) after labels 34 pixels wide from 344;
    // the Font button and the two toggles fill 497..541.
    const int shortFieldX = 380;
    const int shortFieldWidth = 495 - shortFieldX;
    c.lblFontName = label(window, QCoreApplication::translate("frmImgConv", "Name:"), shortLabelX, 192,
                          shortFieldX - 2 - shortLabelX, follow::Corner);
    c.txtFontName = lineEdit(window, shortFieldX, 192, shortFieldWidth, QString(), true, follow::Corner);
    c.cmdFont = button(window, QCoreApplication::translate("frmImgConv", "Font"), 497, 191, 44, kButtonHeight, follow::Corner);
    c.cmdFont->setToolTip(QCoreApplication::translate("frmImgConv", "Set font face"));

    c.lblSize = label(window, QCoreApplication::translate("frmImgConv", "Size:"), shortLabelX, 217,
                      shortFieldX - 2 - shortLabelX, follow::Corner);
    const QString sizeTip = QCoreApplication::translate("frmImgConv", "The font-size of the output file...");
    // The HTML-size and point-size lists get the same rectangle and overlap exactly, so which one
    // the user sees depends on which is shown.
    c.cFSize = list(window, shortFieldX, 217, shortFieldWidth, ImgConvTexts::htmlSizes(), sizeTip, follow::Corner);
    c.cRtfFontSize = list(window, shortFieldX, 217, shortFieldWidth, ImgConvTexts::pointSizes(), sizeTip, follow::Corner);
    c.chkFontI =
        toggle(window, QStringLiteral("I"), 497, 216, QCoreApplication::translate("frmImgConv", "Italic"), false, true);
    c.chkFontB =
        toggle(window, QStringLiteral("B"), 520, 216, QCoreApplication::translate("frmImgConv", "Bold"), true, false);

    c.lblLineHeight = rightLabel(window, QCoreApplication::translate("frmImgConv", "Line height:"), 242);
    c.cFLineHeight = list(window, kRightFieldX, 242, fieldWidth, ImgConvTexts::lineHeights(),
                          QCoreApplication::translate("frmImgConv", "The line-height of the output file..."),
                          follow::Corner);
}

void buildGray(QWidget &window, ImgConvControls &c)
{
    c.lblGraySet = rightLabel(window, QCoreApplication::translate("frmImgConv", "Gray char:"), 296);
    c.textMYGraySet = lineEdit(window, kRightFieldX, 296, kRightFieldRight - kRightFieldX, QString(), false,
                                follow::Corner);
    // The gray-char box takes at most 256 characters, the total that the gray tooltip names.
    c.textMYGraySet->setMaxLength(256);
    c.lblCharColor = rightLabel(window, QCoreApplication::translate("frmImgConv", "Char color:"), 321);
    c.GrayCharColor = swatch(window, kRightFieldX, 321, QString(), follow::Corner);
    c.Chk[kChkDefaultColors] = check(window, QCoreApplication::translate("frmImgConv", "Default Background Color"),
                                     kRightX + 8, 348, kRightWidth - 16, QString(), follow::Corner);
}

void buildBottom(QWidget &window, ImgConvControls &c)
{
    constexpr int y = 382;
    // The progress strip takes 4..234 of the bottom row at y 382; the four buttons follow from 238
    // to 545 and end on the right column's edge.
    c.pState = common::Place(new platform::SurfaceView(&window), QRect(kLeftX, y, 230, 25), follow::Down);
    // The status label is a child of the strip, stretched over it by a layout with no margins.
    c.lblState = new QLabel(c.pState);
    c.lblState->setFont(platform::Fonts::make(QStringLiteral("SimSun"), 9));
    c.lblState->setAlignment(Qt::AlignCenter);
    // The status covers the strip; a long status never widens it.
    c.lblState->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *overStrip = new QHBoxLayout(c.pState);
    overStrip->setContentsMargins(0, 0, 0, 0);
    overStrip->addWidget(c.lblState);
    // Mouse events pass through the label to the strip beneath it.
    c.lblState->setAttribute(Qt::WA_TransparentForMouseEvents);

    c.Btn[kBtnImageEditor] = button(window, QCoreApplication::translate("frmImgConv", "Image Editor"), 238, y, 82, 25, follow::Corner);
    c.Btn[kBtnConvert] = button(window, QCoreApplication::translate("frmImgConv", "Convert to"), 323, y, 72, 25, follow::Corner);
    c.Btn[kBtnStop] = button(window, QCoreApplication::translate("frmImgConv", "Stop"), 398, y, 72, 25, follow::Corner);
    c.Btn[kBtnBrowse] = button(window, QCoreApplication::translate("frmImgConv", "Browse"), 473, y, 72, 25, follow::Corner);
}

} // namespace

// Each call creates a whole new set of child widgets and overwrites every pointer it fills in c.
void BuildImgConvControls(QWidget &window, ImgConvControls &c)
{
    // Frames first, so that the controls placed over them stay on top.
    buildFrames(window, c);
    buildInput(window, c);
    buildOutput(window, c);
    buildPreview(window, c);
    buildFont(window, c);
    buildGray(window, c);
    buildBottom(window, c);
}

} // namespace conversion
