#pragma once

// The request of a Stop button (or an interrupt) that a long run reads once
// per row. One per run host; whoever starts a run clears it first. A run on
// a worker thread reads it while the window's thread sets it, so it is an
// atomic flag.

#include <atomic>

namespace gmr {

class StopRequest {
public:
    void request() noexcept { requested_.store(true, std::memory_order_relaxed); }
    void clear() noexcept { requested_.store(false, std::memory_order_relaxed); }
    bool requested() const noexcept { return requested_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> requested_{false};
};

} // namespace gmr
