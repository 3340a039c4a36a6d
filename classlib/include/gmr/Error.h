#pragma once

#include <gmr/Export.h>

#include <QString>
#include <stdexcept>

namespace gmr {

// The run-time error numbers the library reports.
enum ErrorNumber : int {
    ErrInvalidArgument = 5,
    ErrOverflow = 6,
    ErrSubscriptOutOfRange = 9,
    ErrDivisionByZero = 11,
    ErrCannotCreateObject = 429,
};

// A failed library call: the error number plus a description for the user.
class GMR_EXPORT Error : public std::runtime_error {
public:
    Error(int number, const QString &description);

    int number() const noexcept { return number_; }
    QString description() const { return description_; }

    static Error invalidArgument();
    static Error overflow();
    static Error subscriptOutOfRange();
    static Error divisionByZero();

private:
    int number_;
    QString description_;
};

} // namespace gmr
