#include "../conversion/ui/ImgConvWindowFixture.h"

#include "conversion/ui/ImgConvEditorLink.h"

#include "imageeditor/ui/frmImgEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

using namespace conversion;
using namespace conversion::testing;

namespace {

QPushButton *editorButton(imageeditor::frmImgEdit &editor, const QString &text)
{
    for (QPushButton *button : editor.findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    ADD_FAILURE() << "no editor button " << text.toStdString();
    return nullptr;
}

} // namespace

TEST_F(ImgConvWindowTest, TheEditorsShrinkChangesTheCellCountOnlyWhenConfirmed)
{
    imageeditor::frmImgEdit editor(*context);
    window->editorLink().setEditor(&editor);
    openPicture(writePicture(QStringLiteral("edit.bmp"), 8, 6));
    chooseStyle(QStringLiteral("TXT"));
    const QString output = pathInTestRoot(QStringLiteral("edit.txt"));
    setOutput(output);

    // Dropped: the picture and its size stay.
    c().Btn[conversion::kBtnImageEditor]->click();
    ASSERT_TRUE(editor.isVisible());
    editorButton(editor, QStringLiteral("Shrink"))->click();
    editorButton(editor, QStringLiteral("Cancel"))->click();
    EXPECT_EQ(window->CurrentFileWidth, 8);
    EXPECT_EQ(window->picture().width(), 8);

    // Confirmed: the next conversion has one cell per pixel of the result.
    c().Btn[conversion::kBtnImageEditor]->click();
    EXPECT_EQ(editor.currentPicture().width(), 8);
    editorButton(editor, QStringLiteral("Shrink"))->click();
    editorButton(editor, QStringLiteral("OK"))->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(window->CurrentFileWidth, 4);
    EXPECT_EQ(window->CurrentFileHeight, 3);
    EXPECT_EQ(window->picture().width(), 4);

    pressConvert();
    const QStringList lines = textLines(output);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.front().size(), 8); // doubled width
}

TEST_F(ImgConvWindowTest, DroppingAPictureFileOpensItAsBrowseDoes)
{
    const QString path = writePicture(QStringLiteral("dropped.bmp"), 5, 4);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(c().txtInputFile->text(), path);
    EXPECT_EQ(window->CurrentFileWidth, 5);
    EXPECT_TRUE(c().Btn[conversion::kBtnImageEditor]->isEnabled());
    ASSERT_TRUE(c().Chk[conversion::kChkAutoOutputPath]->isEnabled());
    c().Chk[conversion::kChkAutoOutputPath]->click();
    EXPECT_EQ(c().txtOutputFile->text(), pathInTestRoot(QStringLiteral("dropped.html")));
    EXPECT_TRUE(c().Btn[conversion::kBtnConvert]->isEnabled());
}
