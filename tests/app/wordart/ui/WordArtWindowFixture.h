#pragma once

// A fresh Word Art window per test, with its own shared settings, scripted
// dialogs and a recording shell.

#include "wordart/ui/frmWordArt.h"

#include "common/SharedSettings.h"
#include "common/ui/ModuleContext.h"

#include <platform/testing/RecordingShell.h>
#include <platform/testing/ScriptedUi.h>

#include <gtest/gtest.h>

#include <memory>

namespace wordart::testing {

class WordArtWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const WordArtControls &c() const { return window->controls(); }
    // A path in a folder of this test's own.
    QString pathInTestFolder(const QString &name) const;
    static QByteArray readFile(const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);

    void chooseEffect(WordArtEffect effect);
    void typeInto(QWidget *box, const QString &text);
    void pressMake();
    // Chooses the joint mode as the user does: check box, then option.
    void useJointMode(JointMode mode);

    platform::testing::ScriptedUi *ui = nullptr;
    platform::testing::RecordingShell *shell = nullptr;
    common::SharedSettings settings;
    std::unique_ptr<common::ModuleContext> context;
    std::unique_ptr<frmWordArt> window;
    QString folder;
};

} // namespace wordart::testing
