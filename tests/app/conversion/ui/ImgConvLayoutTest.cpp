#include "ImgConvWindowFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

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

void saveGrab(QWidget &window, const char *state)
{
    const QByteArray folder = qgetenv("GLYPHMOOR_GRAB_DIR");
    if (folder.isEmpty())
        return;
    window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("imgconv-%1.png").arg(QLatin1String(state))));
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
