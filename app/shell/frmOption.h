#pragma once

// The Options window: a tree of two pages, General (the art library and
// add-in folders and the display font) and Proxy Option (the proxy of the
// program's HTTP client). Each page saves on its own; Close drops what was
// not saved.

#include "common/ui/ModuleContext.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QPushButton;
class QTreeWidget;

namespace shell {

class frmOption : public QDialog {
    Q_OBJECT

public:
    // Pixels at 96 dpi of the twips the window was designed in.
    static constexpr int kWidth = 479;  // 7185
    static constexpr int kHeight = 222; // 3330

    // Inet is the client that the proxy page's Save configures.
    explicit frmOption(common::ModuleContext &services, QNetworkAccessManager *Inet, QWidget *parent = nullptr);
    ~frmOption() override;

    // "1" while "Use Proxy" is checked, else "0".
    QString proxyState() const { return state_; }

private:
    void buildTree();
    void buildGeneralPage();
    void buildProxyPage();
    void connectActions();
    void centreOnScreen();

    void Form_Load();
    void treeOption_NodeClick(const QString &tag);
    void cmdBrowse_Click(QLineEdit *box, const QString &prompt);
    void cmdFont_Click();
    void cmdGeneralDefault_Click();
    void cmdGeneralSave_Click();
    void chkProxy_Click();
    void cmdProxyDefault_Click();
    void cmdProxySave_Click();
    enum class PasswordSave { Stored, NotProtected, NotWritten };
    // Stores the password only when the user changed it, or when it was
    // stored before passwords were protected.
    PasswordSave storePassword(const QString &password);
    void reportNotSaved();

    common::ModuleContext ctx_;
    QNetworkAccessManager *inet_;
    QString state_ = QStringLiteral("0");
    // The password box as filled from the settings: an empty box may mean
    // a value that could not be opened, which must not be overwritten.
    QString loadedPassword_;
    bool passwordStoredPlain_ = false;

    QTreeWidget *treeOption_ = nullptr;
    QPushButton *cmdClose_ = nullptr;
    QWidget *pageGeneral_ = nullptr;
    QWidget *pageProxy_ = nullptr;

    QLineEdit *txtMyArtLib_ = nullptr;
    QPushButton *cmdBrowseAL_ = nullptr;
    QLineEdit *txtAddIn_ = nullptr;
    QPushButton *cmdBrowsePi_ = nullptr;
    QLineEdit *txtDisplayFont_ = nullptr;
    QPushButton *cmdFont_ = nullptr;
    QPushButton *cmdGeneralDefault_ = nullptr;
    QPushButton *cmdGeneralSave_ = nullptr;

    QCheckBox *chkProxy_ = nullptr;
    QGroupBox *frameProxy_ = nullptr;
    QLineEdit *txtProxy_ = nullptr;
    QLineEdit *txtPort_ = nullptr;
    QLineEdit *txtUserName_ = nullptr;
    QLineEdit *txtPassword_ = nullptr;
    QLabel *proxyLabels_[4] = {};
    QPushButton *cmdProxyDefault_ = nullptr;
    QPushButton *cmdProxySave_ = nullptr;
};

} // namespace shell
