/*
 * Checks that the Add-In Manager is wired into the main window: its left-bar slot, the startup
 * step that loads it, and a real main window built from the registered factory. The registry is
 * cleared before modAddInMain registers the manager and again at the end, so the lookup sees only
 * this registration and later tests start empty. Showing child window 9, the manager's left-bar
 * index, must place the manager, visible, at the top left of the client area, listing the one
 * description written by the fixture.
 */
#include "AddInWindowFixture.h"

#include "addins/ui/modAddInMain.h"

#include "common/ModuleKind.h"
#include "common/ui/ModuleRegistry.h"
#include "shell/frmMain.h"

#include <platform/testing/TestEnvironment.h>

#include <QListWidget>

#include <algorithm>
#include "Screenshots.h"

using namespace addins;
using namespace addins::testing;

TEST_F(AddInWindowTest, TheStartUpPutsTheManagerOverItsFolderAtLeftBarNineAfterSeventyPercent)
{
    EXPECT_EQ(common::LeftBarIndex(common::ModuleKind::AddInManager), 9);
    const auto &steps = common::StartupSequence();
    const auto step = std::find_if(steps.begin(), steps.end(), [](const common::StartupStep &s) {
        return std::find(s.modules.begin(), s.modules.end(), common::ModuleKind::AddInManager) != s.modules.end();
    });
    ASSERT_NE(step, steps.end());
    EXPECT_EQ(step->splashPercent, 70);

    describe("tool.ini", "Tool", "/opt/tool");
    common::ModuleRegistry::clear();
    modAddInMain();
    const common::ModuleFactory *factory = common::ModuleRegistry::find(common::ModuleKind::AddInManager);
    ASSERT_NE(factory, nullptr);
    common::ModuleContext context{settings, *ui, *shell};
    shell::frmMain main(context);
    main.addModuleWindow(common::ModuleKind::AddInManager, (*factory)(context));
    main.show();
    main.ShowChildWindow(9);
    auto *manager = qobject_cast<frmAddIn *>(main.moduleWindow(common::ModuleKind::AddInManager));
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(manager->parentWidget(), main.clientArea());
    EXPECT_EQ(manager->pos(), QPoint(0, 0));
    ASSERT_EQ(manager->controls().lstCJ->count(), 1);
    // The line shows the lowercase file name, not the "Tool" written in the description.
    EXPECT_EQ(manager->controls().lstCJ->item(0)->text(), QStringLiteral("tool\t[Path: /opt/tool]"));
    main.grab().save(testsupport::ScreenshotPath(QStringLiteral("addins-in-main.png")));
    common::ModuleRegistry::clear();
}
