/*
 * Tests the proxy page of the options window: how the port text is read, how a save stores the
 * fields and hands the proxy to the fixture's inet_ object, and how the password is kept on disk.
 * ProxyPortNumber is checked on its own against a table of texts. The ProxyOptions fixture then
 * drives the page through the options helpers (select the node, fill the boxes, click save) and
 * reads back the stored values, the raw settings file bytes and the client's proxy. The password
 * cases turn on the DataProtection key file: a changed sealed value, a new key or a key file that
 * others can read all leave the box empty. A file size limit makes the disk refuse a save.
 */
#include "OptionsFixture.h"

#include "shell/modNetSet.h"

#include <platform/DataProtection.h>
#include <platform/testing/TestEnvironment.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>

#include "FileSizeLimit.h"

#include <sys/stat.h>
#include "Screenshots.h"

namespace shell::testing {
namespace {

using platform::DataProtection;
using platform::MsgAnswer;
using platform::MsgIcon;

TEST(ProxyPortNumber, TakesTheLeadingNumberRoundedHalfToEvenWithinThePortRange)
{
    // Each text maps to the port it yields, or to nullopt when it is rejected. The leading number
    // is taken: 8080x gives 8080, and a text with no number gives 0. Halves round to even, so 80.5
    // gives 80 and 81.5 gives 82. 1e3 reads as 1000. Anything above 65535 after rounding, anything
    // negative and anything overflowing like 1e400 is rejected.
    const struct {
        const char *text;
        std::optional<quint16> port;
    } cases[] = {
        {"8080x", 8080},
        {"", 0},
        {"proxy", 0},
        {" 3128", 3128},
        {"40000", 40000},
        {"65535", 65535},
        {"0", 0},
        {"80.5", 80},
        {"81.5", 82},
        {"8080.49:1", 8080},
        {"1e3", 1000},
        {"1e", 1},
        {".5", 0},
        {"+443", 443},
        {"65535.5", std::nullopt},
        {"65536", std::nullopt},
        {"70000", std::nullopt},
        {"-1", std::nullopt},
        {"1e400", std::nullopt},
        {"1e-400", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProxyPortNumber(QString::fromLatin1(c.text)), c.port) << c.text;
}

class ProxyOptions : public OptionsTest {
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        // What the client had before: the port that a rejected text keeps.
        inet_.setProxy(QNetworkProxy(QNetworkProxy::NoProxy, QString(), 1080));
        // Use of the system configuration is turned off first, so a later save without Use Proxy
        // can be seen to turn it back on.
        QNetworkProxyFactory::setUseSystemConfiguration(false);
    }

    // Fills the proxy page and saves it.
    void saveProxy(bool use, const QString &host, const QString &port, const QString &user, const QString &password)
    {
        selectNode("Proxy Option");
        // The check box is clicked only when its state differs, since a click toggles it.
        if (control<QCheckBox>("chkProxy")->isChecked() != use)
            click("chkProxy");
        // Values go in untrimmed, exactly as given; the save is what must trim them.
        for (auto [box, value] :
             {std::pair{"txtProxy", host}, {"txtPort", port}, {"txtUserName", user}, {"txtPassword", password}})
            control<QLineEdit>(box)->setText(value);
        click("cmdProxySave");
    }
};

TEST_F(ProxyOptions, SaveStoresTheTrimmedFieldsAndHandsANamedProxyToTheClient)
{
    const struct {
        const char *port;
        quint16 reaches;
    } cases[] = {
        {"8080x", 8080}, {"", 0}, {"40000", 40000}, {"70000", 40000}, // beyond the range: the old port stays
    };
    open();
    // The cases run in order on one page, so for 70000 the client keeps 40000 from the case
    // before, while the stored text is still 70000.
    for (const auto &c : cases) {
        saveProxy(true, " proxy.lan ", QString::fromLatin1(c.port), " alice ", " s3cret ");

        const QNetworkProxy proxy = inet_.proxy();
        EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy) << c.port;
        EXPECT_EQ(proxy.hostName(), "proxy.lan") << c.port;
        EXPECT_EQ(proxy.port(), c.reaches) << c.port;
        EXPECT_EQ(proxy.user(), "alice") << c.port;
        EXPECT_EQ(proxy.password(), "s3cret") << c.port;
        EXPECT_EQ(stored("OptionProxy", "State"), "1");
        EXPECT_EQ(stored("OptionProxy", "Proxy"), "proxy.lan");
        EXPECT_EQ(stored("OptionProxy", "Remoteport"), QString::fromLatin1(c.port)) << "saved before it is applied";
        EXPECT_EQ(stored("OptionProxy", "Username"), "alice");
    }
    // No case, including the rejected port, brings up a message.
    EXPECT_TRUE(ui_->messages().empty());
}

TEST_F(ProxyOptions, SaveWithoutUseProxyLeavesTheClientToTheSystemConfiguration)
{
    open();
    saveProxy(true, "proxy.lan", "3128", "alice", "pw");
    ASSERT_EQ(inet_.proxy().type(), QNetworkProxy::HttpProxy);

    saveProxy(false, "proxy.lan", "3128", "alice", "pw");

    // Without Use Proxy the client gets the default proxy type and the system configuration back.
    EXPECT_EQ(inet_.proxy().type(), QNetworkProxy::DefaultProxy);
    EXPECT_TRUE(QNetworkProxyFactory::usesSystemConfiguration());
    EXPECT_EQ(stored("OptionProxy", "State"), "0");
    EXPECT_EQ(stored("OptionProxy", "Proxy"), "proxy.lan"); // texts are kept either way
}

TEST_F(ProxyOptions, PasswordComesBackAsStarsButIsNeverStoredInTheClear)
{
    const QString password = QStringLiteral("Tr0ub4dor&3");
    open();
    saveProxy(true, "proxy.lan", "3128", "alice", password);

    const QString value = stored("OptionProxy", "Password");
    // The stored value must be in protected form, and neither the whole password nor its leading
    // part may appear in the file bytes.
    EXPECT_TRUE(DataProtection::isProtected(value));
    EXPECT_FALSE(settingsFileBytes().contains(password.toUtf8()));
    EXPECT_FALSE(settingsFileBytes().contains(QByteArray("Tr0ub4dor")));

    // Reopening the window reads the password back through the key: the box holds the clear text
    // but shows one star per character.
    window_->close();
    open();
    auto *box = control<QLineEdit>("txtPassword");
    EXPECT_EQ(box->text(), password);
    EXPECT_EQ(box->displayText(), QString(password.size(), u'*'));
    selectNode("Proxy Option");
    window_->grab().save(testsupport::ScreenshotPath(QStringLiteral("options-proxy-password.png")));

    // An empty password needs no protecting and stores nothing.
    saveProxy(true, "proxy.lan", "3128", "alice", "");
    EXPECT_EQ(stored("OptionProxy", "Password"), "");
}

TEST_F(ProxyOptions, APlainStoredPasswordIsShownAndProtectedAtTheNextSave)
{
    // A value stored without protection is taken as it is when the page opens.
    store("OptionProxy", "State", "1");
    store("OptionProxy", "Password", "legacy-pw");
    open();
    EXPECT_EQ(text("txtPassword"), "legacy-pw");

    // Saving without touching the box rewrites the value in protected form and gives the client
    // the clear text.
    click("cmdProxySave");

    EXPECT_TRUE(DataProtection::isProtected(stored("OptionProxy", "Password")));
    EXPECT_FALSE(settingsFileBytes().contains("legacy-pw"));
    EXPECT_EQ(inet_.proxy().password(), "legacy-pw");
    window_->close();
    open();
    EXPECT_EQ(text("txtPassword"), "legacy-pw");
}

TEST_F(ProxyOptions, AValueThatDoesNotOpenGivesAnEmptyPasswordBox)
{
    open();
    saveProxy(true, "proxy.lan", "3128", "alice", "s3cret");
    const QString sealed = stored("OptionProxy", "Password");
    QString tampered = sealed;
    // Three values that cannot be opened are tried: the sealed text with one character after the
    // prefix swapped between A and B, the prefix followed by characters that are not base64, and
    // the bare prefix.
    const qsizetype inside = DataProtection::prefix().size() + 30; // a base64 digit of the sealed text
    tampered[inside] = tampered.at(inside) == u'A' ? u'B' : u'A';

    for (const QString &value : {tampered, DataProtection::prefix() + "%%%", DataProtection::prefix()}) {
        store("OptionProxy", "Password", value);
        window_->close();
        open();
        EXPECT_EQ(text("txtPassword"), "") << value.toStdString();
        // The user name still loads, so only the password box is blanked.
        EXPECT_EQ(text("txtUserName"), "alice");
    }

    // Another key: what was sealed under the old one no longer opens.
    store("OptionProxy", "Password", sealed);
    // Deleting the key file and then protecting any value creates a new key, under which the value
    // sealed before cannot be opened.
    QFile::remove(DataProtection::keyFilePath());
    ASSERT_TRUE(DataProtection::protect("x").has_value()); // makes a new key
    window_->close();
    open();
    EXPECT_EQ(text("txtPassword"), "");
}

TEST_F(ProxyOptions, AKeyFileOthersCanReadIsRefusedAndThePasswordIsNotSaved)
{
    open();
    saveProxy(true, "proxy.lan", "3128", "alice", "s3cret");
    const QString sealed = stored("OptionProxy", "Password");
    // Mode 0644 lets group and others read the key file, and the page refuses such a key when it
    // loads.
    ASSERT_EQ(::chmod(QFile::encodeName(DataProtection::keyFilePath()).constData(), 0644), 0);

    window_->close();
    open();
    EXPECT_EQ(text("txtPassword"), "");

    // One answer is queued for the error message that the save must show.
    ui_->answer(MsgAnswer::Ok);
    saveProxy(true, "proxy.lan", "3129", "alice", "n3w-secret");

    ASSERT_EQ(ui_->messages().size(), 1u);
    EXPECT_EQ(ui_->messages()[0].text, "Can not protect the proxy password, so it has not been saved!");
    EXPECT_EQ(ui_->messages()[0].title, "Glyphmoor - Error");
    EXPECT_EQ(ui_->messages()[0].icon, MsgIcon::Error);
    // The old sealed value stays stored, and the new password appears nowhere in the file.
    EXPECT_EQ(stored("OptionProxy", "Password"), sealed);
    EXPECT_FALSE(settingsFileBytes().contains("n3w-secret"));
    // The rest is saved and the client still gets the proxy.
    EXPECT_EQ(stored("OptionProxy", "Remoteport"), "3129");
    EXPECT_EQ(inet_.proxy().port(), 3129);
    EXPECT_EQ(inet_.proxy().password(), "n3w-secret");

    // The key file is left for the user to mend; once private it works again.
    ASSERT_EQ(::chmod(QFile::encodeName(DataProtection::keyFilePath()).constData(), 0600), 0);
    window_->close();
    open();
    // With the mode back to owner-only, the value sealed earlier opens again.
    EXPECT_EQ(text("txtPassword"), "s3cret");
}

TEST_F(ProxyOptions, APasswordThatCouldNotBeOpenedIsKeptWhenTheUserLeftTheBoxAlone)
{
    open();
    saveProxy(true, "proxy.lan", "3128", "alice", "s3cret");
    const QString sealed = stored("OptionProxy", "Password");
    // Sets the key file mode and reopens the window, so the page reads the password under that
    // mode.
    const auto reopenWithKeyMode = [this](mode_t mode) {
        ASSERT_EQ(::chmod(QFile::encodeName(DataProtection::keyFilePath()).constData(), mode), 0);
        window_->close();
        open();
    };

    // The box is empty because the key was refused; only the port changes.
    reopenWithKeyMode(0644);
    ASSERT_EQ(text("txtPassword"), "");
    selectNode("Proxy Option");
    type("txtPort", "3129");
    // The box was never edited, so the save keeps the sealed value and shows no message, even
    // though the key is refused.
    click("cmdProxySave");

    EXPECT_TRUE(ui_->messages().empty());
    EXPECT_EQ(stored("OptionProxy", "Remoteport"), "3129");
    EXPECT_EQ(stored("OptionProxy", "Password"), sealed);
    reopenWithKeyMode(0600);
    EXPECT_EQ(text("txtPassword"), "s3cret");

    // Emptying the box on purpose still clears it.
    selectNode("Proxy Option");
    type("txtPassword", "");
    click("cmdProxySave");
    EXPECT_EQ(stored("OptionProxy", "Password"), "");
}

TEST_F(ProxyOptions, ASaveTheDiskRefusesKeepsTheStoredOptionsAndSaysSo)
{
    open();
    saveProxy(true, "proxy.lan", "3128", "alice", "s3cret");
    const QByteArray before = settingsFileBytes();

    // Two answers are queued, one for each save that fails: the proxy save and the general save.
    ui_->answer(MsgAnswer::Ok);
    ui_->answer(MsgAnswer::Ok);
    {
        // The size limit holds only inside this block, so both saves fail to write, and later
        // writes are unaffected.
        const FileSizeLimit diskFull(4);
        saveProxy(true, "other.lan", "8080", "bob", "n3w");
        control<QLineEdit>("txtMyArtLib")->setText("/elsewhere");
        click("cmdGeneralSave");
    }

    ASSERT_EQ(ui_->messages().size(), 2u);
    for (const auto &message : ui_->messages()) {
        EXPECT_EQ(message.text, "Can not save the options! The options saved before are kept.");
        EXPECT_EQ(message.title, "Glyphmoor - Error");
        EXPECT_EQ(message.icon, MsgIcon::Error);
    }
    // The settings file is byte for byte the same as after the first save.
    EXPECT_EQ(settingsFileBytes(), before);
}

} // namespace
} // namespace shell::testing
