#include <gmr/StrFun.h>

#include <gmr/Error.h>

#include <new>
#include <utility>

namespace gmr {

QString StrFun::StringE(std::int32_t n, const QString &s) const
{
    if (n < 0)
        throw Error::invalidArgument();
    // Plain repetition: s is copied as it is, so asterisks (or anything else)
    // inside s are never expanded again.
    try {
        QString result = s.repeated(n);
        // repeated() gives up quietly when it cannot reserve the whole text.
        if (result.size() != s.size() * n)
            throw std::bad_alloc();
        return result;
    } catch (const std::bad_alloc &) {
        throw Error(7, QStringLiteral("Out of memory"));
    }
}

void StrFun::StringES(QString &outResult, std::int32_t n, const QString &s) const
{
    // Built apart first: outResult may be the same variable as s.
    QString result = StringE(n, s);
    outResult = std::move(result);
}

} // namespace gmr
