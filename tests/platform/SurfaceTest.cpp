/*
 * Checks platform::Surface, a canvas over an RGB32 QImage whose colours are ints with red in the
 * low byte and blue in the third. The tests cover the handle registry, loading pictures by content
 * (including GIF frames, icon entry choice and refusal of truncated JPEGs), pixel edits with
 * clipping and a revision counter, text measuring and drawing, and block copies with raster
 * operations. The helpers in the anonymous namespace write files under the test's private root,
 * and they build GIF and icon files byte by byte, so each loader path meets exactly the layout a
 * case needs.
 */
#include <platform/Surface.h>
#include <platform/testing/TestEnvironment.h>

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <thread>

using platform::RasterOp;
using platform::Surface;

namespace {

// These colours are in the Surface int layout, 0xBBGGRR, so kRed is 0x0000FF; compare 10 | 20 << 8
// | 30 << 16 below.
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;

QString testFile(const QString &name) { return QDir(platform::testing::testRoot()).filePath(name); }

// Truncate matters because several cases reuse one name, and a shorter write must not leave the
// tail of an earlier file. EXPECT rather than ASSERT is used because ASSERT cannot return from a
// function that returns a value.
QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = testFile(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

QImage solidImage(int w, int h, QRgb rgb)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(rgb);
    return image;
}

// Two frames of 1 × 1 pixel: palette entry 0 (red), then entry 1 (green).
QByteArray twoFrameGif()
{
    const unsigned char bytes[] = {
        'G',  'I',  'F',  '8',  '9',  'a',  1,    0,    1, 0, 0x80, 0,    0,                // screen, 2-entry palette
        0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00,                                                 // red, green
        0x2C, 0,    0,    0,    0,    1,    0,    1,    0, 0, 0x02, 0x02, 0x44, 0x01, 0x00, // frame: index 0
        0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00,                                     // 0.1 s delay
        0x2C, 0,    0,    0,    0,    1,    0,    1,    0, 0, 0x02, 0x02, 0x4C, 0x01, 0x00, // frame: index 1
        0x3B,
    };
    // sizeof of the array gives its full byte length.
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

// An icon file with one 32-bit image per (size, colour), in the given order.
QByteArray icon(const std::vector<std::pair<int, QRgb>> &images)
{
    // The icon file is a 6-byte header (reserved 0, type 1, count), then one 16-byte directory
    // entry per image, then the bodies in the same order.
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(images.size());
    std::vector<QByteArray> bodies;
    for (const auto &[size, rgb] : images) {
        QByteArray body;
        QDataStream b(&body, QIODevice::WriteOnly);
        b.setByteOrder(QDataStream::LittleEndian);
        // The 40-byte bitmap header gives twice the height because the body holds the colour rows
        // and then the AND mask.
        b << quint32(40) << qint32(size) << qint32(2 * size) << quint16(1) << quint16(32) << quint32(0) << quint32(0)
          << qint32(0) << qint32(0) << quint32(0) << quint32(0);
        // Each pixel is written blue, green, red, then opaque alpha, the byte order bitmaps store.
        for (int i = 0; i < size * size; ++i)
            b << quint8(qBlue(rgb)) << quint8(qGreen(rgb)) << quint8(qRed(rgb)) << quint8(0xFF);
        // Mask rows of one bit per pixel are padded to 4 bytes: a 24 px image has (24 + 31) / 32 ×
        // 4 = 4 bytes per row. All zeros leaves every pixel opaque.
        const int maskStride = (size + 31) / 32 * 4;
        for (int i = 0; i < maskStride * size; ++i)
            b << quint8(0);
        bodies.push_back(body);
    }
    // The first body follows the header and directory, so for three images it starts at 6 + 48 =
    // 54.
    quint32 offset = static_cast<quint32>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].first;
        // Each directory entry holds width, height, colour count 0, reserved 0, planes 1, 32 bits,
        // body size and offset. The size bytes are only right for sizes under 256.
        s << quint8(size) << quint8(size) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
          << quint32(bodies[i].size()) << offset;
        offset += static_cast<quint32>(bodies[i].size());
    }
    for (const QByteArray &body : bodies)
        s.writeRawData(body.constData(), int(body.size()));
    return out;
}

// An icon file whose entries hold PNG pictures; entries may share a body, as
// `bodyOf[i]` says. Sizes of 256 and more stand in the directory as 0.
QByteArray pngIcon(const std::vector<std::pair<int, QRgb>> &bodies, const std::vector<int> &bodyOf)
{
    std::vector<QByteArray> pngs;
    for (const auto &[size, rgb] : bodies) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        solidImage(size, size, rgb).save(&buffer, "PNG");
        pngs.push_back(png);
    }
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(bodyOf.size());
    std::vector<quint32> offsets;
    // Offsets are worked out per body, so entries that share a body point at the same bytes.
    quint32 offset = 6 + 16 * quint32(bodyOf.size());
    for (const QByteArray &png : pngs) {
        offsets.push_back(offset);
        offset += quint32(png.size());
    }
    // One directory entry is written per element of bodyOf, in that order; for 300 entries the
    // directory alone is 6 + 4800 bytes.
    for (const int body : bodyOf) {
        const int size = bodies[std::size_t(body)].first;
        // A directory byte of 0 means 256 or more, so the 300 px body is listed as 0.
        const quint8 dirSize = size >= 256 ? 0 : quint8(size);
        s << dirSize << dirSize << quint8(0) << quint8(0) << quint16(1) << quint16(32)
          << quint32(pngs[std::size_t(body)].size()) << offsets[std::size_t(body)];
    }
    for (const QByteArray &png : pngs)
        s.writeRawData(png.constData(), int(png.size()));
    return out;
}

// Every pixel of the surface, as colours.
std::set<int> coloursOf(const Surface &s)
{
    std::set<int> colours;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            colours.insert(s.pixel(x, y));
    return colours;
}

} // namespace

TEST(SurfaceHandles, AreDistinctFoundWhileAliveAndNeverReused)
{
    // Handles are positive, distinct, and looked up through a registry.
    auto a = std::make_unique<Surface>();
    auto b = std::make_unique<Surface>();
    EXPECT_GT(a->handle(), 0);
    EXPECT_NE(a->handle(), b->handle());
    EXPECT_EQ(Surface::fromHandle(a->handle()), a.get());
    EXPECT_EQ(Surface::fromHandle(0), nullptr);

    const std::int32_t gone = a->handle();
    // Destroying a surface removes its handle, and a new surface must not take the freed number.
    a.reset();
    EXPECT_EQ(Surface::fromHandle(gone), nullptr);
    Surface c;
    EXPECT_NE(c.handle(), gone);
    EXPECT_EQ(Surface::fromHandle(gone), nullptr);
}

TEST(SurfaceLoad, ReadsEachPictureFormatAsRgb32)
{
    // One different corner pixel catches rows or columns read in the wrong order.
    QImage picture = solidImage(5, 3, qRgb(10, 20, 30));
    picture.setPixel(4, 2, qRgb(200, 100, 50));
    for (const char *format : {"BMP", "PNG"}) {
        SCOPED_TRACE(format);
        const QString path = testFile(QStringLiteral("picture.") + QString::fromLatin1(format).toLower());
        ASSERT_TRUE(picture.save(path, format));
        Surface s;
        ASSERT_TRUE(s.load(path));
        EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
        EXPECT_EQ(s.width(), 5);
        EXPECT_EQ(s.height(), 3);
        EXPECT_EQ(s.pixel(0, 0), 10 | 20 << 8 | 30 << 16);
        EXPECT_EQ(s.pixel(4, 2), 200 | 100 << 8 | 50 << 16);
    }
}

TEST(SurfaceLoad, DecidesFormatFromContentNotName)
{
    // BMP bytes saved under a .jpg name, so the load must go by content.
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(solidImage(2, 2, qRgb(1, 2, 3)).save(&buffer, "BMP"));
    Surface s;
    ASSERT_TRUE(s.load(writeFile(QStringLiteral("really-a-bmp.jpg"), bmp)));
    EXPECT_EQ(s.pixel(1, 1), 1 | 2 << 8 | 3 << 16);
}

TEST(SurfaceLoad, TransparentPartsShowTheBackColour)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(0, 0, 255, 255));
    const QString path = testFile(QStringLiteral("transparent.png"));
    ASSERT_TRUE(picture.save(path, "PNG"));
    Surface s;
    // The back colour is set before loading, and the fully transparent pixel takes it while the
    // opaque one stays blue.
    s.setBackColor(kGreen);
    ASSERT_TRUE(s.load(path));
    EXPECT_EQ(s.pixel(0, 0), kGreen);
    EXPECT_EQ(s.pixel(1, 0), kBlue);
}

TEST(SurfaceLoad, GifGivesFirstFrame)
{
    Surface s;
    ASSERT_TRUE(s.load(writeFile(QStringLiteral("two-frames.gif"), twoFrameGif())));
    EXPECT_EQ(s.width(), 1);
    EXPECT_EQ(s.height(), 1);
    EXPECT_EQ(s.pixel(0, 0), kRed);
}

TEST(SurfaceLoad, IconGivesLargestImageWhereverItIsListed)
{
    // Both orders are tried, and the 32 px blue entry must win either way.
    for (const bool largestFirst : {false, true}) {
        SCOPED_TRACE(largestFirst);
        std::vector<std::pair<int, QRgb>> images{{16, qRgb(255, 0, 0)}, {32, qRgb(0, 0, 255)}, {24, qRgb(0, 255, 0)}};
        if (largestFirst)
            std::swap(images[0], images[1]);
        Surface s;
        ASSERT_TRUE(s.load(writeFile(QStringLiteral("sizes.ico"), icon(images))));
        EXPECT_EQ(s.width(), 32);
        EXPECT_EQ(s.height(), 32);
        EXPECT_EQ(s.pixel(31, 31), kBlue);
        EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
    }
}

TEST(SurfaceLoad, IconPicksTheLargestEntryFromSizesAlone)
{
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0);
    struct Case {
        const char *name;
        std::vector<std::pair<int, QRgb>> bodies;
        std::vector<int> entries;
        int size;
        int colour;
    };
    // Entries 0 to 298 point at the 16 px red body and only entry 299 at the 32 px blue one, which
    // lies past the first 256, so red is expected.
    std::vector<int> many(300, 0);
    many.back() = 1;
    const Case cases[] = {
        // The directory says 0 for 256 and more; the picture's own header tells.
        {"PNG entries larger than 256", {{16, red}, {300, blue}, {48, green}}, {0, 1, 2}, 300, kBlue},
        {"same size keeps the first", {{32, red}, {32, green}}, {0, 1}, 32, kRed},
        // Hostile files list thousands of entries; only the first 256 count.
        {"entries past the bound are not looked at", {{16, red}, {32, blue}}, many, 16, kRed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Surface s;
        ASSERT_TRUE(s.load(writeFile(QStringLiteral("png.ico"), pngIcon(c.bodies, c.entries))));
        EXPECT_EQ(s.width(), c.size);
        EXPECT_EQ(s.height(), c.size);
        EXPECT_EQ(s.pixel(c.size - 1, c.size - 1), c.colour);
    }
}

TEST(SurfaceLoad, IconWithABrokenLargestEntryGivesTheNextLargest)
{
    // The 64 px green entry is the largest, and the test spoils only that one.
    QByteArray file = pngIcon({{16, qRgb(255, 0, 0)}, {24, qRgb(0, 0, 255)}, {64, qRgb(0, 255, 0)}}, {0, 1, 2});
    // Keep the 64 x 64 PNG's header (its size) but spoil its pixel data.
    const qsizetype last = file.lastIndexOf("IDAT");
    ASSERT_GT(last, 0);
    for (qsizetype i = last + 4; i < last + 40 && i < file.size(); ++i)
        file[i] = char(0x55);
    Surface s;
    ASSERT_TRUE(s.load(writeFile(QStringLiteral("broken-largest.ico"), file)));
    EXPECT_EQ(s.width(), 24);
    EXPECT_EQ(s.pixel(23, 23), kBlue);
}

TEST(SurfaceLoad, UnreadableFileLeavesSurfaceUnchanged)
{
    // Both failures (bytes that are no picture, and a missing file) must leave the size, the
    // pixels and the revision exactly as they were.
    Surface s(3, 2);
    s.fillRect(0, 0, 3, 2, kGreen);
    const std::uint64_t revision = s.revision();
    EXPECT_FALSE(s.load(writeFile(QStringLiteral("broken.jpg"), "this is no picture")));
    EXPECT_FALSE(s.load(testFile(QStringLiteral("missing.bmp"))));
    EXPECT_EQ(s.width(), 3);
    EXPECT_EQ(s.height(), 2);
    EXPECT_EQ(s.pixel(2, 1), kGreen);
    EXPECT_EQ(s.revision(), revision);
}

// A JPEG of a gradient, with its end-of-image marker last.
QByteArray gradientJpeg()
{
    // Each pixel differs, so a decoder that filled missing rows with a flat colour would be
    // caught.
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 4, 100));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "JPG"));
    // The end marker is known to be last, so cutting 40 bytes surely removes picture data.
    EXPECT_TRUE(bytes.endsWith("\xFF\xD9"));
    return bytes;
}

TEST(SurfaceLoad, AJpegCutShortIsRefusedNotFilledWithGray)
{
    const QByteArray whole = gradientJpeg();
    struct Case {
        const char *name;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {"whole", whole, true},
        {"cut at two thirds", whole.left(whole.size() * 2 / 3), false},
        {"without its last bytes", whole.left(whole.size() - 40), false},
        // Bytes before the end marker: the decoder notes them, the picture
        // is whole.
        {"extraneous bytes", whole.left(whole.size() - 2) + QByteArray("\x00\x00\xFF\xD9", 4), true},
        {"whole again", whole, true},
    };
    // One file name is rewritten for every case. The final whole case, after the refused ones,
    // shows that a refusal leaves nothing behind.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(QStringLiteral("gradient.jpg"), c.bytes);
        // A 3 × 2 surface keeps width 3 when the load is refused; decode, given a back colour,
        // returns a null image in the same cases.
        Surface s(3, 2);
        EXPECT_EQ(s.load(path), c.loads);
        EXPECT_EQ(s.width(), c.loads ? 64 : 3);
        EXPECT_EQ(Surface::decode(path, kWhite).isNull(), !c.loads);
    }
}

TEST(SurfaceLoad, DamageIsToldToTheThreadThatReadsOnly)
{
    const QByteArray whole = gradientJpeg();
    const QString cut = writeFile(QStringLiteral("cut.jpg"), whole.left(whole.size() * 2 / 3));
    const QString good = writeFile(QStringLiteral("good.jpg"), whole);
    QImage elsewhere;
    // The cut file is decoded on another thread and must come back null there.
    std::thread reader([&] { elsewhere = Surface::decode(cut, kWhite); });
    reader.join();
    EXPECT_TRUE(elsewhere.isNull());
    // The good file decoded afterwards on this thread must not inherit damage noted on the other
    // thread.
    EXPECT_FALSE(Surface::decode(good, kWhite).isNull());
}

TEST(SurfacePixels, FillClearResizeAndBounds)
{
    // A new surface starts all white.
    Surface s(4, 3);
    EXPECT_EQ(coloursOf(s), std::set<int>{kWhite});
    s.setBackColor(kBlue);
    s.setCurrentX(7);
    s.setCurrentY(9);
    // clear fills with the back colour and also resets the current position to 0, 0.
    s.clear();
    EXPECT_EQ(coloursOf(s), std::set<int>{kBlue});
    EXPECT_EQ(s.currentX(), 0);
    EXPECT_EQ(s.currentY(), 0);

    s.fillRect(-2, 1, 4, 10, kRed); // clipped to columns 0-1, rows 1-2
    EXPECT_EQ(s.pixel(1, 2), kRed);
    EXPECT_EQ(s.pixel(2, 2), kBlue);
    EXPECT_EQ(s.pixel(1, 0), kBlue);
    s.setPixel(3, 0, kGreen);
    s.setPixel(4, 0, kGreen); // outside: ignored
    EXPECT_EQ(s.pixel(3, 0), kGreen);
    // Reading outside the surface gives -1.
    EXPECT_EQ(s.pixel(4, 0), -1);
    EXPECT_EQ(s.pixel(0, -1), -1);

    s.setBackColor(kBlack);
    // Resize keeps the pixels in the overlap, drops row 2, and fills the new column 4 with the
    // current back colour, black.
    s.resize(5, 2);
    EXPECT_EQ(s.width(), 5);
    EXPECT_EQ(s.height(), 2);
    EXPECT_EQ(s.pixel(3, 0), kGreen);
    EXPECT_EQ(s.pixel(1, 1), kRed);
    EXPECT_EQ(s.pixel(4, 1), kBlack);
}

TEST(SurfacePixels, EveryChangeMovesTheRevision)
{
    Surface s(4, 4);
    Surface other(2, 2);
    // Every kind of change, including drawing text and both block copies, must raise the revision.
    const std::vector<std::pair<const char *, std::function<void()>>> changes{
        {"clear", [&] { s.clear(); }},
        {"setPixel", [&] { s.setPixel(0, 0, kRed); }},
        {"fillRect", [&] { s.fillRect(0, 0, 2, 2, kRed); }},
        {"resize", [&] { s.resize(5, 5); }},
        {"drawText", [&] { s.drawText(0, 0, QStringLiteral("x")); }},
        {"bitBlt", [&] { s.bitBlt(0, 0, 2, 2, other, 0, 0); }},
        {"stretchBlt", [&] { s.stretchBlt(0, 0, 4, 4, other, 0, 0, 2, 2); }},
        {"setImage", [&] { s.setImage(solidImage(3, 3, qRgb(0, 0, 0))); }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        const std::uint64_t before = s.revision();
        change();
        EXPECT_GT(s.revision(), before);
    }
}

class SurfaceText : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.setFont(QStringLiteral("Courier New"), 12);
        // Without antialiasing, glyph pixels are exactly the fore colour, which the ink tests rely
        // on.
        s.setTextAntialiasing(false);
        s.setForeColor(kRed);
    }

    Surface s{120, 80};
};

TEST_F(SurfaceText, MeasuresLinesAndWidestLine)
{
    const int line = s.lineHeight();
    ASSERT_GT(line, 0);
    // textHeight counts lines: CRLF is one break, while a lone CR or a lone LF each start a new
    // line, so "a\rb\nc" is three lines.
    EXPECT_EQ(s.textHeight(QStringLiteral("MM")), line);
    EXPECT_EQ(s.textHeight(QStringLiteral("MM\r\nMM")), 2 * line);
    EXPECT_EQ(s.textHeight(QStringLiteral("a\rb\nc")), 3 * line);
    EXPECT_EQ(s.textWidth(QStringLiteral("MM")), 2 * s.textWidth(QStringLiteral("M")));
    // textWidth is the width of the widest line, not the sum of the lines.
    EXPECT_EQ(s.textWidth(QStringLiteral("MM\r\nMM")), s.textWidth(QStringLiteral("MM")));
    EXPECT_EQ(s.textWidth(QStringLiteral("M\rMMM\nMM")), s.textWidth(QStringLiteral("MMM")));

    // An empty name gives the font called "System".
    s.setFont(QString(), 9);
    EXPECT_EQ(s.fontName(), QStringLiteral("System"));
}

TEST_F(SurfaceText, FixedPitchAdvancesAreWholePixels)
{
    // Character art places cell n at n times the width of one "M".
    for (const double points : {6.0, 7.5, 9.0, 10.5, 12.0, 15.0, 20.0}) {
        for (const bool smooth : {false, true}) {
            SCOPED_TRACE(testing::Message() << points << " pt, antialiasing " << smooth);
            s.setTextAntialiasing(smooth);
            s.setFont(QStringLiteral("Courier New"), points);
            // Ten Ms must measure exactly ten times one M at every size and with both smoothing
            // settings.
            EXPECT_EQ(s.textWidth(QStringLiteral("MMMMMMMMMM")), 10 * s.textWidth(QStringLiteral("M")));
        }
    }
}

TEST_F(SurfaceText, GlyphsOnlyChangeInkPixelsInsideTheLineBox)
{
    // A two-colour background shows whether anything but ink is painted.
    s.fillRect(0, 0, 60, 80, kGreen);
    s.fillRect(60, 0, 60, 80, kBlue);
    // A copy is kept for comparison, since image() is the live picture.
    const QImage before = s.image().copy();
    const int x = 10;
    const int y = 5;
    s.drawText(x, y, QStringLiteral("WM\r\nMW"));

    const int line = s.lineHeight();
    // The box allows 2 px beyond the measured width on the right and 1 px left of x, and it spans
    // two lines down from y.
    const int right = x + s.textWidth(QStringLiteral("WM")) + 2;
    int inkFirstLine = 0;
    int inkSecondLine = 0;
    for (int py = 0; py < s.height(); ++py) {
        for (int px = 0; px < s.width(); ++px) {
            const int now = s.pixel(px, py);
            if (now == Surface::toColor(before.pixel(px, py)))
                continue;
            // Only changed pixels are checked: each must be pure red and inside the box, and it is
            // counted against the line it falls in.
            ASSERT_EQ(now, kRed) << px << "," << py;
            ASSERT_GE(px, x - 1);
            ASSERT_LT(px, right);
            ASSERT_GE(py, y);
            ASSERT_LT(py, y + 2 * line);
            (py < y + line ? inkFirstLine : inkSecondLine)++;
        }
    }
    EXPECT_GT(inkFirstLine, 0);
    EXPECT_GT(inkSecondLine, 0);
}

TEST_F(SurfaceText, WithoutAntialiasingOnlyTextAndBackgroundColoursAppear)
{
    s.setBackColor(kWhite);
    s.clear();
    s.setForeColor(kBlack);
    s.setFont(QStringLiteral("MS Sans Serif"), 14, true, true);
    s.drawText(3, 3, QStringLiteral("Sweet @#%&"));
    // With smoothing off, no blended colours may appear, only black ink on white.
    EXPECT_EQ(coloursOf(s), (std::set<int>{kBlack, kWhite}));
}

TEST_F(SurfaceText, PrintMovesDownByTheTextHeight)
{
    s.setCurrentX(30);
    // print draws at the current position, then sets X to 0 and moves Y down by the text's height:
    // two lines here, then one more for "C".
    s.print(QStringLiteral("A\r\nB"));
    EXPECT_EQ(s.currentX(), 0);
    EXPECT_EQ(s.currentY(), 2 * s.lineHeight());
    s.print(QStringLiteral("C"));
    EXPECT_EQ(s.currentY(), 3 * s.lineHeight());
}

TEST(SurfaceBlocks, RasterOperationsCombineColourBits)
{
    // The values share some bits and differ in others, so each operation gives a different result.
    // The NOT results are masked to 24 bits.
    constexpr int dest = 0x3366CC;
    constexpr int src = 0x0F0FF0;
    const struct {
        RasterOp op;
        int expected;
    } cases[] = {
        {RasterOp::SrcCopy, src},
        {RasterOp::SrcAnd, dest & src},
        {RasterOp::SrcPaint, dest | src},
        {RasterOp::SrcInvert, dest ^ src},
        {RasterOp::NotSrcCopy, ~src & 0xFFFFFF},
        {RasterOp::DstInvert, ~dest & 0xFFFFFF},
    };
    for (const auto &c : cases) {
        // The cast makes the trace print a number.
        SCOPED_TRACE(static_cast<unsigned>(c.op));
        Surface from(3, 3);
        Surface to(3, 3);
        from.fillRect(0, 0, 3, 3, src);
        to.fillRect(0, 0, 3, 3, dest);
        // One pixel is copied from (2, 2) to (1, 1); its neighbours stay dest and alpha stays
        // opaque.
        to.bitBlt(1, 1, 1, 1, from, 2, 2, c.op);
        EXPECT_EQ(to.pixel(1, 1), c.expected);
        EXPECT_EQ(to.pixel(0, 0), dest);
        EXPECT_EQ(to.pixel(2, 2), dest);
        EXPECT_EQ(qAlpha(to.image().pixel(1, 1)), 255);
    }
}

TEST(SurfaceBlocks, CopiesClipToBothSurfacesAndMayOverlapThemselves)
{
    Surface src(3, 1);
    src.setPixel(0, 0, kRed);
    src.setPixel(1, 0, kGreen);
    src.setPixel(2, 0, kBlue);

    Surface dst(3, 2);
    dst.setBackColor(kBlack);
    dst.clear();
    // Destination column -1 takes source column 0 and is clipped away; columns 0 and 1 take green
    // and blue, and column 2 and row 1 have no source, so they stay black.
    dst.bitBlt(-1, 0, 5, 5, src, 0, 0); // left column falls off, source has one row
    EXPECT_EQ(dst.pixel(0, 0), kGreen);
    EXPECT_EQ(dst.pixel(1, 0), kBlue);
    EXPECT_EQ(dst.pixel(2, 0), kBlack);
    EXPECT_EQ(dst.pixel(0, 1), kBlack);

    // An overlapping copy must act as if the source were read first: red and green move to columns
    // 1 and 2, and column 0 keeps red.
    src.bitBlt(1, 0, 2, 1, src, 0, 0); // shift right by one onto itself
    EXPECT_EQ(src.pixel(0, 0), kRed);
    EXPECT_EQ(src.pixel(1, 0), kRed);
    EXPECT_EQ(src.pixel(2, 0), kGreen);
}

TEST(SurfaceBlocks, StretchUsesWholeSourcePixels)
{
    Surface src(2, 1);
    src.setPixel(0, 0, kRed);
    src.setPixel(1, 0, kBlue);

    Surface wide(4, 2);
    // Doubling a 2 × 1 source to 4 × 2 turns each source pixel into a 2 × 2 block.
    wide.stretchBlt(0, 0, 4, 2, src, 0, 0, 2, 1);
    EXPECT_EQ(wide.pixel(0, 0), kRed);
    EXPECT_EQ(wide.pixel(1, 1), kRed);
    EXPECT_EQ(wide.pixel(2, 0), kBlue);
    EXPECT_EQ(wide.pixel(3, 1), kBlue);

    Surface narrow(1, 1);
    narrow.stretchBlt(0, 0, 1, 1, src, 0, 0, 2, 1);
    // Shrinking to one pixel takes a whole source pixel, never a blend.
    EXPECT_TRUE(narrow.pixel(0, 0) == kRed || narrow.pixel(0, 0) == kBlue);

    Surface smooth(5, 5);
    Surface flat(2, 2);
    flat.fillRect(0, 0, 2, 2, 0x204060);
    // The last argument turns on smoothing, and a flat source must still give only its own colour.
    smooth.stretchBlt(0, 0, 5, 5, flat, 0, 0, 2, 2, RasterOp::SrcCopy, true);
    EXPECT_EQ(coloursOf(smooth), std::set<int>{0x204060});

    // smooth already holds 0x204060, so XOR with the same colour clears every pixel to 0.
    smooth.stretchBlt(0, 0, 5, 5, flat, 0, 0, 2, 2, RasterOp::SrcInvert);
    EXPECT_EQ(coloursOf(smooth), std::set<int>{0});
}
