/*
 * Answers user-interface requests without showing anything. Message boxes return a fixed answer
 * chosen by the Questions mode given at construction and may echo to stderr, while every other
 * dialog returns an empty optional, as if cancelled.
 */
#include <platform/HeadlessUi.h>

#include <cstdio>

namespace platform {

HeadlessUi::HeadlessUi(Questions questions, Messages messages) : questions_(questions), messages_(messages) {}

MsgAnswer HeadlessUi::messageBox(QWidget *, const QString &text, const QString &title, MsgIcon, MsgButtons buttons)
{
    // Stored whatever the Messages mode, so the text is kept even when nothing is printed.
    lastMessage_ = text;
    if (messages_ == Messages::ToStderr)
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
    const bool accept = questions_ == Questions::Accepted;
    switch (buttons) {
    // An Ok-only box answers Ok even when questions are not accepted.
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::OkCancel:
        return accept ? MsgAnswer::Ok : MsgAnswer::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return accept ? MsgAnswer::Yes : MsgAnswer::No;
    }
    // Reached only for a value outside the listed enumerators.
    return MsgAnswer::Cancel;
}

std::optional<QString> HeadlessUi::inputBox(QWidget *, const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<QString> HeadlessUi::openFile(QWidget *, const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<QString> HeadlessUi::saveFile(QWidget *, const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<FontChoice> HeadlessUi::chooseFont(QWidget *, const FontChoice &) { return std::nullopt; }

std::optional<int> HeadlessUi::chooseColor(QWidget *, int) { return std::nullopt; }

std::optional<QString> HeadlessUi::browseForFolder(QWidget *, const QString &) { return std::nullopt; }

} // namespace platform
