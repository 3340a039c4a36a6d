/*
 * Builds a fresh Word Art window for each test and offers helpers that drive its controls the way
 * a user would. SetUp installs scripted dialogs and a recording shell, then gives each test its
 * own emptied folder named after its suite and test. It fills the shared settings, and only after
 * that builds a context holding settings, dialogs and shell, and the window from that context.
 * TearDown destroys the window and then checks that every scripted answer was used.
 */
#include "WordArtWindowFixture.h"

#include <platform/testing/TestEnvironment.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace wordart::testing {

void WordArtWindowTest::SetUp()
{
    ui = platform::testing::ScriptedUi::installNew();
    shell = platform::testing::RecordingShell::installNew();
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = QDir(platform::testing::testRoot())
                 .filePath(QStringLiteral("wordart-%1-%2")
                               .arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name())));
    // Removing the folder before making it drops files that an earlier run of the same test left
    // behind, so each test starts in an empty folder.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    settings.gDisplayFont = QStringLiteral("Courier New");
    settings.gBackColor = platform::Colour{236, 233, 216};
    settings.gAddInPath = QDir(folder).filePath(QStringLiteral("AddIn"));
    QDir().mkpath(settings.gAddInPath);
    // Settings are filled before the context and window are built, because the window's load
    // defaults come from them: the Courier New display font and the background colour that the
    // defaults test checks.
    context = std::make_unique<common::ModuleContext>(common::ModuleContext{settings, *ui, *shell});
    window = std::make_unique<frmWordArt>(*context);
    window->show();
}

void WordArtWindowTest::TearDown()
{
    window.reset();
    EXPECT_TRUE(ui->scriptUsedUp()) << "scripted answers left over";
}

QString WordArtWindowTest::pathInTestFolder(const QString &name) const { return QDir(folder).filePath(name); }

QByteArray WordArtWindowTest::readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>". No expected content equals that, so a
    // missing file fails a comparison instead of matching an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WordArtWindowTest::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void WordArtWindowTest::chooseEffect(WordArtEffect effect)
{
    // The combo index is taken straight from the enum value, so the list order must follow
    // WordArtEffect's order.
    c().comWZEffect->setCurrentIndex(static_cast<int>(effect));
}

void WordArtWindowTest::typeInto(QWidget *box, const QString &text)
{
    box->setFocus();
    // One key press per character, Chinese included, as an input method
    // delivers it.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void WordArtWindowTest::pressMake() { QTest::mouseClick(c().btnWZ[0], Qt::LeftButton); }

void WordArtWindowTest::useJointMode(JointMode mode)
{
    // The check box is clicked only when its state differs from what the mode needs, so calling
    // twice never toggles it back. For example, Vertical with the box unchecked clicks the box,
    // then option 1; None with the box checked clicks it once and touches no option.
    if (c().chkWZBeginAddMode->isChecked() != (mode != JointMode::None))
        QTest::mouseClick(c().chkWZBeginAddMode, Qt::LeftButton);
    if (mode != JointMode::None)
        QTest::mouseClick(c().optWZAddMode[mode == JointMode::Horizontal ? 0 : 1], Qt::LeftButton);
}

} // namespace wordart::testing
