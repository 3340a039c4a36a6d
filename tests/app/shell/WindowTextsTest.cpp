// Every window of the program in every language it speaks: each caption,
// button, group title and list entry shown whole, and under a translation
// no English word left. Modules that join later are covered without
// changing this test.

#include "ShellFixture.h"

#include "common/ModuleKind.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmOption.h"
#include "shell/modMain.h"

#include <platform/Translations.h>

#include <QMessageBox>
#include <QPushButton>

#include "Screenshots.h"
#include "WindowTexts.h"

// app/main.cpp
void RegisterModuleWindows();

namespace shell::testing {
namespace {

class WindowTexts : public ShellTest, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        language_ = QString::fromLatin1(GetParam());
        const int installed = platform::InstallTranslations(QLocale(language_));
        if (translated()) {
            ASSERT_GT(installed, 0) << "no translation in " << platform::TranslationsFolder().toStdString();
        }
    }
    void TearDown() override
    {
        platform::RemoveTranslations();
        ShellTest::TearDown();
    }

    bool translated() const { return language_ != QLatin1String("en"); }

    // What is wrong with the texts of `window`, one line each.
    QStringList faults(QWidget &window, const QString &name)
    {
        window.grab().save(testsupport::ScreenshotPath(QStringLiteral("texts-%1-%2.png").arg(language_, name)));
        QStringList found;
        for (QWidget *w : testsupport::placedControls(window)) {
            for (const QString &cut : testsupport::cutTexts(w))
                found << testsupport::describeControl(w) + QStringLiteral(" cuts off \"") + cut + u'"';
            if (!translated())
                continue;
            for (const QString &text : testsupport::captionsOf(w))
                if (const QStringList english = testsupport::englishWords(text); !english.isEmpty())
                    found << testsupport::describeControl(w) + QStringLiteral(" shows English \"") + text + u'"';
        }
        return found;
    }

    QString language_;
};

#define EXPECT_NO_FAULTS(list) EXPECT_TRUE((list).isEmpty()) << (list).join(u'\n').toStdString()

TEST_P(WindowTexts, TheMainWindowAndEveryModuleShowTheirTextsWholeInTheLanguage)
{
    RegisterModuleWindows();
    start();
    frmMain &main = *shell::MainWindow();
    int shown = 0;
    for (int index = 0; index < common::kLeftBarButtons; ++index) {
        const std::optional<common::ModuleKind> kind = common::ModuleAtLeftBarIndex(index);
        QWidget *window = kind ? main.moduleWindow(*kind) : nullptr;
        if (!window)
            continue;
        SCOPED_TRACE(kindName(*kind).toStdString());
        main.findChild<QPushButton *>(QStringLiteral("leftBtn%1").arg(index))->click();
        const QStringList found = faults(*window, kindName(*kind));
        EXPECT_NO_FAULTS(found);
        ++shown;
    }
    EXPECT_GE(shown, 6); // the Image Editor opens from the conversion window
    // The main window's own controls, the module in front left aside.
    main.clientArea()->hide();
    const QStringList found = faults(main, QStringLiteral("main"));
    EXPECT_NO_FAULTS(found);
}

TEST_P(WindowTexts, TheOptionsAndAboutWindowsShowTheirTextsWholeInTheLanguage)
{
    frmOption options(*services_, nullptr);
    options.show();
    const QStringList optionFaults = faults(options, QStringLiteral("options"));
    EXPECT_NO_FAULTS(optionFaults);

    frmAbout about(*services_);
    about.show();
    const QStringList aboutFaults = faults(about, QStringLiteral("about"));
    EXPECT_NO_FAULTS(aboutFaults);
}

// The message boxes and file, font and colour dialogs are Qt's own: its
// translation speaks for them.
TEST_P(WindowTexts, QtsOwnDialogButtonsSpeakTheLanguage)
{
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
        const QString caption = testsupport::shownCaption(box.button(button)->text());
        EXPECT_EQ(testsupport::englishWords(caption).isEmpty(), translated()) << caption.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTexts, ::testing::Values("en", "zh_CN"));

} // namespace
} // namespace shell::testing
