#pragma once

#include <QString>

#include <cstdint>

namespace conversion {

// Where the custom-text and random modes stand within one run.
struct CellTextState {
    // The custom text as loaded for this run.
    QString CustomText;
    // 1-based position of the last custom-text character used. Wide
    // enough for any text length.
    std::int64_t CustomCursor = 0;
    bool CustomTextFresh = true;
    bool PairHalfWidth = false;
    // False once the custom text turned out blank.
    bool CellTextOk = true;
};

} // namespace conversion
