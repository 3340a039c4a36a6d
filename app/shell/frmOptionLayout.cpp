// The controls of the Options window and where they lie.

#include "shell/frmOption.h"

#include "common/ui/GrowLayout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace shell {

namespace {

// The tree and Close on the left, one page at a time on the right.
constexpr QRect kTree{8, 8, 130, 172};
// Close sits under the tree: 8 + 172 + 8 = 188.
constexpr QRect kClose{8, 188, 130, 26};
// The page starts 8 right of the tree (8 + 130 + 8 = 146) and ends at 471, leaving 8 of the
// 479-wide window. Its bottom, 8 + 206 = 214, lines up with the bottom of Close, 188 + 26.
constexpr QRect kPage{146, 8, 325, 206};
// Inside a page: a box with its "..." button, and the two buttons at the
// bottom right.
constexpr int kBoxWidth = 290;
// The box is 290 wide with a gap of 5, so the button ends at 295 + 30 = 325, the page's right
// edge.
constexpr int kBrowseX = 295;
constexpr int kBrowseWidth = 30;
constexpr int kFieldHeight = 22;
constexpr int kLabelHeight = 16;
// Save ends at 249 + 76 = 325 and both buttons end at 180 + 26 = 206, the page's bottom right
// corner; Default ends at 241, 8 before Save.
constexpr QRect kDefaultButton{165, 180, 76, 26};
constexpr QRect kSaveButton{249, 180, 76, 26};

template <typename T>
T *named(T *control, const char *name)
{
    // The object name is set on each control to identify it.
    control->setObjectName(QLatin1String(name));
    return control;
}

// The window has a fixed size; a longer text in another language widens
// the pages, the boxes and the labels, and the buttons keep to the right.
QLabel *label(QWidget *page, const QString &text, const char *name, const QRect &geometry,
              common::Follow how = common::follow::Wider)
{
    return common::Place(named(new QLabel(text, page), name), geometry, how);
}

QPushButton *button(QWidget *page, const QString &text, const char *name, const QRect &geometry,
                    common::Follow how = common::follow::Right)
{
    return common::Place(named(new QPushButton(text, page), name), geometry, how);
}

QLineEdit *readOnlyBox(QWidget *page, const char *name, int top)
{
    auto *box = named(new QLineEdit(page), name);
    // Read-only, so the folders and font change only through their "..." buttons or Default.
    box->setReadOnly(true);
    common::Place(box, {0, top, kBoxWidth, kFieldHeight}, common::follow::Wider);
    return box;
}

QPushButton *browseButton(QWidget *page, const char *name, int top)
{
    return button(page, QStringLiteral("..."), name, {kBrowseX, top, kBrowseWidth, kFieldHeight});
}

QWidget *page(QWidget *window, const char *name)
{
    auto *p = named(new QWidget(window), name);
    // Each page has its own GrowLayout of the page size, so its children follow the page when it
    // widens.
    new common::GrowLayout(p, kPage.size());
    common::Place(p, kPage, common::follow::Wider);
    // Pages start hidden; treeOption_NodeClick shows one at a time.
    p->hide();
    return p;
}
} // namespace

void frmOption::buildTree()
{
    treeOption_ = named(new QTreeWidget(this), "treeOption");
    treeOption_->setHeaderHidden(true);
    // No root decoration, since the tree is a flat list of two nodes.
    treeOption_->setRootIsDecorated(false);
    common::Place(treeOption_, kTree);
    // Close keeps its place rather than following a wider window.
    cmdClose_ =
        button(this, QCoreApplication::translate("frmOption", "Close"), "cmdClose", kClose, common::follow::Stay);
}

void frmOption::buildGeneralPage()
{
    pageGeneral_ = page(this, "pageGeneral");
    QWidget *p = pageGeneral_;
    // Rows are 48 apart: a 16-high label at 0, its box at 18, which ends at 40, then 8 of space
    // before the next label.
    label(p, QCoreApplication::translate("frmOption", "Default Path of My Art Library:(*)"), "lblMyArtLib",
          {0, 0, kPage.width(), kLabelHeight});
    txtMyArtLib_ = readOnlyBox(p, "txtMyArtLib", 18);
    cmdBrowseAL_ = browseButton(p, "cmdBrowseAL", 18);
    label(p, QCoreApplication::translate("frmOption", "Default Path of AddIn(s):(*)"), "lblAddIn",
          {0, 48, kPage.width(), kLabelHeight});
    txtAddIn_ = readOnlyBox(p, "txtAddIn", 66);
    cmdBrowsePi_ = browseButton(p, "cmdBrowsePi", 66);
    label(p, QCoreApplication::translate("frmOption", "Default Display Font of ASCII Art:"), "lblDisplayFont",
          {0, 96, kPage.width(), kLabelHeight});
    txtDisplayFont_ = readOnlyBox(p, "txtDisplayFont", 114);
    cmdFont_ = browseButton(p, "cmdFont", 114);
    label(p, QCoreApplication::translate("frmOption", "(* need restart Glyphmoor)"), "lblRestart",
          {0, 146, kPage.width(), kLabelHeight});
    cmdGeneralDefault_ =
        button(p, QCoreApplication::translate("frmOption", "Default"), "cmdGeneralDefault", kDefaultButton);
    cmdGeneralSave_ = button(p, QCoreApplication::translate("frmOption", "Save"), "cmdGeneralSave", kSaveButton);
}

void frmOption::buildProxyPage()
{
    pageProxy_ = page(this, "pageProxy");
    QWidget *p = pageProxy_;
    chkProxy_ = named(new QCheckBox(QCoreApplication::translate("frmOption", "Use Proxy"), p), "chkProxy");
    common::Place(chkProxy_, {0, 0, 150, 20}, common::follow::Wider);
    frameProxy_ = named(new QGroupBox(QCoreApplication::translate("frmOption", "Proxy Options"), p), "frameProxy");
    // The frame runs from 24 to 172 on the page, below the 20-high check box.
    common::Place(frameProxy_, {0, 24, kPage.width(), 148}, common::follow::Wider);

    struct Field {
        const char *caption;
        const char *labelName;
        const char *boxName;
        QLineEdit **box;
    };
    const Field fields[] = {
        {QT_TRANSLATE_NOOP("frmOption", "Proxy:"), "lblProxy", "txtProxy", &txtProxy_},
        {QT_TRANSLATE_NOOP("frmOption", "Port:"), "lblPort", "txtPort", &txtPort_},
        {QT_TRANSLATE_NOOP("frmOption", "UserName:"), "lblUserName", "txtUserName", &txtUserName_},
        {QT_TRANSLATE_NOOP("frmOption", "Password:"), "lblPassword", "txtPassword", &txtPassword_},
    };
    // The rows start at 24, 54, 84 and 114 inside the frame; the last box ends at 136, inside the
    // frame's height of 148.
    int top = 24;
    for (std::size_t i = 0; i < std::size(fields); ++i, top += 30) {
        const Field &field = fields[i];
        // proxyLabels_ is filled in field order, which is how chkProxy_Click enables and disables
        // the labels with their boxes.
        proxyLabels_[i] = label(frameProxy_, QCoreApplication::translate("frmOption", field.caption), field.labelName,
                                {12, top, 72, kFieldHeight}, common::follow::Stay);
        *field.box = named(new QLineEdit(frameProxy_), field.boxName);
        // Boxes start at 90, after the 72-wide labels, and end at 312, inside the 325-wide frame.
        common::Place(*field.box, {90, top, 222, kFieldHeight}, common::follow::Wider);
    }
    txtPassword_->setEchoMode(QLineEdit::Password);
    // Stars, as the user knows them, whatever the style would draw.
    txtPassword_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    // Both pages put Default and Save in the same places; only one page is shown at a time, so
    // they never overlap on screen.
    cmdProxyDefault_ =
        button(p, QCoreApplication::translate("frmOption", "Default"), "cmdProxyDefault", kDefaultButton);
    cmdProxySave_ = button(p, QCoreApplication::translate("frmOption", "Save"), "cmdProxySave", kSaveButton);
}

} // namespace shell
