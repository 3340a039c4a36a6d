// The program on a screen of twice the pixel density (QT_SCALE_FACTOR=2,
// set before the application starts): the banner and the left bar are
// drawn from their pictures of twice the pixels, not enlarged from the
// plain ones, every window still shows its texts whole, and what the
// windows draw themselves (the Free Draw canvas, the progress strips) is
// drawn in the screen's own pixels instead of enlarged.

#include "ShellFixture.h"

#include "common/ImageEditorContract.h"
#include "common/ModuleKind.h"
#include "conversion/ui/frmImgConv.h"
#include "freedraw/ui/frmFreeDraw.h"
#include "imageeditor/ui/frmImgEdit.h"
#include "shell/frmInit.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"

#include <platform/Surface.h>
#include <platform/SurfaceView.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include "Screenshots.h"
#include "WindowTexts.h"

// app/main.cpp
void RegisterModuleWindows();

namespace {
// Before main(): Qt reads the factor when the application starts.
const bool kScaledScreen = qputenv("QT_SCALE_FACTOR", "2");
} // namespace

namespace shell::testing {
namespace {

class ScaledWindows : public ShellTest {
protected:
    frmMain &main() { return *shell::MainWindow(); }
};

// The largest difference of one colour channel between the two pictures
// over `area` (device pixels).
int largestDifference(const QImage &shown, const QImage &source, const QRect &area)
{
    int largest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = source.pixelColor(x, y);
            largest = std::max({largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                std::abs(a.blue() - b.blue())});
        }
    return largest;
}

// True when every 2 × 2 block of device pixels (starting on even ones) that
// lies wholly in `area` is one colour: what a picture drawn at 1× and
// enlarged for the screen shows.
bool enlargedOver(const QImage &shown, const QRect &area)
{
    for (int y = (area.top() + 1) & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = (area.left() + 1) & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb corner = shown.pixel(x, y);
            if (shown.pixel(x + 1, y) != corner || shown.pixel(x, y + 1) != corner ||
                shown.pixel(x + 1, y + 1) != corner)
                return false;
        }
    return true;
}

bool inkIn(const QImage &shown, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(shown.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST_F(ScaledWindows, TheBannerAndTheBarAreDrawnFromTheirSharpPictures)
{
    ASSERT_TRUE(kScaledScreen);
    addAllFakes();
    start();
    ASSERT_EQ(main().devicePixelRatioF(), 2.0);
    const QImage shown = main().grab().toImage();
    ASSERT_EQ(shown.size(), main().size() * 2);
    shown.save(testsupport::ScreenshotPath(QStringLiteral("main-scaled.png")));

    // Left of the banner's buttons: the picture alone.
    const QImage banner(QStringLiteral(":/shell/banner@2x.png"));
    ASSERT_EQ(banner.size(), QSize(frmMain::kWidth * 2, frmMain::kBannerHeight * 2));
    EXPECT_LE(largestDifference(shown, banner, QRect(0, 0, 300 * 2, frmMain::kBannerHeight * 2)), 2);

    // The plain picture enlarged is what a blurred banner would show: the
    // sharp one differs from it where the letters are.
    QImage enlarged = QImage(QStringLiteral(":/shell/banner.png"))
                          .scaled(banner.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(largestDifference(shown, enlarged, QRect(0, 0, 300 * 2, frmMain::kBannerHeight * 2)), 40);

    // The bar below its buttons and above its logo.
    const QImage bar(QStringLiteral(":/shell/leftbar@2x.png"));
    const QRect below(0, 290 * 2, 100 * 2, 30 * 2);
    const QImage shownBar = shown.copy(QRect(0, frmMain::kBannerHeight * 2, bar.width(), bar.height()));
    EXPECT_LE(largestDifference(shownBar, bar, below), 2);
}

TEST_F(ScaledWindows, EveryModuleShowsItsTextsWhole)
{
    RegisterModuleWindows();
    start();
    int shown = 0;
    for (int index = 0; index < common::kLeftBarButtons; ++index) {
        const std::optional<common::ModuleKind> kind = common::ModuleAtLeftBarIndex(index);
        QWidget *window = kind ? main().moduleWindow(*kind) : nullptr;
        if (!window)
            continue;
        SCOPED_TRACE(kindName(*kind).toStdString());
        main().findChild<QPushButton *>(QStringLiteral("leftBtn%1").arg(index))->click();
        QApplication::processEvents();
        window->grab().save(testsupport::ScreenshotPath(QStringLiteral("scaled-%1.png").arg(kindName(*kind))));
        QStringList cut;
        for (QWidget *w : testsupport::placedControls(*window))
            for (const QString &text : testsupport::cutTexts(w))
                cut << testsupport::describeControl(w) + QStringLiteral(" cuts off \"") + text + u'"';
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        ++shown;
    }
    EXPECT_GE(shown, 6);
}

TEST_F(ScaledWindows, TheFreeDrawCanvasDrawsItsGridAndCharactersInTheScreensPixels)
{
    RegisterModuleWindows();
    start();
    auto *window = qobject_cast<freedraw::frmFreeDraw *>(main().moduleWindow(common::ModuleKind::FreeDraw));
    ASSERT_NE(window, nullptr);
    for (int index = 0; index < common::kLeftBarButtons; ++index)
        if (common::ModuleAtLeftBarIndex(index) == common::ModuleKind::FreeDraw)
            main().findChild<QPushButton *>(QStringLiteral("leftBtn%1").arg(index))->click();
    QApplication::processEvents();
    auto *table = window->findChild<QWidget *>(QStringLiteral("thTable"));
    ASSERT_NE(table, nullptr);
    // A round character into cell (2, 1); cells are 9 × 16.
    window->findChild<QLineEdit *>(QStringLiteral("thBJChar"))->setText(QStringLiteral("O"));
    ASSERT_EQ(window->curChar(), U'O');
    QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(2 * 9 + 4, 16 + 8));
    ASSERT_EQ(window->canvas().THCells().at(1, 2).Char, window->curChar());

    const QImage shown = table->grab().toImage();
    shown.save(testsupport::ScreenshotPath(QStringLiteral("scaled-canvas.png")));
    ASSERT_EQ(shown.size(), table->size() * 2);
    // The line between columns 0 and 1 is one device pixel thin, with the
    // cells' white on both sides; enlarged it would be two.
    const QRgb white = qRgb(255, 255, 255);
    ASSERT_NE(shown.pixel(18, 8), white) << "the grid line";
    EXPECT_EQ(shown.pixel(17, 8), white);
    EXPECT_EQ(shown.pixel(19, 8), white);
    // The character's edges fall on device pixels, not on pairs of them.
    const QRect cell(2 * 18 + 1, 32 + 1, 17, 31);
    EXPECT_TRUE(inkIn(shown, cell));
    EXPECT_FALSE(enlargedOver(shown, cell));
}

TEST_F(ScaledWindows, ProgressStripsPaintTheirSegmentsInTheScreensPixels)
{
    RegisterModuleWindows();
    start();
    auto *conversion = qobject_cast<conversion::frmImgConv *>(main().moduleWindow(common::ModuleKind::ImageConversion));
    ASSERT_NE(conversion, nullptr);
    EXPECT_EQ(conversion->progressStrip()->image().size(), QSize(230, 25) * 2);
    EXPECT_EQ(conversion->progressStrip()->image().devicePixelRatio(), 2.0);

    frmInit splash;
    ASSERT_EQ(splash.strip().width(), frmInit::kWidth * 2);
    // A strip drawn at 1× and enlarged ends every segment on an even device
    // pixel; one in the screen's pixels ends some on odd ones. Take the
    // first such percentage whose edge is not a near tie in rounding.
    const double segment = 2.0 * frmInit::kWidth / 100;
    int rate = 1;
    while (rate < 100 && !(std::lrint(rate * segment) % 2 == 1 && std::abs(std::remainder(rate * segment, 1.0)) < 0.4))
        ++rate;
    ASSERT_LT(rate, 100);
    splash.DrawInitState(rate, QString());
    const QImage shown = splash.findChild<QWidget *>(QStringLiteral("pState"))->grab().toImage();
    ASSERT_EQ(shown.width(), frmInit::kWidth * 2);
    const long edge = std::lrint(rate * segment);
    EXPECT_NE(shown.pixel(static_cast<int>(edge) - 1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(static_cast<int>(edge), 0), qRgb(255, 255, 255));
}

// The editor's picture is the user's: it keeps its pixels, each one a
// sharp square of the screen's, not smoothed into its neighbours.
TEST_F(ScaledWindows, TheImageEditorShowsEveryPixelOfThePictureSharp)
{
    RegisterModuleWindows();
    start();
    auto *editor = dynamic_cast<imageeditor::frmImgEdit *>(common::CurrentImageEditor());
    ASSERT_NE(editor, nullptr);
    struct Owner : common::EditedPictureOwner {
        QImage picture;
        QImage previewPicture() const override { return picture; }
        void acceptEditedPicture(const QImage &, const QImage &, int, int) override {}
    } owner;
    // Single black and white pixels: the finest detail a picture holds.
    owner.picture = QImage(9, 7, QImage::Format_RGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            owner.picture.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    editor->open(owner);
    QApplication::processEvents();

    const QImage shown = editor->findChild<QWidget *>(QStringLiteral("thTable"))->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(18, 14));
    EXPECT_TRUE(enlargedOver(shown, shown.rect()));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(shown.pixel(2 * x + 1, 2 * y + 1), owner.picture.pixel(x, y)) << x << "," << y;
    // Its progress strip, unlike the picture, is drawn in the screen's pixels.
    auto *strip = editor->findChild<platform::SurfaceView *>(QStringLiteral("pState"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(platform::Surface::fromHandle(strip->surfaceHandle())->image().size(), QSize(297, 24) * 2);
    editor->close();
}

} // namespace
} // namespace shell::testing
