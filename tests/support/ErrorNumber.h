#pragma once

#include <gmr/Error.h>

// The number of the library error a call raises; 0 when it raises none.
template <class Call>
int errorNumberOf(Call &&call)
{
    try {
        call();
    } catch (const gmr::Error &error) {
        return error.number();
    }
    return 0;
}
