/*
 * Plays an animation in a terminal. play fetches frames by index from frame_ and writes each one
 * after kFrameStart. A running due time advances by each frame's shown delay, and the player
 * sleeps on the FrameClock until that time. Because due grows from the start time, time spent
 * writing does not drift the schedule. The first frame is fetched before anything is written, so a
 * picture with no frames sends nothing at all.
 */
#include "FramePlayer.h"

#include <thread>

namespace convert {

FrameClock::Duration SystemFrameClock::now()
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void SystemFrameClock::sleepUntil(Duration time)
{
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(time));
}

FramePlayer::FramePlayer(FrameClock &clock, std::function<std::optional<PlayedFrame>(int)> frame,
                         std::function<bool(const QByteArray &)> write)
    : clock_(clock), frame_(std::move(frame)), write_(std::move(write))
{}

std::chrono::milliseconds FramePlayer::shownDelay(std::chrono::milliseconds delay)
{
    // For example, 0 or 10 ms becomes 100 ms, while 20 ms is kept.
    return delay.count() <= 10 ? std::chrono::milliseconds(100) : delay;
}

bool FramePlayer::show(const PlayedFrame &frame, FrameClock::Duration &due, std::optional<FrameClock::Duration> end)
{
    if (!write_(QByteArray(kFrameStart) + frame.text)) {
        writeFailed_ = true;
        return false;
    }
    due += shownDelay(frame.delay);
    // The play ends exactly at the limit: with a 1000 ms limit and due moving from 900 to 1100, it
    // sleeps until 1000 and stops.
    if (end && due >= *end) {
        clock_.sleepUntil(*end);
        return false;
    }
    clock_.sleepUntil(due);
    return true;
}

FramePlayer::Outcome FramePlayer::play(PlayLimits limits)
{
    std::optional<PlayedFrame> first = frame_(0);
    if (!first)
        return Outcome::NoFrames;
    if (!write_(QByteArray(kPlayStart))) {
        write_(QByteArray(kPlayEnd));
        return Outcome::WriteFailed;
    }
    FrameClock::Duration due = clock_.now();
    const std::optional<FrameClock::Duration> end =
        limits.duration.count() > 0 ? std::optional(due + limits.duration) : std::nullopt;
    bool going = show(*first, due, end);
    first.reset();
    // loops 0 has no count limit. The first pass starts at frame 1, since frame 0 was already
    // shown, so 2 loops of 3 frames show 0,1,2,0,1,2.
    for (int loop = 0; going && (limits.loops == 0 || loop < limits.loops); ++loop)
        for (int i = loop == 0 ? 1 : 0; going; ++i) {
            const std::optional<PlayedFrame> next = frame_(i);
            // A pass that found no frame at all would only spin.
            if (!next) {
                // Running out of frames ends the pass. A one-frame picture reaches here with i = 1
                // and keeps replaying frame 0.
                going = i > 0;
                break;
            }
            going = show(*next, due, end);
        }
    write_(QByteArray(kPlayEnd));
    return writeFailed_ ? Outcome::WriteFailed : Outcome::Played;
}

} // namespace convert
