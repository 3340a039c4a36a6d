/*
 * Tests the image conversion window end to end through its fixture. Pictures are written to a test
 * folder and opened through a scripted file dialog. They are converted with pressConvert or
 * startConvert, and then the written files, the window state, the widgets and the recorded dialog
 * and shell calls are checked. The fake ui answers message boxes and the colour, font and file
 * dialogs with values queued before the action that shows them, and it records each message. The
 * fake shell records each request to open a document. RowHold pauses a run at a chosen row so that
 * Stop and the progress text can be checked mid-run.
 */
#include "ImgConvWindowFixture.h"

#include "common/GrayCharSorter.h"
#include "conversion/ui/ImgConvTexts.h"
#include "conversion/engine/modTesslo.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>

#include <algorithm>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Screenshots.h"
#include "TranslationScope.h"

using namespace conversion;
using namespace conversion::testing;
using platform::MsgAnswer;
using platform::MsgIcon;
using platform::testing::ShellCallKind;

namespace {

// Describes one output style for the format loop: the style's list entry, the file name the
// automatic output path should give, and the bytes the written file must begin with.
struct FormatCase {
    const char *style;
    const char *extension;
    const char *start; // the first bytes of the file
};

} // namespace

TEST_F(ImgConvWindowTest, OpensWithTheDocumentedStartingState)
{
    EXPECT_EQ(c().cStyle->currentText(), QStringLiteral("HTML"));
    EXPECT_EQ(c().cFMode->currentText(), QStringLiteral("Custom Text"));
    EXPECT_EQ(c().cAlign->currentText(), QStringLiteral("Center"));
    EXPECT_EQ(c().txtUserChar->toPlainText(), QStringLiteral("VANTREL"));
    EXPECT_EQ(c().lblState->text(), QStringLiteral("State:Idle :)"));
    EXPECT_TRUE(c().Chk[conversion::kChkAutoBrowse]->isChecked());
    EXPECT_TRUE(c().Chk[conversion::kChkDoubleWidth]->isChecked());
    // Check boxes 1 to 3 start unchecked and disabled, and buttons 0, 3, 4 and 5 start disabled,
    // before any picture is open.
    for (int i : {1, 2, 3}) {
        EXPECT_FALSE(c().Chk[i]->isChecked()) << i;
        EXPECT_FALSE(c().Chk[i]->isEnabled()) << i;
    }
    for (int i : {0, 3, 4, 5})
        EXPECT_FALSE(c().Btn[i]->isEnabled()) << i;
    EXPECT_EQ(window->state().FontSize, QStringLiteral("-1"));
    EXPECT_FALSE(window->state().CssSize);
    EXPECT_EQ(window->state().LineHeight, QStringLiteral("0"));
    EXPECT_EQ(window->state().CharMode, QStringLiteral("user"));
    // The default set sorted by ink: most ink first, the blank last.
    const QString gray = window->state().GraySet;
    // The default set has 21 characters with the blank last. The same sorted string appears in the
    // box and in the settings.
    EXPECT_EQ(gray.size(), 21);
    EXPECT_EQ(gray.back(), u' ');
    EXPECT_EQ(c().textMYGraySet->text(), gray);
    EXPECT_EQ(window->settings().GrayChars, gray);
}

TEST_F(ImgConvWindowTest, ConvertsAnOpenedPictureIntoEachFormatAndOpensIt)
{
    // A 9 by 7 JPEG; opening it records its width and height in the window.
    const QString input = writePicture(QStringLiteral("photo.jpg"), 9, 7, "JPG");
    openPicture(input);
    EXPECT_EQ(c().txtInputFile->text(), input);
    EXPECT_EQ(window->CurrentFileWidth, 9);
    EXPECT_EQ(window->CurrentFileHeight, 7);
    EXPECT_TRUE(c().Btn[conversion::kBtnImageEditor]->isEnabled());
    ASSERT_TRUE(c().Chk[conversion::kChkAutoOutputPath]->isEnabled());
    // With the automatic output path on, each style choice renames the output after the input:
    // photo.html, photo.rtf, photo_m.bmp for the picture, and photo.txt.
    c().Chk[conversion::kChkAutoOutputPath]->click();

    const FormatCase cases[] = {
        {"HTML", "photo.html", "<!--Glyphmoor-->"},
        {"RTF", "photo.rtf", "{\\rtf1"},
        {"BMP", "photo_m.bmp", "BM"},
        {"TXT", "photo.txt", ""},
    };
    for (const FormatCase &fc : cases) {
        SCOPED_TRACE(fc.style);
        chooseStyle(QString::fromLatin1(fc.style));
        const QString output = pathInTestRoot(QString::fromLatin1(fc.extension));
        EXPECT_EQ(c().txtOutputFile->text(), output);
        // Counting shell calls before each run lets each pass check that its own run made exactly
        // one open request, for its own file.
        const std::size_t before = shell->calls().size();
        pressConvert();
        ASSERT_TRUE(QFileInfo::exists(output));
        // TXT has no fixed opening bytes, so its content is checked by the line count after the
        // loop.
        EXPECT_TRUE(readFile(output).startsWith(fc.start));
        ASSERT_EQ(shell->calls().size(), before + 1);
        EXPECT_EQ(shell->calls().back().kind, ShellCallKind::OpenDocument);
        EXPECT_EQ(shell->calls().back().target, output);
        // The window is ready for the next run.
        EXPECT_TRUE(c().Btn[conversion::kBtnConvert]->isEnabled());
        EXPECT_FALSE(c().Btn[conversion::kBtnStop]->isEnabled());
        EXPECT_EQ(c().lblState->text(), QStringLiteral("State:Idle :)"));
    }
    // TXT: gray chars, doubled width, one line per picture row.
    const QStringList lines = textLines(pathInTestRoot(QStringLiteral("photo.txt")));
    // There are seven lines for the seven picture rows. With double width each of the nine pixels
    // takes two characters, so 9 × 2 = 18.
    ASSERT_EQ(lines.size(), 7);
    for (const QString &line : lines)
        EXPECT_EQ(line.size(), 18);
    // No run asked a question, because each output was written only once and none existed before.
    EXPECT_TRUE(ui->messages().empty());
}

TEST_F(ImgConvWindowTest, OverwriteAnsweredNoWritesNothing)
{
    openPicture(writePicture(QStringLiteral("keep.bmp"), 4, 3));
    const QString output = pathInTestRoot(QStringLiteral("keep.html"));
    {
        // An existing file at the output path makes the conversion ask before overwriting.
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    setOutput(output);
    // Answering No ends the run before any writing, so the old contents stay and no open is
    // requested. The controls locked for the run come back enabled.
    ui->answer(MsgAnswer::No);
    pressConvert();

    ASSERT_EQ(ui->messages().size(), 1u);
    const auto question = ui->messages().front();
    EXPECT_EQ(question.text,
              QStringLiteral("The file ") + output + QStringLiteral(" has already existed,overwrite it?"));
    EXPECT_EQ(question.title, QStringLiteral("Information :)"));
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(readFile(output), QByteArray("old contents"));
    EXPECT_TRUE(shell->calls().empty());
    EXPECT_TRUE(c().Btn[conversion::kBtnConvert]->isEnabled());
    EXPECT_TRUE(c().cFMode->isEnabled());
    EXPECT_TRUE(c().LblFM->isEnabled());
    EXPECT_TRUE(c().Chk[conversion::kChkDoubleWidth]->isEnabled());
}

TEST_F(ImgConvWindowTest, StopAnsweredYesEndsTheFileEarlyAndDoesNotOpenIt)
{
    constexpr int kRows = 80;
    openPicture(writePicture(QStringLiteral("tall.bmp"), 5, kRows));
    chooseStyle(QStringLiteral("TXT"));
    const QString output = pathInTestRoot(QStringLiteral("tall.txt"));
    setOutput(output);

    // The user presses Stop while row 3 is converted: the question is asked
    // at once, and the run stops before the next row.
    bool stopWasEnabled = false;
    {
        // RowHold pauses the run when it reaches row 3 and holds it until release, so Stop is
        // clicked while the run is known to be mid-way.
        RowHold hold(*window, 3);
        ui->answer(MsgAnswer::Yes);
        // startConvert does not wait for the run to finish; waitForRunEnd does that after the
        // release.
        startConvert();
        ASSERT_TRUE(hold.waitReached());
        // Stop is read while the run is held, because it is disabled again once the run ends.
        stopWasEnabled = c().Btn[conversion::kBtnStop]->isEnabled();
        c().Btn[conversion::kBtnStop]->click();
        hold.release();
        ASSERT_TRUE(waitForRunEnd());
    }

    EXPECT_TRUE(stopWasEnabled);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages().front().text, QStringLiteral("Do you want to stop converting?"));
    // Of the 80 rows, the stop leaves only the three written before row 3.
    const int rows = static_cast<int>(textLines(output).size());
    // Rows 0 to 2 were written; row 3 saw the stop before it was converted.
    EXPECT_EQ(rows, 3);
    // A stopped run is not opened, even with auto browse on.
    EXPECT_TRUE(shell->calls().empty());
    EXPECT_FALSE(c().Btn[conversion::kBtnStop]->isEnabled());
    EXPECT_TRUE(c().Btn[conversion::kBtnConvert]->isEnabled());
}

TEST_F(ImgConvWindowTest, AutoBrowseOffEnablesBrowseWhichOpensTheOutput)
{
    openPicture(writePicture(QStringLiteral("plain.bmp"), 3, 2));
    // Unchecking auto browse clears the state flag and enables the Browse button.
    c().Chk[conversion::kChkAutoBrowse]->click();
    EXPECT_FALSE(window->state().AutoBrowse);
    ASSERT_TRUE(c().Btn[conversion::kBtnBrowse]->isEnabled());

    // Without an output path Browse explains itself.
    ui->answer(MsgAnswer::Ok);
    // With no output path set, Browse shows a message and makes no shell request.
    c().Btn[conversion::kBtnBrowse]->click();
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages().front().text, QStringLiteral("The output file path has not been set!"));
    EXPECT_EQ(ui->messages().front().title, QStringLiteral("Glyphmoor - Information"));

    const QString output = pathInTestRoot(QStringLiteral("plain.html"));
    setOutput(output);
    pressConvert();
    // With auto browse off, the conversion itself opens nothing; only Browse does.
    EXPECT_TRUE(shell->calls().empty());
    c().Btn[conversion::kBtnBrowse]->click();
    ASSERT_EQ(shell->calls().size(), 1u);
    EXPECT_EQ(shell->calls().front().target, output);
}

TEST_F(ImgConvWindowTest, TxtLeavesOnlyTheGraySetPathsAndButtonsUsable)
{
    openPicture(writePicture(QStringLiteral("txt.bmp"), 3, 2));
    chooseStyle(QStringLiteral("TXT"));
    // TXT forces the gray characters mode and shows the point-size list in place of the CSS size
    // list, set to 9.
    EXPECT_EQ(c().cFMode->currentText(), QStringLiteral("GMR Gray Chars"));
    EXPECT_TRUE(window->state().GrayMode);
    EXPECT_TRUE(c().cRtfFontSize->isVisibleTo(window.get()));
    EXPECT_FALSE(c().cFSize->isVisibleTo(window.get()));
    EXPECT_EQ(c().cRtfFontSize->currentText(), QStringLiteral("9"));
    EXPECT_EQ(window->state().FontSize, QStringLiteral("9"));

    // Everything that only shapes HTML or RTF output is disabled. The class name and tool tip in a
    // failure message identify the widget.
    for (QWidget *w : std::initializer_list<QWidget *>{c().txtPageCaption, c().pageBGColor, c().cAlign, c().cFMode,
                                                       c().GrayCharColor, c().Chk[conversion::kChkAutoCaption],
                                                       c().Chk[conversion::kChkDefaultColors], c().txtFontName,
                                                       c().cmdFont, c().chkFontI, c().chkFontB, c().cRtfFontSize,
                                                       c().cFLineHeight, c().txtUserChar, c().LblFM, c().lblCharColor})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className() << " " << w->toolTip().toStdString();
    // The gray set, the input and output controls, the style list and the image editor button stay
    // usable.
    for (QWidget *w : std::initializer_list<QWidget *>{
             c().textMYGraySet, c().cmdOpen, c().cmdSave, c().Chk[conversion::kChkAutoOutputPath],
             c().Chk[conversion::kChkAutoBrowse], c().cStyle, c().Btn[conversion::kBtnImageEditor]})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();

    // A conversion gives the char mode back as it was: still locked.
    setOutput(pathInTestRoot(QStringLiteral("txt.txt")));
    // A run locks controls while it works and gives them back afterwards. The char mode list comes
    // back disabled, as TXT had it.
    pressConvert();
    EXPECT_FALSE(c().cFMode->isEnabled());
    EXPECT_FALSE(c().LblFM->isEnabled());
}

TEST_F(ImgConvWindowTest, ReturningFromRtfToHtmlRestoresTheLineHeight)
{
    choose(c().cFLineHeight, QStringLiteral("CSS - 20%"));
    EXPECT_EQ(window->state().LineHeight, QStringLiteral("20%"));
    EXPECT_EQ(c().cFLineHeight->toolTip(), QStringLiteral("Font Line Height:[CSS - 20%]"));

    // RTF has no CSS line height. The value drops to 0, the list goes to its first entry and is
    // disabled, alignment becomes Left and the font size becomes 2.
    chooseStyle(QStringLiteral("RTF"));
    EXPECT_EQ(window->state().LineHeight, QStringLiteral("0"));
    EXPECT_EQ(c().cFLineHeight->currentIndex(), 0);
    EXPECT_FALSE(c().cFLineHeight->isEnabled());
    EXPECT_EQ(c().cAlign->currentText(), QStringLiteral("Left"));
    EXPECT_EQ(window->state().FontSize, QStringLiteral("2"));

    // A picture keeps its proportions: BMP cells are two columns wide as
    // in every other style.
    chooseStyle(QStringLiteral("BMP"));
    EXPECT_TRUE(c().Chk[conversion::kChkDoubleWidth]->isChecked());
    EXPECT_FALSE(c().cAlign->isEnabled());

    // Back in HTML, the earlier 20% entry, Center alignment and the -1 font size all return.
    chooseStyle(QStringLiteral("HTML"));
    EXPECT_EQ(c().cFLineHeight->currentText(), QStringLiteral("CSS - 20%"));
    EXPECT_EQ(window->state().LineHeight, QStringLiteral("20%"));
    EXPECT_TRUE(c().cFLineHeight->isEnabled());
    EXPECT_EQ(c().cAlign->currentText(), QStringLiteral("Center"));
    EXPECT_TRUE(c().Chk[conversion::kChkDoubleWidth]->isChecked());
    EXPECT_EQ(window->state().FontSize, QStringLiteral("-1"));
}

TEST_F(ImgConvWindowTest, ListChoicesSetTheirValuesAndTooltips)
{
    // Holds one list entry and what choosing it should give. The state field is read through a
    // pointer to member, so one loop covers FontSize, LineHeight and CharMode. It also holds the
    // expected value and the list's tool tip, or null where the tool tip is not checked.
    struct Case {
        QComboBox *list;
        const char *entry;
        QString ImgConvState::*field;
        const char *value;
        const char *tooltip;
    };
    const Case cases[] = {
        {c().cFSize, "-2", &ImgConvState::FontSize, "-2", "Font-Size:[-2]"},
        {c().cFSize, "CSS - 30%", &ImgConvState::FontSize, "30%", "Font-Size:[CSS - 30%]"},
        {c().cFLineHeight, "CSS - 1Pixel", &ImgConvState::LineHeight, "1px", "Font Line Height:[1px]"},
        {c().cFLineHeight, "CSS - 1Point", &ImgConvState::LineHeight, "1pt", "Font Line Height:[CSS - 1pt]"},
        {c().cFLineHeight, "Auto Line Height", &ImgConvState::LineHeight, "0", "Font Line Height:[Auto]"},
        {c().cFMode, "Hex Numbers", &ImgConvState::CharMode, "hn", nullptr},
        {c().cFMode, "Random Letters(Lowercase)", &ImgConvState::CharMode, "rll", nullptr},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.entry);
        choose(tc.list, QString::fromLatin1(tc.entry));
        // Reads the named field of the state, for example LineHeight for the 1px and 1pt rows.
        EXPECT_EQ(window->state().*tc.field, QString::fromLatin1(tc.value));
        if (tc.tooltip) {
            EXPECT_EQ(tc.list->toolTip(), QString::fromLatin1(tc.tooltip));
        }
    }
    // The last case left the mode on random letters, so the custom text box is disabled.
    EXPECT_FALSE(c().txtUserChar->isEnabled());
    choose(c().cAlign, QStringLiteral("Right"));
    // Alignment reaches the settings as an enum value, not as the list text.
    EXPECT_EQ(window->settings().Alignment, conversion::ArtAlignment::Right);
}

TEST_F(ImgConvWindowTest, GraySetRefusalsBringTheDefaultBack)
{
    choose(c().cFMode, QStringLiteral("GMR Gray Chars"));
    QLineEdit *box = c().textMYGraySet;
    ASSERT_TRUE(box->isEnabled());
    const QString defaults = window->state().DefaultGraySet;

    // Typing over the whole selection leaves one character, fewer than the eight a set needs. The
    // error shows, and both the box and the state go back to the default set.
    box->selectAll();
    ui->answer(MsgAnswer::Ok);
    QTest::keyClicks(box, QStringLiteral("x"));
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text,
              QStringLiteral("The number of GMR Gray Chars can not be less than 8 ,or only blanks!"));
    EXPECT_EQ(ui->messages()[0].title, QStringLiteral("Error"));
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Error);
    EXPECT_EQ(box->text(), defaults);
    EXPECT_EQ(window->state().GraySet, defaults);

    // A full-width character anywhere in the set.
    box->setCursorPosition(3);
    ui->answer(MsgAnswer::Ok);
    // A key event with no key code but with text delivers a character outside ASCII as typed
    // input.
    QKeyEvent wide(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x4E2D)));
    QApplication::sendEvent(box, &wide);
    ASSERT_EQ(ui->messages().size(), 2u);
    EXPECT_EQ(ui->messages()[1].text, QStringLiteral("The Gray Chars can only be the ASCII Chars!"));
    EXPECT_EQ(ui->messages()[1].title, QStringLiteral("Set error"));
    EXPECT_EQ(box->text(), defaults);
}

TEST_F(ImgConvWindowTest, GraySetsWithControlCharactersAreRefused)
{
    // Pasted tabs, line breaks and terminal escapes would land in the art.
    choose(c().cFMode, QStringLiteral("GMR Gray Chars"));
    QLineEdit *box = c().textMYGraySet;
    const QString defaults = window->state().DefaultGraySet;
    std::size_t told = 0;
    // Covers tab, carriage return, line feed, escape, bell and delete. Each goes in the middle of
    // ten pasted characters, so the length is enough and only the control character can be
    // refused.
    for (const QChar control : {QChar(u'\t'), QChar(u'\r'), QChar(u'\n'), QChar(0x1B), QChar(0x07), QChar(0x7F)}) {
        SCOPED_TRACE(int(control.unicode()));
        QApplication::clipboard()->setText(QStringLiteral("@#%*+=-:") + control + QStringLiteral("."));
        box->selectAll();
        ui->answer(MsgAnswer::Ok);
        box->paste();
        // Each paste adds exactly one message, and told counts them across the passes.
        ASSERT_EQ(ui->messages().size(), ++told);
        EXPECT_EQ(ui->messages().back().text,
                  QStringLiteral("The Gray Chars can not hold control characters (tab, line break, escape)!"));
        EXPECT_EQ(ui->messages().back().title, QStringLiteral("Set error"));
        EXPECT_EQ(box->text(), defaults);
        EXPECT_EQ(window->state().GraySet, defaults);
    }
}

TEST_F(ImgConvWindowTest, AnEditedGraySetIsSortedByInkAndShownSortedAfterLeaving)
{
    choose(c().cFMode, QStringLiteral("GMR Gray Chars"));
    QLineEdit *box = c().textMYGraySet;
    box->selectAll();
    // Typing a new set keystroke by keystroke would drop below eight
    // characters; it goes in whole, as pasting does.
    const QString typed = QStringLiteral(".:-=+*#@");
    // insert puts the whole text in with one edit.
    box->insert(typed);
    const QString sorted = window->state().GraySet;
    // Sorting copies of both strings checks that the stored set is a reordering of the typed one,
    // with nothing added or lost.
    QString permutation = sorted;
    QString expected = typed;
    std::sort(permutation.begin(), permutation.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(permutation, expected);
    EXPECT_EQ(sorted.front(), u'@');
    common::GrayCharSorter sorter;
    // Each stored character has at least as much ink as the next one, measured by GrayCharSorter.
    for (qsizetype i = 1; i < sorted.size(); ++i)
        EXPECT_GE(sorter.ink(sorted[i - 1]), sorter.ink(sorted[i])) << i;
    EXPECT_EQ(window->settings().GrayChars, sorted);
    // The tool tip gives 8 levels for the 8 characters.
    EXPECT_EQ(box->toolTip(),
              QStringLiteral("\u3014The Gray Chars level number is 8[And the total number is 256]\u3015") + sorted);
    // While focused, the box keeps the text as typed; leaving it swaps in the sorted set.
    EXPECT_EQ(box->text(), typed);

    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
    EXPECT_EQ(box->text(), sorted);
}

TEST_F(ImgConvWindowTest, AFailedLoadKeepsThePictureAndItsPath)
{
    const QString good = writePicture(QStringLiteral("good.bmp"), 6, 5);
    // A good 6 by 5 picture is loaded first, so the failed loads can be seen to leave it in place.
    openPicture(good);
    const QString broken = pathInTestRoot(QStringLiteral("broken.jpg"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    // The scripted open dialog returns a file that exists but is no picture.
    ui->openFile(broken);
    ui->answer(MsgAnswer::Ok);
    c().cmdOpen->click();
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, QStringLiteral("Image reading error!"));
    EXPECT_EQ(ui->messages()[0].title, QStringLiteral("Failed reading the image file :("));
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(c().txtInputFile->text(), good);
    EXPECT_EQ(window->CurrentFileWidth, 6);
    EXPECT_EQ(window->picture().width(), 6);

    // A path that does not exist gives a different message, and the earlier path still stays.
    ui->openFile(pathInTestRoot(QStringLiteral("missing.bmp")));
    ui->answer(MsgAnswer::Ok);
    c().cmdOpen->click();
    ASSERT_EQ(ui->messages().size(), 2u);
    EXPECT_EQ(ui->messages()[1].text, QStringLiteral("The file path is invalid or the file is nonexistent!"));
    EXPECT_EQ(ui->messages()[1].title, QStringLiteral("Glyphmoor information :)"));
    EXPECT_EQ(c().txtInputFile->text(), good);
}

TEST_F(ImgConvWindowTest, AutoCaptionAndOutputPathFollowTheInput)
{
    // The two dots in the name check that only the last suffix is replaced: cap.tion.bmp becomes
    // cap.tion.html.
    const QString input = writePicture(QStringLiteral("cap.tion.bmp"), 2, 2);
    openPicture(input);
    ASSERT_TRUE(c().Chk[conversion::kChkAutoCaption]->isEnabled());
    c().Chk[conversion::kChkAutoCaption]->click();
    // Auto caption makes the caption read-only and builds it from the input path.
    EXPECT_TRUE(c().txtPageCaption->isReadOnly());
    EXPECT_EQ(c().txtPageCaption->text(), QStringLiteral("Glyphmoor - Image from:[") + input + u']');
    c().Chk[conversion::kChkAutoOutputPath]->click();
    EXPECT_EQ(c().txtOutputFile->text(), pathInTestRoot(QStringLiteral("cap.tion.html")));
    chooseStyle(QStringLiteral("BMP"));
    // BMP output adds _m before the suffix, and the caption option is disabled there.
    EXPECT_EQ(c().txtOutputFile->text(), pathInTestRoot(QStringLiteral("cap.tion_m.bmp")));
    EXPECT_FALSE(c().Chk[conversion::kChkAutoCaption]->isEnabled());
    chooseStyle(QStringLiteral("HTML"));
    // Back in HTML, a second click turns auto caption off and the caption can be edited again.
    c().Chk[conversion::kChkAutoCaption]->click();
    EXPECT_FALSE(c().txtPageCaption->isReadOnly());
}

TEST_F(ImgConvWindowTest, CustomTextComesFromAFileOneBlankAfterEachLine)
{
    const QString path = pathInTestRoot(QStringLiteral("words.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("AB\r\nC\xd6\xd0\r\n"); // "中" in code page 936
    }
    // A double click on the text box's viewport opens the file returned by the scripted dialog.
    ui->openFile(path);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(c().txtUserChar->viewport(), &dbl);
    // Each line ends with one blank in place of its line break, so two lines give AB, a blank, the
    // second line and a final blank.
    EXPECT_EQ(c().txtUserChar->toPlainText(), QStringLiteral("AB C\u4E2D "));
}

TEST_F(ImgConvWindowTest, ColoursComeFromTheColourDialogAndTheDefaultCheck)
{
    // ui->color queues the colour dialog's answer, given as the BGR value that toBgr reads back.
    ui->color(0x00FF00);
    c().pageBGColor->click();
    EXPECT_EQ(window->state().BackColor.toBgr(), 0x00FF00);
    choose(c().cFMode, QStringLiteral("GMR Gray Chars"));
    ASSERT_TRUE(c().GrayCharColor->isEnabled());
    ui->color(0x0000FF);
    c().GrayCharColor->click();
    EXPECT_EQ(window->state().CharColor.toBgr(), 0x0000FF);
    ASSERT_TRUE(c().Chk[conversion::kChkDefaultColors]->isEnabled());
    // The default colours check sets a white background and black characters.
    c().Chk[conversion::kChkDefaultColors]->click();
    EXPECT_EQ(window->state().BackColor.toBgr(), 0xFFFFFF);
    EXPECT_EQ(window->state().CharColor.toBgr(), 0);
}

// Until one is chosen, the character colour is the one that shows on the
// background: the page colour, or white paper in RTF. A chosen colour stays.
TEST_F(ImgConvWindowTest, TheCharacterColourFollowsTheBackgroundUntilChosen)
{
    // The swatch button carries the character colour in its style sheet as a hex code.
    const auto swatchShows = [&](const char *colour) {
        return c().GrayCharColor->styleSheet().contains(QString::fromLatin1(colour));
    };
    // A fresh window has a black page with white characters.
    EXPECT_EQ(window->state().CharColor.toBgr(), 0xFFFFFF);
    chooseStyle(QStringLiteral("RTF"));
    // RTF prints on white paper, so the following colour turns black.
    EXPECT_EQ(window->state().CharColor.toBgr(), 0);
    EXPECT_TRUE(swatchShows("#000000"));
    chooseStyle(QStringLiteral("HTML"));
    EXPECT_EQ(window->state().CharColor.toBgr(), 0xFFFFFF);
    ui->color(0xE0F0F0); // a light page
    c().pageBGColor->click();
    // On this light page the following colour is black.
    EXPECT_EQ(window->state().CharColor.toBgr(), 0);
    EXPECT_TRUE(swatchShows("#000000"));

    choose(c().cFMode, QStringLiteral("GMR Gray Chars"));
    // Once a colour is chosen it stops following, so a black page and then RTF leave it at
    // 0x0000FF.
    ui->color(0x0000FF);
    c().GrayCharColor->click();
    ui->color(0x000000);
    c().pageBGColor->click();
    chooseStyle(QStringLiteral("RTF"));
    EXPECT_EQ(window->state().CharColor.toBgr(), 0x0000FF);
}

TEST_F(ImgConvWindowTest, TheHtmlPageCarriesTheChosenFormatting)
{
    openPicture(writePicture(QStringLiteral("styled.bmp"), 3, 2));
    const QString output = pathInTestRoot(QStringLiteral("styled.html"));
    setOutput(output);
    c().txtPageCaption->setText(QStringLiteral("My caption"));
    // The dialog's BGR value 0x0000FF is written in the page as FF0000, red first.
    ui->color(0x0000FF);
    c().pageBGColor->click();
    // The font answer has bold on and italic off: bold checks the box and gives strong, and the
    // page has no em.
    ui->font(platform::FontChoice{QStringLiteral("Courier New"), 9, true, false});
    c().cmdFont->click();
    EXPECT_TRUE(c().chkFontB->isChecked());
    choose(c().cFSize, QStringLiteral("CSS - 30%"));
    choose(c().cFLineHeight, QStringLiteral("CSS - 1Pixel"));
    choose(c().cAlign, QStringLiteral("Right"));
    choose(c().cFMode, QStringLiteral("GMR Gray Chars"));
    c().Chk[conversion::kChkAutoBrowse]->click(); // no auto browse
    pressConvert();

    const QString page = QString::fromLatin1(readFile(output));
    // Each piece checks that one choice reached the page: caption, background, CSS size and line
    // height, alignment, and font. The character colour was never chosen, so it follows the red
    // page as white.
    for (const char *part :
         {"<title>My caption</title>", "<body bgcolor=\"FF0000\">", "  pre { font-size: 30%; line-height:1px; }",
          "<div align=\"right\">", "<font face=\"Courier New\"><strong>", "<font color=\"FFFFFF\">"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(part))) << part;
    EXPECT_FALSE(page.contains(QStringLiteral("<em>")));
}

TEST_F(ImgConvWindowTest, GrayModeWithTheDefaultColoursShowsTheCharacters)
{
    // Black characters on the black default page would show nothing.
    EXPECT_EQ(window->state().BackColor.toBgr(), 0);
    EXPECT_EQ(window->state().CharColor.toBgr(), 0xFFFFFF);
    // The swatch shows the white as well.
    EXPECT_TRUE(c().GrayCharColor->styleSheet().contains(QStringLiteral("#ffffff")));
    openPicture(writePicture(QStringLiteral("gray-defaults.bmp"), 6, 3));
    choose(c().cFMode, QStringLiteral("GMR Gray Chars"));
    c().Chk[conversion::kChkAutoBrowse]->click();

    const QString page = pathInTestRoot(QStringLiteral("gray-defaults.html"));
    setOutput(page);
    pressConvert();
    const QByteArray html = readFile(page);
    EXPECT_TRUE(html.contains("<body bgcolor=\"000000\">"));
    EXPECT_TRUE(html.contains("<font color=\"FFFFFF\">"));

    // In BMP the mode is chosen again and the point size is set to 9 before drawing.
    chooseStyle(QStringLiteral("BMP"));
    choose(c().cFMode, QStringLiteral("GMR Gray Chars"));
    choose(c().cRtfFontSize, QStringLiteral("9"));
    const QString picture = pathInTestRoot(QStringLiteral("gray-defaults-art.bmp"));
    setOutput(picture);
    pressConvert();
    const QImage drawn(picture);
    ASSERT_FALSE(drawn.isNull());
    // Counting pure white pixels shows that characters were drawn on the black page.
    int white = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            white += drawn.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(white, 0);
}

// "Shape", the last character mode, reaches the engine: two cells a pixel
// (the width is enlarged), each a span with its ink and paper colours.
TEST_F(ImgConvWindowTest, ShapeModeWritesInkAndPaperPerCell)
{
    openPicture(writePicture(QStringLiteral("shape.bmp"), 4, 3));
    // Shape is the last entry in the mode list.
    EXPECT_EQ(c().cFMode->itemText(c().cFMode->count() - 1), QStringLiteral("Shape"));
    choose(c().cFMode, QStringLiteral("Shape"));
    EXPECT_EQ(window->state().CharMode, QStringLiteral("shape"));
    EXPECT_FALSE(c().txtUserChar->isEnabled());
    c().Chk[conversion::kChkAutoBrowse]->click();
    const QString output = pathInTestRoot(QStringLiteral("shape.html"));
    setOutput(output);
    pressConvert();
    const QString page = QString::fromLatin1(readFile(output));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!--Glyphmoor-->")));
    // The three picture rows give three lines, each ending in a closing span.
    EXPECT_EQ(page.count(QStringLiteral("</span>\r\n")), 3);
    EXPECT_TRUE(page.contains(QStringLiteral("<span style=\"color:#")));
    // No messages appear: the output did not exist and auto browse is off.
    EXPECT_TRUE(ui->messages().empty());
}

TEST_F(ImgConvWindowTest, InChineseShowsChineseTextsAndWritesTheFileEnglishWrites)
{
    // Every list is chosen by place, so both runs make the same choices
    // whatever their entries read.
    const auto chooseAt = [](QComboBox *list, int index) {
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the signal is emitted by hand.
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    const QString input = writePicture(QStringLiteral("zh.bmp"), 6, 4);
    const QString output = pathInTestRoot(QStringLiteral("zh.html"));
    // Makes the same choices for both runs. The overwrite flag answers Yes to the question asked
    // when the output already exists.
    const auto convert = [&](bool overwrite) {
        openPicture(input);
        c().Chk[conversion::kChkAutoCaption]->click();
        chooseAt(c().cFMode, ImgConvTexts::kGrayCharsMode);
        chooseAt(c().cAlign, 2);       // right
        chooseAt(c().cFLineHeight, 2); // 1pt
        chooseAt(c().cFSize, 3);       // 50%
        setOutput(output);
        if (overwrite)
            ui->answer(MsgAnswer::Yes);
        startConvert();
    };
    // The first run writes the output under the default English texts.
    convert(false);
    ASSERT_TRUE(waitForRunEnd());
    const QByteArray english = readFile(output);
    ASSERT_TRUE(english.contains("<title>Glyphmoor - Image from:[")) << english.constData();
    ASSERT_TRUE(english.contains("align=\"right\""));

    // The scope loads the Chinese translations, and a window built while it lives shows the
    // translated texts.
    const testsupport::TranslationScope chinese(QStringLiteral("zh_CN"));
    ASSERT_GT(chinese.loaded(), 0);
    window = std::make_unique<frmImgConv>(*context);
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("图像转换"));
    EXPECT_EQ(c().Frame[2]->title(), QStringLiteral("输出格式"));
    EXPECT_EQ(c().cFMode->itemText(ImgConvTexts::kGrayCharsMode), QStringLiteral("灰度字符"));
    EXPECT_EQ(c().cAlign->currentText(), QStringLiteral("居中"));
    EXPECT_EQ(c().lblState->text(), QStringLiteral("状态：空闲 :)"));

    QString during;
    {
        // The 4-row picture is held at row 1, so the progress reads 1 of 4 rows, which is 25%.
        RowHold hold(*window, 1);
        convert(true); // over the English file, held at its second row
        ASSERT_TRUE(hold.waitReached());
        // The label can change after the hold is reached, so the test waits for it to leave the
        // idle text.
        WaitUntil([&] { return c().lblState->text() != QStringLiteral("状态：空闲 :)"); });
        during = c().lblState->text();
        hold.release();
        ASSERT_TRUE(waitForRunEnd());
    }
    // The translated window is saved as a screenshot.
    window->grab().save(testsupport::ScreenshotPath(QStringLiteral("imgconv-zh_CN.png")));

    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages().front().text, QStringLiteral("文件 %1 已经存在，要覆盖它吗？").arg(output));
    EXPECT_EQ(ui->messages().front().title, QStringLiteral("提示 :)"));
    EXPECT_EQ(during, QStringLiteral("正在转换：25%"));
    EXPECT_EQ(c().lblState->text(), QStringLiteral("状态：空闲 :)"));
    // The caption and the file stay in English: the translation changes what the window shows, not
    // what it writes, so the bytes equal the first run's.
    EXPECT_EQ(c().txtPageCaption->text(), QStringLiteral("Glyphmoor - Image from:[%1]").arg(input));
    EXPECT_EQ(window->settings().Alignment, conversion::ArtAlignment::Right);
    EXPECT_EQ(readFile(output).toStdString(), english.toStdString());
}

// A BMP keeps the picture's proportions as the HTML of the same choices
// does: its cells are two columns wide, as gmr-convert draws them.
TEST_F(ImgConvWindowTest, ABmpKeepsThePicturesProportions)
{
    // The picture is 64 by 75, a width-to-height ratio of about 0.853.
    openPicture(writePicture(QStringLiteral("tall.bmp"), 64, 75));
    chooseStyle(QStringLiteral("BMP"));
    choose(c().cRtfFontSize, QStringLiteral("12"));
    // A monospace font, its cells a little taller than two columns are wide.
    ui->font(platform::FontChoice{QStringLiteral("DejaVu Sans Mono"), 12, false, false});
    c().cmdFont->click();
    EXPECT_TRUE(window->settings().DoubleWidth);
    c().Chk[conversion::kChkAutoBrowse]->click();
    const QString output = pathInTestRoot(QStringLiteral("tall_m.bmp"));
    setOutput(output);
    pressConvert();
    const QImage drawn(output);
    ASSERT_FALSE(drawn.isNull());
    // The drawing's ratio must fall within a quarter either side of the picture's 64 / 75.
    const double picture = 64.0 / 75.0;
    const double art = static_cast<double>(drawn.width()) / drawn.height();
    // Cells are about as wide as tall; one column a cell made it half.
    EXPECT_NEAR(art / picture, 1.0, 0.25) << drawn.width() << " x " << drawn.height();
}
