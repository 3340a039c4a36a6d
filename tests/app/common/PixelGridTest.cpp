/*
 * Checks the pixel grid against a Surface. ReadPixelGrid copies each pixel into a PixelRec holding
 * the packed Color plus separate R, G and B. WritePixelGrid puts the components back at an offset,
 * clipped to the picture. Patterned surfaces make a swapped row or column show. Failures must come
 * out as gmr errors with their library numbers.
 */
#include "common/modGraphics.h"

#include <gmr/Error.h>

#include "ErrorNumber.h"

#include <gtest/gtest.h>

#include <functional>

using common::PixelGrid;
using common::PixelRec;
using common::ReadPixelGrid;
using common::WritePixelGrid;
using platform::Surface;

namespace {

// A different colour in every pixel, so a misplaced row or column shows.
void paintPattern(Surface &s)
{
    // Red sits in the low byte, green in the next byte and blue above them, the same packing the
    // read test takes apart.
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.setPixel(x, y, (x * 37 + 5) | (y * 53 + 7) << 8 | ((x ^ y) * 11 + 200) % 256 << 16);
}

} // namespace

TEST(PixelGrid, ReadGivesComponentsAndColourOfEveryPixel)
{
    // 7 pixels make 21-byte rows, which a bottom-up 24-bit raster pads to 24.
    for (const auto &[w, h] : {std::pair{7, 5}, std::pair{1, 1}, std::pair{4, 2}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Surface picture(w, h);
        paintPattern(picture);
        const common::PixelGrid grid = common::ReadPixelGrid(picture);
        ASSERT_EQ(grid.width(), w);
        ASSERT_EQ(grid.height(), h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const common::PixelRec &p = grid.at(x, y);
                const int colour = picture.pixel(x, y);
                EXPECT_EQ(p.Color, colour);
                EXPECT_EQ(p.R, colour & 0xFF);
                EXPECT_EQ(p.G, (colour >> 8) & 0xFF);
                EXPECT_EQ(p.B, colour >> 16);
                // The row view and at() must reach the same record, so row(y) holds the pixels of
                // line y in x order.
                EXPECT_EQ(&grid.row(y)[x], &p);
            }
        }
    }
}

TEST(PixelGrid, WriteBackAtOriginLeavesPictureUnchanged)
{
    Surface picture(7, 3);
    paintPattern(picture);
    // copy() keeps a snapshot apart from the pixels the write goes on to change.
    const QImage before = picture.image().copy();
    common::WritePixelGrid(picture, common::ReadPixelGrid(picture), 0, 0);
    EXPECT_EQ(picture.image(), before);
}

TEST(PixelGrid, WriteUsesComponentsNotTheStaleColour)
{
    Surface picture(3, 2);
    // A new Surface reads back as white, so the untouched pixel (1,1) must stay 0xFFFFFF.
    common::PixelGrid grid = common::ReadPixelGrid(picture);
    grid.at(2, 1).R = 10;
    grid.at(2, 1).G = 20;
    grid.at(2, 1).B = 30; // Color still says white
    // The write must raise the surface's revision, so it counts as a change.
    const std::uint64_t revision = picture.revision();
    common::WritePixelGrid(picture, grid, 0, 0);
    EXPECT_EQ(picture.pixel(2, 1), 10 | 20 << 8 | 30 << 16);
    EXPECT_EQ(picture.pixel(1, 1), 0xFFFFFF);
    EXPECT_GT(picture.revision(), revision);
}

TEST(PixelGrid, WriteAtAnOffsetIsClippedToThePicture)
{
    Surface source(3, 3);
    paintPattern(source);
    const common::PixelGrid grid = common::ReadPixelGrid(source);

    Surface picture(3, 3);
    picture.setBackColor(0);
    picture.clear();
    // Grid pixel (gx, gy) lands at (gx + 1, gy - 1). Grid row 0 and grid column 2 fall outside the
    // picture, so picture column 0 and row 2 get nothing and keep the black cleared into them. For
    // example, source (1,2) ends at (2,1).
    common::WritePixelGrid(picture, grid, 1, -1);
    EXPECT_EQ(picture.pixel(0, 0), 0);
    EXPECT_EQ(picture.pixel(1, 0), source.pixel(0, 1));
    EXPECT_EQ(picture.pixel(2, 1), source.pixel(1, 2));
    EXPECT_EQ(picture.pixel(1, 2), 0);
}

TEST(PixelGrid, FailuresAreLibraryErrors)
{
    Surface empty(0, 0);
    ASSERT_TRUE(empty.image().isNull());
    EXPECT_EQ(errorNumberOf([&] { common::ReadPixelGrid(empty); }), gmr::ErrInvalidArgument);
    EXPECT_EQ(errorNumberOf([&] { common::WritePixelGrid(empty, common::PixelGrid(1, 1), 0, 0); }),
              gmr::ErrInvalidArgument);

    Surface picture(2, 1);
    common::PixelGrid grid(2, 1);
    // A component must fit in a byte; 256 is one over and is refused rather than wrapped.
    grid.at(1, 0).G = 256;
    EXPECT_EQ(errorNumberOf([&] { common::WritePixelGrid(picture, grid, 0, 0); }), gmr::ErrOverflow);
}
