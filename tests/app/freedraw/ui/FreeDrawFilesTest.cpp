/*
 * Tests the Free Draw window's file and add-in actions through the fixture's scripted dialogs and
 * recording shell. Save writes the canvas text as CP936, asks before overwriting and refuses a
 * path it cannot write. Import reads a file into the text view and, in canvas mode, onto the
 * canvas. The Spacefold button starts the add-in program with the art. Further tests cover a
 * failed switch to canvas mode, the module registration that exposes the text view, and a Chinese
 * translation that must not change the bytes saved.
 */
#include "FreeDrawWindowFixture.h"

#include "freedraw/ui/modFreeDrawMain.h"

#include "common/ui/ArtTextView.h"
#include "common/ui/ModuleRegistry.h"

#include <platform/Cp936.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QToolButton>

#include "Screenshots.h"

using namespace freedraw;
using namespace freedraw::testing;
using platform::MsgAnswer;
using platform::MsgIcon;

namespace {

// When the file cannot be opened this returns a marker that real output never equals, so a missing
// file fails a comparison instead of matching an empty file.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An ASSERT failure inside a void helper returns only from the helper, so the calling test goes on
// after a failed write.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString U(const char *utf8) { return QString::fromUtf8(utf8); }

} // namespace

// One click with the default pencil puts '#' at column 1 of row 0. The file holds the CP936 bytes
// of the canvas text: 20 rows of 60 one-byte blanks and 19 CR LF pairs, 1238 bytes, with no break
// after the last row.
TEST_F(FreeDrawWindowTest, SaveInCanvasModeWritesTheRowsWithoutAFinalLineBreak)
{
    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(1, 0));
    // saveFile queues the path the next save dialog returns; the Save click then uses it up.
    ui->saveFile(path("art.txt"));
    click(frmFreeDraw::BtnSave);
    const QByteArray bytes = readBytes(path("art.txt"));
    EXPECT_EQ(bytes, platform::cp936::encode(canvasText()));
    EXPECT_EQ(bytes.size(), 20 * 60 + 19 * 2);
    EXPECT_TRUE(bytes.startsWith(" #   "));
    EXPECT_TRUE(bytes.endsWith("  "));
    EXPECT_TRUE(ui->messages().empty());
}

// Answering No to the overwrite question leaves the old file alone, and Yes writes the canvas over
// it. A path inside a missing folder gives an information message and creates no file. A cancelled
// dialog does nothing.
TEST_F(FreeDrawWindowTest, SaveAsksBeforeReplacingAndRefusesABadPath)
{
    writeBytes(path("old.txt"), "old");
    ui->saveFile(path("old.txt")).answer(MsgAnswer::No);
    click(frmFreeDraw::BtnSave);
    EXPECT_EQ(readBytes(path("old.txt")), "old");
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "The file " + path("old.txt") + "is exsited, overide it?");
    EXPECT_EQ(ui->messages()[0].title, "Glyphmoor - Information");
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Question);

    ui->saveFile(path("old.txt")).answer(MsgAnswer::Yes);
    click(frmFreeDraw::BtnSave);
    EXPECT_EQ(readBytes(path("old.txt")), platform::cp936::encode(canvasText()));

    ui->saveFile(path("missing/new.txt")).answer(MsgAnswer::Ok);
    click(frmFreeDraw::BtnSave);
    // By now there are three messages: the two overwrite questions and the invalid-path notice.
    ASSERT_EQ(ui->messages().size(), 3u);
    EXPECT_EQ(ui->messages()[2].text, "The file path is invalid!");
    EXPECT_EQ(ui->messages()[2].icon, MsgIcon::Information);
    EXPECT_FALSE(QFile::exists(path("missing/new.txt")));

    // A cancelled save dialog adds no message, so the count stays at three.
    ui->saveFile(std::nullopt);
    click(frmFreeDraw::BtnSave);
    EXPECT_EQ(ui->messages().size(), 3u);
}

// In text mode, Import puts the file's text into the view only, and the canvas is left as it was.
// Switching back with auto resize then gives the canvas the text's size of 6 by 2.
TEST_F(FreeDrawWindowTest, ImportInTextModeOnlyLoadsTheText)
{
    writeBytes(path("art.txt"), platform::cp936::encode(U("ab\r\n中国人")));
    click(frmFreeDraw::BtnMode);
    const QString before = canvasText();
    ui->openFile(path("art.txt"));
    click(frmFreeDraw::BtnImport);
    EXPECT_EQ(viewText(), U("ab\r\n中国人"));
    EXPECT_EQ(canvasText(), before);
    // The only dialog shown is the open dialog, and its detail carries the TXT filter.
    ASSERT_EQ(ui->calls().size(), 1u);
    EXPECT_EQ(ui->calls()[0].detail, "*.TXT|*.TXT");

    child<QCheckBox>("chkTHAutoSize")->setChecked(true);
    click(frmFreeDraw::BtnMode);
    EXPECT_EQ(canvasText(), U("ab    \r\n中国人"));
}

// The art is 8 columns wide, one full-width character counting two, and 3 rows high. Saving it
// writes bytes equal to the file it came from, and importing that saved file after a Clear gives
// the same art again.
TEST_F(FreeDrawWindowTest, SavedArtImportsAsTheSameText)
{
    const QString art = U("+--中--+\r\n| 字 a |\r\n+------+");
    writeBytes(path("in.txt"), platform::cp936::encode(art));
    child<QCheckBox>("chkTHAutoSize")->setChecked(true);
    ui->openFile(path("in.txt"));
    click(frmFreeDraw::BtnImport);
    EXPECT_EQ(window->canvas().THCols(), 8);
    EXPECT_EQ(window->canvas().THRows(), 3);
    EXPECT_EQ(canvasText(), art);

    ui->saveFile(path("out.txt"));
    click(frmFreeDraw::BtnSave);
    EXPECT_EQ(readBytes(path("out.txt")), readBytes(path("in.txt")));

    // Clear asks first; the queued Yes lets it blank the canvas.
    ui->answer(MsgAnswer::Yes);
    click(frmFreeDraw::BtnClear);
    // Clear keeps the current 8 by 3 size. The expected text is three blank lines, each ending in
    // CR LF, with the final break trimmed by thGetStr into the canvas's form.
    EXPECT_EQ(canvasText(), thGetStr(QString(QString(8, u' ') + QStringLiteral("\r\n")).repeated(3)));
    ui->openFile(path("out.txt"));
    click(frmFreeDraw::BtnImport);
    EXPECT_EQ(canvasText(), art);
}

// A file that does not exist gives the error message with the error icon, and no other dialog.
TEST_F(FreeDrawWindowTest, ImportOfAnUnreadableFileSaysSo)
{
    ui->openFile(path("none.txt")).answer(MsgAnswer::Ok);
    click(frmFreeDraw::BtnImport);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Can not Open the file!");
    EXPECT_EQ(ui->messages()[0].title, "Glyphmoor - Error");
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Error);
}

// While no program file exists at the add-in path, the button only reports it as not installed and
// starts nothing. Once a file is there, the button starts it with one argument: CR LF followed by
// the canvas text. Text typed in text mode is replaced in the view by the canvas text.
TEST_F(FreeDrawWindowTest, SpacefoldGetsTheArtAsItsOneArgument)
{
    const QString program = common::Shared().gAddInPath + "/Spacefold.exe";
    ui->answer(MsgAnswer::Ok);
    click(frmFreeDraw::BtnSpacefold);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "The Add-In " + program + " has not been installed yet!");
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(shell->calls().empty());

    // mkpath creates the add-in folder inside the temporary directory the fixture set as
    // gAddInPath.
    QDir().mkpath(common::Shared().gAddInPath);
    writeBytes(program, "");
    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(0, 0));
    click(frmFreeDraw::BtnMode);
    window->textBox()->setPlainText(QStringLiteral("typed in text mode"));
    click(frmFreeDraw::BtnSpacefold);
    EXPECT_EQ(viewText(), canvasText());
    ASSERT_EQ(shell->calls().size(), 1u);
    const auto &call = shell->calls()[0];
    EXPECT_EQ(call.kind, platform::testing::ShellCallKind::StartProgram);
    EXPECT_EQ(call.target, program);
    // The single argument is the canvas text with CR LF put in front of it.
    EXPECT_EQ(call.arguments, QStringList{QStringLiteral("\r\n") + canvasText()});
}

// Without auto resize, the failed switch leaves the window in text mode with the typed text shown;
// its LF break reads back as CR LF. With auto resize it goes to canvas mode and repaints a blank
// canvas, which ends up 3 by 2: the widest typed line is 3 columns and there are 2 lines.
TEST_F(FreeDrawWindowTest, FailedSwitchToCanvasModeGivesTheTextBack)
{
    click(frmFreeDraw::BtnMode);
    window->textBox()->setPlainText(QStringLiteral("abc\nde"));
    // The yield is called for each painted row, so throwing from it makes the switch to canvas
    // mode fail partway through.
    window->setImportYield([] { throw std::runtime_error("yield failed"); });
    ui->answer(MsgAnswer::Ok);
    click(frmFreeDraw::BtnMode);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Some errors occurred when turning to Canvas Mode!");
    EXPECT_EQ(ui->messages()[0].title, "Glyphmoor - Error");
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Error);
    EXPECT_FALSE(window->canvasMode());
    EXPECT_EQ(button(frmFreeDraw::BtnMode)->text(), "Canvas Mode");
    EXPECT_TRUE(window->textBox()->isVisible());
    EXPECT_FALSE(child<QWidget>("thContainer")->isVisible());
    EXPECT_EQ(viewText(), "abc\r\nde");

    // With auto resize the canvas is repainted at the fields' size instead.
    child<QCheckBox>("chkTHAutoSize")->setChecked(true);
    ui->answer(MsgAnswer::Ok);
    click(frmFreeDraw::BtnMode);
    ASSERT_EQ(ui->messages().size(), 2u);
    EXPECT_EQ(ui->messages()[1].text, "Import the file error! The canvas will be repainted!");
    EXPECT_TRUE(window->canvasMode());
    EXPECT_EQ(window->canvas().THCols(), 3);
    EXPECT_EQ(window->canvas().THRows(), 2);
    EXPECT_EQ(canvasText(), "   \r\n   ");
}

// The registered factory builds the window and an art view over its text box. selectedText reports
// CR LF breaks. wholeText follows the mode: the canvas text in canvas mode, the view's text in
// text mode. btnTH4 is the mode button, so clicking it goes to text mode.
TEST_F(FreeDrawWindowTest, RegistrationHandsTheTextViewToTheMainWindow)
{
    modFreeDrawMain();
    const common::ModuleFactory *factory = common::ModuleRegistry::find(common::ModuleKind::FreeDraw);
    ASSERT_TRUE(factory);
    common::ModuleContext ctx{common::Shared(), platform::Ui::instance(), platform::Shell::instance()};
    common::ModuleWindow module = (*factory)(ctx);
    auto *created = qobject_cast<frmFreeDraw *>(module.window);
    ASSERT_TRUE(created);
    ASSERT_TRUE(module.artView);
    EXPECT_EQ(created->textBox()->font().family(), "Courier New");
    created->textBox()->setPlainText(QStringLiteral("ab\ncd"));
    created->textBox()->selectAll();
    EXPECT_EQ(module.artView->selectedText(), "ab\r\ncd");
    // The whole art is the canvas's in canvas mode (the text view is stale
    // until used), the text view's in text mode.
    EXPECT_EQ(module.artView->wholeText(), CanvasToText(created->canvas().THCells()));
    created->findChild<QPushButton *>(QStringLiteral("btnTH4"))->click();
    created->textBox()->setPlainText(QStringLiteral("xy\nz"));
    EXPECT_EQ(module.artView->wholeText(), "xy\r\nz");
    // Asked before closing: the text typed is unsaved; No lets it go.
    ui->answer(MsgAnswer::No);
    // confirmClose asks about the unsaved typing, and the No answer lets the close go ahead, so it
    // returns true.
    EXPECT_TRUE(module.confirmClose && module.confirmClose());
    delete module.window;
    // Deleting the window and removing the factory leaves no registration behind for the tests
    // that follow.
    common::ModuleRegistry::remove(common::ModuleKind::FreeDraw);
}

// At least one translation must load. Titles, captions, labels and questions then come out in
// Chinese, yet the file saved for the same click must match, byte for byte, the one the English
// window writes.
TEST_F(FreeDrawWindowTest, InChineseTheWindowSpeaksChineseAndSavesWhatEnglishSaves)
{
    ASSERT_GT(platform::InstallTranslations(QLocale(QStringLiteral("zh_CN"))), 0);
    openWindow();
    EXPECT_EQ(window->windowTitle(), U("自由绘图"));
    EXPECT_EQ(child<QGroupBox>("thFrame3")->title(), U("当前画布大小：60x20"));
    EXPECT_EQ(button(frmFreeDraw::BtnImport)->text(), U("导入..."));
    EXPECT_EQ(child<QToolButton>("thOptTool1")->toolTip(), U("橡皮擦"));
    // Two moves: a move to where the pointer already is comes to nothing.
    QTest::mouseMove(table(), cellCentre(3, 1));
    QTest::mouseMove(table(), cellCentre(2, 1));
    // The cell at column 2, row 1 is shown 1-based, as column 3 and row 2.
    EXPECT_EQ(label("thlblCurC"), U("列：3"));
    EXPECT_EQ(label("thlblCurR"), U("行：2"));
    ASSERT_TRUE(window->grab().save(testsupport::ScreenshotPath(QStringLiteral("freedraw-zh_CN.png"))));

    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(1, 0));
    ui->saveFile(path("chinese.txt"));
    click(frmFreeDraw::BtnSave);
    // The second save to the same path asks, in Chinese, whether to overwrite. No keeps the first
    // file for the comparison at the end.
    ui->saveFile(path("chinese.txt")).answer(MsgAnswer::No);
    click(frmFreeDraw::BtnSave);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, U("文件 ") + path("chinese.txt") + U(" 已存在，要覆盖它吗？"));

    // The mode button goes by the mode, not by its caption.
    click(frmFreeDraw::BtnMode);
    EXPECT_FALSE(window->canvasMode());
    EXPECT_EQ(button(frmFreeDraw::BtnMode)->text(), U("画布模式"));
    click(frmFreeDraw::BtnMode);
    EXPECT_TRUE(window->canvasMode());
    EXPECT_EQ(button(frmFreeDraw::BtnMode)->text(), U("文本模式"));

    // The same art saved by the English window is the same file.
    platform::RemoveTranslations();
    openWindow();
    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(1, 0));
    ui->saveFile(path("english.txt"));
    click(frmFreeDraw::BtnSave);
    EXPECT_EQ(readBytes(path("chinese.txt")), readBytes(path("english.txt")));
}
