#pragma once

// How the modules plug into the shell. Before Main runs, each module
// registers the factory that creates its window; the start-up calls the
// factories in the order of StartupSequence(), behind the splash. A module
// without a factory has no window: its left-bar button shows nothing.
//
// Before the add-in factory runs, the shell has set gAddInPath and created
// that folder; before the art library factory runs, it has set gArtLibPath
// and created that folder with its "MyFavor" subfolder.

#include "common/ModuleKind.h"
#include "common/ui/ModuleContext.h"

#include <QWidget>

#include <functional>

namespace common {

class ArtTextView;

struct ModuleWindow {
    // A window with a left-bar button becomes a borderless child of the main
    // window's client area; the image editor stays a window of its own,
    // owned by the main window. Either way the main window deletes it.
    QWidget *window = nullptr;
    // For the art library, Word Art and Free Draw: the view whose selected
    // text Copy to Clipboard and Add to MyFavorite take. Not owned; it must
    // live as long as the window.
    ArtTextView *artView = nullptr;
    // The window's unload routine, run when the main window closes; an
    // exception from it is ignored. Empty: the window is simply closed.
    std::function<void()> unload;
    // Asked before the program closes, before any window is closed: false
    // keeps the program open (the user cancelled, or wanted unsaved work
    // saved and that did not happen). Empty: nothing to ask.
    std::function<bool()> confirmClose;
};

// Creates the module's window (running its load routine). An exception
// stops the start-up with the start-up error message.
using ModuleFactory = std::function<ModuleWindow(ModuleContext &context)>;

class ModuleRegistry {
public:
    // Replaces an earlier factory of the same module.
    static void add(ModuleKind kind, ModuleFactory factory);
    static void remove(ModuleKind kind);
    static void clear();
    // nullptr when the module has none.
    static const ModuleFactory *find(ModuleKind kind);
};

} // namespace common
