#pragma once

// A family that two foundries make, as "Nimbus Sans" is on many desktops:
// the font database then names it with the foundry ("... [GMRA]"). Two
// copies of the symbol fixture font, renamed and given their own vendor,
// made here rather than depending on the fonts a machine has.

#include "FixtureFonts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <gtest/gtest.h>

namespace testsupport {

inline const QString kTwinFoundryFamily = QStringLiteral("Glyphmoor Twin Symbol");
inline const QStringList kTwinFoundries = {QStringLiteral("GMRA"), QStringLiteral("GMRB")};

namespace twin {

struct Table {
    qsizetype entry = -1; // of its record in the table directory
    qsizetype offset = 0;
    qsizetype length = 0;
};

inline Table findTable(const QByteArray &font, const char *tag)
{
    const auto count = qFromBigEndian<quint16>(font.constData() + 4);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = 12 + 16 * i;
        if (font.mid(entry, 4) == tag)
            return {entry, qsizetype(qFromBigEndian<quint32>(font.constData() + entry + 8)),
                    qsizetype(qFromBigEndian<quint32>(font.constData() + entry + 12))};
    }
    return {};
}

inline void renewChecksum(QByteArray &font, const Table &table)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < table.length; i += 4) {
        char word[4] = {0, 0, 0, 0};
        for (qsizetype k = 0; k < 4 && i + k < table.length; ++k)
            word[k] = font[table.offset + i + k];
        sum += qFromBigEndian<quint32>(word);
    }
    qToBigEndian(sum, font.data() + table.entry + 4);
}

} // namespace twin

// The fixture font with its family "Glyphmoor Test Symbol" renamed (same
// length, in every name record) and its OS/2 vendor set to `foundry`.
inline QByteArray TwinFoundryFont(const QString &foundry)
{
    QFile file(SymbolFixtureFontPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray font = file.readAll();
    const twin::Table names = twin::findTable(font, "name");
    const twin::Table os2 = twin::findTable(font, "OS/2");
    if (names.entry < 0 || os2.entry < 0 || os2.length < 62)
        return {};
    QByteArray nameTable = font.mid(names.offset, names.length);
    const QString from = kSymbolFixtureFamily;
    const QString to = kTwinFoundryFamily;
    nameTable.replace(from.toLatin1(), to.toLatin1());
    QByteArray from16;
    QByteArray to16;
    for (qsizetype i = 0; i < from.size(); ++i) {
        from16 += '\0';
        from16 += from[i].toLatin1();
        to16 += '\0';
        to16 += to[i].toLatin1();
    }
    nameTable.replace(from16, to16);
    font.replace(names.offset, names.length, nameTable);
    font.replace(os2.offset + 58, 4, foundry.toLatin1().leftJustified(4, ' ', true));
    twin::renewChecksum(font, names);
    twin::renewChecksum(font, os2);
    return font;
}

// Both twins in this process's font database (a GUI application must
// exist). False, after a test failure, when they cannot be loaded.
inline bool LoadTwinFoundryFonts()
{
    static const bool loaded = [] {
        for (const QString &foundry : kTwinFoundries) {
            const int id = QFontDatabase::addApplicationFontFromData(TwinFoundryFont(foundry));
            if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(kTwinFoundryFamily))
                return false;
        }
        return true;
    }();
    EXPECT_TRUE(loaded) << "cannot load the twin fonts";
    return loaded;
}

// Both twins among the user's fonts ($XDG_DATA_HOME/fonts, inside the
// test's own folder), where programs the test starts find them.
inline bool InstallTwinFoundryFontsForPrograms()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/fonts");
    bool ok = QDir().mkpath(folder);
    for (const QString &foundry : kTwinFoundries) {
        QFile file(folder + QStringLiteral("/GlyphmoorTwin%1.ttf").arg(foundry));
        ok = ok && file.open(QIODevice::WriteOnly) && file.write(TwinFoundryFont(foundry)) > 0 && file.flush();
    }
    EXPECT_TRUE(ok) << "cannot write the twin fonts to " << folder.toStdString();
    return ok;
}

} // namespace testsupport
