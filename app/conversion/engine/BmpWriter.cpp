/*
 * Writes BMP files through clsBMPJoin: open writes the head for the drawn picture's size, each
 * drawn text row is appended as it arrives, and finish corrects the stored height after a stop.
 */
#include "conversion/engine/BmpWriter.h"

#include <limits>

namespace conversion {

BmpWriter::BmpWriter(const WriterContext &context) : DrawnArtWriter(context) {}

BmpWriter::~BmpWriter() = default;

bool BmpWriter::open(QFileDevice &)
{
    if (!prepareCells())
        return false;
    // The head stores the height as a signed 32-bit number.
    if (pictureHeight() > std::numeric_limits<std::int32_t>::max()) {
        tooLarge_ = true;
        return false;
    }
    opened_ =
        join_.WriteBMPHeadInformation(request().OutputPath, pictureWidth(), static_cast<std::int32_t>(pictureHeight()));
    tooLarge_ = !opened_ && stride() * pictureHeight() > std::numeric_limits<std::uint32_t>::max();
    return opened_;
}

void BmpWriter::writeTextRow(const QByteArray &bottomUpLines)
{
    // The row was drawn straight into the file's layout, which is what
    // GetImageMapData would read back from a drawn surface.
    join_.WriteBMPMapData(bottomUpLines);
}

void BmpWriter::finish(int rowsDone)
{
    // Each picture row draws pictureHeight() / height lines: 1000 lines for 100 rows is 10 per
    // row, so a stop after 40 rows records 400.
    if (rowsDone < context().height)
        join_.RewriteBMPHeight(static_cast<std::int32_t>(pictureHeight() / context().height * rowsDone));
    join_.WriteBMPEnd();
    releaseSurface();
}

bool BmpWriter::close()
{
    join_.WriteBMPEnd();
    return opened_ && !join_.hadErrors();
}

QString BmpWriter::errorString() const
{
    if (!sizeError().isEmpty())
        return sizeError();
    if (tooLarge_)
        return QStringLiteral("the picture is too large for a BMP file");
    return join_.errorString();
}

} // namespace conversion
