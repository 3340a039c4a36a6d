/*
 * Keeps output bytes in one realloc'd block in front of a file device. Appends go through reserve,
 * which calls makeRoom when room is short, and flush writes the block out in a loop. Once a write
 * fails, the failure sticks until the next attach.
 */
#include "conversion/engine/OutputBuffer.h"

#include <platform/Cp936.h>

#include <cstdlib>
#include <new>

namespace conversion {

OutputBuffer::OutputBuffer() = default;

OutputBuffer::~OutputBuffer() { std::free(data_); }

void OutputBuffer::attach(QFileDevice *device)
{
    device_ = device;
    size_ = 0;
    failed_ = false;
}

void OutputBuffer::makeRoom(qsizetype bytes)
{
    // Empty the buffer first; grow only when one request is larger still.
    if (size_ > 0 && size_ >= kFlushAt / 2)
        flush();
    if (capacity_ - size_ >= bytes)
        return;
    // The first growth starts at 5 MiB (4 MiB plus a quarter) and then doubles until the request
    // fits. For example, 6 MiB asked of an empty buffer gives 10 MiB.
    qsizetype wanted = capacity_ > 0 ? capacity_ : kFlushAt + (kFlushAt / 4);
    while (wanted - size_ < bytes)
        wanted *= 2;
    auto *grown = static_cast<char *>(std::realloc(data_, static_cast<std::size_t>(wanted)));
    if (!grown)
        throw std::bad_alloc();
    data_ = grown;
    capacity_ = wanted;
}

void OutputBuffer::appendText(QStringView text)
{
    // Code page 936 takes at most two bytes per UTF-16 unit, UTF-8 three.
    char *at = reserve(text.size() * 3);
    const QByteArray bytes = utf8_ ? text.toUtf8() : platform::cp936::encode(text);
    std::memcpy(at, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Only the encoded length is committed, so unused reserved room stays free.
    size_ += bytes.size();
}

void OutputBuffer::appendLine(QStringView text)
{
    appendText(text);
    appendCrLf();
}

bool OutputBuffer::flush()
{
    // An empty buffer still reports a failure recorded earlier.
    if (size_ == 0)
        return !failed_;
    if (!device_ || failed_) {
        failed_ = true;
    } else {
        qsizetype done = 0;
        while (done < size_) {
            const qint64 written = device_->write(data_ + done, size_ - done);
            if (written <= 0) {
                failed_ = true;
                break;
            }
            done += written;
        }
    }
    // The bytes are dropped even after a failed write, so nothing is retried.
    size_ = 0;
    return !failed_;
}

} // namespace conversion
