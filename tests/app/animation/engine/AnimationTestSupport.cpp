/*
 * Helpers for the animation engine tests. They build paths in the shared test folder, write tiny
 * gray pictures, read whole files back, and construct the recording host with its frame maker made
 * through gmr::create and its image left empty.
 */
#include "AnimationTestSupport.h"

#include <gmr/Create.h>
#include <platform/testing/TestEnvironment.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace animation::testing {

QString pathInTestRoot(const QString &name) { return QDir(platform::testing::testRoot()).filePath(name); }

// The width comes from the first row, so rows must not be empty. Each value v becomes the pixel
// (v, v, v); for example {{0, 255}} gives a 2 × 1 picture, black then white. A failed save is only
// a non-fatal expectation, and the path is still returned.
QString writeGrayPicture(const QString &name, const std::vector<std::vector<int>> &rows)
{
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int v = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            image.setPixel(x, y, qRgb(v, v, v));
        }
    const QString path = pathInTestRoot(name);
    EXPECT_TRUE(image.save(path, "BMP")) << path.toStdString();
    return path;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing page compares the same as
    // an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

RecordingHost::RecordingHost() : maker(gmr::create<gmr::AAM>()) {}

RecordingHost::~RecordingHost() = default;

} // namespace animation::testing
