#pragma once

// Where one conversion's bytes go: a temporary file beside OUTPUT that is
// moved over it only when the conversion succeeded (a failure leaves no
// file behind), or standard output, which is written as the art is made.

#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace convert {

class OutputTarget {
public:
    explicit OutputTarget(QString output);

    bool toStandardOutput() const { return output_ == u"-"; }
    // Creates the temporary file; false (with the reason) when OUTPUT's
    // folder cannot take it.
    bool prepare(QString &error);
    // The file the engine writes (the temporary file).
    QString partPath() const;
    // Moves the finished file into place; false when it cannot.
    bool commit();

    // Copies a finished file to standard output.
    static bool copyToStandardOutput(const QString &path);

private:
    QString output_;
    std::unique_ptr<QTemporaryFile> part_;
    // OUTPUT is a FIFO or device, written without a temporary file.
    bool direct_ = false;
};

} // namespace convert
