#pragma once

// A Ui for tests: answers come from a script queued in the order the calls
// are expected; every call is recorded. A call that the script does not
// expect fails the running test and gets the cancel answer.

#include <platform/Ui.h>

#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace platform::testing {

enum class UiCallKind { MessageBox, InputBox, OpenFile, SaveFile, Font, Color, Folder };

struct UiCall {
    UiCallKind kind;
    QWidget *parent = nullptr;
    QString text;   // message text, prompt or dialog title
    QString title;  // message/input box title
    QString detail; // default text, filter, initial file or start folder
    QString initialFile;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    FontChoice font;
    int color = 0;
    // The answer Enter gives, for a question that names one.
    std::optional<MsgAnswer> defaultAnswer;
};

class ScriptedUi : public Ui {
public:
    // Installs a fresh ScriptedUi as the program's Ui and returns it; the Ui
    // service owns it until the next install.
    static ScriptedUi *installNew();

    ScriptedUi &answer(MsgAnswer answer);
    ScriptedUi &input(std::optional<QString> text);
    ScriptedUi &openFile(std::optional<QString> path);
    ScriptedUi &saveFile(std::optional<QString> path);
    ScriptedUi &font(std::optional<FontChoice> choice);
    ScriptedUi &color(std::optional<int> color);
    ScriptedUi &folder(std::optional<QString> path);

    const std::vector<UiCall> &calls() const { return calls_; }
    // The recorded message boxes only.
    std::vector<UiCall> messages() const;
    bool scriptUsedUp() const { return script_.empty(); }
    // Drops the answers not asked for (a test that checks the script itself).
    void discardScript() { script_.clear(); }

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

private:
    struct Answer {
        UiCallKind kind;
        std::variant<MsgAnswer, std::optional<QString>, std::optional<FontChoice>, std::optional<int>> value;
    };
    // Pops the next answer into taken_ when it is of the expected kind;
    // otherwise fails the test and returns false.
    bool take(UiCallKind kind, const UiCall &call);
    MsgAnswer answerMessage(const UiCall &call);
    std::optional<QString> answerFolder(const UiCall &call);

    std::deque<Answer> script_;
    std::vector<UiCall> calls_;
    Answer taken_{UiCallKind::MessageBox, MsgAnswer::Ok};
};

} // namespace platform::testing
