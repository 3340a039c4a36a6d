// The converted page opened in a real browser: headless Chromium loads a
// harness page that holds the page in a frame and reports what the browser
// made of it (its encoding, its title and the art's text).

#include "ConversionTestHost.h"

#include "conversion/engine/modTesslo.h"

#include <platform/testing/ScriptedUi.h>

#include "HeadlessChromium.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using conversion::ConversionRequest;
using conversion::ConvertPicture;
using conversion::testing::TestHost;
using platform::testing::ScriptedUi;

namespace {

// Waits for the frame to load, then reports it. The page itself holds no
// script of ours; "scripted" is set only if a script in the page ran.
const char kHarness[] = R"(<html><body>
<iframe id="art" src="art.html" width="600" height="300"></iframe>
<script>
function report() {
  var doc = document.getElementById("art").contentDocument;
  var pre = doc.getElementsByTagName("pre");
  var out = document.createElement("pre");
  out.id = "result";
  out.textContent = encodeURIComponent(JSON.stringify({
    charset: doc.characterSet,
    title: doc.title,
    art: pre.length ? pre[0].textContent : "",
    face: doc.querySelector("font[face]") ? doc.querySelector("font[face]").getAttribute("face") : "",
    scripted: !!document.getElementById("art").contentWindow.scripted
  }));
  document.body.appendChild(out);
}
document.getElementById("art").onload = report;
</script></body></html>
)";

QString chromium() { return testsupport::ChromiumPath(); }

QJsonObject openInChromium(const QString &harness, const QString &profile)
{
    return testsupport::RunChromiumHarness(harness, profile, 5000);
}

struct Page {
    QString caption = QString();
    QString text;
    QString fontName = QStringLiteral("Courier New");
    int width = 4;
};

QJsonObject convertAndOpen(const Page &page)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        ADD_FAILURE() << "no temporary folder";
        return {};
    }
    conversion::ConversionSettings s = conversion::testing::settingsFor(QStringLiteral("HTML"));
    s.Alignment = conversion::ArtAlignment::Left;
    s.FontName = page.fontName;
    s.DoubleWidth = false;
    platform::Surface picture;
    conversion::testing::paint(picture, page.width, 1, [](int, int) { return 0x336699u; });
    TestHost host;
    host.text = page.text;
    ConversionRequest request;
    request.Picture = &picture;
    request.OutputPath = dir.filePath(QStringLiteral("art.html"));
    request.BackColor = platform::kWhite;
    request.FontSize = QStringLiteral("-1");
    request.PageCaption = page.caption;
    request.CharMode = conversion::CharMode::User;
    request.Settings = s;
    if (!conversion::testing::convertAsTheWindow(request, host).succeeded()) {
        ADD_FAILURE() << "conversion failed";
        return {};
    }
    QFile harness(dir.filePath(QStringLiteral("harness.html")));
    if (!harness.open(QIODevice::WriteOnly) || harness.write(kHarness) < 0) {
        ADD_FAILURE() << "cannot write the harness";
        return {};
    }
    harness.close();
    return openInChromium(harness.fileName(), dir.filePath(QStringLiteral("profile")));
}

} // namespace

TEST(HtmlInBrowser, TextsShowAsTyped)
{
    ASSERT_FALSE(chromium().isEmpty()) << testsupport::kNotInstalled;
    ScriptedUi::installNew();
    const struct {
        const char *name;
        Page page;
        const char *title;
        const char *art; // part of the art's text
        const char *face;
    } cases[] = {
        // The bytes of 小猫 in code page 936 also pass as UTF-8 ("Сè"), so
        // only the page's declaration tells the browser which they are. The
        // check takes 小; the four cells then take 猫小猫小.
        {"short Chinese text",
         {.caption = QStringLiteral("猫"), .text = QStringLiteral("小猫")},
         "猫",
         "猫小猫小",
         "Courier New"},
        // A caption or font name holding markup stays text: no script runs.
        {"markup in the caption and font name",
         {.caption = QStringLiteral("</title><script>scripted = true</script>&amp;"),
          .text = QStringLiteral("A"),
          .fontName = QStringLiteral("Mono\" onload=\"scripted = true")},
         "</title><script>scripted = true</script>&amp;",
         "AAAA",
         "Mono\" onload=\"scripted = true"},
        // "&not" in the cells stays four characters, not the sign "¬".
        {"ampersand in the cells", {.text = QStringLiteral("&not"), .width = 8}, "", "not&not&", "Courier New"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject report = convertAndOpen(c.page);
        EXPECT_EQ(report.value(QStringLiteral("charset")).toString().toStdString(), "GBK");
        EXPECT_EQ(report.value(QStringLiteral("title")).toString().toStdString(), c.title);
        EXPECT_EQ(report.value(QStringLiteral("face")).toString().toStdString(), c.face);
        EXPECT_TRUE(report.value(QStringLiteral("art")).toString().contains(QString::fromUtf8(c.art)))
            << report.value(QStringLiteral("art")).toString().toStdString();
        EXPECT_FALSE(report.value(QStringLiteral("scripted")).toBool());
    }
}

// Shape art in the browser: the block symbols come from a monospace font
// that has them, so every row is as wide as the others, and the rows meet
// without a seam of page colour between them. Checked on Chromium's own
// picture of the page.
TEST(HtmlInBrowser, ShapeRowsAreEvenAndMeetWithoutASeam)
{
    if (chromium().isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    ScriptedUi::installNew();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int kCells = 24;
    constexpr int kRows = 12;
    // Each cell red over blue, rows alternately a little lighter: upper half
    // blocks with ink and paper in every cell.
    platform::Surface grid;
    conversion::testing::paint(grid, kCells, kRows, [](int, int) { return 0x808080u; });
    platform::Surface source;
    conversion::testing::paint(source, kCells * 8, kRows * 16, [](int x, int y) {
        const unsigned lift = (y / 16 + x / 8) % 2 ? 0x101010u : 0u;
        return (y % 16 < 8 ? 0xC00000u : 0x0000C0u) + lift;
    });
    ConversionRequest request;
    request.Settings = conversion::testing::settingsFor(QStringLiteral("HTML"));
    request.Settings.Alignment = conversion::ArtAlignment::Left;
    request.Settings.FontName = QStringLiteral("Courier New");
    request.Settings.DoubleWidth = false;
    request.Picture = &grid;
    request.ShapeSource = &source;
    request.Symbols = conversion::ShapeSymbols::Blocks;
    request.CharMode = conversion::CharMode::Shape;
    request.OutputPath = dir.filePath(QStringLiteral("art.html"));
    request.BackColor = platform::Colour::fromRgb(0x00FF00);
    request.FontSize = QStringLiteral("32px");
    request.CssSize = true;
    TestHost host;
    ASSERT_EQ(ConvertPicture(request, host).outcome, conversion::ConversionResult::Outcome::Completed);

    const QString shot = dir.filePath(QStringLiteral("shot.png"));
    QProcess browser;
    browser.start(chromium(),
                  {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                   QStringLiteral("--hide-scrollbars"), QStringLiteral("--force-device-scale-factor=1"),
                   QStringLiteral("--user-data-dir=") + dir.filePath(QStringLiteral("profile")),
                   QStringLiteral("--window-size=900,700"), QStringLiteral("--screenshot=") + shot,
                   QUrl::fromLocalFile(request.OutputPath).toString()});
    ASSERT_TRUE(browser.waitForFinished(90000));
    const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull()) << browser.readAllStandardError().toStdString();
    const auto isPage = [](QRgb pixel) { return qGreen(pixel) > 200 && qRed(pixel) < 60 && qBlue(pixel) < 60; };
    // The art's box: the rows of pixels that are not page colour.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!isPage(image.pixel(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    ASSERT_GE(top, 0);
    ASSERT_GT(bottom - top, kRows * 20);
    // No line of page colour inside the art, and every line of it ends at
    // the same column: rows of one width.
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (!isPage(image.pixel(x, y)))
                last = x;
        EXPECT_GE(last, 0) << "a seam at y = " << y;
        if (right < 0)
            right = last;
        EXPECT_NEAR(last, right, 1) << "at y = " << y;
    }
}
