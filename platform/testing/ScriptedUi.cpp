/*
 * A Ui for tests that answers each dialog from a queue of scripted answers, in order. Builder
 * calls such as answer() or folder() push an entry tagged with its dialog kind. Each dialog call
 * records what it was asked in calls_, and take() then pops the front entry if its kind matches. A
 * mismatch or an empty queue records a non-fatal test failure and the dialog returns its cancel
 * value, so the code under test keeps running but the test still fails.
 */
#include <platform/testing/ScriptedUi.h>

#include <gtest/gtest.h>

namespace platform::testing {

namespace {
const char *kindName(UiCallKind kind)
{
    switch (kind) {
    case UiCallKind::MessageBox:
        return "message box";
    case UiCallKind::InputBox:
        return "input box";
    case UiCallKind::OpenFile:
        return "open-file dialog";
    case UiCallKind::SaveFile:
        return "save-file dialog";
    case UiCallKind::Font:
        return "font dialog";
    case UiCallKind::Color:
        return "colour dialog";
    case UiCallKind::Folder:
        return "folder browser";
    }
    return "?";
}

// This is the answer returned when take() fails: Ok for an Ok-only box, No for YesNo, and Cancel
// for boxes that have a Cancel button.
MsgAnswer cancelAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::OkCancel:
        return MsgAnswer::Cancel;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Cancel;
    }
    return MsgAnswer::Cancel;
}
} // namespace

ScriptedUi *ScriptedUi::installNew()
{
    auto ui = std::make_unique<ScriptedUi>();
    ScriptedUi *raw = ui.get();
    Ui::install(std::move(ui));
    return raw;
}

// Each builder returns *this, so answers chain in the order the dialogs will come, for example
// ui.answer(MsgAnswer::Yes).input("x").
ScriptedUi &ScriptedUi::answer(MsgAnswer answer)
{
    script_.push_back({UiCallKind::MessageBox, answer});
    return *this;
}
ScriptedUi &ScriptedUi::input(std::optional<QString> text)
{
    script_.push_back({UiCallKind::InputBox, std::move(text)});
    return *this;
}
ScriptedUi &ScriptedUi::openFile(std::optional<QString> path)
{
    script_.push_back({UiCallKind::OpenFile, std::move(path)});
    return *this;
}
ScriptedUi &ScriptedUi::saveFile(std::optional<QString> path)
{
    script_.push_back({UiCallKind::SaveFile, std::move(path)});
    return *this;
}
ScriptedUi &ScriptedUi::font(std::optional<FontChoice> choice)
{
    script_.push_back({UiCallKind::Font, std::move(choice)});
    return *this;
}
ScriptedUi &ScriptedUi::color(std::optional<int> color)
{
    script_.push_back({UiCallKind::Color, color});
    return *this;
}
ScriptedUi &ScriptedUi::folder(std::optional<QString> path)
{
    script_.push_back({UiCallKind::Folder, std::move(path)});
    return *this;
}

// Returns only message boxes, in call order, including any that got no scripted answer.
std::vector<UiCall> ScriptedUi::messages() const
{
    std::vector<UiCall> out;
    for (const UiCall &call : calls_)
        if (call.kind == UiCallKind::MessageBox)
            out.push_back(call);
    return out;
}

bool ScriptedUi::take(UiCallKind kind, const UiCall &call)
{
    // The call is recorded before the check, so calls_ also lists dialogs that failed the test.
    calls_.push_back(call);
    if (script_.empty() || script_.front().kind != kind) {
        ADD_FAILURE() << "Unexpected " << kindName(kind) << ": \"" << call.text.toStdString() << "\" (title \""
                      << call.title.toStdString() << "\")"
                      << (script_.empty() ? std::string(", nothing scripted")
                                          : std::string(", scripted next: ") + kindName(script_.front().kind));
        return false;
    }
    // The entry is copied out before popping. Callers read the answer from taken_, whose value
    // type matches the kind because each builder pairs one kind with one type.
    taken_ = script_.front();
    script_.pop_front();
    return true;
}

MsgAnswer ScriptedUi::messageBox(QWidget *parent, const QString &text, const QString &title, MsgIcon icon,
                                 MsgButtons buttons)
{
    // messageBox stores no default answer and question stores the one it was given, so tests can
    // tell the two calls apart through calls_.
    return answerMessage({UiCallKind::MessageBox, parent, text, title, {}, {}, icon, buttons, {}, 0, std::nullopt});
}

MsgAnswer ScriptedUi::question(QWidget *parent, const QString &text, const QString &title, MsgIcon icon,
                               MsgButtons buttons, MsgAnswer defaultAnswer)
{
    return answerMessage({UiCallKind::MessageBox, parent, text, title, {}, {}, icon, buttons, {}, 0, defaultAnswer});
}

// Even when take fails, the result is an answer that is valid for the buttons shown.
MsgAnswer ScriptedUi::answerMessage(const UiCall &call)
{
    if (!take(UiCallKind::MessageBox, call))
        return cancelAnswer(call.buttons);
    return std::get<MsgAnswer>(taken_.value);
}

std::optional<QString> ScriptedUi::inputBox(QWidget *parent, const QString &prompt, const QString &title,
                                            const QString &defaultText)
{
    // The prompt goes in the text field and the default text in the first extra string; the open
    // and save dialogs instead put their title in text and their filter in that string.
    UiCall call{UiCallKind::InputBox, parent, prompt, title, defaultText, {}, MsgIcon::None,
                MsgButtons::OkCancel, {},     0,      {}};
    if (!take(UiCallKind::InputBox, call))
        return std::nullopt;
    return std::get<std::optional<QString>>(taken_.value);
}

std::optional<QString> ScriptedUi::openFile(QWidget *parent, const QString &title, const QString &vbFilter,
                                            const QString &initialFile)
{
    UiCall call{UiCallKind::OpenFile, parent, title, {}, vbFilter, initialFile, MsgIcon::None,
                MsgButtons::OkCancel, {},     0,     {}};
    if (!take(UiCallKind::OpenFile, call))
        return std::nullopt;
    return std::get<std::optional<QString>>(taken_.value);
}

std::optional<QString> ScriptedUi::saveFile(QWidget *parent, const QString &title, const QString &vbFilter,
                                            const QString &initialFile)
{
    UiCall call{UiCallKind::SaveFile, parent, title, {}, vbFilter, initialFile, MsgIcon::None,
                MsgButtons::OkCancel, {},     0,     {}};
    if (!take(UiCallKind::SaveFile, call))
        return std::nullopt;
    return std::get<std::optional<QString>>(taken_.value);
}

std::optional<FontChoice> ScriptedUi::chooseFont(QWidget *parent, const FontChoice &initial)
{
    UiCall call{UiCallKind::Font, parent, {}, {}, {}, {}, MsgIcon::None, MsgButtons::OkCancel, initial, 0, {}};
    if (!take(UiCallKind::Font, call))
        return std::nullopt;
    return std::get<std::optional<FontChoice>>(taken_.value);
}

std::optional<int> ScriptedUi::chooseColor(QWidget *parent, int initialColor)
{
    // Font and colour calls record their starting value in the font and colour fields, and the
    // strings stay empty.
    UiCall call{UiCallKind::Color, parent, {}, {}, {}, {}, MsgIcon::None, MsgButtons::OkCancel, {}, initialColor, {}};
    if (!take(UiCallKind::Color, call))
        return std::nullopt;
    return std::get<std::optional<int>>(taken_.value);
}

std::optional<QString> ScriptedUi::browseForFolder(QWidget *parent, const QString &prompt)
{
    // Both folder calls share answerFolder. The plain one leaves the start folder empty, so calls_
    // shows which of the two was used.
    return answerFolder(
        {UiCallKind::Folder, parent, prompt, {}, {}, {}, MsgIcon::None, MsgButtons::OkCancel, {}, 0, {}});
}

std::optional<QString> ScriptedUi::browseForFolderFrom(QWidget *parent, const QString &prompt,
                                                       const QString &startFolder)
{
    return answerFolder(
        {UiCallKind::Folder, parent, prompt, {}, startFolder, {}, MsgIcon::None, MsgButtons::OkCancel, {}, 0, {}});
}

std::optional<QString> ScriptedUi::answerFolder(const UiCall &call)
{
    if (!take(UiCallKind::Folder, call))
        return std::nullopt;
    return std::get<std::optional<QString>>(taken_.value);
}

} // namespace platform::testing
