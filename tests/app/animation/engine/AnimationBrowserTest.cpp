// The animation page played in a real browser: headless Chromium loads a
// harness page that holds the animation in a frame and records the text
// area's value as it changes.

#include "AnimationTestSupport.h"

#include "animation/engine/AnimationPageText.h"
#include "animation/engine/WriteAnimationPage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "HeadlessChromium.h"

#include <gtest/gtest.h>

using namespace animation;
using namespace animation::testing;

namespace {

// Samples the frame's text area every 10 ms of page time until it has
// seen seven values, then reports them with the frame's title and whether
// a script of the page's text set `ran` on the harness.
const char kHarness[] = R"(<html><body>
<iframe id="anim" src="anim.html" width="400" height="300"></iframe>
<script>
var seen = [];
var title = "";
function sample() {
  var doc = document.getElementById("anim").contentDocument;
  if (doc && doc.f && doc.f.t) {
    title = doc.title;
    var v = doc.f.t.value;
    if (v !== "" && (seen.length == 0 || seen[seen.length - 1] !== v)) seen.push(v);
  }
  if (seen.length < 7) setTimeout(sample, 10); else report();
}
function report() {
  var out = document.createElement("pre");
  out.id = "result";
  out.textContent = encodeURIComponent(JSON.stringify({title: title, frames: seen, ran: window.ran || 0}));
  document.body.appendChild(out);
}
setTimeout(sample, 10);
</script></body></html>
)";

QString chromium() { return testsupport::ChromiumPath(); }

QJsonObject playInChromium(const QString &harness, const QString &profile)
{
    return testsupport::RunChromiumHarness(harness, profile, 10000);
}

void writeHarness(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHarness);
}

QStringList framesOf(const QJsonObject &report)
{
    QStringList frames;
    for (const QJsonValue &frame : report.value(QStringLiteral("frames")).toArray())
        frames.append(frame.toString());
    return frames;
}

// A set of 64 characters that holds those of `texts` (so a gray value
// 4 k + 2 picks its character k + 1), and one-row pictures that spell
// each text with it.
QStringList spellingPictures(const QStringList &texts, QString &set)
{
    for (const QString &text : texts)
        for (const QChar ch : text)
            if (!set.contains(ch))
                set.append(ch);
    for (char filler = 'A'; set.size() < 64; ++filler)
        if (!set.contains(QLatin1Char(filler)))
            set.append(QLatin1Char(filler));
    QStringList pictures;
    for (const QString &text : texts) {
        std::vector<int> row;
        for (const QChar ch : text)
            row.push_back(4 * static_cast<int>(set.indexOf(ch)) + 2);
        pictures.append(writeGrayPicture(QStringLiteral("spell-%1.bmp").arg(pictures.size()), {row}));
    }
    return pictures;
}

} // namespace

TEST(AnimationInBrowser, PlaysEveryFrameInOrderAndWrapsToTheFirst)
{
    ASSERT_FALSE(chromium().isEmpty()) << testsupport::kNotInstalled;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Gray values pick characters of "MNHQO7:." by value div 32.
    const QString first = writeGrayPicture(QStringLiteral("first.bmp"), {{0, 255}, {255, 0}});
    const QString second = writeGrayPicture(QStringLiteral("second.bmp"), {{100, 100}});
    const QString third = writeGrayPicture(QStringLiteral("third.bmp"), {{40, 200, 130}, {255, 255, 255}});
    AnimationPageSettings settings;
    // Escaped and declared in code page 936, the title reads as typed.
    settings.caption = QStringLiteral("Sea & <sky> 动画");
    settings.fontName = QStringLiteral("宋体");
    settings.interval = QStringLiteral("50");
    settings.doubleWidth = false;
    RecordingHost host;
    const QString page = dir.filePath(QStringLiteral("anim.html"));
    ASSERT_TRUE(WriteAnimationPage(page, QStringLiteral("MNHQO7:."), -1, -1, settings,
                                   PictureFiles({first, second, third}), host.frames(), host));
    const QString harness = dir.filePath(QStringLiteral("harness.html"));
    QFile file(harness);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHarness);
    file.close();

    const QJsonObject report = playInChromium(harness, dir.filePath(QStringLiteral("profile")));
    EXPECT_EQ(report.value(QStringLiteral("title")).toString(), settings.caption);
    QStringList frames;
    for (const QJsonValue &frame : report.value(QStringLiteral("frames")).toArray())
        frames.append(frame.toString());
    const QString a = QStringLiteral("M.\n.M");
    const QString b = QStringLiteral("QQ");
    const QString c = QStringLiteral("N:O\n...");
    EXPECT_EQ(frames, QStringList({a, b, c, a, b, c, a}));
}

TEST(AnimationInBrowser, HostileTextRunsNoScriptAndEveryFrameIsShown)
{
    ASSERT_FALSE(chromium().isEmpty()) << "chromium is not installed (scripts/install-deps.sh installs it)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Frames that would end the page's script and start one of their own,
    // or hide the script's end behind a comment; quotes and backslashes.
    const QStringList texts = {
        QStringLiteral("</script><script>parent.ran=1</script>"),
        QStringLiteral("<!--<script>"),
        QStringLiteral("\"\\</SCRIPT >"),
    };
    QString set;
    const QStringList pictures = spellingPictures(texts, set);
    AnimationPageSettings settings;
    settings.caption = QStringLiteral("</title><script>parent.ran=1</script>");
    settings.interval = QStringLiteral("50");
    settings.doubleWidth = false;
    RecordingHost host;
    ASSERT_TRUE(WriteAnimationPage(dir.filePath(QStringLiteral("anim.html")), set, -1, -1, settings,
                                   PictureFiles(pictures), host.frames(), host));
    const QString harness = dir.filePath(QStringLiteral("harness.html"));
    writeHarness(harness);

    const QJsonObject report = playInChromium(harness, dir.filePath(QStringLiteral("profile")));
    EXPECT_EQ(report.value(QStringLiteral("ran")).toInt(), 0);
    EXPECT_EQ(report.value(QStringLiteral("title")).toString(), settings.caption);
    EXPECT_EQ(framesOf(report), QStringList({texts[0], texts[1], texts[2], texts[0], texts[1], texts[2], texts[0]}));
}
