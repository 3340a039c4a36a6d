#include <platform/Fonts.h>
#include <platform/Ui.h>
#include <platform/WidgetServices.h>
#include <platform/testing/RecordingShell.h>
#include <platform/testing/ScriptedUi.h>

#include <QApplication>
#include <gtest/gtest.h>

namespace platform::testing {
void prepareEnvironment();
}

namespace {
// Any dialog a test did not script fails that test at once instead of
// waiting for a user who is not there; no test opens a browser or starts a
// program.
class StrictUiPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        platform::Ui::install(std::make_unique<platform::testing::ScriptedUi>());
        platform::Shell::install(std::make_unique<platform::testing::RecordingShell>());
    }
};
} // namespace

int main(int argc, char **argv)
{
    platform::testing::prepareEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::Fonts::installSubstitutions();
    platform::InstallWidgetStyle();
    ::testing::UnitTest::GetInstance()->listeners().Append(new StrictUiPerTest);
    const int result = RUN_ALL_TESTS();
    platform::Ui::install(nullptr);
    platform::Shell::install(nullptr);
    return result;
}
