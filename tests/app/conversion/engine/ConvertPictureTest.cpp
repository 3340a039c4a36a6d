/*
 * Checks ConvertPicture end to end by converting small painted pictures and then comparing or
 * parsing the files it writes. A table of Case records holds each scenario's picture, options and
 * exact expected bytes. The fixture's convert() turns a Case into settings and a
 * ConversionRequest, repaints its one Surface and runs it through convertAsTheWindow, so the
 * host's custom-text cursor goes in and comes back. Every conversion writes to the same output_
 * path, which the checks then read back. SetUp installs a ScriptedUi that records the messages
 * shown and replies with answers queued in advance, so an answer must be queued before the
 * conversion that asks for it.
 */
#include "ConversionTestHost.h"

#include "conversion/engine/modTesslo.h"

#include <platform/testing/ScriptedUi.h>
#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using conversion::ConversionRequest;
using conversion::ConversionResult;
using conversion::ConvertPicture;
using conversion::testing::TestHost;
using platform::MsgAnswer;
using platform::testing::ScriptedUi;

namespace {

// Colours are written as 0xRRGGBB; paint() and bgr() swap red and blue before they reach the
// surface or a Colour.
const unsigned kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// 3 × 2: red red blue / blue green green.
unsigned threeByTwo(int x, int y)
{
    // Indexed row first, so the caller must keep x in 0..2 and y in 0..1; the stop-No test wraps y
    // with y % 2 for this reason.
    static const unsigned c[2][3] = {{kRed, kRed, kBlue}, {kBlue, kGreen, kGreen}};
    return c[y][x];
}

// Builds a gray as the same level in all three channels: level 100 gives 0x646464. Levels must
// stay within 0..255 to keep each channel in its own byte.
unsigned grayPixel(int level)
{
    const auto v = static_cast<unsigned>(level);
    return v << 16 | v << 8 | v;
}

// Exact bytes every HTML case must begin with, CRLF line ends included. The space before the
// Generator line's CRLF is part of the expected output. The gbk charset matches the code page 936
// bytes the full-width case expects.
const char kHtmlHead[] = "<!--Glyphmoor-->\r\n<html><head>\r\n"
                         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">\r\n"
                         "<meta name=\"Generator\" content=\"Glyphmoor 2 By Vantrel Software\"> \r\n";
// RTF prefix up to the end of a font table naming Courier New; the font-name case spells its own
// prefix because its table entry differs.
const char kRtfHead[] = "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang2052"
                        "{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Courier New;}}\r\n";

// The gradient row 0..255 in the default gray set (not re-sorted): the set's
// k-th character starts at level ceil((k - 1) × 256 / 21): 0, 13, 25 ... 244.
QByteArray defaultSetGradient()
{
    // 21 characters with 22 boundaries, so the last boundary of 256 closes the final run.
    const QByteArray set = "MMMNN$QHOC7?>!\"-';:. ";
    const int starts[] = {0,   13,  25,  37,  49,  61,  74,  86,  98,  110, 122,
                          135, 147, 159, 171, 183, 196, 208, 220, 232, 244, 256};
    QByteArray row;
    // Run k is starts[k+1] - starts[k] copies of set[k]: the first 'M' gets 13 - 0 = 13 copies and
    // the final space 256 - 244 = 12. The run lengths add up to 256, one character per pixel of
    // the 256-wide gradient.
    for (int k = 0; k < set.size(); ++k)
        row.append(QByteArray(starts[k + 1] - starts[k], set[k]));
    return row;
}

// One conversion scenario: picture size and colours, the request and settings options, and the
// whole expected output file. Designated initializers set only what a case changes; the rest keep
// the defaults below: user mode, Courier New, size -1, centred, black page and characters, text
// VANTREL.
struct Case {
    const char *name;
    const char *format;
    int width;
    int height;
    std::function<unsigned(int, int)> colour;
    // Passed to ParseCharMode; ignored when grayChars is set, since convert() then sends
    // CharMode::None.
    QString mode = QStringLiteral("user");
    QString grayChars = QString(); // gray-chars mode when not empty
    bool doubleWidth = false;
    QString fontName = QStringLiteral("Courier New");
    // Sent as the request's FontSize string. The cases show it as an HTML font size or CSS size,
    // and as twice its value in RTF: 9 becomes \fs18 and 2 becomes \fs4.
    QString size = QStringLiteral("-1");
    // When true, the cases show the HTML size going into a style block instead of a <font size>
    // element.
    bool css = false;
    // The cases with "1px" or "1pt" add a line-height rule; "0" adds none.
    QString lineHeight = QStringLiteral("0");
    QString align = QStringLiteral("center");
    bool bold = false;
    bool italic = false;
    // Page colour and gray-mode character colour, both as 0xRRGGBB and turned into BGR by bgr() in
    // convert(). In colour modes each cell takes its pixel colour instead.
    unsigned bg = 0x000000;
    unsigned charColor = 0x000000;
    // HTML page title; the caption-escaping case checks that markup in it comes out as entities.
    QString caption = QString();
    // Copied into host.text before each conversion; convertAsTheWindow then hands it to the
    // request.
    QString text = QStringLiteral("VANTREL");
    // The complete file, compared byte for byte with what lands at output_.
    QByteArray expected;
};

// Swaps the red and blue bytes: 0x0080FF becomes 0xFF8000, the order Colour::fromBgr is given.
// paint() applies the same swap per pixel.
int bgr(unsigned rgb) { return static_cast<int>((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16); }

// Built once on first call and returned by reference; the tests copy cases().front() and change
// only the fields they need.
const std::vector<Case> &cases()
{
    // Each fresh host starts its cursor at 0, and the first character taken is a check, so cells
    // begin at the second: "VANTREL" gives cells A, N, T, R, E, L, then V. That is why the 3 × 2
    // case shows AN T / R EL and each row of the flat 7 × 5 case reads "ANTRELV". The first entry
    // (HTML, 3 × 2, caption T) is the base the other tests copy.
    static const std::vector<Case> all = {
        {.name = "HtmlColourRunsCarryTheirColourIntoTheNextRow",
         .format = "HTML",
         .width = 3,
         .height = 2,
         .colour = threeByTwo,
         .caption = QStringLiteral("T"),
         // The checking call takes the "V", so the first cell shows "A".
         .expected = QByteArray(kHtmlHead) +
                     "<title>T</title>\r\n</head>\r\n"
                     "<body bgcolor=\"000000\">\r\n<div align=\"center\">\r\n<pre>\r\n<font face=\"Courier New\">\r\n"
                     "\r\n<font size=\"-1\">\r\n"
                     "<font color=FF0000>AN</font><font color=0000FF>T</font>\r\n"
                     "<font color=0000FF>R</font><font color=00FF00>EL</font>\r\n"
                     "\r\n</font></font></pre></div>\r\n</body>\r\n</html>\r\n"},
        {.name = "HtmlRowStartingInANewColourOpensWithAnEmptyElement",
         .format = "HTML",
         .width = 2,
         .height = 2,
         .colour = [](int, int y) { return y == 0 ? kRed : kGreen; },
         .size = QStringLiteral("10%"),
         .css = true,
         .expected = QByteArray(kHtmlHead) +
                     "<title></title>\r\n</head>\r\n"
                     "<body bgcolor=\"000000\"><style type=\"text/css\">\r\n<!--\r\n  pre { font-size: 10%; }\r\n"
                     " -->\r\n</style>\r\n<div align=\"center\">\r\n<pre>\r\n<font face=\"Courier New\">\r\n\r\n"
                     "<font color=FF0000>AN</font>\r\n"
                     "<font color=FF0000></font><font color=00FF00>TR</font>\r\n"
                     "\r\n</font></pre></div>\r\n</body>\r\n</html>\r\n"},
        {.name = "HtmlGrayDoubledCssLineHeightNoFontBold",
         .format = "HTML",
         .width = 2,
         .height = 2,
         .colour = [](int x, int y) { return grayPixel(y == 0 ? (x == 0 ? 0 : 100) : (x == 0 ? 150 : 255)); },
         .grayChars = QStringLiteral("@<-."),
         .doubleWidth = true,
         .fontName = QString(),
         .size = QStringLiteral("60%"),
         .css = true,
         .lineHeight = QStringLiteral("1px"),
         .bold = true,
         .charColor = 0x112233,
         // Characters lighter than the black page: the set runs the other
         // way, the densest character for the brightest pixel.
         .expected = QByteArray(kHtmlHead) + "<title></title>\r\n</head>\r\n"
                                             "<body bgcolor=\"000000\"><style type=\"text/css\">\r\n<!--\r\n"
                                             "  pre { font-size: 60%; line-height:1px; }\r\n -->\r\n</style>\r\n"
                                             "<div align=\"center\">\r\n<pre>\r\n<strong>\r\n\r\n"
                                             "<font color=\"112233\">\r\n"
                                             "..--\r\n"
                                             "&lt;&lt;@@\r\n"
                                             "</font>\r\n"
                                             "\r\n</strong></pre></div>\r\n</body>\r\n</html>\r\n"},
        {.name = "HtmlFontSizeWithLineHeightOnePixelPictureItalic",
         .format = "HTML",
         .width = 1,
         .height = 1,
         .colour = [](int, int) { return 0x000000u; },
         .fontName = QString(),
         .size = QStringLiteral("-2"),
         .lineHeight = QStringLiteral("1pt"),
         .align = QStringLiteral("left"),
         .italic = true,
         .bg = 0xFFFFFF,
         .text = QStringLiteral("x<y"),
         .expected = QByteArray(kHtmlHead) +
                     "<title></title>\r\n</head>\r\n"
                     "<body bgcolor=\"FFFFFF\">\r\n<style type=\"text/css\">\r\n<!--\r\n  pre { line-height:1pt; }\r\n"
                     " -->\r\n</style><div align=\"left\">\r\n<pre>\r\n<em>\r\n\r\n<font size=\"-2\">\r\n"
                     "<font color=000000>&lt;</font>\r\n"
                     "\r\n</font></em></pre></div>\r\n</body>\r\n</html>\r\n"},
        {.name = "HtmlFlatPictureOneElementPerRow",
         .format = "HTML",
         .width = 7,
         .height = 5,
         .colour = [](int, int) { return 0x808080u; },
         .fontName = QString(),
         .expected = QByteArray(kHtmlHead) +
                     "<title></title>\r\n</head>\r\n"
                     "<body bgcolor=\"000000\">\r\n<div align=\"center\">\r\n<pre>\r\n\r\n\r\n<font size=\"-1\">\r\n"
                     "<font color=808080>ANTRELV</font>\r\n<font color=808080>ANTRELV</font>\r\n"
                     "<font color=808080>ANTRELV</font>\r\n<font color=808080>ANTRELV</font>\r\n"
                     "<font color=808080>ANTRELV</font>\r\n"
                     "\r\n</font></pre></div>\r\n</body>\r\n</html>\r\n"},
        {.name = "HtmlFullWidthTextTakesHalfWidthCharactersInPairs",
         .format = "HTML",
         .width = 3,
         .height = 1,
         .colour = [](int, int) { return 0xFFFFFFu; },
         .fontName = QString(),
         .text = QString::fromUtf8("ab\u4E2D"),
         // The check takes "ab"; then 中, "ab", 中 (D6 D0 in code page 936).
         .expected = QByteArray(kHtmlHead) +
                     "<title></title>\r\n</head>\r\n"
                     "<body bgcolor=\"000000\">\r\n<div align=\"center\">\r\n<pre>\r\n\r\n\r\n<font size=\"-1\">\r\n"
                     "<font color=FFFFFF>\xD6\xD0"
                     "ab\xD6\xD0</font>\r\n"
                     "\r\n</font></pre></div>\r\n</body>\r\n</html>\r\n"},
        {.name = "HtmlCaptionAndFontNameCannotBreakOutOfTheirElements",
         .format = "HTML",
         .width = 1,
         .height = 1,
         .colour = [](int, int) { return 0x000000u; },
         .fontName = QStringLiteral("A\"><b x=\"&<"),
         .caption = QStringLiteral("</title><script>alert(1)</script> &amp; \"q\""),
         .expected = QByteArray(kHtmlHead) +
                     "<title>&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt; &amp;amp; \"q\"</title>\r\n"
                     "</head>\r\n"
                     "<body bgcolor=\"000000\">\r\n<div align=\"center\">\r\n<pre>\r\n"
                     "<font face=\"A&quot;&gt;&lt;b x=&quot;&amp;&lt;\">\r\n"
                     "\r\n<font size=\"-1\">\r\n"
                     "<font color=000000>A</font>\r\n"
                     "\r\n</font></font></pre></div>\r\n</body>\r\n</html>\r\n"},
        {.name = "HtmlAmpersandsInCellsAndGrayRowsStayCharacters",
         .format = "HTML",
         .width = 8,
         .height = 1,
         .colour = [](int, int) { return 0x000000u; },
         .fontName = QString(),
         .text = QStringLiteral("&not"),
         // "&not" would show as one sign and pull the row short.
         .expected = QByteArray(kHtmlHead) +
                     "<title></title>\r\n</head>\r\n"
                     "<body bgcolor=\"000000\">\r\n<div align=\"center\">\r\n<pre>\r\n\r\n\r\n<font size=\"-1\">\r\n"
                     "<font color=000000>not&amp;not&amp;</font>\r\n"
                     "\r\n</font></pre></div>\r\n</body>\r\n</html>\r\n"},
        {.name = "HtmlGrayAmpersand",
         .format = "HTML",
         .width = 2,
         .height = 1,
         .colour = [](int x, int) { return grayPixel(x * 255); },
         .grayChars = QStringLiteral("&&&&<<<<"),
         .fontName = QString(),
         .expected = QByteArray(kHtmlHead) +
                     "<title></title>\r\n</head>\r\n"
                     "<body bgcolor=\"000000\">\r\n<div align=\"center\">\r\n<pre>\r\n\r\n\r\n<font size=\"-1\">\r\n"
                     "<font color=\"000000\">\r\n&amp;&lt;\r\n</font>\r\n"
                     "\r\n</font></pre></div>\r\n</body>\r\n</html>\r\n"},
        {.name = "RtfColourTableHasOneEntryPerColourAndRunsSpanRows",
         .format = "RTF",
         .width = 3,
         .height = 2,
         .colour = threeByTwo,
         .size = QStringLiteral("9"),
         .bold = true,
         .italic = true,
         .expected = QByteArray(kRtfHead) +
                     "{\\colortbl\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue0;}\r\n"
                     "\\pard\\qc\\plain\\b\\i\\f0\\fs18\r\n"
                     "\\cf0 AN\\cf1 T\\par R\\cf2 EL\\par }\r\n"},
        {.name = "RtfRunsOfAColourSeenBeforeReferToItsEntry",
         .format = "RTF",
         .width = 4,
         .height = 2,
         .colour = [](int x, int y) { return (x + y) % 2 == 0 ? kRed : kBlue; },
         .size = QStringLiteral("9"),
         .align = QStringLiteral("left"),
         .expected = QByteArray(kRtfHead) + "{\\colortbl\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
                                            "\\pard\\plain\\f0\\fs18\r\n"
                                            "\\cf0 A\\cf1 N\\cf0 T\\cf1 R\\par E\\cf0 L\\cf1 V\\cf0 A\\par }\r\n"},
        {.name = "RtfEscapesBracesBackslashesAndFullWidthCharacters",
         .format = "RTF",
         .width = 3,
         .height = 1,
         .colour = [](int, int) { return 0xFFFFFFu; },
         .size = QStringLiteral("2"),
         .align = QStringLiteral("right"),
         .text = QString::fromUtf8("{\u4E2D\\}"),
         // Two columns a cell: the check takes "{" and a blank (中 begins
         // the next cell); then 中, "\}", and "{" with a blank again.
         .expected = QByteArray(kRtfHead) + "{\\colortbl\\red255\\green255\\blue255;}\r\n"
                                            "\\pard\\qr\\plain\\f0\\fs4\r\n"
                                            "\\cf0 \\u20013?\\\\\\}\\{ \\par }\r\n"},
        {.name = "RtfFontNameIsEscapedInTheFontTable",
         .format = "RTF",
         .width = 1,
         .height = 1,
         .colour = [](int, int) { return 0x000000u; },
         .fontName = QString::fromUtf8("A;B {x}\\\u5B8B"),
         .size = QStringLiteral("2"),
         .align = QStringLiteral("left"),
         // ";" would end the entry early, a brace would end the table.
         .expected = "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang2052"
                     "{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 A\\'3bB \\{x\\}\\\\\\u23435?;}}\r\n"
                     "{\\colortbl\\red0\\green0\\blue0;}\r\n"
                     "\\pard\\plain\\f0\\fs4\r\n"
                     "\\cf0 A\\par }\r\n"},
        {.name = "RtfGrayWritesRowsStraightIntoTheDocument",
         .format = "RTF",
         .width = 4,
         .height = 1,
         .colour = [](int x, int) { return grayPixel(x == 3 ? 255 : x * 64); },
         .grayChars = QStringLiteral("\\{}a"),
         .size = QStringLiteral("2"),
         .align = QStringLiteral("left"),
         .charColor = 0x0080FF,
         .expected = QByteArray(kRtfHead) + "{\\colortbl\\red0\\green128\\blue255;}\r\n"
                                            "\\pard\\plain\\f0\\fs4\r\n"
                                            "\\cf0 \r\n"
                                            "\\\\\\{\\}a\\par \r\n"
                                            "}\r\n"},
        {.name = "TxtGrayOddSizeDoubled",
         .format = "TXT",
         .width = 7,
         .height = 5,
         .colour = [](int x, int y) { return grayPixel(32 * ((x + y) % 8)); },
         .grayChars = QStringLiteral("01234567"),
         .doubleWidth = true,
         .expected = "00112233445566\r\n11223344556677\r\n22334455667700\r\n33445566770011\r\n44556677001122\r\n"},
        {.name = "TxtGradientHitsEveryGrayLevel",
         .format = "TXT",
         .width = 256,
         .height = 1,
         .colour = [](int x, int) { return grayPixel(x); },
         .grayChars = QStringLiteral("MMMNN$QHOC7?>!\"-';:. "),
         .expected = defaultSetGradient() + "\r\n"},
        // Plain text has no colours: a colour mode is written in the gray
        // characters (the default set when none is given), never as an
        // empty file.
        {.name = "TxtColourModeIsWrittenGray",
         .format = "TXT",
         .width = 3,
         .height = 2,
         .colour = threeByTwo,
         .expected = "QQM\r\nM>>\r\n"},
    };
    // The static vector lives for the whole run, so the returned reference stays valid across
    // tests.
    return all;
}

// Each TEST_F builds a fresh fixture, so a change to output_ in one test does not reach the
// others.
class ConvertPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Conversions show their messages through platform::Ui::instance(). The tests then read
        // those messages from ui_ and queue answers on it.
        ui_ = ScriptedUi::installNew();
        // Creates dir_ and any missing parents. Without it every open of output_ fails, and the
        // byte-for-byte cases would report Failed.
        QDir(dir_).mkpath(QStringLiteral("."));
    }

    ConversionResult convert(const Case &c, TestHost &host)
    {
        // Starts from a fresh window's settings for the format, so any field convert() does not
        // set keeps the window default.
        conversion::ConversionSettings s = conversion::testing::settingsFor(QString::fromLatin1(c.format));
        // Dereferences the parsed alignment without checking it, so a Case's align must be a name
        // the parser accepts, as "center", "left" and "right" are.
        s.Alignment = *conversion::ParseArtAlignment(c.align);
        s.FontName = c.fontName;
        s.DoubleWidth = c.doubleWidth;
        // Gray mode is on exactly when the case supplies gray characters.
        s.GrayMode = !c.grayChars.isEmpty();
        s.GrayChars = c.grayChars;
        // Clears any stop left from an earlier run on this host, so a host used twice, as in the
        // cursor test, starts unstopped.
        host.stopRequest().clear();
        // The one Surface is reused by every conversion, so it is resized and repainted each time.
        conversion::testing::paint(picture_, c.width, c.height, c.colour);
        // Only the text is set here; host.cursor is left as the previous run left it, which is
        // what lets the cursor test continue.
        host.text = c.text;
        ConversionRequest request;
        request.Picture = &picture_;
        request.OutputPath = output_;
        // Both colours pass through bgr() so fromBgr gets blue in the low byte.
        request.BackColor = platform::Colour::fromBgr(bgr(c.bg));
        request.CharColor = platform::Colour::fromBgr(bgr(c.charColor));
        request.FontSize = c.size;
        request.PageCaption = c.caption;
        request.CssSize = c.css;
        // In gray mode the character mode is forced to None, so Case::mode has no effect there.
        request.CharMode = s.GrayMode ? conversion::CharMode::None : conversion::ParseCharMode(c.mode);
        request.LineHeight = c.lineHeight;
        request.Italic = c.italic;
        request.Bold = c.bold;
        // Assigned after every field of s is filled, since the request takes its own copy.
        request.Settings = s;
        return conversion::testing::convertAsTheWindow(request, host);
    }

    ScriptedUi *ui_ = nullptr;
    // The output folder sits under the test environment's root; SetUp creates it.
    QString dir_ = platform::testing::testRoot() + QStringLiteral("/out");
    // One fixed file path that each conversion overwrites; the unwritable-output test points it
    // into a folder that was never created.
    QString output_ = dir_ + QStringLiteral("/art.out");
    platform::Surface picture_;
};

// Every case gets its own TestHost, so each starts with cursor 0 and no stop row. SCOPED_TRACE
// names the failing case.
TEST_F(ConvertPictureTest, WritesEveryFormatByteForByte)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        TestHost host;
        const ConversionResult result = convert(c, host);
        EXPECT_EQ(result.outcome, ConversionResult::Outcome::Completed);
        EXPECT_EQ(conversion::testing::readAll(output_), c.expected);
        // Scratch files must be gone after each successful conversion, not only at the end.
        EXPECT_TRUE(conversion::testing::leftoverScratchFiles().isEmpty());
    }
    // Completed conversions in every format leave no message recorded by the scripted UI.
    EXPECT_TRUE(ui_->messages().empty());
}

TEST_F(ConvertPictureTest, RtfTextUsesOnlyFontsTheFontTableDefines)
{
    // A font the table does not define leaves the reader to pick one, and
    // a proportional pick tears the art apart.
    const QRegularExpression table(QStringLiteral(R"(\{\\fonttbl(.*)\}\}\r\n)"));
    // Collects each font number the table defines: "{\f0\fnil" yields "0".
    const QRegularExpression defined(QStringLiteral(R"(\{\\f(\d+)\\)"));
    // Finds \f followed by digits in the body. The lookahead rejects digits that run straight into
    // a lowercase letter.
    const QRegularExpression used(QStringLiteral(R"(\\f(\d+)(?![a-z]))"));
    // Colour and gray output are written by different paths, so each is checked.
    for (const bool gray : {false, true}) {
        SCOPED_TRACE(gray ? "gray" : "colour");
        Case c = cases().front();
        c.format = "RTF";
        c.size = QStringLiteral("9");
        c.bold = true;
        c.italic = true;
        if (gray)
            c.grayChars = QStringLiteral("01234567");
        TestHost host;
        // Without a file the parse below means nothing, so a failed conversion ends the test here.
        ASSERT_TRUE(convert(c, host).succeeded());
        const QString rtf = QString::fromLatin1(conversion::testing::readAll(output_));
        const QRegularExpressionMatch match = table.match(rtf);
        ASSERT_TRUE(match.hasMatch()) << rtf.toStdString();
        QStringList fonts;
        for (const QRegularExpressionMatch &m : defined.globalMatch(match.captured(1)))
            fonts.append(m.captured(1));
        const QString body = rtf.mid(match.capturedEnd());
        int uses = 0;
        for (const QRegularExpressionMatch &m : used.globalMatch(body)) {
            ++uses;
            EXPECT_TRUE(fonts.contains(m.captured(1))) << "\\f" << m.captured(1).toStdString();
        }
        // The body may select a font once, as the \f0 in "\pard\qc\plain\b\i\f0\fs18" of the
        // expected RTF does.
        EXPECT_EQ(uses, 1);
    }
}

TEST_F(ConvertPictureTest, RtfColourTableHoldsEachColourOnceAndEveryCellKeepsItsColour)
{
    const struct {
        const char *name;
        int width;
        int height;
        std::function<unsigned(int, int)> colour;
    } pictures[] = {
        {"six colours in many short runs", 23, 17,
         [](int x, int y) {
             // Index (x·7 + y·3 + x·y) mod 6 scatters the colours into short runs: (0,0) is red,
             // (1,0) is green and (0,1) is black.
             static const unsigned palette[] = {kRed, kGreen, kBlue, 0x000000, 0xFFFFFF, 0x808000};
             return palette[(x * 7 + y * 3 + x * y) % 6];
         }},
        // As many colours as a document keeps exactly (more go through a
        // palette), each in several runs.
        {"256 colours, each in several runs", 96, 64,
         [](int x, int y) { return static_cast<unsigned>((x * 31 + y * 17) % 256) * 5557u & 0xFFFFFFu; }},
    };
    // Rebuilds each colour table entry as 0xRRGGBB: "\red255\green0\blue0;" gives 0xFF0000.
    const QRegularExpression entry(QStringLiteral(R"(\\red(\d+)\\green(\d+)\\blue(\d+);)"));
    // Three token kinds: "\cfN " switches the colour, "\par " ends a row, and one capital letter
    // is one cell. The base text is all capitals and single width, so each letter is one cell.
    const QRegularExpression token(QStringLiteral(R"(\\cf(\d+) |\\par |([A-Z]))"));
    for (const auto &picture : pictures) {
        SCOPED_TRACE(picture.name);
        Case c = cases().front();
        c.format = "RTF";
        c.width = picture.width;
        c.height = picture.height;
        c.colour = picture.colour;
        c.size = QStringLiteral("9");
        TestHost host;
        ASSERT_TRUE(convert(c, host).succeeded());
        const QStringList lines =
            QString::fromLatin1(conversion::testing::readAll(output_)).split(QStringLiteral("\r\n"));
        // Split on CRLF the file gives the font-table line, colour table, \pard line, body, and an
        // empty string after the final CRLF.
        ASSERT_EQ(lines.size(), 5); // four lines and the end
        std::vector<unsigned> table;
        for (const QRegularExpressionMatch &m : entry.globalMatch(lines[1]))
            table.push_back(m.captured(1).toUInt() << 16 | m.captured(2).toUInt() << 8 | m.captured(3).toUInt());
        // Each colour once, numbered in the order the picture first uses it.
        std::vector<unsigned> firstUse;
        // Scans in row-major order. For the 3 × 2 fixture this gives red, blue, green, matching
        // the expected "\cf0 AN\cf1 T\par R\cf2 EL".
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if (std::find(firstUse.begin(), firstUse.end(), c.colour(x, y)) == firstUse.end())
                    firstUse.push_back(c.colour(x, y));
        EXPECT_EQ(table, firstUse);
        // Reading the body back gives every cell its picture colour.
        std::size_t current = table.size();
        int x = 0;
        int y = 0;
        int mismatches = 0;
        // A \cf run stays in force across "\par ", so the colour is carried from token to token
        // rather than reset per row.
        for (const QRegularExpressionMatch &m : token.globalMatch(lines[3])) {
            if (!m.captured(1).isEmpty()) {
                current = m.captured(1).toUInt();
            } else if (m.captured(0) == QStringLiteral("\\par ")) {
                // Every row must hold exactly width cells before its "\par ".
                EXPECT_EQ(x, c.width);
                x = 0;
                ++y;
            } else {
                // The current index starts at table.size(), so a letter before any \cf stops the
                // test here.
                ASSERT_LT(current, table.size());
                // Mismatches are summed and checked once after the body, so a wrong colour map
                // yields a single failure.
                mismatches += table[current] != c.colour(x, y);
                ++x;
            }
        }
        // One "\par " per picture row.
        EXPECT_EQ(y, c.height);
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(ConvertPictureTest, CustomTextCursorContinuesInTheNextConversion)
{
    // The base case is already HTML with caption T; shrinking it to one cell makes each run take
    // just one check character and one cell character.
    Case c = cases().front();
    c.format = "HTML";
    c.width = 1;
    c.height = 1;
    // One host is kept for both conversions so the cursor it returns feeds the second run.
    TestHost host;
    // First run: the check takes "V" and the cell shows "A", leaving the cursor past both.
    ASSERT_TRUE(convert(c, host).succeeded());
    EXPECT_TRUE(conversion::testing::readAll(output_).contains(">A</font>"));
    // The second check takes "N", its first cell shows "T".
    ASSERT_TRUE(convert(c, host).succeeded());
    EXPECT_TRUE(conversion::testing::readAll(output_).contains(">T</font>"));
}

TEST_F(ConvertPictureTest, RandomModesDrawFromTheirPool)
{
    struct Random {
        const char *mode;
        const char *row; // one row line of a flat 3 × 2 picture
    };
    // Each pattern is one row of a flat white 3 × 2 picture in HTML: six characters from the
    // mode's pool inside one font element. For example, bn allows only 0 and 1, and HN allows
    // digits and A to F.
    const Random modes[] = {
        {"bn", "^<font color=FFFFFF>[01]{6}</font>$"},   {"HN", "^<font color=FFFFFF>[0-9A-F]{6}</font>$"},
        {"rn", "^<font color=FFFFFF>[0-9]{6}</font>$"},  {"rl", "^<font color=FFFFFF>[A-Za-z]{6}</font>$"},
        {"rll", "^<font color=FFFFFF>[a-z]{6}</font>$"}, {"rlu", "^<font color=FFFFFF>[A-Z]{6}</font>$"},
    };
    for (const Random &m : modes) {
        SCOPED_TRACE(m.mode);
        Case c = cases().front();
        // A single colour keeps each row in one font element, so a whole row line can be matched.
        c.colour = [](int, int) { return 0xFFFFFFu; };
        c.mode = QString::fromLatin1(m.mode);
        // Double width makes three cells write six characters, hence the {6} in each pattern.
        c.doubleWidth = true;
        TestHost host;
        ASSERT_TRUE(convert(c, host).succeeded());
        const QStringList lines =
            QString::fromLatin1(conversion::testing::readAll(output_)).split(QStringLiteral("\r\n"));
        const QRegularExpression row(QString::fromLatin1(m.row));
        // Both rows of the picture must match; other lines of the page must not.
        EXPECT_EQ(lines.filter(row).size(), 2);
    }
}

TEST_F(ConvertPictureTest, StopAnsweredYesEndsAfterKRowsWithACompletePage)
{
    for (const char *format : {"HTML", "RTF", "TXT"}) {
        SCOPED_TRACE(format);
        Case c = cases().front();
        c.format = format;
        // Five black rows in gray mode with "01234567"; each row is written as "000".
        c.height = 5;
        c.colour = [](int, int) { return 0x000000u; };
        c.grayChars = QStringLiteral("01234567");
        TestHost host;
        // The stop is requested as row 2 starts, after rows 0 and 1 are written.
        host.stopAtRow = 2;
        // Queued for the confirm box that confirmStop shows once the stop is seen.
        ui_->answer(MsgAnswer::Yes);
        const ConversionResult result = convert(c, host);
        EXPECT_EQ(result.outcome, ConversionResult::Outcome::Stopped);
        EXPECT_EQ(result.rowsDone, 2);
        const QByteArray out = conversion::testing::readAll(output_);
        // HTML and text rows end "000\r\n", RTF rows "000\par \r\n", so the sum counts the rows
        // written in any format: 2.
        EXPECT_EQ(out.count("000\r\n") + out.count("000\\par \r\n"), 2);
        // Stopping still closes the page: HTML ends with </html>, RTF with its closing brace, and
        // plain text simply with its last row.
        EXPECT_TRUE(out.endsWith(std::strcmp(format, "HTML") == 0  ? QByteArray("</html>\r\n")
                                 : std::strcmp(format, "RTF") == 0 ? QByteArray("}\r\n")
                                                                   : QByteArray("000\r\n")));
        EXPECT_EQ(host.statusTexts.back(), QStringLiteral("State:Idle :)"));
        EXPECT_TRUE(conversion::testing::leftoverScratchFiles().isEmpty());
    }
    // Three formats give three messages, so each stopped run shows only the confirm box.
    ASSERT_EQ(ui_->messages().size(), 3u);
    EXPECT_EQ(ui_->messages()[0].text, QStringLiteral("Do you want to stop converting?"));
    EXPECT_EQ(ui_->messages()[0].title, QStringLiteral("Information"));
    EXPECT_EQ(ui_->messages()[0].buttons, platform::MsgButtons::YesNo);
}

TEST_F(ConvertPictureTest, StopAnsweredNoConvertsEveryRow)
{
    Case c = cases().front();
    c.format = "TXT";
    c.height = 4;
    // The 3 × 2 fixture has no rows below 2: repeat its rows.
    c.colour = [](int x, int y) { return threeByTwo(x, y % 2); };
    c.grayChars = QStringLiteral("01234567");
    TestHost host;
    // Row 1 of 4 triggers the stop request, which is then declined.
    host.stopAtRow = 1;
    ui_->answer(MsgAnswer::No);
    const ConversionResult result = convert(c, host);
    EXPECT_EQ(result.outcome, ConversionResult::Outcome::Completed);
    // Four CRLFs, one per row, so declining converts all four rows.
    EXPECT_EQ(conversion::testing::readAll(output_).count("\r\n"), 4);
    // Answering No leaves the request cleared.
    EXPECT_FALSE(host.stopRequest().requested());
    EXPECT_EQ(host.statusTexts.first(), QStringLiteral("Converting:0%"));
    // With four rows each row is 25%, so finishing row 0 reports 25%.
    EXPECT_TRUE(host.statusTexts.contains(QStringLiteral("Converting:25%")));
}

TEST_F(ConvertPictureTest, BlankCustomTextWritesNoFileInAnyFormat)
{
    for (const char *format : {"HTML", "RTF", "TXT", "BMP"}) {
        SCOPED_TRACE(format);
        // Removes the previous output so the exists check below sees only this run.
        QFile::remove(output_);
        Case c = cases().front();
        c.format = format;
        // Spaces, an ideographic space and CR LF all count as blank.
        c.text = QString::fromUtf8("  \u3000\r\n ");
        // The blank-text notice is an OK box, one per format.
        ui_->answer(MsgAnswer::Ok);
        TestHost host;
        const ConversionResult result = convert(c, host);
        EXPECT_EQ(result.outcome, ConversionResult::Outcome::BlankText);
        EXPECT_FALSE(QFileInfo::exists(output_));
        EXPECT_EQ(result.notice, ConversionResult::Notice::BlankText);
    }
    // One notice per format: four in all.
    ASSERT_EQ(ui_->messages().size(), 4u);
    EXPECT_EQ(ui_->messages()[0].text, QStringLiteral("The custom text can not be only blanks or empty!"));
    EXPECT_EQ(ui_->messages()[0].title, QStringLiteral("Information :)"));
}

TEST_F(ConvertPictureTest, OutputThatCannotBeCreatedIsReportedAsAFailure)
{
    for (const char *format : {"HTML", "RTF", "BMP"}) {
        SCOPED_TRACE(format);
        Case c = cases().front();
        c.format = format;
        // dir_ exists but this subfolder never does, so the output cannot be opened.
        output_ = dir_ + QStringLiteral("/no such folder/art.out");
        ui_->answer(MsgAnswer::Ok);
        TestHost host;
        const ConversionResult result = convert(c, host);
        EXPECT_EQ(result.outcome, ConversionResult::Outcome::Failed);
        EXPECT_FALSE(result.detail.isEmpty());
        // A failed run must remove its scratch files too.
        EXPECT_TRUE(conversion::testing::leftoverScratchFiles().isEmpty());
    }
    // One error box per format.
    ASSERT_EQ(ui_->messages().size(), 3u);
    EXPECT_EQ(ui_->messages()[0].text, QStringLiteral("Some errors have occurred in the converting process!"));
    EXPECT_EQ(ui_->messages()[0].title, QStringLiteral("Error information :O"));
}

TEST_F(ConvertPictureTest, GetCellCharsFollowsTheCursorRule)
{
    // Carries the cursor from call to call; one state serves the whole sequence.
    conversion::CellTextState s;
    const QString text = QStringLiteral("abc");
    // The text is one endless stream: a pair runs on across its end, so
    // every cell is two characters.
    EXPECT_EQ(conversion::GetCellChars(QStringLiteral("user"), text, true, s), QStringLiteral("ab"));
    // The mode is matched regardless of case, and "USER" continues the same stream: after "ab"
    // comes "c" and then the wrap to "a".
    EXPECT_EQ(conversion::GetCellChars(QStringLiteral("USER"), text, true, s), QStringLiteral("ca"));
    EXPECT_EQ(conversion::GetCellChars(QStringLiteral("user"), text, true, s), QStringLiteral("bc"));
    EXPECT_EQ(conversion::GetCellChars(QStringLiteral("user"), text, true, s), QStringLiteral("ab"));
    // An empty mode gives an empty result.
    EXPECT_EQ(conversion::GetCellChars(QString(), text, true, s), QString());
    // A random mode also gives two characters when the third argument is true.
    EXPECT_EQ(conversion::GetCellChars(QStringLiteral("bn"), text, true, s).size(), 2);
    // The state reports success after all these calls, the empty-mode call included.
    EXPECT_TRUE(s.CellTextOk);
}

} // namespace
