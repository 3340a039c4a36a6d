/*
 * Answers every dialog without asking. Yes/no questions get Yes, and plain messages are stored and
 * acknowledged with Ok. Every input box and picker returns nothing, so no value is ever chosen.
 */
#include "ConsoleUi.h"

namespace convert {

platform::MsgAnswer ConsoleUi::messageBox(QWidget *, const QString &text, const QString &, platform::MsgIcon,
                                          platform::MsgButtons buttons)
{
    // A question is answered before anything is stored, so lastMessage() only ever holds plain
    // messages.
    if (buttons == platform::MsgButtons::YesNo || buttons == platform::MsgButtons::YesNoCancel)
        return platform::MsgAnswer::Yes;
    // Each message replaces the one before, so only the last is kept.
    lastMessage_ = text;
    return platform::MsgAnswer::Ok;
}

std::optional<QString> ConsoleUi::inputBox(QWidget *, const QString &, const QString &, const QString &)
{
    // No text is entered: the prompt, title and default are ignored.
    return std::nullopt;
}

std::optional<QString> ConsoleUi::openFile(QWidget *, const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<QString> ConsoleUi::saveFile(QWidget *, const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<platform::FontChoice> ConsoleUi::chooseFont(QWidget *, const platform::FontChoice &)
{
    // The font passed in is not echoed back; no choice is made.
    return std::nullopt;
}

std::optional<int> ConsoleUi::chooseColor(QWidget *, int)
{
    return std::nullopt;
}

std::optional<QString> ConsoleUi::browseForFolder(QWidget *, const QString &)
{
    return std::nullopt;
}

} // namespace convert
