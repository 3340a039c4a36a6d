/*
 * Sets up the Options tests. SetUp installs a fresh scripted UI and deletes the settings file and
 * protection key, so each test starts from defaults with Courier New as the display font. open()
 * builds a frmOption over the shared services and the fixture's own network client. The helpers
 * find controls by object name and act on them; when a control is absent they do nothing or return
 * "<missing>", leaving control()'s EXPECT to report it.
 */
#include "OptionsFixture.h"

#include <platform/Shell.h>

#include "common/SharedSettings.h"

#include <platform/DataProtection.h>
#include <platform/SettingsStore.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace shell::testing {

void OptionsTest::SetUp()
{
    ui_ = platform::testing::ScriptedUi::installNew();
    QFile::remove(platform::SettingsStore::filePath());
    QFile::remove(platform::DataProtection::keyFilePath());
    common::Shared().gDisplayFont = QStringLiteral("Courier New");
}

void OptionsTest::TearDown()
{
    // The window is destroyed before the key file is removed.
    window_.reset();
    QFile::remove(platform::DataProtection::keyFilePath());
}

frmOption &OptionsTest::open()
{
    services_ = std::make_unique<common::ModuleContext>(
        common::ModuleContext{common::Shared(), platform::Ui::instance(), platform::Shell::instance()});
    window_ = std::make_unique<frmOption>(*services_, &inet_);
    window_->show();
    return *window_;
}

void OptionsTest::click(const char *name) const
{
    if (auto *button = control<QAbstractButton>(name))
        button->click();
}

void OptionsTest::selectNode(const QString &text) const
{
    auto *tree = control<QTreeWidget>("treeOption");
    const auto items = tree->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    // Clicking the item's centre in the viewport sends the selection through the tree's own mouse
    // handling; the text must match exactly one top-level or nested item.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(items.front()).center());
}

QString OptionsTest::text(const char *box) const
{
    const auto *edit = control<QLineEdit>(box);
    return edit ? edit->text() : QStringLiteral("<missing>");
}

void OptionsTest::type(const char *box, const QString &text) const
{
    if (auto *edit = control<QLineEdit>(box)) {
        edit->clear();
        // Typing key by key runs the box's key handling instead of setting the text directly.
        QTest::keyClicks(edit, text);
    }
}

void OptionsTest::store(const char *section, const char *key, const QString &value)
{
    platform::SettingsStore::set(QLatin1String(section), QLatin1String(key), value);
}

QString OptionsTest::stored(const char *section, const char *key)
{
    // "<absent>" is the default the store returns for a missing key.
    return platform::SettingsStore::get(QLatin1String(section), QLatin1String(key), QStringLiteral("<absent>"));
}

QByteArray OptionsTest::settingsFileBytes()
{
    QFile file(platform::SettingsStore::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace shell::testing
