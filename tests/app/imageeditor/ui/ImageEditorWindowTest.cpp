/*
 * Tests the image editor window by driving its own widgets. A fake owner stands in for the window
 * that opens the editor: it supplies the preview and detail pictures and records what OK hands
 * back. Each fixture installs a scripted UI, which answers and records message boxes. It builds a
 * module context from the shared settings, that UI and the platform shell, and creates the editor
 * on it. Tests open the editor on a generated picture with openOn, then press buttons by object
 * name, trigger menu actions or send keys. They check the current picture against the engine's
 * effect functions run directly, and check sizes, scroll bars and the owner's records.
 */
#include "EffectTestHost.h"

#include "common/ImageEditorContract.h"
#include "imageeditor/ui/frmImgEdit.h"
#include "imageeditor/engine/modImgEdit.h"

#include "common/SharedSettings.h"

#include <platform/Random.h>
#include <platform/Shell.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/testing/TestEnvironment.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include "Screenshots.h"
#include "TranslationScope.h"
#include "WindowTexts.h"

using namespace imageeditor;
using namespace imageeditor::testing;
using platform::MsgAnswer;
using platform::Surface;
using platform::testing::ScriptedUi;

namespace {

// The Image Conversion window's side: its preview picture and what OK
// gave back.
class FakeOwner : public common::EditedPictureOwner {
public:
    // Returned by previewPicture; openOn sets it before each open, so the editor starts from
    // whatever is stored here at that moment.
    QImage preview;
    // Counts calls to acceptEditedPicture, so a test can tell OK (one more) from Cancel, Escape or
    // the close box (no change).
    int accepted = 0;
    QImage acceptedPicture;
    QImage acceptedDetail;
    int acceptedWidth = 0;
    int acceptedHeight = 0;

    // Returned by detailPicture and left empty by openOn; tests that reopen on resized cells set
    // it themselves and clear it afterwards.
    QImage detail;

    QImage previewPicture() const override { return preview; }
    QImage detailPicture() const override { return detail; }
    // Each call overwrites the previous picture, detail and size, so after two OKs only the second
    // result is kept while accepted reads 2.
    void acceptEditedPicture(const QImage &picture, const QImage &pictureDetail, int width, int height) override
    {
        ++accepted;
        acceptedPicture = picture;
        acceptedDetail = pictureDetail;
        acceptedWidth = width;
        acceptedHeight = height;
    }
};

class ImageEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scripted UI is installed before the context and editor exist, because the context
        // holds it by reference and any message box the editor raises must reach it.
        ui = ScriptedUi::installNew();
        context = std::make_unique<common::ModuleContext>(
            common::ModuleContext{common::Shared(), *ui, platform::Shell::instance()});
        // The editor takes the context by reference; TearDown resets the editor first, so the
        // window goes away while the context is still alive.
        editor = std::make_unique<frmImgEdit>(*context);
    }
    void TearDown() override { editor.reset(); }

    // The editor reads the owner's picture when it opens, so the preview must be set before open;
    // the owner's detail is left as the test last set it.
    void openOn(const Surface &picture)
    {
        owner.preview = picture.image();
        editor->open(owner);
    }
    QPushButton *button(int index) const
    {
        // Buttons are named Btn0 to Btn7: 0 Effects, 1 OK, 2 Cancel, 3 Shrink, 4 Flip H, 5 Flip V,
        // 6 Grow, 7 Reload, as the layout test pins down.
        return editor->findChild<QPushButton *>(QStringLiteral("Btn%1").arg(index));
    }
    void click(int index) { QTest::mouseClick(button(index), Qt::LeftButton); }
    // Measures the editor's current picture, not the window, so it follows Shrink, Grow and
    // Reload.
    QSize size() const { return {editor->currentPicture().width(), editor->currentPicture().height()}; }
    QAction *entry(const char *name) const { return editor->findChild<QAction *>(QString::fromLatin1(name)); }
    QString state() const { return editor->findChild<QLabel *>(QStringLiteral("lblState"))->text(); }

    // Clicks Effects and, once the pop-up is up, picks `name` in it (or in
    // the submenu `sub`) with the keyboard.
    void chooseFromMenu(const char *name, const char *sub = nullptr)
    {
        bool picked = false;
        // The zero-delay timer fires only once events are processed, which happens while the
        // pop-up opened by click(0) below is showing, so the lambda finds the menu as the active
        // pop-up.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // An ASSERT inside the lambda returns only from the lambda; picked then stays false
            // and the EXPECT after the click reports the failure.
            ASSERT_TRUE(menu);
            if (sub) {
                menu->setActiveAction(entry(sub));
                // Right on the active submenu entry opens it, and the submenu becomes the new
                // active pop-up.
                QTest::keyClick(menu, Qt::Key_Right);
                menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                ASSERT_TRUE(menu);
            }
            menu->setActiveAction(entry(name));
            QTest::keyClick(menu, Qt::Key_Return);
            picked = true;
        });
        click(0);
        EXPECT_TRUE(picked);
    }

    ScriptedUi *ui = nullptr;
    FakeOwner owner;
    std::unique_ptr<common::ModuleContext> context;
    std::unique_ptr<frmImgEdit> editor;
};

// Looks up all eight buttons, Btn0 to Btn7; a missing one would be a null dereference, not a false
// result.
bool allButtonsEnabled(const QWidget &window)
{
    for (int i = 0; i < 8; ++i)
        if (!window.findChild<QPushButton *>(QStringLiteral("Btn%1").arg(i))->isEnabled())
            return false;
    return true;
}

} // namespace

TEST_F(ImageEditorWindowTest, WindowLayoutAndMenuEntries)
{
    // Pins the window's fixed size and each button's caption and geometry, keyed by the button's
    // index in its object name.
    EXPECT_EQ(editor->windowTitle(), "Image Editor");
    EXPECT_EQ(editor->size(), QSize(488, 353));
    const struct {
        int index;
        const char *text;
        QRect place;
    } buttons[] = {{4, "Flip H", {8, 280, 65, 25}},    {5, "Flip V", {80, 280, 65, 25}},
                   {3, "Shrink", {152, 280, 73, 25}},  {6, "Grow", {232, 280, 73, 25}},
                   {0, "Effects", {312, 280, 73, 25}}, {7, "Reload", {408, 280, 73, 25}},
                   {1, "OK", {312, 320, 73, 25}},      {2, "Cancel", {408, 320, 73, 25}}};
    for (const auto &b : buttons) {
        EXPECT_EQ(button(b.index)->text(), b.text);
        EXPECT_EQ(button(b.index)->geometry(), b.place) << b.text;
    }
    // The state label reads idle when no effect is running.
    EXPECT_EQ(state(), "State:Idle :)");

    const struct {
        const char *name;
        const char *caption;
        bool visible;
    } entries[] = {{"eRed", "RGB Red", true},
                   {"eGreen", "RGB Green", true},
                   {"eBlue", "RGB Blue", true},
                   {"eGray", "Grayscale", true},
                   {"eInverse", "Inverse Color", true},
                   {"eMA", "Light and Shade", true},
                   {"eML", "Light", true},
                   {"eBA", "Shade", true},
                   {"eRH", "Soften", true},
                   {"eRuiHua", "Sharpen", true},
                   {"eFD", "Rilievo", true},
                   {"eYH", "Canvas", true},
                   {"eMK", "Woodcut", true},
                   {"eTM", "Transparence", false},
                   {"eWH", "Atomization", false},
                   {"eDG", "Lamplight", false},
                   {"eMSK", "Mosaic", true},
                   {"eZW", "Wrinkle", false},
                   {"eFBL", "Quality", true},
                   {"eFBL50", "Become 1/2", true},
                   {"eFBL33", "Become 1/3", true},
                   {"eFBL20", "Become 1/5", true}};
    for (const auto &e : entries) {
        QAction *action = entry(e.name);
        ASSERT_TRUE(action) << e.name;
        EXPECT_EQ(action->text(), e.caption);
        // Atomization, Lamplight, Transparence and Wrinkle exist but are hidden; the next test
        // still triggers three of them, and Wrinkle directly.
        EXPECT_EQ(action->isVisible(), e.visible) << e.name;
    }
    EXPECT_EQ(editor->effectMenu()->title(), "Effect");
}

TEST_F(ImageEditorWindowTest, MenuEntriesRunTheirEffects)
{
    // A 23 by 17 picture has odd sides, so effects that work in blocks or halves meet uneven
    // edges.
    const auto picture = pattern(23, 17);
    const struct {
        const char *name;
        bool special;
        const char *style;
        const char *extra;
    } entries[] = {{"eRed", false, "red", ""},
                   {"eGreen", false, "green", ""},
                   {"eBlue", false, "blue", ""},
                   {"eGray", false, "gray", ""},
                   {"eInverse", false, "inverse", "newmethod"},
                   {"eML", true, "ml", "bright"},
                   {"eBA", true, "ml", "dark"},
                   {"eRH", true, "rh", ""},
                   {"eRuiHua", true, "ruihua", ""},
                   {"eFD", true, "fd", ""},
                   {"eYH", true, "yh", ""},
                   {"eMK", true, "mk", ""},
                   {"eTM", false, "tm", "newmethod"},
                   {"eWH", false, "wh", "newmethod"},
                   {"eDG", true, "dg", ""},
                   {"eMSK", true, "msk", ""},
                   {"eFBL50", true, "fbl", "1/2"},
                   {"eFBL33", true, "fbl", "1/3"},
                   {"eFBL20", true, "fbl", "1/5"}};
    for (const auto &e : entries) {
        SCOPED_TRACE(e.name);
        openOn(*picture);
        EffectTestHost host;
        // Each effect writes into a white picture of the same size, which becomes the expected
        // result.
        auto expected = whiteLike(*picture);
        // Seeding with the same value before the direct run and the menu run gives any effect that
        // draws from platform::Random the same sequence in both.
        platform::Random::seed(7);
        // Entries marked special go through ApplySpecialEffect, the rest through ApplyEffect, each
        // with the style and extra word that the menu entry must pass.
        if (e.special)
            ApplySpecialEffect(host, *picture, *expected, QString::fromLatin1(e.style), QString::fromLatin1(e.extra));
        else
            ApplyEffect(host, *picture, *expected, QString::fromLatin1(e.style), QString::fromLatin1(e.extra));
        platform::Random::seed(7);
        entry(e.name)->trigger();
        EXPECT_TRUE(samePixels(editor->currentPicture(), *expected));
    }
    // Wrinkle is not in the table: triggering it leaves the picture exactly as opened.
    openOn(*picture);
    entry("eZW")->trigger();
    EXPECT_TRUE(samePixels(editor->currentPicture(), *picture));
}

TEST_F(ImageEditorWindowTest, DrivenThroughTheMenuAndButtons)
{
    const auto picture = pattern(40, 30);
    openOn(*picture);
    EXPECT_FALSE(editor->stopRequested());
    ASSERT_TRUE(editor->isVisible());

    // Grayscale leaves each pixel with equal red, green and blue.
    chooseFromMenu("eGray");
    const QRgb p = editor->currentPicture().image().pixel(5, 7);
    EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
    EXPECT_EQ(state(), "State:Idle :)");
    EXPECT_TRUE(allButtonsEnabled(*editor));

    // Become 1/2 is reached through the Quality submenu, which exercises the Right-key path of
    // chooseFromMenu.
    chooseFromMenu("eFBL50", "eFBL");
    EXPECT_EQ(editor->currentPicture().pixel(0, 0), kWhite);
    EXPECT_EQ(editor->currentPicture().pixel(2, 2), editor->currentPicture().pixel(1, 1));

    click(4); // Flip H
    click(5); // Flip V
    // Flipping both ways keeps 40 by 30; Grow doubles to 80 by 60, and two Shrinks halve twice, to
    // 40 by 30 and then 20 by 15.
    EXPECT_EQ(size(), QSize(40, 30));
    click(6); // Grow
    EXPECT_EQ(size(), QSize(80, 60));
    click(3); // Shrink
    click(3);
    EXPECT_EQ(size(), QSize(20, 15));
    click(7); // Reload
    // Reload drops the effects and resizes and shows the owner's picture again.
    EXPECT_TRUE(samePixels(editor->currentPicture(), *picture));
    // Nothing in this sequence raised a message box.
    EXPECT_TRUE(ui->calls().empty());

    editor->grab().save(testsupport::ScreenshotPath(QStringLiteral("image-editor.png")));

    chooseFromMenu("eInverse");
    click(1); // OK
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(editor->stopRequested());
    ASSERT_EQ(owner.accepted, 1);
    EXPECT_EQ(owner.acceptedWidth, 40);
    EXPECT_EQ(owner.acceptedHeight, 30);
    // Alpha is masked off, so only the inverted red, green and blue are compared; the size is back
    // to 40 by 30 because Reload came before the inversion.
    EXPECT_EQ(owner.acceptedPicture.pixel(0, 0) & 0xFFFFFF, ~picture->image().pixel(0, 0) & 0xFFFFFF);
}

TEST_F(ImageEditorWindowTest, ShrinkAndGrowSizes)
{
    const struct {
        QSize from;
        int button;
        QSize to;
    } cases[] = {{{1, 1}, 3, {1, 1}},
                 {{3, 5}, 3, {1, 2}},
                 {{7, 1}, 3, {3, 1}},
                 {{1599, 1199}, 6, {3198, 2398}},
                 {{5, 3}, 6, {10, 6}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from.width() << "x" << c.from.height());
        openOn(*filled(c.from.width(), c.from.height(), rgb(1, 2, 3)));
        click(c.button);
        EXPECT_EQ(size(), c.to);
        // The far corner keeps the fill colour, so resizing covers the whole new area.
        EXPECT_EQ(editor->currentPicture().pixel(c.to.width() - 1, c.to.height() - 1), rgb(1, 2, 3));
    }
    EXPECT_TRUE(ui->calls().empty());
}

TEST_F(ImageEditorWindowTest, GrowRefusesAtTheLimit)
{
    // A width of 1600 or a height of 1200 is refused; the answer is queued again each round
    // because each refusal shows one message.
    for (const QSize from : {QSize(1600, 10), QSize(10, 1200)}) {
        ui->answer(MsgAnswer::Ok);
        openOn(*filled(from.width(), from.height(), 0));
        click(6);
        EXPECT_EQ(size(), from);
    }
    ASSERT_EQ(ui->messages().size(), 2u);
    EXPECT_EQ(ui->messages()[0].text, "The image size:[width X height:1600X10pixel]\r\n"
                                      "The image size should be less then 1600X1200(pixel)!The Image is too large!");
    EXPECT_EQ(ui->messages()[0].title, "Information:O");
    EXPECT_EQ(ui->messages()[0].icon, platform::MsgIcon::Information);
}

// Cancel gives nothing back, and the editor works on its own copy, so the owner's picture equals a
// fresh pattern.
TEST_F(ImageEditorWindowTest, CancelAndCloseBoxGiveNothingBack)
{
    const auto picture = pattern(12, 9);
    openOn(*picture);
    entry("eGray")->trigger();
    click(2); // Cancel
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(editor->stopRequested());
    EXPECT_EQ(owner.accepted, 0);
    EXPECT_TRUE(samePixels(*picture, *pattern(12, 9))); // the owner's picture is untouched

    // Reopening clears the stop request and starts from the owner's picture, not the grayed one.
    openOn(*picture);
    EXPECT_FALSE(editor->stopRequested());
    // Reopening starts from the owner's picture again.
    EXPECT_TRUE(samePixels(editor->currentPicture(), *picture));
    entry("eMK")->trigger();
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(editor->stopRequested());
    EXPECT_EQ(owner.accepted, 0);
}

TEST_F(ImageEditorWindowTest, ReloadTakesTheOwnersPictureAfterEffects)
{
    const auto picture = pattern(30, 20);
    openOn(*picture);
    for (const char *name : {"eRed", "eRH", "eMSK"})
        entry(name)->trigger();
    // After three effects and a Grow, Reload still returns the owner's original picture.
    click(6);
    EXPECT_FALSE(samePixels(editor->currentPicture(), *picture));
    click(7);
    EXPECT_TRUE(samePixels(editor->currentPicture(), *picture));

    // After OK the owner holds the edited picture, which Reload then brings.
    entry("eInverse")->trigger();
    click(1);
    // The accepted picture becomes the owner's preview, so after reopening, Reload brings back the
    // edited result rather than the first pattern.
    owner.preview = owner.acceptedPicture;
    editor->open(owner);
    entry("eGray")->trigger();
    click(7);
    EXPECT_EQ(editor->currentPicture().image(), owner.acceptedPicture);
}

// Shrink and Grow set the number of cells; the picture they were made from
// goes back with OK for shape-matched cells to sample, until an effect
// changes what the picture shows.
TEST_F(ImageEditorWindowTest, OkGivesBackThePictureTheCellsWereResizedFrom)
{
    // 40 by 24 shrinks to 20 by 12 and then 10 by 6, and grows back to 20 by 12; OK hands back
    // width 20, with the unresized picture as the detail.
    const auto picture = pattern(40, 24);
    openOn(*picture);
    click(3);
    click(3);
    click(6);
    click(1);
    ASSERT_EQ(owner.accepted, 1);
    EXPECT_EQ(owner.acceptedWidth, 20);
    EXPECT_EQ(owner.acceptedDetail, picture->image());

    // Opened again on those cells, the detail is the owner's, and Reload
    // brings it back after an effect dropped it.
    owner.preview = owner.acceptedPicture;
    owner.detail = owner.acceptedDetail;
    editor->open(owner);
    // An effect drops the detail, and Reload takes it back from the owner; Shrink to 10 followed
    // by Inverse leaves no detail at OK.
    entry("eGray")->trigger();
    EXPECT_TRUE(editor->detailPicture().isNull());
    click(7);
    EXPECT_EQ(editor->detailPicture(), picture->image());
    click(3);
    entry("eInverse")->trigger();
    click(1);
    EXPECT_EQ(owner.acceptedWidth, 10);
    EXPECT_TRUE(owner.acceptedDetail.isNull());

    // Without resizing there is no other detail than the picture itself.
    owner.detail = QImage();
    openOn(*picture);
    // A flip is no resize, so OK hands back an empty detail.
    click(4);
    click(1);
    EXPECT_TRUE(owner.acceptedDetail.isNull());
}

TEST_F(ImageEditorWindowTest, ScrollBarsFollowThePictureSize)
{
    auto *vs = editor->findChild<QScrollBar *>(QStringLiteral("thVS"));
    auto *hs = editor->findChild<QScrollBar *>(QStringLiteral("thHS"));
    auto *table = editor->findChild<QWidget *>(QStringLiteral("thTable"));
    // At 100 by 50 the picture fits the view, so both bars are off.
    openOn(*pattern(100, 50));
    EXPECT_FALSE(vs->isEnabled());
    EXPECT_FALSE(hs->isEnabled());

    openOn(*pattern(600, 250));
    EXPECT_TRUE(hs->isEnabled());
    EXPECT_TRUE(vs->isEnabled());
    // The maxima are 600 minus 458 and 250 minus 242, so the view shows 458 by 242 pixels of a
    // larger picture.
    EXPECT_EQ(hs->maximum(), 600 - 458);
    EXPECT_EQ(vs->maximum(), 250 - 242);
    EXPECT_EQ(hs->singleStep(), 3);
    EXPECT_EQ(hs->pageStep(), 15);
    hs->setValue(100);
    vs->setValue(5);
    // The table moves opposite to the bars and keeps the picture's full size.
    EXPECT_EQ(table->pos(), QPoint(-100, -5));
    EXPECT_EQ(table->size(), QSize(600, 250));

    // Shrink gives 300 by 125, which fits, so the bars switch off and the table returns to the
    // origin.
    click(3); // 300 × 125: both fit again
    EXPECT_FALSE(hs->isEnabled());
    EXPECT_FALSE(vs->isEnabled());
    EXPECT_EQ(table->pos(), QPoint(0, 0));
}

TEST_F(ImageEditorWindowTest, FailedEffectShowsItsMessageAndTakesTheDestination)
{
    ui->answer(MsgAnswer::Ok);
    openOn(*pattern(9, 1));
    // A one-row picture makes Mosaic fail: one error message is shown, the white destination
    // becomes the picture, and every button is enabled again.
    entry("eMSK")->trigger(); // one row: no steps for the strip
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].title, "Error information :O");
    EXPECT_TRUE(samePixels(editor->currentPicture(), *filled(9, 1, kWhite)));
    EXPECT_TRUE(allButtonsEnabled(*editor));
}

TEST_F(ImageEditorWindowTest, EscapeCancelsAndEnterAcceptsUnlessAButtonHasTheFocus)
{
    const auto picture = pattern(12, 8);
    openOn(*picture);
    entry("eGray")->trigger();
    // Escape acts as Cancel: the window hides, a stop is requested, and nothing is accepted.
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(editor->stopRequested());
    EXPECT_EQ(owner.accepted, 0);

    // Enter on a focused button presses that button, not OK.
    openOn(*picture);
    button(3)->setFocus();
    QTest::keyClick(button(3), Qt::Key_Return);
    // Enter on the focused Shrink button shrinks 12 by 8 to 6 by 4 and leaves the window open.
    EXPECT_EQ(size(), QSize(6, 4));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(owner.accepted, 0);

    // Elsewhere Enter is OK, the default button.
    EXPECT_TRUE(button(1)->isDefault());
    // Keypad Enter on the picture's container presses OK, the default button, which hands back the
    // 6 by 4 picture.
    QTest::keyClick(editor->findChild<QWidget *>(QStringLiteral("thContainer")), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(owner.accepted, 1);
    EXPECT_EQ(QSize(owner.acceptedWidth, owner.acceptedHeight), QSize(6, 4));
}

TEST_F(ImageEditorWindowTest, EffectsFromTheKeyboardPopsTheMenuUpAtTheButton)
{
    openOn(*pattern(4, 4));
    // The pointer is put near the window's top-left corner, away from the Effects button, so a
    // menu opened at the pointer would be told apart.
    QCursor::setPos(editor->mapToGlobal(QPoint(2, 2))); // the pointer far from the button
    QRect shown;
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            shown = menu->geometry();
            menu->close();
        }
    });
    button(0)->setFocus();
    // Space on the focused button opens the menu; the timer lambda records its geometry and closes
    // it.
    QTest::keyClick(button(0), Qt::Key_Space);
    // Lined up with the button (the screen's edge may move it up, not aside);
    // at the pointer it would start 300 pixels further left.
    const QRect at(button(0)->mapToGlobal(QPoint(0, 0)), button(0)->size());
    ASSERT_TRUE(shown.isValid());
    EXPECT_EQ(shown.left(), at.left());
    // The menu's left edge matches the button's, and the menu does not cover the pointer.
    EXPECT_FALSE(shown.contains(QCursor::pos()));
}

TEST_F(ImageEditorWindowTest, InChineseShowsChineseTextsAndLeavesThePictureAsEnglishDoes)
{
    const auto picture = pattern(20, 12);
    openOn(*picture);
    chooseFromMenu("eGray");
    const QImage english = editor->currentPicture().image();

    // The editor is built again after the translation loads, so every text is created in Chinese.
    const testsupport::TranslationScope chinese(QStringLiteral("zh_CN"));
    ASSERT_GT(chinese.loaded(), 0);
    editor = std::make_unique<frmImgEdit>(*context);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("图像编辑"));
    EXPECT_EQ(button(4)->text(), QStringLiteral("水平翻转"));
    EXPECT_EQ(editor->effectMenu()->title(), QStringLiteral("特效"));
    EXPECT_EQ(entry("eMA")->text(), QStringLiteral("明暗"));
    EXPECT_EQ(entry("eFBL50")->text(), QStringLiteral("降为 1/2"));
    // The editor opens only from the conversion window: the check of every
    // window's texts does not reach it, so it is checked here.
    for (QWidget *w : testsupport::placedControls(*editor)) {
        EXPECT_TRUE(testsupport::cutTexts(w).isEmpty()) << testsupport::describeControl(w).toStdString();
        for (const QString &text : testsupport::captionsOf(w))
            EXPECT_TRUE(testsupport::englishWords(text).isEmpty()) << text.toStdString();
    }
    for (const QAction *action : editor->findChildren<QAction *>())
        EXPECT_TRUE(testsupport::englishWords(action->text()).isEmpty()) << action->text().toStdString();

    // The same effect, chosen by its place in the menu, gives the same
    // picture; the run's closing state text is Chinese too.
    openOn(*picture);
    chooseFromMenu("eGray");
    // Grayscale chosen in Chinese gives the same picture as the English run.
    EXPECT_EQ(editor->currentPicture().image(), english);
    EXPECT_EQ(state(), QStringLiteral("状态：空闲 :)"));
    editor->grab().save(testsupport::ScreenshotPath(QStringLiteral("image-editor-zh_CN.png")));

    ui->answer(MsgAnswer::Ok);
    // A 1600-wide picture is refused in Chinese too; one message with the translated text and
    // title is shown.
    openOn(*filled(1600, 10, 0));
    click(6); // Grow
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, QStringLiteral("图像尺寸：[宽 X 高：1600X10像素]\r\n"
                                                     "图像尺寸应小于 1600X1200(像素)！图像太大了！"));
    EXPECT_EQ(ui->messages()[0].title, QStringLiteral("提示 :O"));
}
