/*
 * Builds the Effect menu from tables of entries, each becoming one named action whose trigger
 * calls the given run callback with an EffectCall. Special entries set the call's first field to
 * true and Plain ones leave it false. Inert entries get an action with no connection. Hidden
 * entries are still created and named, but not shown. Submenus group the light and quality
 * entries.
 */
#include "imageeditor/ui/EffectMenu.h"

#include <QCoreApplication>
#include <QMenu>

namespace imageeditor {

namespace {

enum class Kind { Plain, Special, Inert };

// One menu row: object name, untranslated caption, how it runs, the effect it passes and whether
// it starts hidden.
struct Entry {
    const char *name;
    const char *caption;
    Kind kind;
    Effect effect;
    bool hidden;
};

void addEntry(QMenu *menu, const Entry &e, const std::function<void(const EffectCall &)> &run)
{
    // Captions are kept as QT_TRANSLATE_NOOP markers and translated here in the same "frmImgEdit"
    // context they were marked with, so a missing translation keeps the English text.
    QAction *action = menu->addAction(QCoreApplication::translate("frmImgEdit", e.caption));
    action->setObjectName(QString::fromLatin1(e.name));
    action->setVisible(!e.hidden);
    if (e.kind == Kind::Inert)
        return;
    const EffectCall call{e.kind == Kind::Special, e.effect};
    // The callback and call are copied into the lambda. With the menu as context object, the
    // connection is dropped when the menu is destroyed.
    QObject::connect(action, &QAction::triggered, menu, [run, call] { run(call); });
}

QMenu *addSubmenu(QMenu *menu, const char *name, const char *caption)
{
    QMenu *sub = menu->addMenu(QCoreApplication::translate("frmImgEdit", caption));
    sub->setObjectName(QString::fromLatin1(name));
    // The submenu and its action in the parent menu share one object name.
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    return sub;
}

} // namespace

QMenu *BuildEffectMenu(QWidget *parent, const std::function<void(const EffectCall &)> &run)
{
    // The parent takes ownership of the menu through QObject parenting; with a null parent, the
    // caller must delete it.
    auto *menu = new QMenu(QCoreApplication::translate("frmImgEdit", "Effect"), parent);
    menu->setObjectName(QStringLiteral("MenuEffect"));
    const auto add = [&](QMenu *to, std::initializer_list<Entry> entries) {
        for (const Entry &e : entries)
            addEntry(to, e, run);
    };
    add(menu, {{"eRed", QT_TRANSLATE_NOOP("frmImgEdit", "RGB Red"), Kind::Plain, Effect::Red, false},
               {"eGreen", QT_TRANSLATE_NOOP("frmImgEdit", "RGB Green"), Kind::Plain, Effect::Green, false},
               {"eBlue", QT_TRANSLATE_NOOP("frmImgEdit", "RGB Blue"), Kind::Plain, Effect::Blue, false}});
    menu->addSeparator();
    add(menu, {{"eGray", QT_TRANSLATE_NOOP("frmImgEdit", "Grayscale"), Kind::Plain, Effect::Gray, false},
               {"eInverse", QT_TRANSLATE_NOOP("frmImgEdit", "Inverse Color"), Kind::Plain, Effect::Inverse, false}});
    add(addSubmenu(menu, "eMA", QT_TRANSLATE_NOOP("frmImgEdit", "Light and Shade")),
        {{"eML", QT_TRANSLATE_NOOP("frmImgEdit", "Light"), Kind::Special, Effect::Light, false},
         {"eBA", QT_TRANSLATE_NOOP("frmImgEdit", "Shade"), Kind::Special, Effect::Shade, false}});
    menu->addSeparator();
    add(menu, {{"eRH", QT_TRANSLATE_NOOP("frmImgEdit", "Soften"), Kind::Special, Effect::Soften, false},
               {"eRuiHua", QT_TRANSLATE_NOOP("frmImgEdit", "Sharpen"), Kind::Special, Effect::Sharpen, false},
               {"eFD", QT_TRANSLATE_NOOP("frmImgEdit", "Rilievo"), Kind::Special, Effect::Relief, false},
               {"eYH", QT_TRANSLATE_NOOP("frmImgEdit", "Canvas"), Kind::Special, Effect::Canvas, false},
               {"eMK", QT_TRANSLATE_NOOP("frmImgEdit", "Woodcut"), Kind::Special, Effect::Woodcut, false},
               {"eTM", QT_TRANSLATE_NOOP("frmImgEdit", "Transparence"), Kind::Plain, Effect::Transparence, true},
               {"eWH", QT_TRANSLATE_NOOP("frmImgEdit", "Atomization"), Kind::Plain, Effect::Atomization, true},
               {"eDG", QT_TRANSLATE_NOOP("frmImgEdit", "Lamplight"), Kind::Special, Effect::Lamplight, true},
               {"eMSK", QT_TRANSLATE_NOOP("frmImgEdit", "Mosaic"), Kind::Special, Effect::Mosaic, false},
               {"eZW", QT_TRANSLATE_NOOP("frmImgEdit", "Wrinkle"), Kind::Inert, Effect::DrawNothing, true}});
    menu->addSeparator();
    add(addSubmenu(menu, "eFBL", QT_TRANSLATE_NOOP("frmImgEdit", "Quality")),
        {{"eFBL50", QT_TRANSLATE_NOOP("frmImgEdit", "Become 1/2"), Kind::Special, Effect::QualityHalf, false},
         {"eFBL33", QT_TRANSLATE_NOOP("frmImgEdit", "Become 1/3"), Kind::Special, Effect::QualityThird, false},
         {"eFBL20", QT_TRANSLATE_NOOP("frmImgEdit", "Become 1/5"), Kind::Special, Effect::QualityFifth, false}});
    return menu;
}

} // namespace imageeditor
