#pragma once

// The Ui of a program without windows (the tools, the fuzz targets, and
// every program until it installs its own): nothing ever waits for an
// answer nobody can give.

#include <platform/Ui.h>

namespace platform {

class PLATFORM_EXPORT HeadlessUi : public Ui {
public:
    // Declined: Cancel or No (the safe answer when nobody is asked).
    // Accepted: Yes, for a run that asks only to confirm what the user
    // already chose (a tool's stop after an interrupt).
    enum class Questions { Declined, Accepted };
    // ToStderr: "title: text" on standard error. Kept: only lastMessage(),
    // for a caller that reports in its own words.
    enum class Messages { ToStderr, Kept };

    explicit HeadlessUi(Questions questions = Questions::Declined, Messages messages = Messages::ToStderr);

    // The text of the last message box, question or not.
    QString lastMessage() const { return lastMessage_; }

    MsgAnswer messageBox(QWidget *parent, const QString &text, const QString &title, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<QString> inputBox(QWidget *, const QString &, const QString &, const QString &) override;
    std::optional<QString> openFile(QWidget *, const QString &, const QString &, const QString &) override;
    std::optional<QString> saveFile(QWidget *, const QString &, const QString &, const QString &) override;
    std::optional<FontChoice> chooseFont(QWidget *, const FontChoice &) override;
    std::optional<int> chooseColor(QWidget *, int) override;
    std::optional<QString> browseForFolder(QWidget *, const QString &) override;

private:
    Questions questions_;
    Messages messages_;
    QString lastMessage_;
};

} // namespace platform
