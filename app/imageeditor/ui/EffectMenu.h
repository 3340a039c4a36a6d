#pragma once

// The editor's effects pop-up menu MenuEffect ("Effect"): every entry with
// its object name (eRed, eGray, eMA, ...), caption and the effect it runs.
// Hidden entries exist but are not shown.

#include "imageeditor/engine/Effect.h"

#include <functional>

class QMenu;
class QWidget;

namespace imageeditor {

struct EffectCall {
    bool special = false; // ApplySpecialEffect rather than ApplyEffect
    Effect effect = Effect::DrawNothing;
};

QMenu *BuildEffectMenu(QWidget *parent, const std::function<void(const EffectCall &)> &run);

} // namespace imageeditor
