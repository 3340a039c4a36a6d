/*
 * Joins art to the display text: None gives the art alone, Vertical appends it, and Horizontal
 * sets it beside the text's rows unless the text is empty.
 */
#include "wordart/engine/WordArtRows.h"

namespace wordart {

QString JoinWordArt(const QString &displayText, const QString &art, JointMode mode)
{
    switch (mode) {
    case JointMode::None:
        return art;
    case JointMode::Vertical:
        return displayText + art;
    case JointMode::Horizontal:
        if (displayText.isEmpty())
            return art;
        WordArtRows rows = WordArtRows::fromText(displayText);
        rows.join(art, mode);
        return rows.text();
    }
    return art;
}

} // namespace wordart
