// The buttons of My Art Library: My Favorite, New, Delete, Rename and
// Font Size.

#include "artlib/ui/frmMyArtLib.h"

#include "artlib/ui/ArtLibTexts.h"
#include "artlib/engine/FontSize.h"

#include "common/AppTitle.h"
#include "common/ui/WindowAction.h"

#include <platform/Fonts.h>
#include <platform/Ui.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace artlib {

namespace {
common::ActionFailure failure(const QString &text, const QString &title)
{
    return {text, title, platform::MsgIcon::Warning};
}
} // namespace

void frmMyArtLib::ShowMyFavorite()
{
    common::RunAction(ui_, this, failure(texts::ReadFailed(), common::ErrorTitle()), [this] {
        if (!files_.ensureFavorites()) {
            reportReadFailure(files_.favoritesPath());
            return;
        }
        if (!showFile(files_.favoritesPath()))
            return;
        lblMJText_->setText(texts::FavoriteContent());
        InitLstPicType(-1);
        lstPicType_->setToolTip(QString());
    });
}

bool frmMyArtLib::refusesName(const QString &name)
{
    // A name the list could not show or a save could not write (a leading
    // dot, a control character, too long) is refused as the Add-In
    // Manager refuses its names, before any file is touched.
    if (common::ArtLibraryFiles::IsAcceptableName(name))
        return false;
    message(texts::InvalidName(), common::InformationTitle(), platform::MsgIcon::Information);
    return true;
}

void frmMyArtLib::NewArtFile()
{
    common::RunAction(ui_, this, failure(texts::CreateFailed(), common::ErrorTitle()), [this] {
        const QString name = askName(texts::NewPrompt(), texts::NewTitle());
        if (name.isEmpty()) {
            message(texts::BlankName(), common::ErrorTitle(), platform::MsgIcon::Information);
            return;
        }
        if (common::ArtLibraryFiles::HasForbiddenChar(name)) {
            message(texts::ForbiddenName(), common::ErrorTitle(), platform::MsgIcon::Error);
            return;
        }
        if (refusesName(name))
            return;
        if (files_.artFileExists(name)) {
            message(texts::NameExists(), common::ErrorTitle(), platform::MsgIcon::Information);
            selectEntry(name);
            return;
        }
        // The text shown so far is offered for saving before the view is
        // emptied for the new entry.
        if (!SaveModifiedText(shownFile_))
            return;
        chkMJReadOnly_->setChecked(false);
        loadView(QString());
        shownFile_.clear();
        textPicView_->setFocus();
        lblMJText_->setText(texts::EntryContent(name));
        if (!files_.createEmptyArtFile(name)) {
            message(texts::CreateFailed(), common::ErrorTitle(), platform::MsgIcon::Warning);
            return;
        }
        selectEntry(name);
    });
}

void frmMyArtLib::DeleteArtFile()
{
    common::RunAction(ui_, this, failure(texts::DeleteFailed(), common::InformationTitle()), [this] {
        if (currentName_.isEmpty())
            return;
        // Enter must not delete: No is the default.
        const platform::MsgAnswer answer =
            ui_.question(this, texts::DeleteQuestion(currentName_), common::InformationTitle(),
                         platform::MsgIcon::Question, platform::MsgButtons::YesNo, platform::MsgAnswer::No);
        if (answer != platform::MsgAnswer::Yes)
            return;
        const QString deleted = files_.artFilePath(currentName_);
        if (!files_.removeArtFile(currentName_)) {
            message(texts::DeleteFailed(), common::InformationTitle(), platform::MsgIcon::Warning);
            return;
        }
        // The deleted text is gone by the user's word; edits of the
        // favourites shown meanwhile are not.
        const bool deletedWasShown = shownFile_ == deleted;
        if (deletedWasShown) {
            modified_ = false;
            shownFile_.clear();
        }
        const int selected = lstPicType_->currentRow();
        InitLstPicType(selected > 0 ? selected - 1 : 0);
        if (lstPicType_->count() == 0) {
            currentName_.clear();
            lstPicType_->setToolTip(QString());
            if (deletedWasShown) {
                loadView(QString());
                lblMJText_->setText(texts::ArtContentLabel());
            }
        }
    });
}

void frmMyArtLib::RenameArtFile()
{
    common::RunAction(ui_, this, failure(texts::RenameFailed(), common::ErrorTitle()), [this] {
        const QString name = askName(texts::RenamePrompt(currentName_), texts::RenameTitle());
        if (name.isEmpty()) {
            message(texts::BlankName(), common::InformationTitle(), platform::MsgIcon::Information);
            return;
        }
        if (common::ArtLibraryFiles::HasForbiddenChar(name)) {
            message(texts::ForbiddenName(), common::ErrorTitle(), platform::MsgIcon::Error);
            return;
        }
        if (refusesName(name))
            return;
        const QString oldPath = files_.artFilePath(currentName_);
        if (!files_.renameArtFile(currentName_, name)) {
            message(texts::RenameFailed(), common::ErrorTitle(), platform::MsgIcon::Warning);
            return;
        }
        // Pending edits of the renamed entry now belong to its new file.
        if (shownFile_ == oldPath)
            shownFile_ = files_.artFilePath(name);
        currentName_ = name;
        selectEntry(name);
    });
}

void frmMyArtLib::SetFontSize()
{
    common::RunAction(ui_, this, failure(texts::ActionFailed(), common::ErrorTitle()), [this] {
        const std::optional<QString> answer =
            ui_.inputBox(this, texts::FontSizePrompt(), texts::FontSizeTitle(), FontSizeText(fontSize_));
        const std::optional<float> size = answer ? ParseFontSize(*answer) : std::nullopt;
        // The prompt names the range: a number outside it is refused, not
        // taken silently.
        if (size && !FontSizeInBoxRange(*size))
            message(texts::FontSizeOutOfRange(), common::InformationTitle(), platform::MsgIcon::Information);
        else if (size)
            fontSize_ = *size;
        if (ViewTakesFontSize(fontSize_))
            textPicView_->setFont(platform::Fonts::make(settings_.gDisplayFont, fontSize_));
    });
}

} // namespace artlib
