/*
 * Reads and writes text files in the GBK (code page 936) encoding. TextWriter collects encoded
 * bytes in its own buffer and writes them once about a megabyte has built up, and again at close.
 * It keeps only the first failure: failed_ stays set until the next open, and the message goes to
 * a per-thread slot that lastError reads. The TextFile helpers each open a writer, write, close it
 * and return what close returns, while whole-file replacement goes through AtomicFile instead.
 */
#include <platform/AtomicFile.h>
#include <platform/Cp936.h>
#include <platform/TextFile.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {
// The buffer is written once it reaches 1 MiB (1,048,576 bytes), so it can run past this by at
// most the last piece appended.
constexpr qsizetype kFlushAt = 1 << 20;
}

namespace {

// This is kept per thread, so writers on other threads do not overwrite it; it holds the latest
// failure on this thread, whichever writer hit it.
thread_local QString tLastWriteError;

} // namespace

TextWriter::TextWriter() = default;

TextWriter::~TextWriter()
{
    if (file_.isOpen())
        close();
}

bool TextWriter::open(const QString &path, Mode mode)
{
    // Reopening flushes and closes the old file, but that result is lost because failed_ is reset
    // just below.
    if (file_.isOpen())
        close();
    file_.setFileName(path);
    failed_ = false;
    buffer_.clear();
    // Unbuffered: the buffer here is the only one, so every failed write
    // shows in its own result instead of vanishing in a later flush.
    const QIODevice::OpenMode flags =
        (mode == Mode::Append ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate) |
        QIODevice::Unbuffered;
    errno = 0;
    if (file_.open(flags))
        return true;
    noteFailure();
    return false;
}

// Qt reports a short write (a full disk) as "Unknown error"; the failed
// call's errno says why.
void TextWriter::noteFailure()
{
    tLastWriteError = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file_.errorString();
}

QString TextWriter::lastError() { return tLastWriteError; }

bool TextWriter::isOpen() const { return file_.isOpen(); }

void TextWriter::write(QStringView text)
{
    if (!file_.isOpen())
        return;
    cp936::encodeAppend(text, buffer_);
    if (buffer_.size() >= kFlushAt)
        flushBuffer();
}

void TextWriter::writeEncoded(QByteArrayView bytes)
{
    if (!file_.isOpen())
        return;
    buffer_.append(bytes);
    if (buffer_.size() >= kFlushAt)
        flushBuffer();
}

void TextWriter::writeLine(QStringView text)
{
    if (!file_.isOpen())
        return;
    cp936::encodeAppend(text, buffer_);
    buffer_.append("\r\n", 2);
    if (buffer_.size() >= kFlushAt)
        flushBuffer();
}

void TextWriter::flushBuffer()
{
    if (buffer_.isEmpty())
        return;
    errno = 0;
    // Only the first failure is recorded. The buffer is cleared either way, so bytes from a failed
    // write are dropped, not retried.
    if (file_.write(buffer_) != buffer_.size() && !failed_) {
        failed_ = true;
        noteFailure();
    }
    buffer_.clear();
}

bool TextWriter::close()
{
    // A writer that is already closed, or was never opened, reports the outcome it kept, so a
    // second close gives the same answer as the first.
    if (!file_.isOpen())
        return !failed_;
    flushBuffer();
    errno = 0;
    if (!file_.flush() && !failed_) {
        failed_ = true;
        noteFailure();
    }
    file_.close();
    return !failed_;
}

QString TextWriter::errorString() const { return file_.errorString(); }

bool TextFile::readAll(const QString &path, QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = cp936::decode(file.readAll());
    return true;
}

bool TextFile::readAllLines(const QString &path, QStringList &lines)
{
    QString text;
    if (!readAll(path, text))
        return false;
    lines.clear();
    // An empty file gives no lines, while a file holding only "\n" gives one empty line. For
    // example, "a\r\nb\r\n" gives ["a", "b"].
    if (text.isEmpty())
        return true;
    // A last line without a line end is still a line; a final line end
    // does not open another one.
    if (text.endsWith(u'\n'))
        text.chop(1);
    for (QString &line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines << line;
    }
    return true;
}

bool TextFile::writeAllLines(const QString &path, const QStringList &lines)
{
    TextWriter writer;
    if (!writer.open(path, TextWriter::Mode::CreateOrEmpty))
        return false;
    for (const QString &line : lines)
        writer.writeLine(line);
    return writer.close();
}

bool TextFile::writeAtomically(const QString &path, QStringView text)
{
    return AtomicFile::replace(path, cp936::encode(text));
}

bool TextFile::appendLine(const QString &path, QStringView line)
{
    TextWriter writer;
    if (!writer.open(path, TextWriter::Mode::Append))
        return false;
    writer.writeLine(line);
    return writer.close();
}

} // namespace platform
