// The Image Conversion window under a desktop user's habits: the keyboard,
// the picture filter, and an output that no program would open.

#include "ImgConvWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

using namespace conversion;
using namespace conversion::testing;
using platform::MsgAnswer;
using platform::MsgIcon;

TEST_F(ImgConvWindowTest, TabLeavesTheCustomTextAndEnterPressesTheFocusedButton)
{
    // Key clicks reach the focused widget only once the window is active, so the test waits for
    // activation first.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    c().txtUserChar->setFocus();
    ASSERT_TRUE(c().txtUserChar->hasFocus());
    const QString before = c().txtUserChar->toPlainText();
    // Tab moves focus onward and leaves the text as it was.
    QTest::keyClick(c().txtUserChar, Qt::Key_Tab);
    EXPECT_EQ(c().txtUserChar->toPlainText(), before);
    EXPECT_FALSE(c().txtUserChar->hasFocus());

    // Ctrl+Tab is how a tab gets into the text.
    c().txtUserChar->setFocus();
    // The cursor goes to the end so the inserted tab lands after the existing text, which gives
    // the old text plus one tab.
    c().txtUserChar->moveCursor(QTextCursor::End);
    QTest::keyClick(c().txtUserChar, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(c().txtUserChar->toPlainText(), before + u'\t');
    EXPECT_TRUE(c().txtUserChar->hasFocus());

    // The fake's save-file answer is set to no path, so the dialog call is recorded and nothing is
    // saved.
    ui->saveFile(std::nullopt);
    c().cmdSave->setFocus();
    // Return on a focused push button presses it, so the last recorded call is the save-file
    // dialog.
    QTest::keyClick(c().cmdSave, Qt::Key_Return);
    ASSERT_FALSE(ui->calls().empty());
    EXPECT_EQ(ui->calls().back().kind, platform::testing::UiCallKind::SaveFile);
}

TEST_F(ImgConvWindowTest, ThePictureFilterOffersPngAndEveryFile)
{
    const QString png = writePicture(QStringLiteral("picture.png"), 6, 4, "PNG");
    openPicture(png);
    // The last recorded call is the open-file dialog. qtFiltersFromVb splits its detail into Qt
    // filter strings, with the picture types first and all files second.
    const QStringList filters = platform::qtFiltersFromVb(ui->calls().back().detail);
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters.at(0).contains(QStringLiteral("*.png")));
    EXPECT_TRUE(filters.at(0).contains(QStringLiteral("*.jpg")));
    EXPECT_EQ(filters.at(1), QStringLiteral("All files (*)"));
    EXPECT_EQ(c().txtInputFile->text(), png);
    EXPECT_EQ(window->CurrentFileWidth, 6);
}

TEST_F(ImgConvWindowTest, AnOutputNoProgramOpensIsToldByName)
{
    openPicture(writePicture(QStringLiteral("refused.bmp"), 3, 2));
    const QString output = pathInTestRoot(QStringLiteral("refused.html"));
    setOutput(output);
    // From here the fake shell reports that no program opened the file.
    shell->setResult(false);

    // Auto browse after the conversion.
    ui->answer(MsgAnswer::Ok);
    // Auto browse is on by default, so the conversion makes one open attempt, and its failure
    // gives one warning that names the path.
    pressConvert();
    ASSERT_EQ(shell->calls().size(), 1u);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages().back().text,
              QStringLiteral("Can not open the file ") + output + QStringLiteral(" with its associated program!"));
    EXPECT_TRUE(ui->messages().back().text.contains(output));
    EXPECT_EQ(ui->messages().back().icon, MsgIcon::Warning);

    // The Browse button likewise.
    c().Chk[conversion::kChkAutoBrowse]->click();
    ui->answer(MsgAnswer::Ok);
    c().Btn[conversion::kBtnBrowse]->click();
    EXPECT_EQ(shell->calls().size(), 2u);
    EXPECT_EQ(ui->messages().size(), 2u);

    // An opened output says nothing.
    shell->setResult(true);
    // A successful open adds no message, so the count stays at two.
    c().Btn[conversion::kBtnBrowse]->click();
    EXPECT_EQ(ui->messages().size(), 2u);
}
