// Gray art shows the picture the right way round whatever its colours: a
// black-to-white gradient stays dark on the left and light on the right in
// every format, with light characters on a dark background (the densest
// characters for the brightest pixels) and dark ones on a light background.

#include "ConversionTestHost.h"

#include "conversion/engine/ConversionDefaults.h"
#include "conversion/engine/modTesslo.h"

#include <platform/Colour.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/testing/TestEnvironment.h>

#include "HeadlessChromium.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>
#include <vector>

using conversion::ConversionRequest;
using conversion::testing::TestHost;
using platform::testing::ScriptedUi;

namespace {

// Darkest (most ink) first.
const QString kGraySet = QStringLiteral("@%#*+=-:. ");
constexpr int kCells = 26;
constexpr int kRows = 6;

// Mid gray at both ends marks the art's extent in a drawing; black to
// white in between.
unsigned gradient(int x, int)
{
    if (x == 0 || x == kCells - 1)
        return 0x808080u;
    const auto level = static_cast<unsigned>((x - 1) * 255 / (kCells - 3));
    return level << 16 | level << 8 | level;
}

struct Scheme {
    const char *name;
    int back; // 0x00BBGGRR
    int ink;
};

// With -1 as ink, the format's default character colour.
const Scheme kSchemes[] = {
    {"white on black", 0x000000, 0xFFFFFF}, {"black on white", 0xFFFFFF, 0x000000},
    {"yellow on navy", 0x800000, 0x00FFFF}, {"maroon on beige", 0xDCF5F5, 0x000080},
    {"default on black", 0x000000, -1},     {"default on gray", 0x808080, -1},
    {"default on white", 0xFFFFFF, -1},
};

int inkOf(const QString &format, const Scheme &scheme);

class InkDirectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScriptedUi::installNew();
        QDir(dir_).removeRecursively();
        QDir(dir_).mkpath(QStringLiteral("."));
        conversion::testing::paint(picture_, kCells, kRows, gradient);
    }

    // Converts the gradient; the file's path.
    QString convert(const QString &format, const Scheme &scheme, const QString &fontSize)
    {
        ConversionRequest request;
        conversion::ConversionSettings &s = request.Settings;
        s = conversion::testing::settingsFor(format);
        s.FontName = QStringLiteral("Courier New");
        s.Alignment = conversion::ArtAlignment::Left;
        s.DoubleWidth = false;
        s.GrayMode = true;
        s.GrayChars = kGraySet;
        request.Picture = &picture_;
        request.OutputPath = dir_ + QStringLiteral("/art.") + format.toLower();
        request.BackColor = platform::Colour::fromBgr(scheme.back);
        request.CharColor = platform::Colour::fromBgr(inkOf(format, scheme));
        request.FontSize = fontSize;
        request.CssSize = format == u"HTML";
        TestHost host;
        EXPECT_TRUE(conversion::ConvertPicture(request, host).succeeded());
        return request.OutputPath;
    }

    QString dir_ = platform::testing::testRoot() + QStringLiteral("/ink");
    platform::Surface picture_;
};

int lumaOf(QRgb pixel) { return platform::Colour::fromRgb(static_cast<int>(pixel & 0xFFFFFF)).luma(); }

// How bright the art looks, from the characters of its rows and the
// colours they are shown in: a character adds its ink's share of the
// character colour to the background.
std::vector<double> shownBrightness(const QStringList &rows, platform::Colour ink, platform::Colour back)
{
    std::vector<double> columns(static_cast<std::size_t>(kCells), 0.0);
    for (const QString &row : rows) {
        EXPECT_EQ(row.size(), kCells) << row.toStdString();
        for (int x = 0; x < std::min<int>(kCells, static_cast<int>(row.size())); ++x) {
            const auto index = kGraySet.indexOf(row[x]);
            EXPECT_GE(index, 0) << row.toStdString();
            const double share = 1.0 - static_cast<double>(index) / static_cast<double>(kGraySet.size() - 1);
            columns[static_cast<std::size_t>(x)] += back.luma() + share * (ink.luma() - back.luma());
        }
    }
    return columns;
}

// The gradient's cells from darkest to lightest source pixel must look
// darkest to lightest, and its two ends must differ by most of what the
// two colours allow.
void expectRightWayRound(const std::vector<double> &columns, platform::Colour ink, platform::Colour back)
{
    for (int x = 2; x < kCells - 1; ++x)
        EXPECT_LE(columns[static_cast<std::size_t>(x - 1)], columns[static_cast<std::size_t>(x)]) << "cell " << x;
    EXPECT_LT(columns[1] + 0.8 * kRows * std::abs(ink.luma() - back.luma()), columns[kCells - 2]);
}

// Mean brightness of the left and the right third of a drawing's art,
// whose extent is where it differs from the background.
std::pair<double, double> thirds(const QImage &drawing, QRgb background)
{
    QRect art;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            if ((drawing.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                art |= QRect(x, y, 1, 1);
    EXPECT_GT(art.width(), 3 * kCells) << "no art drawn";
    const int third = art.width() / 3;
    const auto mean = [&](int from, int to) {
        double sum = 0;
        for (int x = from; x < to; ++x)
            for (int y = art.top(); y <= art.bottom(); ++y)
                sum += lumaOf(drawing.pixel(x, y));
        return sum / std::max(1, (to - from) * art.height());
    };
    return {mean(art.left(), art.left() + third), mean(art.right() + 1 - third, art.right() + 1)};
}

QRgb toRgb(int bgr) { return static_cast<QRgb>(platform::Colour::fromBgr(bgr).toRgb()) | 0xFF000000u; }

int inkOf(const QString &format, const Scheme &scheme)
{
    return scheme.ink >= 0
               ? scheme.ink
               : conversion::ConversionDefaults::charColor(format, platform::Colour::fromBgr(scheme.back)).toBgr();
}

QStringList lines(const QByteArray &bytes) { return QString::fromLatin1(bytes).split(QStringLiteral("\n")); }

} // namespace

// The text formats, read character by character.
TEST_F(InkDirectionTest, TextFormatsShowTheGradientTheRightWayRound)
{
    for (const char *format : {"HTML", "ANSI", "RTF", "TXT"}) {
        for (const Scheme &scheme : kSchemes) {
            const QString name = QString::fromLatin1(format);
            // RTF is on white paper and TXT has no colours: a reader shows
            // them dark on light.
            const bool paper = name == u"RTF" || name == u"TXT";
            if (paper && scheme.ink >= 0 &&
                !platform::isLightInk(platform::kWhite, platform::Colour::fromBgr(scheme.ink)))
                continue;
            SCOPED_TRACE(std::string(format) + ", " + scheme.name);
            const QByteArray file = conversion::testing::readAll(convert(name, scheme, QStringLiteral("9")));
            QStringList rows;
            for (QString line : lines(file)) {
                line.remove(u'\r');
                if (name == u"ANSI")
                    line.remove(QRegularExpression(QStringLiteral("\x1b\\[[0-9;]*m")));
                if (name == u"RTF") {
                    if (!line.endsWith(QStringLiteral("\\par ")))
                        continue;
                    line.chop(5);
                }
                if (line.size() == kCells && !line.contains(u'<'))
                    rows << line;
            }
            ASSERT_EQ(rows.size(), kRows) << file.constData();
            const platform::Colour back = paper ? platform::kWhite : platform::Colour::fromBgr(scheme.back);
            const platform::Colour ink =
                name == u"TXT" ? platform::kBlack : platform::Colour::fromBgr(inkOf(name, scheme));
            expectRightWayRound(shownBrightness(rows, ink, back), ink, back);
        }
    }
}

// The picture formats, decoded and measured pixel by pixel.
TEST_F(InkDirectionTest, PicturesShowTheGradientTheRightWayRound)
{
    for (const char *format : {"BMP", "PNG"}) {
        for (const Scheme &scheme : kSchemes) {
            SCOPED_TRACE(std::string(format) + ", " + scheme.name);
            const QImage drawing(convert(QString::fromLatin1(format), scheme, QStringLiteral("12")), format);
            ASSERT_FALSE(drawing.isNull());
            const auto [left, right] = thirds(drawing, toRgb(scheme.back));
            EXPECT_LT(left + 20, right);
        }
    }
}

// The page as the browser draws it, screenshot and measured.
TEST_F(InkDirectionTest, HtmlShowsTheGradientTheRightWayRoundInChromium)
{
    ASSERT_FALSE(testsupport::ChromiumPath().isEmpty()) << testsupport::kNotInstalled;
    for (const Scheme &scheme : kSchemes) {
        SCOPED_TRACE(scheme.name);
        const QString page = convert(QStringLiteral("HTML"), scheme, QStringLiteral("20px"));
        const QString shot = dir_ + QStringLiteral("/shot.png");
        QFile::remove(shot);
        QProcess browser;
        browser.start(testsupport::ChromiumPath(),
                      {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                       QStringLiteral("--hide-scrollbars"),
                       QStringLiteral("--user-data-dir=") + dir_ + QStringLiteral("/profile"),
                       QStringLiteral("--window-size=800,400"), QStringLiteral("--screenshot=") + shot,
                       QUrl::fromLocalFile(page).toString()});
        ASSERT_TRUE(browser.waitForFinished(90000));
        const QImage drawing(shot, "PNG");
        ASSERT_FALSE(drawing.isNull()) << browser.readAllStandardError().constData();
        const auto [left, right] = thirds(drawing, toRgb(scheme.back));
        EXPECT_LT(left + 20, right);
    }
}
