// The shared dialogs and texts under zh_CN: what the user reads is Chinese,
// with its values filled in; what the windows store or write is the same
// as in English.

#include "common/AppTitle.h"
#include "common/GrayCharRules.h"
#include "common/LineHeightRule.h"
#include "common/ui/OpenWithProgram.h"
#include "common/ui/frmImgConvCustomLineHeight.h"
#include "common/ui/frmImgConvCustomSize.h"

#include "Screenshots.h"
#include "TranslationScope.h"
#include "WindowTexts.h"

#include <platform/testing/RecordingShell.h>
#include <platform/testing/ScriptedUi.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Fixture that holds the zh_CN translation for each test; a SetUp that finds no loaded
// translations fails the test before any text is checked.
class SharedTextsInChinese : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(chinese_.loaded(), 0); }

    // As a member, the scope is built before SetUp runs and lasts through the test body.
    const testsupport::TranslationScope chinese_{QStringLiteral("zh_CN")};
};

// Turns the UTF-8 bytes of a source literal into a QString for comparing with the translated
// texts.
QString zh(const char *text) { return QString::fromUtf8(text); }

// Texts of the dialog cut off by their controls, or still English.
QStringList faults(QWidget &dialog)
{
    QStringList found;
    // Each placed control adds the texts it cuts off, plus every caption that still holds an
    // English word.
    for (QWidget *w : testsupport::placedControls(dialog)) {
        found << testsupport::cutTexts(w);
        for (const QString &text : testsupport::captionsOf(w))
            if (!testsupport::englishWords(text).isEmpty())
                found << text;
    }
    return found;
}

TEST_F(SharedTextsInChinese, CustomSizeDialogsShowChineseAndComposeTheSameCssValues)
{
    common::frmImgConvCustomSize size;
    EXPECT_EQ(size.windowTitle(), zh("自定义 CSS 字号"));
    EXPECT_EQ(size.findChild<QGroupBox *>()->title(), zh("请在下面选择自定义 CSS 字号"));
    EXPECT_EQ(size.findChild<QLabel *>()->text(), zh("字号："));
    EXPECT_EQ(size.percentOption()->text(), zh("百分比"));
    EXPECT_EQ(size.pixelsOption()->text(), zh("像素"));
    EXPECT_EQ(size.pointOption()->text(), zh("磅"));
    EXPECT_EQ(size.okButton()->text(), zh("确定"));
    EXPECT_EQ(size.cancelButton()->text(), zh("取消"));

    // The value the windows put into the page keeps its CSS unit.
    size.pixelsOption()->click();
    // The bar runs the other way: a value of 100 - 12 = 88 sets a size of 12 in the chosen unit.
    size.scrollBar()->setValue(100 - 12);
    EXPECT_EQ(size.FSize, "12px");
    // Changing the unit keeps the number, so 12 px becomes "12pt".
    size.pointOption()->click();
    EXPECT_EQ(size.resultBox()->text(), "12pt");
    size.show();
    size.grab().save(testsupport::ScreenshotPath(QStringLiteral("custom-size-zh_CN.png")));
    // The failure message calls faults() a second time only when the check fails.
    EXPECT_TRUE(faults(size).isEmpty()) << faults(size).join(u'|').toStdString();

    common::frmImgConvCustomLineHeight lineHeight;
    EXPECT_EQ(lineHeight.windowTitle(), zh("自定义行高"));
    EXPECT_EQ(lineHeight.findChild<QLabel *>()->text(), zh("行高："));
    lineHeight.show();
    lineHeight.grab().save(testsupport::ScreenshotPath(QStringLiteral("custom-line-height-zh_CN.png")));
    EXPECT_TRUE(faults(lineHeight).isEmpty()) << faults(lineHeight).join(u'|').toStdString();
}

TEST_F(SharedTextsInChinese, SharedMessagesAndTipsFillTheirValuesIn)
{
    // Both are installed as new instances and reach OpenWithProgram through the context built
    // below.
    platform::testing::ScriptedUi *ui = platform::testing::ScriptedUi::installNew();
    platform::testing::RecordingShell *shell = platform::testing::RecordingShell::installNew();
    common::SharedSettings settings;
    const common::ModuleContext context{settings, *ui, *shell};
    // The shell reports failure, so OpenWithProgram must show its message and return false; the
    // scripted UI answers that message with Ok.
    shell->setResult(false);
    ui->answer(platform::MsgAnswer::Ok);

    EXPECT_FALSE(common::OpenWithProgram(context, nullptr, QStringLiteral("/tmp/art 1.html")));

    ASSERT_EQ(ui->messages().size(), 1u);
    // The path, space included, is filled into the translated message exactly as given.
    EXPECT_EQ(ui->messages()[0].text, zh("无法用关联的程序打开文件 /tmp/art 1.html！"));
    EXPECT_EQ(ui->messages()[0].title, zh("Glyphmoor - 信息"));
    EXPECT_EQ(common::ErrorTitle(), zh("Glyphmoor - 错误"));
    EXPECT_EQ(common::grayControlCharMessage(), zh("灰度字符中不能含有控制字符（制表符、换行符、转义符）！"));

    const struct {
        common::LineHeightKind kind;
        const char *css;
        const char *tip;
    } tips[] = {
        {common::LineHeightKind::Auto, "0", "字体行高：[自动]"},
        {common::LineHeightKind::Preset, "150%", "字体行高：[CSS - 150%]"},
        {common::LineHeightKind::Custom, "2pt", "字体行高：[CSS - 自定义...(2pt)]"},
    };
    for (const auto &t : tips) {
        // Each kind's tooltip wraps its value in Chinese text, while LineHeightCss must return the
        // CSS value unchanged.
        EXPECT_EQ(common::LineHeightTooltip(t.kind, QLatin1String(t.css)), zh(t.tip)) << t.css;
        // The CSS the page gets never changes with the language.
        EXPECT_EQ(common::LineHeightCss(t.kind, QLatin1String(t.css)), QLatin1String(t.css)) << t.css;
    }
}

} // namespace
