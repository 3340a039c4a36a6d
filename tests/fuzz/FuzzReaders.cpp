// The small readers of files a user may be handed: add-in descriptions, the
// Free Draw text import, the animation maker's image lists and style files.
// Any bytes read without a fault, and an image list read back from what was
// written from it is the same list.

#include "FuzzSupport.h"

#include "addins/engine/AddInFile.h"
#include "animation/engine/ImageListFile.h"
#include "animation/engine/StyleFile.h"
#include "freedraw/engine/CanvasText.h"

#include <platform/Cp936.h>

#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::startQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = platform::cp936::decode(bytes);

    addins::AddInFile::Parse(text.split(u'\n'), QStringLiteral("/opt/addins"));
    if (text.size() <= 4096) // the import's table grows with width times height
        freedraw::PlanImport(text);

    const QString path = fuzz::scratchFolder() + QStringLiteral("/fuzz.list");
    writeFile(path, bytes);
    animation::TextAreaStyle style;
    animation::StyleFile::read(path, style);
    if (const std::optional<QStringList> list = animation::ImageListFile::read(path)) {
        if (!animation::ImageListFile::write(path, *list))
            std::abort();
        if (animation::ImageListFile::read(path) != list)
            std::abort();
    }
    return 0;
}
