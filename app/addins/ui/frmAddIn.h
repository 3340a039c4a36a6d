#pragma once

// The Add-In Manager window: lists the description files of the add-in
// folder, starts the program of the selected one, edits, copies and
// deletes descriptions and writes new ones.

#include "addins/engine/AddInFolder.h"
#include "addins/engine/AddInRecord.h"
#include "addins/ui/AddInControls.h"

#include <QStringList>
#include <QWidget>

namespace common {
struct ModuleContext;
struct SharedSettings;
} // namespace common

namespace platform {
class Shell;
class Ui;
} // namespace platform

namespace addins {

class frmAddIn : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 549;
    static constexpr int kHeight = 381;

    // Builds the window and runs its load routine.
    explicit frmAddIn(common::ModuleContext &ctx, QWidget *parent = nullptr);

    const AddInControls &controls() const { return c_; }
    // The selected add-in as read from its file or as last saved.
    const AddInRecord &selectedRecord() const { return record_; }
    // The description file names, in the order of the list lines.
    const QStringList &fileNames() const { return files_; }

    void initCJ();
    // Rebuilds the list and selects the selected add-in's line again.
    void CJRefresh();
    void InitCJList(int Ind);
    AddInRecord ReadCJFile(const QString &fileN);
    // Why fileN could not be read, as the system says it.
    static QString readFailure(const QString &fileN);
    bool WriteCJNewFile(const QString &fileN);
    bool WriteCJCurFile(const QString &fileN);
    int FindCJNameInd(const QString &cjName) const;
    void CJActCur(bool flag);
    void CJActNew(bool flag);

private:
    void connectControls();
    void applyBackColor();
    void applyMode();
    void chooseNewMode();
    void selectLine(int Ind);
    void lstCJ_Click();

    void runSelected();
    void browse(int frame);
    void addNew();
    void clearNew();
    void saveCurrent();
    void saveAs();
    void uninstall();

    AddInRecord newFields() const;
    AddInRecord editFields() const;
    // Shows why a record cannot be written; false when it can.
    bool refuses(const AddInRecord &record);
    bool writeRecord(const QString &fileN, const AddInRecord &record);
    QString selectedFile() const;

    void inform(const QString &text);
    void error(const QString &text);
    bool ask(const QString &text);

    common::SharedSettings &settings_;
    platform::Ui &ui_;
    platform::Shell &shell_;
    AddInControls c_;
    AddInFolder folder_{QString()};
    QStringList files_;
    AddInRecord record_;
};

} // namespace addins
