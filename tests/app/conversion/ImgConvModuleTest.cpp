/*
 * Checks that the start-up call modImgConvMain registers an image conversion factory. The window
 * that factory builds, once added to frmMain and shown, must sit visible at the top left of the
 * client area and fill it exactly.
 */
#include "conversion/frmImgConv.h"
#include "conversion/modImgConvMain.h"

#include <platform/testing/ScriptedUi.h>
#include <shell/ModuleRegistry.h>
#include <shell/frmMain.h>

#include <gtest/gtest.h>

using namespace conversion;

TEST(ImgConvModule, TheStartUpPutsTheWindowInTheMainWindowsClientArea)
{
    platform::testing::ScriptedUi::installNew();
    // Emptying the registry first means find() sees only this registration; the clear at the end
    // keeps it from other tests.
    shell::ModuleRegistry::clear();
    modImgConvMain();
    const shell::ModuleFactory *factory = shell::ModuleRegistry::find(shell::ModuleKind::ImageConversion);
    ASSERT_NE(factory, nullptr);

    shell::frmMain main;
    main.addModuleWindow(shell::ModuleKind::ImageConversion, (*factory)(main));
    main.show();
    main.ShowChildWindow(3);
    auto *window = qobject_cast<frmImgConv *>(main.moduleWindow(shell::ModuleKind::ImageConversion));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), main.clientArea());
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    // Fits the client area exactly: nothing hidden below or to the right.
    EXPECT_EQ(window->size(), main.clientArea()->size());
    // A screenshot is saved only when GLYPHMOOR_GRAB_DIR is set.
    if (const QByteArray folder = qgetenv("GLYPHMOOR_GRAB_DIR"); !folder.isEmpty())
        main.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/imgconv-main.png"));
    shell::ModuleRegistry::clear();
}
