// Draws the shell's pictures (banner, left bar, logos, splash, About header
// and button icons) into PNG files, so that they can be redrawn in one go
// when the palette changes:
//     QT_QPA_PLATFORM=offscreen shell_art app/shell/art
// and their versions of twice the pixels for screens of twice the density
// (NAME@2x.png, the same drawing at a scale of 2):
//     QT_QPA_PLATFORM=offscreen shell_art app/shell/art 2

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

// One palette for every picture.
const QColor kNavy(0x0a, 0x2a, 0x8c);
const QColor kRoyal(0x0b, 0x40, 0xe6); // the splash strip's start colour
const QColor kSky(0x6f, 0x9b, 0xff);
const QColor kIce(0xee, 0xf3, 0xff);
const QColor kMist(0xd5, 0xe1, 0xff);
const QColor kAmber(0xff, 0xb3, 0x19);
const QColor kInk(0x5a, 0x6f, 0xa8);

const char *const kRamp = "@%#*+=-:. ";

QFont font(const char *family, int pixels, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Device pixels per drawn pixel: 1, or 2 for the sharp versions.
int gScale = 1;

// A picture of width × height drawn pixels; a painter on it draws at the
// scale, in the coordinates of the drawn pixels.
QImage canvas(int width, int height)
{
    QImage image(width * gScale, height * gScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(gScale);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// Rows of the darkness ramp, fading from left to right, as texture.
void characterTexture(QPainter &p, const QRect &area, const QColor &colour, int alpha, int pixels)
{
    p.save();
    p.setClipRect(area);
    p.setFont(font("DejaVu Sans Mono", pixels, true));
    const int step = pixels * 6 / 10 + 1;
    const int rampLength = static_cast<int>(qstrlen(kRamp));
    int row = 0;
    for (int y = area.top() + pixels; y < area.bottom() + pixels; y += pixels + 2, ++row) {
        for (int x = area.left(), col = 0; x < area.right(); x += step, ++col) {
            const double fade = double(x - area.left()) / area.width();
            const int wave = (col + row * 3) % 7;
            const int level = qBound(0, int(fade * rampLength) + wave / 3 - 1, rampLength - 1);
            QColor c = colour;
            c.setAlpha(alpha);
            p.setPen(c);
            p.drawText(x, y, QString(QLatin1Char(kRamp[level])));
        }
    }
    p.restore();
}

// The product mark: a rounded amber square holding an "@".
void emblem(QPainter &p, const QRectF &box)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawRoundedRect(box, box.width() * 0.2, box.width() * 0.2);
    p.setPen(kNavy);
    p.setFont(font("DejaVu Sans Mono", int(box.height() * 0.78), true));
    p.drawText(box.translated(0, -box.height() * 0.04), Qt::AlignCenter, QStringLiteral("@"));
    p.restore();
}

void wordmark(QPainter &p, int x, int baseline, int pixels, const QColor &colour, const QColor &taglineColour)
{
    p.setPen(colour);
    p.setFont(font("DejaVu Sans", pixels, true));
    p.drawText(x, baseline, QStringLiteral("Glyphmoor"));
    p.setPen(taglineColour);
    p.setFont(font("DejaVu Sans", qMax(9, pixels * 36 / 100), false));
    p.drawText(x + 2, baseline + pixels * 6 / 10, QStringLiteral("character art workshop"));
}

QImage heading(int width, int height, int textureLeft)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    prepare(p);
    QLinearGradient sky(0, 0, width, 0);
    sky.setColorAt(0, kNavy);
    sky.setColorAt(0.65, kRoyal);
    sky.setColorAt(1, QColor(0x3d, 0x6b, 0xf0));
    p.fillRect(image.rect(), sky);
    characterTexture(p, QRect(textureLeft, 0, width - textureLeft, height - 3), Qt::white, 26, 11);
    emblem(p, QRectF(18, 28, 48, 48));
    wordmark(p, 78, 62, 32, Qt::white, QColor(0xbf, 0xd0, 0xff));
    p.fillRect(QRect(0, height - 3, width, 3), kAmber);
    return image;
}

QImage banner() { return heading(731, 112, 290); }

QImage about() { return heading(330, 112, 250); }

QImage leftBar()
{
    const int width = 172;
    const int height = 411;
    QImage image = canvas(width, height);
    QPainter p(&image);
    prepare(p);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, kIce);
    g.setColorAt(1, kMist);
    p.fillRect(image.rect(), g);
    characterTexture(p, QRect(0, 206, width, 110), kSky, 60, 10);
    p.setPen(kInk);
    p.setFont(font("DejaVu Sans", 9, false));
    p.drawText(QRect(10, 330, 90, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("made with"));
    p.fillRect(QRect(width - 1, 0, 1, height), QColor(0x9d, 0xb4, 0xf0));
    return image;
}

QImage logo()
{
    QImage image = canvas(50, 26);
    QPainter p(&image);
    prepare(p);
    QLinearGradient g(0, 0, 0, 26);
    g.setColorAt(0, kRoyal);
    g.setColorAt(1, kNavy);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 49, 25), 5, 5);
    emblem(p, QRectF(4, 4, 18, 18));
    p.setPen(Qt::white);
    p.setFont(font("DejaVu Sans", 12, true));
    p.drawText(QRect(23, 0, 26, 26), Qt::AlignCenter, QStringLiteral("GM"));
    return image;
}

QImage splash()
{
    QImage image = canvas(207, 146);
    image.fill(Qt::white);
    QPainter p(&image);
    prepare(p);
    characterTexture(p, QRect(0, 90, 207, 36), kSky, 80, 10);
    emblem(p, QRectF(14, 24, 40, 40));
    wordmark(p, 62, 48, 21, kNavy, kInk);
    p.fillRect(QRect(0, 0, 207, 4), kRoyal);
    return image;
}

// A round, faintly lit button face for the banner's icons.
QImage iconFace(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    p.setBrush(QColor(255, 255, 255, 36));
    p.drawEllipse(QRectF(5, 5, size - 10, size - 10));
    return image;
}

QPen glyphPen(double width)
{
    QPen pen(Qt::white, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QImage optionsIcon()
{
    QImage image = iconFace(52);
    QPainter p(&image);
    prepare(p);
    const double knobs[] = {30, 20, 27};
    for (int i = 0; i < 3; ++i) {
        const double y = 18 + i * 8;
        p.setPen(glyphPen(2.5));
        p.drawLine(QPointF(16, y), QPointF(36, y));
        p.setPen(Qt::NoPen);
        p.setBrush(kAmber);
        p.drawEllipse(QPointF(knobs[i], y), 3.5, 3.5);
    }
    return image;
}

QImage letterIcon(const QString &letter)
{
    QImage image = iconFace(52);
    QPainter p(&image);
    prepare(p);
    p.setPen(Qt::white);
    p.setFont(font("DejaVu Serif", 26, true));
    p.drawText(QRect(0, 0, 52, 52), Qt::AlignCenter, letter);
    return image;
}

QImage exitIcon()
{
    QImage image = iconFace(52);
    QPainter p(&image);
    prepare(p);
    p.setPen(glyphPen(3));
    p.drawArc(QRectF(15, 16, 22, 22), 120 * 16, 300 * 16);
    p.setPen(QPen(kAmber, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26, 13), QPointF(26, 26));
    return image;
}

QImage copyIcon()
{
    QImage image = canvas(20, 20);
    QPainter p(&image);
    prepare(p);
    p.setPen(glyphPen(1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 3.5, 9, 11), 1.5, 1.5);
    p.setBrush(kRoyal);
    p.drawRoundedRect(QRectF(7.5, 6.5, 9, 11), 1.5, 1.5);
    return image;
}

QImage favoriteIcon()
{
    QImage image = canvas(20, 20);
    QPainter p(&image);
    prepare(p);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 ? 3.8 : 8.5;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(10 + radius * std::cos(angle), 10.6 + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kAmber);
    p.drawPath(star);
    return image;
}

bool save(const QImage &image, const QString &folder, const char *name)
{
    const QString suffix = gScale == 1 ? QString() : QStringLiteral("@%1x").arg(gScale);
    const QString path = folder + QLatin1Char('/') + QLatin1String(name) + suffix + QStringLiteral(".png");
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    gScale = argc > 2 ? qBound(1, QString::fromLocal8Bit(argv[2]).toInt(), 4) : 1;
    bool ok = save(banner(), folder, "banner");
    ok = save(leftBar(), folder, "leftbar") && ok;
    ok = save(logo(), folder, "logo") && ok;
    ok = save(splash(), folder, "splash") && ok;
    ok = save(about(), folder, "aboutbox") && ok;
    ok = save(optionsIcon(), folder, "options") && ok;
    ok = save(letterIcon(QStringLiteral("?")), folder, "help") && ok;
    ok = save(letterIcon(QStringLiteral("i")), folder, "about") && ok;
    ok = save(exitIcon(), folder, "exit") && ok;
    ok = save(copyIcon(), folder, "copy") && ok;
    ok = save(favoriteIcon(), folder, "favorite") && ok;
    return ok ? 0 : 1;
}
