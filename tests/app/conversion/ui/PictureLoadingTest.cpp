#include "ImgConvWindowFixture.h"
#include "OrientedJpeg.h"

#include <platform/Surface.h>

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <functional>

using namespace conversion;
using namespace conversion::testing;

namespace {

// Colours, a gradient and (where the format keeps it) see-through parts,
// which a surface shows on its background colour.
QImage sample(int width, int height, bool alpha)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int a = alpha ? (x * 255 / (width - 1)) : 255;
            image.setPixel(x, y, qRgba((x * 37) & 0xFF, y * 255 / height, (x ^ y) * 9 & 0xFF, a));
        }
    return image;
}

QByteArray bytes(std::initializer_list<unsigned char> list)
{
    return QByteArray(reinterpret_cast<const char *>(list.begin()), static_cast<qsizetype>(list.size()));
}

// Two frames of 1 x 1: the first see-through, the second green.
QByteArray transparentFirstFrameGif()
{
    return bytes(
        {'G',  'I',  'F',  '8',  '9',  'a',  1,    0, 1, 0, 0x80, 0,    0,    0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x21,
         0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, // index 0 is see-through
         0x2C, 0,    0,    0,    0,    1,    0,    1, 0, 0, 0x02, 0x02, 0x44, 0x01, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x2C, 0,    0,    0,    0, 1, 0, 1,    0,    0,    0x02, 0x02, 0x4C, 0x01, 0x00, 0x3B});
}

void writeBytes(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

QString droppedInto(QWidget &target, const QString &path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return path;
}

} // namespace

// Decoded away from the window's thread, every kind of picture the window
// opens ends up as a surface loading the file itself has it.
TEST_F(ImgConvWindowTest, PicturesLoadAsTheSurfaceReadsThem)
{
    const struct {
        const char *name;
        std::function<void(const QString &)> write;
    } cases[] = {
        {"photo.jpg", [](const QString &p) { ASSERT_TRUE(sample(61, 47, false).save(p, "JPG", 85)); }},
        {"plain.bmp", [](const QString &p) { ASSERT_TRUE(sample(33, 20, false).save(p, "BMP")); }},
        {"alpha.png", [](const QString &p) { ASSERT_TRUE(sample(40, 25, true).save(p, "PNG")); }},
        {"alpha.ico", [](const QString &p) { ASSERT_TRUE(sample(32, 32, true).save(p, "ICO")); }},
        {"frames.gif", [](const QString &p) { writeBytes(p, transparentFirstFrameGif()); }},
    };
    for (const auto &picture : cases) {
        SCOPED_TRACE(picture.name);
        const QString path = pathInTestRoot(QString::fromLatin1(picture.name));
        picture.write(path);
        platform::Surface expected;
        ASSERT_TRUE(expected.load(path));
        openPicture(path);
        EXPECT_EQ(window->picture().image(), expected.image());
        EXPECT_EQ(window->CurrentFileWidth, expected.width());
        EXPECT_EQ(window->CurrentFileHeight, expected.height());
        EXPECT_EQ(c().txtInputFile->text(), path);
        EXPECT_TRUE(c().Btn[kBtnImageEditor]->isEnabled());
        EXPECT_TRUE(c().cmdOpen->isEnabled());
    }
    EXPECT_TRUE(ui->messages().empty());
}

// A camera's photo stored on its side opens the way viewers show it: its
// size and its picture turned as its orientation says.
TEST_F(ImgConvWindowTest, ARotatedPhotoOpensAsViewersShowIt)
{
    const QString path = pathInTestRoot(QStringLiteral("sideways.jpg"));
    writeBytes(path, testsupport::OrientedJpeg(testsupport::QuadrantPicture(64, 32), 6));
    openPicture(path);
    EXPECT_EQ(window->CurrentFileWidth, 32);
    EXPECT_EQ(window->CurrentFileHeight, 64);
    ASSERT_EQ(window->picture().image().size(), QSize(32, 64));
    EXPECT_EQ(testsupport::QuadrantsOf(window->picture().image()), testsupport::ViewedOrientations()[5].quadrants);
    EXPECT_TRUE(ui->messages().empty());
}

// While a 20-megapixel photo decodes the event loop turns (timers fire,
// the window repaints), but nothing that would load another picture or use
// this one can start; afterwards the window is as a quick load leaves it.
TEST_F(ImgConvWindowTest, TheWindowKeepsAnsweringWhileABigPictureLoads)
{
    const QString big = pathInTestRoot(QStringLiteral("big.jpg"));
    {
        QImage image(5000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(x & 0xFF, y & 0xFF, (x + y) >> 5 & 0xFF);
        }
        ASSERT_TRUE(image.save(big, "JPG", 90));
    }
    const QString small = writePicture(QStringLiteral("small.bmp"), 6, 4);
    openPicture(small);
    setOutput(pathInTestRoot(QStringLiteral("big.html")));
    ASSERT_TRUE(c().Btn[kBtnConvert]->isEnabled());

    int ticks = 0;
    int ticksWhileLoading = 0;
    bool lockedWhileLoading = true;
    QString statusWhileLoading;
    // A zero timer ticks once per turn of the event loop, however fast the
    // machine decodes.
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        if (!window->loadingPicture())
            return;
        if (++ticksWhileLoading == 1)
            droppedInto(*window, small);
        lockedWhileLoading = lockedWhileLoading && !c().cmdOpen->isEnabled() && !c().Btn[kBtnConvert]->isEnabled() &&
                             !c().Btn[kBtnImageEditor]->isEnabled();
        statusWhileLoading = c().lblState->text();
    });
    timer.start();
    openPicture(big);
    timer.stop();

    // Generous: a synchronous decode lets no tick through at all.
    EXPECT_GE(ticksWhileLoading, 3) << ticks;
    EXPECT_TRUE(lockedWhileLoading);
    EXPECT_EQ(statusWhileLoading, QStringLiteral("Loading …"));
    EXPECT_EQ(c().lblState->text(), QStringLiteral("State:Idle :)"));
    EXPECT_FALSE(window->loadingPicture());
    EXPECT_EQ(c().txtInputFile->text(), big); // the drop waited, and was refused
    EXPECT_EQ(window->CurrentFileWidth, 5000);
    EXPECT_EQ(window->CurrentFileHeight, 4000);
    EXPECT_EQ(window->picture().width(), 5000);
    for (QPushButton *button : {c().cmdOpen, c().Btn[kBtnConvert], c().Btn[kBtnImageEditor]})
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    EXPECT_TRUE(ui->messages().empty());
}
