#pragma once

// The fonts the tests bring (tests/data/fonts), so that what a test draws
// does not depend on the fonts a machine happens to have.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

namespace testsupport {

// A symbol font: only an MS-Symbol character map, in which "A" and "B"
// draw squares; Qt gives it no fallback for any other character.
inline const QString kSymbolFixtureFamily = QStringLiteral("Glyphmoor Test Symbol");

inline QString SymbolFixtureFontPath()
{
    return QStringLiteral(GLYPHMOOR_TEST_DATA_DIR "/fonts/GlyphmoorTestSymbol.ttf");
}

// Unassigned code points: no installed font has them.
inline const QString kTextNoFontHas = QString::fromUcs4(U"\U00000378\U00000379");

// Loads the symbol font into this process's font database (a GUI
// application must exist). False, after a test failure, when it cannot.
inline bool LoadSymbolFixtureFont()
{
    static const int id = QFontDatabase::addApplicationFont(SymbolFixtureFontPath());
    EXPECT_GE(id, 0) << "cannot load " << SymbolFixtureFontPath().toStdString();
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(kSymbolFixtureFamily);
}

// Puts the symbol font among the user's fonts ($XDG_DATA_HOME/fonts, which
// points into the test's own folder), where programs the test starts find
// it.
inline bool InstallSymbolFixtureFontForPrograms()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/fonts");
    const QString target = folder + QStringLiteral("/GlyphmoorTestSymbol.ttf");
    const bool ok = QDir().mkpath(folder) && (QFile::exists(target) || QFile::copy(SymbolFixtureFontPath(), target));
    EXPECT_TRUE(ok) << "cannot copy the symbol font to " << target.toStdString();
    return ok;
}

} // namespace testsupport
