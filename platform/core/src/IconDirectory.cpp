#include <platform/IconDirectory.h>

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr qint64 kHeaderSize = 6;
constexpr qint64 kEntrySize = 16;
constexpr qint64 kHeadSize = 24; // enough of a picture for its size
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Reads exactly `size` bytes into a buffer of our own (a fixed array keeps
// every later read inside it); false when the device has fewer.
template <std::size_t N>
bool readExactly(QIODevice &device, std::array<char, N> &buffer, qint64 size = N)
{
    return size <= qint64(N) && device.read(buffer.data(), size) == size;
}

// Width times height from the first bytes of an entry's picture: a PNG's
// IHDR chunk or a DIB header (whose height counts the mask too); -1 when
// neither.
qint64 pictureArea(const std::array<char, kHeadSize> &head)
{
    const char *p = head.data();
    // Sides are cut to 31 bits (as PNG allows), so their product fits.
    constexpr quint32 kMaxSide = 0x7FFFFFFF;
    if (std::memcmp(p, kPngSignature, 8) == 0)
        return qint64(std::min(qFromBigEndian<quint32>(p + 16), kMaxSide)) *
               std::min(qFromBigEndian<quint32>(p + 20), kMaxSide);
    const quint32 headerSize = qFromLittleEndian<quint32>(p);
    if (headerSize == 12) // OS/2 core header
        return qint64(qFromLittleEndian<quint16>(p + 4)) * (qFromLittleEndian<quint16>(p + 6) / 2);
    if (headerSize >= 40) {
        const qint64 w = std::abs(qint64(qFromLittleEndian<qint32>(p + 4)));
        const qint64 h = std::abs(qint64(qFromLittleEndian<qint32>(p + 8)));
        return w * (h / 2);
    }
    return -1;
}

std::vector<int> entriesLargestFirst(QIODevice &device, qint64 start)
{
    std::array<char, kHeaderSize> header;
    if (!device.seek(start) || !readExactly(device, header) || qFromLittleEndian<quint16>(header.data()) != 0)
        return {};
    const quint16 type = qFromLittleEndian<quint16>(header.data() + 2);
    if (type != 1 && type != 2)
        return {};
    const int count = std::min<int>(qFromLittleEndian<quint16>(header.data() + 4), kMaxIconEntries);
    std::array<char, kEntrySize * kMaxIconEntries> directory;
    const qint64 listed = std::max<qint64>(0, device.read(directory.data(), kEntrySize * count)) / kEntrySize;

    std::vector<std::pair<qint64, int>> sized; // (area, entry)
    std::array<char, kHeadSize> head;
    for (int i = 0; i < listed; ++i) {
        const quint32 offset = qFromLittleEndian<quint32>(directory.data() + i * kEntrySize + 12);
        if (!device.seek(start + offset) || !readExactly(device, head))
            continue;
        if (const qint64 area = pictureArea(head); area > 0)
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
