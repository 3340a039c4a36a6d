/*
 * Builds the library's error values: each factory pairs a fixed error number with its standard
 * message, which Error keeps and also hands to std::runtime_error.
 */
#include <gmr/Error.h>

namespace gmr {

Error::Error(int number, const QString &description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{}

Error Error::invalidArgument()
{
    return Error(ErrInvalidArgument, QStringLiteral("Invalid procedure call or argument"));
}
Error Error::overflow() { return Error(ErrOverflow, QStringLiteral("Overflow")); }
Error Error::subscriptOutOfRange() { return Error(ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range")); }
Error Error::divisionByZero() { return Error(ErrDivisionByZero, QStringLiteral("Division by zero")); }

} // namespace gmr
