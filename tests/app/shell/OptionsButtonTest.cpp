/*
 * Checks that the Options button opens frmOption modally over the main window and that a proxy
 * saved there reaches the main window's network client. The dialog blocks inside click(), so the
 * test drives it from a zero-delay timer queued on the main window, which fires inside the
 * dialog's event loop. seen proves the timer ran.
 */
#include "ShellFixture.h"

#include "shell/frmMain.h"
#include "shell/frmOption.h"
#include "shell/modMain.h"

#include <platform/DataProtection.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace shell::testing {
namespace {

class OptionsButton : public ShellTest {
protected:
    // Removes the protection key file left by the proxy save before the shared tear-down runs.
    void TearDown() override
    {
        QFile::remove(platform::DataProtection::keyFilePath());
        ShellTest::TearDown();
    }
};

// The button opens the window modally over the main window; what its proxy
// page saves reaches the main window's client.
TEST_F(OptionsButton, OpensTheModalOptionsWindowWhoseProxyReachesTheProgramsClient)
{
    start();
    frmMain &main = *MainWindow();
    bool seen = false;
    QTimer::singleShot(0, &main, [&] {
        auto *window = qobject_cast<frmOption *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        seen = true;
        EXPECT_EQ(window->parentWidget(), &main);
        EXPECT_TRUE(window->isModal());
        // Item 1 is the proxy node. The proxy is enabled, given host and port, and saved, then the
        // window is closed so that click() returns.
        window->findChild<QTreeWidget *>("treeOption")
            ->setCurrentItem(window->findChild<QTreeWidget *>("treeOption")->topLevelItem(1));
        window->findChild<QCheckBox *>("chkProxy")->click();
        window->findChild<QLineEdit *>("txtProxy")->setText("proxy.lan");
        window->findChild<QLineEdit *>("txtPort")->setText("8080");
        window->findChild<QPushButton *>("cmdProxySave")->click();
        window->findChild<QPushButton *>("cmdClose")->click();
    });

    main.findChild<QToolButton *>("btnOptions")->click();

    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // closed and discarded
    // No frmOption is left as a child, so the window was destroyed rather than hidden.
    EXPECT_EQ(main.findChildren<frmOption *>().size(), 0);
    EXPECT_EQ(main.Inet()->proxy().type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(main.Inet()->proxy().hostName(), "proxy.lan");
    EXPECT_EQ(main.Inet()->proxy().port(), 8080);
}

} // namespace
} // namespace shell::testing
