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

#include <memory>

namespace conversion::testing {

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
    void pressConvert();

    const ImgConvControls &c() const { return window->controls(); }

    platform::testing::ScriptedUi *ui = nullptr;
    platform::testing::RecordingShell *shell = nullptr;
    // Made once the scripted services are installed.
    std::unique_ptr<common::ModuleContext> context;
    std::unique_ptr<frmImgConv> window;
};

} // namespace conversion::testing
