#pragma once

// Text files in code page 936, line by line. Every written line ends with
// CR LF; reading accepts CR LF and LF.

#include <platform/Export.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

class PLATFORM_EXPORT TextWriter {
public:
    enum class Mode { CreateOrEmpty, Append };

    TextWriter();
    ~TextWriter();
    TextWriter(const TextWriter &) = delete;
    TextWriter &operator=(const TextWriter &) = delete;

    bool open(const QString &path, Mode mode);
    bool isOpen() const;
    // Writes text followed by CR LF.
    void writeLine(QStringView text);
    // Writes text as it is (the caller adds any line end).
    void write(QStringView text);
    // Writes bytes already in code page 936 as they are.
    void writeEncoded(QByteArrayView bytes);
    // Flushes and closes; false when anything failed to reach the file.
    bool close();
    QString errorString() const;
    // Why the last open, write or close of a TextWriter on this thread
    // failed, as the system says it ("No space left on device"), for
    // callers that see only a false from the code that wrote.
    static QString lastError();

private:
    void flushBuffer();
    void noteFailure();

    QFile file_;
    QByteArray buffer_;
    bool failed_ = false;
};

class PLATFORM_EXPORT TextFile {
public:
    // False when the file cannot be read.
    static bool readAllLines(const QString &path, QStringList &lines);
    static bool readAll(const QString &path, QString &text);
    // Creates or empties the file and writes every line with CR LF.
    static bool writeAllLines(const QString &path, const QStringList &lines);
    static bool appendLine(const QString &path, QStringView line);
    // Replaces the file with text as it is (the caller writes any line
    // ends) through AtomicFile: a failure leaves the old file as it was.
    // False on failure.
    static bool writeAtomically(const QString &path, QStringView text);
};

} // namespace platform
