/*
 * Checks the chunked string builder through its public calls. The room (Capacity) grows in whole
 * chunks while Length counts only the content, and ResultString and Find see only that content.
 * Each case builds a fresh builder with builderWith, so no case inherits room that another case
 * left behind. Refused calls go through errorNumberOf, which gives the error they raised (0 when
 * none), and the content must be unchanged after a refusal.
 */
#include <gmr/Create.h>
#include <gmr/Error.h>
#include <gmr/clsString.h>

#include "ErrorNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// Sets the chunk before the text, so the first room is already measured in that chunk: "abcd" with
// chunk 4 starts as one full chunk of 4.
std::unique_ptr<gmr::clsString> builderWith(const QString &text, std::int32_t chunk = gmr::clsString::kDefaultChunk)
{
    auto builder = gmr::create<gmr::clsString>();
    builder->setChunkSize(chunk);
    builder->setInitString(text);
    return builder;
}

TEST(StringBuilderTest, GrowsInWholeChunks)
{
    auto fresh = gmr::create<gmr::clsString>();
    EXPECT_EQ(fresh->Length(), 0);
    EXPECT_EQ(fresh->Capacity(), 0);
    // A fresh builder holds no room at all, and the first append takes its first chunk.
    EXPECT_EQ(fresh->ChunkSize(), 262144);
    EXPECT_TRUE(fresh->ResultString().isEmpty());

    struct Case {
        std::int32_t chunk;
        qsizetype appendLength;
        std::int32_t capacity;
    };
    // Room is the length rounded up to whole chunks: 262145 characters need two chunks of 262144,
    // which is 524288, and 9 characters with chunk 4 need three chunks, which is 12.
    const Case cases[] = {
        {262144, 1, 262144},
        {262144, 262144, 262144},
        {262144, 262145, 524288},
        {4, 9, 12}, // one long text takes as many chunks as it needs
    };
    for (const Case &c : cases) {
        auto builder = builderWith(QString(), c.chunk);
        const QString text(c.appendLength, u'x');
        builder->Append(text);
        EXPECT_EQ(builder->Capacity(), c.capacity) << c.chunk << " " << c.appendLength;
        EXPECT_EQ(builder->ResultString(), text);
    }

    // Many small appends: the room stays a whole number of chunks.
    auto builder = builderWith(QString(), 8);
    // Room becomes 8 at the first append and 16 once the ninth character arrives in the third
    // append, so 15 characters still fit.
    for (int i = 0; i < 5; ++i)
        builder->AppendByVal(u"abc");
    EXPECT_EQ(builder->Length(), 15);
    EXPECT_EQ(builder->Capacity(), 16);
    EXPECT_EQ(builder->ResultString(), QStringLiteral("abcabcabcabcabc"));
}

TEST(StringBuilderTest, InitStringReplacesContentAndEmptyGivesRoomBack)
{
    auto builder = builderWith(QString(), 4);
    builder->Append(u"0123456789");
    builder->setInitString(u"ab");
    EXPECT_EQ(builder->ResultString(), QStringLiteral("ab"));
    EXPECT_EQ(builder->Capacity(), 12); // a larger room stays

    // An empty init string, unlike a shorter one, hands all the room back, down to 0.
    builder->setInitString(QString());
    EXPECT_EQ(builder->Length(), 0);
    EXPECT_EQ(builder->Capacity(), 0);
    EXPECT_TRUE(builder->ResultString().isEmpty());
}

TEST(StringBuilderTest, InsertPositionsAndRefusals)
{
    struct Case {
        std::int32_t index;
        const char16_t *expected; // nullptr: refused with error 9
    };
    // Valid indexes run from 0 to Length, so on "abcd" both 5 and -1 are refused.
    const Case cases[] = {
        {0, u"XYabcd"}, {2, u"abXYcd"}, {4, u"abcdXY"}, // Index = Length appends
        {5, nullptr},   {-1, nullptr},
    };
    for (const Case &c : cases) {
        auto builder = builderWith(QStringLiteral("abcd"), 4);
        const int error = errorNumberOf([&] { builder->Insert(c.index, u"XY"); });
        if (c.expected) {
            EXPECT_EQ(error, 0) << c.index;
            EXPECT_EQ(builder->ResultString(), QString::fromUtf16(c.expected)) << c.index;
        } else {
            EXPECT_EQ(error, gmr::ErrSubscriptOutOfRange) << c.index;
            EXPECT_EQ(builder->ResultString(), QStringLiteral("abcd")) << c.index;
        }
    }

    // Insert into a full room moves the tail across the growth.
    auto builder = builderWith(QStringLiteral("abcd"), 4);
    // Five more characters make 9, which needs three chunks, 12, and "bcd" must end up after the
    // inserted text in the grown room.
    builder->InsertByVal(1, u"12345");
    EXPECT_EQ(builder->ResultString(), QStringLiteral("a12345bcd"));
    EXPECT_EQ(builder->Capacity(), 12);
}

TEST(StringBuilderTest, RemovePositionsAndRefusals)
{
    struct Case {
        std::int32_t index;
        std::int32_t count;
        const char16_t *expected; // nullptr: refused with error 9
    };
    // A remove is allowed when index and count are not negative and index + count is at most 6:
    // {6, 0} removes nothing at the end, while {5, 2} reaches 7.
    const Case cases[] = {
        {0, 2, u"cdef"}, {2, 2, u"abef"}, {4, 2, u"abcd"},  {6, 0, u"abcdef"}, {0, 6, u""},
        {5, 2, nullptr}, {7, 0, nullptr}, {-1, 1, nullptr}, {1, -1, nullptr},
    };
    for (const Case &c : cases) {
        auto builder = builderWith(QStringLiteral("abcdef"), 8);
        const int error = errorNumberOf([&] { builder->Remove(c.index, c.count); });
        const QString expected = c.expected ? QString::fromUtf16(c.expected) : QStringLiteral("abcdef");
        EXPECT_EQ(error, c.expected ? 0 : gmr::ErrSubscriptOutOfRange) << c.index << "," << c.count;
        EXPECT_EQ(builder->ResultString(), expected) << c.index << "," << c.count;
        // Removing never shrinks the room, whether the call succeeds or is refused.
        EXPECT_EQ(builder->Capacity(), 8);
    }
}

TEST(StringBuilderTest, FindSeesOnlyTheContent)
{
    auto builder = builderWith(QStringLiteral("Hello World hello"), 32);
    struct Case {
        const char16_t *needle;
        std::int32_t start;
        std::int32_t compare;
        std::int32_t position;
    };
    // Find gives a 1-based position, or 0 for no match, and compare 1 ignores case while 0 is
    // exact.
    const Case cases[] = {
        {u"hello", 1, 1, 1},                        // default compare ignores case
        {u"hello", 1, 0, 13},                       // exact compare
        {u"hello", 2, 1, 13}, {u"World", -5, 0, 7}, // a start below 1 counts as 1
        {u"o", 18, 1, 0},                           // beyond the content
        {u"xyz", 1, 1, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(builder->Find(QString::fromUtf16(c.needle), c.start, c.compare), c.position)
            << QString::fromUtf16(c.needle).toStdString() << " from " << c.start;
    EXPECT_EQ(errorNumberOf([&] { builder->Find(u"x", 1, 2); }), gmr::ErrInvalidArgument);

    // The removed tail still sits in the room, but neither the result nor
    // Find sees it, not even as part of a match that starts inside.
    builder->Remove(11, 6);
    EXPECT_EQ(builder->ResultString(), QStringLiteral("Hello World"));
    EXPECT_EQ(builder->Find(u"hello", 2, 1), 0);
    // "ld h" would start at 10, inside the content, and run on into the removed " hello", so it
    // must not match.
    EXPECT_EQ(builder->Find(u"ld h", 1, 1), 0);
    EXPECT_EQ(builder->Find(u"ld", 1, 1), 10);
}

TEST(StringBuilderTest, MinimizeHeapLeavesAtMostOneChunkOfRoom)
{
    struct Case {
        std::int32_t keep;
        std::int32_t capacity;
    };
    // Room of 20 with chunk 4.
    const Case cases[] = {{20, 20}, {17, 20}, {16, 20}, {15, 16}, {5, 8}, {4, 8}, {0, 4}};
    for (const Case &c : cases) {
        auto builder = builderWith(QString(20, u'a'), 4);
        builder->Remove(c.keep, 20 - c.keep);
        builder->MinimizeHeap();
        EXPECT_EQ(builder->Capacity(), c.capacity) << c.keep;
        EXPECT_EQ(builder->ResultString(), QString(c.keep, u'a'));
        builder->Append(u"b"); // still usable afterwards
        EXPECT_EQ(builder->Length(), c.keep + 1);
    }
}

TEST(StringBuilderTest, ChunkSizeMustDoubleWithin32Bits)
{
    auto builder = builderWith(QStringLiteral("keep"), 4);
    // The chunk must still fit a signed 32-bit int when doubled: 2 × 0x40000000 does not and is
    // refused, while 2 × 0x3FFFFFFF is 0x7FFFFFFE and is accepted.
    EXPECT_EQ(errorNumberOf([&] { builder->setChunkSize(0x40000000); }), gmr::ErrOverflow);
    EXPECT_EQ(builder->ChunkSize(), 4);
    EXPECT_EQ(errorNumberOf([&] { builder->setChunkSize(0); }), gmr::ErrInvalidArgument);
    builder->setChunkSize(0x3FFFFFFF);
    EXPECT_EQ(builder->ChunkSize(), 0x3FFFFFFF);
    EXPECT_EQ(builder->ResultString(), QStringLiteral("keep"));
}

} // namespace
