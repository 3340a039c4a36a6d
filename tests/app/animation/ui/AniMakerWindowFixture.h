#pragma once

// A fresh ASCII Animation Maker window per test, with scripted dialogs, a
// recording shell and small real pictures written into the test folder.

#include "animation/ui/frmASCAniMaker.h"

#include <platform/testing/RecordingShell.h>
#include <platform/testing/ScriptedUi.h>

#include <QByteArray>
#include <QComboBox>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace animation::testing {

class AniMakerWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A picture of width × height pixels, saved in format under the test
    // folder.
    static QString writePicture(const QString &name, int width, int height, const char *format = "BMP");
    static QString pathInTestRoot(const QString &name);
    static QByteArray readFile(const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);

    // Adds path through the open dialog, as the user does.
    void addPicture(const QString &path);
    QStringList listed() const { return window->images().paths(); }
    int selectedRow() const;
    void selectRow(int row);
    // Chooses entry text of list as the user does.
    void choose(QComboBox *list, const QString &text);
    // Chooses the entry that stands for word (shown in any language).
    void chooseWord(QComboBox *list, const QString &word);
    // Sets the output path through the save dialog.
    void setOutput(const QString &path);
    // Types text into the Char box as a whole, as pasting does.
    void typeGraySet(const QString &text);
    // Expects the next recorded message and answers it.
    void expectMessage(const QString &text, const QString &title, platform::MsgIcon icon,
                       platform::MsgAnswer answer = platform::MsgAnswer::Ok);
    void checkMessages();

    const AniMakerControls &c() const { return window->controls(); }

    platform::testing::ScriptedUi *ui = nullptr;
    platform::testing::RecordingShell *shell = nullptr;
    // Made once the scripted services are installed.
    std::unique_ptr<common::ModuleContext> context;
    std::unique_ptr<frmASCAniMaker> window;

private:
    struct Expected {
        QString text;
        QString title;
        platform::MsgIcon icon;
    };
    std::vector<Expected> expected_;
};

} // namespace animation::testing
