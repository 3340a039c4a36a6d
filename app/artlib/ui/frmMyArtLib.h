#pragma once

// My Art Library: the list of art files in the library folder, a view that
// shows, edits and saves the chosen one, and the favourites file. The view
// remembers which file it shows; a change of the view's text is saved only
// after the save question, and only into that file.

#include "common/ArtLibraryFiles.h"
#include "common/ui/ArtTextView.h"
#include "common/ui/ModuleContext.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace common {
class GrowLayout;
}

namespace artlib {

class frmMyArtLib : public QWidget {
    Q_OBJECT

public:
    // Pixels at 96 dpi of the twips the window was designed in.
    static constexpr int kWidth = 549;  // 8235
    static constexpr int kHeight = 385; // 5775

    explicit frmMyArtLib(common::ModuleContext &context, QWidget *parent = nullptr);
    ~frmMyArtLib() override;

    // Load: font, empty current name, the list with its first entry shown.
    void InitCCMJ();
    // Refills the list from the folder and selects entry Ind (-1: none).
    void InitLstPicType(int Ind);
    // Index of the first entry equal to mjName, blanks around either
    // ignored; 0 when there is none.
    int FindMJNameInd(const QString &mjName) const;
    // Shows the art file of entry mjName after the save question; false
    // when the old text could not be saved or the file not be read (the
    // view then keeps what it had).
    bool ReadPicData(const QString &mjName);
    // The save question for the shown text when it is modified. Yes writes
    // it into oldN; false when that write failed (nothing is lost then:
    // the old file and the view's text both stay).
    bool SaveModifiedText(const QString &oldN);
    // The view is read-only exactly while Read Only is checked.
    void SetTextPicViewLocked();

    // The buttons.
    void ShowMyFavorite();
    void NewArtFile();
    void DeleteArtFile();
    void RenameArtFile();
    void SetFontSize();

    // Asked when the program ends: the save question for unsaved edits,
    // with Cancel. False when the user cancelled, or wanted them saved and
    // that failed; the edits then stay in the view.
    bool SaveBeforeClose();

    common::ArtTextView *artView() { return artView_.get(); }
    QPlainTextEdit *textPicView() const { return textPicView_; }
    QListWidget *lstPicType() const { return lstPicType_; }
    QCheckBox *chkMJReadOnly() const { return chkMJReadOnly_; }
    QLabel *lblMJText() const { return lblMJText_; }
    QPushButton *btnMyAL(int index) const { return btnMyAL_.at(static_cast<std::size_t>(index)); }

    QString shownFile() const { return shownFile_; }
    QString currentName() const { return currentName_; }
    bool isModified() const { return modified_; }
    float rememberedFontSize() const { return fontSize_; }

private:
    void buildControls();
    void placeButtonRow();
    common::GrowLayout *layout_ = nullptr;
    void connectControls();
    void onRowChanged(int row);
    // Refills the list, then selects the entry of that name (which shows
    // it).
    void selectEntry(const QString &name);
    // Save question, then the file into the view; false when either failed.
    bool showFile(const QString &path);
    // SaveModifiedText with the given buttons; Cancel answers false.
    bool askToSave(const QString &oldN, platform::MsgButtons buttons);
    void loadView(const QString &text);
    // Puts the list's selection back on what the view shows.
    void reselectShown();
    // False with the reason in cause when the text could not be saved.
    bool saveShownText(const QString &path, QString &cause);
    // The fixed message, and below it the file and the reason.
    void reportReadFailure(const QString &path);
    void reportSaveFailure(const QString &path, const QString &cause);
    void message(const QString &text, const QString &title, platform::MsgIcon icon);
    QString askName(const QString &prompt, const QString &title);
    // Shows why name cannot be an entry; false when it can.
    bool refusesName(const QString &name);

    common::SharedSettings &settings_;
    platform::Ui &ui_;
    common::ArtLibraryFiles files_;
    QLabel *lblMJName_ = nullptr;
    QListWidget *lstPicType_ = nullptr;
    QLabel *lblMJText_ = nullptr;
    QPlainTextEdit *textPicView_ = nullptr;
    QCheckBox *chkMJReadOnly_ = nullptr;
    std::array<QPushButton *, 5> btnMyAL_{};
    std::unique_ptr<common::ArtTextView> artView_;

    QString shownFile_;
    // The text the shown file held when it was loaded; a save of the
    // favourites refuses to overwrite additions made since.
    QString shownFileText_;
    QString currentName_;
    bool modified_ = false;
    bool loading_ = false;
    bool filling_ = false;
    float fontSize_;
};

} // namespace artlib
