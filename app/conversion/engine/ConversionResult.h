#pragma once

#include <QString>

namespace conversion {

// How a conversion ended. The user has already been told through Ui; the
// result lets a driver without a window (the command-line tool) act on it.
struct ConversionResult {
    enum class Outcome {
        Completed,
        // Stopped by the user after some rows: the file is complete but short.
        Stopped,
        // The custom text was blank: nothing was written.
        BlankText,
        Failed,
    };
    Outcome outcome = Outcome::Failed;
    int rowsDone = 0;
    // What went wrong, for a log or a console ("" when nothing did).
    QString detail;

    bool succeeded() const { return outcome == Outcome::Completed || outcome == Outcome::Stopped; }
};

} // namespace conversion
