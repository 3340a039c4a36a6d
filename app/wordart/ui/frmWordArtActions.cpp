// The button actions of the Word Art window. Each runs under the window's
// action handler with its own message and changes the window only once it
// has succeeded.

#include "wordart/ui/frmWordArt.h"

#include "wordart/ui/WordArtTexts.h"

#include "common/AppTitle.h"
#include "common/ui/WindowAction.h"

#include <gmr/Common.h>
#include <gmr/Create.h>
#include <platform/TextFile.h>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include <stdexcept>

namespace wordart {

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// A name that does not end in ".txt" (any case) after more than four
// characters gets ".TXT".
QString withTextExtension(const QString &name)
{
    if (name.size() > 4 && name.right(4).compare(QStringLiteral(".txt"), Qt::CaseInsensitive) == 0)
        return name;
    return name + QStringLiteral(".TXT");
}

} // namespace

void frmWordArt::Make()
{
    // Make yields to the event loop; a second press meanwhile waits its turn.
    if (making_)
        return;
    making_ = true;
    common::RunAction(ctx_.ui, this, {texts::makeFailed(), common::ErrorTitle(), MsgIcon::Warning},
                      [this] { makeArt(); });
    making_ = false;
}

void frmWordArt::makeArt()
{
    const QString old = display_;
    gmr::shared<gmr::Common>().DoEventsE();
    const QString input = c_.textWZInput->text();
    const platform::TextFont font = WordArtFont(WZTempPicBox, input, ctx_.settings.gDisplayFont);
    if (!font.drawable()) {
        ctx_.ui.messageBox(this, texts::noFontDraws(platform::DescribeCharacters(font.missing)),
                           common::InformationTitle(), MsgIcon::Information, MsgButtons::Ok);
        c_.lblWZStatus->clear();
        return;
    }
    WZGrid grid;
    RenderWordArtGrid(WZTempPicBox, input, grid, ctx_.settings.gDisplayFont);
    grid_ = std::move(grid);
    c_.lblWZStatus->setText(font.fallback.isEmpty() ? QString()
                                                    : texts::drawnInFallback(WZTempPicBox.fontName(), font.fallback));
    const std::optional<QString> art = ComposeWordArt(grid_, input, static_cast<WordArtEffect>(WZFindActEffect()),
                                                      c_.textWZbjFront->text(), c_.textWZbjBack->text(), cycle_);
    if (!art) {
        ctx_.ui.messageBox(this, texts::emptyCycle(), common::InformationTitle(), MsgIcon::Error, MsgButtons::Ok);
        c_.textWZLoop->setFocus();
        return;
    }
    showDisplay(JoinWordArt(old, *art, joint_));
    unsaved_ = true;
}

void frmWordArt::ChooseFont()
{
    common::RunAction(ctx_.ui, this, {texts::fontListFailed(), common::ErrorTitle(), MsgIcon::Warning}, [this] {
        platform::FontChoice initial;
        initial.name = c_.textWZFontName->text().trimmed();
        initial.size = c_.WZFontSizeScroll->value() / 2.0;
        initial.bold = c_.chkWZFontB->isChecked();
        initial.italic = c_.chkWZFontI->isChecked();
        const std::optional<platform::FontChoice> choice = ctx_.ui.chooseFont(this, initial);
        if (!choice)
            return;
        // The dialog's size is not taken: the size bar sets it.
        c_.textWZFontName->setText(choice->name.trimmed());
        c_.chkWZFontB->setChecked(choice->bold);
        c_.chkWZFontI->setChecked(choice->italic);
    });
}

void frmWordArt::Save()
{
    common::RunAction(ctx_.ui, this, {texts::saveFailed(), common::ErrorTitle(), MsgIcon::Warning},
                      [this] { static_cast<void>(saveArt()); });
}

bool frmWordArt::SaveBeforeClose()
{
    if (!unsaved_)
        return true;
    const MsgAnswer answer = ctx_.ui.question(this, texts::saveBeforeClose(), common::InformationTitle(),
                                              MsgIcon::Question, MsgButtons::YesNoCancel, MsgAnswer::Yes);
    if (answer == MsgAnswer::No)
        return true;
    if (answer != MsgAnswer::Yes)
        return false;
    bool saved = false;
    common::RunAction(ctx_.ui, this, {texts::saveFailed(), common::ErrorTitle(), MsgIcon::Warning},
                      [this, &saved] { saved = saveArt(); });
    return saved;
}

bool frmWordArt::saveArt()
{
    const std::optional<QString> answer = ctx_.ui.saveFile(this, texts::saveTitle(), texts::saveFilter(), QString());
    const QString trimmed = answer.value_or(QString()).trimmed();
    if (trimmed.isEmpty())
        return false;
    if (!gmr::shared<gmr::Common>().AvailFile(trimmed)) {
        ctx_.ui.messageBox(this, texts::invalidPath(), common::InformationTitle(), MsgIcon::Information,
                           MsgButtons::Ok);
        return false;
    }
    const QString name = withTextExtension(trimmed);
    if (QFileInfo::exists(name) && ctx_.ui.messageBox(this, texts::overwrite(name), common::InformationTitle(),
                                                      MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return false;
    // A new file renamed over the old one: a failed save leaves the old
    // file whole.
    if (!platform::TextFile::writeAtomically(name, display_))
        throw std::runtime_error("the art could not be written");
    unsaved_ = false;
    return true;
}

void frmWordArt::Clear()
{
    common::RunAction(ctx_.ui, this, {texts::clearFailed(), common::ErrorTitle(), MsgIcon::Warning}, [this] {
        if (ctx_.ui.messageBox(this, texts::clearQuestion(), common::InformationTitle(), MsgIcon::Question,
                               MsgButtons::YesNo) == MsgAnswer::Yes) {
            showDisplay(QString());
            unsaved_ = false;
        }
    });
}

// The art goes to the program as its one argument, never through a shell,
// so quotes, semicolons and line breaks in it reach the program unchanged.
void frmWordArt::Spacefold()
{
    common::RunAction(ctx_.ui, this, {texts::startFailed(), common::InformationTitle(), MsgIcon::Information}, [this] {
        const QString program = ctx_.settings.gAddInPath + QStringLiteral("/") + texts::spacefoldProgram();
        if (!QFileInfo(program).isFile()) {
            ctx_.ui.messageBox(this, texts::notInstalled(program), common::InformationTitle(), MsgIcon::Information,
                               MsgButtons::Ok);
            return;
        }
        if (!ctx_.shell.startProgram(program, {display_}, QString()))
            throw std::runtime_error("the add-in could not be started");
    });
}

} // namespace wordart
