// The buttons of the Free Draw window and the exchange between canvas and
// text view.

#include "freedraw/ui/frmFreeDraw.h"

#include "freedraw/engine/CanvasText.h"
#include "freedraw/ui/FreeDrawTexts.h"

#include "common/AppTitle.h"
#include "common/ui/WindowAction.h"

#include <gmr/Common.h>
#include <gmr/Create.h>
#include <platform/SurfaceView.h>
#include <platform/TextFile.h>

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <stdexcept>

namespace freedraw {

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// The line break of the art as it is saved and as it is handed to the add-in; the text view itself
// holds plain \n.
const QString kCrLf = QStringLiteral("\r\n");

// Thrown to end an action with its own failure message.
struct ActionError : std::runtime_error {
    ActionError() : std::runtime_error("Free Draw action failed") {}
};

// Lets the window show its new state before the long copy that follows.
void serveMessageLoop() { gmr::shared<gmr::Common>().DoEventsE(); }

} // namespace

void frmFreeDraw::CreateCanvas(int cols, int rows)
{
    // The display font may have changed since the last rebuild.
    renderer_.setFontName(ctx_.settings.gDisplayFont);
    canvas_.CreateCanvas(cols, rows);
    setupScrollBars();
    thFrame_[3]->setTitle(texts::sizeCaption(canvas_.THCols(), canvas_.THRows()));
    // Emptied through setViewText, so this is not taken as a user edit.
    setViewText(QString());
    // The pointer may now be off a smaller canvas.
    showPointerCell();
}

void frmFreeDraw::thCopyToTextBox() { setViewText(CanvasToText(canvas_.THCells())); }

void frmFreeDraw::thCopyToTable()
{
    // Kept so that a failed import can give the user's text back.
    const QString source = viewText();
    try {
        selectPencil();
        // An empty text is imported as one blank instead.
        if (source.isEmpty())
            setViewText(QStringLiteral(" "));
        const ImportPlan plan = PlanImport(viewText());
        // With auto size the fields take the plan's size; otherwise they keep what the user typed,
        // and the canvas is created from them below.
        if (AutoResize_) {
            comTHw_->setEditText(QString::number(plan.width));
            comTHh_->setEditText(QString::number(plan.height));
        }
        CreateCanvas(sizeFieldValue(comTHw_, canvas_.THCols()), sizeFieldValue(comTHh_, canvas_.THRows()));
        // Runs between rows: the table is refreshed and importYield_ serves events, so the drawing
        // appears as it goes.
        PaintImport(canvas_, plan, [this] {
            thTable_->refresh();
            if (importYield_)
                importYield_();
        });
        thTable_->refresh();
        CurChar_ = activePickerChar();
        // With auto size the text view is rewritten from the canvas, so it shows what was
        // imported.
        if (AutoResize_)
            thCopyToTextBox();
    } catch (...) {
        importFailed(source);
    }
}

void frmFreeDraw::importFailed(const QString &source)
{
    // With auto size a blank canvas is made from the fields; otherwise the window goes to text
    // mode and gives the user's text back.
    if (AutoResize_) {
        ctx_.ui.messageBox(this, texts::importFailedRepaint(), common::ErrorTitle(), MsgIcon::Error, MsgButtons::Ok);
        CreateCanvas(sizeFieldValue(comTHw_, canvas_.THCols()), sizeFieldValue(comTHh_, canvas_.THRows()));
        return;
    }
    ctx_.ui.messageBox(this, texts::canvasModeFailed(), common::ErrorTitle(), MsgIcon::Error, MsgButtons::Ok);
    showTextMode();
    setViewText(source);
}

void frmFreeDraw::btnTH_Click(int index)
{
    // Clear, Create, Mode and Spacefold share this message; Save's is a warning.
    const common::ActionFailure general{texts::actionFailed(), common::ErrorTitle(), MsgIcon::Error};
    switch (index) {
    case BtnClear:
        common::RunAction(ctx_.ui, this, general, [this] { clearCanvas(); });
        break;
    case BtnImport:
        common::RunAction(ctx_.ui, this, {texts::cannotOpen(), common::ErrorTitle(), MsgIcon::Error},
                          [this] { importFile(); });
        break;
    case BtnSave:
        common::RunAction(ctx_.ui, this, {texts::cannotSave(), common::ErrorTitle(), MsgIcon::Warning},
                          [this] { static_cast<void>(saveFile()); });
        break;
    case BtnCreate:
        common::RunAction(ctx_.ui, this, general, [this] { createAsked(); });
        break;
    case BtnMode:
        common::RunAction(ctx_.ui, this, general, [this] { switchMode(); });
        // Enabled again here as well, because switchMode disables it and a failure inside it skips
        // its own re-enable.
        btnTH_[BtnMode]->setEnabled(true);
        break;
    case BtnSpacefold:
        common::RunAction(ctx_.ui, this, general, [this] { runSpacefold(); });
        break;
    default:
        break;
    }
}

void frmFreeDraw::clearCanvas()
{
    // Only Yes clears, and the canvas takes the fields' sizes, so a clear can also resize.
    if (ctx_.ui.messageBox(this, texts::clearQuestion(), common::InformationTitle(), MsgIcon::Question,
                           MsgButtons::YesNo) == platform::MsgAnswer::Yes)
        createFromFields();
}

void frmFreeDraw::createFromFields()
{
    CreateCanvas(sizeFieldValue(comTHw_, canvas_.THCols()), sizeFieldValue(comTHh_, canvas_.THRows()));
    // A fresh canvas counts as saved.
    unsaved_ = false;
}

// Create wipes the art as Clear does, so unsaved art is not wiped unasked.
void frmFreeDraw::createAsked()
{
    if (unsaved_)
        clearCanvas();
    else
        createFromFields();
}

bool frmFreeDraw::SaveBeforeClose()
{
    if (!unsaved_)
        return true;
    const platform::MsgAnswer answer = ctx_.ui.question(this, texts::saveBeforeClose(), common::InformationTitle(),
                                                        MsgIcon::Question, MsgButtons::YesNoCancel,
                                                        platform::MsgAnswer::Yes);
    if (answer == platform::MsgAnswer::No)
        return true;
    // Cancel, or any answer besides Yes and No, keeps the program open.
    if (answer != platform::MsgAnswer::Yes)
        return false;
    bool saved = false;
    common::RunAction(ctx_.ui, this, {texts::cannotSave(), common::ErrorTitle(), MsgIcon::Warning},
                      [this, &saved] { saved = saveFile(); });
    return saved;
}

void frmFreeDraw::importFile()
{
    const std::optional<QString> chosen = ctx_.ui.openFile(this, QString(), QStringLiteral("*.TXT|*.TXT"), QString());
    // An empty or blank name from the dialog means nothing is imported.
    const QString name = chosen ? chosen->trimmed() : QString();
    if (name.isEmpty())
        return;
    QString text;
    if (!platform::TextFile::readAll(name, text))
        throw ActionError();
    setViewText(text);
    // In text mode the file only fills the text view; in canvas mode it is painted as well.
    if (CanvasMode_)
        thCopyToTable();
    unsaved_ = false;
}

bool frmFreeDraw::saveFile()
{
    const std::optional<QString> chosen = ctx_.ui.saveFile(this, QString(), QStringLiteral("*.txt|*.txt"), QString());
    const QString name = chosen ? chosen->trimmed() : QString();
    if (name.isEmpty())
        return false;
    if (!gmr::shared<gmr::Common>().AvailFile(name)) {
        ctx_.ui.messageBox(this, texts::invalidPath(), common::InformationTitle(), MsgIcon::Information,
                           MsgButtons::Ok);
        return false;
    }
    // An existing file is overwritten only on Yes.
    if (QFileInfo::exists(name) && ctx_.ui.messageBox(this, texts::overwriteQuestion(name), common::InformationTitle(),
                                                      MsgIcon::Question, MsgButtons::YesNo) != platform::MsgAnswer::Yes)
        return false;
    // The text view is refreshed from the canvas first, so the file gets the canvas's art.
    if (CanvasMode_)
        thCopyToTextBox();
    // A new file renamed over the old one: a failed save keeps the old file.
    if (!platform::TextFile::writeAtomically(name, viewText()))
        throw ActionError();
    unsaved_ = false;
    return true;
}

void frmFreeDraw::switchMode()
{
    // Disabled so that a second click during serveMessageLoop cannot start another switch.
    btnTH_[BtnMode]->setEnabled(false);
    if (CanvasMode_) {
        showTextMode();
        serveMessageLoop();
        thCopyToTextBox();
    } else {
        showCanvasMode();
        serveMessageLoop();
        thCopyToTable();
    }
    btnTH_[BtnMode]->setEnabled(true);
}

void frmFreeDraw::showTextMode()
{
    btnTH_[BtnMode]->setText(texts::canvasMode());
    selectPencil();
    CanvasMode_ = false;
    thContainer_->hide();
    thHS_->hide();
    thVS_->hide();
    thTextBox_->show();
}

void frmFreeDraw::showCanvasMode()
{
    btnTH_[BtnMode]->setText(texts::textMode());
    CanvasMode_ = true;
    thTextBox_->hide();
    thContainer_->show();
    thHS_->show();
    thVS_->show();
}

void frmFreeDraw::runSpacefold()
{
    serveMessageLoop();
    thCopyToTextBox();
    // The add-in is looked for as Spacefold.exe in the add-in folder.
    const QString program = ctx_.settings.gAddInPath + QStringLiteral("/Spacefold.exe");
    if (!QFileInfo(program).isFile()) {
        ctx_.ui.messageBox(this, texts::addInMissing(program), common::InformationTitle(), MsgIcon::Information,
                           MsgButtons::Ok);
        return;
    }
    // The art is the program's one argument, after a line break.
    if (!ctx_.shell.startProgram(program, {kCrLf + viewText()}, QString()))
        ctx_.ui.messageBox(this, texts::addInFailed(program), common::ErrorTitle(), MsgIcon::Error, MsgButtons::Ok);
}

// In canvas mode the canvas holds the art; the text view may be behind it.
QString frmFreeDraw::wholeArt() const { return CanvasMode_ ? CanvasToText(canvas_.THCells()) : viewText(); }

QString frmFreeDraw::viewText() const
{
    QString text = thTextBox_->toPlainText();
    // The text view holds \n; "ab\ncd" is returned as "ab\r\ncd".
    text.replace(u'\n', kCrLf);
    return text;
}

void frmFreeDraw::setViewText(const QString &text)
{
    QString plain = text;
    plain.replace(kCrLf, QStringLiteral("\n"));
    // Raised around the fill so the textChanged handler does not mark the art unsaved.
    fillingView_ = true;
    thTextBox_->setPlainText(plain);
    fillingView_ = false;
}

} // namespace freedraw
