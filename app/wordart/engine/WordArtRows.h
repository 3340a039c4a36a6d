#pragma once

#include "wordart/engine/modWordArt.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace wordart {

// Word art kept as its rows, each without its line break, so that joining
// art touches only the rows it adds to: joining many arts one after another
// takes time in proportion to the art made, not to its square. The text is
// every row followed by CR LF, as JoinWordArt gives it.
class WordArtRows {
public:
    WordArtRows() = default;

    // The rows of a display text: all before its last two characters (its
    // final CR LF), split at CR LF; none for an empty text.
    static WordArtRows fromText(const QString &text);

    // As JoinWordArt(text(), art, mode), for art as ComposeWordArt writes it
    // (lines each ending in CR LF).
    void join(const QString &art, JointMode mode);

    bool empty() const { return rows_.isEmpty(); }
    const QStringList &rows() const { return rows_; }
    // Every row followed by lineEnd.
    QString text(QStringView lineEnd = u"\r\n") const;

private:
    void joinBeside(const QStringList &pieces);

    QStringList rows_;
    // A join beside put a CR LF inside a row (a row ending in CR met a piece
    // starting with LF): the text read again splits there.
    bool splitAgain_ = false;
};

} // namespace wordart
