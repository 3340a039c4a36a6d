#pragma once

// A fresh program run per test: empty settings, a program folder of its
// own, scripted dialogs, a recording system shell, and fake module windows
// that log what the shell does to them.

#include "common/ui/ArtTextView.h"
#include "common/ui/ModuleRegistry.h"

#include <platform/testing/RecordingShell.h>
#include <platform/testing/ScriptedUi.h>

#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace shell::testing {

// A module window whose view has a settable selection and art and which
// logs its closing.
class FakeModuleWindow : public QWidget, public common::ArtTextView {
public:
    FakeModuleWindow(QString name, QStringList *log) : name_(std::move(name)), log_(log) {}

    QString selection;
    QString whole;
    int repaints = 0;

    QString selectedText() const override { return selection; }
    QString wholeText() const override { return whole; }
    void repaintView() override { ++repaints; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString name_;
    QStringList *log_;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers a fake window for kind and returns where the window will be
    // once the start-up has made it.
    FakeModuleWindow **addFake(common::ModuleKind kind);
    void addAllFakes();
    // Runs Main and expects a shown main window.
    void start();

    platform::testing::ScriptedUi *ui_ = nullptr;
    platform::testing::RecordingShell *shell_ = nullptr;
    // The program's services as main() hands them over, made from the
    // scripted ones.
    std::unique_ptr<common::ModuleContext> services_;
    QString programFolder_;
    QStringList log_;
    int endCalls_ = 0;
    std::map<common::ModuleKind, FakeModuleWindow *> fakes_;
};

QString kindName(common::ModuleKind kind);

} // namespace shell::testing
