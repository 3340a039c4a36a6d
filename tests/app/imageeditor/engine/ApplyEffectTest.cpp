/*
 * Checks ApplyEffect, which reads a source Surface into a destination the caller has already
 * filled white and reports progress through an EffectTestHost. With an empty extra text the style
 * names a per-pixel colour code. With "newmethod" it names a whole-picture block operation:
 * inverse, AND, OR or a flip. Both texts match whatever their case. Other tests cover the progress
 * texts a run leaves on the host, a run begun after a stop request, the one error box shown on
 * failure, and StretchPicture's resize that picks pixels without mixing.
 */
#include "EffectTestHost.h"

#include "imageeditor/ui/EditorTexts.h"
#include "imageeditor/engine/modImgEdit.h"

#include <platform/testing/ScriptedUi.h>

#include <gtest/gtest.h>

using namespace imageeditor;
using namespace imageeditor::testing;
using platform::MsgAnswer;
using platform::MsgIcon;
using platform::Surface;
using platform::testing::ScriptedUi;

namespace {

class ApplyEffectTest : public ::testing::Test {
protected:
    // Every run starts from a white destination of the source's size, so any pixel the effect does
    // not write stays white. The success check sits here, so each test only has to inspect the
    // picture it gets back.
    std::unique_ptr<Surface> run(const Surface &source, const char *style, const char *extra)
    {
        auto out = whiteLike(source);
        EXPECT_TRUE(ApplyEffect(host, source, *out, QString::fromLatin1(style), QString::fromLatin1(extra)));
        return out;
    }

    // Collects status texts and owns the progress strip. Each test gets a fresh one, so states
    // starts empty.
    EffectTestHost host;
};

// Stops at the first pixel of another colour. On a 0×0 surface there is nothing to check and it
// returns true.
bool allPixels(const Surface &s, int color)
{
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != color)
                return false;
    return true;
}

} // namespace

TEST_F(ApplyEffectTest, CodesGiveTheirColours)
{
    // The three single-channel gray cases show each channel's share: full red gives 76, full green
    // 149 and full blue 29. So a pure channel never reaches 255, while white does and a level of 1
    // stays 1.
    const struct {
        const char *style;
        const char *extra;
        int in;
        int out;
    } cases[] = {
        {"gray", "", rgb(255, 0, 0), gray(76)},
        {"gray", "", kWhite, gray(255)},
        {"gray", "", gray(1), gray(1)},
        {"gray", "", rgb(0, 0, 255), gray(29)},
        {"GRAY", "", rgb(0, 255, 0), gray(149)},
        {"red", "", kWhite, rgb(255, 0, 0)},
        {"red", "", rgb(10, 20, 30), rgb(10, 0, 0)},
        {"green", "", rgb(10, 20, 30), rgb(0, 20, 0)},
        {"blue", "", rgb(10, 20, 30), rgb(0, 0, 30)},
        // An unknown pixel code hands the picture back as read.
        {"sepia", "", rgb(10, 20, 30), rgb(10, 20, 30)},
        {"inverse", "newmethod", rgb(10, 20, 30), rgb(245, 235, 225)},
        {"Inverse", "NewMethod", gray(0), gray(255)},
        // The destination arrives white: AND copies, OR whitens.
        {"tm", "newmethod", rgb(10, 20, 30), rgb(10, 20, 30)},
        {"wh", "newmethod", rgb(10, 20, 30), kWhite},
        // An unknown block code draws nothing.
        {"red", "newmethod", rgb(10, 20, 30), kWhite},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.style << "/" << c.extra);
        // Each case runs on a 3×2 picture of one colour, so a wrong pixel anywhere fails it, and
        // the hex output shows the top-left result.
        const auto out = run(*filled(3, 2, c.in), c.style, c.extra);
        EXPECT_TRUE(allPixels(*out, c.out)) << std::hex << out->pixel(0, 0);
    }
}

TEST_F(ApplyEffectTest, InverseAndFlipsTwiceRestoreThePicture)
{
    // Inverse and both flips undo themselves. One pass must change the 7×5 pattern, and a second
    // pass must give it back exactly.
    const auto original = pattern(7, 5);
    for (const char *style : {"inverse", "fliph", "flipv"}) {
        SCOPED_TRACE(style);
        const auto once = run(*original, style, "newmethod");
        EXPECT_FALSE(samePixels(*once, *original));
        EXPECT_TRUE(samePixels(*run(*once, style, "newmethod"), *original));
    }
    const auto h = run(*original, "fliph", "newmethod");
    const auto v = run(*original, "flipv", "newmethod");
    // Mirror positions on 7×5 pair column x with 6 − x and row y with 4 − y. For example, h at (0,
    // 2) holds the original's (6, 2).
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            ASSERT_EQ(h->pixel(x, y), original->pixel(6 - x, y)) << x << "," << y;
            ASSERT_EQ(v->pixel(x, y), original->pixel(x, 4 - y)) << x << "," << y;
        }
    // A one-column picture is its own horizontal mirror, so fliph must leave it as it is.
    const auto narrow = pattern(1, 4);
    EXPECT_TRUE(samePixels(*run(*narrow, "fliph", "newmethod"), *narrow));
}

TEST_F(ApplyEffectTest, RunReportsEachRowThenIdleAndClearsTheStrip)
{
    // With H = 8 the percent grows by 12.5 per row. One text is reported for each row 0..7 before
    // the idle text, so 100% never appears.
    run(*pattern(3, 8), "gray", "");
    // floor(100·i/H + 0.5): 12.5 goes up to 13, not to the even 12.
    const QStringList expected = {"Handling the image:0%",  "Handling the image:13%", "Handling the image:25%",
                                  "Handling the image:38%", "Handling the image:50%", "Handling the image:63%",
                                  "Handling the image:75%", "Handling the image:88%", "State:Idle :)"};
    EXPECT_EQ(host.states, expected);
    // After the run the whole strip is painted in the host's back colour, kBack.
    EXPECT_TRUE(allPixels(host.strip, EffectTestHost::kBack));

    // Flip H advances per column.
    host.states.clear();
    // Width 4 gives four steps of 25%, which shows that the flip counts columns, not rows.
    run(*pattern(4, 2), "fliph", "newmethod");
    EXPECT_EQ(host.states, (QStringList{"Handling the image:0%", "Handling the image:25%", "Handling the image:50%",
                                        "Handling the image:75%", "State:Idle :)"}));
}

TEST_F(ApplyEffectTest, RunStartedWhileStoppedLeavesPixelEffectsUndoneButFlips)
{
    const auto original = pattern(5, 4);
    // The stop is requested before the run starts. The gray run still returns true and copies the
    // source unchanged, reporting only the first progress text and then idle.
    host.stopRequest().request();
    EXPECT_TRUE(samePixels(*run(*original, "gray", ""), *original));
    EXPECT_EQ(host.states, (QStringList{"Handling the image:0%", "State:Idle :)"}));
    // The flips do not test the flag.
    EXPECT_EQ(run(*original, "flipv", "newmethod")->pixel(0, 0), original->pixel(0, 3));
}

TEST_F(ApplyEffectTest, FailureShowsTheOneMessageAndLeavesTheLabel)
{
    // ScriptedUi records each message box instead of showing it and answers OK.
    auto *ui = ScriptedUi::installNew();
    ui->answer(MsgAnswer::Ok);
    // A 0×0 source makes ApplyEffect return false. The failure box comes through host.runFailed,
    // and the status list keeps its earlier text because no progress or idle text is added.
    Surface empty(0, 0);
    Surface out(0, 0);
    host.states = QStringList{"before"};
    EXPECT_FALSE(ApplyEffect(host, empty, out, QStringLiteral("gray"), QString()));
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Some errors have occurred in the process of dealing with the image !");
    EXPECT_EQ(ui->messages()[0].title, "Error information :O");
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(host.states, QStringList{"before"});
}

TEST_F(ApplyEffectTest, StretchTakesSourcePixelsWithoutMixing)
{
    // Halving a two-pixel row must give one of the two colours as it was, never a blend of both.
    const auto two = pictureOf({{rgb(200, 0, 0), rgb(0, 0, 200)}});
    Surface half;
    ASSERT_TRUE(StretchPicture(*two, half, 1, 1));
    EXPECT_EQ(half.width(), 1);
    EXPECT_TRUE(half.pixel(0, 0) == rgb(200, 0, 0) || half.pixel(0, 0) == rgb(0, 0, 200)) << half.pixel(0, 0);

    // Shrinking 3×5 to 1×2 may pick any source pixel, so each result is only searched for among
    // the fifteen.
    const auto source = pattern(3, 5);
    Surface small;
    ASSERT_TRUE(StretchPicture(*source, small, 1, 2));
    for (int y = 0; y < 2; ++y) {
        bool found = false;
        for (int sy = 0; sy < 5 && !found; ++sy)
            for (int sx = 0; sx < 3 && !found; ++sx)
                found = small.pixel(0, y) == source->pixel(sx, sy);
        EXPECT_TRUE(found) << "row " << y;
    }

    // Doubling 1599×1199 must put the last source pixel in the last corner. Pixel (2, 3) must come
    // from (1, 1), the source pixel that covers it at scale 2.
    const auto big = pattern(1599, 1199);
    Surface grown;
    ASSERT_TRUE(StretchPicture(*big, grown, 3198, 2398));
    EXPECT_EQ(grown.width(), 3198);
    EXPECT_EQ(grown.height(), 2398);
    EXPECT_EQ(grown.pixel(3197, 2397), big->pixel(1598, 1198));
    EXPECT_EQ(grown.pixel(2, 3), big->pixel(1, 1));
}

TEST_F(ApplyEffectTest, StretchToNothingIsAFailure)
{
    auto *ui = ScriptedUi::installNew();
    ui->answer(MsgAnswer::Ok);
    Surface out;
    // A zero target width fails, and with the host passed exactly one message box is shown.
    EXPECT_FALSE(StretchPicture(*pattern(3, 3), out, 0, 4, &host));
    EXPECT_EQ(ui->messages().size(), 1u);
}
