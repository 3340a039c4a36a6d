/*
 * Turns a line-height list kind into its CSS value and its tooltip text. Auto and OnePixel have
 * fixed texts, while Preset and Custom carry the CSS they are given.
 */
#include "common/LineHeightRule.h"

#include <QCoreApplication>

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
    // Reached for Preset and Custom; the given value is passed through unchanged.
    return value;
}

QString LineHeightTooltip(LineHeightKind kind, const QString &css)
{
    switch (kind) {
    case LineHeightKind::Auto:
        return QCoreApplication::translate("common", "Font Line Height:[Auto]");
    case LineHeightKind::OnePixel:
        return QCoreApplication::translate("common", "Font Line Height:[1px]");
    case LineHeightKind::Preset:
        return QCoreApplication::translate("common", "Font Line Height:[CSS - %1]").arg(css);
    case LineHeightKind::Custom:
        break;
    }
    // Custom ends up here with its own wording, e.g. css "2em" gives "Font Line Height:[CSS -
    // Custom...(2em)]".
    return QCoreApplication::translate("common", "Font Line Height:[CSS - Custom...(%1)]").arg(css);
}

} // namespace common
