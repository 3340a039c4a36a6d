#include "common/LineHeightRule.h"

namespace common {

QString LineHeightCss(LineHeightKind kind, const QString &value)
{
    switch (kind) {
    case LineHeightKind::Auto:
        return QStringLiteral("0");
    case LineHeightKind::OnePixel:
        return QStringLiteral("1px");
    case LineHeightKind::Preset:
    case LineHeightKind::Custom:
        break;
    }
    return value;
}

QString LineHeightTooltip(LineHeightKind kind, const QString &css)
{
    const QString prefix = QStringLiteral("Font Line Height:[");
    switch (kind) {
    case LineHeightKind::Auto:
        return prefix + QStringLiteral("Auto]");
    case LineHeightKind::OnePixel:
        return prefix + QStringLiteral("1px]");
    case LineHeightKind::Preset:
        return prefix + QStringLiteral("CSS - ") + css + u']';
    case LineHeightKind::Custom:
        break;
    }
    return prefix + QStringLiteral("CSS - Custom...(") + css + QStringLiteral(")]");
}

} // namespace common
