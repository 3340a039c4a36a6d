#pragma once

// The Ui of a run without a window: messages are kept for the one line the
// tool prints at the end, and the stop question is answered Yes (it is only
// asked after an interrupt).

#include <platform/Ui.h>

namespace convert {

class ConsoleUi : public platform::Ui {
public:
    QString lastMessage() const { return lastMessage_; }

    platform::MsgAnswer messageBox(QWidget *parent, const QString &text, const QString &title,
                                   platform::MsgIcon icon, platform::MsgButtons buttons) override;
    std::optional<QString> inputBox(QWidget *, const QString &, const QString &, const QString &) override;
    std::optional<QString> openFile(QWidget *, const QString &, const QString &, const QString &) override;
    std::optional<QString> saveFile(QWidget *, const QString &, const QString &, const QString &) override;
    std::optional<platform::FontChoice> chooseFont(QWidget *, const platform::FontChoice &) override;
    std::optional<int> chooseColor(QWidget *, int) override;
    std::optional<QString> browseForFolder(QWidget *, const QString &) override;

private:
    QString lastMessage_;
};

} // namespace convert
