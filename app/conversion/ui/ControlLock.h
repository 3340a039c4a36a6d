#pragma once

// Disables controls for the time of a run and gives each back the state it
// had, so that a style which keeps the char mode locked (TXT) stays that
// way.

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <utility>
#include <vector>

namespace conversion {

class ControlLock {
public:
    explicit ControlLock(const std::vector<QWidget *> &widgets)
    {
        for (QWidget *w : widgets) {
            saved_.emplace_back(w, w->isEnabled());
            w->setEnabled(false);
        }
    }
    ControlLock(std::initializer_list<QWidget *> widgets) : ControlLock(std::vector<QWidget *>(widgets)) {}
    ~ControlLock()
    {
        for (const auto &[w, enabled] : saved_)
            if (w)
                w->setEnabled(enabled);
    }
    ControlLock(const ControlLock &) = delete;
    ControlLock &operator=(const ControlLock &) = delete;

private:
    std::vector<std::pair<QPointer<QWidget>, bool>> saved_;
};

} // namespace conversion
