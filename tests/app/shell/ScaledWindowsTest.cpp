// The program on a screen of twice the pixel density (QT_SCALE_FACTOR=2,
// set before the application starts): the banner and the left bar are
// drawn from their pictures of twice the pixels, not enlarged from the
// plain ones, and every window still shows its texts whole.

#include "ShellFixture.h"

#include "common/ModuleKind.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>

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

} // namespace
} // namespace shell::testing
