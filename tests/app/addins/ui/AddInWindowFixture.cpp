/*
 * Sets up one Add-In Manager window per test over a fresh folder, with helpers that write
 * descriptions and programs, type into the boxes and read back the folder and the recorded
 * messages. SetUp must run before openWindow, because the window is built from the settings,
 * dialogs and shell prepared there.
 */
#include "AddInWindowFixture.h"

#include "addins/engine/AddInFile.h"

#include "common/ui/ModuleContext.h"

#include <platform/Translations.h>
#include <platform/testing/TestEnvironment.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

namespace addins::testing {

void AddInWindowTest::SetUp()
{
    static int counter = 0;
    ui = platform::testing::ScriptedUi::installNew();
    shell = platform::testing::RecordingShell::installNew();
    // The static counter gives every test its own addins-N folder, so files left by one test never
    // show in another; programs go in addins-N itself, beside the AddIn folder.
    folder = QDir(platform::testing::testRoot()).filePath(QStringLiteral("addins-%1/AddIn").arg(++counter));
    QDir().mkpath(folder);
    // openWindow hands these settings to the window, which lists this folder.
    settings.gAddInPath = folder;
}

void AddInWindowTest::TearDown()
{
    // The window is destroyed before the leftover-answer check and before translations are
    // removed.
    window.reset();
    // Every queued answer must have been used, so a test that expects a dialog which never appears
    // fails here.
    EXPECT_TRUE(ui->scriptUsedUp()) << "scripted answers left over";
    // Removing translations keeps a Chinese test from changing the texts of the next one.
    platform::RemoveTranslations();
}

void AddInWindowTest::openWindow()
{
    common::ModuleContext ctx{settings, *ui, *shell};
    window = std::make_unique<frmAddIn>(ctx);
    window->show();
}

QString AddInWindowTest::describe(const QString &fileName, const QString &name, const QString &path,
                                  const QString &version, const QString &description)
{
    const QString file = inFolder(fileName);
    // The record's field order is name, version, path, description, unlike this helper's
    // parameters.
    EXPECT_TRUE(AddInFile::Write(file, {name, version, path, description, true}));
    return file;
}

QString AddInWindowTest::writeRaw(const QString &fileName, const QByteArray &bytes)
{
    const QString file = inFolder(fileName);
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return file;
}

QString AddInWindowTest::program(const QString &name, bool executable)
{
    // The "../" puts the program beside the add-in folder, so it is never listed; cleanPath drops
    // it from the returned path so that comparisons with recorded paths match.
    const QString path = QDir(folder).filePath(QStringLiteral("../") + name);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("#!/bin/sh\n");
    out.close();
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    out.setPermissions(permissions);
    return QDir::cleanPath(path);
}

// Hidden files are included so that any stray file in the folder shows up in comparisons.
QStringList AddInWindowTest::files() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

QByteArray AddInWindowTest::bytesOf(const QString &path) const
{
    QFile file(path);
    // A missing file reads as empty, the same as an empty file; tests that must tell them apart
    // use QFile::exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void AddInWindowTest::typeNew(const QString &name, const QString &path, const QString &version,
                              const QString &description)
{
    c().CJNName->setText(name);
    c().CJNPath->setText(path);
    c().CJNVer->setText(version);
    c().CJNDes->setText(description);
}

void AddInWindowTest::chooseEditMode()
{
    // Edit mode can only be chosen while its radio button is enabled, which an empty list
    // prevents.
    ASSERT_TRUE(c().chkCJ[0]->isEnabled());
    c().chkCJ[0]->click();
}

void AddInWindowTest::setEditBox(QLineEdit *box, const QString &text) { box->setText(text); }

void AddInWindowTest::expectMessages(const std::vector<QString> &texts) const
{
    std::vector<QString> shown;
    for (const auto &call : ui->messages())
        shown.push_back(call.text);
    EXPECT_EQ(shown, texts);
}

} // namespace addins::testing
