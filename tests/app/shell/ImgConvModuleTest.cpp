/*
 * Registers the Image Conversion module through modImgConvMain and builds its window from the
 * registered factory. It then hands the window to the main window and shows child 3, and checks
 * the window sits at the client area's origin and fills it. The registry is cleared before and
 * after, so no factory is left over for other tests.
 */
#include "conversion/ui/frmImgConv.h"
#include "conversion/ui/modImgConvMain.h"

#include <platform/testing/ScriptedUi.h>
#include "common/ui/ModuleRegistry.h"
#include "shell/frmMain.h"

#include <platform/Shell.h>

#include <gtest/gtest.h>
#include "Screenshots.h"

using namespace conversion;

TEST(ImgConvModule, TheStartUpPutsTheWindowInTheMainWindowsClientArea)
{
    platform::testing::ScriptedUi::installNew();
    common::ModuleRegistry::clear();
    modImgConvMain();
    const common::ModuleFactory *factory = common::ModuleRegistry::find(common::ModuleKind::ImageConversion);
    ASSERT_NE(factory, nullptr);

    common::ModuleContext context{common::Shared(), platform::Ui::instance(), platform::Shell::instance()};
    shell::frmMain main(context);
    main.addModuleWindow(common::ModuleKind::ImageConversion, (*factory)(context));
    main.show();
    main.ShowChildWindow(3);
    auto *window = qobject_cast<frmImgConv *>(main.moduleWindow(common::ModuleKind::ImageConversion));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), main.clientArea());
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    // Fits the client area exactly: nothing hidden below or to the right.
    EXPECT_EQ(window->size(), main.clientArea()->size());
    // The screenshot is only saved; nothing here compares it.
    main.grab().save(testsupport::ScreenshotPath(QStringLiteral("imgconv-main.png")));
    common::ModuleRegistry::clear();
}
