#include "wordart/engine/WordArtRows.h"

#include <algorithm>

namespace wordart {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The art's lines: its pieces between line breaks without the empty piece
// after the last one.
QStringList linesOf(const QString &art)
{
    QStringList pieces = art.split(kLineEnd);
    if (!pieces.isEmpty() && pieces.constLast().isEmpty())
        pieces.removeLast();
    return pieces;
}

} // namespace

WordArtRows WordArtRows::fromText(const QString &text)
{
    WordArtRows art;
    if (!text.isEmpty())
        art.rows_ = text.left(std::max<qsizetype>(0, text.size() - 2)).split(kLineEnd);
    return art;
}

void WordArtRows::join(const QString &art, JointMode mode)
{
    switch (mode) {
    case JointMode::None:
        rows_ = linesOf(art);
        splitAgain_ = false;
        return;
    case JointMode::Vertical:
        rows_.append(linesOf(art));
        return;
    case JointMode::Horizontal:
        if (rows_.isEmpty()) {
            rows_ = linesOf(art);
            return;
        }
        if (splitAgain_)
            *this = fromText(text());
        // Split as the text is: the art's empty last piece is a row too.
        joinBeside(art.split(kLineEnd));
        return;
    }
}

// Rows side by side; the blanks that pad the shorter block count
// characters, as wide as the other block's first row.
void WordArtRows::joinBeside(const QStringList &pieces)
{
    const qsizetype oldCount = rows_.size();
    const qsizetype common = std::min(oldCount, pieces.size());
    const qsizetype oldWidth = rows_.constFirst().size();
    const qsizetype newWidth = pieces.constFirst().size();
    for (qsizetype i = 0; i < common; ++i) {
        QString &row = rows_[i];
        splitAgain_ = splitAgain_ || (row.endsWith(u'\r') && pieces[i].startsWith(u'\n'));
        row += pieces[i];
    }
    for (qsizetype i = common; i < oldCount; ++i)
        rows_[i] += QString(newWidth, QLatin1Char(' '));
    for (qsizetype i = common; i < pieces.size(); ++i)
        rows_.append(QString(oldWidth, QLatin1Char(' ')) + pieces[i]);
}

QString WordArtRows::text(QStringView lineEnd) const
{
    qsizetype size = 0;
    for (const QString &row : rows_)
        size += row.size() + lineEnd.size();
    QString out;
    out.reserve(size);
    for (const QString &row : rows_) {
        out += row;
        out += lineEnd;
    }
    return out;
}

} // namespace wordart
