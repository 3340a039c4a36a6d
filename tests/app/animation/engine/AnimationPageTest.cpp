// Whole animation pages, byte for byte, from small gray pictures whose
// gray values pick known characters of an 8-character set (value div 32).

#include "AnimationTestSupport.h"

#include "animation/engine/AnimationPageText.h"
#include "animation/engine/WriteAnimationPage.h"

#include <platform/testing/ScriptedUi.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace animation;
using namespace animation::testing;

namespace {

// Gray value div 32 picks an index into this set. For example 0 gives M, 40 gives N, 100 gives Q,
// 130 gives O, 200 gives ':' and 255 gives '.', all when dark characters are drawn on a light text
// area.
const QString kSet = QStringLiteral("MNHQO7:.");

// The exact bytes before the frame list for baseSettings(), including the values the writer uses
// for settings left unset. The homepage macro is pasted in by string-literal joining. The text
// ends inside the open tlist( call, and each frame that follows ends with a blank line.
const char kHead[] =
    "<!--Glyphmoor-->\r\n"
    "<html>\r\n"
    "<head>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">\r\n"
    "<meta name=\"Generator\" content=\"Glyphmoor 2 By Vantrel Software (http://" GLYPHMOOR_HOMEPAGE_HOST ") \">\r\n"
    "<title>Demo</title>\r\n"
    "\r\n"
    "<style type=\"text/css\">\r\n"
    ".csstextarea {\r\n"
    "    font-family: Courier New;\r\n"
    "    font-size: 1px;\r\n"
    "    font-style: normal;\r\n"
    "    line-height: normal;\r\n"
    "    font-weight: normal;\r\n"
    "    color: #000000;\r\n"
    "    background-color: #FFFFFF;\r\n"
    "}\r\n"
    "</style>\r\n"
    "</head>\r\n"
    "<body bgcolor=#000000 onload=tick()>\r\n"
    "<SCRIPT language=JavaScript type=text/javascript>\r\n"
    "var max=0;\r\n"
    "function tlist(){ max=tlist.arguments.length;\r\n"
    "\tfor(i=0;i<max;i++) this[i]=tlist.arguments[i];\r\n"
    "}\r\n"
    "tldata = new tlist(\r\n"
    "\r\n";

// The exact bytes after the last frame. tick() shows frame x, wraps x back to 0 at max, and
// schedules itself again with the interval, so the page loops forever.
const char kTail[] =
    " );\r\n"
    "var x=0;\r\n"
    "function tick() {\r\n"
    "\tdocument.f.t.value=tldata[x];\r\n"
    "\tx++; if(x==max) x=0;\r\n"
    "\t\tsetTimeout(\"tick()\",200);\r\n"
    "}\r\n"
    "</SCRIPT>\r\n"
    "<div align=\"center\">\r\n"
    "<FORM name=f><TEXTAREA name=t rows=30 cols=60 wrap=\"off\" class=\"csstextarea\"></TEXTAREA></FORM>\r\n"
    "</div></body></html>\r\n";

// 3 × 2: M Q . over N : .
const std::vector<std::vector<int>> kWide = {{0, 100, 255}, {40, 200, 255}};
// Each row is a quoted string, and every row but the last ends in \n"+. Characters come out
// doubled because doubleWidth is left at its default here. The last frame has no comma after it.
const char kWideFrameLast[] = "\"MMQQ..\\n\"+\r\n\"NN::..\"\r\n\r\n";
// The same frame with a comma, as written when more frames follow it.
const char kWideFrame[] = "\"MMQQ..\\n\"+\r\n\"NN::..\",\r\n\r\n";

AnimationPageSettings baseSettings()
{
    AnimationPageSettings s;
    s.caption = QStringLiteral("Demo");
    s.fontName = QStringLiteral("Courier New");
    return s;
}

// A whole expected page is the head, then the frames, then the tail.
QByteArray page(const QByteArray &frames) { return QByteArray(kHead) + frames + QByteArray(kTail); }

// Writes to out_ with kSet. A width and height of -1 keep each picture's own size, as the
// same-size test shows. host_ both supplies the frame maker and records status lines.
class AnimationPageTest : public ::testing::Test {
protected:
    bool write(const QStringList &pictures, const AnimationPageSettings &settings = baseSettings(), int width = -1,
               int height = -1)
    {
        return WriteAnimationPage(out_, kSet, width, height, settings, PictureFiles(pictures), host_.frames(), host_);
    }

    QString out_ = pathInTestRoot(QStringLiteral("page.html"));
    RecordingHost host_;
};

} // namespace

// With one picture the frame ends with no comma. The host sees one "Making frame" status and then
// "Finish!".
TEST_F(AnimationPageTest, OnePictureGivesTheWholePageWithOneFrameAndNoComma)
{
    const QString picture = writeGrayPicture(QStringLiteral("wide.bmp"), kWide);
    ASSERT_TRUE(write({picture}));
    EXPECT_EQ(readBytes(out_), page(kWideFrameLast));
    EXPECT_EQ(host_.statuses, QStringList({QStringLiteral("Making frame 1 ..."), QStringLiteral("Finish!")}));
}

// Each case changes some settings and lists the exact lines of the base page it replaces. Empty or
// blank captions fall back to a fixed title. Captions are trimmed and HTML-escaped, while the font
// name is written as typed.
TEST_F(AnimationPageTest, EveryTemplateValueLandsInItsLine)
{
    using Lines = std::vector<std::pair<QByteArray, QByteArray>>;
    const struct {
        const char *name;
        std::function<void(AnimationPageSettings &)> change;
        Lines lines; // the base page's line, and what replaces it
    } cases[] = {
        {"empty caption",
         [](auto &s) { s.caption = QString(); },
         {{"<title>Demo</title>", "<title>Glyphmoor ASCII Animation</title>"}}},
        {"blank caption",
         [](auto &s) { s.caption = QStringLiteral("   "); },
         {{"<title>Demo</title>", "<title>Glyphmoor ASCII Animation</title>"}}},
        {"caption trimmed and escaped",
         [](auto &s) { s.caption = QStringLiteral("  a<b & </title> c>  "); },
         {{"<title>Demo</title>", "<title>a&lt;b &amp; &lt;/title&gt; c&gt;</title>"}}},
        {"Chinese caption and font in code page 936",
         [](auto &s) {
             // The caption and font go out as code page 936 bytes, which match the page's
             // charset=gbk meta tag.
             s.caption = QStringLiteral("动画");
             s.fontName = QStringLiteral("宋体");
         },
         {{"<title>Demo</title>", "<title>\xB6\xAF\xBB\xAD</title>"},
          {"    font-family: Courier New;", "    font-family: \xCB\xCE\xCC\xE5;"}}},
        {"font name as typed",
         [](auto &s) { s.fontName = QStringLiteral(" Lucida Console "); },
         {{"    font-family: Courier New;", "    font-family:  Lucida Console ;"}}},
        {"size trimmed",
         [](auto &s) { s.fontSize = QStringLiteral(" 12 "); },
         {{"    font-size: 1px;", "    font-size: 12px;"}}},
        {"italic and bold",
         [](auto &s) {
             s.italic = true;
             s.bold = true;
         },
         {{"    font-style: normal;", "    font-style: italic;"},
          {"    font-weight: normal;", "    font-weight: bold;"}}},
        {"CSS line height",
         [](auto &s) { s.lineHeight = QStringLiteral("10%"); },
         {{"    line-height: normal;", "    line-height: 10%;"}}},
        {"colours",
         [](auto &s) {
             // foreColor and backColor style the text area, while pageColor becomes the body's
             // bgcolor.
             s.foreColor = {0x99, 0x66, 0x33};
             s.backColor = {0x0A, 0xB0, 0xC0};
             s.pageColor = {0xFF, 0xFF, 0xFF};
         },
         {{"    color: #000000;", "    color: #996633;"},
          {"    background-color: #FFFFFF;", "    background-color: #0AB0C0;"},
          {"<body bgcolor=#000000 onload=tick()>", "<body bgcolor=#FFFFFF onload=tick()>"}}},
        {"left",
         [](auto &s) { s.alignment = QStringLiteral("left"); },
         {{"<div align=\"center\">", "<div align=\"left\">"}}},
        {"right",
         [](auto &s) { s.alignment = QStringLiteral("right"); },
         {{"<div align=\"center\">", "<div align=\"right\">"}}},
        {"rows and cols trimmed",
         [](auto &s) {
             // Rows and cols are strings here and are written trimmed.
             s.rows = QStringLiteral(" 12 ");
             s.cols = QStringLiteral("  7");
         },
         {{"rows=30 cols=60", "rows=12 cols=7"}}},
        {"empty interval",
         [](auto &s) { s.interval = QString(); },
         {{"setTimeout(\"tick()\",200);", "setTimeout(\"tick()\",100);"}}},
        {"zero interval",
         [](auto &s) { s.interval = QStringLiteral("0"); },
         {{"setTimeout(\"tick()\",200);", "setTimeout(\"tick()\",0);"}}},
    };
    const QString picture = writeGrayPicture(QStringLiteral("wide.bmp"), kWide);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AnimationPageSettings settings = baseSettings();
        c.change(settings);
        ASSERT_TRUE(write({picture}, settings));
        QByteArray expected = page(kWideFrameLast);
        for (const auto &[from, to] : c.lines) {
            // Requiring exactly one match means that if the template drifts, the test fails loudly
            // instead of leaving a line unreplaced.
            ASSERT_EQ(expected.count(from), 1) << from.constData();
            expected.replace(from, to);
        }
        EXPECT_EQ(readBytes(out_), expected);
    }
}

// Light characters on a dark text area add light with their ink: the set is
// taken the other way round, the densest character for the brightest pixel.
TEST_F(AnimationPageTest, LightCharactersOnADarkTextAreaRunTheSetTheOtherWay)
{
    // Gray 0 picks index 0, which runs backwards as 7 and gives '.'. Gray 100 picks 3, reversed to
    // 4, giving O. Gray 255 picks 7, reversed to 0, giving M. So the first row reads ..OOMM. The
    // dark red on beige case keeps the usual order.
    const QString picture = writeGrayPicture(QStringLiteral("wide.bmp"), kWide);
    const struct {
        platform::Colour fore;
        platform::Colour back;
        const char *frame;
    } cases[] = {
        {platform::kWhite, platform::kBlack, "\"..OOMM\\n\"+\r\n\"::NNMM\"\r\n"},
        {{255, 255, 0}, {0, 0, 128}, "\"..OOMM\\n\"+\r\n\"::NNMM\"\r\n"},
        {{128, 0, 0}, {245, 245, 220}, kWideFrameLast},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.frame);
        AnimationPageSettings settings = baseSettings();
        settings.foreColor = c.fore;
        settings.backColor = c.back;
        ASSERT_TRUE(write({picture}, settings));
        // Prefixing the blank line ties the match to the frame list itself, not to some other text
        // on the page.
        EXPECT_TRUE(readBytes(out_).contains(QByteArray("\r\n\r\n") + c.frame)) << readBytes(out_).constData();
    }
}

// With doubleWidth off, each picture keeps its own size and characters are not doubled. In the
// tall picture, 224 and 96 give '.' and Q. One status line is posted per frame, in list order.
TEST_F(AnimationPageTest, PicturesOfDifferentSizesGiveFramesInListOrder)
{
    const QString wide = writeGrayPicture(QStringLiteral("wide.bmp"), kWide);
    const QString dot = writeGrayPicture(QStringLiteral("dot.bmp"), {{130}});
    const QString tall = writeGrayPicture(QStringLiteral("tall.bmp"), {{255, 255}, {0, 32}, {224, 96}});
    AnimationPageSettings single = baseSettings();
    single.doubleWidth = false;
    ASSERT_TRUE(write({wide, dot, tall}, single));
    EXPECT_EQ(readBytes(out_), page("\"MQ.\\n\"+\r\n\"N:.\",\r\n\r\n"
                                    "\"O\",\r\n\r\n"
                                    "\"..\\n\"+\r\n\"MN\\n\"+\r\n\".Q\"\r\n\r\n"));
    EXPECT_EQ(host_.statuses, QStringList({QStringLiteral("Making frame 1 ..."), QStringLiteral("Making frame 2 ..."),
                                           QStringLiteral("Making frame 3 ..."), QStringLiteral("Finish!")}));
}

// The 2×2 picture is resampled only when sameSize is on and both width and height are above zero.
// For 4×3 that gives three rows of eight characters (four, doubled). Otherwise the page keeps two
// rows of QQQQ.
TEST_F(AnimationPageTest, SameSizeResamplesOnlyWhenOnAndBothSidesArePositive)
{
    const QString flat = writeGrayPicture(QStringLiteral("flat.bmp"), {{100, 100}, {100, 100}});
    const struct {
        bool sameSize;
        int width;
        int height;
        const char *frame;
    } cases[] = {
        {true, 4, 3, "\"QQQQQQQQ\\n\"+\r\n\"QQQQQQQQ\\n\"+\r\n\"QQQQQQQQ\"\r\n\r\n"},
        {true, 0, 3, "\"QQQQ\\n\"+\r\n\"QQQQ\"\r\n\r\n"},
        {true, 4, -1, "\"QQQQ\\n\"+\r\n\"QQQQ\"\r\n\r\n"},
        {false, 4, 3, "\"QQQQ\\n\"+\r\n\"QQQQ\"\r\n\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sameSize << " " << c.width << "x" << c.height);
        AnimationPageSettings settings = baseSettings();
        settings.sameSize = c.sameSize;
        ASSERT_TRUE(write({flat}, settings, c.width, c.height));
        EXPECT_EQ(readBytes(out_), page(c.frame));
    }
}

// A missing file and a file that is not a picture both fail the same way.
TEST_F(AnimationPageTest, AnUnreadablePictureEndsTheRunAfterTheFramesBeforeIt)
{
    const QString wide = writeGrayPicture(QStringLiteral("wide.bmp"), kWide);
    const QString notAPicture = pathInTestRoot(QStringLiteral("notes.bmp"));
    QFile notes(notAPicture);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();
    for (const QString &bad : {pathInTestRoot(QStringLiteral("missing.bmp")), notAPicture}) {
        SCOPED_TRACE(bad.toStdString());
        // Statuses are cleared so each bad path is checked on its own run.
        host_.statuses.clear();
        EXPECT_FALSE(write({wide, bad, wide}));
        // The head and the first frame stay; no tail.
        EXPECT_EQ(readBytes(out_), QByteArray(kHead) + kWideFrame);
        EXPECT_EQ(host_.statuses, QStringList({QStringLiteral("Making frame 1 ...")}));
    }
}

TEST_F(AnimationPageTest, AStopAnsweredYesEndsTheRunAndNoGoesOn)
{
    const QString tall = writeGrayPicture(QStringLiteral("tall.bmp"), {{255, 255}, {0, 32}, {224, 96}});
    auto *ui = platform::testing::ScriptedUi::installNew();

    // The stop is requested before the run starts, so the question comes up on the first check,
    // while frame 1 is being made.
    ui->answer(platform::MsgAnswer::Yes);
    host_.stopRequest().request();
    EXPECT_FALSE(write({tall}));
    // Asked before the first row was written.
    EXPECT_EQ(readBytes(out_), QByteArray(kHead));
    EXPECT_TRUE(host_.stopRequest().requested());
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, QStringLiteral("Do you want to stop this process?"));
    EXPECT_EQ(host_.statuses.last(), QStringLiteral("Making frame 1 ..."));

    // The request stays set after the Yes answer, so this run asks again. No clears the request
    // and the page is written in full.
    ui->answer(platform::MsgAnswer::No);
    EXPECT_TRUE(write({tall}));
    EXPECT_FALSE(host_.stopRequest().requested());
    EXPECT_EQ(readBytes(out_), page("\"....\\n\"+\r\n\"MMNN\\n\"+\r\n\"..QQ\"\r\n\r\n"));
    // Both scripted answers were used, one by each run.
    EXPECT_TRUE(ui->scriptUsedUp());
}

// The page file is opened before any frame, so an unwritable path fails with no status posted.
TEST_F(AnimationPageTest, AnUnwritablePageFailsBeforeAnyPictureIsRead)
{
    const QString wide = writeGrayPicture(QStringLiteral("wide.bmp"), kWide);
    out_ = pathInTestRoot(QStringLiteral("no such folder/page.html"));
    EXPECT_FALSE(write({wide}));
    EXPECT_TRUE(host_.statuses.isEmpty());
}

namespace {

// Notes the frame maker's progress at each yield the run gives the host.
class YieldCountingHost : public RecordingHost {
public:
    // Notes the maker's Percent() at the moment of each yield. The maker must be set by the time
    // any yield happens.
    void yield() override { seen.push_back(maker->Percent()); }
    std::vector<double> seen;
};

} // namespace

// Each five-row frame yields four times, at 0, 0.25, 0.5 and 0.75, and the count starts again at 0
// for the second frame.
TEST(AnimationPageYield, EveryRowOfAFrameYieldsThroughTheHostAndOnlyDuringTheRun)
{
    const QString tall = writeGrayPicture(QStringLiteral("five-rows.bmp"), {{0}, {32}, {64}, {96}, {128}});
    const QString out = pathInTestRoot(QStringLiteral("yields.html"));
    YieldCountingHost host;
    ASSERT_TRUE(WriteAnimationPage(out, kSet, -1, -1, baseSettings(), PictureFiles({tall, tall}), host.frames(), host));
    EXPECT_EQ(host.seen, (std::vector<double>{0.0, 0.25, 0.5, 0.75, 0.0, 0.25, 0.5, 0.75}));

    // After the run the maker no longer reaches the host.
    host.seen.clear();
    // A copy of the set is passed because MakeFrameChars takes it by non-const reference.
    QString set = kSet;
    ASSERT_TRUE(host.maker->MakeFrameChars(out, host.image, set));
    EXPECT_TRUE(host.seen.empty());
}

// Each value could end the style block, the script or an attribute. The writer refuses it and
// leaves no file. A font list with a comma and Chinese, and a percent line height, are not
// flagged.
TEST(AnimationPage, SettingsThatCouldEndTheStyleOrTheScriptAreRefused)
{
    struct Case {
        const char *name;
        void (*spoil)(AnimationPageSettings &);
    };
    const Case cases[] = {
        {"font name", [](AnimationPageSettings &s) { s.fontName = QStringLiteral("x;}</style><script>alert(2)</script>"); }},
        {"font name quote", [](AnimationPageSettings &s) { s.fontName = QStringLiteral("Courier'"); }},
        {"font name control", [](AnimationPageSettings &s) { s.fontName = QStringLiteral("Cour\nier"); }},
        {"line height", [](AnimationPageSettings &s) { s.lineHeight = QStringLiteral("1px}</style><b>"); }},
        {"font size", [](AnimationPageSettings &s) { s.fontSize = QStringLiteral("1;color:red"); }},
        {"interval", [](AnimationPageSettings &s) { s.interval = QStringLiteral("1);alert(1"); }},
        {"rows", [](AnimationPageSettings &s) { s.rows = QStringLiteral("5 onfocus=alert(1)"); }},
        {"alignment", [](AnimationPageSettings &s) { s.alignment = QStringLiteral("center\" onclick=\"x"); }},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = writeGrayPicture(QStringLiteral("refused.bmp"), {{0, 255}});
    for (const Case &c : cases) {
        AnimationPageSettings settings;
        c.spoil(settings);
        RecordingHost host;
        const QString page = dir.filePath(QStringLiteral("refused.html"));
        EXPECT_FALSE(WriteAnimationPage(page, QStringLiteral("MNHQO7:."), -1, -1, settings, PictureFiles({picture}),
                                        host.frames(), host))
            << c.name;
        // A refused setting is caught before the page file is created.
        EXPECT_FALSE(QFile::exists(page)) << c.name;
    }
    AnimationPageSettings plain;
    plain.fontName = QStringLiteral("Courier New, 宋体");
    plain.lineHeight = QStringLiteral("10%");
    EXPECT_EQ(AnimationPageText::unsafeSetting(plain), QString());
}
