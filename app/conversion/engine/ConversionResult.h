#pragma once

#include <QString>

#include <cstdint>

namespace conversion {

// How a conversion ended. The engine tells no one: the caller shows the
// notice (a window) or prints the detail (the command-line tool).
struct ConversionResult {
    enum class Outcome {
        Completed,
        // Stopped by the user after some rows: the file is complete but short.
        Stopped,
        // The custom text was blank: nothing was written.
        BlankText,
        Failed,
    };
    // What the user is to be told once the run is over.
    enum class Notice {
        None,
        BlankText,
        ConvertingFailed,
        WritingFailed,
    };
    Outcome outcome = Outcome::Failed;
    int rowsDone = 0;
    // What went wrong, for a log or a console ("" when nothing did).
    QString detail;
    Notice notice = Notice::None;
    // Where the custom-text cursor stopped, for the next request.
    std::int64_t CustomCursor = 0;

    bool succeeded() const { return outcome == Outcome::Completed || outcome == Outcome::Stopped; }
};

} // namespace conversion
