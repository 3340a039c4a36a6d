#pragma once

// An Options window on empty settings with scripted dialogs, a client of
// its own for the proxy, and no protection key yet.

#include "shell/frmOption.h"

#include <platform/testing/ScriptedUi.h>

#include <QNetworkAccessManager>

#include <memory>

#include <gtest/gtest.h>

namespace shell::testing {

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens (shows) a fresh window that reads the settings again.
    frmOption &open();
    template <typename T>
    T *control(const char *name) const
    {
        T *found = window_ ? window_->findChild<T *>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char *name) const;
    void selectNode(const QString &text) const;
    QString text(const char *box) const;
    void type(const char *box, const QString &text) const;

    static void store(const char *section, const char *key, const QString &value);
    // "<absent>" when the key is not stored.
    static QString stored(const char *section, const char *key);
    static QByteArray settingsFileBytes();

    QNetworkAccessManager inet_;
    platform::testing::ScriptedUi *ui_ = nullptr;
    std::unique_ptr<common::ModuleContext> services_;
    std::unique_ptr<frmOption> window_;
};

} // namespace shell::testing
