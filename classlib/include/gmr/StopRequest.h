#pragma once

// The request of a Stop button (or an interrupt) that a long run reads once
// per row. One per run host; whoever starts a run clears it first.

namespace gmr {

class StopRequest {
public:
    void request() noexcept { requested_ = true; }
    void clear() noexcept { requested_ = false; }
    bool requested() const noexcept { return requested_; }

private:
    bool requested_ = false;
};

} // namespace gmr
