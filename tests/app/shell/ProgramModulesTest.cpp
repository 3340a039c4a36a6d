// The program as app/main.cpp puts it together: every module window it
// registers, started for real. Modules that join later are covered without
// changing this test.

#include "ShellFixture.h"

#include "common/ModuleKind.h"
#include "common/SharedSettings.h"
#include "common/ui/ModuleRegistry.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <set>

// app/main.cpp
void RegisterModuleWindows();
void OpenCommandLinePicture(const QString &picture);

namespace shell::testing {
namespace {

class ProgramModules : public ShellTest {
protected:
    frmMain &main() { return *shell::MainWindow(); }
    QPushButton *leftButton(int index)
    {
        return main().findChild<QPushButton *>(QStringLiteral("leftBtn%1").arg(index));
    }
    // The module window in front of the client area.
    QWidget *front()
    {
        const QObjectList children = main().clientArea()->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto *w = qobject_cast<QWidget *>(*it); w && w->isVisible())
                return w;
        return nullptr;
    }
};

TEST_F(ProgramModules, OpensOnMyArtLibraryAndEveryLeftBarButtonShowsItsOwnWindow)
{
    RegisterModuleWindows();
    start();

    // The start page.
    ASSERT_TRUE(common::ModuleRegistry::find(common::ModuleKind::ArtLibrary));
    EXPECT_EQ(common::Shared().gCurrentModule, 0);
    EXPECT_TRUE(leftButton(0)->isChecked());
    EXPECT_EQ(front(), main().moduleWindow(common::ModuleKind::ArtLibrary));

    std::set<QWidget *> seen;
    for (int index = 0; index < common::kLeftBarButtons; ++index) {
        const std::optional<common::ModuleKind> kind = common::ModuleAtLeftBarIndex(index);
        if (!kind || !common::ModuleRegistry::find(*kind))
            continue; // a hidden button, or a module not in the program yet
        SCOPED_TRACE(kindName(*kind).toStdString());
        ASSERT_TRUE(leftButton(index)->isVisible());
        leftButton(index)->click();
        QWidget *window = main().moduleWindow(*kind);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(front(), window);
        EXPECT_EQ(window->parentWidget(), main().clientArea());
        EXPECT_EQ(window->pos(), QPoint(0, 0));
        EXPECT_TRUE(leftButton(index)->isChecked());
        EXPECT_EQ(common::Shared().gCurrentModule, index);
        EXPECT_TRUE(seen.insert(window).second) << "a window shown by two buttons";
    }
    EXPECT_GE(seen.size(), 1u);
}

TEST_F(ProgramModules, APictureOnTheCommandLineOpensInTheImageConversionWindow)
{
    RegisterModuleWindows();
    start();
    const QString picture = programFolder_ + QStringLiteral("/given.png");
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));

    OpenCommandLinePicture(picture);
    QWidget *conversion = main().moduleWindow(common::ModuleKind::ImageConversion);
    ASSERT_NE(conversion, nullptr);
    EXPECT_EQ(front(), conversion);
    EXPECT_TRUE(leftButton(common::LeftBarIndex(common::ModuleKind::ImageConversion))->isChecked());
    auto *input = conversion->findChildren<QLineEdit *>().value(0);
    bool shown = false;
    for (QLineEdit *box : conversion->findChildren<QLineEdit *>())
        shown = shown || box->text() == picture;
    EXPECT_TRUE(shown) << (input ? input->text().toStdString() : "no text box");
}

} // namespace
} // namespace shell::testing
