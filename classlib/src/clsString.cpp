#include <gmr/clsString.h>

#include <gmr/Error.h>

#include <algorithm>
#include <limits>

namespace gmr {

namespace {

constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();
// Two bytes per character must stay within a signed 32-bit byte count.
constexpr std::int64_t kMaxCapacity = kMaxInt32 / 2;

const QChar *asQChars(const char16_t *data) noexcept
{
    return reinterpret_cast<const QChar *>(data);
}

} // namespace

clsString::clsString() = default;
clsString::~clsString() = default;

void clsString::setChunkSize(std::int32_t n)
{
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
    return QString(asQChars(buffer_.data()), length_);
}

QStringView clsString::view() const noexcept
{
    return QStringView(buffer_.data(), length_);
}

void clsString::growTo(std::int64_t needed)
{
    const std::int64_t capacity = static_cast<std::int64_t>(buffer_.size());
    if (needed <= capacity)
        return;
    const std::int64_t steps = (needed - capacity + chunk_ - 1) / chunk_;
    const std::int64_t grown = capacity + steps * chunk_;
    if (grown > kMaxCapacity)
        throw Error::overflow();
    buffer_.resize(static_cast<std::size_t>(grown), u' ');
}

void clsString::setInitString(QStringView s)
{
    if (s.isEmpty()) {
        buffer_ = std::vector<char16_t>();
        length_ = 0;
        return;
    }
    growTo(s.size());
    std::copy_n(s.utf16(), s.size(), buffer_.data());
    length_ = static_cast<std::int32_t>(s.size());
}

void clsString::Append(QStringView sString)
{
    const qsizetype n = sString.size();
    if (n == 0)
        return;
    growTo(static_cast<std::int64_t>(length_) + n);
    std::copy_n(sString.utf16(), n, buffer_.data() + length_);
    length_ += static_cast<std::int32_t>(n);
}

void clsString::AppendByVal(QStringView sString)
{
    Append(sString);
}

void clsString::Insert(std::int32_t Index, QStringView sString)
{
    if (Index < 0 || Index > length_)
        throw Error::subscriptOutOfRange();
    const qsizetype n = sString.size();
    if (n == 0)
        return;
    growTo(static_cast<std::int64_t>(length_) + n);
    char16_t *at = buffer_.data() + Index;
    std::copy_backward(at, buffer_.data() + length_, buffer_.data() + length_ + n);
    std::copy_n(sString.utf16(), n, at);
    length_ += static_cast<std::int32_t>(n);
}

void clsString::InsertByVal(std::int32_t Index, QStringView sString)
{
    Insert(Index, sString);
}

void clsString::Remove(std::int32_t Index, std::int32_t strLen)
{
    if (Index < 0 || strLen < 0 || Index > length_ || static_cast<std::int64_t>(Index) + strLen > length_)
        throw Error::subscriptOutOfRange();
    char16_t *at = buffer_.data() + Index;
    std::copy(at + strLen, buffer_.data() + length_, at);
    length_ -= strLen;
}

std::int32_t clsString::Find(QStringView StrToFind, std::int32_t StartIndex, std::int32_t CompareMethod) const
{
    if (CompareMethod != 0 && CompareMethod != 1)
        throw Error::invalidArgument();
    const qsizetype from = std::max<std::int32_t>(StartIndex, 1) - 1;
    if (from > length_)
        return 0;
    const Qt::CaseSensitivity cs = CompareMethod == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype at = view().indexOf(StrToFind, from, cs);
    return at < 0 ? 0 : static_cast<std::int32_t>(at + 1);
}

void clsString::MinimizeHeap()
{
    const std::int64_t capacity = static_cast<std::int64_t>(buffer_.size());
    const std::int64_t spare = capacity - length_;
    // Whole chunks come off until at most one chunk of room is left.
    const std::int64_t steps = spare > chunk_ ? (spare - 1) / chunk_ : 0;
    buffer_.resize(static_cast<std::size_t>(capacity - steps * chunk_));
    buffer_.shrink_to_fit();
}

} // namespace gmr
