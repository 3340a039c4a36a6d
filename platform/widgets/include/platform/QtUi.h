#pragma once

#include <platform/Ui.h>

namespace platform {

// The real dialogs.
class PLATFORM_EXPORT QtUi : public Ui {
public:
    MsgAnswer messageBox(QWidget *parent, const QString &text, const QString &title, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<QString> inputBox(QWidget *parent, const QString &prompt, const QString &title,
                                    const QString &defaultText) override;
    std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &vbFilter,
                                    const QString &initialFile) override;
    std::optional<QString> saveFile(QWidget *parent, const QString &title, const QString &vbFilter,
                                    const QString &initialFile) override;
    std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial) override;
    std::optional<int> chooseColor(QWidget *parent, int initialColor) override;
    std::optional<QString> browseForFolder(QWidget *parent, const QString &prompt) override;
};

} // namespace platform
