#pragma once

// A fresh library folder and a fresh My Art Library window per test, made
// by the module's own start-up, with scripted dialogs.

#include "artlib/ui/frmMyArtLib.h"

#include <platform/testing/ScriptedUi.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace artlib::testing {

class ArtLibTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The library folder (not created before the window starts).
    QString library() const { return root_.path() + QStringLiteral("/ArtLib"); }
    QString artPath(const QString &name) const { return library() + u'/' + name + QStringLiteral(".txt"); }
    QString favorites() const { return library() + QStringLiteral("/MyFavor/Favorite.txt"); }
    void writeArt(const QString &name, const QByteArray &bytes) const;
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);

    // Runs the module's start-up, which creates the window.
    void start();
    // Closes the window and empties the library, for the next round of a
    // table of cases.
    void restart();
    frmMyArtLib &w() { return *window_; }
    QStringList listed() const;
    QString view() const;
    int selectedRow() const;
    void press(int button);
    // Clicks the list line as the user does.
    void clickRow(int row);
    // Unchecks Read Only and types text at the end of the view.
    void type(const QString &text);
    // The one message box shown since the last call; fails when there
    // was not exactly one.
    platform::testing::UiCall onlyMessage();

    platform::testing::ScriptedUi *ui = nullptr;
    std::unique_ptr<frmMyArtLib> window_;

private:
    QTemporaryDir root_;
    std::size_t seenCalls_ = 0;
};

} // namespace artlib::testing
