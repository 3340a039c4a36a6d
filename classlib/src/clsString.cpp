/*
 * A growable UTF-16 text buffer built for repeated appends and inserts. The usable room
 * (capacity_) grows in whole steps of chunk_ characters and is blanked with spaces. The malloc'd
 * block (allocated_) grows at least by doubling, so most chunk steps need no realloc. length_
 * counts the characters in use, and ResultString, view and Find read only those. Insert and Remove
 * take 0-based positions, while Find's start and result are 1-based, with 0 meaning not found.
 */
#include <gmr/clsString.h>

#include <gmr/Error.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdlib>
#include <limits>

namespace gmr {

namespace {

constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();
// Two bytes per character must stay within a signed 32-bit byte count.
constexpr std::int64_t kMaxCapacity = kMaxInt32 / 2;

const QChar *asQChars(const char16_t *data) noexcept { return reinterpret_cast<const QChar *>(data); }

// New room is blanked in block copies: a character-by-character fill of
// each chunk would cost more than the appends that follow it.
void fillBlanks(char16_t *from, const char16_t *to) noexcept
{
    // The blank table is built once, on the first call.
    static const auto kBlanks = [] {
        std::array<char16_t, 4096> blanks{};
        blanks.fill(u' ');
        return blanks;
    }();
    while (from < to) {
        const auto n = std::min<std::ptrdiff_t>(to - from, static_cast<std::ptrdiff_t>(kBlanks.size()));
        std::memcpy(from, kBlanks.data(), static_cast<std::size_t>(n) * sizeof(char16_t));
        from += n;
    }
}

} // namespace

clsString::clsString() = default;
clsString::~clsString() = default;

void clsString::setChunkSize(std::int32_t n)
{
    // Overflow is checked first: n = 1,073,741,824 reports overflow, and zero or a negative n
    // reports an invalid argument.
    if (2 * static_cast<std::int64_t>(n) > kMaxInt32)
        throw Error::overflow();
    if (n < 1)
        throw Error::invalidArgument();
    chunk_ = n;
}

QString clsString::ResultString() const
{
    if (length_ == 0)
        return QString();
    return QString(asQChars(buffer_.get()), length_);
}

QStringView clsString::view() const noexcept { return QStringView(buffer_.get(), length_); }

void clsString::FreeBlock::operator()(char16_t *block) const noexcept { std::free(block); }

void clsString::grow(std::int64_t needed)
{
    // Rounds up to whole chunks: capacity 10, chunk 4, needed 15 gives steps (5+3)/4 = 2 and grown
    // 18.
    const std::int64_t steps = (needed - capacity_ + chunk_ - 1) / chunk_;
    const std::int64_t grown = capacity_ + steps * chunk_;
    if (grown > kMaxCapacity)
        throw Error::overflow();
    // Growing the block to at least double its old size, capped at kMaxCapacity, lets later chunk
    // steps fit without another realloc.
    if (grown > allocated_)
        reallocate(std::min(std::max(grown, 2 * allocated_), kMaxCapacity));
    // Only the room added past the old capacity is blanked; earlier room keeps its contents.
    fillBlanks(buffer_.get() + capacity_, buffer_.get() + grown);
    capacity_ = static_cast<std::int32_t>(grown);
}

void clsString::reallocate(std::int64_t characters)
{
    if (characters == 0) {
        buffer_.reset();
        allocated_ = 0;
        return;
    }
    // On failure realloc leaves the old block valid and buffer_ still owns it, so the text
    // survives the thrown error.
    void *block = std::realloc(buffer_.get(), static_cast<std::size_t>(characters) * sizeof(char16_t));
    if (!block)
        throw Error(7, QStringLiteral("Out of memory"));
    // realloc may already have freed the old block, so it is released unfreed before buffer_ takes
    // the new one.
    static_cast<void>(buffer_.release());
    buffer_.reset(static_cast<char16_t *>(block));
    allocated_ = characters;
}

void clsString::setInitString(QStringView s)
{
    if (s.isEmpty()) {
        reallocate(0);
        capacity_ = 0;
        length_ = 0;
        return;
    }
    growTo(s.size());
    std::copy_n(s.utf16(), s.size(), buffer_.get());
    length_ = static_cast<std::int32_t>(s.size());
}

void clsString::appendGrowing(QStringView sString)
{
    const qsizetype n = sString.size();
    growTo(static_cast<std::int64_t>(length_) + n);
    std::copy_n(sString.utf16(), n, buffer_.get() + length_);
    length_ += static_cast<std::int32_t>(n);
}

void clsString::AppendByVal(QStringView sString) { Append(sString); }

void clsString::Insert(std::int32_t Index, QStringView sString)
{
    if (Index < 0 || Index > length_)
        throw Error::subscriptOutOfRange();
    const qsizetype n = sString.size();
    if (n == 0)
        return;
    growTo(static_cast<std::int64_t>(length_) + n);
    char16_t *at = buffer_.get() + Index;
    // The ranges overlap and the tail moves right, so it is copied from the end to avoid
    // overwriting characters not yet moved.
    std::copy_backward(at, buffer_.get() + length_, buffer_.get() + length_ + n);
    std::copy_n(sString.utf16(), n, at);
    length_ += static_cast<std::int32_t>(n);
}

void clsString::InsertByVal(std::int32_t Index, QStringView sString) { Insert(Index, sString); }

void clsString::Remove(std::int32_t Index, std::int32_t strLen)
{
    // The sum is taken in 64 bits so a large strLen cannot wrap past the check.
    if (Index < 0 || strLen < 0 || Index > length_ || static_cast<std::int64_t>(Index) + strLen > length_)
        throw Error::subscriptOutOfRange();
    char16_t *at = buffer_.get() + Index;
    std::copy(at + strLen, buffer_.get() + length_, at);
    length_ -= strLen;
}

std::int32_t clsString::Find(QStringView StrToFind, std::int32_t StartIndex, std::int32_t CompareMethod) const
{
    if (CompareMethod != 0 && CompareMethod != 1)
        throw Error::invalidArgument();
    // StartIndex is 1-based and values below 1 count as 1: StartIndex 3 searches from offset 2.
    const qsizetype from = std::max<std::int32_t>(StartIndex, 1) - 1;
    if (from > length_)
        return 0;
    const Qt::CaseSensitivity cs = CompareMethod == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype at = view().indexOf(StrToFind, from, cs);
    return at < 0 ? 0 : static_cast<std::int32_t>(at + 1);
}

void clsString::MinimizeHeap()
{
    const std::int64_t spare = static_cast<std::int64_t>(capacity_) - length_;
    // Whole chunks come off until at most one chunk of room is left.
    const std::int64_t steps = spare > chunk_ ? (spare - 1) / chunk_ : 0;
    capacity_ -= static_cast<std::int32_t>(steps * chunk_);
    // A capacity of zero frees the block entirely.
    reallocate(capacity_);
}

} // namespace gmr
