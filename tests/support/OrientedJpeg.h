#pragma once

// JPEGs as cameras write them: the picture as the sensor saw it, and an
// EXIF orientation tag saying how viewers turn it. Built here, so every
// test knows exactly what the tag says.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QtEndian>

#include <array>

namespace testsupport {

// Quadrant colours far apart, so JPEG loss cannot mistake one for another.
enum class Quadrant { Red, Green, Blue, White };

// w × h: red top left, green top right, blue bottom left, white bottom
// right.
inline QImage QuadrantPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool right = x >= w / 2;
            const bool bottom = y >= h / 2;
            image.setPixel(x, y,
                           bottom ? (right ? qRgb(255, 255, 255) : qRgb(0, 0, 255))
                                  : (right ? qRgb(0, 255, 0) : qRgb(255, 0, 0)));
        }
    return image;
}

inline Quadrant QuadrantOf(QRgb pixel)
{
    const int r = qRed(pixel) > 128;
    const int g = qGreen(pixel) > 128;
    const int b = qBlue(pixel) > 128;
    if (r && g && b)
        return Quadrant::White;
    if (b)
        return Quadrant::Blue;
    return g ? Quadrant::Green : Quadrant::Red;
}

// The quadrants at the centres of a picture's four quarters: top left, top
// right, bottom left, bottom right.
inline std::array<Quadrant, 4> QuadrantsOf(const QImage &picture)
{
    const int w = picture.width();
    const int h = picture.height();
    return {QuadrantOf(picture.pixel(w / 4, h / 4)), QuadrantOf(picture.pixel(3 * w / 4, h / 4)),
            QuadrantOf(picture.pixel(w / 4, 3 * h / 4)), QuadrantOf(picture.pixel(3 * w / 4, 3 * h / 4))};
}

// What a viewer shows of a QuadrantPicture tagged with each EXIF
// orientation 1 to 8: whether it turns a quarter, and its quadrants.
struct ViewedOrientation {
    int orientation;
    bool quarterTurn;
    std::array<Quadrant, 4> quadrants;
};

inline const std::array<ViewedOrientation, 8> &ViewedOrientations()
{
    using Q = Quadrant;
    static const std::array<ViewedOrientation, 8> all = {{
        {1, false, {Q::Red, Q::Green, Q::Blue, Q::White}}, // as stored
        {2, false, {Q::Green, Q::Red, Q::White, Q::Blue}}, // mirrored left to right
        {3, false, {Q::White, Q::Blue, Q::Green, Q::Red}}, // half a turn
        {4, false, {Q::Blue, Q::White, Q::Red, Q::Green}}, // mirrored top to bottom
        {5, true, {Q::Red, Q::Blue, Q::Green, Q::White}},  // transposed
        {6, true, {Q::Blue, Q::Red, Q::White, Q::Green}},  // a quarter turn clockwise
        {7, true, {Q::White, Q::Green, Q::Blue, Q::Red}},  // transverse
        {8, true, {Q::Green, Q::White, Q::Red, Q::Blue}},  // a quarter turn anticlockwise
    }};
    return all;
}

// `stored` as a JPEG whose EXIF says `orientation` (1 to 8): an APP1
// segment with one IFD entry, tag 0x0112, put right after the start marker.
inline QByteArray OrientedJpeg(const QImage &stored, int orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    if (!writer.write(stored))
        return {};
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2A\0\0\0\x08", 8);       // big-endian TIFF, first IFD at 8
    exif += QByteArray("\0\x01", 2);                   // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // orientation, SHORT, one value
    exif += char(0);
    exif += char(orientation);
    exif += QByteArray(2, '\0'); // the value's padding
    exif += QByteArray(4, '\0'); // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    char length[2];
    qToBigEndian<quint16>(quint16(exif.size() + 2), length);
    segment += QByteArray(length, 2) + exif;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace testsupport
