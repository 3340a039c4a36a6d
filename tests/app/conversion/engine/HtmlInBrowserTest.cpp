// The converted page opened in a real browser: headless Chromium loads a
// harness page that holds the page in a frame and reports what the browser
// made of it (its encoding, its title and the art's text).

#include "ConversionTestHost.h"

#include "conversion/engine/modTesslo.h"

#include <platform/testing/ScriptedUi.h>

#include "HeadlessChromium.h"

#include <gtest/gtest.h>

#include <QFile>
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
    s.Alignment = QStringLiteral("left");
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
