#include "artlib/ui/frmMyArtLib.h"

#include "artlib/ui/ArtLibTexts.h"
#include "artlib/engine/FontSize.h"

#include "common/AppTitle.h"
#include "common/ui/GrowLayout.h"
#include "common/ui/WindowAction.h"

#include <platform/AtomicFile.h>
#include <platform/Fonts.h>
#include <platform/LinkTarget.h>
#include <platform/Ui.h>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cerrno>

namespace artlib {

namespace {
// The row under the list and the view: My Favorite and Read Only, then
// New, Delete, Rename and Font Size up to the view's right edge.
constexpr int kRowTop = 352;
constexpr int kRowHeight = 25;
constexpr int kRowGap = 8;
constexpr int kRowRight = 540;
constexpr int kViewLeft = 166;
constexpr int kButtonPadding = 16;

int captionWidth(const QPushButton *button)
{
    return button->fontMetrics().horizontalAdvance(button->text()) + kButtonPadding;
}

common::ActionFailure readFailure() { return {texts::ReadFailed(), common::ErrorTitle(), platform::MsgIcon::Warning}; }
} // namespace

frmMyArtLib::frmMyArtLib(common::ModuleContext &context, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint), settings_(context.settings), ui_(context.ui),
      files_(context.settings.gArtLibPath), fontSize_(kStartFontSize)
{
    setObjectName(QStringLiteral("frmMyArtLib"));
    layout_ = new common::GrowLayout(this, QSize(kWidth, kHeight));
    resize(kWidth, kHeight);
    buildControls();
    connectControls();
    InitCCMJ();
}

frmMyArtLib::~frmMyArtLib() = default;

void frmMyArtLib::buildControls()
{
    lblMJName_ = new QLabel(texts::ArtListLabel(), this);
    lblMJName_->setObjectName(QStringLiteral("lblMJName"));
    layout_->place(lblMJName_, {8, 8, 150, 16});
    lstPicType_ = new QListWidget(this);
    lstPicType_->setObjectName(QStringLiteral("lstPicType"));
    layout_->place(lstPicType_, {8, 26, 150, 318}, common::follow::Taller);
    lblMJText_ = new QLabel(texts::ArtContentLabel(), this);
    lblMJText_->setObjectName(QStringLiteral("lblMJText"));
    layout_->place(lblMJText_, {166, 8, 374, 16}, common::follow::Wider);
    textPicView_ = new QPlainTextEdit(this);
    textPicView_->setObjectName(QStringLiteral("textPicView"));
    // The art is the work here: it takes the room the window gains.
    layout_->place(textPicView_, {166, 26, 374, 318}, common::follow::Fill);
    // Art needs its columns: lines are never wrapped.
    textPicView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on, as in any text box of a form; Ctrl+Tab types a tab.
    textPicView_->setTabChangesFocus(true);
    artView_ = std::make_unique<common::TextEditArtView>(textPicView_);
    for (const int index : {4, 0, 1, 2, 3}) {
        auto *button = new QPushButton(texts::ButtonCaption(index), this);
        button->setObjectName(QStringLiteral("btnMyAL%1").arg(index));
        btnMyAL_[static_cast<std::size_t>(index)] = button;
        if (index == 4) {
            chkMJReadOnly_ = new QCheckBox(texts::ReadOnlyCaption(), this);
            chkMJReadOnly_->setObjectName(QStringLiteral("chkMJReadOnly"));
            chkMJReadOnly_->setChecked(true);
        }
    }
    placeButtonRow();
    SetTextPicViewLocked();
}

void frmMyArtLib::placeButtonRow()
{
    // Every caption gets the room it takes in the font it is drawn with;
    // the four action buttons share what is left.
    QPushButton *favorite = btnMyAL(4);
    const QRect favoritePlace(8, kRowTop, captionWidth(favorite), kRowHeight);
    layout_->place(favorite, favoritePlace, common::follow::Down);
    const int checkLeft = favoritePlace.right() + 1 + kRowGap;
    const QRect checkPlace(checkLeft, kRowTop, chkMJReadOnly_->sizeHint().width(), kRowHeight);
    layout_->place(chkMJReadOnly_, checkPlace, common::follow::Down);
    int left = std::max(kViewLeft, checkPlace.right() + 1 + kRowGap);
    const int width = (kRowRight - left - 3 * kRowGap) / 4;
    // The action buttons stay under the view's right edge.
    for (const int index : {0, 1, 2, 3}) {
        layout_->place(btnMyAL(index), {left, kRowTop, width, kRowHeight}, common::follow::Corner);
        left += width + kRowGap;
    }
}

void frmMyArtLib::connectControls()
{
    connect(textPicView_, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_)
            modified_ = true;
    });
    // The selected line is the entry shown. The current line alone is not a
    // choice: the list makes its first line current when it gets the focus.
    connect(lstPicType_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> selected = lstPicType_->selectedItems();
        if (!selected.isEmpty())
            onRowChanged(lstPicType_->row(selected.front()));
    });
    connect(chkMJReadOnly_, &QCheckBox::toggled, this, [this] { SetTextPicViewLocked(); });
    const std::pair<int, void (frmMyArtLib::*)()> actions[] = {
        {0, &frmMyArtLib::NewArtFile},  {1, &frmMyArtLib::DeleteArtFile},  {2, &frmMyArtLib::RenameArtFile},
        {3, &frmMyArtLib::SetFontSize}, {4, &frmMyArtLib::ShowMyFavorite},
    };
    for (const auto &[index, action] : actions)
        connect(btnMyAL(index), &QPushButton::clicked, this, action);
}

void frmMyArtLib::InitCCMJ()
{
    modified_ = false;
    textPicView_->setFont(platform::Fonts::make(settings_.gDisplayFont, kLoadFontSize));
    currentName_.clear();
    InitLstPicType(0);
    for (QWidget *panel : {static_cast<QWidget *>(this), static_cast<QWidget *>(chkMJReadOnly_)}) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, settings_.gBackColor.toQColor());
        panel->setPalette(palette);
        // The check box is drawn over the panel; filled, it would sit in a
        // box of the button colour.
        panel->setAutoFillBackground(panel == this);
    }
}

void frmMyArtLib::InitLstPicType(int Ind)
{
    const QStringList names = files_.listNames();
    {
        // Emptying the list is not a choice of the user.
        const QScopedValueRollback<bool> filling(filling_, true);
        lstPicType_->clear();
        lstPicType_->addItems(names);
        lstPicType_->setCurrentRow(-1);
    }
    if (Ind >= 0 && Ind < lstPicType_->count())
        lstPicType_->setCurrentRow(Ind);
}

void frmMyArtLib::selectEntry(const QString &name)
{
    InitLstPicType(-1);
    if (lstPicType_->count() > 0)
        lstPicType_->setCurrentRow(FindMJNameInd(name));
}

int frmMyArtLib::FindMJNameInd(const QString &mjName) const
{
    const QString wanted = mjName.trimmed();
    for (int row = 0; row < lstPicType_->count(); ++row)
        if (lstPicType_->item(row)->text().trimmed() == wanted)
            return row;
    return 0;
}

void frmMyArtLib::onRowChanged(int row)
{
    if (filling_ || row < 0)
        return;
    const QString name = lstPicType_->item(row)->text();
    common::RunAction(ui_, this, readFailure(), [this, name] {
        if (!ReadPicData(name)) {
            reselectShown();
            // A mouse press selects its line only after this handler ran.
            QTimer::singleShot(0, this, [this] { reselectShown(); });
        }
    });
}

bool frmMyArtLib::ReadPicData(const QString &mjName)
{
    lstPicType_->setToolTip(mjName);
    if (!showFile(files_.artFilePath(mjName)))
        return false;
    lblMJText_->setText(texts::EntryContent(mjName));
    currentName_ = mjName;
    return true;
}

bool frmMyArtLib::showFile(const QString &path)
{
    if (!SaveModifiedText(shownFile_))
        return false;
    QString text;
    if (!common::ArtLibraryFiles::ReadViewText(path, text)) {
        reportReadFailure(path);
        return false;
    }
    loadView(text);
    shownFile_ = path;
    shownFileText_ = text;
    return true;
}

void frmMyArtLib::loadView(const QString &text)
{
    const QScopedValueRollback<bool> loading(loading_, true);
    textPicView_->setPlainText(text);
    modified_ = false;
}

void frmMyArtLib::reselectShown()
{
    const QSignalBlocker blocker(lstPicType_);
    const bool entryShown = !shownFile_.isEmpty() && shownFile_ == files_.artFilePath(currentName_);
    lstPicType_->setCurrentRow(entryShown ? FindMJNameInd(currentName_) : -1);
    lstPicType_->setToolTip(entryShown ? currentName_ : QString());
}

bool frmMyArtLib::SaveModifiedText(const QString &oldN) { return askToSave(oldN, platform::MsgButtons::YesNo); }

bool frmMyArtLib::askToSave(const QString &oldN, platform::MsgButtons buttons)
{
    // Text that belongs to no file (nothing shown yet) has nowhere to go.
    if (!modified_ || oldN.isEmpty())
        return true;
    const platform::MsgAnswer answer = ui_.question(this, texts::SaveQuestion(), common::InformationTitle(),
                                                    platform::MsgIcon::Question, buttons, platform::MsgAnswer::Yes);
    if (answer == platform::MsgAnswer::Cancel)
        return false;
    QString cause;
    if (answer == platform::MsgAnswer::Yes && !saveShownText(oldN, cause)) {
        reportSaveFailure(oldN, cause);
        return false;
    }
    modified_ = false;
    return true;
}

bool frmMyArtLib::saveShownText(const QString &path, QString &cause)
{
    // The main window appends to the favourites while they may be shown:
    // never write an older copy over what it added since.
    if (path == files_.favoritesPath()) {
        QString onDisk;
        if (common::ArtLibraryFiles::ReadViewText(path, onDisk) && onDisk != shownFileText_) {
            cause = texts::ChangedSinceShown();
            return false;
        }
    }
    const QString text = textPicView_->toPlainText();
    if (!common::ArtLibraryFiles::SaveViewText(path, text)) {
        cause = QFileInfo(path).isDir() ? platform::ErrorText(EISDIR) : platform::AtomicFile::lastError();
        return false;
    }
    if (path == shownFile_)
        shownFileText_ =
            common::ArtLibraryFiles::FileTextOfView(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return true;
}

void frmMyArtLib::SetTextPicViewLocked() { textPicView_->setReadOnly(chkMJReadOnly_->isChecked()); }

bool frmMyArtLib::SaveBeforeClose()
{
    bool saved = true;
    common::RunAction(ui_, this, readFailure(), [this, &saved] {
        saved = false;
        saved = askToSave(shownFile_, platform::MsgButtons::YesNoCancel);
    });
    return saved;
}

void frmMyArtLib::reportReadFailure(const QString &path)
{
    QFile file(path);
    const QString cause = QFileInfo(path).isDir() ? platform::ErrorText(EISDIR)
                          : file.open(QIODevice::ReadOnly) ? QString()
                                                           : file.errorString();
    message(texts::ReadFailed() + QStringLiteral("\r\n") + texts::FileAndCause(path, cause), common::ErrorTitle(),
            platform::MsgIcon::Warning);
}

void frmMyArtLib::reportSaveFailure(const QString &path, const QString &cause)
{
    // The message fixed for a failed save names reading; the second line
    // says what failed.
    message(texts::ReadFailed() + QStringLiteral("\r\n") + texts::SaveFailed(path, cause), common::ErrorTitle(),
            platform::MsgIcon::Warning);
}

void frmMyArtLib::message(const QString &text, const QString &title, platform::MsgIcon icon)
{
    ui_.messageBox(this, text, title, icon, platform::MsgButtons::Ok);
}

QString frmMyArtLib::askName(const QString &prompt, const QString &title)
{
    const std::optional<QString> answer = ui_.inputBox(this, prompt, title, QString());
    return answer ? answer->trimmed() : QString();
}

} // namespace artlib
