// The pictures of the program that software centres show (data/screenshots,
// named in the AppStream data): the program as app/main.cpp puts it
// together, each window at work, grabbed offscreen. The pictures go to the
// test's folder, or to GLYPHMOOR_GRAB_DIR (`make screenshots` points it at
// data/screenshots to renew them).

#include "../app/shell/ShellFixture.h"
#include "Screenshots.h"

#include "artlib/ui/frmMyArtLib.h"
#include "common/ModuleKind.h"
#include "common/SharedSettings.h"
#include "conversion/ui/frmImgConv.h"
#include "freedraw/ui/frmFreeDraw.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"

#include <platform/TextFile.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QTest>

#include <set>

// app/main.cpp
void RegisterModuleWindows();
void OpenCommandLinePicture(const QString &picture);

namespace shell::testing {
namespace {

// A small scene with soft shades and hard edges, the kind of picture
// character art is made from.
QImage ScenePicture()
{
    QImage picture(240, 160, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 110);
    sky.setColorAt(0, QColor(32, 64, 160));
    sky.setColorAt(1, QColor(250, 170, 90));
    painter.fillRect(picture.rect(), sky);
    QRadialGradient sun(170, 70, 34);
    sun.setColorAt(0, QColor(255, 250, 210));
    sun.setColorAt(1, QColor(255, 140, 40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(170, 70), 34, 34);
    painter.setBrush(QColor(30, 60, 40));
    painter.drawPolygon(QPolygon({{0, 160}, {0, 100}, {60, 60}, {120, 110}, {170, 95}, {240, 120}, {240, 160}}));
    return picture;
}

// Free Draw's canvas, typed as text: half-width and full-width characters.
const char *const kFreeDrawArt = "      *  *  *\n"
                                 "   *           *\n"
                                 "  *   ＠    ＠   *\n"
                                 "  *             *\n"
                                 "  *   \\_____/   *\n"
                                 "   *           *\n"
                                 "      *  *  *\n"
                                 "\n"
                                 "   字 符 画 ！\n";

class Screenshots : public ShellTest {
protected:
    frmMain &main() { return *shell::MainWindow(); }
    void show(common::ModuleKind kind)
    {
        main().findChild<QPushButton *>(QStringLiteral("leftBtn%1").arg(common::LeftBarIndex(kind)))->click();
        QApplication::processEvents();
    }
    template <typename W>
    W *window(common::ModuleKind kind)
    {
        auto *w = qobject_cast<W *>(main().moduleWindow(kind));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Saves the main window as it is; a blank or flat picture fails.
    void grab(const QString &name)
    {
        const QImage shot = main().grab().toImage();
        std::set<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                colours.insert(shot.pixel(x, y));
        EXPECT_GE(colours.size(), 16u) << name.toStdString() << " looks blank";
        const QString path = testsupport::ScreenshotPath(name);
        ASSERT_TRUE(shot.save(path)) << path.toStdString();
        shots.push_back(name);
    }
    std::vector<QString> shots;
};

TEST_F(Screenshots, EachWindowAtWorkInTheMainWindow)
{
    RegisterModuleWindows();
    start();

    // Word Art: the program's name in characters.
    show(common::ModuleKind::WordArt);
    QWidget *wordArt = main().moduleWindow(common::ModuleKind::WordArt);
    ASSERT_NE(wordArt, nullptr);
    auto *input = wordArt->findChild<QLineEdit *>(QStringLiteral("textWZInput"));
    auto *shown = wordArt->findChild<QPlainTextEdit *>(QStringLiteral("textWZShowBox"));
    ASSERT_TRUE(input && shown);
    input->setText(QStringLiteral("Glyphmoor"));
    QTest::mouseClick(wordArt->findChild<QPushButton *>(QStringLiteral("btnWZ0")), Qt::LeftButton);
    const QString art = shown->toPlainText();
    ASSERT_GE(art.count(u'\n'), 5) << "Word Art drew nothing";
    grab(QStringLiteral("wordart.png"));

    // Image Conversion with a picture opened.
    QDir(programFolder_).mkpath(QStringLiteral("Pictures"));
    const QString picture = programFolder_ + QStringLiteral("/Pictures/evening.png");
    ASSERT_TRUE(ScenePicture().save(picture));
    OpenCommandLinePicture(picture);
    // The art is made on a worker: the picture shows it once it came (the
    // deadline only guards against a hang).
    auto *conversion = window<conversion::frmImgConv>(common::ModuleKind::ImageConversion);
    ASSERT_NE(conversion, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([conversion] { return conversion->artUpToDate(); }, 120000));
    QApplication::processEvents();
    grab(QStringLiteral("conversion.png"));

    // Free Draw: art typed in text mode, shown on the canvas.
    show(common::ModuleKind::FreeDraw);
    auto *freeDraw = window<freedraw::frmFreeDraw>(common::ModuleKind::FreeDraw);
    ASSERT_NE(freeDraw, nullptr);
    freeDraw->findChild<QPlainTextEdit *>(QStringLiteral("thTextBox"))->setPlainText(QString::fromUtf8(kFreeDrawArt));
    freeDraw->thCopyToTable();
    grab(QStringLiteral("freedraw.png"));

    // My Art Library showing the Word Art saved into it.
    show(common::ModuleKind::ArtLibrary);
    auto *library = window<artlib::frmMyArtLib>(common::ModuleKind::ArtLibrary);
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(platform::TextFile::writeAllLines(common::Shared().gArtLibPath + QStringLiteral("/Glyphmoor.txt"),
                                                  art.split(u'\n')));
    library->InitLstPicType(-1);
    const QList<QListWidgetItem *> entries = library->lstPicType()->findItems(QStringLiteral("Glyphmoor"), Qt::MatchExactly);
    ASSERT_EQ(entries.size(), 1);
    entries.front()->setSelected(true);
    ASSERT_EQ(library->textPicView()->toPlainText().trimmed(), art.trimmed());
    grab(QStringLiteral("artlib.png"));

    // The pictures in data/screenshots are of a main window of this size:
    // after a change of the layout, `make screenshots` renews them.
    for (const QString &name : shots) {
        const QImage stored(QStringLiteral(GLYPHMOOR_SOURCE_DIR "/data/screenshots/") + name);
        EXPECT_EQ(stored.size(), main().size()) << name.toStdString() << " in data/screenshots is missing or stale";
    }
}

// The main window for the README (`make docs-screenshots` writes them into
// docs/, on an offscreen screen of 1920 × 1200): at its default size, and
// maximised with the art library's text given the room.
TEST_F(Screenshots, TheMainWindowAtItsDefaultSizeAndMaximised)
{
    RegisterModuleWindows();
    start();
    show(common::ModuleKind::WordArt);
    QWidget *wordArt = main().moduleWindow(common::ModuleKind::WordArt);
    ASSERT_NE(wordArt, nullptr);
    wordArt->findChild<QLineEdit *>(QStringLiteral("textWZInput"))->setText(QStringLiteral("Glyphmoor"));
    QTest::mouseClick(wordArt->findChild<QPushButton *>(QStringLiteral("btnWZ0")), Qt::LeftButton);
    const QString art = wordArt->findChild<QPlainTextEdit *>(QStringLiteral("textWZShowBox"))->toPlainText();
    show(common::ModuleKind::ArtLibrary);
    auto *library = window<artlib::frmMyArtLib>(common::ModuleKind::ArtLibrary);
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(platform::TextFile::writeAllLines(common::Shared().gArtLibPath + QStringLiteral("/Glyphmoor.txt"),
                                                  art.split(u'\n')));
    library->InitLstPicType(0);
    grab(QStringLiteral("main-window.png"));
    const QSize drawn = main().size();

    main().showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(main().isMaximized());
    EXPECT_GT(library->textPicView()->width(), 374);
    grab(QStringLiteral("main-window-maximised.png"));
    EXPECT_EQ(main().frameGeometry().size(), main().screen()->availableGeometry().size());
    main().showNormal();
    QApplication::processEvents();
    EXPECT_EQ(main().size(), drawn);
}

} // namespace
} // namespace shell::testing
