#pragma once

// A picture surface: an image in pixels that keeps what is drawn on it, with
// a background colour, a text colour, a font and a drawing position. Every
// surface has a small integer handle so that code which passes pictures as
// numbers (the DIB image class) can find it.

#include <platform/Export.h>
#include <platform/Colour.h>

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>

namespace platform {

// Raster operations of block copies, with their Windows codes.
enum class RasterOp : std::uint32_t {
    SrcCopy = 0x00CC0020,    // dest = src
    SrcAnd = 0x008800C6,     // dest = dest AND src
    SrcPaint = 0x00EE0086,   // dest = dest OR src
    SrcInvert = 0x00660046,  // dest = dest XOR src
    NotSrcCopy = 0x00330008, // dest = NOT src
    DstInvert = 0x00550009,  // dest = NOT dest
};

class PLATFORM_EXPORT Surface {
public:
    explicit Surface(int width = 1, int height = 1);
    ~Surface();
    Surface(const Surface &) = delete;
    Surface &operator=(const Surface &) = delete;

    std::int32_t handle() const { return handle_; }
    // nullptr for an unknown or destroyed surface.
    static Surface *fromHandle(std::int32_t handle);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    // Keeps the pixels that still fit; new area in the background colour.
    void resize(int width, int height);

    // JPG, BMP, GIF (first frame), ICO (largest image). Replaces image and
    // size; false (surface unchanged) when the file cannot be read.
    bool load(const QString &path);
    // The picture load() would take, in the surface format, with
    // transparent parts on backColor; null when the file cannot be read.
    // Touches no surface, so any thread may call it.
    static QImage decode(const QString &path, int backColor);
    // The pixels, always QImage::Format_RGB32. Call markChanged() after
    // writing through image().
    const QImage &image() const { return image_; }
    QImage &image() { return image_; }
    void setImage(const QImage &image);

    // Colours are 0x00BBGGRR.
    int backColor() const { return backColor_; }
    void setBackColor(int color) { backColor_ = color & 0xFFFFFF; }
    int foreColor() const { return foreColor_; }
    void setForeColor(int color) { foreColor_ = color & 0xFFFFFF; }

    // Size in points at 96 dpi.
    void setFont(const QString &name, double points, bool bold = false, bool italic = false);
    QString fontName() const { return fontName_; }
    double fontSize() const { return fontSize_; }
    bool fontBold() const { return font_.bold(); }
    bool fontItalic() const { return font_.italic(); }
    const QFont &font() const { return font_; }
    // Glyph smoothing is on by default; ink counts need it off.
    void setTextAntialiasing(bool on);
    bool textAntialiasing() const { return antialias_; }

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // Whole surface to the background colour; drawing position to (0, 0).
    void clear();
    // -1 outside the surface.
    int pixel(int x, int y) const;
    void setPixel(int x, int y, int color);
    // Clipped to the surface.
    void fillRect(int x, int y, int width, int height, int color);

    // Draws text with its top-left corner at (x, y) in the text colour,
    // leaving the background around the glyphs as it was. CR LF, CR or LF
    // start a new line one line height lower.
    void drawText(int x, int y, const QString &text);
    // Draws at the drawing position, then moves it to the start of the
    // next line (x = 0, y + text height).
    void print(const QString &text);
    // Pixel width of the widest line; height = lines × line height.
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;
    int lineHeight() const;

    // Block copy of src's rectangle (sx, sy, w, h) to (dx, dy), clipped.
    void bitBlt(int dx, int dy, int w, int h, const Surface &src, int sx, int sy, RasterOp op = RasterOp::SrcCopy);
    // Copy that scales src's rectangle to the destination rectangle:
    // nearest neighbour, or a smoothing filter when smooth is set.
    void stretchBlt(int dx, int dy, int dw, int dh, const Surface &src, int sx, int sy, int sw, int sh,
                    RasterOp op = RasterOp::SrcCopy, bool smooth = false);

    // Grows on every change; views repaint when it moves.
    std::uint64_t revision() const { return revision_; }
    void markChanged() { ++revision_; }

    static int toColor(QRgb rgb) { return Colour::fromQColor(QColor(rgb)).toBgr(); }
    static QRgb toRgb(int color)
    {
        const Colour c = Colour::fromBgr(color);
        return qRgb(c.r, c.g, c.b);
    }

private:
    std::int32_t handle_;
    QImage image_;
    int backColor_ = 0xFFFFFF;
    int foreColor_ = 0;
    QString fontName_;
    double fontSize_ = 8.25;
    QFont font_;
    bool antialias_ = true;
    double currentX_ = 0;
    double currentY_ = 0;
    std::uint64_t revision_ = 0;
};

} // namespace platform
