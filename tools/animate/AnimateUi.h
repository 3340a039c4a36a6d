#pragma once

// The Ui of a run without a window: the only question a page run asks is
// whether to stop, and it is asked only after an interrupt, so the answer
// is Yes. Nothing else is ever shown.

#include <platform/Ui.h>

namespace animate {

class AnimateUi : public platform::Ui {
public:
    platform::MsgAnswer messageBox(QWidget *, const QString &, const QString &, platform::MsgIcon,
                                   platform::MsgButtons buttons) override
    {
        return buttons == platform::MsgButtons::Ok ? platform::MsgAnswer::Ok : platform::MsgAnswer::Yes;
    }
    std::optional<QString> inputBox(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFile(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> saveFile(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<platform::FontChoice> chooseFont(QWidget *, const platform::FontChoice &) override
    {
        return std::nullopt;
    }
    std::optional<int> chooseColor(QWidget *, int) override { return std::nullopt; }
    std::optional<QString> browseForFolder(QWidget *, const QString &) override { return std::nullopt; }
};

} // namespace animate
