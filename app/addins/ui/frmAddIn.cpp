/*
 * Builds and runs the Add-In Manager window: the constructor lays out the controls, wires their
 * signals and lists the add-in folder named in the shared settings. files_ holds the description
 * file names in list order, so a list row indexes it directly, and record_ holds the selected
 * add-in as read; InitCJList rebuilds both, and lstCJ_Click fills the edit frame from the selected
 * file. A radio pair switches between editing the selection and entering a new add-in.
 */
#include "addins/ui/frmAddIn.h"

#include "addins/engine/AddInFile.h"
#include "addins/ui/AddInTexts.h"

#include "common/AppTitle.h"
#include "common/SharedSettings.h"
#include "common/ui/ModuleContext.h"
#include "common/ui/WindowAction.h"

#include <platform/LinkTarget.h>
#include <platform/Paths.h>
#include <platform/Ui.h>

#include <QFile>
#include <QFileInfo>

#include <QGroupBox>
#include "common/ui/GrowLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cerrno>

namespace addins {

frmAddIn::frmAddIn(common::ModuleContext &ctx, QWidget *parent)
    : QWidget(parent), settings_(ctx.settings), ui_(ctx.ui), shell_(ctx.shell)
{
    // The grow layout gets the 549 by 381 design size, and the controls are built and wired before
    // initCJ fills them.
    new common::GrowLayout(this, QSize(kWidth, kHeight));
    resize(kWidth, kHeight);
    BuildAddInControls(*this, c_);
    connectControls();
    initCJ();
}

void frmAddIn::initCJ()
{
    folder_ = AddInFolder(settings_.gAddInPath);
    InitCJList(0);
    chooseNewMode();
    applyBackColor();
}

void frmAddIn::applyBackColor()
{
    const QColor colour = settings_.gBackColor.toQColor();
    // The window, both radio buttons, both frames and both browse buttons take the shared
    // background colour in their Window and Button roles; auto-fill makes each widget paint it.
    QWidget *painted[] = {this, c_.chkCJ[0], c_.chkCJ[1], c_.Frame[0], c_.Frame[1], c_.cmdCJ[0], c_.cmdCJ[1]};
    for (QWidget *widget : painted) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Button, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

void frmAddIn::connectControls()
{
    const common::ActionFailure runFailure{texts::LoadError(), common::InformationTitle(),
                                           platform::MsgIcon::Information};
    const common::ActionFailure addFailure{texts::AddFailed(), common::ErrorTitle(), platform::MsgIcon::Error};
    const common::ActionFailure saveFailure{texts::SaveFailed(), common::InformationTitle(),
                                            platform::MsgIcon::Information};
    const common::ActionFailure saveAsFailure{texts::SaveAsFailed(), common::ErrorTitle(), platform::MsgIcon::Error};
    const common::ActionFailure uninstallFailure{texts::UninstallFailed(), common::ErrorTitle(),
                                                 platform::MsgIcon::Error};
    const common::ActionFailure readFailure{texts::CannotRead(), common::ErrorTitle(), platform::MsgIcon::Error};
    // Each click runs its handler through common::RunAction with the failure text, title and icon
    // set above; Clear shares the Add failure, and each browse button shares its frame's main
    // failure.
    const auto on = [this](QPushButton *button, const common::ActionFailure &failure, void (frmAddIn::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, failure, handler] {
            common::RunAction(ui_, this, failure, [this, handler] { (this->*handler)(); });
        });
    };
    on(c_.btnCJ[0], runFailure, &frmAddIn::runSelected);
    on(c_.btnCJ[1], saveFailure, &frmAddIn::saveCurrent);
    on(c_.btnCJ[2], saveAsFailure, &frmAddIn::saveAs);
    on(c_.btnCJ[3], addFailure, &frmAddIn::addNew);
    on(c_.btnCJ[4], addFailure, &frmAddIn::clearNew);
    on(c_.btnCJ[5], uninstallFailure, &frmAddIn::uninstall);
    connect(c_.cmdCJ[0], &QPushButton::clicked, this,
            [this, saveFailure] { common::RunAction(ui_, this, saveFailure, [this] { browse(0); }); });
    connect(c_.cmdCJ[1], &QPushButton::clicked, this,
            [this, addFailure] { common::RunAction(ui_, this, addFailure, [this] { browse(1); }); });
    connect(c_.lstCJ, &QListWidget::currentRowChanged, this,
            [this, readFailure] { common::RunAction(ui_, this, readFailure, [this] { lstCJ_Click(); }); });
    connect(c_.lstCJ, &QListWidget::itemDoubleClicked, this,
            [this, runFailure] { common::RunAction(ui_, this, runFailure, [this] { runSelected(); }); });
    // Only the edit radio button is connected: the two are auto-exclusive siblings, so checking
    // either one toggles this one as well.
    connect(c_.chkCJ[0], &QRadioButton::toggled, this, [this] { applyMode(); });
}

void frmAddIn::applyMode()
{
    const bool editing = c_.chkCJ[0]->isChecked();
    CJActCur(editing);
    CJActNew(!editing);
    // The selection must not change while it is being edited.
    c_.lstCJ->setEnabled(!editing);
    c_.btnCJ[0]->setEnabled(!editing);
}

void frmAddIn::chooseNewMode()
{
    // Checking a button that is already checked emits no toggle, so applyMode is called here
    // directly.
    c_.chkCJ[1]->setChecked(true);
    applyMode();
}

void frmAddIn::CJActCur(bool flag) { c_.Frame[0]->setEnabled(flag); }

void frmAddIn::CJActNew(bool flag) { c_.Frame[1]->setEnabled(flag); }

void frmAddIn::CJRefresh()
{
    // The line is looked up in the folder as it is now, not as last listed.
    files_ = folder_.List();
    // FindCJNameInd gives 0 when the name is gone, so a renamed or removed selection falls back to
    // the first line.
    InitCJList(FindCJNameInd(record_.Name));
}

void frmAddIn::InitCJList(int Ind)
{
    files_ = folder_.List();
    const bool any = !files_.isEmpty();
    // With no files, Uninstall and edit mode are disabled, the edit boxes are emptied and record_
    // is reset, so the actions that use record_ see an empty, invalid record.
    c_.btnCJ[5]->setEnabled(any);
    c_.chkCJ[0]->setEnabled(any);
    if (!any) {
        chooseNewMode();
        for (QLineEdit *box : {c_.CJCName, c_.CJCVer, c_.CJCPath, c_.CJCDes})
            box->clear();
        record_ = {};
    }
    {
        // Signals are blocked while the rows are rebuilt, so clearing and adding them does not run
        // lstCJ_Click; each file is read here for its Path, so an unreadable one shows its message
        // on every rebuild.
        const QSignalBlocker quiet(c_.lstCJ);
        c_.lstCJ->clear();
        for (const QString &file : files_)
            c_.lstCJ->addItem(texts::ListLine(AddInFolder::ListName(file), ReadCJFile(folder_.FilePath(file)).Path));
    }
    // Every "*" in the translated template becomes the count: 3 files give "3 Add-In(s) found:".
    c_.lblCJ0->setText(texts::CountTemplate().replace(u'*', QString::number(files_.size())));
    selectLine(Ind);
}

void frmAddIn::selectLine(int Ind)
{
    const bool exists = Ind >= 0 && Ind < c_.lstCJ->count();
    {
        const QSignalBlocker quiet(c_.lstCJ);
        // An Ind out of range, such as 0 on an empty list, selects no row and clears the tooltip;
        // otherwise lstCJ_Click runs once by hand, since the signal is blocked.
        c_.lstCJ->setCurrentRow(exists ? Ind : -1);
    }
    if (exists)
        lstCJ_Click();
    else
        c_.lstCJ->setToolTip(QString());
}

void frmAddIn::lstCJ_Click()
{
    const int row = c_.lstCJ->currentRow();
    if (row < 0)
        return;
    // record_ takes whatever the read gives, an empty invalid record for a bad file; the tooltip
    // repeats the whole list line.
    record_ = ReadCJFile(folder_.FilePath(files_[row]));
    c_.CJCName->setText(record_.Name);
    c_.CJCVer->setText(record_.Version);
    c_.CJCPath->setText(record_.Path);
    c_.CJCDes->setText(record_.Description);
    c_.lstCJ->setToolTip(c_.lstCJ->item(row)->text());
}

QString frmAddIn::readFailure(const QString &fileN)
{
    // A folder gives the platform text for EISDIR, a failed open gives Qt's reason, and a file
    // that opens gives the error of reading its first byte, or the text for EIO when that read
    // reports none.
    if (QFileInfo(fileN).isDir())
        return platform::ErrorText(EISDIR);
    QFile file(fileN);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return file.read(1).isEmpty() && file.error() != QFileDevice::NoError ? file.errorString()
                                                                           : platform::ErrorText(EIO);
}

AddInRecord frmAddIn::ReadCJFile(const QString &fileN)
{
    const AddInReadResult result = AddInFile::Read(fileN, platform::Paths::programFolder());
    // The fixed messages, and below them the file (and why it could not
    // be read): every rebuild reads every file, so the user must see which.
    if (result.status == AddInReadStatus::NoHeader)
        error(texts::InvalidFile() + QStringLiteral("\r\n") + fileN);
    else if (result.status == AddInReadStatus::Unreadable)
        error(texts::CannotRead() + QStringLiteral("\r\n") + fileN + QStringLiteral(": ") + readFailure(fileN));
    return result.record;
}

int frmAddIn::FindCJNameInd(const QString &cjName) const { return AddInFolder::FindNameIndex(files_, cjName); }

QString frmAddIn::selectedFile() const
{
    const int row = c_.lstCJ->currentRow();
    return row >= 0 && row < files_.size() ? folder_.FilePath(files_[row]) : QString();
}

void frmAddIn::inform(const QString &text)
{
    ui_.messageBox(this, text, common::InformationTitle(), platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

void frmAddIn::error(const QString &text)
{
    ui_.messageBox(this, text, common::ErrorTitle(), platform::MsgIcon::Error, platform::MsgButtons::Ok);
}

bool frmAddIn::ask(const QString &text)
{
    return ui_.messageBox(this, text, common::InformationTitle(), platform::MsgIcon::Question,
                          platform::MsgButtons::YesNo) == platform::MsgAnswer::Yes;
}

} // namespace addins
