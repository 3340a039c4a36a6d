// A family two foundries make is one installed font whatever the foundry
// suffix the font database adds to its name.

#include <platform/Fonts.h>

#include "TwinFoundryFonts.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

using platform::Fonts;
using testsupport::kTwinFoundryFamily;

TEST(FontNames, AFamilyOfTwoFoundriesIsInstalledUnderItsOwnName)
{
    ASSERT_TRUE(testsupport::LoadTwinFoundryFonts());
    // The fixture is what it stands for: the database tells the two apart
    // by their foundries, and so does the font drawn.
    const QStringList families = QFontDatabase::families();
    for (const QString &foundry : testsupport::kTwinFoundries)
        ASSERT_TRUE(families.contains(kTwinFoundryFamily + QStringLiteral(" [%1]").arg(foundry)))
            << families.filter(QStringLiteral("Glyphmoor")).join(u',').toStdString();
    EXPECT_NE(QFontInfo(QFont(kTwinFoundryFamily)).family(), kTwinFoundryFamily);

    const struct {
        QString name;
        bool installed;
    } cases[] = {
        {kTwinFoundryFamily, true},
        {kTwinFoundryFamily.toLower(), true},
        {kTwinFoundryFamily + QStringLiteral(" [GMRB]"), true},
        {QStringLiteral("Glyphmoor Twin"), false},
        {kTwinFoundryFamily + QStringLiteral(" Bold"), false},
        {QStringLiteral("[GMRA]"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Fonts::installed(c.name), c.installed) << c.name.toStdString();
}

TEST(FontNames, TheFoundrySuffixAloneIsSetAside)
{
    EXPECT_EQ(Fonts::familyName(QStringLiteral("Nimbus Sans [urw]")), QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(Fonts::familyName(QStringLiteral("Nimbus Sans")), QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(Fonts::familyName(QStringLiteral("[urw]")), QStringLiteral("[urw]"));
    EXPECT_EQ(Fonts::familyName(QStringLiteral("Odd [Name] Sans")), QStringLiteral("Odd [Name] Sans"));
    EXPECT_TRUE(Fonts::sameFamily(QStringLiteral("nimbus sans"), QStringLiteral("Nimbus Sans [UKWN]")));
    EXPECT_TRUE(Fonts::sameFamily(QStringLiteral("Nimbus Sans [urw]"), QStringLiteral("Nimbus Sans [UKWN]")));
    EXPECT_FALSE(Fonts::sameFamily(QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans Narrow [urw]")));
}

} // namespace
