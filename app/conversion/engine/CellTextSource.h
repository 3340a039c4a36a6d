#pragma once

// The characters of the next cell in the custom-text and random modes: the
// rule of GetCellChars without building a text per cell. A cell is one or
// two positions in chars(): the custom text, or the random mode's pool.

#include "conversion/engine/ArtCodes.h"
#include "conversion/engine/CellTextState.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace conversion {

struct CellPick {
    int count = 0;
    qsizetype index[2] = {0, 0};
};

class CellTextSource {
public:
    // customText is the text as typed; doubleWidth pairs the cells' characters.
    CellTextSource(CellTextState &state, const QString &customText, bool doubleWidth);

    // Chooses the mode for the following cells ("user", a random mode, or
    // anything else for empty cells).
    void setMode(CharMode mode);
    bool isUserMode() const { return kind_ == Kind::User; }
    // Whether every cell is exactly two half-width columns wide: doubling is
    // on, or the custom text holds full-width characters.
    bool twoColumnCells() const { return doubleWidth_ || (kind_ == Kind::User && state_.PairHalfWidth); }

    // The next cell. Leaves CellTextOk false (and the cell empty) when the
    // custom text turns out blank.
    void next(CellPick &pick);
    QStringView chars() const;
    QString text(const CellPick &pick) const;
    // The half-width columns the cell's characters fill (a full-width
    // character takes two).
    int columns(const CellPick &pick) const;

    // Where the custom text goes on from, to take cells in another order.
    std::int64_t cursor() const { return state_.CustomCursor; }
    void setCursor(std::int64_t cursor) { state_.CustomCursor = cursor; }

    // The custom text as a conversion uses it: ideographic spaces as two
    // blanks, CR LF as one blank.
    static QString normalized(const QString &text);
    // Without leading and trailing blanks (U+0020 only).
    static QStringView trimBlanks(QStringView text);
    // Whether a custom text (as typed) is taken in pairs in "user" mode: it
    // holds full-width characters, so half-width ones go two to a cell.
    static bool pairsHalfWidth(const QString &customText);

private:
    enum class Kind { None, Random, User };

    void loadCustomText();
    // Works out, once per text, what every call would otherwise look up.
    void learnCustomText();
    void nextUser(CellPick &pick);
    qsizetype draw() const;

    CellTextState &state_;
    const QString &customText_;
    bool doubleWidth_;
    Kind kind_ = Kind::None;
    QString pool_;
    // For the custom text as last learned: its full-width flags and
    // whether it is blank.
    std::vector<std::uint8_t> wide_;
    // The custom text and one blank after it (chars() in "user" mode).
    QString userChars_;
    const void *learnedText_ = nullptr;
    bool blank_ = true;
};

} // namespace conversion
