// Animated pictures played in a terminal, on a clock the test drives: the
// frames in order at their delays, the loops and the duration that end the
// play, and the terminal left as it was found.

#include "FramePlayer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include <vector>

using convert::FrameClock;
using convert::FramePlayer;
using convert::PlayedFrame;
using convert::PlayLimits;
using std::chrono::milliseconds;

namespace {

// Time moves only when the player sleeps.
class FakeClock : public FrameClock {
public:
    Duration now() override { return now_; }
    void sleepUntil(Duration time) override
    {
        wakes.push_back(time);
        now_ = std::max(now_, time);
    }
    std::vector<Duration> wakes;

private:
    Duration now_{1000};
};

struct Played {
    QByteArray screen;
    std::vector<milliseconds> wakes; // since the start
    FramePlayer::Outcome outcome;
};

Played play(const std::vector<PlayedFrame> &frames, PlayLimits limits)
{
    FakeClock clock;
    QByteArray screen;
    FramePlayer player(
        clock,
        [&](int i) -> std::optional<PlayedFrame> {
            return i < static_cast<int>(frames.size()) ? std::optional(frames[static_cast<std::size_t>(i)])
                                                       : std::nullopt;
        },
        [&](const QByteArray &bytes) {
            screen += bytes;
            return true;
        });
    const FramePlayer::Outcome outcome = player.play(limits);
    std::vector<milliseconds> wakes;
    for (const milliseconds wake : clock.wakes)
        wakes.push_back(wake - milliseconds(1000));
    return {screen, wakes, outcome};
}

QByteArray framesShown(const QByteArray &screen)
{
    QByteArray shown;
    for (const QByteArray &part : screen.split('\x1b'))
        if (part.startsWith("[H"))
            shown += part.mid(2, 1);
    return shown;
}

const std::vector<PlayedFrame> kFrames{
    {"A\n", milliseconds(30)}, {"B\n", milliseconds(0)}, {"C\n", milliseconds(50)}};

} // namespace

TEST(FramePlayerTest, FramesFollowEachOtherAtTheirDelaysUntilLoopsOrTimeEnd)
{
    struct Case {
        const char *name;
        PlayLimits limits;
        QByteArray shown;
        std::vector<milliseconds> wakes;
    };
    // A delay of almost nothing is shown for a tenth of a second, as
    // browsers do.
    const Case cases[] = {
        {"one loop", {1, milliseconds(0)}, "ABC", {milliseconds(30), milliseconds(130), milliseconds(180)}},
        {"two loops",
         {2, milliseconds(0)},
         "ABCABC",
         {milliseconds(30), milliseconds(130), milliseconds(180), milliseconds(210), milliseconds(310),
          milliseconds(360)}},
        {"the duration ends the loops", {0, milliseconds(250)}, "ABCAB", {milliseconds(30), milliseconds(130),
                                                                          milliseconds(180), milliseconds(210),
                                                                          milliseconds(250)}},
        {"the duration ends in a frame", {5, milliseconds(100)}, "AB", {milliseconds(30), milliseconds(100)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Played played = play(kFrames, c.limits);
        EXPECT_EQ(played.outcome, FramePlayer::Outcome::Played);
        EXPECT_EQ(framesShown(played.screen), c.shown);
        EXPECT_EQ(played.wakes, c.wakes);
        // The cursor is hidden and the screen cleared once, before the
        // first frame; at the end the colours are reset and the cursor shown.
        EXPECT_TRUE(played.screen.startsWith("\x1b[?25l\x1b[2J\x1b[HA\n")) << played.screen.constData();
        EXPECT_TRUE(played.screen.endsWith("\x1b[0m\x1b[?25h")) << played.screen.constData();
        EXPECT_EQ(played.screen.count("\x1b[?25l"), 1);
    }
}

TEST(FramePlayerTest, NoFramesWriteNothingAndAFailedWriteStillRestoresTheCursor)
{
    const Played none = play({}, {1, milliseconds(0)});
    EXPECT_EQ(none.outcome, FramePlayer::Outcome::NoFrames);
    EXPECT_TRUE(none.screen.isEmpty());

    // The terminal takes the first frame, then nothing more but the reset.
    FakeClock clock;
    QByteArray screen;
    int writes = 0;
    FramePlayer player(
        clock, [](int i) { return std::optional(kFrames[static_cast<std::size_t>(i % 3)]); },
        [&](const QByteArray &bytes) {
            ++writes;
            if (writes == 3)
                return false;
            screen += bytes;
            return true;
        });
    EXPECT_EQ(player.play({0, milliseconds(0)}), FramePlayer::Outcome::WriteFailed);
    EXPECT_EQ(framesShown(screen), "A");
    EXPECT_TRUE(screen.endsWith("\x1b[0m\x1b[?25h"));
}
