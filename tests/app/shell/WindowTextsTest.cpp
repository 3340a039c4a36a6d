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

#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>

#include "Screenshots.h"
#include "WindowTexts.h"

// app/main.cpp
void RegisterModuleWindows();

namespace shell::testing {
namespace {

// The parameter is a language code taken from INSTANTIATE_TEST_SUITE_P, so every test runs once in
// English and once in zh_CN.
class WindowTexts : public ShellTest, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        language_ = QString::fromLatin1(GetParam());
        // Translations are installed before any window is made. For English the count is not
        // checked; a translated language must load at least one file, or the test stops.
        const int installed = platform::InstallTranslations(QLocale(language_));
        if (translated()) {
            ASSERT_GT(installed, 0) << "no translation in " << platform::TranslationsFolder().toStdString();
        }
    }
    void TearDown() override
    {
        // The translations are removed before the base TearDown, so the next parameter starts with
        // none.
        platform::RemoveTranslations();
        ShellTest::TearDown();
    }

    bool translated() const { return language_ != QLatin1String("en"); }

    // What is wrong with the texts of `window`, one line each.
    QStringList faults(QWidget &window, const QString &name)
    {
        // Saves a screenshot named after the language and window, then lists every cut-off text of
        // each placed control. Under a translation it also lists every caption that still holds
        // English words.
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

// A macro rather than a function, so a failure prints every fault line at the caller's place. It
// names its argument twice, which is why each caller first stores the list in a variable.
#define EXPECT_NO_FAULTS(list) EXPECT_TRUE((list).isEmpty()) << (list).join(u'\n').toStdString()

TEST_P(WindowTexts, TheMainWindowAndEveryModuleShowTheirTextsWholeInTheLanguage)
{
    RegisterModuleWindows();
    start();
    frmMain &main = *shell::MainWindow();
    int shown = 0;
    // Indexes with no module kind, or whose kind has no window, are skipped. The click brings the
    // module to the front before its texts are checked.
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

// The controls of a module that hold the user's work: what a larger window
// is for.
std::vector<const char *> workAreas(common::ModuleKind kind)
{
    // Kinds not listed, such as the Image Editor, have no work area to check.
    switch (kind) {
    case common::ModuleKind::ArtLibrary:
        return {"textPicView"};
    case common::ModuleKind::WordArt:
        return {"textWZShowBox"};
    case common::ModuleKind::FreeDraw:
        return {"thContainer"};
    case common::ModuleKind::AsciiAnimation:
        return {"lstImgList", "picPreBox"};
    case common::ModuleKind::AddInManager:
        return {"lstCJ"};
    case common::ModuleKind::ImageConversion:
        return {"artView"};
    default:
        return {};
    }
}

// The gap between each shown frame and its parent's right edge, for the
// frames drawn reaching that edge: in a larger window they must still
// reach it, not leave the new room empty beside them.
std::map<QGroupBox *, int> framesAtTheRight(QWidget &window)
{
    // A frame counts as reaching the right edge when its gap is 0 to 12 pixels. In a 500-pixel
    // parent, a frame whose right() is 489 has a gap of 500 − 490 = 10 and is kept. A gap of 13,
    // or a negative one from a frame running past the edge, is left out.
    constexpr int kNear = 12;
    std::map<QGroupBox *, int> gaps;
    for (QGroupBox *frame : window.findChildren<QGroupBox *>()) {
        if (!frame->isVisibleTo(&window))
            continue;
        // geometry().right() is the frame's last pixel column, hence the + 1.
        const int gap = frame->parentWidget()->width() - (frame->geometry().right() + 1);
        if (gap >= 0 && gap <= kNear)
            gaps[frame] = gap;
    }
    return gaps;
}

TEST_P(WindowTexts, EveryModuleInALargerMainWindowGivesItsWorkTheRoomAndKeepsItsOrder)
{
    RegisterModuleWindows();
    start();
    frmMain &main = *shell::MainWindow();
    const QSize drawn = main.size();
    // 16/10 in integer arithmetic: a width of 800 becomes 1280, and any fraction rounds down.
    const QSize larger(drawn.width() * 16 / 10, drawn.height() * 16 / 10);
    int shown = 0;
    for (int index = 0; index < common::kLeftBarButtons; ++index) {
        const std::optional<common::ModuleKind> kind = common::ModuleAtLeftBarIndex(index);
        QWidget *window = kind ? main.moduleWindow(*kind) : nullptr;
        if (!window)
            continue;
        SCOPED_TRACE(kindName(*kind).toStdString());
        // The previous module left the main window larger, so it is set back to the drawn size
        // first; each module then starts from the same size.
        main.resize(drawn);
        main.findChild<QPushButton *>(QStringLiteral("leftBtn%1").arg(index))->click();
        QApplication::processEvents();
        ASSERT_EQ(window->size(), main.clientArea()->size()) << "the module window fills the module area";
        // The arrangement and work-area sizes are taken before the resize, so arrangementFaults
        // and the checks below can compare with them.
        const testsupport::Arrangement before = testsupport::arrangementOf(*window);
        std::map<QString, QSize> workBefore;
        for (const char *name : workAreas(*kind)) {
            auto *work = window->findChild<QWidget *>(QLatin1String(name));
            ASSERT_NE(work, nullptr) << name;
            workBefore[QLatin1String(name)] = work->size();
        }
        const std::map<QGroupBox *, int> framesBefore = framesAtTheRight(*window);

        main.resize(larger);
        QApplication::processEvents();
        ASSERT_EQ(main.size(), larger);
        ASSERT_EQ(window->size(), main.clientArea()->size());
        const QStringList found = faults(*window, kindName(*kind) + QStringLiteral("-larger")) +
                                  testsupport::arrangementFaults(before, testsupport::arrangementOf(*window));
        EXPECT_NO_FAULTS(found);
        // Each work area must grow strictly in both width and height.
        for (const auto &[name, size] : workBefore) {
            const QSize now = window->findChild<QWidget *>(name)->size();
            EXPECT_GT(now.width(), size.width()) << name.toStdString();
            EXPECT_GT(now.height(), size.height()) << name.toStdString();
        }
        // A frame that reached the right edge must keep exactly the gap it had.
        for (const auto &[frame, gap] : framesBefore)
            EXPECT_EQ(frame->parentWidget()->width() - (frame->geometry().right() + 1), gap)
                << testsupport::describeControl(frame).toStdString() << " no longer reaches the right edge";
        ++shown;
    }
    EXPECT_GE(shown, 6);
    main.clientArea()->hide();
    const QStringList found = faults(main, QStringLiteral("main-larger"));
    EXPECT_NO_FAULTS(found);
}

TEST_P(WindowTexts, TheOptionsAndAboutWindowsShowTheirTextsWholeInTheLanguage)
{
    // The Options and About windows are built directly from the fixture's services, without
    // starting the program.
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
    // The strings are empty; only the standard buttons' captions are checked.
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
        const QString caption = testsupport::shownCaption(box.button(button)->text());
        // In English a caption must contain English words; under a translation it must contain
        // none.
        EXPECT_EQ(testsupport::englishWords(caption).isEmpty(), translated()) << caption.toStdString();
    }
}

// Each of the two languages runs every test of the suite on its own fresh fixture.
INSTANTIATE_TEST_SUITE_P(Languages, WindowTexts, ::testing::Values("en", "zh_CN"));

} // namespace
} // namespace shell::testing
