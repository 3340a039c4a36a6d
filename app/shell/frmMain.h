#pragma once

// The main window: a banner with the top buttons, a bar of module buttons
// on the left and a client area that shows one module window at a time,
// filling it; the others are hidden and keep their state. The window can
// be resized and maximised; the client area takes what it gains.

#include "common/ui/ModuleRegistry.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <map>

class QGridLayout;
class QNetworkAccessManager;
class QPushButton;
class QToolButton;

namespace common {
class GrowLayout;
}

namespace shell {

class frmMain : public QWidget {
    Q_OBJECT

public:
    // Pixels at 96 dpi of the twips the layout was designed in: the default
    // size, and the smallest the window can be.
    static constexpr int kWidth = 731;        // 10965
    static constexpr int kHeight = 537;       // 8050
    static constexpr int kBannerHeight = 112; // 1680
    static constexpr int kLeftBarWidth = 172; // 2580
    static constexpr int kBottomHeight = 14;  // 210
    static constexpr int kModuleWidth = 549;  // 8235
    static constexpr int kMinRightWidth = 1;  // 15

    // services: what the main window and its dialogs talk through.
    explicit frmMain(common::ModuleContext &services, QWidget *parent = nullptr);
    ~frmMain() override;

    // Presses the button of Index and shows its module window alone, filling
    // the client area from its top left corner (one of a fixed size keeps
    // its size there), hiding the others; an index without a window shows
    // nothing and keeps gCurrentModule.
    void ShowChildWindow(std::int16_t Index);

    // Takes a module window created at start-up.
    void addModuleWindow(common::ModuleKind kind, common::ModuleWindow window);
    // nullptr when the module has no window.
    QWidget *moduleWindow(common::ModuleKind kind) const;
    QWidget *clientArea() const { return clientArea_; }
    // The application's HTTP client; the Options window gives it the proxy.
    QNetworkAccessManager *Inet() const { return inet_; }

    // What the buttons do. Copy and Add to MyFavorite take the selection of
    // the art view in front, or all its art when nothing is selected.
    void CopyToClipboard();
    void AddToFavorite();
    void ShowHelp();
    // The installed HTML help's first page; "" when it cannot be found.
    static QString HtmlHelpPage();
    // Where that page belongs, whether it is there or not.
    static QString HtmlHelpPlace();
    void ShowAbout();
    void ShowOptions();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct ModuleEntry {
        QPointer<QWidget> window;
        common::ArtTextView *artView = nullptr;
        std::function<void()> unload;
        std::function<bool()> confirmClose;
    };

    void buildBanner();
    void buildLeftBar();
    QToolButton *makePictureButton(QWidget *parent, const QString &name, const QString &picture, const QString &toolTip,
                                   const QRect &geometry);
    void layoutRegions();
    // The size and state of the last run, kept in the settings store.
    void restoreWindowSize();
    void saveWindowSize() const;
    common::ArtTextView *artViewAt(int index) const;
    // What Copy and Add to MyFavorite take from the module in front; ""
    // after telling the user there is nothing.
    QString artToTake();
    void closeModuleWindows();
    // Each module with unsaved work asks; false when one keeps the program open.
    bool modulesAgreeToClose();

    QWidget *topPBox_;
    QWidget *leftPBox_;
    common::GrowLayout *bannerLayout_ = nullptr;
    QGridLayout *modulesLayout_ = nullptr;
    QWidget *rightPBox_;
    QWidget *bottomPBox_;
    QWidget *clientArea_;
    std::array<QPushButton *, 10> leftBtn_{};
    common::ModuleContext ctx_;
    QNetworkAccessManager *inet_;
    std::map<common::ModuleKind, ModuleEntry> modules_;
    bool closing_ = false;
};

} // namespace shell
