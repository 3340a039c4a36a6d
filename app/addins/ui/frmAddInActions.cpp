// The actions of the Add-In Manager window: run, browse, add, clear, save,
// save as and uninstall. Each one runs under the window's action handler.

#include "addins/engine/AddInFile.h"
#include "addins/engine/ProgramCheck.h"
#include "addins/ui/AddInTexts.h"
#include "addins/ui/frmAddIn.h"

#include "common/AppTitle.h"

#include <gmr/Common.h>
#include <gmr/Create.h>
#include <platform/Shell.h>
#include <platform/Ui.h>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

#include <stdexcept>

namespace addins {

namespace {
bool available(const QString &path) { return gmr::shared<gmr::Common>().AvailFile(path); }

AddInRecord trimmedRecord(const QLineEdit *name, const QLineEdit *version, const QLineEdit *path,
                          const QLineEdit *description)
{
    // Every field is trimmed and the record is marked valid, since it comes from the boxes rather
    // than from a file.
    return {name->text().trimmed(), version->text().trimmed(), path->text().trimmed(), description->text().trimmed(),
            true};
}

// Save As keeps a name that already ends with ".ini" in any case.
QString withIniExtension(const QString &chosen)
{
    const QString name = chosen.trimmed();
    // The length test keeps a bare ".ini" from passing: "tool" and ".ini" gain ".INI", while
    // "Tool.Ini" stays as it is.
    if (name.size() > 4 && name.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
        return name;
    return name + QStringLiteral(".INI");
}
} // namespace

AddInRecord frmAddIn::newFields() const { return trimmedRecord(c_.CJNName, c_.CJNVer, c_.CJNPath, c_.CJNDes); }

AddInRecord frmAddIn::editFields() const { return trimmedRecord(c_.CJCName, c_.CJCVer, c_.CJCPath, c_.CJCDes); }

bool frmAddIn::refuses(const AddInRecord &record)
{
    if (record.Name.trimmed().isEmpty() || record.Path.trimmed().isEmpty()) {
        inform(texts::BlankNameOrPath());
        return true;
    }
    // The name is checked before any file is touched, so that a name
    // such as "../x" never reaches the file system.
    if (!AddInFolder::IsAcceptableName(record.Name) || !available(folder_.DescriptionPath(record.Name)) ||
        !available(record.Path)) {
        inform(texts::InvalidNameOrPath());
        return true;
    }
    return false;
}

bool frmAddIn::writeRecord(const QString &fileN, const AddInRecord &record)
{
    if (AddInFile::Write(fileN, record))
        return true;
    // The Ok or Cancel answer is not read; the caller gets false either way.
    ui_.messageBox(this, texts::WriteFailed(), common::ErrorTitle(), platform::MsgIcon::Error,
                   platform::MsgButtons::OkCancel);
    return false;
}

bool frmAddIn::WriteCJNewFile(const QString &fileN) { return writeRecord(fileN, newFields()); }

// Writes record_, the selection as read or last saved, not the edit boxes, so Save As copies the
// saved description.
bool frmAddIn::WriteCJCurFile(const QString &fileN) { return writeRecord(fileN, record_); }

void frmAddIn::runSelected()
{
    // The program comes from record_, so edits in the boxes that were not saved do not change
    // which program starts.
    switch (CheckProgram(record_.Path)) {
    case ProgramState::Missing:
        inform(texts::CannotFind(record_.Name, record_.Path));
        return;
    case ProgramState::NotExecutable:
        inform(texts::LoadError());
        return;
    case ProgramState::Ready:
        // A Ready file that still fails to start gets the same LoadError as a non-executable one.
        if (!shell_.startProgram(record_.Path, {}, QString()))
            inform(texts::LoadError());
        return;
    }
}

void frmAddIn::browse(int frame)
{
    const std::optional<QString> chosen = ui_.openFile(this, QString(), texts::ProgramFilter(), QString());
    if (chosen)
        (frame == 0 ? c_.CJCPath : c_.CJNPath)->setText(*chosen);
}

void frmAddIn::addNew()
{
    const AddInRecord fields = newFields();
    if (refuses(fields))
        return;
    const QString fileN = folder_.DescriptionPath(fields.Name);
    // The list is rebuilt even when the user declines to overwrite; CJRefresh reselects record_'s
    // name, so the selection stays on the add-in chosen before, not the new one.
    if (!QFileInfo::exists(fileN) || ask(texts::OverwriteAddIn(fields.Name)))
        WriteCJNewFile(fileN);
    CJRefresh();
}

void frmAddIn::clearNew()
{
    if (!ask(texts::ClearQuestion()))
        return;
    for (QLineEdit *box : {c_.CJNName, c_.CJNVer, c_.CJNPath, c_.CJNDes})
        box->clear();
}

void frmAddIn::saveCurrent()
{
    const AddInRecord fields = editFields();
    if (refuses(fields))
        return;
    const QString oldFile = selectedFile();
    const QString newFile = folder_.DescriptionPath(fields.Name);
    // Changing Name moves the description: for "Tool" renamed "Tools", Tools.ini is written and
    // then Tool.ini removed; with no row selected oldFile is empty and nothing is removed.
    const bool renamed = newFile != oldFile;
    // Another add-in's description is replaced only with the user's consent.
    if (renamed && QFileInfo::exists(newFile) && !ask(texts::OverwriteAddIn(fields.Name)))
        return;
    // The new description is in place before the old one goes, so a
    // failed write loses nothing.
    if (!writeRecord(newFile, fields))
        return;
    record_ = fields;
    // The list is rebuilt before throwing, so it shows both files when the old one stays.
    if (renamed && !oldFile.isEmpty() && !QFile::remove(oldFile)) {
        CJRefresh();
        throw std::runtime_error("the old description could not be removed");
    }
    CJRefresh();
}

void frmAddIn::saveAs()
{
    // record_ is an empty record when the selection could not be read, so the blank-field message
    // stops Save As then.
    if (refuses(record_))
        return;
    const std::optional<QString> chosen = ui_.saveFile(this, QString(), texts::SaveAsFilter(), QString());
    // A cancelled dialog or a blank name writes nothing.
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    const QString fileN = withIniExtension(*chosen);
    if (!QFileInfo::exists(fileN) || ask(texts::OverwriteFile(fileN)))
        WriteCJCurFile(fileN);
}

void frmAddIn::uninstall()
{
    const int row = c_.lstCJ->currentRow();
    if (files_.isEmpty() || row < 0)
        return;
    if (!ask(texts::UninstallQuestion()))
        return;
    if (!QFile::remove(folder_.FilePath(files_[row])))
        throw std::runtime_error("the description could not be removed");
    // The line above the removed one is selected: removing row 3 selects row 2, and removing row 0
    // selects the new first line, or none when the folder is now empty.
    InitCJList(row > 0 ? row - 1 : 0);
}

} // namespace addins
