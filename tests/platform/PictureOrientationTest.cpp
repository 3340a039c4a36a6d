// Pictures come in as viewers show them: a camera's JPEG is turned and
// mirrored as its EXIF orientation says, by the one routine that reads
// pictures for every window and tool.

#include <platform/PictureRead.h>
#include <platform/Surface.h>
#include <platform/testing/TestEnvironment.h>

#include "OrientedJpeg.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using testsupport::OrientedJpeg;
using testsupport::QuadrantPicture;
using testsupport::QuadrantsOf;

TEST(PictureOrientation, EveryOrientationIsShownAsViewersShowIt)
{
    const QImage stored = QuadrantPicture(64, 32);
    for (const testsupport::ViewedOrientation &viewed : testsupport::ViewedOrientations()) {
        SCOPED_TRACE(viewed.orientation);
        const QSize shown = viewed.quarterTurn ? QSize(32, 64) : QSize(64, 32);
        QByteArray jpeg = OrientedJpeg(stored, viewed.orientation);
        ASSERT_FALSE(jpeg.isEmpty());

        // The size before reading, as a tool fits the art to it.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        EXPECT_EQ(platform::OrientedSize(reader), shown);
        bool damaged = true;
        const QImage read = platform::readPicture(reader, damaged);
        EXPECT_FALSE(damaged);
        ASSERT_EQ(read.size(), shown);
        EXPECT_EQ(QuadrantsOf(read), viewed.quadrants);

        // A file a window opens.
        const QString path =
            QDir(platform::testing::testRoot()).filePath(QStringLiteral("oriented-%1.jpg").arg(viewed.orientation));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(jpeg), jpeg.size());
        file.close();
        platform::Surface surface;
        ASSERT_TRUE(surface.load(path));
        ASSERT_EQ(surface.image().size(), shown);
        EXPECT_EQ(QuadrantsOf(surface.image()), viewed.quadrants);
    }
}

} // namespace
