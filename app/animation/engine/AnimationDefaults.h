#pragma once

// The built-in character sets and list entries of the animation maker,
// shared by its window and the command-line animator. The sets are given
// as written; the window shows them re-sorted by ink.

#include <platform/Colour.h>

#include <QString>
#include <QStringList>

namespace animation::AnimationDefaults {

// 18 characters, the last a blank.
inline QString commonSet() { return QStringLiteral("MN$QHOC7?>!\"-';:. "); }

// 94 characters, the last a blank.
inline QString ninetyFourLevelSet()
{
    return QStringLiteral("@MWNB#RmDHQ&08OUgGKPXw69AbdpSqh4$EZVk5yCY23Fuano[]Tex{|}()JL7?/jv\\s1czfltI!+<>ir"
                          "\"*=;'~:^_`,-. ");
}

// 21 characters, the last a blank; put back when an entered set is refused.
inline QString customDefaultSet() { return QStringLiteral("MMMNN$QHOC7?>!\"-';:. "); }

inline QStringList fontSizes()
{
    return {QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("3"),  QStringLiteral("4"),
            QStringLiteral("5"),  QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"),
            QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
            QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"),
            QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("20"),
            QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"), QStringLiteral("28"),
            QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72"), QStringLiteral("144")};
}

inline QStringList lineHeights()
{
    return {QStringLiteral("Auto"), QStringLiteral("1px"), QStringLiteral("1pt"),      QStringLiteral("10%"),
            QStringLiteral("20%"),  QStringLiteral("30%"), QStringLiteral("Custom...")};
}

inline QStringList charModes()
{
    return {QStringLiteral("Common"), QStringLiteral("94 Level"), QStringLiteral("Custom")};
}

inline QStringList alignments() { return {QStringLiteral("Center"), QStringLiteral("Left"), QStringLiteral("Right")}; }

// The look a fresh window, a style without a key and the command line
// start from.
inline constexpr int kRows = 30;
inline constexpr int kCols = 60;
// Milliseconds between two frames.
inline constexpr int kInterval = 200;
inline constexpr platform::Colour kForeColor = platform::kBlack;
inline constexpr platform::Colour kBackColor = platform::kWhite;
inline constexpr platform::Colour kPageColor = platform::kBlack;
// The target size of "same size" runs.
inline constexpr int kSameWidth = 80;
inline constexpr int kSameHeight = 60;

inline constexpr int kMinGrayChars = 8;
inline constexpr int kMaxGrayChars = 256;

} // namespace animation::AnimationDefaults
