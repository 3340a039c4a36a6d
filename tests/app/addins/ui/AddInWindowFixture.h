#pragma once

// A fresh Add-In Manager per test over its own add-in folder, with
// scripted dialogs and a recording shell.

#include "addins/ui/frmAddIn.h"

#include "common/SharedSettings.h"

#include <platform/testing/RecordingShell.h>
#include <platform/testing/ScriptedUi.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Failures show texts, not code units.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace addins::testing {

class AddInWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void openWindow();
    // Writes folder/<fileName> with the five lines the program writes.
    QString describe(const QString &fileName, const QString &name, const QString &path, const QString &version = {},
                     const QString &description = {});
    QString writeRaw(const QString &fileName, const QByteArray &bytes);
    // An empty program file outside the add-in folder.
    QString program(const QString &name, bool executable);
    QStringList files() const;
    QByteArray bytesOf(const QString &path) const;
    QString inFolder(const QString &fileName) const { return folder + u'/' + fileName; }

    void typeNew(const QString &name, const QString &path, const QString &version = {},
                 const QString &description = {});
    void chooseEditMode();
    void setEditBox(QLineEdit *box, const QString &text);
    void expectMessages(const std::vector<QString> &texts) const;

    const AddInControls &c() const { return window->controls(); }

    platform::testing::ScriptedUi *ui = nullptr;
    platform::testing::RecordingShell *shell = nullptr;
    common::SharedSettings settings;
    QString folder;
    std::unique_ptr<frmAddIn> window;
};

} // namespace addins::testing
