#pragma once

// Every message box, question, input box and common dialog of the program
// goes through Ui, so tests can script the answers.

#include <platform/Export.h>

#include <QString>
class QWidget;

#include <memory>
#include <optional>

namespace platform {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct FontChoice {
    QString name;
    double size = 9; // points
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontChoice &, const FontChoice &) = default;
};

class PLATFORM_EXPORT Ui {
public:
    virtual ~Ui();

    // Enter gives the platform's usual answer (the first button).
    virtual MsgAnswer messageBox(QWidget *parent, const QString &text, const QString &title, MsgIcon icon,
                                 MsgButtons buttons) = 0;
    // A message box whose Enter answer is defaultAnswer: No where Yes
    // destroys something, Cancel where a slip would lose work. A Ui without
    // buttons to focus answers as messageBox does.
    virtual MsgAnswer question(QWidget *parent, const QString &text, const QString &title, MsgIcon icon,
                               MsgButtons buttons, MsgAnswer defaultAnswer);
    // nullopt when cancelled.
    virtual std::optional<QString> inputBox(QWidget *parent, const QString &prompt, const QString &title,
                                            const QString &defaultText) = 0;
    // vbFilter is "Description|patterns|Description|patterns..." as the
    // windows give it, e.g. "HTML File(*.html;*.htm)|*.html;*.htm".
    virtual std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &vbFilter,
                                            const QString &initialFile) = 0;
    virtual std::optional<QString> saveFile(QWidget *parent, const QString &title, const QString &vbFilter,
                                            const QString &initialFile) = 0;
    virtual std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial) = 0;
    // Colours are 0x00BBGGRR.
    virtual std::optional<int> chooseColor(QWidget *parent, int initialColor) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> browseForFolder(QWidget *parent, const QString &prompt) = 0;
    // The same, opened on startFolder when that folder exists.
    virtual std::optional<QString> browseForFolderFrom(QWidget *parent, const QString &prompt,
                                                       const QString &startFolder);

    // The service every window uses. The program installs a QtUi at start;
    // until something is installed, messages go to stderr and questions are
    // answered as cancelled.
    static Ui &instance();
    // Takes ownership; returns the previous one. nullptr restores the
    // headless default.
    static std::unique_ptr<Ui> install(std::unique_ptr<Ui> ui);
};

// "*.JPG;*.BMP|*.jpg;*.bmp" -> Qt name filters ("*.JPG;*.BMP (*.jpg *.bmp)").
PLATFORM_EXPORT QStringList qtFiltersFromVb(const QString &vbFilter);

} // namespace platform
