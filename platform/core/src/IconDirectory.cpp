#include <platform/IconDirectory.h>

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

constexpr qint64 kHeaderSize = 6;
constexpr qint64 kEntrySize = 16;
const QByteArray kPngSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");

quint32 le32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

// Width times height from the first bytes of an entry's picture: a PNG's
// IHDR chunk or a DIB header (whose height counts the mask too); -1 when
// neither.
qint64 pictureArea(const QByteArray &head)
{
    if (head.size() >= 24 && head.startsWith(kPngSignature)) {
        const qint64 w = qFromBigEndian<quint32>(head.constData() + 16);
        const qint64 h = qFromBigEndian<quint32>(head.constData() + 20);
        return w * h;
    }
    if (head.size() >= 12 && le32(head.constData()) == 12) { // OS/2 core header
        const qint64 w = qFromLittleEndian<quint16>(head.constData() + 4);
        const qint64 h = qFromLittleEndian<quint16>(head.constData() + 6);
        return w * (h / 2);
    }
    if (head.size() >= 12 && le32(head.constData()) >= 40) {
        const qint64 w = std::abs(qFromLittleEndian<qint32>(head.constData() + 4));
        const qint64 h = std::abs(qint64(qFromLittleEndian<qint32>(head.constData() + 8)));
        return w * (h / 2);
    }
    return -1;
}

} // namespace

namespace {

std::vector<int> entriesLargestFirst(QIODevice &device, qint64 start)
{
    if (!device.seek(start))
        return {};
    const QByteArray header = device.read(kHeaderSize);
    if (header.size() < kHeaderSize || qFromLittleEndian<quint16>(header.constData()) != 0)
        return {};
    const quint16 type = qFromLittleEndian<quint16>(header.constData() + 2);
    if (type != 1 && type != 2)
        return {};
    const int count = std::min<int>(qFromLittleEndian<quint16>(header.constData() + 4), kMaxIconEntries);
    const QByteArray directory = device.read(kEntrySize * count);

    std::vector<std::pair<qint64, int>> sized; // (area, entry)
    for (int i = 0; i < count && (i + 1) * kEntrySize <= directory.size(); ++i) {
        const quint32 offset = le32(directory.constData() + i * kEntrySize + 12);
        if (!device.seek(start + offset))
            continue;
        const qint64 area = pictureArea(device.read(24));
        if (area > 0)
            sized.emplace_back(area, i);
    }
    std::stable_sort(sized.begin(), sized.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<int> order;
    order.reserve(sized.size());
    for (const auto &entry : sized)
        order.push_back(entry.second);
    return order;
}

} // namespace

std::vector<int> iconEntriesLargestFirst(QIODevice &device)
{
    if (!device.isOpen() || device.isSequential())
        return {};
    const qint64 start = device.pos();
    std::vector<int> order = entriesLargestFirst(device, start);
    device.seek(start);
    return order;
}

QImage readLargestIcon(QImageReader &reader)
{
    constexpr std::size_t kMaxDecodes = 4;
    QIODevice *device = reader.device();
    const std::vector<int> order = device ? iconEntriesLargestFirst(*device) : std::vector<int>();
    if (order.empty())
        return reader.read();
    for (std::size_t i = 0; i < order.size() && i < kMaxDecodes; ++i) {
        if (!reader.jumpToImage(order[i]))
            continue;
        QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    return {};
}

} // namespace platform
