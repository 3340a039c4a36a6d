#pragma once

// Included as "tools/common/SilencedStderr.h".
// libpng and other decoders report broken files on stderr themselves, past
// Qt's message handler; the tools' own line says what failed, so stderr is
// pointed at /dev/null while pictures are decoded. What the tool itself
// shows meanwhile (a progress line) goes to original().

namespace tools {

class SilencedStderr {
public:
    SilencedStderr();
    ~SilencedStderr();
    SilencedStderr(const SilencedStderr &) = delete;
    SilencedStderr &operator=(const SilencedStderr &) = delete;

    // The real stderr while this lives (STDERR_FILENO when it could not
    // be kept).
    int original() const;

private:
    int saved_;
};

} // namespace tools
