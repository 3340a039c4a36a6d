/*
 * Drives the animation maker window through its controls and checks the results. It covers the
 * starting state, the upward scroll boxes, editing the picture list, the preview, making the page
 * with its options, overwrite, stop and failure handling, gray char sets, the line-height dialog,
 * colours, style and list files, module registration, the Chinese translation and the installed
 * help. Scripted dialogs answer each question, and pages are read back from disk and checked by
 * fragments.
 */
#include "../AnimatedGif.h"
#include "AniMakerWindowFixture.h"

#include "animation/engine/AnimationDefaults.h"
#include "animation/ui/UpwardScrollBox.h"

#include <common/AppTitle.h>
#include <common/GrayCharSorter.h>
#include <common/ui/CustomCssDialog.h>
#include <common/ui/ModuleRegistry.h>
#include <gmr/AAM.h>
#include <platform/Paths.h>
#include <platform/SurfaceView.h>
#include <platform/testing/TestEnvironment.h>

#include "animation/ui/modASCAniMakerMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "Screenshots.h"
#include "TranslationScope.h"

using namespace animation;
using namespace animation::testing;
using animation::testing::gif;
using platform::MsgAnswer;
using platform::MsgIcon;
using platform::testing::ShellCallKind;

namespace {

// Expected sets are sorted the same way the window re-sorts them, so the comparisons do not depend
// on the sorter's order.
QString sorted(const QString &set) { return common::GrayCharSorter().sorted(set); }

void moveMouseOver(QWidget *widget)
{
    // The tooltips are read after a mouse move at (2, 2) inside the widget, so each check follows
    // a move.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void clickItem(QListWidget *list, int row)
{
    // setCurrentRow alone does not emit itemClicked, so the signal is sent by hand to run the
    // window's click handler.
    list->setCurrentRow(row);
    emit list->itemClicked(list->item(row));
}

// Acts on the custom line-height dialog once it is shown modally.
void whenDialogShows(std::function<void(common::CustomCssDialog &)> act)
{
    // A zero timer fires once the event loop turns, and a modal dialog opened by choose() turns
    // its own loop. When the lambda runs, the dialog is therefore the active modal widget. The
    // ASSERT only returns from the lambda.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<common::CustomCssDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no custom dialog shown";
        act(*dialog);
    });
}

} // namespace

TEST_F(AniMakerWindowTest, OpensWithTheDocumentedStartingState)
{
    EXPECT_EQ(window->size(), QSize(549, 411));
    EXPECT_TRUE(c().Chk[0]->isChecked());
    EXPECT_FALSE(c().Chk[1]->isChecked());
    EXPECT_TRUE(c().Chk[2]->isChecked());
    EXPECT_FALSE(c().Btn[4]->isEnabled()) << "auto browse disables Browse";
    EXPECT_FALSE(c().Btn[3]->isEnabled());
    EXPECT_TRUE(c().Btn[0]->isEnabled());
    EXPECT_FALSE(c().txtSameWidth->box()->isEnabled());
    EXPECT_FALSE(c().lblSameHeight->isEnabled());
    const struct {
        UpwardScrollBox *box;
        int value, low, high;
    } boxes[] = {{c().txtTARow, 30, 1, 9999},
                 {c().txtTACol, 60, 1, 9999},
                 {c().txtTimeInterval, 200, 0, 10000},
                 {c().txtSameWidth, 80, 1, 9999},
                 {c().txtSameHeight, 60, 1, 9999}};
    for (const auto &b : boxes) {
        EXPECT_EQ(b.box->value(), b.value);
        EXPECT_EQ(b.box->box()->text(), QString::number(b.value));
        EXPECT_EQ(b.box->minimum(), b.low);
        EXPECT_EQ(b.box->maximum(), b.high);
    }
    EXPECT_EQ(c().cRtfFontSize->currentText(), QStringLiteral("1"));
    EXPECT_EQ(c().cRtfFontSize->count(), 28);
    EXPECT_EQ(c().cFLineHeight->currentText(), QStringLiteral("Auto"));
    EXPECT_EQ(c().cFLineHeight->toolTip(), QStringLiteral("Font Line Height:[Auto]"));
    // "Auto" stands for line-height value "0".
    EXPECT_EQ(window->lineHeightValue(), QStringLiteral("0"));
    EXPECT_EQ(window->alignmentWord(), QStringLiteral("center"));
    EXPECT_EQ(c().cFMode->currentText(), QStringLiteral("Common"));
    EXPECT_EQ(c().txtFontName->text(), QStringLiteral("Courier New"));
    EXPECT_EQ(c().txtFontName->toolTip(), QStringLiteral("Courier New"));
    EXPECT_FALSE(c().chkFontI->isChecked());
    EXPECT_FALSE(c().chkFontB->isChecked());
    // The Common set, re-sorted by ink and locked.
    const QString common = sorted(AnimationDefaults::commonSet());
    EXPECT_EQ(c().textMYGraySet->text(), common);
    EXPECT_TRUE(c().textMYGraySet->isReadOnly());
    // The tooltip's level number is the length of the shown set: 18 here, and 8 for the eight-char
    // set further down.
    EXPECT_EQ(c().textMYGraySet->toolTip(),
              QStringLiteral("〔The Gray Chars level number is 18 [And the max number is 256]〕") + common);
    EXPECT_EQ(window->pageColor(), platform::kBlack);
    EXPECT_EQ(window->foreColor(), platform::kBlack);
    EXPECT_EQ(window->backColor(), platform::kWhite);
    EXPECT_EQ(c().lblState->text(), QStringLiteral("State:Idle :)"));
    EXPECT_TRUE(c().fraColor->isVisible());
}

// Each bar runs inverted. The upper arrow adds a step (200 → 210), a page down subtracts 50 (210 →
// 160), and the bar's minimum is the box's maximum 10000. For rows, a page up gives 30 → 35 and
// the bar's maximum gives 1.
TEST_F(AniMakerWindowTest, ScrollBarsRunUpwardWithinTheirRanges)
{
    QScrollBar *bar = c().txtTimeInterval->bar();
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub); // the upper arrow
    EXPECT_EQ(c().txtTimeInterval->box()->text(), QStringLiteral("210"));
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(c().txtTimeInterval->value(), 160);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(c().txtTimeInterval->value(), 10000);
    c().txtTARow->bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(c().txtTARow->value(), 35);
    c().txtTARow->bar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(c().txtTARow->value(), 1);
}

// With a and d listed and row 0 selected, adding b puts it right after a, giving a, b, d, and b
// becomes the selection.
TEST_F(AniMakerWindowTest, AddInsertsAfterTheSelectionAndTheListMoves)
{
    const QString a = writePicture(QStringLiteral("a.bmp"), 4, 3);
    const QString b = writePicture(QStringLiteral("b.bmp"), 4, 3);
    const QString d = writePicture(QStringLiteral("d.bmp"), 4, 3);
    addPicture(a);
    addPicture(d);
    selectRow(0);
    addPicture(b);
    EXPECT_EQ(listed(), QStringList({a, b, d}));
    EXPECT_EQ(selectedRow(), 1);

    // Up on the first and Down on the last change nothing.
    selectRow(0);
    c().cmdPosUp->click();
    EXPECT_EQ(listed(), QStringList({a, b, d}));
    EXPECT_EQ(selectedRow(), 0);
    selectRow(2);
    c().cmdPosDown->click();
    EXPECT_EQ(listed(), QStringList({a, b, d}));
    EXPECT_EQ(selectedRow(), 2);
    // With d in row 2, Up swaps it with b to give a, d, b and follows it to row 1. Down swaps it
    // back.
    c().cmdPosUp->click();
    EXPECT_EQ(listed(), QStringList({a, d, b}));
    EXPECT_EQ(selectedRow(), 1);
    c().cmdPosDown->click();
    EXPECT_EQ(listed(), QStringList({a, b, d}));
    EXPECT_EQ(selectedRow(), 2);

    // Removing the last of three selects the new last; the first, the new first.
    c().cmdRemoveImg->click();
    EXPECT_EQ(listed(), QStringList({a, b}));
    EXPECT_EQ(selectedRow(), 1);
    selectRow(0);
    c().cmdRemoveImg->click();
    EXPECT_EQ(listed(), QStringList({b}));
    EXPECT_EQ(selectedRow(), 0);
    c().cmdRemoveImg->click();
    EXPECT_TRUE(listed().isEmpty());
    // A handle of 0 means the preview no longer shows a picture.
    EXPECT_EQ(c().imgMYPre->surfaceHandle(), 0) << "the preview is cleared";
    // No message is queued, so the fixture's final check fails if removing from an empty list says
    // anything.
    c().cmdRemoveImg->click(); // nothing to remove
}

TEST_F(AniMakerWindowTest, AddRefusesMissingAndUnreadablePictures)
{
    const QString missing = pathInTestRoot(QStringLiteral("missing.jpg"));
    ui->openFile(missing);
    // The answer is queued before the click that shows the message.
    expectMessage(QStringLiteral("The file path is invalid or the file is nonexistent!"), common::InformationTitle(),
                  MsgIcon::Information);
    c().cmdAddImg->click();
    const QString broken = pathInTestRoot(QStringLiteral("broken.jpg"));
    writeFile(broken, "not a picture");
    ui->openFile(broken);
    expectMessage(QStringLiteral("Image reading error!\r\n") + broken, common::ErrorTitle(), MsgIcon::Warning);
    c().cmdAddImg->click();
    // A JPEG cut short would load half gray: it is refused the same way.
    const QString whole = writePicture(QStringLiteral("whole.jpg"), 40, 30, "JPG");
    const QString cut = pathInTestRoot(QStringLiteral("cut.jpg"));
    const QByteArray bytes = readFile(whole);
    // The first two thirds of a valid JPEG.
    writeFile(cut, bytes.left(bytes.size() * 2 / 3));
    ui->openFile(cut);
    expectMessage(QStringLiteral("Image reading error!\r\n") + cut, common::ErrorTitle(), MsgIcon::Warning);
    c().cmdAddImg->click();
    // No message is expected for a blank path, so the window must ignore it silently.
    ui->openFile(QStringLiteral("   "));
    c().cmdAddImg->click();
    EXPECT_TRUE(listed().isEmpty());
    const auto calls = ui->calls();
    ASSERT_FALSE(calls.empty());
    // The first dialog call records the filter offered for pictures.
    EXPECT_EQ(calls.front().detail, QStringLiteral("*.JPG;*.BMP;*.GIF;*.ICO;*.PNG|*.jpg;*.bmp;*.gif;*.ico;*.png"));

    // The PNG the dialog offers is taken.
    const QString png = writePicture(QStringLiteral("offered.png"), 5, 4, "PNG");
    addPicture(png);
    EXPECT_EQ(listed(), QStringList({png}));
}

TEST_F(AniMakerWindowTest, ThePreviewFitsThePictureAndTellsItsSize)
{
    moveMouseOver(c().imgMYPre);
    EXPECT_EQ(c().imgMYPre->toolTip(), QStringLiteral("No selected image!"));
    moveMouseOver(c().lstImgList->viewport());
    EXPECT_EQ(c().lstImgList->toolTip(), QString());

    // The box is 100 × 158: a picture twice as wide is halved and centred.
    const QString big = writePicture(QStringLiteral("big.bmp"), 200, 100);
    addPicture(big);
    // 200 × 100 halves to 100 × 50 in the 100 × 158 box, and (158 − 50) / 2 = 54 centres it
    // vertically.
    EXPECT_EQ(c().imgMYPre->geometry(), QRect(0, 54, 100, 50));
    moveMouseOver(c().imgMYPre);
    EXPECT_EQ(c().imgMYPre->toolTip(), QStringLiteral("The image real size:[width X height:200X100 (pixel)]"));
    moveMouseOver(c().lstImgList->viewport());
    EXPECT_EQ(c().lstImgList->toolTip(), big);

    // A smaller picture keeps its own size.
    const QString small = writePicture(QStringLiteral("small.jpg"), 20, 8, "JPG");
    addPicture(small);
    // 20 × 8 fits as it is: x = (100 − 20) / 2 = 40 and y = (158 − 8) / 2 = 75.
    EXPECT_EQ(c().imgMYPre->geometry(), QRect(40, 75, 20, 8));

    // Clicking an item previews it; one that no longer reads is removed.
    clickItem(c().lstImgList, 0);
    EXPECT_EQ(c().imgMYPre->geometry(), QRect(0, 54, 100, 50));
    // Overwritten after listing, so the next click fails to read it and drops it from the list.
    writeFile(small, "gone");
    expectMessage(QStringLiteral("Image reading error!\r\n") + small, common::ErrorTitle(), MsgIcon::Warning);
    clickItem(c().lstImgList, 1);
    EXPECT_EQ(listed(), QStringList({big}));
}

// Make (Btn[0]) checks its inputs in order: pictures first, then the output path. Nothing is
// opened and the window stays idle.
TEST_F(AniMakerWindowTest, MakeRefusesWithoutPicturesOrOutputPath)
{
    expectMessage(QStringLiteral("No input images!"), common::InformationTitle(), MsgIcon::Information);
    c().Btn[0]->click();
    addPicture(writePicture(QStringLiteral("a.bmp"), 3, 2));
    expectMessage(QStringLiteral("The output file path has not been set!"), common::InformationTitle(),
                  MsgIcon::Information);
    c().Btn[0]->click();
    EXPECT_TRUE(shell->calls().empty());
    EXPECT_TRUE(c().Btn[0]->isEnabled());
    EXPECT_EQ(c().lblState->text(), QStringLiteral("State:Idle :)"));
}

TEST_F(AniMakerWindowTest, AFontNameThatCouldEndThePageStyleIsRefused)
{
    addPicture(writePicture(QStringLiteral("a.bmp"), 3, 2));
    const QString page = pathInTestRoot(QStringLiteral("font.html"));
    setOutput(page);
    // Each name must be refused with the same message and must leave no page. checkMessages runs
    // inside the loop, so the first refusal is checked before the second.
    for (const QString &name : {QStringLiteral("x;}</style><script>alert(2)</script>"), QStringLiteral("Courier'")}) {
        c().txtFontName->setText(name);
        expectMessage(QStringLiteral("The chars below can not be included in the font name.\r\n"
                                     "; { } < > \" ' and control chars"),
                      common::InformationTitle(), MsgIcon::Information);
        c().Btn[0]->click();
        checkMessages();
        EXPECT_FALSE(QFile::exists(page));
    }
    c().txtFontName->setText(QStringLiteral("Courier New"));
    c().Btn[0]->click();
    // A plain name passes, and the page carries it in the style.
    EXPECT_TRUE(QString::fromLatin1(readFile(page)).contains(QStringLiteral("font-family: Courier New;")));
}

// The page takes its caption, alignment, size, line height, weight and width from the controls,
// and auto browse opens it once through the shell.
TEST_F(AniMakerWindowTest, MakeWritesThePageFromTheControlsAndOpensIt)
{
    addPicture(writePicture(QStringLiteral("a.bmp"), 3, 2));
    addPicture(writePicture(QStringLiteral("b.bmp"), 2, 2));
    const QString page = pathInTestRoot(QStringLiteral("anim.html"));
    setOutput(page);
    EXPECT_EQ(ui->calls().back().detail, QStringLiteral("HTML File(*.html;*.htm)|*.html;*.htm"));
    c().txtPageCaption->setText(QStringLiteral("Sea & <sky>"));
    EXPECT_EQ(c().txtPageCaption->toolTip(), QStringLiteral("The page caption of the output file:[Sea & <sky>]"));
    choose(c().cAlign, QStringLiteral("Right"));
    choose(c().cRtfFontSize, QStringLiteral("12"));
    choose(c().cFLineHeight, QStringLiteral("20%"));
    c().chkFontB->click();
    c().Chk[2]->click(); // single width
    c().Btn[0]->click();

    const QString text = QString::fromLatin1(readFile(page));
    // The caption's &, < and > are escaped in the title.
    EXPECT_TRUE(text.contains(QStringLiteral("<title>Sea &amp; &lt;sky&gt;</title>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("    font-size: 12px;\r\n    font-style: normal;\r\n"
                                             "    line-height: 20%;\r\n    font-weight: bold;\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("<div align=\"right\">")));
    EXPECT_TRUE(text.contains(QStringLiteral("rows=30 cols=60")));
    EXPECT_TRUE(text.contains(QStringLiteral("setTimeout(\"tick()\",200);")));
    // Two frames, the last without a comma.
    EXPECT_EQ(text.count(QStringLiteral("\",\r\n\r\n")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("\"\r\n\r\n )")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</div></body></html>\r\n")));

    ASSERT_EQ(shell->calls().size(), 1u);
    EXPECT_EQ(shell->calls()[0].kind, ShellCallKind::OpenDocument);
    EXPECT_EQ(shell->calls()[0].target, page);
    // The window passes itself as owner of the open call.
    EXPECT_EQ(shell->calls()[0].owner, window.get());
    EXPECT_EQ(c().lblState->text(), QStringLiteral("State:Idle :)"));
    EXPECT_FALSE(c().Btn[3]->isEnabled());
    EXPECT_TRUE(c().Btn[0]->isEnabled());
    EXPECT_TRUE(c().panel->isEnabled());
}

// Same size resamples the 3 × 2 picture to 5 × 4. Its four rows are three joined by "\n"+ and a
// last one that closes the list.
TEST_F(AniMakerWindowTest, SameSizeResamplesEveryPictureToTheWidthAndHeightBoxes)
{
    addPicture(writePicture(QStringLiteral("a.bmp"), 3, 2));
    const QString page = pathInTestRoot(QStringLiteral("same.html"));
    setOutput(page);
    c().Chk[1]->click();
    c().txtSameWidth->setValue(5);
    c().txtSameHeight->setValue(4);
    c().Chk[2]->click(); // single width
    c().Btn[0]->click();
    // One frame of four rows: three joined by "\n" and a plus, then the last.
    const QByteArray bytes = readFile(page);
    EXPECT_EQ(bytes.count("\\n\"+\r\n"), 3);
    EXPECT_TRUE(bytes.contains("\"\r\n\r\n );\r\n"));
}

// Answering No leaves the file and the controls untouched. Answering Yes writes the page, and with
// auto browse off the shell is not called.
TEST_F(AniMakerWindowTest, AnExistingPageIsOverwrittenOnlyOnYes)
{
    addPicture(writePicture(QStringLiteral("a.bmp"), 3, 2));
    const QString page = pathInTestRoot(QStringLiteral("old.html"));
    writeFile(page, "keep me");
    setOutput(page);
    c().Chk[0]->click(); // no auto browse

    expectMessage(QStringLiteral("The file ") + page + QStringLiteral(" has already existed,overwrite it?"),
                  common::InformationTitle(), MsgIcon::Question, MsgAnswer::No);
    c().Btn[0]->click();
    EXPECT_EQ(readFile(page), QByteArray("keep me"));
    EXPECT_TRUE(c().Btn[0]->isEnabled());
    EXPECT_TRUE(c().panel->isEnabled());
    EXPECT_FALSE(c().Btn[3]->isEnabled());

    expectMessage(QStringLiteral("The file ") + page + QStringLiteral(" has already existed,overwrite it?"),
                  common::InformationTitle(), MsgIcon::Question, MsgAnswer::Yes);
    c().Btn[0]->click();
    EXPECT_TRUE(readFile(page).startsWith("<!--Glyphmoor-->\r\n"));
    EXPECT_TRUE(shell->calls().empty()) << "auto browse is off";

    // Browse opens the page now that auto browse is off.
    ASSERT_TRUE(c().Btn[4]->isEnabled());
    c().Btn[4]->click();
    ASSERT_EQ(shell->calls().size(), 1u);
    EXPECT_EQ(shell->calls()[0].target, page);
}

// A 6-row picture makes a run long enough to be stopped while it makes its first frame.
TEST_F(AniMakerWindowTest, StopDuringARunEndsItQuietlyWithoutOpeningThePage)
{
    addPicture(writePicture(QStringLiteral("tall.bmp"), 4, 6));
    const QString page = pathInTestRoot(QStringLiteral("stopped.html"));
    setOutput(page);
    bool checkedDuringRun = false;
    // The frame maker lets events run once per row: Stop is pressed then.
    QTimer::singleShot(0, [&] {
        // These are the controls during a run: the panel and Make disabled, Stop enabled, and the
        // state naming frame 1.
        EXPECT_FALSE(c().panel->isEnabled());
        EXPECT_FALSE(c().Btn[0]->isEnabled());
        EXPECT_TRUE(c().Btn[3]->isEnabled());
        EXPECT_EQ(c().lblState->text(), QStringLiteral("Making frame 1 ..."));
        checkedDuringRun = true;
        c().Btn[3]->click();
    });
    // The Yes to the stop question is queued before Make, because Stop is clicked from inside the
    // run.
    expectMessage(QStringLiteral("Do you want to stop this process?"), QStringLiteral("Information"), MsgIcon::Question,
                  MsgAnswer::Yes);
    c().Btn[0]->click();
    EXPECT_TRUE(checkedDuringRun);
    // No failure message after a stop, and the page is not opened.
    EXPECT_TRUE(shell->calls().empty());
    // Either there is no page, or the page is incomplete; readFile returns empty for a missing
    // file.
    EXPECT_FALSE(readFile(page).contains("</html>"));
    EXPECT_TRUE(c().Btn[0]->isEnabled());
    EXPECT_TRUE(c().panel->isEnabled());
    EXPECT_FALSE(c().Btn[3]->isEnabled());
    EXPECT_EQ(c().lblState->text(), QStringLiteral("State:Idle :)"));
}

TEST_F(AniMakerWindowTest, AFailedRunSaysSoAndOpensNothing)
{
    const QString picture = writePicture(QStringLiteral("a.bmp"), 3, 2);
    addPicture(picture);
    setOutput(pathInTestRoot(QStringLiteral("failed.html")));
    // The picture was read when added and is spoilt afterwards, so only the run itself fails.
    writeFile(picture, "spoilt after it was listed");
    expectMessage(QStringLiteral("Some errors have occurred while making ASCII Animation!"), common::InformationTitle(),
                  MsgIcon::Information);
    c().Btn[0]->click();
    EXPECT_TRUE(shell->calls().empty());
    EXPECT_FALSE(c().Btn[3]->isEnabled());
    EXPECT_TRUE(c().Btn[0]->isEnabled());
}

// A stopped or failed run must leave the old page byte for byte, with no .part file. A whole run
// replaces it and keeps its permissions.
TEST_F(AniMakerWindowTest, AStoppedOrFailedRunLeavesThePreviousPageAsItWas)
{
    const QString picture = writePicture(QStringLiteral("tall.bmp"), 4, 6);
    addPicture(picture);
    const QString page = pathInTestRoot(QStringLiteral("kept.html"));
    writeFile(page, "the previous good page");
    // Owner read/write is set explicitly so the final check can see whether the mode survives the
    // replacement.
    QFile::setPermissions(page, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    setOutput(page);
    const auto overwrite = [&] {
        expectMessage(QStringLiteral("The file ") + page + QStringLiteral(" has already existed,overwrite it?"),
                      common::InformationTitle(), MsgIcon::Question, MsgAnswer::Yes);
    };
    // Hidden files are listed too, so a .part file whose name starts with a dot is still caught.
    const auto leftovers = [] {
        return QDir(platform::testing::testRoot()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    };

    // Stopped in the middle of the frame.
    overwrite();
    // Stop is clicked on the first turn of the loop during the run.
    QTimer::singleShot(0, [&] { c().Btn[3]->click(); });
    expectMessage(QStringLiteral("Do you want to stop this process?"), QStringLiteral("Information"), MsgIcon::Question,
                  MsgAnswer::Yes);
    c().Btn[0]->click();
    EXPECT_EQ(readFile(page), QByteArray("the previous good page"));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();

    // Failed on a picture spoilt after it was listed.
    const QByteArray good = readFile(picture);
    writeFile(picture, "spoilt");
    overwrite();
    expectMessage(QStringLiteral("Some errors have occurred while making ASCII Animation!"), common::InformationTitle(),
                  MsgIcon::Information);
    c().Btn[0]->click();
    EXPECT_EQ(readFile(page), QByteArray("the previous good page"));
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_TRUE(shell->calls().empty());

    // A whole run replaces the page in one step and keeps its mode.
    writeFile(picture, good);
    overwrite();
    c().Btn[0]->click();
    EXPECT_TRUE(readFile(page).endsWith("</div></body></html>\r\n"));
    // The replaced page keeps the owner read/write mode set above.
    EXPECT_EQ(std::filesystem::status(page.toStdString()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(leftovers().isEmpty());
}

// A big picture is decoded off the window's thread: adding it and making
// the page both leave the event loop turning, and Stop is answered while
// it decodes. Turns of the loop are counted, never the clock: speed is for
// the benchmarks.
TEST_F(AniMakerWindowTest, TheWindowKeepsTurningWhileABigPictureIsAddedAndMade)
{
    // A 4000 × 3000 JPEG takes several turns of the loop to decode.
    const QString big = writePicture(QStringLiteral("big.jpg"), 4000, 3000, "JPG");
    int turns = 0;
    // A zero timer fires once per turn of the event loop.
    QTimer timer;
    timer.setInterval(0);
    // Each zero-interval timeout counts one turn of the loop.
    QObject::connect(&timer, &QTimer::timeout, [&] { ++turns; });
    const auto startCounting = [&] {
        turns = 0;
        timer.start();
    };

    startCounting();
    addPicture(big);
    timer.stop();
    ASSERT_EQ(listed(), QStringList{big});
    // At least three turns show the add did not block the window's thread.
    EXPECT_GE(turns, 3);

    setOutput(pathInTestRoot(QStringLiteral("big.html")));
    c().Chk[1]->click(); // same size: the frame is small, the picture is not
    startCounting();
    c().Btn[0]->click();
    timer.stop();
    EXPECT_GE(turns, 3);
    EXPECT_TRUE(readFile(pathInTestRoot(QStringLiteral("big.html"))).endsWith("</div></body></html>\r\n"));
    ASSERT_EQ(shell->calls().size(), 1u);

    // Stop pressed while the picture decodes is asked at once.
    int pressedAt = -1;
    c().Chk[0]->click(); // no auto browse
    expectMessage(QStringLiteral("The file ") + pathInTestRoot(QStringLiteral("big.html")) +
                      QStringLiteral(" has already existed,overwrite it?"),
                  common::InformationTitle(), MsgIcon::Question, MsgAnswer::Yes);
    expectMessage(QStringLiteral("Do you want to stop this process?"), QStringLiteral("Information"), MsgIcon::Question,
                  MsgAnswer::Yes);
    // This lambda is connected after the counter, so for each timeout it runs after turns has been
    // raised. The pressedAt guard presses Stop only once, on turn 2 or later.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (pressedAt < 0 && turns >= 2) {
            pressedAt = turns;
            c().Btn[3]->click();
        }
    });
    startCounting();
    c().Btn[0]->click();
    timer.stop();
    ASSERT_GE(pressedAt, 0) << "the run never let the loop turn";
    // The stop leaves the page from the earlier whole run, which is still complete.
    EXPECT_TRUE(readFile(pathInTestRoot(QStringLiteral("big.html"))).endsWith("</div></body></html>\r\n"));
}

TEST_F(AniMakerWindowTest, AnAnimatedGifGivesItsFirstFrameUnlessEveryFrameIsAsked)
{
    const QString movie = pathInTestRoot(QStringLiteral("movie.gif"));
    writeFile(movie, gif(2, {{0, 2}, {1, 1}, {3, 2}}));
    addPicture(writePicture(QStringLiteral("still.bmp"), 2, 1));
    // The movie is added after the still, so it comes second in the list.
    addPicture(movie);   // after the still
    c().Chk[0]->click(); // no auto browse
    c().Chk[2]->click(); // single width
    choose(c().cFMode, QStringLiteral("Custom"));
    typeGraySet(QStringLiteral("MNHQO7:."));
    const auto frameCount = [&](const QString &name) {
        const QString page = pathInTestRoot(name);
        setOutput(page);
        c().Btn[0]->click();
        const QByteArray bytes = readFile(page);
        EXPECT_TRUE(bytes.endsWith("</div></body></html>\r\n")) << name.toStdString();
        return bytes.count("\r\n\r\n") - 2; // every frame, and two empty lines of the head
    };
    EXPECT_FALSE(c().chkEveryGifFrame->isChecked());
    // The still plus the GIF's first frame gives two frames.
    EXPECT_EQ(frameCount(QStringLiteral("first.html")), 2);
    c().chkEveryGifFrame->click();
    // The still plus all three GIF frames gives four.
    EXPECT_EQ(frameCount(QStringLiteral("every.html")), 4);
    // The frames in order: the still, then the GIF's three.
    const QByteArray every = readFile(pathInTestRoot(QStringLiteral("every.html")));
    // The still's pattern is black then near-white, which gives "M." with these eight chars. The
    // GIF's frames follow in order.
    EXPECT_TRUE(every.contains("\"M.\",\r\n\r\n\"M.\",\r\n\r\n\"HH\",\r\n\r\n\"N.\"\r\n\r\n")) << every.constData();
}

TEST_F(AniMakerWindowTest, APageNoProgramOpensIsTold)
{
    addPicture(writePicture(QStringLiteral("a.bmp"), 3, 2));
    const QString page = pathInTestRoot(QStringLiteral("unopened.html"));
    setOutput(page);
    // The shell now reports failure, so every open attempt must be told to the user.
    shell->setResult(false);
    const QString told =
        QStringLiteral("Can not open the file ") + page + QStringLiteral(" with its associated program!");
    // Auto browse after Make, then Browse.
    expectMessage(told, common::InformationTitle(), MsgIcon::Warning);
    c().Btn[0]->click();
    // Auto browse is turned off, which enables Browse (Btn[4]).
    c().Chk[0]->click();
    expectMessage(told, common::InformationTitle(), MsgIcon::Warning);
    c().Btn[4]->click();
    // One call from Make's auto browse and one from Browse.
    EXPECT_EQ(shell->calls().size(), 2u);
}

// Without a path Browse says so. With a path to a page that does not exist it does nothing: no
// shell call and no message.
TEST_F(AniMakerWindowTest, BrowseNeedsAPathAndAnExistingPage)
{
    c().Chk[0]->click();
    ASSERT_TRUE(c().Btn[4]->isEnabled());
    expectMessage(QStringLiteral("The output file path has not been set!"), common::InformationTitle(),
                  MsgIcon::Information);
    c().Btn[4]->click();
    setOutput(pathInTestRoot(QStringLiteral("never.html")));
    c().Btn[4]->click();
    EXPECT_TRUE(shell->calls().empty());
}

TEST_F(AniMakerWindowTest, GraySetsAreCheckedAndReSorted)
{
    const QString customDefault = sorted(AnimationDefaults::customDefaultSet());
    choose(c().cFMode, QStringLiteral("Custom"));
    EXPECT_FALSE(c().textMYGraySet->isReadOnly());
    EXPECT_EQ(c().textMYGraySet->text(), customDefault);

    // Eight characters are taken, re-sorted.
    typeGraySet(QStringLiteral(" .:-=+*#"));
    // An accepted set is shown re-sorted and stored re-sorted.
    EXPECT_EQ(c().textMYGraySet->text(), sorted(QStringLiteral(" .:-=+*#")));
    EXPECT_EQ(window->graySet().customSet(), sorted(QStringLiteral(" .:-=+*#")));

    // Seven characters and a Chinese character are refused; the box shows
    // the re-sorted custom default.
    expectMessage(QStringLiteral("The number of GMR Gray Chars can not be less than 8, or only blanks!"),
                  common::ErrorTitle(), MsgIcon::Error);
    typeGraySet(QStringLiteral(" .:-=+*"));
    // A refused set resets both the box and the stored set to the sorted custom default, not to
    // the previous entry.
    EXPECT_EQ(c().textMYGraySet->text(), customDefault);
    EXPECT_EQ(window->graySet().customSet(), customDefault);
    expectMessage(QStringLiteral("The Gray Chars can only be the ASCII Chars!"), common::ErrorTitle(), MsgIcon::Error);
    typeGraySet(QStringLiteral("MNHQO7:.画"));
    EXPECT_EQ(c().textMYGraySet->text(), customDefault);
    // Control characters would break the page's script strings.
    for (const char16_t control : {u'\n', u'\t', u'\x1b', u'\x7f', u'\x85'}) {
        expectMessage(QStringLiteral("The Gray Chars can not hold control characters (tab, line break, escape)!"),
                      common::ErrorTitle(), MsgIcon::Error);
        typeGraySet(QStringLiteral("MNHQO7:.") + QChar(control));
        EXPECT_EQ(c().textMYGraySet->text(), customDefault) << int(control);
    }

    // Custom -> Common -> Custom keeps the set as last edited.
    typeGraySet(QStringLiteral("#*+=-:. "));
    const QString edited = c().textMYGraySet->text();
    choose(c().cFMode, QStringLiteral("Common"));
    EXPECT_EQ(c().textMYGraySet->text(), sorted(AnimationDefaults::commonSet()));
    EXPECT_TRUE(c().textMYGraySet->isReadOnly());
    choose(c().cFMode, QStringLiteral("94 Level"));
    EXPECT_EQ(c().textMYGraySet->text(), sorted(AnimationDefaults::ninetyFourLevelSet()));
    EXPECT_EQ(c().textMYGraySet->text().size(), 94);
    choose(c().cFMode, QStringLiteral("Custom"));
    // Switching modes does not lose the custom set as last edited.
    EXPECT_EQ(c().textMYGraySet->text(), edited);
    EXPECT_EQ(c().textMYGraySet->toolTip(),
              QStringLiteral("〔The Gray Chars level number is 8 [And the max number is 256]〕") + edited);
}

TEST_F(AniMakerWindowTest, LineHeightChoicesAndTheCustomDialog)
{
    const struct {
        const char *item;
        const char *value;
        const char *tip;
    } cases[] = {
        {"1px", "1px", "Font Line Height:[1px]"},
        {"1pt", "1pt", "Font Line Height:[CSS - 1pt]"},
        {"30%", "30%", "Font Line Height:[CSS - 30%]"},
        {"Auto", "0", "Font Line Height:[Auto]"},
    };
    // Each fixed entry maps to its value and tooltip. "Auto" maps to "0", and only the pixel entry
    // omits the "CSS - " prefix.
    for (const auto &lh : cases) {
        choose(c().cFLineHeight, QString::fromLatin1(lh.item));
        EXPECT_EQ(window->lineHeightValue(), QString::fromLatin1(lh.value));
        EXPECT_EQ(c().cFLineHeight->toolTip(), QString::fromLatin1(lh.tip));
    }

    // The dialog opens with the last chosen value, 1pt from the loop above. The bar set to 100 −
    // 15 gives 15, so the bar runs upward from 100.
    whenDialogShows([](common::CustomCssDialog &d) {
        EXPECT_EQ(d.FSize, QStringLiteral("1pt"));
        EXPECT_TRUE(d.pointOption()->isChecked());
        d.scrollBar()->setValue(100 - 15);
        d.pixelsOption()->click();
        d.okButton()->click();
    });
    choose(c().cFLineHeight, QStringLiteral("Custom..."));
    EXPECT_EQ(window->lineHeightValue(), QStringLiteral("15px"));
    EXPECT_EQ(c().cFLineHeight->toolTip(), QStringLiteral("Font Line Height:[CSS - Custom...(15px)]"));

    // Cancel keeps the remembered value, and the value is still taken.
    choose(c().cFLineHeight, QStringLiteral("Auto"));
    // The dialog remembers pixels from the earlier OK. Cancel discards 80 and keeps 15px.
    whenDialogShows([](common::CustomCssDialog &d) {
        EXPECT_TRUE(d.pixelsOption()->isChecked());
        d.scrollBar()->setValue(100 - 80);
        d.cancelButton()->click();
    });
    choose(c().cFLineHeight, QStringLiteral("Custom..."));
    EXPECT_EQ(window->lineHeightValue(), QStringLiteral("15px"));
}

TEST_F(AniMakerWindowTest, FontColoursAndTheOptionToggle)
{
    ui->font(platform::FontChoice{QStringLiteral("Lucida Console"), 12, true, true});
    c().cmdFont->click();
    // The font dialog is offered the current font, and its answer sets the name and the italic and
    // bold boxes.
    EXPECT_EQ(ui->calls().back().font.name, QStringLiteral("Courier New"));
    EXPECT_EQ(c().txtFontName->text(), QStringLiteral("Lucida Console"));
    EXPECT_TRUE(c().chkFontI->isChecked());
    EXPECT_TRUE(c().chkFontB->isChecked());

    // The low byte is red: 0x0000FF becomes Colour{255, 0, 0}, and 0x00FF00 becomes green.
    ui->color(0x0000FF); // red
    c().pageBGColor->click();
    // The page colour dialog is offered the current black (0).
    EXPECT_EQ(ui->calls().back().color, 0);
    EXPECT_EQ(window->pageColor(), (platform::Colour{255, 0, 0}));
    // No colour means the dialog was cancelled, so the fore colour stays black.
    ui->color(std::nullopt);
    c().picTAForeColor->click();
    EXPECT_EQ(window->foreColor(), platform::kBlack);
    ui->color(0x00FF00);
    c().picTABkColor->click();
    EXPECT_EQ(ui->calls().back().color, 0xFFFFFF);
    c().imgChangeColor->click();
    // The swap exchanges the colours: the green back colour becomes the fore colour, and the old
    // black fore colour becomes the back colour.
    EXPECT_EQ(window->foreColor(), (platform::Colour{0, 255, 0}));
    EXPECT_EQ(window->backColor(), platform::kBlack);

    c().chkOptionShow->click();
    EXPECT_FALSE(c().fraCharMode->isVisible());
    EXPECT_FALSE(c().fraColor->isVisible());
    EXPECT_TRUE(c().fraFont->isVisible());
    // With char mode and colour hidden, the style frame shrinks to just past the font frame. Shown
    // again, it grows past the colour frame.
    EXPECT_LT(c().fraStyle->height(), c().fraCharMode->y() + c().fraCharMode->height());
    EXPECT_GT(c().fraStyle->height(), c().fraFont->y() + c().fraFont->height());
    c().chkOptionShow->click();
    EXPECT_TRUE(c().fraColor->isVisible());
    EXPECT_GT(c().fraStyle->height(), c().fraColor->y() + c().fraColor->height());

    // Same size enables its width and height boxes and their labels.
    c().Chk[1]->click();
    EXPECT_TRUE(c().txtSameWidth->box()->isEnabled());
    EXPECT_TRUE(c().txtSameHeight->bar()->isEnabled());
    EXPECT_TRUE(c().lblSameWidth->isEnabled());
}

TEST_F(AniMakerWindowTest, StyleAndImageListRoundTrips)
{
    c().txtTARow->setValue(12);
    c().txtTimeInterval->setValue(50);
    choose(c().cRtfFontSize, QStringLiteral("24"));
    c().chkFontI->click();
    whenDialogShows([](common::CustomCssDialog &d) {
        d.scrollBar()->setValue(100 - 40);
        d.percentOption()->click();
        d.okButton()->click();
    });
    choose(c().cFLineHeight, QStringLiteral("Custom..."));
    choose(c().cFMode, QStringLiteral("Custom"));
    typeGraySet(QStringLiteral("#*+=-:. "));
    const QString edited = c().textMYGraySet->text();
    choose(c().cFMode, QStringLiteral("94 Level"));
    c().imgChangeColor->click();
    c().chkEveryGifFrame->click();
    // Every style value set above is captured before saving, for comparison after the reload.
    const TextAreaStyle saved = window->textAreaStyle();
    const QString style = pathInTestRoot(QStringLiteral("look.ini"));
    ui->saveFile(style);
    c().cmdSaveStyle->click();

    const QString a = writePicture(QStringLiteral("a.bmp"), 3, 2);
    const QString b = writePicture(QStringLiteral("b.bmp"), 5, 4);
    addPicture(a);
    addPicture(b);
    const QString list = pathInTestRoot(QStringLiteral("frames.txt"));
    ui->saveFile(list);
    c().cmdSaveImgList->click();

    // A fresh window takes both back.
    window = std::make_unique<frmASCAniMaker>(*context);
    window->show();
    ui->openFile(style);
    c().cmdOpenStyle->click();
    EXPECT_EQ(window->textAreaStyle(), saved);
    EXPECT_EQ(c().txtTARow->value(), 12);
    EXPECT_EQ(window->lineHeightValue(), QStringLiteral("40%"));
    EXPECT_EQ(c().cFMode->currentText(), QStringLiteral("94 Level"));
    choose(c().cFMode, QStringLiteral("Custom"));
    EXPECT_EQ(c().textMYGraySet->text(), edited);
    // The saved swap made the fore colour white.
    EXPECT_EQ(window->foreColor(), platform::kWhite);
    EXPECT_TRUE(c().chkEveryGifFrame->isChecked());

    ui->openFile(list);
    c().cmdOpenImgList->click();
    EXPECT_EQ(listed(), QStringList({a, b}));
    // A loaded list selects its first entry, and the preview shows that 3 × 2 picture at its own
    // size.
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(c().imgMYPre->geometry().size(), QSize(3, 2));
}

TEST_F(AniMakerWindowTest, StyleAndListFailuresSayOpenOrSaveError)
{
    const struct {
        QPushButton *button;
        bool open;
        const char *file;
    } cases[] = {
        {c().cmdOpenStyle, true, "missing.ini"},
        {c().cmdOpenImgList, true, "missing.txt"},
        {c().cmdSaveStyle, false, "no folder/look.ini"},
        {c().cmdSaveImgList, false, "no folder/frames.txt"},
    };
    // A missing file to open, or a file to save in a folder that does not exist, gives a titled
    // warning: "Open Error!" or "Save Error!".
    for (const auto &f : cases) {
        if (f.open)
            ui->openFile(pathInTestRoot(QString::fromUtf8(f.file)));
        else
            ui->saveFile(pathInTestRoot(QString::fromUtf8(f.file)));
        expectMessage(f.open ? QStringLiteral("Open Error!") : QStringLiteral("Save Error!"), common::AppTitle(),
                      MsgIcon::Warning);
        f.button->click();
    }
    // A style with one bad value keeps the window's value for that key.
    const QString style = pathInTestRoot(QStringLiteral("half.ini"));
    writeFile(style, "[TextAreaStyle]\r\nRows=abc\r\nCols=7\r\n");
    ui->openFile(style);
    c().cmdOpenStyle->click();
    // Rows=abc is not a number, so rows keep the window's 30, while the valid Cols=7 is applied.
    EXPECT_EQ(c().txtTARow->value(), 30);
    EXPECT_EQ(c().txtTACol->value(), 7);
}

TEST(AniMakerModule, RegistersItsWindowWithTheShell)
{
    // The registry is cleared before and after, so this test neither sees nor leaves another
    // module's entry.
    common::ModuleRegistry::clear();
    animation::modASCAniMakerMain();
    const common::ModuleFactory *factory = common::ModuleRegistry::find(common::ModuleKind::AsciiAnimation);
    ASSERT_NE(factory, nullptr);
    common::ModuleContext context{common::Shared(), platform::Ui::instance(), platform::Shell::instance()};
    const common::ModuleWindow made = (*factory)(context);
    // The factory's window is owned here so it is deleted when the test ends.
    std::unique_ptr<QWidget> owned(made.window);
    EXPECT_NE(qobject_cast<frmASCAniMaker *>(made.window), nullptr);
    EXPECT_EQ(made.artView, nullptr);
    common::ModuleRegistry::clear();
}

// The window in Chinese: its captions, list entries, tooltips and messages
// are translated, while the style file and the page it writes are
// byte-for-byte what the English window writes for the same choices.
TEST_F(AniMakerWindowTest, InChineseTheWindowSpeaksChineseAndWritesWhatEnglishWrites)
{
    const QString picture = writePicture(QStringLiteral("a.bmp"), 3, 2);
    // The same choices in either language, by the word each entry stands for.
    const auto writeStyleAndPage = [&](const QString &tag) {
        chooseWord(c().cAlign, QStringLiteral("Right"));
        chooseWord(c().cFLineHeight, QStringLiteral("1pt"));
        chooseWord(c().cFMode, QStringLiteral("94 Level"));
        c().txtPageCaption->setText(QStringLiteral("Sea"));
        const QString style = pathInTestRoot(tag + QStringLiteral(".ini"));
        ui->saveFile(style);
        c().cmdSaveStyle->click();
        addPicture(picture);
        const QString page = pathInTestRoot(tag + QStringLiteral(".html"));
        setOutput(page);
        c().Chk[kChkAutoBrowse]->click();
        c().Btn[kBtnMake]->click();
        return std::pair{readFile(style), readFile(page)};
    };

    std::pair<QByteArray, QByteArray> chinese;
    {
        // The scope keeps the translation loaded while it lives, so the window made inside it
        // speaks Chinese.
        const testsupport::TranslationScope inChinese(QStringLiteral("zh_CN"));
        EXPECT_GT(inChinese.loaded(), 0);
        window = std::make_unique<frmASCAniMaker>(*context);
        window->show();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("字符动画制作"));
        EXPECT_EQ(c().fraStyle->title(), QStringLiteral("文本区样式"));
        EXPECT_EQ(c().Btn[kBtnMake]->text(), QStringLiteral("生成"));
        EXPECT_EQ(c().lblState->text(), QStringLiteral("状态：空闲 :)"));
        EXPECT_EQ(c().cFMode->currentText(), QStringLiteral("普通"));
        EXPECT_EQ(c().cAlign->itemText(2), QStringLiteral("右对齐"));
        EXPECT_TRUE(c().textMYGraySet->toolTip().startsWith(QStringLiteral("〔灰度字符的级数为 18 [最多 256 级]〕")));
        EXPECT_TRUE(window->grab().save(testsupport::ScreenshotPath(QStringLiteral("animation-window-zh_CN.png"))));

        chinese = writeStyleAndPage(QStringLiteral("zh"));
        EXPECT_EQ(window->alignmentWord(), QStringLiteral("right"));
        const QString page = pathInTestRoot(QStringLiteral("zh.html"));
        // A second Make on the same page asks the translated overwrite question. No keeps the page
        // as written.
        expectMessage(QStringLiteral("文件 %1 已存在，要覆盖它吗？").arg(page), common::InformationTitle(),
                      MsgIcon::Question, MsgAnswer::No);
        c().Btn[kBtnMake]->click();

        // The stored words pick their entries again in a Chinese window.
        window = std::make_unique<frmASCAniMaker>(*context);
        ui->openFile(pathInTestRoot(QStringLiteral("zh.ini")));
        c().cmdOpenStyle->click();
        EXPECT_EQ(c().cFMode->currentText(), QStringLiteral("94 级"));
        EXPECT_EQ(c().cFLineHeight->currentText(), QStringLiteral("1pt"));
        EXPECT_EQ(window->lineHeightValue(), QStringLiteral("1pt"));
    }

    // Built after the scope ends, so this window is in English again.
    window = std::make_unique<frmASCAniMaker>(*context);
    window->show();
    EXPECT_EQ(c().Btn[kBtnMake]->text(), QStringLiteral("Make"));
    const auto english = writeStyleAndPage(QStringLiteral("en"));
    EXPECT_TRUE(english.first.contains("CharMode=94 Level\r\n"));
    EXPECT_TRUE(english.second.contains("<div align=\"right\">"));
    // Compared as std::string so that gtest can print the differing bytes on a mismatch.
    EXPECT_EQ(chinese.first.toStdString(), english.first.toStdString());
    EXPECT_EQ(chinese.second.toStdString(), english.second.toStdString());
}

// The help installed with the program (the build tree holds it in the same
// place beside the program) describes the GIF box as the window has it.
TEST_F(AniMakerWindowTest, TheHelpDescribesTheGifBoxAsTheWindowStarts)
{
    // The help is found relative to the program folder, in its share/glyphmoor/help folder.
    QFile page(platform::Paths::programFolder() + QStringLiteral("/../share/glyphmoor/help/modules.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString help = QString::fromUtf8(page.readAll());
    // The text after the "animation" id, up to the next h2 heading.
    const QString animation = help.section(QStringLiteral("id=\"animation\""), 1).section(QStringLiteral("<h2"), 0, 0);
    ASSERT_FALSE(animation.isEmpty());
    EXPECT_FALSE(c().chkEveryGifFrame->isChecked());
    EXPECT_TRUE(animation.contains(c().chkEveryGifFrame->text())) << animation.toStdString();
    EXPECT_TRUE(animation.contains(QStringLiteral("off at start")));
    EXPECT_FALSE(animation.contains(QStringLiteral("every frame of an animated GIF counts")));
}
