#pragma once

// Writes an 8-bit RGB PNG file line by line from the top, so a picture of
// any size is never held whole: the lines go through the compressor into
// one write buffer in front of the file. Every write and the close are
// checked.

#include "conversion/engine/OutputBuffer.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>

struct png_struct_def;

namespace conversion {

class PngRowFile {
public:
    PngRowFile();
    ~PngRowFile();
    PngRowFile(const PngRowFile &) = delete;
    PngRowFile &operator=(const PngRowFile &) = delete;

    // Opens `path` (or the open `descriptor` when not negative, left open)
    // and writes the header of a width × height picture; false when either
    // fails or the sizes do not fit the format.
    bool open(const QString &path, int descriptor, std::int64_t width, std::int64_t height);
    // `count` lines of width pixels, each 3 bytes blue, green, red; lines
    // are given from the top.
    bool writeLines(const std::uint8_t *const *lines, int count);
    // Ends the picture, sends everything and closes the file; false when
    // anything failed to reach it, now or before.
    bool close();
    bool failed() const { return failed_; }
    QString errorString() const;

private:
    struct Png;
    // The library's calls, each behind its own jump point.
    bool startPicture(std::uint32_t width, std::uint32_t height);
    bool endPicture();
    static void writeBytes(png_struct_def *png, std::uint8_t *bytes, std::size_t length);
    static void flushNothing(png_struct_def *png);
    static void onError(png_struct_def *png, const char *message);
    static void onWarning(png_struct_def *png, const char *message);

    QFile file_;
    OutputBuffer out_;
    Png *png_ = nullptr;
    QString error_;
    std::int64_t linesLeft_ = 0;
    bool failed_ = false;
};

} // namespace conversion
