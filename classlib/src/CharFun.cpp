#include <gmr/CharFun.h>

#include <platform/Cp936.h>

namespace gmr {

namespace {
std::int32_t countFullWidth(const QString &text)
{
    std::int32_t count = 0;
    // Surrogate halves never encode to two bytes, so a pair counts as nothing.
    for (const QChar ch : text)
        count += platform::cp936::isDoubleByte(ch.unicode()) ? 1 : 0;
    return count;
}
} // namespace

std::int32_t CharFun::CountChnNum(const QString &sStr) const { return countFullWidth(sStr); }

bool CharFun::QJChar(const QString &s) const
{
    return !s.isEmpty() && platform::cp936::isDoubleByte(s.front().unicode());
}

std::int32_t CharFun::QJCharNum(const QString &s) const { return countFullWidth(s); }

std::int32_t CharFun::CharNum(const QString &dStr, const QString &subStr) const
{
    // Searching for "" would find it at every position without advancing.
    if (subStr.isEmpty())
        return 0;
    std::int32_t count = 0;
    qsizetype from = 0;
    while ((from = dStr.indexOf(subStr, from, Qt::CaseSensitive)) >= 0) {
        ++count;
        from += subStr.size();
    }
    return count;
}

} // namespace gmr
