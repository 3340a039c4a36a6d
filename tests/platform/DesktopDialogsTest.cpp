// The real dialogs and the real shell as a desktop user meets them: the font
// dialog opens on the font actually drawn, file dialogs complete extensions
// and remember folders, and the shell tells when nothing opened a document.

#include <platform/QtUi.h>
#include <platform/Shell.h>
#include <platform/testing/TestEnvironment.h>

#include "TwinFoundryFonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Runs `act` on the modal dialog of type D once it is up.
template <typename D>
void whenShown(std::function<void(D &)> act)
{
    // The zero-delay timer runs from the event loop the modal dialog starts, so whenShown must be
    // called before the call that shows the dialog; the callback then finds it as the active modal
    // widget.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog) << "no dialog came up";
        act(*dialog);
    });
}

// Selects the row whose display text equals the family exactly, searching from row 0 and stopping
// at the first match.
void pickFamily(QFontDialog &dialog, const QString &family)
{
    // The first list of the dialog is its family list.
    auto *families = dialog.findChildren<QListView *>().value(0);
    ASSERT_TRUE(families);
    const QModelIndexList rows =
        families->model()->match(families->model()->index(0, 0), Qt::DisplayRole, family, 1, Qt::MatchExactly);
    ASSERT_FALSE(rows.isEmpty()) << family.toStdString();
    families->setCurrentIndex(rows.first());
}

// Creates the folder under the test root if needed and returns its path; mkpath also succeeds when
// it already exists.
QString folderInTestRoot(const QString &name)
{
    const QString path = QDir(platform::testing::testRoot()).filePath(name);
    QDir().mkpath(path);
    return path;
}

} // namespace

TEST(QtUiFontDialog, OpensOnTheDrawnFontAndGivesTheNameBackWhenUntouched)
{
    QtUi ui;
    // QFontInfo gives the family actually resolved for the requested name, which can differ when
    // that family is not installed. The dialog must open on that resolved family.
    const QString drawn = QFontInfo(QFont(QStringLiteral("Courier New"))).family();
    QString shown;
    whenShown<QFontDialog>([&](QFontDialog &dialog) {
        shown = dialog.currentFont().family();
        dialog.accept();
    });
    // Accepting without changes must give back the requested name, not the resolved family the
    // dialog showed.
    const auto chosen = ui.chooseFont(nullptr, {QStringLiteral("Courier New"), 9, false, false});
    EXPECT_EQ(shown, drawn);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, QStringLiteral("Courier New"));
    EXPECT_FALSE(chosen->bold);
    EXPECT_FALSE(chosen->italic);
}

TEST(QtUiFontDialog, AnotherFamilyKeepsBoldAndItalicUntilTheUserPicksAStyle)
{
    QtUi ui;
    // Choosing a different family without touching the style must keep the starting bold setting
    // and leave italic off, for both a regular and a bold start.
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        whenShown<QFontDialog>([](QFontDialog &dialog) {
            pickFamily(dialog, QStringLiteral("DejaVu Sans Mono"));
            dialog.accept();
        });
        const auto chosen = ui.chooseFont(nullptr, {QStringLiteral("Courier New"), 9, bold, false});
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->name, QStringLiteral("DejaVu Sans Mono"));
        EXPECT_EQ(chosen->bold, bold);
        EXPECT_FALSE(chosen->italic);
    }

    // A style picked on purpose counts.
    whenShown<QFontDialog>([](QFontDialog &dialog) {
        pickFamily(dialog, QStringLiteral("DejaVu Sans Mono"));
        QFont oblique(QStringLiteral("DejaVu Sans Mono"));
        oblique.setItalic(true);
        // Setting an italic font is the deliberate style choice that must come back.
        dialog.setCurrentFont(oblique);
        dialog.accept();
    });
    const auto chosen = ui.chooseFont(nullptr, {QStringLiteral("Courier New"), 9, false, false});
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->italic);
}

// The dialog lists a family two foundries make once per foundry; the
// window gets the family's own name, as pages, documents and tools know it.
TEST(QtUiFontDialog, AFamilyOfTwoFoundriesComesBackByItsName)
{
    // Loads fonts that register one family under two foundries, so the dialog lists that family
    // once per foundry with a bracketed suffix.
    ASSERT_TRUE(testsupport::LoadTwinFoundryFonts());
    QtUi ui;
    whenShown<QFontDialog>([](QFontDialog &dialog) {
        // Picks one foundry's bracketed entry; chooseFont must return the bare family name without
        // the suffix.
        pickFamily(dialog, testsupport::kTwinFoundryFamily + QStringLiteral(" [GMRB]"));
        dialog.accept();
    });
    const auto chosen = ui.chooseFont(nullptr, {QStringLiteral("Courier New"), 9, false, false});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, testsupport::kTwinFoundryFamily);

    // Opened on it again and left as it was: the name it had.
    whenShown<QFontDialog>([](QFontDialog &dialog) { dialog.accept(); });
    // Passing the chosen font back in checks that the dialog can find the family again from its
    // bare name.
    const auto again = ui.chooseFont(nullptr, *chosen);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, testsupport::kTwinFoundryFamily);
}

TEST(QtUiFileDialogs, ExtensionOfTheChosenFilter)
{
    struct Case {
        const char *path;
        const char *filter;
        const char *expected;
    };
    // The chosen filter's extension is appended in lower case, even when the upper-case pattern is
    // listed first. A name already ending in a listed pattern, such as .htm, is kept as it is. A
    // dot in a folder name does not count as an extension, and "*" or an empty filter adds
    // nothing.
    const Case cases[] = {
        {"/d/artwork", "Text File(*.txt) (*.txt *.TXT)", "/d/artwork.txt"},
        {"/d/artwork", "*.TXT (*.TXT *.txt)", "/d/artwork.txt"},
        {"/d/artwork", "HTML File(*.html;*.htm) (*.html *.HTML *.htm *.HTM)", "/d/artwork.html"},
        {"/d/artwork.htm", "HTML File(*.html;*.htm) (*.html *.HTML *.htm *.HTM)", "/d/artwork.htm"},
        {"/d.x/artwork", "Rich Text File(*.rtf) (*.rtf *.RTF)", "/d.x/artwork.rtf"},
        {"/d/artwork", "All files (*)", "/d/artwork"},
        {"/d/artwork", "", "/d/artwork"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(withFilterExtension(QString::fromLatin1(c.path), QString::fromLatin1(c.filter)),
                  QString::fromLatin1(c.expected))
            << c.path << " with " << c.filter;
}

TEST(QtUiFileDialogs, SaveAddsTheExtensionAndTheWindowsNextDialogStartsInThatFolder)
{
    QtUi ui;
    QWidget window;
    window.setObjectName(QStringLiteral("someWindow"));
    const QString folder = folderInTestRoot(QStringLiteral("saved-here"));

    // A bare name typed with the first filter selected must come back with that filter's extension
    // added.
    whenShown<QFileDialog>([&](QFileDialog &dialog) {
        dialog.setDirectory(folder);
        dialog.selectNameFilter(dialog.nameFilters().value(0));
        dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("artwork"));
        static_cast<QDialog &>(dialog).accept(); // as the Save button does
    });
    // Filters are passed in "description|pattern" form, and no starting folder is given.
    const auto saved =
        ui.saveFile(&window, QStringLiteral("Save As"), QStringLiteral("Text File(*.txt)|*.txt"), QString());
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, QDir(folder).filePath(QStringLiteral("artwork.txt")));

    QString startedIn;
    // The next dialog opened for the same window must start in the folder the save ended in.
    whenShown<QFileDialog>([&](QFileDialog &dialog) {
        startedIn = dialog.directory().absolutePath();
        dialog.reject();
    });
    // A rejected open dialog gives no path.
    EXPECT_FALSE(ui.openFile(&window, QStringLiteral("Open"), QStringLiteral("*.TXT|*.txt"), QString()));
    EXPECT_EQ(startedIn, QDir(folder).absolutePath());
}

TEST(DesktopShell, ReportsWhetherTheDocumentWasOpened)
{
    // A stand-in for xdg-open that answers as its exit code says.
    const QString bin = folderInTestRoot(QStringLiteral("fake-bin"));
    // An empty document is created, so only the ".missing" case lacks its file.
    const QString document = QDir(platform::testing::testRoot()).filePath(QStringLiteral("page.html"));
    QFile(document).open(QIODevice::WriteOnly);
    const QByteArray oldPath = qgetenv("PATH");
    // Putting the folder first on PATH makes the shell run the xdg-open script written there.
    qputenv("PATH", bin.toLocal8Bit() + ':' + oldPath);
    struct Case {
        const char *script;
        QString target;
        bool opened;
    };
    // For an existing document, the script's exit code decides the result. A missing file or an
    // empty target is false even when the script exits 0, while a URL needs no file.
    const Case cases[] = {
        {"exit 0", document, true},
        {"exit 3", document, false}, // no program for the type
        {"exit 4", document, false}, // the program failed
        {"exit 0", document + QStringLiteral(".missing"), false},
        {"exit 0", QString(), false},
        {"exit 0", QStringLiteral("http://example.invalid/"), true},
    };
    DesktopShell shell;
    for (const Case &c : cases) {
        QFile script(QDir(bin).filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each case rewrites the script and makes it executable by its owner before the call.
        script.write(QByteArray("#!/bin/sh\n") + c.script + '\n');
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(shell.openDocument(c.target, nullptr), c.opened) << c.script << ' ' << c.target.toStdString();
    }
    qputenv("PATH", oldPath);
}

TEST(QtUiMessageBox, IsWideEnoughForItsTitle)
{
    QtUi ui;
    const QString title = QStringLiteral("Failed reading the image file :(");
    int width = 0;
    whenShown<QMessageBox>([&](QMessageBox &box) {
        width = box.width();
        box.accept();
    });
    ui.messageBox(nullptr, QStringLiteral("Image reading error!"), title, MsgIcon::Warning, MsgButtons::Ok);
    // The box must be at least 100 pixels wider than the title's advance in the system title font.
    const int titleWidth = QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).horizontalAdvance(title);
    EXPECT_GE(width, titleWidth + 100);
}

TEST(QtUiMessageBox, EnterGivesTheQuestionsDefaultAnswer)
{
    QtUi ui;
    const struct {
        MsgButtons buttons;
        MsgAnswer defaultAnswer;
    } cases[] = {
        {MsgButtons::YesNo, MsgAnswer::No},
        {MsgButtons::YesNoCancel, MsgAnswer::Cancel},
        {MsgButtons::YesNoCancel, MsgAnswer::Yes},
    };
    for (const auto &c : cases) {
        bool pressedTheDefault = false;
        whenShown<QMessageBox>([&](QMessageBox &box) {
            // A non-null default button shows a default was set; the Return key sent to the box
            // must then make question give that same answer.
            pressedTheDefault = box.defaultButton() != nullptr;
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&box, &enter);
        });
        EXPECT_EQ(ui.question(nullptr, QStringLiteral("Sure?"), QStringLiteral("Glyphmoor - Information"),
                              MsgIcon::Question, c.buttons, c.defaultAnswer),
                  c.defaultAnswer);
        EXPECT_TRUE(pressedTheDefault);
    }
}

TEST(QtUiFolderBrowser, OpensOnTheFolderItIsGiven)
{
    QtUi ui;
    const QString folder = folderInTestRoot(QStringLiteral("start-here"));
    QString startedIn;
    whenShown<QFileDialog>([&](QFileDialog &dialog) {
        startedIn = dialog.directory().absolutePath();
        dialog.reject();
    });
    // Rejecting gives no folder, and the dialog must have started in the given one.
    EXPECT_FALSE(ui.browseForFolderFrom(nullptr, QStringLiteral("Select"), folder));
    EXPECT_EQ(startedIn, QDir(folder).absolutePath());
}

// The window manager elides a title wider than its window: the input box
// takes the width its title needs, in any language.
TEST(QtUiInputBox, IsWideEnoughForItsTitleAndGivesTheTextBack)
{
    QtUi ui;
    const QString title = QString::fromUtf8("Glyphmoor - 新建字符画文件（请输入一个足够长的标题以便测试）");
    int width = 0;
    int needed = 0;
    whenShown<QInputDialog>([&](QInputDialog &dialog) {
        width = dialog.width();
        needed = dialog.fontMetrics().horizontalAdvance(title);
        dialog.setTextValue(QStringLiteral("MyArt"));
        dialog.accept();
    });
    const auto answer = ui.inputBox(nullptr, QStringLiteral("Name:"), title, QString());
    // The dialog must be wider than the title drawn in its own font, and at least nine tenths of
    // TitleRoomWidth computed with the application font.
    EXPECT_GT(width, needed);
    EXPECT_GE(width, TitleRoomWidth(QFontMetrics(QApplication::font()), title) * 9 / 10);
    EXPECT_EQ(answer, std::optional<QString>(QStringLiteral("MyArt")));

    whenShown<QInputDialog>([](QInputDialog &dialog) { dialog.reject(); });
    // Rejecting the input box gives nullopt rather than an empty string.
    EXPECT_EQ(ui.inputBox(nullptr, QStringLiteral("Name:"), title, QString()), std::nullopt);
}
