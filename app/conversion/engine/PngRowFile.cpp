#include "conversion/engine/PngRowFile.h"

#include <png.h>

#include <csetjmp>
#include <limits>
#include <new>

namespace conversion {

struct PngRowFile::Png {
    png_structp write = nullptr;
    png_infop info = nullptr;
};

namespace {

// libpng ends a failing call by jumping back to the caller's jump point.
// Only plain values live in the functions that set one.
PngRowFile *ownerOf(png_structp png) { return static_cast<PngRowFile *>(png_get_io_ptr(png)); }

} // namespace

PngRowFile::PngRowFile() = default;

PngRowFile::~PngRowFile()
{
    if (png_) {
        png_destroy_write_struct(&png_->write, &png_->info);
        delete png_;
    }
    if (file_.isOpen())
        file_.close();
}

void PngRowFile::writeBytes(png_structp png, std::uint8_t *bytes, std::size_t length)
{
    PngRowFile *self = ownerOf(png);
    bool ok = !self->out_.failed();
    if (ok) {
        // No exception may pass through the library's frames.
        try {
            self->out_.append(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(length));
            self->out_.flushIfLarge();
            ok = !self->out_.failed();
        } catch (const std::bad_alloc &) {
            ok = false;
        }
    }
    if (!ok) {
        if (self->error_.isEmpty())
            self->error_ = self->file_.error() != QFileDevice::NoError ? self->file_.errorString()
                                                                       : QStringLiteral("out of memory");
        png_error(png, "write failed");
    }
}

void PngRowFile::flushNothing(png_structp)
{
    // The buffer goes to the file in large blocks and at close.
}

void PngRowFile::onError(png_structp png, const char *message)
{
    auto *self = static_cast<PngRowFile *>(png_get_error_ptr(png));
    if (self && self->error_.isEmpty())
        self->error_ = QString::fromUtf8(message);
    png_longjmp(png, 1);
}

void PngRowFile::onWarning(png_structp, const char *)
{
    // Warnings say nothing about the file we write.
}

bool PngRowFile::open(const QString &path, int descriptor, std::int64_t width, std::int64_t height)
{
    // The format allows sides up to 2^31 - 1.
    if (width < 1 || height < 1 || width > std::numeric_limits<std::int32_t>::max() ||
        height > std::numeric_limits<std::int32_t>::max()) {
        error_ = QStringLiteral("the picture is too large for a PNG file");
        failed_ = true;
        return false;
    }
    const bool opened =
        descriptor >= 0
            ? file_.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)
            : (file_.setFileName(path), file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
    if (!opened) {
        failed_ = true;
        return false;
    }
    out_.attach(&file_);
    png_ = new Png;
    png_->write = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, &PngRowFile::onError, &PngRowFile::onWarning);
    if (png_->write)
        png_->info = png_create_info_struct(png_->write);
    if (!png_->write || !png_->info) {
        error_ = QStringLiteral("out of memory");
        failed_ = true;
        return false;
    }
    png_set_write_fn(png_->write, this, &PngRowFile::writeBytes, &PngRowFile::flushNothing);
    linesLeft_ = height;
    if (!startPicture(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)))
        failed_ = true;
    return !failed_;
}

bool PngRowFile::startPicture(std::uint32_t width, std::uint32_t height)
{
    png_structp write = png_->write;
    png_infop info = png_->info;
    if (setjmp(png_jmpbuf(write)))
        return false;
    png_set_IHDR(write, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(write, info);
    // The drawn lines are in the BMP order of the channels.
    png_set_bgr(write);
    return true;
}

bool PngRowFile::writeLines(const std::uint8_t *const *lines, int count)
{
    if (failed_ || !png_ || count > linesLeft_) {
        failed_ = true;
        return false;
    }
    png_structp write = png_->write;
    if (setjmp(png_jmpbuf(write))) {
        failed_ = true;
        return false;
    }
    png_write_rows(write, const_cast<png_bytepp>(lines), static_cast<png_uint_32>(count));
    linesLeft_ -= count;
    return true;
}

bool PngRowFile::endPicture()
{
    png_structp write = png_->write;
    png_infop info = png_->info;
    if (setjmp(png_jmpbuf(write)))
        return false;
    png_write_end(write, info);
    return true;
}

bool PngRowFile::close()
{
    if (!file_.isOpen())
        return false;
    // A picture cut short is no picture; the caller fills every line.
    bool ok = !failed_ && linesLeft_ == 0 && endPicture();
    ok = out_.flush() && ok;
    ok = file_.flush() && ok;
    // close() forgets the error; its text is what the user needs.
    if (file_.error() != QFileDevice::NoError && error_.isEmpty())
        error_ = file_.errorString();
    file_.close();
    if (file_.error() != QFileDevice::NoError) {
        if (error_.isEmpty())
            error_ = file_.errorString();
        ok = false;
    }
    failed_ = !ok;
    return ok;
}

QString PngRowFile::errorString() const { return error_.isEmpty() ? file_.errorString() : error_; }

} // namespace conversion
