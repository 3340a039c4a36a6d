/*
 * Places every Add-In Manager control at a fixed spot in the design size, with the list column on
 * the left and two frames on the right, and tells the grow layout how each control moves. Both
 * frames are built by frame(), which stacks four labelled rows and a pair of buttons and hands the
 * widgets back for BuildAddInControls to store in AddInControls.
 */
#include "addins/ui/AddInControls.h"

#include "addins/ui/AddInTexts.h"

#include "common/ui/GrowLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace addins {

namespace {
// 270 is the list's left edge 8 plus its width 254 plus an 8 gap; at width 271 the right column
// ends at 541, 8 short of the 549-wide window.
constexpr int kRight = 270; // left edge of the right column
constexpr int kRightWidth = 271;
constexpr int kFrameHeight = 156;
constexpr int kLabelWidth = 78;
constexpr int kBoxLeft = 90;
constexpr int kBoxWidth = 171;
constexpr int kRowHeight = 22;
constexpr int kBrowseWidth = 26;

QPushButton *button(QWidget *parent, const QString &text, const QRect &place,
                    common::Follow how = common::follow::Stay)
{
    return common::Place(new QPushButton(text, parent), place, how);
}

// One "Label: box" row of a frame; the Path row leaves room for its
// browse button.
QLineEdit *row(QGroupBox *frame, const QString &caption, int top, bool withBrowse)
{
    auto *label = new QLabel(caption, frame);
    common::Place(label, {10, top, kLabelWidth, kRowHeight});
    auto *box = common::Place(new QLineEdit(frame),
                              {kBoxLeft, top, withBrowse ? kBoxWidth - kBrowseWidth - 4 : kBoxWidth, kRowHeight});
    // The buddy lets the label pass keyboard focus to its box.
    label->setBuddy(box);
    return box;
}

struct FrameParts {
    QLineEdit *name, *version, *path, *description;
    QPushButton *browse, *first, *second;
};

FrameParts frame(QGroupBox *box, const QString &first, const QString &second)
{
    FrameParts p{};
    p.name = row(box, texts::NameLabel(), 14, false);
    p.version = row(box, texts::VersionLabel(), 42, false);
    p.path = row(box, texts::PathLabel(), 70, true);
    p.browse =
        button(box, QStringLiteral("..."), QRect(kBoxLeft + kBoxWidth - kBrowseWidth, 70, kBrowseWidth, kRowHeight));
    p.description = row(box, texts::DescriptionLabel(), 98, false);
    // Rows sit 28 apart, from 14 to 98; the buttons at 126 and 24 high end at 150, inside the
    // 156-high frame, and the second one (179 + 82) also ends at 261.
    p.first = button(box, first, QRect(kBoxLeft, 126, 82, 24));
    p.second = button(box, second, QRect(kBoxLeft + 89, 126, 82, 24));
    return p;
}
} // namespace

void BuildAddInControls(QWidget &window, AddInControls &c)
{
    // The list is the work here: it takes the room the window gains, and
    // the two frames keep to the right edge.
    c.lblCJ0 = common::Place(new QLabel(texts::ListCaption(), &window), {8, 8, 254, 18}, common::follow::Wider);
    c.lstCJ = common::Place(new QListWidget(&window), {8, 28, 254, 306}, common::follow::Fill);
    c.lstCJ->setObjectName(QStringLiteral("lstCJ"));
    c.btnCJ[0] = button(&window, texts::RunCaption(), QRect(8, 342, 120, 28), common::follow::Down);
    c.btnCJ[5] = button(&window, texts::UninstallCaption(), QRect(142, 342, 120, 28), common::follow::Down);

    c.chkCJ[0] = common::Place(new QRadioButton(texts::EditModeCaption(), &window), {kRight, 6, kRightWidth, 20},
                               common::follow::Right);
    c.Frame[0] = common::Place(new QGroupBox(&window), {kRight, 26, kRightWidth, kFrameHeight}, common::follow::Right);
    const FrameParts edit = frame(c.Frame[0], texts::SaveCaption(), texts::SaveAsCaption());
    c.CJCName = edit.name;
    c.CJCVer = edit.version;
    c.CJCPath = edit.path;
    c.CJCDes = edit.description;
    c.cmdCJ[0] = edit.browse;
    c.btnCJ[1] = edit.first;
    c.btnCJ[2] = edit.second;

    // 192 is the first frame's bottom (26 + 156) plus a 10 gap; the second frame then ends at 368,
    // inside the 381-high window.
    c.chkCJ[1] = common::Place(new QRadioButton(texts::NewModeCaption(), &window), {kRight, 192, kRightWidth, 20},
                               common::follow::Right);
    c.Frame[1] =
        common::Place(new QGroupBox(&window), {kRight, 212, kRightWidth, kFrameHeight}, common::follow::Right);
    const FrameParts added = frame(c.Frame[1], texts::AddCaption(), texts::ClearCaption());
    c.CJNName = added.name;
    c.CJNVer = added.version;
    c.CJNPath = added.path;
    c.CJNDes = added.description;
    c.cmdCJ[1] = added.browse;
    c.btnCJ[3] = added.first;
    c.btnCJ[4] = added.second;
}

} // namespace addins
