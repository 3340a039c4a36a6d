#include "wordart/engine/modWordArt.h"

#include <algorithm>

namespace wordart {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Rows joined side by side. The art ends with CR LF, so its last piece is
// an empty row; the blanks that pad the shorter block count characters,
// as wide as the other block's first row.
QString joinBeside(const QString &displayText, const QString &art)
{
    const QStringList oldRows = displayText.left(std::max<qsizetype>(0, displayText.size() - 2)).split(kLineEnd);
    const QStringList newRows = art.split(kLineEnd);
    const qsizetype common = std::min(oldRows.size(), newRows.size());
    const qsizetype longer = std::max(oldRows.size(), newRows.size());
    QString out;
    for (qsizetype i = 0; i < common; ++i)
        out += oldRows[i] + newRows[i] + kLineEnd;
    for (qsizetype i = common; i < longer; ++i) {
        if (oldRows.size() > newRows.size())
            out += oldRows[i] + QString(newRows[0].size(), QLatin1Char(' ')) + kLineEnd;
        else
            out += QString(oldRows[0].size(), QLatin1Char(' ')) + newRows[i] + kLineEnd;
    }
    return out;
}

} // namespace

QString JoinWordArt(const QString &displayText, const QString &art, JointMode mode)
{
    switch (mode) {
    case JointMode::None:
        return art;
    case JointMode::Vertical:
        return displayText + art;
    case JointMode::Horizontal:
        return displayText.isEmpty() ? art : joinBeside(displayText, art);
    }
    return art;
}

} // namespace wordart
