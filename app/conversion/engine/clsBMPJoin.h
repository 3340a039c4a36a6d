#pragma once

// Writes a 24-bit BMP file in pieces: the headers first, then blocks of
// bottom-up pixel rows, then closing. Lets a conversion append one drawn
// text row at a time without holding the whole picture.

#include <platform/Surface.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace conversion {

class clsBMPJoin {
public:
    static constexpr int kHeaderBytes = 54;

    clsBMPJoin();
    ~clsBMPJoin();
    clsBMPJoin(const clsBMPJoin &) = delete;
    clsBMPJoin &operator=(const clsBMPJoin &) = delete;

    // Bytes of one pixel row: 3 per pixel, rounded up to a multiple of 4.
    static std::int64_t stride(std::int64_t width) { return (width * 3 + 3) & ~std::int64_t{3}; }

    // Opens FileName and writes both headers; false (without a message) when
    // the file cannot be opened or the sizes do not fit the format.
    bool WriteBMPHeadInformation(const QString &FileName, std::int32_t BMPWidth, std::int32_t BMPHeight);
    // Appends the bytes; false (and hadErrors) when they were not written.
    bool WriteBMPMapData(const QByteArray &BMPMapData);
    // Puts the file's size into its header and closes it; true.
    bool WriteBMPEnd();
    // A whole surface as one file.
    bool WriteBMP(const platform::Surface &sImage, const QString &FileName, std::int32_t BMPWidth,
                  std::int32_t BMPHeight);
    // The surface's pixels as a bottom-up 24-bit image with padded rows.
    bool GetImageMapData(const platform::Surface &sImage, QByteArray &mapdata);
    // Puts a new height (and the image size that goes with it) into the
    // headers of the open file, for a picture that ended early.
    bool RewriteBMPHeight(std::int32_t BMPHeight);

    // A write or read failed since the file was opened.
    bool hadErrors() const { return hadErrors_; }
    // The system's reason for the first failed write, kept past closing.
    QString errorString() const { return error_.isEmpty() ? file_.errorString() : error_; }

private:
    void reportWritingError();
    bool writeFileSize();

    // The number of the open file: 0 when new, -1 after a failed open.
    int fileNumber_ = 0;
    QFile file_;
    QString error_;
    std::int32_t width_ = 0;
    bool hadErrors_ = false;
};

} // namespace conversion
