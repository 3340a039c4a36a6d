#include "ImgConvWindowFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include "Screenshots.h"

using namespace conversion;
using namespace conversion::testing;

namespace {

// The controls the user sees: direct children of the window, frames and
// the preview's inner picture aside.
std::vector<QWidget *> shownControls(const QWidget &window)
{
    std::vector<QWidget *> shown;
    for (QWidget *w : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(&window) && !qobject_cast<QGroupBox *>(w))
            shown.push_back(w);
    return shown;
}

// Texts wider than their control are cut off.
bool textFits(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->fontMetrics().horizontalAdvance(label->text()) <= label->width();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width();
    return true;
}

// The width a combo box gives its text, and the entries that do not fit.
QStringList cutEntries(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const int room =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    QStringList cut;
    for (int i = 0; i < box->count(); ++i)
        if (box->fontMetrics().horizontalAdvance(box->itemText(i)) > room)
            cut << box->itemText(i);
    return cut;
}

// A line edit shows its text whole when it fits inside its frame and the
// two-pixel margins Qt keeps on each side.
bool lineEditFits(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 2 * 2;
    return edit->fontMetrics().horizontalAdvance(edit->text()) <= room;
}

void saveGrab(QWidget &window, const char *state)
{
    window.grab().save(testsupport::ScreenshotPath(QStringLiteral("imgconv-%1.png").arg(QLatin1String(state))));
}

} // namespace

TEST_F(ImgConvWindowTest, EveryControlFitsTheModuleAreaWithoutOverlapOrCutText)
{
    openPicture(writePicture(QStringLiteral("layout.bmp"), 40, 30));
    for (const char *style : {"HTML", "RTF", "TXT"}) {
        SCOPED_TRACE(style);
        chooseStyle(QString::fromLatin1(style));
        saveGrab(*window, style);
        const QRect area(0, 0, frmImgConv::kWidth, frmImgConv::kHeight);
        EXPECT_EQ(window->size(), area.size());
        const std::vector<QWidget *> shown = shownControls(*window);
        for (QWidget *w : shown) {
            const QString name = QString::fromLatin1(w->metaObject()->className()) + u' ' +
                                 (qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text() : w->toolTip());
            EXPECT_TRUE(area.contains(w->geometry())) << name.toStdString();
            EXPECT_TRUE(textFits(w)) << name.toStdString();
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
    c().cmdFont->click();
    ASSERT_EQ(c().txtFontName->text(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_TRUE(lineEditFits(c().txtFontName));
    EXPECT_EQ(c().txtFontName->cursorPosition(), 0) << "the box shows the end of the name";

    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        const QStringList cut = cutEntries(box);
        EXPECT_TRUE(cut.isEmpty()) << box->toolTip().toStdString() << ": "
                                   << cut.join(QStringLiteral(", ")).toStdString();
    }

    // The check itself catches a cut-off text.
    QComboBox narrow(window.get());
    narrow.addItem(QStringLiteral("CSS - Custom..."));
    narrow.setGeometry(0, 0, 60, 21);
    EXPECT_EQ(cutEntries(&narrow), QStringList{QStringLiteral("CSS - Custom...")});
    QLineEdit short_(window.get());
    short_.setGeometry(0, 0, 60, 21);
    short_.setText(QStringLiteral("DejaVu Sans Mono"));
    EXPECT_FALSE(lineEditFits(&short_));
}
