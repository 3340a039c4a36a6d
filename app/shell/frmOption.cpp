/*
 * Runs the Options dialog: the constructor builds the tree and both pages, wires each button to an
 * action, centres the window and then loads the stored settings into the controls. Every handler
 * runs through common::RunAction with the failure message that fits it. The General page's Save
 * writes the two folders and the display font and copies the font into the shared settings. The
 * proxy page's Save writes state_ and the proxy fields, stores the password protected, and applies
 * all of them to the HTTP client it was given. The password is written only when it changed or was
 * stored unprotected.
 */
#include "shell/frmOption.h"

#include "shell/modNetSet.h"

#include "common/AppTitle.h"
#include "common/SettingsTable.h"
#include "common/SharedSettings.h"
#include "common/ui/GrowLayout.h"
#include "common/ui/WindowAction.h"

#include <platform/DataProtection.h>
#include <platform/Fonts.h>
#include <platform/Ui.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <functional>

namespace shell {

namespace {
// The tags the pages are chosen by; the tree shows them translated.
const char *const kGeneralNode = QT_TRANSLATE_NOOP("frmOption", "General");
const char *const kProxyNode = QT_TRANSLATE_NOOP("frmOption", "Proxy Option");

common::ActionFailure actionFailed()
{
    return {QCoreApplication::translate("frmOption", "Some errors have occurred!"), common::ErrorTitle(),
            platform::MsgIcon::Information};
}

common::ActionFailure fontListFailed()
{
    return {QCoreApplication::translate("frmOption", "Can not open the system font list!"), common::InformationTitle(),
            platform::MsgIcon::Information};
}

QString passwordNotProtected()
{
    return QCoreApplication::translate("frmOption", "Can not protect the proxy password, so it has not been saved!");
}

QString optionsNotSaved()
{
    return QCoreApplication::translate("frmOption", "Can not save the options! The options saved before are kept.");
}

// The password as the user typed it: a protected value is opened (a value
// that does not open gives an empty box); a value stored before passwords
// were protected is taken as it is.
QString storedPassword(const QString &stored)
{
    // An unprotected value, empty included, is returned as it is.
    if (!platform::DataProtection::isProtected(stored))
        return stored;
    // A protected value that cannot be opened yields an empty box.
    return platform::DataProtection::unprotect(stored).value_or(QString());
}
} // namespace

frmOption::frmOption(common::ModuleContext &services, QNetworkAccessManager *Inet, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(services), inet_(Inet)
{
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QCoreApplication::translate("frmOption", "Options"));
    setFont(platform::Fonts::make(QStringLiteral("MS Sans Serif"), 8.25));
    // The layout starts at the designed size so that the pages' GrowLayouts can widen it for
    // longer texts.
    auto *layout = new common::GrowLayout(this, QSize(kWidth, kHeight));
    buildTree();
    buildGeneralPage();
    buildProxyPage();
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Activating here settles width() and height() before centreOnScreen uses them.
    layout->activate();
    connectActions();
    centreOnScreen();
    // Form_Load runs after connectActions so that selecting the first tree node fires
    // currentItemChanged and shows the General page.
    common::RunAction(ctx_.ui, this, actionFailed(), [this] { Form_Load(); });
}

frmOption::~frmOption() = default;

void frmOption::connectActions()
{
    // Turns a failure message and an action into a slot; both are moved into the closure so each
    // connection keeps its own copy.
    const auto run = [this](common::ActionFailure failure, std::function<void()> action) {
        return [this, failure = std::move(failure), action = std::move(action)] {
            common::RunAction(ctx_.ui, this, failure, action);
        };
    };
    connect(treeOption_, &QTreeWidget::currentItemChanged, this, [this, run](QTreeWidgetItem *item) {
        const QString tag = item ? item->data(0, Qt::UserRole).toString() : QString();
        // The trailing call runs the wrapped action at once, since the tag is only known when the
        // signal fires.
        run(actionFailed(), [this, tag] { treeOption_NodeClick(tag); })();
    });
    connect(cmdClose_, &QPushButton::clicked, this, run(actionFailed(), [this] { reject(); }));
    connect(cmdBrowseAL_, &QPushButton::clicked, this, run(actionFailed(), [this] {
                cmdBrowse_Click(txtMyArtLib_,
                                QCoreApplication::translate("frmOption", "Select default path of My Art Library"));
            }));
    connect(cmdBrowsePi_, &QPushButton::clicked, this, run(actionFailed(), [this] {
                cmdBrowse_Click(txtAddIn_,
                                QCoreApplication::translate("frmOption", "Select default path of Add-In(s)"));
            }));
    // The font button reports its own message when the font list cannot be opened.
    connect(cmdFont_, &QPushButton::clicked, this, run(fontListFailed(), [this] { cmdFont_Click(); }));
    connect(cmdGeneralDefault_, &QPushButton::clicked, this,
            run(actionFailed(), [this] { cmdGeneralDefault_Click(); }));
    connect(cmdGeneralSave_, &QPushButton::clicked, this, run(actionFailed(), [this] { cmdGeneralSave_Click(); }));
    connect(chkProxy_, &QCheckBox::clicked, this, run(actionFailed(), [this] { chkProxy_Click(); }));
    connect(cmdProxyDefault_, &QPushButton::clicked, this, run(actionFailed(), [this] { cmdProxyDefault_Click(); }));
    connect(cmdProxySave_, &QPushButton::clicked, this, run(actionFailed(), [this] { cmdProxySave_Click(); }));
}

void frmOption::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen the window keeps its position.
    if (!screen)
        return;
    // For example, on a screen whose available area is 1920 by 1040 from the origin, the centre is
    // (959, 519); a 479 by 222 window then moves to (720, 408).
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void frmOption::Form_Load()
{
    for (const char *node : {kGeneralNode, kProxyNode}) {
        auto *item = new QTreeWidgetItem(treeOption_, QStringList(QCoreApplication::translate("frmOption", node)));
        // Tags stay English, so treeOption_NodeClick matches them whatever the tree shows.
        item->setData(0, Qt::UserRole, QLatin1String(node)); // the English text, in every language
    }
    treeOption_->setCurrentItem(treeOption_->topLevelItem(0)); // shows the General page

    using namespace common::settings;
    txtMyArtLib_->setText(common::ReadSetting(MyArtLibPath));
    txtAddIn_->setText(common::ReadSetting(AddInPath));
    txtDisplayFont_->setText(common::ReadSetting(DisplayFont));

    state_ = common::ReadSetting(ProxyState);
    txtProxy_->setText(common::ReadSetting(Proxy));
    txtPort_->setText(common::ReadSetting(RemotePort));
    txtUserName_->setText(common::ReadSetting(UserName));
    const QString stored = common::ReadSetting(common::settings::Password);
    // A non-empty value that is not protected marks the password for rewriting on the next proxy
    // Save, even if the user leaves it unchanged.
    passwordStoredPlain_ = !stored.isEmpty() && !platform::DataProtection::isProtected(stored);
    loadedPassword_ = storedPassword(stored);
    txtPassword_->setText(loadedPassword_);
    // Any stored value other than "0", an empty one included, checks the box; chkProxy_Click then
    // resets state_ to exactly "1" or "0".
    chkProxy_->setChecked(state_ != QStringLiteral("0"));
    chkProxy_Click();
}

void frmOption::treeOption_NodeClick(const QString &tag)
{
    pageGeneral_->hide();
    pageProxy_->hide();
    const QString page = tag.toLower();
    // Matching is case-insensitive; an empty or unknown tag leaves both pages hidden.
    if (page == QStringLiteral("general"))
        pageGeneral_->show();
    else if (page == QStringLiteral("proxy option"))
        pageProxy_->show();
    // Enter in a field saves the page shown; it never closes the window
    // and drops what was typed.
    cmdGeneralSave_->setDefault(pageGeneral_->isVisibleTo(this));
    cmdProxySave_->setDefault(pageProxy_->isVisibleTo(this));
}

void frmOption::cmdBrowse_Click(QLineEdit *box, const QString &prompt)
{
    // Browsing starts at the box's current folder; a cancelled or blank choice leaves the box as
    // it was.
    const QString folder =
        ctx_.ui.browseForFolderFrom(this, prompt, box->text().trimmed()).value_or(QString()).trimmed();
    if (!folder.isEmpty())
        box->setText(folder);
}

void frmOption::cmdFont_Click()
{
    platform::FontChoice initial;
    initial.name = txtDisplayFont_->text();
    // Only the font name is passed in and taken back; the other fields of the choice are ignored.
    if (const auto chosen = ctx_.ui.chooseFont(this, initial))
        txtDisplayFont_->setText(chosen->name);
}

void frmOption::cmdGeneralDefault_Click()
{
    // The defaults only fill the boxes; nothing is written until Save.
    txtMyArtLib_->setText(common::DefaultArtLibPath());
    txtAddIn_->setText(common::DefaultAddInPath());
    txtDisplayFont_->setText(common::DefaultSetting(common::settings::DisplayFont));
}

void frmOption::cmdGeneralSave_Click()
{
    using namespace common::settings;
    // The writes stop at the first failure, so writes that already succeeded stay in the store.
    if (!common::WriteSetting(MyArtLibPath, txtMyArtLib_->text()) ||
        !common::WriteSetting(AddInPath, txtAddIn_->text()) ||
        !common::WriteSetting(DisplayFont, txtDisplayFont_->text())) {
        reportNotSaved();
        return;
    }
    // The shared font changes only when all three writes succeeded, and it is trimmed there
    // although the store gets the text as shown.
    ctx_.settings.gDisplayFont = txtDisplayFont_->text().trimmed();
}

void frmOption::reportNotSaved()
{
    ctx_.ui.messageBox(this, optionsNotSaved(), common::ErrorTitle(), platform::MsgIcon::Error,
                       platform::MsgButtons::Ok);
}

void frmOption::chkProxy_Click()
{
    const bool use = chkProxy_->isChecked();
    // state_ is what the proxy Save writes, so it follows the box on every click.
    state_ = use ? QStringLiteral("1") : QStringLiteral("0");
    frameProxy_->setEnabled(use);
    for (QLineEdit *box : {txtProxy_, txtPort_, txtUserName_, txtPassword_})
        box->setEnabled(use);
    for (QLabel *label : proxyLabels_)
        label->setEnabled(use);
}

void frmOption::cmdProxyDefault_Click()
{
    // Default only unchecks the box; the proxy fields keep their text, and Save then writes state
    // "0" along with them.
    chkProxy_->setChecked(false);
    chkProxy_Click();
}

void frmOption::cmdProxySave_Click()
{
    using namespace common::settings;
    const QString proxy = txtProxy_->text().trimmed();
    const QString port = txtPort_->text().trimmed();
    const QString user = txtUserName_->text().trimmed();
    const QString password = txtPassword_->text().trimmed();
    // The password is tried only when all four writes succeed; otherwise the save is reported as
    // not written.
    const bool saved = common::WriteSetting(ProxyState, state_) && common::WriteSetting(Proxy, proxy) &&
                       common::WriteSetting(RemotePort, port) && common::WriteSetting(UserName, user);
    const PasswordSave passwordSaved = saved ? storePassword(password) : PasswordSave::NotWritten;
    // The client gets the typed values even when saving failed, so the proxy takes effect for this
    // run either way.
    ApplyProxySettings(inet_, state_, proxy, port, user, password);
    if (passwordSaved == PasswordSave::NotWritten)
        reportNotSaved();
    else if (passwordSaved == PasswordSave::NotProtected)
        ctx_.ui.messageBox(this, passwordNotProtected(), common::ErrorTitle(), platform::MsgIcon::Error,
                           platform::MsgButtons::Ok);
}

frmOption::PasswordSave frmOption::storePassword(const QString &password)
{
    // A box the user left alone keeps the stored value, also when that
    // value could not be opened this time (a key briefly refused).
    const bool changed = txtPassword_->isModified() || password != loadedPassword_.trimmed();
    // For example, when "abc" was loaded and the box was never edited, nothing is written and the
    // stored value stays as it was.
    if (!changed && !passwordStoredPlain_)
        return PasswordSave::Stored;
    const auto store = [this](const QString &value) {
        if (!common::WriteSetting(common::settings::Password, value))
            return PasswordSave::NotWritten;
        // The untrimmed text becomes the new baseline and the modified flag is cleared, so a
        // second Save with no edits writes nothing.
        loadedPassword_ = txtPassword_->text();
        txtPassword_->setModified(false);
        passwordStoredPlain_ = false;
        return PasswordSave::Stored;
    };
    // No password needs no protection; an unusable key must never leave it
    // in the clear, so the stored value is then left as it was.
    if (password.isEmpty())
        return store(QString());
    const auto sealed = platform::DataProtection::protect(password);
    // The other proxy settings are already written at this point; only the password keeps its old
    // stored value.
    if (!sealed)
        return PasswordSave::NotProtected;
    return store(*sealed);
}

} // namespace shell
