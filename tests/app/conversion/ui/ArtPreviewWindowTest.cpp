// The art shown live in the Image Conversion window: drawn as the chosen
// style draws it, following every choice, zoomed and copied.

#include "ImgConvWindowFixture.h"

#include "conversion/ui/ArtPreviewer.h"
#include "conversion/ui/ArtView.h"
#include "conversion/ui/ImgConvEditorLink.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "Screenshots.h"

#include <functional>

using namespace conversion;
using namespace conversion::testing;

namespace {

struct OptionCase {
    const char *name;
    // Makes the change as the user does.
    std::function<void()> change;
    // True when the preview's request carries the change.
    std::function<bool(const ConversionRequest &)> seen;
};

} // namespace

class ArtPreviewWindowTest : public ImgConvWindowTest {
protected:
    // Waits for the art of the current choices; the generation shown.
    std::uint64_t waitForArt()
    {
        EXPECT_TRUE(WaitUntil([this] { return window->artUpToDate(); })) << "the preview never came";
        return window->artPreviewer().shownGeneration();
    }
    const ArtPreviewer &previewer() { return window->artPreviewer(); }
};

// For BMP the art shown is the picture the writer draws, pixel for pixel,
// and its text and HTML hold the same cells.
TEST_F(ArtPreviewWindowTest, TheBmpPreviewIsTheBmpFilesPicture)
{
    openPicture(writePicture(QStringLiteral("art.bmp"), 10, 6));
    chooseStyle(QStringLiteral("BMP"));
    c().Chk[kChkAutoBrowse]->click();
    waitForArt();
    ASSERT_TRUE(previewer().preview().has_value());
    const ArtPreview preview = *previewer().preview();
    EXPECT_EQ(previewer().previewRequest().Settings.OutputFormat, ArtFormat::Bmp);

    const QString output = pathInTestRoot(QStringLiteral("art_m.bmp"));
    setOutput(output);
    pressConvert();
    const QImage file(output);
    ASSERT_FALSE(file.isNull());
    const QImage shown = preview.picture.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), file.size());
    EXPECT_TRUE(shown == file.convertToFormat(QImage::Format_RGB32)) << "the preview is not the file's picture";
    EXPECT_EQ(preview.cells, 10);
    EXPECT_EQ(preview.rows, 6);
    EXPECT_EQ(preview.plainText.split(u'\n').size(), 6);
    EXPECT_FALSE(preview.html.isEmpty());
}

// Each choice brings a new preview whose request holds it.
TEST_F(ArtPreviewWindowTest, ThePreviewFollowsEveryChoice)
{
    openPicture(writePicture(QStringLiteral("follow.bmp"), 8, 5));
    waitForArt();
    const std::vector<OptionCase> cases = {
        {"style", [this] { chooseStyle(QStringLiteral("RTF")); },
         [](const ConversionRequest &r) { return r.Settings.OutputFormat == ArtFormat::Rtf; }},
        {"point size", [this] { choose(c().cRtfFontSize, QStringLiteral("12")); },
         [](const ConversionRequest &r) { return r.FontSize == u"12"; }},
        {"back to HTML", [this] { chooseStyle(QStringLiteral("HTML")); },
         [](const ConversionRequest &r) { return r.Settings.OutputFormat == ArtFormat::Html; }},
        {"alignment", [this] { choose(c().cAlign, QStringLiteral("Right")); },
         [](const ConversionRequest &r) { return r.Settings.Alignment == ArtAlignment::Right; }},
        {"HTML size", [this] { choose(c().cFSize, QStringLiteral("CSS - 40%")); },
         [](const ConversionRequest &r) { return r.FontSize == u"40%" && r.CssSize; }},
        {"line height", [this] { choose(c().cFLineHeight, QStringLiteral("CSS - 1Pixel")); },
         [](const ConversionRequest &r) { return r.LineHeight == u"1px"; }},
        {"font",
         [this] {
             ui->font(platform::FontChoice{QStringLiteral("DejaVu Sans Mono"), 9, false, false});
             c().cmdFont->click();
         },
         [](const ConversionRequest &r) { return r.Settings.FontName == u"DejaVu Sans Mono"; }},
        {"bold", [this] { c().chkFontB->click(); },
         [](const ConversionRequest &r) { return r.Bold; }},
        {"italic", [this] { c().chkFontI->click(); },
         [](const ConversionRequest &r) { return r.Italic; }},
        {"background",
         [this] {
             ui->color(0x00336699);
             c().pageBGColor->click();
         },
         [](const ConversionRequest &r) { return r.BackColor.toBgr() == 0x00336699; }},
        {"double width", [this] { c().Chk[kChkDoubleWidth]->click(); },
         [](const ConversionRequest &r) { return !r.Settings.DoubleWidth; }},
        {"custom text", [this] { c().txtUserChar->setPlainText(QStringLiteral("ab")); },
         [](const ConversionRequest &r) { return r.CustomText == u"ab"; }},
        {"char mode", [this] { choose(c().cFMode, QStringLiteral("Random Numbers")); },
         [](const ConversionRequest &r) { return r.CharMode == CharMode::RandomNumbers; }},
        {"gray chars", [this] { choose(c().cFMode, QStringLiteral("GMR Gray Chars")); },
         [](const ConversionRequest &r) { return r.Settings.GrayMode; }},
        {"gray set",
         [this] {
             c().textMYGraySet->selectAll();
             c().textMYGraySet->insert(QStringLiteral("@%#*+=-:. ")); // whole, as pasting does
         },
         [](const ConversionRequest &r) { return r.Settings.GrayChars.size() == 10; }},
        {"char colour",
         [this] {
             ui->color(0x000000FF);
             c().GrayCharColor->click();
         },
         [](const ConversionRequest &r) { return r.CharColor.toBgr() == 0x000000FF; }},
        {"edited picture",
         [this] {
             QImage edited(4, 3, QImage::Format_RGB32);
             edited.fill(Qt::darkGreen);
             window->editorLink().acceptEditedPicture(edited, QImage(), 4, 3);
         },
         [](const ConversionRequest &) { return true; }},
    };
    for (const OptionCase &option : cases) {
        SCOPED_TRACE(option.name);
        const std::uint64_t before = waitForArt();
        option.change();
        const std::uint64_t after = waitForArt();
        EXPECT_GT(after, before) << "no new preview";
        EXPECT_TRUE(option.seen(previewer().previewRequest()));
    }
    ASSERT_TRUE(previewer().preview().has_value());
    EXPECT_EQ(previewer().preview()->cells, 4);
    EXPECT_EQ(previewer().preview()->rows, 3);
}

// The art replaces the picture at a press, fits the box or shows at 100 %
// with scroll bars, and goes to the clipboard in all three flavours.
TEST_F(ArtPreviewWindowTest, TheArtIsShownZoomedAndCopied)
{
    EXPECT_FALSE(c().btnCopyArt->isEnabled()); // no picture, no art
    // A picture of more cells than an art preview can hold shows none.
    openPicture(writePicture(QStringLiteral("huge.bmp"), 500, 400));
    waitForArt();
    EXPECT_TRUE(c().artView->art().isNull());
    EXPECT_FALSE(c().btnCopyArt->isEnabled());

    openPicture(writePicture(QStringLiteral("zoom.bmp"), 60, 30));
    waitForArt();
    ASSERT_TRUE(previewer().preview().has_value());
    const ArtPreview &preview = *previewer().preview();

    EXPECT_TRUE(window->showingArt());
    EXPECT_TRUE(c().artView->isVisible());
    EXPECT_FALSE(c().picMYPreBox->isVisible());
    window->grab().save(testsupport::ScreenshotPath(QStringLiteral("imgconv-art.png")));

    // Fit: the whole art in the box, no scroll bars.
    EXPECT_FALSE(c().artView->horizontalScrollBar()->isVisible());
    EXPECT_EQ(c().artView->art().size(), preview.picture.size());
    c().btnZoom->click();
    EXPECT_FALSE(c().artView->fit());
    if (preview.picture.width() > c().artView->viewport()->width()) {
        // Scroll bars show once the loop has run.
        EXPECT_TRUE(WaitUntil([this] { return c().artView->horizontalScrollBar()->isVisible(); }));
    }
    window->grab().save(testsupport::ScreenshotPath(QStringLiteral("imgconv-art-100.png")));

    c().btnShowPicture->click();
    EXPECT_FALSE(window->showingArt());
    EXPECT_FALSE(c().artView->isVisible());
    EXPECT_TRUE(c().picMYPreBox->isVisible());
    EXPECT_FALSE(c().btnZoom->isEnabled());
    c().btnShowArt->click();
    EXPECT_TRUE(c().artView->isVisible());

    ASSERT_TRUE(c().btnCopyArt->isEnabled());
    c().btnCopyArt->click();
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasText());
    EXPECT_EQ(copied->text(), preview.plainText);
    EXPECT_EQ(copied->html(), preview.html);
    ASSERT_TRUE(copied->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).size(), preview.picture.size());
}

// Requests made faster than previews are drawn: the older ones are
// stopped or dropped, and only the latest reaches the window.
TEST(ArtPreviewer, OnlyTheLatestOfQuickRequestsArrives)
{
    auto picture = std::make_shared<platform::Surface>(30, 20);
    ArtPreviewer previewer;
    std::vector<std::uint64_t> arrived;
    QObject::connect(&previewer, &ArtPreviewer::ready, [&](std::uint64_t generation) { arrived.push_back(generation); });
    ConversionRequest request;
    request.CustomText = QStringLiteral("VANTREL");
    request.CharMode = CharMode::User;
    std::uint64_t last = 0;
    for (int size = 1; size <= 20; ++size) {
        request.FontSize = QString::number(size);
        last = previewer.request(request, picture, nullptr);
    }
    ASSERT_TRUE(WaitUntil([&] { return previewer.shownGeneration() == last; }));
    EXPECT_EQ(arrived, std::vector<std::uint64_t>{last});
    EXPECT_EQ(previewer.previewRequest().FontSize, QStringLiteral("20"));
    // A cancel drops a request still waiting: nothing more arrives.
    previewer.request(request, picture, nullptr);
    previewer.cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(arrived.size(), 1u);
}
