#include "imageeditor/ui/EffectMenu.h"

#include <QMenu>

namespace imageeditor {

namespace {

enum class Kind { Plain, Special, Inert };

struct Entry {
    const char *name;
    const char *caption;
    Kind kind;
    Effect effect;
    bool hidden;
};

void addEntry(QMenu *menu, const Entry &e, const std::function<void(const EffectCall &)> &run)
{
    QAction *action = menu->addAction(QString::fromLatin1(e.caption));
    action->setObjectName(QString::fromLatin1(e.name));
    action->setVisible(!e.hidden);
    if (e.kind == Kind::Inert)
        return;
    const EffectCall call{e.kind == Kind::Special, e.effect};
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
    add(menu, {{"eRed", "RGB Red", Kind::Plain, Effect::Red, false},
               {"eGreen", "RGB Green", Kind::Plain, Effect::Green, false},
               {"eBlue", "RGB Blue", Kind::Plain, Effect::Blue, false}});
    menu->addSeparator();
    add(menu, {{"eGray", "Grayscale", Kind::Plain, Effect::Gray, false},
               {"eInverse", "Inverse Color", Kind::Plain, Effect::Inverse, false}});
    add(addSubmenu(menu, "eMA", "Light and Shade"),
        {{"eML", "Light", Kind::Special, Effect::Light, false}, {"eBA", "Shade", Kind::Special, Effect::Shade, false}});
    menu->addSeparator();
    add(menu, {{"eRH", "Soften", Kind::Special, Effect::Soften, false},
               {"eRuiHua", "Sharpen", Kind::Special, Effect::Sharpen, false},
               {"eFD", "Rilievo", Kind::Special, Effect::Relief, false},
               {"eYH", "Canvas", Kind::Special, Effect::Canvas, false},
               {"eMK", "Woodcut", Kind::Special, Effect::Woodcut, false},
               {"eTM", "Transparence", Kind::Plain, Effect::Transparence, true},
               {"eWH", "Atomization", Kind::Plain, Effect::Atomization, true},
               {"eDG", "Lamplight", Kind::Special, Effect::Lamplight, true},
               {"eMSK", "Mosaic", Kind::Special, Effect::Mosaic, false},
               {"eZW", "Wrinkle", Kind::Inert, Effect::DrawNothing, true}});
    menu->addSeparator();
    add(addSubmenu(menu, "eFBL", "Quality"), {{"eFBL50", "Become 1/2", Kind::Special, Effect::QualityHalf, false},
                                              {"eFBL33", "Become 1/3", Kind::Special, Effect::QualityThird, false},
                                              {"eFBL20", "Become 1/5", Kind::Special, Effect::QualityFifth, false}});
    return menu;
}

} // namespace imageeditor
