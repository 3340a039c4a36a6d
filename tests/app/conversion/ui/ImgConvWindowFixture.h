#pragma once

// A fresh Image Conversion window per test, with scripted dialogs, a
// recording shell and small real pictures written into the test folder.

#include "conversion/ui/frmImgConv.h"

#include <platform/testing/RecordingShell.h>
#include <platform/testing/ScriptedUi.h>

#include <QByteArray>
#include <QComboBox>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <QSemaphore>

namespace conversion::testing {

// Turns the event loop until done() holds; false only when it never does
// (the deadline guards against a hang, it measures nothing).
bool WaitUntil(const std::function<bool()> &done);

class ImgConvWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A picture of width × height pixels in a few colours, saved in
    // format ("JPG", "BMP", ...) under the test folder.
    static QString writePicture(const QString &name, int width, int height, const char *format = "BMP");
    static QString pathInTestRoot(const QString &name);
    static QByteArray readFile(const QString &path);
    static QStringList textLines(const QString &path);

    // Opens path through the open dialog, as the user does.
    void openPicture(const QString &path);
    // Chooses entry text of list as the user does.
    void choose(QComboBox *list, const QString &text);
    void chooseStyle(const QString &style) { choose(c().cStyle, style); }
    // Sets the output path through the save dialog.
    void setOutput(const QString &path);
    // Presses Convert and waits until the run has ended and its result
    // has been shown.
    void pressConvert();
    // Presses Convert and returns while the run goes on.
    void startConvert();
    bool waitForRunEnd();

    const ImgConvControls &c() const { return window->controls(); }

    platform::testing::ScriptedUi *ui = nullptr;
    platform::testing::RecordingShell *shell = nullptr;
    // Made once the scripted services are installed.
    std::unique_ptr<common::ModuleContext> context;
    std::unique_ptr<frmImgConv> window;
};

// Holds a window's conversion on its worker just before row `row` is
// checked for a stop, until released or stopped: the test acts on the window "while
// the run converts row `row`". Make it before Convert is pressed; it lets
// the run go when it is destroyed.
class RowHold {
public:
    RowHold(frmImgConv &window, int row);
    ~RowHold();
    RowHold(const RowHold &) = delete;
    RowHold &operator=(const RowHold &) = delete;

    // Waits until the run stands at the row.
    bool waitReached();
    void release();

private:
    struct Gate {
        std::atomic<bool> reached{false};
        QSemaphore go;
    };
    frmImgConv &window_;
    std::shared_ptr<Gate> gate_;
    bool released_ = false;
};

} // namespace conversion::testing
