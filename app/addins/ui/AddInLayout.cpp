#include "addins/ui/AddInControls.h"

#include "addins/ui/AddInTexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace addins {

namespace {
constexpr int kRight = 270; // left edge of the right column
constexpr int kRightWidth = 271;
constexpr int kFrameHeight = 156;
constexpr int kLabelWidth = 78;
constexpr int kBoxLeft = 90;
constexpr int kBoxWidth = 171;
constexpr int kRowHeight = 22;
constexpr int kBrowseWidth = 26;

QPushButton *button(QWidget *parent, const QString &text, const QRect &place)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(place);
    return b;
}

// One "Label: box" row of a frame; the Path row leaves room for its
// browse button.
QLineEdit *row(QGroupBox *frame, const QString &caption, int top, bool withBrowse)
{
    auto *label = new QLabel(caption, frame);
    label->setGeometry(10, top, kLabelWidth, kRowHeight);
    auto *box = new QLineEdit(frame);
    box->setGeometry(kBoxLeft, top, withBrowse ? kBoxWidth - kBrowseWidth - 4 : kBoxWidth, kRowHeight);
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
    p.first = button(box, first, QRect(kBoxLeft, 126, 82, 24));
    p.second = button(box, second, QRect(kBoxLeft + 89, 126, 82, 24));
    return p;
}
} // namespace

void BuildAddInControls(QWidget &window, AddInControls &c)
{
    c.lblCJ0 = new QLabel(texts::ListCaption(), &window);
    c.lblCJ0->setGeometry(8, 8, 254, 18);
    c.lstCJ = new QListWidget(&window);
    c.lstCJ->setGeometry(8, 28, 254, 306);
    c.btnCJ[0] = button(&window, texts::RunCaption(), QRect(8, 342, 120, 28));
    c.btnCJ[5] = button(&window, texts::UninstallCaption(), QRect(142, 342, 120, 28));

    c.chkCJ[0] = new QRadioButton(texts::EditModeCaption(), &window);
    c.chkCJ[0]->setGeometry(kRight, 6, kRightWidth, 20);
    c.Frame[0] = new QGroupBox(&window);
    c.Frame[0]->setGeometry(kRight, 26, kRightWidth, kFrameHeight);
    const FrameParts edit = frame(c.Frame[0], texts::SaveCaption(), texts::SaveAsCaption());
    c.CJCName = edit.name;
    c.CJCVer = edit.version;
    c.CJCPath = edit.path;
    c.CJCDes = edit.description;
    c.cmdCJ[0] = edit.browse;
    c.btnCJ[1] = edit.first;
    c.btnCJ[2] = edit.second;

    c.chkCJ[1] = new QRadioButton(texts::NewModeCaption(), &window);
    c.chkCJ[1]->setGeometry(kRight, 192, kRightWidth, 20);
    c.Frame[1] = new QGroupBox(&window);
    c.Frame[1]->setGeometry(kRight, 212, kRightWidth, kFrameHeight);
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
