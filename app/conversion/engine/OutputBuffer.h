#pragma once

// One large write buffer in front of a file. Writers reserve room for a
// whole row, fill it through a raw pointer and hand the new end back, so
// the per-cell work is plain stores; the buffer goes to the file in big
// blocks.

#include <QByteArray>
#include <QFileDevice>
#include <QStringView>

#include <cstring>

namespace conversion {

class OutputBuffer {
public:
    static constexpr qsizetype kFlushAt = 4 << 20;

    OutputBuffer();
    ~OutputBuffer();
    OutputBuffer(const OutputBuffer &) = delete;
    OutputBuffer &operator=(const OutputBuffer &) = delete;

    // Writes go to `device`, which the caller opened and keeps open.
    void attach(QFileDevice *device);
    QFileDevice *device() const { return device_; }

    // Room for at least `bytes` more; returns where to write them.
    char *reserve(qsizetype bytes)
    {
        if (capacity_ - size_ < bytes)
            makeRoom(bytes);
        return data_ + size_;
    }
    // The new end after writing through reserve()'s pointer.
    void commit(const char *end) { size_ = end - data_; }

    void append(const char *bytes, qsizetype length)
    {
        char *at = reserve(length);
        std::memcpy(at, bytes, static_cast<std::size_t>(length));
        size_ += length;
    }
    void append(const QByteArray &bytes) { append(bytes.constData(), bytes.size()); }
    // Code page 936, or UTF-8 after setUtf8(true).
    void appendText(QStringView text);
    void setUtf8(bool on) { utf8_ = on; }
    void appendLine(QStringView text);
    void appendCrLf() { append("\r\n", 2); }

    // Sends what is buffered to the file once it is large.
    void flushIfLarge()
    {
        if (size_ >= kFlushAt)
            flush();
    }
    // Sends everything buffered; false when the file refused some of it.
    bool flush();
    bool failed() const { return failed_; }

private:
    void makeRoom(qsizetype bytes);

    QFileDevice *device_ = nullptr;
    char *data_ = nullptr;
    qsizetype size_ = 0;
    qsizetype capacity_ = 0;
    bool failed_ = false;
    bool utf8_ = false;
};

} // namespace conversion
