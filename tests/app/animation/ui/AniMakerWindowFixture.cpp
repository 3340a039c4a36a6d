/*
 * Sets up a fresh animation maker window for each test over a scripted dialog service and a
 * recording shell. Helpers drive the window's controls the way a user would: they queue a file
 * name for the next open or save dialog, then click. Each expected message queues its answer
 * before the action, and TearDown compares every recorded message, in order, with the expected
 * ones. Pictures are real files written into the test folder.
 */
#include "AniMakerWindowFixture.h"

#include <common/SharedSettings.h>
#include <platform/testing/TestEnvironment.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace animation::testing {

// The order matters. The scripted services must be installed before the context that refers to
// them, and the context must exist before the window made from it. The shared display font is set
// before the window is built.
void AniMakerWindowTest::SetUp()
{
    ui = platform::testing::ScriptedUi::installNew();
    shell = platform::testing::RecordingShell::installNew();
    common::Shared().gDisplayFont = QStringLiteral("Courier New");
    context = std::make_unique<common::ModuleContext>(common::ModuleContext{common::Shared(), *ui, *shell});
    window = std::make_unique<frmASCAniMaker>(*context);
    window->show();
}

void AniMakerWindowTest::TearDown()
{
    // The window is destroyed before the messages are compared, so anything it shows while closing
    // is counted too.
    window.reset();
    checkMessages();
    // Every queued answer, file name, font or colour must have been used by the test.
    EXPECT_TRUE(ui->scriptUsedUp()) << "scripted answers left over";
}

QString AniMakerWindowTest::pathInTestRoot(const QString &name)
{
    return QDir(platform::testing::testRoot()).filePath(name);
}

QString AniMakerWindowTest::writePicture(const QString &name, int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (x + y) % 3 == 0 ? qRgb(0, 0, 0) : qRgb(250, 250, 250));
    const QString path = pathInTestRoot(name);
    EXPECT_TRUE(image.save(path, format)) << path.toStdString();
    return path;
}

QByteArray AniMakerWindowTest::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void AniMakerWindowTest::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void AniMakerWindowTest::addPicture(const QString &path)
{
    // The path is queued first; the Add click then takes it from the scripted open dialog.
    ui->openFile(path);
    c().cmdAddImg->click();
}

int AniMakerWindowTest::selectedRow() const { return c().lstImgList->currentRow(); }

void AniMakerWindowTest::selectRow(int row) { c().lstImgList->setCurrentRow(row); }

void AniMakerWindowTest::choose(QComboBox *list, const QString &text)
{
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt only sends for user choices, so it is
    // emitted here to run the window's handler.
    emit list->activated(index);
}

void AniMakerWindowTest::chooseWord(QComboBox *list, const QString &word)
{
    // findData matches the stored word rather than the shown text, so the same call works in any
    // language.
    const int index = list->findData(word);
    ASSERT_GE(index, 0) << word.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void AniMakerWindowTest::setOutput(const QString &path)
{
    ui->saveFile(path);
    c().cmdSave->click();
}

void AniMakerWindowTest::typeGraySet(const QString &text) { c().textMYGraySet->setText(text); }

void AniMakerWindowTest::expectMessage(const QString &text, const QString &title, platform::MsgIcon icon,
                                       platform::MsgAnswer answer)
{
    // The answer must be queued before the action that shows the message, because the scripted
    // service hands answers out in order.
    ui->answer(answer);
    expected_.push_back({text, title, icon});
}

void AniMakerWindowTest::checkMessages()
{
    const auto messages = ui->messages();
    // The sizes are asserted first so the loop below never indexes past either list.
    ASSERT_EQ(messages.size(), expected_.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].text, expected_[i].text) << i;
        EXPECT_EQ(messages[i].title, expected_[i].title) << i;
        EXPECT_EQ(messages[i].icon, expected_[i].icon) << i;
    }
}

} // namespace animation::testing
