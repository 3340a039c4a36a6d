/*
 * An in-memory RGB32 drawing surface. Each Surface owns a QImage and registers itself under a
 * fresh integer handle that fromHandle looks up. It offers pixel, rectangle, text and
 * block-transfer operations, with raster operations applied to the colour bits only. Colours pass
 * through toRgb and toColor at the boundary, and operations that change pixels call markChanged.
 * Loaded or assigned pictures become RGB32 with transparency flattened onto the back colour, and
 * transfers clip to both images instead of refusing coordinates outside them.
 */
#include <platform/Surface.h>

#include <platform/Fonts.h>
#include <platform/PictureRead.h>

#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// Handles count up and are never handed out twice, so a stale handle finds
// nothing instead of some newer surface.
struct Registry {
    // Guards both members; construction, destruction and lookup all lock it.
    std::mutex mutex;
    std::unordered_map<std::int32_t, Surface *> surfaces;
    // Starts at 1, so 0 is never a handle.
    std::int32_t next = 1;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Forced into every combined pixel, so results stay opaque.
constexpr QRgb kOpaque = 0xFF000000u;

QImage blankImage(int width, int height, int color)
{
    // Negative sizes clamp to 0 and give a null image, which is left unfilled.
    QImage image(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(Surface::toRgb(color));
    return image;
}

// Pictures with transparency (icons, some GIFs) show the background colour
// through their transparent parts, as a picture box does.
QImage toSurfaceFormat(const QImage &image, int backColor)
{
    // Already in surface format, so it is returned as is, sharing its pixels.
    if (image.format() == QImage::Format_RGB32)
        return image;
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    // Transparent pictures are drawn over a blank image of the back colour.
    QImage out = blankImage(image.width(), image.height(), backColor);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    return out;
}

QStringList splitLines(const QString &text)
{
    QString normalized = text;
    // "\r\n" is replaced first so it counts as one break; a trailing break leaves an empty last
    // line, which textHeight counts.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normalized.split(QLatin1Char('\n'));
}

// The raster operations on the colour bits; the alpha byte stays opaque.
template <typename Op>
void combineRow(QRgb *dst, const QRgb *src, int n, Op op)
{
    for (int i = 0; i < n; ++i)
        dst[i] = kOpaque | (op(dst[i], src[i]) & 0x00FFFFFFu);
}

void applyRow(QRgb *dst, const QRgb *src, int n, RasterOp op)
{
    switch (op) {
    case RasterOp::SrcCopy:
        // memmove, so overlapping rows are copied correctly.
        std::memmove(dst, src, sizeof(QRgb) * static_cast<std::size_t>(n));
        break;
    case RasterOp::SrcAnd:
        combineRow(dst, src, n, [](QRgb d, QRgb s) { return d & s; });
        break;
    case RasterOp::SrcPaint:
        combineRow(dst, src, n, [](QRgb d, QRgb s) { return d | s; });
        break;
    case RasterOp::SrcInvert:
        combineRow(dst, src, n, [](QRgb d, QRgb s) { return d ^ s; });
        break;
    case RasterOp::NotSrcCopy:
        // NotSrcCopy ignores the destination and DstInvert ignores the source.
        combineRow(dst, src, n, [](QRgb, QRgb s) { return ~s; });
        break;
    case RasterOp::DstInvert:
        combineRow(dst, src, n, [](QRgb d, QRgb) { return ~d; });
        break;
    }
}

bool knownOp(RasterOp op)
{
    switch (op) {
    case RasterOp::SrcCopy:
    case RasterOp::SrcAnd:
    case RasterOp::SrcPaint:
    case RasterOp::SrcInvert:
    case RasterOp::NotSrcCopy:
    case RasterOp::DstInvert:
        return true;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

// Shrinks a w × h block at d (in a dw × dh image) and s (in a sw × sh image)
// to the part inside both images. False when nothing is left.
bool clipBlock(int &dx, int &dy, int &sx, int &sy, int &w, int &h, int dw, int dh, int sw, int sh)
{
    auto clipAxis = [](int &d, int &s, int &len, int dLimit, int sLimit) {
        // Both starts move by the larger negative overshoot so they stay aligned, and then the
        // length is cut to what fits in both: d=-3, s=1, len=10 with limits 8 and 20 gives d=0,
        // s=4, and len=min(7, 8, 16)=7.
        const int shiftD = std::max(0, -d);
        const int shiftS = std::max(0, -s);
        const int shift = std::max(shiftD, shiftS);
        d += shift;
        s += shift;
        len -= shift;
        len = std::min({len, dLimit - d, sLimit - s});
        return len > 0;
    };
    return clipAxis(dx, sx, w, dw, sw) && clipAxis(dy, sy, h, dh, sh);
}

// Copies a w × h block of src at (sx, sy) onto dst at (dx, dy) with a
// raster operation, clipped to both images. False when nothing changed.
bool blitImage(QImage &dst, int dx, int dy, int w, int h, const QImage &src, int sx, int sy, RasterOp op)
{
    if (!knownOp(op) || dst.isNull())
        return false;
    if (op == RasterOp::DstInvert) {
        // No source involved: only the destination clips.
        int ox = 0;
        int oy = 0;
        // A source limit this large never binds, so only the destination clips.
        if (!clipBlock(dx, dy, ox, oy, w, h, dst.width(), dst.height(), INT_MAX / 2, INT_MAX / 2))
            return false;
        for (int row = 0; row < h; ++row) {
            // After clipping, every row and column lies inside dst.
            QRgb *line = reinterpret_cast<QRgb *>(dst.scanLine(dy + row)) + dx;
            applyRow(line, line, w, op);
        }
        return true;
    }
    if (src.isNull() || !clipBlock(dx, dy, sx, sy, w, h, dst.width(), dst.height(), src.width(), src.height()))
        return false;
    // When src is dst the first write detaches dst, so the block is read
    // from the untouched pixels even where source and target overlap.
    const QImage source = src;
    for (int row = 0; row < h; ++row) {
        QRgb *to = reinterpret_cast<QRgb *>(dst.scanLine(dy + row)) + dx;
        const QRgb *from = reinterpret_cast<const QRgb *>(source.constScanLine(sy + row)) + sx;
        applyRow(to, from, w, op);
    }
    return true;
}

// Source coordinate sampled by destination offset i of a length-d run
// that maps onto a length-s run: the source pixel under the centre.
int nearestSource(int start, qint64 i, int s, int d)
{
    // Samples the source pixel under each destination pixel's centre: s=2, d=4 maps i=0..3 to
    // offsets 0, 0, 1, 1; 64-bit arithmetic keeps (2i+1)·s from overflowing.
    return start + static_cast<int>((2 * i + 1) * s / (2 * qint64(d)));
}

bool stretchNearest(QImage &dst, int dx, int dy, int dw, int dh, const QImage &src, int sx, int sy, int sw, int sh,
                    RasterOp op)
{
    // Destination columns whose source column lies inside src; sampling is
    // monotonic, so they form one run.
    int left = std::max(0, dx);
    // Computed in 64 bits, so dx + dw cannot overflow.
    int right = static_cast<int>(std::min<qint64>(qint64(dx) + dw, dst.width()));
    // Drops columns whose source falls left of the image (negative sx) or past its right edge.
    while (left < right && nearestSource(sx, left - dx, sw, dw) < 0)
        ++left;
    while (left < right && nearestSource(sx, right - 1 - dx, sw, dw) >= src.width())
        --right;
    const int top = std::max(0, dy);
    const int bottom = static_cast<int>(std::min<qint64>(qint64(dy) + dh, dst.height()));
    if (left >= right || top >= bottom)
        return false;
    // Source columns are worked out once per call and reused for every row.
    std::vector<int> columns(static_cast<std::size_t>(right - left));
    for (int x = left; x < right; ++x)
        columns[static_cast<std::size_t>(x - left)] = nearestSource(sx, x - dx, sw, dw);
    std::vector<QRgb> sampled(columns.size());
    const QImage source = src; // see blitImage: reads stay on the old pixels
    bool changed = false;
    for (int y = top; y < bottom; ++y) {
        // Rows whose source lies outside src are skipped, leaving those destination rows as they
        // were.
        const int srcY = nearestSource(sy, y - dy, sh, dh);
        if (srcY < 0 || srcY >= source.height())
            continue;
        const QRgb *from = reinterpret_cast<const QRgb *>(source.constScanLine(srcY));
        for (std::size_t i = 0; i < columns.size(); ++i)
            sampled[i] = from[columns[i]];
        // The sampled row goes through applyRow, so raster operations behave as in bitBlt.
        applyRow(reinterpret_cast<QRgb *>(dst.scanLine(y)) + left, sampled.data(), static_cast<int>(sampled.size()),
                 op);
        changed = true;
    }
    return changed;
}

} // namespace

// A new surface is white and starts with the default font.
Surface::Surface(int width, int height) : image_(blankImage(width, height, 0xFFFFFF))
{
    setFont(QStringLiteral("MS Sans Serif"), 8.25);
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    // The handle is taken and registered under the same lock, so two surfaces never share one.
    handle_ = r.next++;
    r.surfaces.emplace(handle_, this);
}

Surface::~Surface()
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    // Unregistered here, so later lookups of this handle return null.
    r.surfaces.erase(handle_);
}

Surface *Surface::fromHandle(std::int32_t handle)
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    const auto it = r.surfaces.find(handle);
    // The registry does not own surfaces; the caller gets a plain pointer.
    return it == r.surfaces.end() ? nullptr : it->second;
}

void Surface::resize(int width, int height)
{
    // The new size is filled with the back colour, and the old pixels are kept at the top-left
    // overlap, cropped when the surface shrinks.
    QImage resized = blankImage(width, height, backColor_);
    const int w = std::min(resized.width(), image_.width());
    const int h = std::min(resized.height(), image_.height());
    for (int y = 0; y < h; ++y)
        std::memcpy(resized.scanLine(y), image_.constScanLine(y), sizeof(QRgb) * static_cast<std::size_t>(w));
    image_ = std::move(resized);
    markChanged();
}

QImage Surface::decode(const QString &path, int backColor)
{
    QImageReader reader(path);
    // The format is chosen from the bytes rather than the file name.
    reader.setDecideFormatFromContent(true);
    // A damaged picture is refused like an unreadable one, never shown
    // half gray.
    bool damaged = false;
    const QImage loaded = readPicture(reader, damaged);
    // The back colour is masked to its 24 colour bits before flattening.
    return loaded.isNull() ? QImage() : toSurfaceFormat(loaded, backColor & 0xFFFFFF);
}

bool Surface::load(const QString &path)
{
    // On failure the current image stays untouched.
    QImage loaded = decode(path, backColor_);
    if (loaded.isNull())
        return false;
    image_ = std::move(loaded);
    markChanged();
    return true;
}

void Surface::setImage(const QImage &image)
{
    // A null picture leaves the surface null, and most drawing calls then do nothing.
    image_ = image.isNull() ? QImage() : toSurfaceFormat(image, backColor_);
    markChanged();
}

void Surface::setFont(const QString &name, double points, bool bold, bool italic)
{
    Fonts::installSubstitutions();
    // An empty name falls back to "System", which installSubstitutions maps to installed families.
    fontName_ = name.isEmpty() ? QStringLiteral("System") : name;
    fontSize_ = points;
    // fontSize_ keeps the points as given; make() derives the pixel size from them.
    font_ = Fonts::make(fontName_, points, bold, italic);
    // Whole-pixel advances, as a Windows device context measures them, so
    // that n characters of a fixed-pitch font are n times one wide.
    font_.setHintingPreference(QFont::PreferFullHinting);
    // Reapplies the current antialiasing choice, so it survives font changes.
    font_.setStyleStrategy(antialias_ ? QFont::PreferDefault : QFont::NoAntialias);
}

void Surface::setTextAntialiasing(bool on)
{
    antialias_ = on;
    // Only the style strategy changes; the font is not rebuilt.
    font_.setStyleStrategy(on ? QFont::PreferDefault : QFont::NoAntialias);
}

void Surface::clear()
{
    if (!image_.isNull())
        image_.fill(toRgb(backColor_));
    // Also resets the print position to the top-left corner.
    currentX_ = 0;
    currentY_ = 0;
    markChanged();
}

int Surface::pixel(int x, int y) const
{
    // Returns -1 for coordinates outside the image.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return -1;
    return toColor(reinterpret_cast<const QRgb *>(image_.constScanLine(y))[x]);
}

void Surface::setPixel(int x, int y, int color)
{
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return;
    reinterpret_cast<QRgb *>(image_.scanLine(y))[x] = toRgb(color);
    markChanged();
}

void Surface::fillRect(int x, int y, int width, int height, int color)
{
    const int left = std::max(0, x);
    const int top = std::max(0, y);
    // 64-bit sums, so huge widths or heights cannot overflow before clipping.
    const int right = static_cast<int>(std::min<qint64>(qint64(x) + width, image_.width()));
    const int bottom = static_cast<int>(std::min<qint64>(qint64(y) + height, image_.height()));
    if (left >= right || top >= bottom)
        return;
    const QRgb rgb = toRgb(color);
    for (int row = top; row < bottom; ++row) {
        QRgb *line = reinterpret_cast<QRgb *>(image_.scanLine(row));
        std::fill(line + left, line + right, rgb);
    }
    markChanged();
}

void Surface::drawText(int x, int y, const QString &text)
{
    if (image_.isNull() || text.isEmpty())
        return;
    const QFontMetrics metrics(font_);
    // y is the top of the text; each line's baseline is one font height below the previous one,
    // starting at y plus the ascent.
    const int step = metrics.height();
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing, antialias_);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(toRgb(foreColor_)));
    // Only the glyphs are painted; the pixels behind them stay as they were.
    painter.setBackgroundMode(Qt::TransparentMode);
    int baseline = y + metrics.ascent();
    for (const QString &line : splitLines(text)) {
        // Empty lines are not drawn but still move down one line.
        if (!line.isEmpty())
            painter.drawText(x, baseline, line);
        baseline += step;
    }
    painter.end();
    markChanged();
}

void Surface::print(const QString &text)
{
    // Draws at the rounded current position, then moves to column 0 below the text: "a\n" counts
    // two lines, so it moves down two line heights.
    drawText(static_cast<int>(std::lround(currentX_)), static_cast<int>(std::lround(currentY_)), text);
    currentX_ = 0;
    currentY_ += textHeight(text);
}

int Surface::textWidth(const QString &text) const
{
    const QFontMetrics metrics(font_);
    int widest = 0;
    for (const QString &line : splitLines(text))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int Surface::textHeight(const QString &text) const { return static_cast<int>(splitLines(text).size()) * lineHeight(); }

int Surface::lineHeight() const { return QFontMetrics(font_).height(); }

void Surface::bitBlt(int dx, int dy, int w, int h, const Surface &src, int sx, int sy, RasterOp op)
{
    // src may be this same surface; blitImage reads from a shared copy of the pixels.
    if (blitImage(image_, dx, dy, w, h, src.image_, sx, sy, op))
        markChanged();
}

void Surface::stretchBlt(int dx, int dy, int dw, int dh, const Surface &src, int sx, int sy, int sw, int sh,
                         RasterOp op, bool smooth)
{
    // Unlike bitBlt, any non-positive size does nothing at all, so there is no mirroring.
    if (!knownOp(op) || image_.isNull() || src.image_.isNull() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    if (smooth) {
        // Smooth mode crops, scales with Qt, flattens any alpha, then blits at full size; parts of
        // the source rectangle outside the image come out as zero pixels.
        const QImage scaled = toSurfaceFormat(
            src.image_.copy(sx, sy, sw, sh).scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            backColor_);
        if (blitImage(image_, dx, dy, dw, dh, scaled, 0, 0, op))
            markChanged();
        return;
    }
    // Nearest mode samples src directly, without building a scaled copy.
    if (stretchNearest(image_, dx, dy, dw, dh, src.image_, sx, sy, sw, sh, op))
        markChanged();
}

} // namespace platform
