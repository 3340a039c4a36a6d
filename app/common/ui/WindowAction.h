#pragma once

// Every user action of a window runs under RunAction: an unexpected failure
// shows the action's fixed message instead of reaching the event loop. Each
// action restores what it changed on the way out, so the window stays as it
// was.

#include <platform/Ui.h>

#include <QString>

#include <functional>

class QWidget;

namespace common {

struct ActionFailure {
    QString text;
    QString title;
    platform::MsgIcon icon = platform::MsgIcon::Information;
};

void RunAction(platform::Ui &ui, QWidget *parent, const ActionFailure &failure, const std::function<void()> &action);

} // namespace common
