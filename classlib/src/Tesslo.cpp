#include <gmr/Tesslo.h>

#include <gmr/RandomCharPools.h>

#include <gmr/Error.h>

#include <platform/Random.h>

#include <QStringView>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace gmr {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void appendHexByte(QChar *out, std::int32_t value)
{
    out[0] = QLatin1Char(kHexDigits[(value >> 4) & 0xF]);
    out[1] = QLatin1Char(kHexDigits[value & 0xF]);
}

// Decimal digits of a colour component 0..255, without leading zeros.
void appendDecimal(QString &out, std::int32_t value)
{
    char digits[3];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count > 0)
        out.append(QLatin1Char(digits[--count]));
}

// Reads a whole number: optional blanks, an optional sign, decimal digits.
std::int32_t parseWholeNumber(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        throw Error::invalidArgument();
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    bool tooLarge = false;
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            throw Error::invalidArgument();
        if (!tooLarge) {
            magnitude = magnitude * 10 + (ch.unicode() - u'0');
            tooLarge = magnitude > kLimit;
        }
    }
    if (tooLarge || (!negative && magnitude == kLimit))
        throw Error::overflow();
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

QChar drawFrom(std::string_view pool)
{
    const auto n = static_cast<double>(pool.size());
    // uniform() < 1, so the index stays below the pool size; min() only
    // guards against rounding at the top end.
    const auto index = std::min(static_cast<std::size_t>(std::floor(platform::Random::uniform() * n)), pool.size() - 1);
    return QLatin1Char(pool[index]);
}

} // namespace

Tesslo::Tesslo() = default;
Tesslo::~Tesslo() = default;

ImgColor &Tesslo::color()
{
    if (!color_)
        color_ = std::make_unique<ImgColor>();
    return *color_;
}

QString Tesslo::GetRGBStr(std::int32_t vColor)
{
    ImgColor &split = color();
    QString digits(6, Qt::Uninitialized);
    QChar *out = digits.data();
    appendHexByte(out, split.GetRed(vColor));
    appendHexByte(out + 2, split.GetGreen(vColor));
    appendHexByte(out + 4, split.GetBlue(vColor));
    return digits;
}

QString Tesslo::GetHtml(const QString &vC, const QString &vLetter) const
{
    static constexpr QStringView kOpen = u"<font color=";
    static constexpr QStringView kClose = u"</font>";
    static constexpr QStringView kLt = u"&lt;";

    QString element;
    element.reserve(kOpen.size() + vC.size() + 1 + vLetter.size() + kClose.size());
    element.append(kOpen).append(vC).append(u'>');
    // Only "<" is escaped, enough to keep the letters from opening a tag;
    // "&" and ">" pass through as the pages have always carried them.
    for (const QChar ch : vLetter) {
        if (ch == u'<')
            element.append(kLt);
        else
            element.append(ch);
    }
    element.append(kClose);
    return element;
}

QString Tesslo::GetRtf(const QString &vColor, const QString & /*vLetter*/)
{
    const std::int32_t value = parseWholeNumber(vColor);
    ImgColor &split = color();
    QString entry;
    entry.reserve(32);
    entry.append(u"\\red");
    appendDecimal(entry, split.GetRed(value));
    entry.append(u"\\green");
    appendDecimal(entry, split.GetGreen(value));
    entry.append(u"\\blue");
    appendDecimal(entry, split.GetBlue(value));
    entry.append(u';');
    return entry;
}

QChar Tesslo::GetRelationChar(const QString &grayCharSet, std::int32_t vGray) const
{
    const qsizetype length = grayCharSet.size();
    if (length == 0)
        throw Error::divisionByZero();
    // The step width is deliberately kept in single precision: it moves some
    // exact boundaries one character down (L = 10, gray 128 gives the 5th),
    // and a set must keep picking the characters it always picked.
    const float step = static_cast<float>(256.0 / static_cast<double>(length));
    const double q = static_cast<double>(vGray) / static_cast<double>(step) + 0.50000000001;
    // nearbyint under the default rounding mode sends halves to the even side.
    const double k = std::nearbyint(q);
    if (!(k >= 1.0 && k <= static_cast<double>(length)))
        throw Error::subscriptOutOfRange();
    return grayCharSet.at(static_cast<qsizetype>(k) - 1);
}

QString Tesslo::GetChangedChar(const QString &style, bool doubleWidth) const
{
    // The one program-wide generator is used as it is: re-seeding it from the
    // clock here would give every call within one clock tick the same draw.
    const RandomCharPool *pool = FindRandomCharPool(style);
    if (!pool)
        return QString();
    QString result;
    result.reserve(2);
    result.append(drawFrom(pool->characters));
    if (doubleWidth)
        result.append(drawFrom(pool->characters));
    return result;
}

} // namespace gmr
