/*
 * Checks the platform services one at a time: dialog filter translation, the scripted dialog
 * service ScriptedUi, random draws, the settings store, the per-user data folder, font lookup and
 * point-to-pixel sizes, event pumping, and the mapping between widgets and numeric handles. The
 * settings and folder tests rely on the test environment rooting config and data under testRoot().
 * Each ScriptedUi test installs a fresh instance, and it must consume or discard its script before
 * the test ends, because an answer nobody asks for fails the run.
 */
#include <platform/Fonts.h>
#include <platform/MessagePump.h>
#include <platform/Paths.h>
#include <platform/Random.h>
#include <platform/SettingsStore.h>
#include <platform/Ui.h>
#include <platform/WindowHandles.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/testing/TestEnvironment.h>

#include <QFileInfo>
#include <QFontInfo>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <set>

using namespace platform;
using platform::testing::ScriptedUi;

TEST(UiFilters, TranslatesVbFilterStrings)
{
    // Description and pattern alternate between '|' signs, and each pair becomes one Qt filter
    // "description (patterns)". The ';' separators become spaces and each pattern is followed by
    // its other-case twin, so "*.jpg;*.bmp" gives "*.jpg *.JPG *.bmp *.BMP".
    EXPECT_EQ(qtFiltersFromVb(QStringLiteral("*.JPG;*.BMP|*.jpg;*.bmp")),
              QStringList{QStringLiteral("*.JPG;*.BMP (*.jpg *.JPG *.bmp *.BMP)")});
    EXPECT_EQ(qtFiltersFromVb(QStringLiteral("HTML File(*.html;*.htm)|*.html;*.htm|Text(*.txt)|*.txt")),
              (QStringList{QStringLiteral("HTML File(*.html;*.htm) (*.html *.HTML *.htm *.HTM)"),
                           QStringLiteral("Text(*.txt) (*.txt *.TXT)")}));
    // An empty string gives no filters at all, not one empty filter.
    EXPECT_TRUE(qtFiltersFromVb(QString()).isEmpty());
}

TEST(ScriptedUi, AnswersInOrderAndRecordsCalls)
{
    ScriptedUi *ui = ScriptedUi::installNew();
    // Answers are consumed in the order queued: the message box gets Yes, the input box "name",
    // and the folder browse std::nullopt.
    ui->answer(MsgAnswer::Yes).input(QStringLiteral("name")).folder(std::nullopt);

    // Ui::instance() now returns the installed ScriptedUi, so calls through the service reach the
    // script.
    Ui &service = Ui::instance();
    EXPECT_EQ(service.messageBox(nullptr, "Sure?", "Glyphmoor - Information", MsgIcon::Question, MsgButtons::YesNo),
              MsgAnswer::Yes);
    EXPECT_EQ(service.inputBox(nullptr, "Name:", "Glyphmoor - New Art File", "x"), QStringLiteral("name"));
    EXPECT_EQ(service.browseForFolder(nullptr, "Pick"), std::nullopt);
    EXPECT_TRUE(ui->scriptUsedUp());
    // Every call is recorded in order, and the input box's default text is kept as its detail.
    ASSERT_EQ(ui->calls().size(), 3u);
    EXPECT_EQ(ui->messages().at(0).title, QStringLiteral("Glyphmoor - Information"));
    EXPECT_EQ(ui->calls().at(1).detail, QStringLiteral("x"));
}

TEST(ScriptedUi, UnexpectedCallFailsTheTest)
{
    ScriptedUi *ui = ScriptedUi::installNew();
    // With nothing scripted, the call is reported as a non-fatal failure; EXPECT_NONFATAL_FAILURE
    // absorbs it so this test passes, and the answer given back is No.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(ui->messageBox(nullptr, "Stop?", "t", MsgIcon::Question, MsgButtons::YesNo), MsgAnswer::No),
        "Unexpected message box");
    ui->input(QStringLiteral("text"));
    // A call of the wrong kind names what the script holds next.
    EXPECT_NONFATAL_FAILURE(ui->openFile(nullptr, "Open", "", ""), "scripted next: input box");
    // Drops the unused input answer, which would otherwise fail the run, as the disabled test
    // below shows.
    ui->discardScript();
}

// Run by CTest on its own, which expects the run to fail: an answer that
// nobody asks for fails the test binary.
TEST(ScriptedUi, DISABLED_UnusedAnswerFailsTheRun) { ScriptedUi::installNew()->answer(MsgAnswer::Yes); }

TEST(Random, DrawsDifferentValuesInRange)
{
    std::set<double> seen;
    // A thousand draws must each lie in [0, 1), and at most ten may repeat.
    for (int i = 0; i < 1000; ++i) {
        const double r = Random::uniform();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        seen.insert(r);
    }
    // Draws in quick succession must not repeat one value.
    EXPECT_GT(seen.size(), 990u);
}

TEST(SettingsStore, DefaultsAndRoundTrip)
{
    // Nothing is stored yet, so the default comes back.
    EXPECT_EQ(SettingsStore::get("OptionGeneral", "DisplayFont", "Courier New"), QStringLiteral("Courier New"));
    // Non-Latin text checks that the value round-trips through the file unchanged.
    SettingsStore::set("OptionGeneral", "DisplayFont", QString::fromUtf8("宋体"));
    EXPECT_EQ(SettingsStore::get("OptionGeneral", "DisplayFont", "Courier New"), QString::fromUtf8("宋体"));
    // The store lives under the test's private config folder.
    EXPECT_TRUE(QFileInfo::exists(platform::testing::testRoot() + "/config/Glyphmoor/Glyphmoor.conf"));
}

TEST(Paths, WindowsDirIsPrivateAndPerUser)
{
    const QString dir = Paths::windowsDir();
    EXPECT_EQ(dir, platform::testing::testRoot() + QStringLiteral("/data/Glyphmoor"));
    const QFileInfo info(dir);
    EXPECT_TRUE(info.isDir());
    // No group-read, other-read or other-write bit may be set.
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    EXPECT_FALSE(Paths::programFolder().isEmpty());
}

TEST(Fonts, WindowsNamesFindInstalledFontsAtNinetySixDpi)
{
    struct Case {
        const char *windowsName;
        const char *family;
    };
    const Case cases[] = {
        {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Fixedsys", "DejaVu Sans Mono"},
        {"SimSun", "WenQuanYi Micro Hei"},
    };
    // A machine that has the Windows font itself uses it; otherwise the
    // substitute must be found, never some other family.
    for (const Case &c : cases) {
        // QFontInfo reports the family actually matched, which may differ from the name asked for.
        const QString family = QFontInfo(Fonts::make(c.windowsName, 9)).family();
        EXPECT_TRUE(family == QString::fromLatin1(c.family) || family == QString::fromLatin1(c.windowsName))
            << c.windowsName << " gave " << family.toStdString();
    }
    // Sizes are in points at 96 dpi: 9 × 96 / 72 = 12 px, and 12 × 96 / 72 = 16 px.
    EXPECT_EQ(Fonts::make("Courier New", 9).pixelSize(), 12);
    EXPECT_EQ(Fonts::pointsToPixels(12), 16);
}

TEST(MessagePump, RunsWaitingEventsAndReturnsWhenIdle)
{
    bool ran = false;
    // A zero-delay timer is queued, and doEvents must run it before returning.
    QTimer::singleShot(0, [&] { ran = true; });
    MessagePump::doEvents();
    EXPECT_TRUE(ran);
    // With nothing pending, the pump must still return.
    MessagePump::doEvents();
}

TEST(MessagePump, ThePacedPumpServesTheFirstCallThenWaitsItsTurn)
{
    // The argument 60000 sets the pause between pumps that do work.
    PacedMessagePump paced(60000);
    int ran = 0;
    QTimer::singleShot(0, [&] { ++ran; });
    paced.doEvents();
    EXPECT_EQ(ran, 1);
    QTimer::singleShot(0, [&] { ++ran; });
    paced.doEvents(); // a minute has not passed
    EXPECT_EQ(ran, 1);
    // The plain pump runs the event the paced pump held back.
    MessagePump::doEvents();
    EXPECT_EQ(ran, 2);
}

TEST(WindowHandles, MapBothWaysAndForgetClosedWindows)
{
    // Null and handle 0 map to each other.
    EXPECT_EQ(WindowHandles::handleOf(nullptr), 0);
    EXPECT_EQ(WindowHandles::widgetOf(0), nullptr);
    auto *widget = new QWidget;
    const auto handle = WindowHandles::handleOf(widget);
    EXPECT_NE(handle, 0);
    // Asking again for the same widget gives the same handle.
    EXPECT_EQ(WindowHandles::handleOf(widget), handle);
    EXPECT_EQ(WindowHandles::widgetOf(handle), widget);
    delete widget;
    // Deleting the widget drops its mapping, so the stale handle finds nothing.
    EXPECT_EQ(WindowHandles::widgetOf(handle), nullptr);
}
