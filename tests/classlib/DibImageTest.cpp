/*
 * Tests cDIBImage, an in-memory device-independent bitmap whose pixel bytes are also reachable as
 * a platform::Surface through its integer hDC handle. The helpers create images, paint them pixel
 * by pixel through the surface, and read back either surface pixels or raw bytes, so each test can
 * check that the two views agree: rows bottom-up, blue-green-red bytes, rows padded to four bytes,
 * and gray colour tables below 24 bits. Other tests cover creation limits, copies from handles and
 * pictures, palette transfer, raster operations, gray conversion, resampling, mirroring and
 * rotation.
 */
#include <gmr/Create.h>
#include <gmr/Error.h>
#include <gmr/ImgColor.h>
#include <gmr/cDIBImage.h>

#include <platform/Surface.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using gmr::cDIBImage;
using Image = std::unique_ptr<cDIBImage>;

// Red in the low byte, green next, blue third, the layout Surface pixels use; e.g. rgb(1, 2, 3) is
// 0x030201.
int rgb(int r, int g, int b) { return r | g << 8 | b << 16; }

platform::Surface &surfaceOf(const cDIBImage &image)
{
    // Resolves the image's handle to its surface; the EXPECT marks the test failed when none is
    // found.
    platform::Surface *surface = platform::Surface::fromHandle(image.hDC());
    EXPECT_NE(surface, nullptr);
    return *surface;
}

// A picture whose every pixel has its own colour, so any misplaced pixel
// shows.
int distinctColor(int x, int y) { return rgb(10 + 40 * x, 20 + 60 * y, 200 - 30 * x - 7 * y); }

// Paints through the surface, so below 24 bits each colour becomes an index into the gray table,
// which is why callers pass gray levels such as 17 * n.
Image makeImage(int width, int height, std::int16_t bitCount = 24,
                const std::function<int(int, int)> &color = distinctColor)
{
    auto image = gmr::create<cDIBImage>();
    EXPECT_TRUE(image->Create(width, height, bitCount));
    platform::Surface &surface = surfaceOf(*image);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.setPixel(x, y, color(x, y));
    return image;
}

int pixelOf(const cDIBImage &image, int x, int y) { return surfaceOf(image).pixel(x, y); }

TEST(DibImageTest, HeaderAndRowSizes)
{
    struct Case {
        std::int16_t bits;
        std::int32_t width;
        std::int32_t rowBytes;
    };
    // A row is width times bits rounded up to a multiple of 32 bits: 24-bit width 5 is 15 bytes
    // padded to 16, 4-bit width 9 is 36 bits padded to 8 bytes, and 1-bit width 33 also needs 8
    // bytes.
    const Case cases[] = {
        {24, 1, 4}, {24, 4, 12}, {24, 5, 16}, {8, 6, 8},  {8, 4, 4},
        {4, 8, 4},  {4, 9, 8},   {1, 32, 4},  {1, 33, 8}, {1, 1, 4},
    };
    for (const Case &c : cases) {
        auto image = gmr::create<cDIBImage>();
        ASSERT_TRUE(image->Create(c.width, 3, c.bits)) << c.bits << "/" << c.width;
        EXPECT_EQ(image->BytesPerScanLine(), c.rowBytes) << c.bits << "/" << c.width;
        const gmr::BitmapInfoHeader &h = image->header();
        // 40 is the size of the header structure itself.
        EXPECT_EQ(h.biSize, 40u);
        EXPECT_EQ(h.biWidth, c.width);
        EXPECT_EQ(h.biHeight, 3); // positive: bottom-up
        EXPECT_EQ(h.biPlanes, 1);
        EXPECT_EQ(h.biBitCount, c.bits);
        EXPECT_EQ(h.biCompression, 0u);
        // The image size is the three rows times the padded row size, and nothing is compressed.
        EXPECT_EQ(h.biSizeImage, static_cast<std::uint32_t>(3 * c.rowBytes));
    }
}

TEST(DibImageTest, CreateRefusesOtherBitCountsAndReleasesTheOldImage)
{
    auto image = gmr::create<cDIBImage>();
    // A new image has no storage, shown by handle 0.
    EXPECT_EQ(image->hDC(), 0);
    ASSERT_TRUE(image->Create(10, 10));
    EXPECT_EQ(image->BitCount(), 24);
    const std::int32_t old = image->hDC();
    EXPECT_NE(old, 0);

    // Each refused bit count also drops the image made before, leaving handle 0 and width 0.
    for (std::int16_t bits : {std::int16_t{16}, std::int16_t{32}, std::int16_t{0}, std::int16_t{2}}) {
        EXPECT_FALSE(image->Create(10, 10, bits)) << bits;
        EXPECT_EQ(image->hDC(), 0);
        EXPECT_EQ(image->Width(), 0);
    }
    // The old handle no longer leads to a surface, so the storage was released, not just
    // forgotten.
    EXPECT_EQ(platform::Surface::fromHandle(old), nullptr);
    // A zero width is refused as well.
    EXPECT_FALSE(image->Create(0, 10));

    // A row size beyond 32 bits is an overflow, not a refusal.
    try {
        // 0x30000000 pixels at 3 bytes each make a row of 0x90000000 bytes, above the signed
        // 32-bit maximum.
        image->Create(0x30000000, 1, 24);
        // Reached only if Create returned instead of throwing.
        ADD_FAILURE() << "no error";
    } catch (const gmr::Error &error) {
        EXPECT_EQ(error.number(), gmr::ErrOverflow);
    }
}

TEST(DibImageTest, LowBitImagesGetGrayTables)
{
    struct Case {
        std::int16_t bits;
        int entries;
        int step;
    };
    // Gray steps spread over 0..255: 1 bit gives 0 and 255, 4 bits go in steps of 17, 8 bits cover
    // every level, and entries past the used count stay zero.
    for (const Case &c : {Case{1, 2, 255}, Case{4, 16, 17}, Case{8, 256, 1}}) {
        auto image = gmr::create<cDIBImage>();
        ASSERT_TRUE(image->Create(2, 2, c.bits));
        const auto table = image->colorTable();
        for (int i = 0; i < 256; ++i) {
            const auto level = static_cast<std::uint8_t>(i < c.entries ? i * c.step : 0);
            // The fourth member is 0 in every entry.
            EXPECT_EQ(table[static_cast<std::size_t>(i)], (gmr::RgbQuad{level, level, level, 0})) << c.bits << ":" << i;
        }
    }
}

TEST(DibImageTest, PixelBlockIsBottomUpBlueGreenRedAndFollowsTheSurface)
{
    Image image = makeImage(2, 2);
    const std::uint8_t *bits = image->constBits();
    const int stride = image->BytesPerScanLine();
    // Two 24-bit pixels take 6 bytes, padded to 8.
    ASSERT_EQ(stride, 8);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            // Picture row y is stored as row 1 - y, because the bottom row comes first.
            const std::uint8_t *p = bits + (1 - y) * stride + 3 * x;
            const int color = distinctColor(x, y);
            // The first byte of a pixel is blue, the colour's third byte.
            EXPECT_EQ(p[0], (color >> 16) & 0xFF) << x << "," << y;
            EXPECT_EQ(p[1], (color >> 8) & 0xFF) << x << "," << y;
            EXPECT_EQ(p[2], color & 0xFF) << x << "," << y;
        }
    }
    EXPECT_EQ(bits[6], 0); // padding

    // Bytes written directly reach the surface; the handle leads to them.
    EXPECT_EQ(cDIBImage::bitsFromHandle(image->DIBitsPtr()), image->bits());
    std::uint8_t *writable = cDIBImage::bitsFromHandle(image->DIBitsPtr());
    writable[0] = 0x11; // blue of the bottom-left pixel
    writable[1] = 0x22;
    writable[2] = 0x33;
    // Those bytes belong to the bottom-left pixel (0, 1) and read back as red 0x33, green 0x22,
    // blue 0x11.
    EXPECT_EQ(pixelOf(*image, 0, 1), rgb(0x33, 0x22, 0x11));

    // Indices of a 4-bit image: the leftmost pixel in the high nibble.
    Image four = makeImage(3, 1, 4, [](int x, int) { return rgb(17 * (x + 1), 17 * (x + 1), 17 * (x + 1)); });
    // Levels 17, 34, 51 are indices 1, 2, 3 packed two per byte: 0x12, then 3 with an empty low
    // nibble.
    EXPECT_EQ(four->constBits()[0], 0x12);
    EXPECT_EQ(four->constBits()[1], 0x30);
}

TEST(DibImageTest, CopyFromHdcFollowsTheSourceColourTable)
{
    Image sixteen =
        makeImage(3, 2, 4, [](int x, int y) { return rgb(17 * (x + 3 * y), 17 * (x + 3 * y), 17 * (x + 3 * y)); });
    auto copy = gmr::create<cDIBImage>();
    // With 0 as the fourth argument the copy takes the source's bit count: 4 here, 24 for the
    // plain surface below.
    ASSERT_TRUE(copy->CopyFromHDC(sixteen->hDC(), 3, 2, 0));
    EXPECT_EQ(copy->BitCount(), 4);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(copy->colorTable()[i], sixteen->colorTable()[i]) << i;
    EXPECT_EQ(copy->constBits()[0], 0x34); // bottom row first: levels 3, 4, 5
    // Pixel (2, 1) has level 5, and 17 * 5 = 85.
    EXPECT_EQ(pixelOf(*copy, 2, 1), rgb(85, 85, 85));

    platform::Surface plain(4, 3);
    plain.setPixel(2, 1, rgb(1, 2, 3));
    // A 2x2 block from source (1, 1): source pixel (2, 1) lands at (1, 0).
    ASSERT_TRUE(copy->CopyFromHDC(plain.handle(), 2, 2, 0, 1, 1));
    EXPECT_EQ(copy->BitCount(), 24);
    EXPECT_EQ(pixelOf(*copy, 1, 0), rgb(1, 2, 3));
    // (0, 0) comes from source (1, 1), which was never painted and reads white.
    EXPECT_EQ(pixelOf(*copy, 0, 0), rgb(255, 255, 255));

    // A bit count of 16 is refused, as in Create.
    EXPECT_FALSE(copy->CopyFromHDC(plain.handle(), 2, 2, 16));
}

TEST(DibImageTest, CopyPalletHdcTakesOverAWholeTable)
{
    Image four = makeImage(1, 1, 4);
    Image eight = makeImage(1, 1, 8);
    Image full = makeImage(1, 1, 24);
    platform::Surface plain(1, 1);

    struct Case {
        cDIBImage *target;
        std::int32_t source;
        bool taken;
    };
    const Case cases[] = {
        {eight.get(), four->hDC(), true},                                        // 16 read, 16 set
        {four.get(), eight->hDC(), true},                                        // only 16 asked for
        {eight.get(), full->hDC(), false},                                       // nothing to read
        {eight.get(), plain.handle(), false}, {full.get(), eight->hDC(), false}, // read, but nothing set
    };
    // True only when the source has a table to read and the target one to set.
    for (const Case &c : cases)
        EXPECT_EQ(c.target->CopyPalletHDC(c.source), c.taken) << c.target->BitCount() << " from " << c.source;
    // The 16 gray steps now stand at the start of the 8-bit table.
    EXPECT_EQ(eight->colorTable()[1], (gmr::RgbQuad{17, 17, 17, 0}));
    // Entries past the 16 copied keep the 8-bit table's own steps of 1.
    EXPECT_EQ(eight->colorTable()[16], (gmr::RgbQuad{16, 16, 16, 0}));
}

TEST(DibImageTest, PaintHdcCombinesWithTheRasterOperation)
{
    const int source = rgb(0xF0, 0x0F, 0x55);
    const int target = rgb(0x3C, 0x3C, 0xFF);
    struct Case {
        std::int32_t rop;
        int result;
    };
    // Each code is paired with the bitwise combination of source and target colours it must give;
    // NOT source is masked to the 24 colour bits.
    const Case cases[] = {
        {0xCC0020, source},          {0x8800C6, source & target},    {0xEE0086, source | target},
        {0x660046, source ^ target}, {0x330008, ~source & 0xFFFFFF},
    };
    Image image = makeImage(2, 2, 24, [&](int, int) { return source; });
    for (const Case &c : cases) {
        platform::Surface dest(4, 4);
        dest.fillRect(0, 0, 4, 4, target);
        // Paints the 2x2 image at (1, 1); with -1 for both sizes it is drawn at its own size, as
        // the checks of (2, 2) covered and (3, 3) untouched show.
        image->PaintHDC(dest.handle(), 1, 1, -1, -1, 0, 0, c.rop);
        EXPECT_EQ(dest.pixel(1, 1), c.result) << std::hex << c.rop;
        EXPECT_EQ(dest.pixel(2, 2), c.result) << std::hex << c.rop;
        // (3, 3) and (0, 0) lie outside the painted 2x2 area and keep the target colour.
        EXPECT_EQ(dest.pixel(3, 3), target) << std::hex << c.rop;
        EXPECT_EQ(dest.pixel(0, 0), target) << std::hex << c.rop;
    }
}

TEST(DibImageTest, GrayScaleWritesTheWeightedGrayIntoAllThreeBytes)
{
    // Brightness, not the blue component: blue is dark, yellow light.
    const int colors[] = {rgb(200, 100, 50), rgb(0, 0, 255), rgb(255, 255, 0), rgb(255, 0, 0), rgb(128, 128, 128)};
    // Blue at full strength gives only 29 while yellow gives 225, and each value must also match
    // ImgColor::GrayValue below.
    const int expected[] = {124, 29, 225, 76, 128};
    Image image = makeImage(5, 1, 24, [&](int x, int) { return colors[x]; });
    Image gray = image->GrayScale();
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(gray->BitCount(), 24);
    const std::uint8_t *bits = gray->constBits();
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(gmr::shared<gmr::ImgColor>().GrayValue(colors[x]), expected[x]);
        for (int byte = 0; byte < 3; ++byte)
            EXPECT_EQ(bits[3 * x + byte], expected[x]) << x;
        EXPECT_EQ(pixelOf(*image, x, 0), colors[x]); // the original stays
    }

    // Indexed sources also come out as 24-bit gray: black gives 0 and white 255 in the first byte
    // of each pixel.
    for (std::int16_t low : {std::int16_t{1}, std::int16_t{4}, std::int16_t{8}}) {
        Image small = makeImage(2, 1, low, [](int x, int) { return x ? rgb(255, 255, 255) : 0; });
        Image copy = small->GrayScale();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->BitCount(), 24) << low;
        EXPECT_EQ(copy->constBits()[0], 0) << low;
        EXPECT_EQ(copy->constBits()[3], 255) << low;
    }
    // An image never created has no gray copy.
    EXPECT_EQ(gmr::create<cDIBImage>()->GrayScale(), nullptr);
}

TEST(DibImageTest, ReusedStorageStartsAfreshOnEveryCreateAndCopy)
{
    // A 24-bit row of 3 pixels has 3 padding bytes, where stale bytes show.
    Image image = makeImage(3, 2);
    const std::int32_t handle = image->hDC();
    // Byte 9 is the first padding byte of the bottom row: 3 pixels use 9 of its 12 bytes.
    image->bits()[9] = 0x5A;

    // Creating again at the same size keeps the storage but zeroes every byte, padding included.
    ASSERT_TRUE(image->Create(3, 2));
    EXPECT_EQ(image->hDC(), handle); // the storage stayed
    for (std::uint32_t i = 0; i < image->header().biSizeImage; ++i)
        EXPECT_EQ(image->constBits()[i], 0) << i;
    EXPECT_EQ(pixelOf(*image, 2, 1), 0);

    // A whole picture, then a smaller one: what it does not cover is blank.
    Image picture = makeImage(3, 2);
    ASSERT_TRUE(image->CopyFromHDC(picture->hDC(), 3, 2));
    EXPECT_EQ(std::memcmp(image->constBits(), picture->constBits(), picture->header().biSizeImage), 0);
    Image small = makeImage(2, 1);
    ASSERT_TRUE(image->CopyFromHDC(small->hDC(), 3, 2));
    EXPECT_EQ(pixelOf(*image, 1, 0), distinctColor(1, 0));
    // (2, 0) and row 1 lie outside the 2x1 source and come out 0, not the earlier copy's pixels.
    EXPECT_EQ(pixelOf(*image, 2, 0), 0);
    EXPECT_EQ(pixelOf(*image, 0, 1), 0);

    // The copy does not follow the picture drawn on afterwards.
    ASSERT_TRUE(image->CopyFromHDC(picture->hDC(), 3, 2));
    surfaceOf(*picture).setPixel(0, 0, rgb(1, 2, 3));
    EXPECT_EQ(pixelOf(*image, 0, 0), distinctColor(0, 0));

    // A copy of itself finds its own pixels released first, as ever.
    ASSERT_TRUE(image->CopyFromHDC(image->hDC(), 3, 2));
    EXPECT_EQ(pixelOf(*image, 1, 1), 0);
}

TEST(DibImageTest, TakenGrayScaleEqualsTheGrayCopyAndEmptiesTheImage)
{
    for (std::int16_t bits : {std::int16_t{24}, std::int16_t{8}}) {
        Image image = makeImage(5, 3, bits);
        Image expected = image->GrayScale();
        ASSERT_NE(expected, nullptr);
        // Must give the same bytes as GrayScale for both 24- and 8-bit sources, then leave the
        // source empty like a released image.
        Image taken = image->takeGrayScale();
        ASSERT_NE(taken, nullptr) << bits;
        EXPECT_EQ(taken->BitCount(), 24);
        ASSERT_EQ(taken->header().biSizeImage, expected->header().biSizeImage);
        EXPECT_EQ(std::memcmp(taken->constBits(), expected->constBits(), expected->header().biSizeImage), 0) << bits;
        EXPECT_EQ(pixelOf(*taken, 4, 2), pixelOf(*expected, 4, 2)) << bits;
        EXPECT_EQ(image->hDC(), 0) << bits;
        EXPECT_EQ(image->Width(), 0) << bits;
    }
}

TEST(DibImageTest, ResampleToTheSameSizeIsAnExactCopy)
{
    for (std::int16_t bits : {std::int16_t{8}, std::int16_t{24}}) {
        Image image =
            makeImage(5, 3, bits, [](int x, int y) { return rgb(x * 50, x * 50, x * 50) ^ (y ? 0 : 0x010101); });
        // The top row differs by one in each byte, so a swapped or shifted row would break the
        // byte-for-byte match; the 8-bit indices are kept as they are.
        Image copy = image->Resample(5, 3);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->BitCount(), bits);
        ASSERT_EQ(copy->header().biSizeImage, image->header().biSizeImage);
        EXPECT_EQ(std::memcmp(copy->constBits(), image->constBits(), image->header().biSizeImage), 0) << bits;
    }

    Image flat = makeImage(4, 4, 24, [](int, int) { return rgb(10, 200, 30); });
    // A uniform picture enlarged stays uniform, so even the far corner keeps the colour.
    Image larger = flat->Resample(9, 7);
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(larger->Width(), 9);
    EXPECT_EQ(larger->Height(), 7);
    EXPECT_EQ(pixelOf(*larger, 8, 6), rgb(10, 200, 30));
}

TEST(DibImageTest, MirrorAndRotateMoveEveryPixel)
{
    const int w = 4;
    const int h = 2;
    Image image = makeImage(w, h);
    struct Case {
        const char *name;
        Image result;
        int width;
        int height;
        std::function<int(int, int)> source; // result (x, y) -> source colour
    };
    // Each case maps a result pixel back to the source pixel expected there; 450 acts as 90, and
    // -90 as 270.
    Case cases[] = {
        {"mirror vertical", image->Mirror(true), w, h, [&](int x, int y) { return distinctColor(x, h - 1 - y); }},
        {"mirror horizontal", image->Mirror(false), w, h, [&](int x, int y) { return distinctColor(w - 1 - x, y); }},
        {"rotate 90", image->Rotate(90), h, w, [&](int x, int y) { return distinctColor(w - 1 - y, x); }},
        {"rotate 450", image->Rotate(450), h, w, [&](int x, int y) { return distinctColor(w - 1 - y, x); }},
        {"rotate 180", image->Rotate(180), w, h, [&](int x, int y) { return distinctColor(w - 1 - x, h - 1 - y); }},
        {"rotate 270", image->Rotate(270), h, w, [&](int x, int y) { return distinctColor(y, h - 1 - x); }},
        {"rotate -90", image->Rotate(-90), h, w, [&](int x, int y) { return distinctColor(y, h - 1 - x); }},
    };
    for (Case &c : cases) {
        ASSERT_NE(c.result, nullptr) << c.name;
        ASSERT_EQ(c.result->Width(), c.width) << c.name;
        ASSERT_EQ(c.result->Height(), c.height) << c.name;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(pixelOf(*c.result, x, y), c.source(x, y)) << c.name << " at " << x << "," << y;
    }
    // The quarter turn puts the source's top-right pixel at the top left.
    EXPECT_EQ(pixelOf(*cases[2].result, 0, 0), distinctColor(w - 1, 0));

    // 45, 0 and 360 give no image, though 450 does.
    EXPECT_EQ(image->Rotate(45), nullptr);
    EXPECT_EQ(image->Rotate(0), nullptr);
    EXPECT_EQ(image->Rotate(360), nullptr);

    // Below 24 bits the result keeps the bit count and the indices.
    Image gray = makeImage(3, 1, 8, [](int x, int) { return rgb(x * 100, x * 100, x * 100); });
    // Levels 0, 100, 200 are stored as those indices in the 8-bit gray table.
    Image turned = gray->Rotate(270);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->BitCount(), 8);
    const std::uint8_t *bits = turned->constBits();
    // A 1-pixel row at 8 bits still pads to 4 bytes; the top of the three rows is stored last, at
    // 2 * stride.
    const int stride = turned->BytesPerScanLine();
    EXPECT_EQ(bits[2 * stride], 0); // top row: the source's left pixel
    EXPECT_EQ(bits[0], 200);        // bottom row: its right pixel
}

TEST(DibImageTest, CopyFromStdPictureTakesThePictureAtItsOwnSize)
{
    platform::Surface picture(3, 2);
    picture.fillRect(0, 0, 3, 2, rgb(17, 17, 17));
    picture.setPixel(2, 1, rgb(9, 8, 7));

    auto image = gmr::create<cDIBImage>();
    std::int16_t bits = 0;
    // bits 0 lets the picture decide, and the count used is written back: 24 for a plain surface.
    ASSERT_TRUE(image->CopyFromStdPicture(picture, bits));
    EXPECT_EQ(bits, 24);
    EXPECT_EQ(image->Width(), 3);
    EXPECT_EQ(image->Height(), 2);
    EXPECT_EQ(pixelOf(*image, 2, 1), rgb(9, 8, 7));

    // Asking for 4 bits converts each pixel to an index in the 16-step gray table.
    bits = 4;
    ASSERT_TRUE(image->CopyFromStdPicture(picture, bits));
    EXPECT_EQ(image->BitCount(), 4);
    // Nearest gray steps: 17 -> 1, (9, 8, 7) -> 0; the bottom row first.
    const std::uint8_t *indices = image->constBits();
    const int stride = image->BytesPerScanLine();
    // Pixels (0, 1) and (1, 1) put index 1 in both nibbles of the first byte, and (2, 1) gives
    // index 0 in the second byte's high nibble.
    EXPECT_EQ(indices[0], 0x11);
    EXPECT_EQ(indices[1], 0x00);
    // The top row holds three level-1 pixels: 0x11, then 1 in the high nibble.
    EXPECT_EQ(indices[stride], 0x11);
    EXPECT_EQ(indices[stride + 1], 0x10);

    // A 16-colour picture chosen automatically keeps its table.
    Image sixteen = makeImage(2, 1, 4);
    bits = 0;
    // The 4-bit image's own surface with bits 0 stays at 4 bits.
    ASSERT_TRUE(image->CopyFromStdPicture(surfaceOf(*sixteen), bits));
    EXPECT_EQ(bits, 4);
}

} // namespace
