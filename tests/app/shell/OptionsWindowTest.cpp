/*
 * Tests the Options window: its first-run layout and defaults, the Chinese translation, page
 * switching by the tree node's tag, and the folder and font browsers fed by scripted answers. It
 * also tests saving each page to the settings store, Default and Close, the Use Proxy box, and
 * Enter. Scripted folder and font answers are queued before the clicks that take them. Each dialog
 * call is recorded with its text, its starting folder or font, and its parent.
 */
#include "OptionsFixture.h"

#include "common/SharedSettings.h"

#include <platform/SettingsStore.h>
#include <platform/testing/TestEnvironment.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include "Screenshots.h"
#include "TranslationScope.h"

namespace shell::testing {
namespace {

using platform::FontChoice;
using platform::MsgAnswer;
using platform::MsgIcon;
using platform::testing::UiCallKind;

// Saves a screenshot named options-<name>.png.
void saveGrab(QWidget &window, const char *name)
{
    window.grab().save(testsupport::ScreenshotPath(QStringLiteral("options-%1.png").arg(QLatin1String(name))));
}

class OptionsWindow : public OptionsTest {
protected:
    // isVisibleTo the window is true when the page is hidden neither itself nor by a parent page.
    bool pageShown(const char *page) const { return control<QWidget>(page)->isVisibleTo(window_.get()); }
};

// On first run the window is fixed at 479 by 222 with no title-bar buttons. It has two tree nodes
// whose UserRole tag equals their English text, and the General page is shown. The path and font
// boxes are read-only and hold the defaults. The proxy is off with state "0", the port is 80, and
// all nine proxy controls are disabled.
TEST_F(OptionsWindow, FirstRunShowsTheDefaultsOnTheGeneralPage)
{
    frmOption &window = open();

    EXPECT_EQ(window.windowTitle(), "Options");
    EXPECT_EQ(window.size(), QSize(479, 222));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));

    auto *tree = control<QTreeWidget>("treeOption");
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(tree->topLevelItem(i)->data(0, Qt::UserRole).toString(), tree->topLevelItem(i)->text(0));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "General");
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "Proxy Option");
    EXPECT_TRUE(pageShown("pageGeneral"));
    EXPECT_FALSE(pageShown("pageProxy"));

    const struct {
        const char *name;
        const char *text;
    } captions[] = {
        {"lblMyArtLib", "Default Path of My Art Library:(*)"},
        {"lblAddIn", "Default Path of AddIn(s):(*)"},
        {"lblDisplayFont", "Default Display Font of ASCII Art:"},
        {"lblRestart", "(* need restart Glyphmoor)"},
        {"lblProxy", "Proxy:"},
        {"lblPort", "Port:"},
        {"lblUserName", "UserName:"},
        {"lblPassword", "Password:"},
    };
    for (const auto &c : captions)
        EXPECT_EQ(control<QLabel>(c.name)->text(), c.text) << c.name;
    const struct {
        const char *name;
        const char *text;
    } buttons[] = {
        {"cmdClose", "Close"},     {"cmdBrowseAL", "..."},           {"cmdBrowsePi", "..."},
        {"cmdFont", "..."},        {"cmdGeneralDefault", "Default"}, {"cmdGeneralSave", "Save"},
        {"chkProxy", "Use Proxy"}, {"cmdProxyDefault", "Default"},   {"cmdProxySave", "Save"},
    };
    for (const auto &b : buttons)
        EXPECT_EQ(control<QAbstractButton>(b.name)->text(), b.text) << b.name;
    EXPECT_EQ(control<QGroupBox>("frameProxy")->title(), "Proxy Options");

    EXPECT_EQ(text("txtMyArtLib"), common::DefaultArtLibPath());
    EXPECT_EQ(text("txtAddIn"), common::DefaultAddInPath());
    EXPECT_EQ(text("txtDisplayFont"), "Courier New");
    for (const char *box : {"txtMyArtLib", "txtAddIn", "txtDisplayFont"})
        EXPECT_TRUE(control<QLineEdit>(box)->isReadOnly()) << box;

    EXPECT_FALSE(control<QCheckBox>("chkProxy")->isChecked());
    EXPECT_EQ(window.proxyState(), "0");
    EXPECT_EQ(text("txtPort"), "80");
    for (const char *name : {"frameProxy", "txtProxy", "txtPort", "txtUserName", "txtPassword", "lblProxy", "lblPort",
                             "lblUserName", "lblPassword"})
        EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(control<QLineEdit>("txtPassword")->echoMode(), QLineEdit::Password);

    saveGrab(window, "general");
    selectNode("Proxy Option");
    saveGrab(window, "proxy");
}

// The same steps in English and under zh_CN must write identical settings-file bytes, since stored
// values do not depend on the captions.
TEST_F(OptionsWindow, UnderZhCnTheWindowSpeaksChineseAndStoresWhatEnglishStores)
{
    // Opens a window and saves General. It then enables the proxy with a padded host and port 8080
    // and saves again. Finally it destroys the window and returns the file's bytes, deleting the
    // file so the next call starts empty.
    const auto saveBothPages = [this](const QString &proxyNode) {
        open();
        click("cmdGeneralSave");
        selectNode(proxyNode);
        click("chkProxy");
        type("txtProxy", " proxy.example ");
        type("txtPort", "8080");
        click("cmdProxySave");
        window_.reset();
        const QByteArray bytes = settingsFileBytes();
        QFile::remove(platform::SettingsStore::filePath());
        return bytes;
    };
    const QByteArray english = saveBothPages(QStringLiteral("Proxy Option"));
    // State "1" shows the checked proxy box reached the file.
    ASSERT_TRUE(english.contains("State=\"1\"")) << english.constData();

    const testsupport::TranslationScope chinese(QStringLiteral("zh_CN"));
    ASSERT_GT(chinese.loaded(), 0);
    frmOption &window = open();
    saveGrab(window, "general-zh_CN");
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("选项"));
    auto *tree = control<QTreeWidget>("treeOption");
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QString::fromUtf8("常规"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QString::fromUtf8("代理选项"));
    EXPECT_EQ(control<QLabel>("lblMyArtLib")->text(), QString::fromUtf8("我的字符画库默认路径：(*)"));
    EXPECT_EQ(control<QPushButton>("cmdGeneralSave")->text(), QString::fromUtf8("保存"));
    // A cancelled folder answer lets the browser open once, just to read its translated prompt.
    ui_->folder(std::nullopt);
    click("cmdBrowseAL");
    ASSERT_EQ(ui_->calls().size(), 1u);
    EXPECT_EQ(ui_->calls().front().text, QString::fromUtf8("选择我的字符画库的默认路径"));

    // The page is chosen by the node's English tag, not by what it shows.
    selectNode(QString::fromUtf8("代理选项"));
    EXPECT_TRUE(pageShown("pageProxy"));
    saveGrab(window, "proxy-zh_CN");
    EXPECT_EQ(control<QCheckBox>("chkProxy")->text(), QString::fromUtf8("使用代理"));
    EXPECT_EQ(control<QLabel>("lblPort")->text(), QString::fromUtf8("端口："));
    window_.reset();

    EXPECT_EQ(saveBothPages(QString::fromUtf8("代理选项")), english);
}

// Selecting a node shows its page and hides the other. A tag that names no page leaves neither
// shown.
TEST_F(OptionsWindow, SelectingANodeShowsItsPageAndAnUnknownTagShowsNone)
{
    open();
    selectNode("Proxy Option");
    EXPECT_TRUE(pageShown("pageProxy"));
    EXPECT_FALSE(pageShown("pageGeneral"));

    selectNode("General");
    EXPECT_TRUE(pageShown("pageGeneral"));
    EXPECT_FALSE(pageShown("pageProxy"));

    // The page follows the node's tag, compared without case.
    auto *tree = control<QTreeWidget>("treeOption");
    tree->topLevelItem(1)->setData(0, Qt::UserRole, QStringLiteral("PROXY OPTION"));
    selectNode("Proxy Option");
    EXPECT_TRUE(pageShown("pageProxy"));
    tree->topLevelItem(0)->setData(0, Qt::UserRole, QStringLiteral("Other"));
    selectNode("General");
    EXPECT_FALSE(pageShown("pageGeneral"));
    EXPECT_FALSE(pageShown("pageProxy"));
}

TEST_F(OptionsWindow, BrowsersAndFontDialogFillTheBoxesAndCancellingKeepsThem)
{
    open();
    // The answers in order: a padded folder, a cancel, a blank folder, the add-in folder, a font,
    // a cancel.
    ui_->folder(QStringLiteral("  /srv/art lib  "))
        .folder(std::nullopt)
        .folder(QStringLiteral("   "))
        .folder(QStringLiteral("/srv/addins"))
        .font(FontChoice{QStringLiteral("DejaVu Sans Mono"), 12, true, false})
        .font(std::nullopt);

    click("cmdBrowseAL");
    // A chosen folder is trimmed into its box, while a cancel or an all-blank answer leaves the
    // box unchanged.
    EXPECT_EQ(text("txtMyArtLib"), "/srv/art lib");
    click("cmdBrowseAL"); // cancelled
    click("cmdBrowseAL"); // only blanks
    EXPECT_EQ(text("txtMyArtLib"), "/srv/art lib");
    click("cmdBrowsePi");
    EXPECT_EQ(text("txtAddIn"), "/srv/addins");
    click("cmdFont");
    // Only the font's name goes into the box.
    EXPECT_EQ(text("txtDisplayFont"), "DejaVu Sans Mono");
    click("cmdFont"); // cancelled
    EXPECT_EQ(text("txtDisplayFont"), "DejaVu Sans Mono");

    const auto &calls = ui_->calls();
    // Six calls in answer order: 0 to 2 the art-library browser, 3 the add-in browser, 4 and 5 the
    // font dialog.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].text, "Select default path of My Art Library");
    EXPECT_EQ(calls[3].text, "Select default path of Add-In(s)");
    // Each browser opens on the folder its box names now.
    EXPECT_EQ(calls[0].detail, common::DefaultArtLibPath());
    // Call 1 starts at the trimmed folder that call 0 chose.
    EXPECT_EQ(calls[1].detail, "/srv/art lib");
    EXPECT_EQ(calls[3].detail, common::DefaultAddInPath());
    EXPECT_EQ(calls[4].font.name, "Courier New"); // the box's font preselected
    EXPECT_EQ(calls[5].font.name, "DejaVu Sans Mono");
    for (const auto &call : calls)
        EXPECT_EQ(call.parent, window_.get());
}

// A font dialog that fails, as the system's font list can.
class FailingFontUi : public platform::testing::ScriptedUi {
public:
    // Throws on every call, as a font dialog that cannot list fonts would.
    std::optional<FontChoice> chooseFont(QWidget *, const FontChoice &) override
    {
        throw std::runtime_error("no font list");
    }
};

// The exception from chooseFont becomes an information box, and the font box keeps Courier New.
TEST_F(OptionsWindow, AFailingFontDialogSaysSoAndKeepsTheBox)
{
    auto owned = std::make_unique<FailingFontUi>();
    FailingFontUi *ui = owned.get();
    // Installing this UI replaces the fixture's scripted one, so messages and answers go through
    // ui here, not ui_.
    platform::Ui::install(std::move(owned));
    open();
    ui->answer(MsgAnswer::Ok);

    click("cmdFont");

    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Can not open the system font list!");
    EXPECT_EQ(ui->messages()[0].title, "Glyphmoor - Information");
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(text("txtDisplayFont"), "Courier New");
}

// General Save trims each box and stores the values under OptionGeneral. It sets the shared
// display font at once and writes nothing under OptionProxy. A reopened window reads the stored
// values back.
TEST_F(OptionsWindow, GeneralSaveStoresTrimmedTextsAndSetsTheDisplayFont)
{
    open();
    control<QLineEdit>("txtMyArtLib")->setText("  /home/u/My Art  ");
    control<QLineEdit>("txtAddIn")->setText("\t/home/u/AddIn ");
    control<QLineEdit>("txtDisplayFont")->setText(" Lucida Console ");

    click("cmdGeneralSave");

    EXPECT_EQ(stored("OptionGeneral", "MyArtLibPath"), "/home/u/My Art");
    EXPECT_EQ(stored("OptionGeneral", "AddInPath"), "/home/u/AddIn");
    EXPECT_EQ(stored("OptionGeneral", "DisplayFont"), "Lucida Console");
    EXPECT_EQ(common::Shared().gDisplayFont, "Lucida Console");
    // The proxy page is saved on its own.
    EXPECT_EQ(stored("OptionProxy", "State"), "<absent>");
    EXPECT_EQ(stored("OptionProxy", "Password"), "<absent>");

    window_->close();
    open();
    EXPECT_EQ(text("txtMyArtLib"), "/home/u/My Art");
    EXPECT_EQ(text("txtDisplayFont"), "Lucida Console");
}

// Stored values are loaded on open. Each Default resets only its own page's boxes: the General
// paths and font, or the proxy box and state. The proxy host and port texts stay as they are.
// Close writes nothing, so the settings file keeps its bytes and the shared font stays Courier
// New.
TEST_F(OptionsWindow, DefaultChangesOnlyTheBoxesAndCloseDropsEveryChange)
{
    store("OptionGeneral", "MyArtLibPath", "/data/art");
    store("OptionGeneral", "AddInPath", "/data/addin");
    store("OptionGeneral", "DisplayFont", "Lucida Console");
    store("OptionProxy", "State", "1");
    store("OptionProxy", "Proxy", "proxy.lan");
    store("OptionProxy", "Remoteport", "3128");
    const QByteArray before = settingsFileBytes();
    open();
    EXPECT_TRUE(control<QCheckBox>("chkProxy")->isChecked());
    EXPECT_EQ(window_->proxyState(), "1");
    EXPECT_TRUE(control<QWidget>("txtProxy")->isEnabled());

    click("cmdGeneralDefault");
    EXPECT_EQ(text("txtMyArtLib"), common::DefaultArtLibPath());
    EXPECT_EQ(text("txtAddIn"), common::DefaultAddInPath());
    EXPECT_EQ(text("txtDisplayFont"), "Courier New");

    selectNode("Proxy Option");
    type("txtProxy", "other.lan");
    click("cmdProxyDefault");
    EXPECT_FALSE(control<QCheckBox>("chkProxy")->isChecked());
    EXPECT_EQ(window_->proxyState(), "0");
    EXPECT_FALSE(control<QWidget>("txtProxy")->isEnabled());
    EXPECT_EQ(text("txtProxy"), "other.lan");
    EXPECT_EQ(text("txtPort"), "3128");

    click("cmdClose");
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(settingsFileBytes(), before);
    EXPECT_EQ(common::Shared().gDisplayFont, "Courier New");

    open();
    EXPECT_EQ(text("txtMyArtLib"), "/data/art");
    EXPECT_EQ(text("txtProxy"), "proxy.lan");
    EXPECT_TRUE(control<QCheckBox>("chkProxy")->isChecked());
}

// Toggling Use Proxy switches the state between "1" and "0" and enables or disables all nine proxy
// controls, without clearing their texts.
TEST_F(OptionsWindow, UseProxyEnablesTheFieldsAndKeepsTheirTexts)
{
    store("OptionProxy", "Proxy", "proxy.lan");
    open();
    selectNode("Proxy Option");
    const char *fields[] = {"frameProxy", "txtProxy", "txtPort",     "txtUserName", "txtPassword",
                            "lblProxy",   "lblPort",  "lblUserName", "lblPassword"};

    click("chkProxy");
    EXPECT_EQ(window_->proxyState(), "1");
    for (const char *name : fields)
        EXPECT_TRUE(control<QWidget>(name)->isEnabled()) << name;
    type("txtUserName", "alice");

    click("chkProxy");
    EXPECT_EQ(window_->proxyState(), "0");
    for (const char *name : fields)
        EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(text("txtProxy"), "proxy.lan");
    EXPECT_EQ(text("txtUserName"), "alice");
}

// Enter in a box saves the page shown and keeps the window open. The page's Save button is the
// default only while that page is shown.
TEST_F(OptionsWindow, EnterInAFieldSavesThePageShownAndNeverClosesTheWindow)
{
    open();
    selectNode("Proxy Option");
    click("chkProxy");
    type("txtPort", "8080x");
    QTest::keyClick(control<QLineEdit>("txtPort"), Qt::Key_Return);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(text("txtPort"), "8080x");
    // The port is stored exactly as typed, "8080x" included.
    EXPECT_EQ(stored("OptionProxy", "Remoteport"), "8080x");
    EXPECT_EQ(stored("OptionProxy", "State"), "1");
    // That Enter did not save the General page.
    EXPECT_EQ(stored("OptionGeneral", "DisplayFont"), "<absent>");

    // On the General page Enter saves that page, and the proxy page's Save
    // is no longer the default.
    selectNode("General");
    EXPECT_TRUE(control<QPushButton>("cmdGeneralSave")->isDefault());
    EXPECT_FALSE(control<QPushButton>("cmdProxySave")->isDefault());
    EXPECT_FALSE(control<QPushButton>("cmdClose")->isDefault());
    control<QLineEdit>("txtDisplayFont")->setText("Lucida Console");
    // Keypad Enter counts as Enter too.
    QTest::keyClick(control<QLineEdit>("txtDisplayFont"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(stored("OptionGeneral", "DisplayFont"), "Lucida Console");

    // Enter on Close itself closes, as on any focused button.
    control<QPushButton>("cmdClose")->setFocus();
    QTest::keyClick(control<QPushButton>("cmdClose"), Qt::Key_Return);
    EXPECT_FALSE(window_->isVisible());
    // No dialog was opened along the way.
    EXPECT_TRUE(ui_->calls().empty());
}

} // namespace
} // namespace shell::testing
