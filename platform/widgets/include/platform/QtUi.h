#pragma once

#include <platform/Ui.h>

class QFontMetrics;

namespace platform {

// The width a dialog needs for the window manager to show `title` whole in
// its title bar: an input box is as wide as its title, whatever the
// language.
PLATFORM_EXPORT int TitleRoomWidth(const QFontMetrics &metrics, const QString &title);

// The real dialogs.
class PLATFORM_EXPORT QtUi : public Ui {
public:
    MsgAnswer messageBox(QWidget *parent, const QString &text, const QString &title, MsgIcon icon,
                         MsgButtons buttons) override;
    MsgAnswer question(QWidget *parent, const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                       MsgAnswer defaultAnswer) override;
    std::optional<QString> inputBox(QWidget *parent, const QString &prompt, const QString &title,
                                    const QString &defaultText) override;
    std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &vbFilter,
                                    const QString &initialFile) override;
    std::optional<QString> saveFile(QWidget *parent, const QString &title, const QString &vbFilter,
                                    const QString &initialFile) override;
    std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial) override;
    std::optional<int> chooseColor(QWidget *parent, int initialColor) override;
    std::optional<QString> browseForFolder(QWidget *parent, const QString &prompt) override;
    std::optional<QString> browseForFolderFrom(QWidget *parent, const QString &prompt,
                                               const QString &startFolder) override;
};

// A save answer typed without an extension takes the extension of the
// chosen Qt filter ("artwork" + "Text File(*.txt) (*.txt)" -> "artwork.txt");
// an answer with one, or a filter without one ("*"), is kept as it is.
PLATFORM_EXPORT QString withFilterExtension(const QString &path, const QString &qtFilter);

} // namespace platform
