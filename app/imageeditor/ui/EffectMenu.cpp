#include "imageeditor/ui/EffectMenu.h"

#include <QMenu>

namespace imageeditor {

namespace {

enum class Kind { Plain, Special, Inert };

struct Entry {
    const char *name;
    const char *caption;
    Kind kind;
    const char *style;
    const char *extra;
    bool hidden;
};

void addEntry(QMenu *menu, const Entry &e, const std::function<void(const EffectCall &)> &run)
{
    QAction *action = menu->addAction(QString::fromLatin1(e.caption));
    action->setObjectName(QString::fromLatin1(e.name));
    action->setVisible(!e.hidden);
    if (e.kind == Kind::Inert)
        return;
    const EffectCall call{e.kind == Kind::Special, QString::fromLatin1(e.style), QString::fromLatin1(e.extra)};
    QObject::connect(action, &QAction::triggered, menu, [run, call] { run(call); });
}

QMenu *addSubmenu(QMenu *menu, const char *name, const char *caption)
{
    QMenu *sub = menu->addMenu(QString::fromLatin1(caption));
    sub->setObjectName(QString::fromLatin1(name));
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    return sub;
}

} // namespace

QMenu *BuildEffectMenu(QWidget *parent, const std::function<void(const EffectCall &)> &run)
{
    auto *menu = new QMenu(QStringLiteral("Effect"), parent);
    menu->setObjectName(QStringLiteral("MenuEffect"));
    const auto add = [&](QMenu *to, std::initializer_list<Entry> entries) {
        for (const Entry &e : entries)
            addEntry(to, e, run);
    };
    add(menu, {{"eRed", "RGB Red", Kind::Plain, "red", "", false},
               {"eGreen", "RGB Green", Kind::Plain, "green", "", false},
               {"eBlue", "RGB Blue", Kind::Plain, "blue", "", false}});
    menu->addSeparator();
    add(menu, {{"eGray", "Grayscale", Kind::Plain, "gray", "", false},
               {"eInverse", "Inverse Color", Kind::Plain, "inverse", "newmethod", false}});
    add(addSubmenu(menu, "eMA", "Light and Shade"), {{"eML", "Light", Kind::Special, "ml", "bright", false},
                                                     {"eBA", "Shade", Kind::Special, "ml", "dark", false}});
    menu->addSeparator();
    add(menu, {{"eRH", "Soften", Kind::Special, "rh", "", false},
               {"eRuiHua", "Sharpen", Kind::Special, "ruihua", "", false},
               {"eFD", "Rilievo", Kind::Special, "fd", "", false},
               {"eYH", "Canvas", Kind::Special, "yh", "", false},
               {"eMK", "Woodcut", Kind::Special, "mk", "", false},
               {"eTM", "Transparence", Kind::Plain, "tm", "newmethod", true},
               {"eWH", "Atomization", Kind::Plain, "wh", "newmethod", true},
               {"eDG", "Lamplight", Kind::Special, "dg", "", true},
               {"eMSK", "Mosaic", Kind::Special, "msk", "", false},
               {"eZW", "Wrinkle", Kind::Inert, "", "", true}});
    menu->addSeparator();
    add(addSubmenu(menu, "eFBL", "Quality"), {{"eFBL50", "Become 1/2", Kind::Special, "fbl", "1/2", false},
                                              {"eFBL33", "Become 1/3", Kind::Special, "fbl", "1/3", false},
                                              {"eFBL20", "Become 1/5", Kind::Special, "fbl", "1/5", false}});
    return menu;
}

} // namespace imageeditor
