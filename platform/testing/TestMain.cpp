#include <platform/Fonts.h>
#include <platform/Ui.h>
#include <platform/WidgetServices.h>
#include <platform/testing/RecordingShell.h>
#include <platform/testing/ScriptedUi.h>

#include <QApplication>

#include <cstdio>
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

    // A scripted answer nobody asked for means the window did not ask what
    // the test expected: that fails the test as surely as an unexpected
    // question does.
    void OnTestEnd(const ::testing::TestInfo &info) override
    {
        auto *scripted = dynamic_cast<platform::testing::ScriptedUi *>(&platform::Ui::instance());
        if (scripted && !scripted->scriptUsedUp()) {
            std::fprintf(stderr, "%s.%s: scripted Ui answers were left unused\n", info.test_suite_name(), info.name());
            gUnusedAnswers = true;
        }
    }

public:
    static inline bool gUnusedAnswers = false;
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
    int result = RUN_ALL_TESTS();
    if (StrictUiPerTest::gUnusedAnswers)
        result = 1;
    platform::Ui::install(nullptr);
    platform::Shell::install(nullptr);
    return result;
}
