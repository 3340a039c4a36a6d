#include "../conversion/ui/ImgConvWindowFixture.h"

#include "conversion/ui/ImgConvEditorLink.h"

#include "imageeditor/ui/frmImgEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

using namespace conversion;
using namespace conversion::testing;
using platform::MsgAnswer;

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

namespace {

// The ink and paper colours of every span of a shape-mode HTML page.
std::vector<std::pair<QString, QString>> spanColours(const QByteArray &page)
{
    static const QRegularExpression span(QStringLiteral("<span style=\"color:#(\\w{6});background-color:#(\\w{6})\">"));
    std::vector<std::pair<QString, QString>> colours;
    for (auto it = span.globalMatch(QString::fromLatin1(page)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        colours.emplace_back(m.captured(1), m.captured(2));
    }
    return colours;
}

} // namespace

// The editor's Shrink sets the number of cells; in shape mode each cell
// still matches its block of the picture as it was loaded. A two-colour
// checker finer than a cell then gives cells of both colours, where one
// pixel per cell could only give flat ones.
TEST_F(ImgConvWindowTest, ShapeCellsSampleThePictureTheEditorShrank)
{
    imageeditor::frmImgEdit editor(*context);
    window->editorLink().setEditor(&editor);
    QImage checker(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < checker.height(); ++y)
        for (int x = 0; x < checker.width(); ++x)
            checker.setPixel(x, y, (x / 4 + y / 4) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    const QString input = pathInTestRoot(QStringLiteral("checker.bmp"));
    ASSERT_TRUE(checker.save(input, "BMP"));
    openPicture(input);
    choose(c().cFMode, QStringLiteral("Shape"));
    c().Chk[conversion::kChkDoubleWidth]->setChecked(false);
    c().Chk[conversion::kChkAutoBrowse]->click();
    const QString output = pathInTestRoot(QStringLiteral("checker.html"));
    setOutput(output);

    c().Btn[conversion::kBtnImageEditor]->click();
    for (int i = 0; i < 3; ++i)
        editorButton(editor, QStringLiteral("Shrink"))->click();
    editorButton(editor, QStringLiteral("OK"))->click();
    ASSERT_EQ(window->CurrentFileWidth, 8);
    pressConvert();
    const auto cells = spanColours(readFile(output));
    ASSERT_FALSE(cells.empty());
    for (const auto &[ink, paper] : cells)
        EXPECT_NE(ink, paper);

    // The same cells without the picture behind them: flat, ink = paper.
    window->TakePicture(window->picture().image(), 8, 4);
    ui->answer(MsgAnswer::Yes); // overwrite
    pressConvert();
    ASSERT_FALSE(spanColours(readFile(output)).empty());
    for (const auto &[ink, paper] : spanColours(readFile(output)))
        EXPECT_EQ(ink, paper);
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
