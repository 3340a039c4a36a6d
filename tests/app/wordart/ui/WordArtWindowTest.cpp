/*
 * Drives the Word Art window through its controls the way a user does and checks what it shows,
 * asks, saves and launches. Each test starts from the fixture's fresh window and queues scripted
 * answers before the click that raises the dialog. It then inspects the recorded messages, dialog
 * calls and shell calls. Art is held as text whose rows each end in \r\n, the display box shows
 * the same rows joined by plain newlines, and files hold the art as CP936 bytes.
 */
#include "WordArtWindowFixture.h"

#include "wordart/ui/modWordArtMain.h"

#include "common/ui/ArtTextView.h"
#include "common/ui/ModuleRegistry.h"

#include <platform/Cp936.h>
#include <platform/testing/TestEnvironment.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include "FixtureFonts.h"
#include "Screenshots.h"
#include "TranslationScope.h"

#include <utility>

namespace wordart::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Expected message titles: questions and information boxes carry kInfo, while failures to make or
// save carry kError.
const QString kInfo = QStringLiteral("Glyphmoor - Information");
const QString kError = QStringLiteral("Glyphmoor - Error");

// Splits art into rows on \r\n. Since every row, the last included, ends in \r\n, the split leaves
// an empty last piece, which is checked and dropped; for example, "ab\r\ncd\r\n" gives "ab", "cd",
// "" and returns {"ab", "cd"}.
QStringList rowsOf(const QString &art)
{
    QStringList rows = art.split(QStringLiteral("\r\n"));
    EXPECT_EQ(rows.takeLast(), QString());
    return rows;
}

TEST_F(WordArtWindowTest, LoadsWithItsDefaults)
{
    EXPECT_EQ(window->size(), QSize(549, 411));
    EXPECT_EQ(c().textWZInput->text(), QStringLiteral("VantrelSoft"));
    EXPECT_TRUE(c().btnWZ[0]->isEnabled());
    EXPECT_EQ(c().textWZbjFront->text(), QStringLiteral("*"));
    EXPECT_EQ(c().textWZbjBack->text(), QStringLiteral("#"));
    QStringList effects;
    for (int i = 0; i < c().comWZEffect->count(); ++i)
        effects << c().comWZEffect->itemText(i);
    EXPECT_EQ(effects, QStringList({"Striking", "Common", "Follow", "Cycle", "Up - Down", "Left - Right"}));
    // Index 0 is the first list entry, Striking.
    EXPECT_EQ(window->WZFindActEffect(), 0);
    EXPECT_FALSE(c().textWZLoop->isEnabled());
    EXPECT_FALSE(c().lblWZLoop->isEnabled());
    EXPECT_TRUE(c().frameChars->isEnabled());
    EXPECT_FALSE(c().chkWZBeginAddMode->isChecked());
    EXPECT_FALSE(c().frameJoint->isEnabled());
    EXPECT_TRUE(c().optWZAddMode[0]->isChecked());
    EXPECT_EQ(window->jointMode(), JointMode::None);
    EXPECT_EQ(c().textWZFontName->text(), QStringLiteral("Courier New"));
    // The bar runs twice the point size: 8 to 144 covers 4 to 72 points, so the shown 10.5 stands
    // for a bar value of 21.
    EXPECT_EQ(c().WZFontSizeScroll->minimum(), 8);
    EXPECT_EQ(c().WZFontSizeScroll->maximum(), 144);
    EXPECT_EQ(c().textWZFontSize->text(), QStringLiteral("10.5"));
    EXPECT_FALSE(c().chkWZFontB->isChecked());
    EXPECT_FALSE(c().chkWZFontI->isChecked());
    const platform::Surface &surface = window->drawingSurface();
    EXPECT_EQ(surface.fontName(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(surface.fontSize(), 10.5);
    EXPECT_FALSE(surface.fontBold());
    EXPECT_FALSE(surface.fontItalic());
    EXPECT_TRUE(c().textWZShowBox->isReadOnly());
    EXPECT_EQ(c().textWZShowBox->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(window->displayText(), QString());
    EXPECT_EQ(c().textWZInput->toolTip(),
              QStringLiteral("If the number of input words is large, it will be slow to make Word Art."));
    EXPECT_EQ(c().textWZFontSize->toolTip(),
              QStringLiteral("Please set Font Size. If the fontsize is too large, it will be slow to make Word Art."));
    EXPECT_EQ(c().textWZShowBox->toolTip(), QStringLiteral("Display Area"));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(236, 233, 216));
}

TEST_F(WordArtWindowTest, MakeIsEnabledExactlyWhileThereAreWords)
{
    // Deleting all the default words leaves none, which must disable Make.
    c().textWZInput->selectAll();
    QTest::keyClick(c().textWZInput, Qt::Key_Delete);
    EXPECT_FALSE(c().btnWZ[0]->isEnabled());
    typeInto(c().textWZInput, QStringLiteral("x"));
    EXPECT_TRUE(c().btnWZ[0]->isEnabled());
}

TEST_F(WordArtWindowTest, EnterInTheWordsMakesTheArtOnlyWhileMakeIsEnabled)
{
    // Make is enabled at load because of the default words, so Return makes art.
    QTest::keyClick(c().textWZInput, Qt::Key_Return);
    EXPECT_FALSE(window->displayText().isEmpty());
    const QString made = window->displayText();

    c().textWZInput->clear();
    c().textWZShowBox->clear();
    // With the words cleared Make is disabled, so keypad Enter must do nothing. The box was
    // cleared directly, but displayText still holds the earlier art, which shows that the window
    // keeps its own copy apart from the box; no dialog is called either.
    QTest::keyClick(c().textWZInput, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(c().textWZShowBox->toPlainText().isEmpty());
    EXPECT_EQ(window->displayText(), made); // nothing made
    EXPECT_TRUE(ui->calls().empty());
}

// Every label shows its caption whole and nothing beside it starts inside
// it; the character boxes stay inside their frame.
void expectEveryCaptionHasRoom(frmWordArt &window)
{
    // Each caption's advance width in the label's own font must fit in the label's width.
    for (QLabel *label : window.findChildren<QLabel *>()) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        // Nothing beside it starts inside it.
        for (QWidget *sibling : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Two widgets share rows when each top lies above the other's bottom; only siblings
            // that share rows and sit to the right are checked.
            if (sibling != label && sibling->geometry().top() < label->geometry().bottom() &&
                label->geometry().top() < sibling->geometry().bottom() && sibling->x() > label->x()) {
                EXPECT_GT(sibling->x(), label->geometry().right()) << sibling->objectName().toStdString();
            }
        }
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width()) << "outside its frame";
    }
    // The two character boxes must end more than two pixels inside the width of frameChars.
    for (QLineEdit *box : {window.controls().textWZbjFront, window.controls().textWZbjBack})
        EXPECT_LT(box->geometry().right(), window.controls().frameChars->width() - 2);
}

TEST_F(WordArtWindowTest, EveryCaptionHasRoom) { expectEveryCaptionHasRoom(*window); }

TEST_F(WordArtWindowTest, EffectChoiceEnablesCycleBoxAndCharConfiguration)
{
    // Expected enabling for each effect. Only Cycle enables the cycle box and its label, Follow
    // and Cycle disable the character frame and its boxes, and the other four effects enable them.
    const struct {
        WordArtEffect effect;
        bool cycle;
        bool chars;
    } cases[] = {
        {WordArtEffect::Follow, false, false},   {WordArtEffect::Common, false, true},
        {WordArtEffect::Cycle, true, false},     {WordArtEffect::UpDown, false, true},
        {WordArtEffect::LeftRight, false, true}, {WordArtEffect::Striking, false, true},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(static_cast<int>(t.effect));
        chooseEffect(t.effect);
        EXPECT_EQ(c().textWZLoop->isEnabled(), t.cycle);
        EXPECT_EQ(c().lblWZLoop->isEnabled(), t.cycle);
        for (QWidget *w : std::initializer_list<QWidget *>{c().frameChars, c().lblWZbjFront, c().lblWZbjBack,
                                                           c().textWZbjFront, c().textWZbjBack})
            EXPECT_EQ(w->isEnabled(), t.chars) << w->objectName().toStdString();
    }
}

TEST_F(WordArtWindowTest, JointModeFollowsCheckBoxAndOptions)
{
    // useJointMode checks the box, which enables the frame and its options, and then picks option
    // 1 for Vertical.
    useJointMode(JointMode::Vertical);
    EXPECT_TRUE(c().frameJoint->isEnabled());
    EXPECT_TRUE(c().optWZAddMode[1]->isEnabled());
    EXPECT_EQ(window->jointMode(), JointMode::Vertical);
    useJointMode(JointMode::Horizontal);
    EXPECT_EQ(window->jointMode(), JointMode::Horizontal);
    useJointMode(JointMode::None);
    EXPECT_FALSE(c().frameJoint->isEnabled());
    EXPECT_FALSE(c().optWZAddMode[0]->isEnabled());
    EXPECT_EQ(window->jointMode(), JointMode::None);
    // Checking again brings back the option still chosen.
    QTest::mouseClick(c().chkWZBeginAddMode, Qt::LeftButton);
    EXPECT_EQ(window->jointMode(), JointMode::Horizontal);
}

TEST_F(WordArtWindowTest, CharacterBoxesKeepHalfWidthCharacters)
{
    // Each character box holds one half-width character. A Chinese character turns into a blank,
    // and Backspace also leaves a blank, never an empty box.
    for (QLineEdit *box : {c().textWZbjFront, c().textWZbjBack}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->selectAll();
        typeInto(box, QString::fromUtf8("中"));
        EXPECT_EQ(box->text(), QStringLiteral(" "));
        box->selectAll();
        typeInto(box, QStringLiteral("@"));
        EXPECT_EQ(box->text(), QStringLiteral("@"));
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QStringLiteral(" "));
    }

    chooseEffect(WordArtEffect::Cycle);
    // The cycle box drops full-width characters as they are typed, so "ab中c" keeps "abc", and
    // cycleString reports the same text.
    typeInto(c().textWZLoop, QString::fromUtf8("ab中c"));
    EXPECT_EQ(c().textWZLoop->text(), QStringLiteral("abc"));
    EXPECT_EQ(window->cycleString(), QStringLiteral("abc"));
    EXPECT_EQ(c().textWZLoop->toolTip(), QStringLiteral("Now you can only use DBC case words here."));
    // Another effect forgets the cycle string; Cycle takes the box again.
    chooseEffect(WordArtEffect::Common);
    EXPECT_EQ(window->cycleString(), QString());
    chooseEffect(WordArtEffect::Cycle);
    EXPECT_EQ(window->cycleString(), QStringLiteral("abc"));
}

TEST_F(WordArtWindowTest, SizeBarAndStyleButtonsSetTheDrawingFont)
{
    // Bar 16 shows "8" and sets 8 points on the drawing surface; bar 144 shows "72".
    c().WZFontSizeScroll->setValue(16);
    EXPECT_EQ(c().textWZFontSize->text(), QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(window->drawingSurface().fontSize(), 8);
    c().WZFontSizeScroll->setValue(144);
    EXPECT_EQ(c().textWZFontSize->text(), QStringLiteral("72"));
    // The style buttons set bold and italic without changing the size just set.
    QTest::mouseClick(c().chkWZFontB, Qt::LeftButton);
    QTest::mouseClick(c().chkWZFontI, Qt::LeftButton);
    EXPECT_TRUE(window->drawingSurface().fontBold());
    EXPECT_TRUE(window->drawingSurface().fontItalic());
    EXPECT_DOUBLE_EQ(window->drawingSurface().fontSize(), 72);
}

TEST_F(WordArtWindowTest, FontDialogSetsNameAndStyleButNotSize)
{
    // The scripted answer asks for size 30, bold. The dialog must open with the current font,
    // Courier New 10.5 plain, and the size it returns is ignored, so the surface keeps 10.5.
    ui->font(platform::FontChoice{QStringLiteral("WenQuanYi Micro Hei"), 30, true, false});
    QTest::mouseClick(c().btnWZ[4], Qt::LeftButton);
    ASSERT_EQ(ui->calls().size(), 1u);
    EXPECT_EQ(ui->calls()[0].font, (platform::FontChoice{QStringLiteral("Courier New"), 10.5, false, false}));
    EXPECT_EQ(c().textWZFontName->text(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(c().textWZFontName->toolTip(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_TRUE(c().chkWZFontB->isChecked());
    EXPECT_EQ(window->drawingSurface().fontName(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_TRUE(window->drawingSurface().fontBold());
    EXPECT_DOUBLE_EQ(window->drawingSurface().fontSize(), 10.5);

    // A double click on the name opens the dialog too; cancelling changes
    // nothing.
    ui->font(std::nullopt);
    // nullopt stands for a cancelled font dialog; the second call is still recorded.
    QTest::mouseDClick(c().textWZFontName, Qt::LeftButton);
    EXPECT_EQ(ui->calls().size(), 2u);
    EXPECT_EQ(c().textWZFontName->text(), QStringLiteral("WenQuanYi Micro Hei"));
}

TEST_F(WordArtWindowTest, MakeShowsTheArtAndJoinsIt)
{
    pressMake();
    const QString first = window->displayText();
    const QStringList rows = rowsOf(first);
    // The art has one row more than the grid's H and its first row one character more than W.
    ASSERT_EQ(rows.size(), window->grid().H() + 1);
    EXPECT_EQ(rows[0].size(), window->grid().W() + 1);
    // The default Striking effect draws with the foreground '*' only, never with the background
    // '#'.
    EXPECT_TRUE(first.contains(u'*'));
    EXPECT_FALSE(first.contains(u'#'));
    EXPECT_EQ(c().textWZShowBox->toPlainText(), rows.join(u'\n'));

    // In Vertical mode each Make appends its art after the display, so two more makes of the same
    // art give three copies in a row.
    useJointMode(JointMode::Vertical);
    pressMake();
    pressMake();
    EXPECT_EQ(window->displayText(), first + first + first);

    useJointMode(JointMode::Horizontal);
    pressMake();
    // The expected Horizontal result is built on its own: the default words are composed with
    // Striking, '*' and '#' on the same grid, then joined to the three copies. value() assumes
    // composition succeeds.
    const QString art = ComposeWordArt(window->grid(), QStringLiteral("VantrelSoft"), WordArtEffect::Striking,
                                       QStringLiteral("*"), QStringLiteral("#"), QString())
                            .value();
    EXPECT_EQ(window->displayText(), JoinWordArt(first + first + first, art, JointMode::Horizontal));

    // Without joint mode the new art replaces the display.
    useJointMode(JointMode::None);
    chooseEffect(WordArtEffect::Common);
    pressMake();
    // Common draws with the background '#' too. With joint mode off, the row count equals that of
    // a single art, not of the joined display.
    EXPECT_TRUE(window->displayText().contains(u'#'));
    EXPECT_EQ(rowsOf(window->displayText()).size(), rows.size());
}

TEST_F(WordArtWindowTest, CycleWithoutStringIsRefusedAndDisplayKept)
{
    pressMake();
    const QString before = window->displayText();
    chooseEffect(WordArtEffect::Cycle);
    // Ok is queued for the error box that the refused Make raises.
    ui->answer(MsgAnswer::Ok);
    pressMake();
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, QStringLiteral("The cycle effect string can not be only blanks!"));
    EXPECT_EQ(ui->messages()[0].title, kInfo);
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Error);
    // A refused Make leaves the earlier art in place.
    EXPECT_EQ(window->displayText(), before);

    // With a cycle string typed, Make succeeds and the art uses its characters.
    typeInto(c().textWZLoop, QStringLiteral("xy"));
    pressMake();
    EXPECT_TRUE(window->displayText().contains(u'x'));
    EXPECT_TRUE(window->displayText().contains(u'y'));
}

// In a joined script a prefix can measure wider than the whole text, so no
// grid holds it: Make shows its message and keeps the art and grid shown.
TEST_F(WordArtWindowTest, MakeFailureShowsItsMessageAndKeepsTheArt)
{
    pressMake();
    const QString art = window->displayText();
    const int width = window->grid().W();
    // The chained calls queue the font dialog's answer and then Ok for the error box that follows.
    ui->font(platform::FontChoice{QStringLiteral("DejaVu Sans"), 9, false, false}).answer(MsgAnswer::Ok);
    QTest::mouseClick(c().btnWZ[4], Qt::LeftButton);
    // Art past the size the engine accepts.
    c().WZFontSizeScroll->setValue(144);
    // The words are filled up to the box's maximum length with 'W', at the largest size, to push
    // the art past what the engine accepts.
    c().textWZInput->setText(QString(c().textWZInput->maxLength(), QLatin1Char('W')));
    pressMake();
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, QStringLiteral("Some error occurred when making Word Art!"));
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(ui->messages()[0].title, kError);
    // The failed Make keeps both the shown art and the grid width from the last success.
    EXPECT_EQ(window->displayText(), art);
    EXPECT_EQ(window->grid().W(), width);
}

// A symbol font draws only its own characters: Chinese words are drawn in
// the display font and the status line says so; words no installed font
// has are refused with a message and the art is kept.
TEST_F(WordArtWindowTest, WordsTheFontCannotDrawAreDrawnInTheDisplayFontOrRefused)
{
    // Loads a test font whose family is then picked in the font dialog; the test cannot go on
    // without it.
    ASSERT_TRUE(testsupport::LoadSymbolFixtureFont());
    ui->font(platform::FontChoice{testsupport::kSymbolFixtureFamily, 9, false, false});
    QTest::mouseClick(c().btnWZ[4], Qt::LeftButton);
    EXPECT_EQ(c().lblWZStatus->text(), QString());

    // Letters the symbol font draws make art with no status note.
    c().textWZInput->setText(QStringLiteral("AB"));
    pressMake();
    EXPECT_TRUE(window->displayText().contains(u'*'));
    EXPECT_EQ(c().lblWZStatus->text(), QString());

    // Chinese words fall back to the display font, Courier New. The art is still drawn, the status
    // line names both fonts, and no message box is shown.
    c().textWZInput->setText(QString::fromUtf8("中文"));
    pressMake();
    const QString art = window->displayText();
    EXPECT_TRUE(art.contains(u'*')) << "blank art";
    EXPECT_EQ(c().lblWZStatus->text(),
              QStringLiteral("The font Glyphmoor Test Symbol cannot draw some of the words; they were drawn in "
                             "Courier New."));
    EXPECT_TRUE(ui->messages().empty());

    // Characters that no installed font has are refused with one information message that lists
    // them with their code points. The earlier art stays and the status line is cleared.
    c().textWZInput->setText(QStringLiteral("A") + testsupport::kTextNoFontHas);
    ui->answer(MsgAnswer::Ok);
    pressMake();
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text,
              QString::fromUtf8("No installed font can draw these characters: '\u0378\u0379' (U+0378 U+0379)"));
    EXPECT_EQ(ui->messages()[0].title, kInfo);
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(window->displayText(), art);
    EXPECT_EQ(c().lblWZStatus->text(), QString());
}

// Follow with a Chinese font and text: every row shows the same width.
TEST_F(WordArtWindowTest, FollowInChineseFontAndGrab)
{
    ui->font(platform::FontChoice{QStringLiteral("WenQuanYi Micro Hei"), 9, false, false});
    QTest::mouseClick(c().btnWZ[4], Qt::LeftButton);
    c().textWZInput->setText(QString::fromUtf8("中文AB"));
    c().WZFontSizeScroll->setValue(24);
    chooseEffect(WordArtEffect::Follow);
    pressMake();
    const QStringList rows = rowsOf(window->displayText());
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(window->displayText().contains(QString::fromUtf8("中")));
    // Rows are compared by CP936 byte length, where a Chinese character takes two bytes and an
    // ASCII one takes one, so every row must have the same byte count as the first.
    for (const QString &row : rows)
        EXPECT_EQ(platform::cp936::encode(row).size(), platform::cp936::encode(rows[0]).size());
    // The screenshot is written to the screenshots path; the test checks only that the save
    // succeeded.
    EXPECT_TRUE(window->grab().save(testsupport::ScreenshotPath(QStringLiteral("wordart-window.png"))));
}

TEST_F(WordArtWindowTest, SaveAddsTxtUnlessTheNameEndsInIt)
{
    pressMake();
    const QByteArray expected = platform::cp936::encode(window->displayText());
    const struct {
        const char *answer;
        const char *written;
    } cases[] = {
        {"art", "art.TXT"}, {"Mixed.TxT", "Mixed.TxT"}, {"lower.txt", "lower.txt"}, {"art.text", "art.text.TXT"}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.answer);
        // Blanks around the answer are trimmed.
        ui->saveFile(QStringLiteral("  ") + pathInTestFolder(QLatin1String(t.answer)) + QStringLiteral(" "));
        QTest::mouseClick(c().btnWZ[1], Qt::LeftButton);
        // Each save writes the display text as CP936 bytes.
        EXPECT_EQ(readFile(pathInTestFolder(QLatin1String(t.written))), expected);
    }
    // The first dialog call carries the save title and opens with no file name filled in.
    EXPECT_EQ(ui->calls()[0].text, QStringLiteral("Save Word Art to file"));
    EXPECT_EQ(ui->calls()[0].initialFile, QString());
    EXPECT_TRUE(ui->messages().empty());
}

TEST_F(WordArtWindowTest, SaveOverExistingFileAsksFirst)
{
    pressMake();
    const QString path = pathInTestFolder(QStringLiteral("old.txt"));
    // Existing content that must survive a No.
    writeFile(path, "old art\r\n");
    ui->saveFile(path).answer(MsgAnswer::No);
    QTest::mouseClick(c().btnWZ[1], Qt::LeftButton);
    ASSERT_EQ(ui->messages().size(), 1u);
    // The message is compared exactly as the window builds it: "The file ", then the path, then
    // the rest of the sentence.
    EXPECT_EQ(ui->messages()[0].text, QStringLiteral("The file ") + path + QStringLiteral("is exsited, overide it?"));
    EXPECT_EQ(ui->messages()[0].title, kInfo);
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui->messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(readFile(path), QByteArray("old art\r\n"));

    // Yes to the same question replaces the old bytes with the encoded art.
    ui->saveFile(path).answer(MsgAnswer::Yes);
    QTest::mouseClick(c().btnWZ[1], Qt::LeftButton);
    EXPECT_EQ(readFile(path), platform::cp936::encode(window->displayText()));
}

TEST_F(WordArtWindowTest, SaveRefusesAnInvalidPathAndIgnoresABlankAnswer)
{
    // A blank answer and a cancelled dialog (nullopt) are both ignored without a message.
    ui->saveFile(QStringLiteral("   ")).saveFile(std::nullopt);
    QTest::mouseClick(c().btnWZ[1], Qt::LeftButton);
    QTest::mouseClick(c().btnWZ[1], Qt::LeftButton);
    EXPECT_TRUE(ui->messages().empty());

    // A path inside a folder that does not exist is refused with an information message, and Ok is
    // queued for it.
    ui->saveFile(pathInTestFolder(QStringLiteral("missing/art.txt"))).answer(MsgAnswer::Ok);
    QTest::mouseClick(c().btnWZ[1], Qt::LeftButton);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, QStringLiteral("The file path is invalid!"));
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui->messages()[0].title, kInfo);
}

TEST_F(WordArtWindowTest, SaveFailureShowsItsMessageAndKeepsOldFile)
{
    pressMake();
    // A folder in the way of the name with ".TXT" added: the name as typed
    // is valid, the question is answered Yes, and writing fails.
    const QString path = pathInTestFolder(QStringLiteral("busy.TXT"));
    ASSERT_TRUE(QDir().mkpath(path));
    // Queued in order: the name without a suffix, Yes to the overwrite question raised by the
    // existing busy.TXT folder, and Ok for the error box. So message 0 is the question and message
    // 1 is the error.
    ui->saveFile(pathInTestFolder(QStringLiteral("busy"))).answer(MsgAnswer::Yes).answer(MsgAnswer::Ok);
    QTest::mouseClick(c().btnWZ[1], Qt::LeftButton);
    ASSERT_EQ(ui->messages().size(), 2u);
    EXPECT_EQ(ui->messages()[1].text, QStringLiteral("Save file error!"));
    EXPECT_EQ(ui->messages()[1].icon, MsgIcon::Warning);
    EXPECT_EQ(ui->messages()[1].title, kError);
    // The folder in the way is left as it was.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(WordArtWindowTest, ClearAsksAndActsOnlyOnYes)
{
    pressMake();
    const QString art = window->displayText();
    // No to the Clear question keeps the art.
    ui->answer(MsgAnswer::No);
    QTest::mouseClick(c().btnWZ[2], Qt::LeftButton);
    EXPECT_EQ(window->displayText(), art);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, QStringLiteral("Are you sure to clear Display Area?"));
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui->messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ui->messages()[0].title, kInfo);

    // Only Yes empties both the art and the display box.
    ui->answer(MsgAnswer::Yes);
    QTest::mouseClick(c().btnWZ[2], Qt::LeftButton);
    EXPECT_EQ(window->displayText(), QString());
    EXPECT_EQ(c().textWZShowBox->toPlainText(), QString());
}

TEST_F(WordArtWindowTest, SpacefoldGetsTheArtAsItsOneArgument)
{
    // The add-in is looked for at gAddInPath + "/Spacefold.exe"; a file at that path is enough for
    // it to be started.
    const QString program = settings.gAddInPath + QStringLiteral("/Spacefold.exe");
    writeFile(program, "#!/bin/sh\n");
    // Words with a quote, a semicolon and a $ check that the whole art reaches the program as one
    // argument, unsplit.
    c().textWZInput->setText(QStringLiteral("a\"; $x"));
    pressMake();
    QTest::mouseClick(c().btnWZ[3], Qt::LeftButton);
    ASSERT_EQ(shell->calls().size(), 1u);
    EXPECT_EQ(shell->calls()[0].kind, platform::testing::ShellCallKind::StartProgram);
    EXPECT_EQ(shell->calls()[0].target, program);
    EXPECT_EQ(shell->calls()[0].arguments, QStringList{window->displayText()});

    // setResult(false) makes the shell report a failed start, which must raise the Add-In error
    // box.
    shell->setResult(false);
    ui->answer(MsgAnswer::Ok);
    QTest::mouseClick(c().btnWZ[3], Qt::LeftButton);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text,
              QStringLiteral("Load Add-In Error! Can not run the Add-In or can not find the Add-In."));
}

TEST_F(WordArtWindowTest, SpacefoldMissingNamesItsFullPath)
{
    // The fresh test folder has no add-in, so no program is started and the message names the full
    // path.
    ui->answer(MsgAnswer::Ok);
    QTest::mouseClick(c().btnWZ[3], Qt::LeftButton);
    EXPECT_TRUE(shell->calls().empty());
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, QStringLiteral("The Add-In ") + settings.gAddInPath +
                                          QStringLiteral("/Spacefold.exe has not been installed yet!"));
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui->messages()[0].title, kInfo);
}

// The window in Chinese: captions, effect names and messages are
// translated, the effect is still chosen by its place in the list, and the
// saved art is byte-for-byte what the English window saves.
TEST_F(WordArtWindowTest, InChineseTheWindowSpeaksChineseAndSavesWhatEnglishSaves)
{
    // Makes Up-Down art with 'o' as the background and saves it under name. It returns the shown
    // art and the bytes of name.TXT, where ".TXT" is added because the name has no suffix.
    const auto makeAndSave = [&](const QString &name) {
        chooseEffect(WordArtEffect::UpDown);
        c().textWZbjBack->setText(QStringLiteral("o"));
        pressMake();
        ui->saveFile(pathInTestFolder(name));
        QTest::mouseClick(c().btnWZ[1], Qt::LeftButton);
        return std::pair{window->displayText(), readFile(pathInTestFolder(name + QStringLiteral(".TXT")))};
    };

    std::pair<QString, QByteArray> chinese;
    {
        const testsupport::TranslationScope inChinese(QStringLiteral("zh_CN"));
        // At least one translation must have loaded, or the checks below would compare English
        // text.
        EXPECT_GT(inChinese.loaded(), 0);
        // The fixture's window was built in English, so a new window is built while the Chinese
        // translations are loaded.
        window = std::make_unique<frmWordArt>(*context);
        window->show();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("艺术字"));
        EXPECT_EQ(c().frameJoint->title(), QStringLiteral("拼接模式"));
        EXPECT_EQ(c().btnWZ[0]->text(), QStringLiteral("生成"));
        EXPECT_EQ(c().lblWZbjFront->text(), QStringLiteral("前景："));
        QStringList effects;
        for (int i = 0; i < c().comWZEffect->count(); ++i)
            effects << c().comWZEffect->itemText(i);
        EXPECT_EQ(effects, QStringList({QStringLiteral("醒目"), QStringLiteral("普通"), QStringLiteral("跟随"),
                                        QStringLiteral("循环"), QStringLiteral("上 - 下"), QStringLiteral("左 - 右")}));
        // Translated captions must still fit their labels.
        expectEveryCaptionHasRoom(*window);
        EXPECT_TRUE(window->grab().save(testsupport::ScreenshotPath(QStringLiteral("wordart-window-zh_CN.png"))));

        chinese = makeAndSave(QStringLiteral("zh"));
        // Saving again over the file asks in Chinese, the name filled in.
        const QString saved = pathInTestFolder(QStringLiteral("zh.TXT"));
        writeFile(saved, "old");
        ui->saveFile(saved);
        ui->answer(MsgAnswer::No);
        QTest::mouseClick(c().btnWZ[1], Qt::LeftButton);
        ASSERT_EQ(ui->messages().size(), 1u);
        // The overwrite question is translated with the path filled in, and No keeps the old file.
        EXPECT_EQ(ui->messages()[0].text, QStringLiteral("文件 %1 已存在，要覆盖它吗？").arg(saved));
        EXPECT_EQ(readFile(saved), QByteArray("old"));
    }

    // Built after the translation scope has ended, so captions are back in English.
    window = std::make_unique<frmWordArt>(*context);
    window->show();
    EXPECT_EQ(c().btnWZ[0]->text(), QStringLiteral("Make"));
    const auto english = makeAndSave(QStringLiteral("en"));
    EXPECT_TRUE(english.first.contains(u'o'));
    EXPECT_EQ(chinese.first, english.first);
    EXPECT_EQ(chinese.second, english.second);
    // Both languages make the same art and write the same bytes, and those bytes are the CP936
    // encoding of the art.
    EXPECT_EQ(english.second, platform::cp936::encode(english.first));
}

TEST_F(WordArtWindowTest, RegistrationMakesTheWindowWithItsArtView)
{
    // Removing the entry first makes the registry's factory come from modWordArtMain; the entry is
    // removed again at the end, so it does not outlast the test.
    common::ModuleRegistry::remove(common::ModuleKind::WordArt);
    modWordArtMain();
    const common::ModuleFactory *factory = common::ModuleRegistry::find(common::ModuleKind::WordArt);
    ASSERT_NE(factory, nullptr);
    // The display font is changed after the context was made, and the window the factory builds
    // still shows the new font in its display box.
    settings.gDisplayFont = QStringLiteral("DejaVu Sans Mono");
    common::ModuleWindow module = (*factory)(*context);
    // Taking ownership of the returned window deletes it when the test ends.
    std::unique_ptr<QWidget> owned(module.window);
    auto *made = qobject_cast<frmWordArt *>(module.window);
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(module.artView, &made->artView());
    EXPECT_EQ(made->controls().textWZShowBox->font().family(), QStringLiteral("DejaVu Sans Mono"));

    made->controls().btnWZ[0]->click();
    made->controls().textWZShowBox->selectAll();
    // The art view's text lacks the final \r\n that displayText carries, for the selection and the
    // whole text alike.
    EXPECT_EQ(module.artView->selectedText() + QStringLiteral("\r\n"), made->displayText());
    EXPECT_EQ(module.artView->wholeText() + QStringLiteral("\r\n"), made->displayText());
    // The art just made is unsaved: closing asks, and Cancel keeps it.
    ui->answer(MsgAnswer::Cancel);
    ASSERT_TRUE(module.confirmClose);
    // confirmClose returns false after Cancel, so the window is not closed.
    EXPECT_FALSE(module.confirmClose());
    common::ModuleRegistry::remove(common::ModuleKind::WordArt);
}

} // namespace
} // namespace wordart::testing
