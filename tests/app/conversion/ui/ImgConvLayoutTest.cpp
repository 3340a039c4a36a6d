/*
 * Checks the Image Conversion window's layout with a small picture open. For each output style,
 * the window must keep its fixed module size, and every shown control must lie inside it, overlap
 * no other control and cut no text. A second test checks that the font name box and every combo
 * box entry show whole. It also proves that the cut-text checks do fail on controls made too
 * narrow. The helpers pick the controls to compare, measure a line edit's text room and save a
 * screenshot per style.
 */
#include "ImgConvWindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include "Screenshots.h"
#include "WindowTexts.h"

using namespace conversion;
using namespace conversion::testing;

namespace {

// The controls the user sees: direct children of the window, frames and
// the preview's inner picture aside.
std::vector<QWidget *> shownControls(const QWidget &window)
{
    // Only direct children of the window are listed, so controls inside a group box are never
    // compared here. Group boxes themselves are dropped. isVisibleTo judges visibility relative to
    // the window rather than the screen.
    std::vector<QWidget *> shown;
    for (QWidget *w : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(&window) && !qobject_cast<QGroupBox *>(w))
            shown.push_back(w);
    return shown;
}

// A line edit shows its text whole when it fits inside its frame and the
// two-pixel margins Qt keeps on each side.
bool lineEditFits(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    // The frame width is taken from the style, or zero when the edit has no frame, before the
    // contents rect is asked for.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // For example, a contents rect 56 pixels wide with no text margins leaves 56 - 0 - 0 - 4 = 52
    // pixels for text.
    const int room = contents.width() - margins.left() - margins.right() - 2 * 2;
    // The whole text's advance is compared, so any overflow at all counts as not fitting.
    return edit->fontMetrics().horizontalAdvance(edit->text()) <= room;
}

void saveGrab(QWidget &window, const char *state)
{
    // The file is named after the state, for example imgconv-HTML.png for the HTML style.
    window.grab().save(testsupport::ScreenshotPath(QStringLiteral("imgconv-%1.png").arg(QLatin1String(state))));
}

} // namespace

TEST_F(ImgConvWindowTest, EveryControlFitsTheModuleAreaWithoutOverlapOrCutText)
{
    // A 40 × 30 BMP is opened first so that the preview holds a picture while the layout is
    // measured.
    openPicture(writePicture(QStringLiteral("layout.bmp"), 40, 30));
    for (const char *style : {"HTML", "RTF", "TXT"}) {
        SCOPED_TRACE(style);
        // Each style may show or hide different controls, so every check runs again after each
        // choice.
        chooseStyle(QString::fromLatin1(style));
        saveGrab(*window, style);
        // Child geometry is relative to the window, so a rectangle at the origin with the module
        // size can contain it directly.
        const QRect area(0, 0, frmImgConv::kWidth, frmImgConv::kHeight);
        EXPECT_EQ(window->size(), area.size());
        const std::vector<QWidget *> shown = shownControls(*window);
        for (QWidget *w : shown) {
            // Each control is named for failure messages by its class name plus its label text, or
            // its tooltip for other controls.
            const QString name = QString::fromLatin1(w->metaObject()->className()) + u' ' +
                                 (qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text() : w->toolTip());
            EXPECT_TRUE(area.contains(w->geometry())) << name.toStdString();
            EXPECT_TRUE(testsupport::cutTexts(w).isEmpty()) << name.toStdString();
            // Every pair is checked in both directions, so a single overlap is reported twice.
            for (QWidget *other : shown) {
                if (other != w) {
                    EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                        << name.toStdString() << " overlaps " << other->metaObject()->className();
                }
            }
        }
    }
}

TEST_F(ImgConvWindowTest, ListEntriesAndTheFontNameAreShownWhole)
{
    // A long font name the user is likely to pick.
    ui->font(platform::FontChoice{QStringLiteral("DejaVu Sans Mono"), 9, false, false});
    // Clicking the font button consumes the scripted font answer given just above.
    c().cmdFont->click();
    ASSERT_EQ(c().txtFontName->text(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_TRUE(lineEditFits(c().txtFontName));
    // A cursor at position 0 keeps the start of the name in view.
    EXPECT_EQ(c().txtFontName->cursorPosition(), 0) << "the box shows the end of the name";

    // findChildren searches recursively here, so combo boxes inside group boxes are checked too.
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        const QStringList cut = testsupport::cutTexts(box);
        EXPECT_TRUE(cut.isEmpty()) << box->toolTip().toStdString() << ": "
                                   << cut.join(QStringLiteral(", ")).toStdString();
    }

    // The check itself catches a cut-off text.
    QComboBox narrow(window.get());
    // A 60 × 21 combo box is too narrow for this entry, so cutTexts must report it.
    narrow.addItem(QStringLiteral("CSS - Custom..."));
    narrow.setGeometry(0, 0, 60, 21);
    EXPECT_EQ(testsupport::cutTexts(&narrow), QStringList{QStringLiteral("CSS - Custom...")});
    QLineEdit short_(window.get());
    short_.setGeometry(0, 0, 60, 21);
    short_.setText(QStringLiteral("DejaVu Sans Mono"));
    // The same 60 pixels are too few for the long font name, so lineEditFits must say no.
    EXPECT_FALSE(lineEditFits(&short_));
}
