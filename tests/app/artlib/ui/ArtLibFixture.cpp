/*
 * Implements the ArtLibTest fixture. SetUp installs a scripted UI and points the shared settings
 * at a library folder inside a temporary directory. start() registers the module, builds its
 * window through the registered factory and shows it. Helpers then read the list and the view, and
 * drive the window as a user would. TearDown deletes the window, unregisters the module, puts the
 * background colour back and removes translations, so each test begins from the same registry and
 * settings.
 */
#include "ArtLibFixture.h"

#include "artlib/ui/modArtLib.h"

#include "common/SharedSettings.h"
#include "common/ui/ModuleRegistry.h"

#include <platform/Shell.h>
#include <platform/Translations.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace artlib::testing {

void ArtLibTest::SetUp()
{
    // If the temporary directory could not be made, library() would name a path under an unusable
    // root.
    ASSERT_TRUE(root_.isValid());
    ui = platform::testing::ScriptedUi::installNew();
    common::SharedSettings &settings = common::Shared();
    // The path is set here, before start(), so the module works inside the temporary folder.
    settings.gArtLibPath = library();
    settings.gDisplayFont = QStringLiteral("Courier New");
    settings.gBackColor = platform::Colour{255, 255, 230};
}

void ArtLibTest::TearDown()
{
    window_.reset();
    common::ModuleRegistry::remove(common::ModuleKind::ArtLibrary);
    common::Shared().gBackColor = platform::kWhite;
    platform::RemoveTranslations();
}

void ArtLibTest::writeArt(const QString &name, const QByteArray &bytes) const
{
    // The library folder does not exist until something creates it, so it is made before writing.
    QDir().mkpath(library());
    writeFile(artPath(name), bytes);
}

void ArtLibTest::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed ASSERT returns only from this helper, and the test itself carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QByteArray ArtLibTest::readFile(const QString &path)
{
    QFile file(path);
    // An unreadable or absent file gives the text "<missing>", so a comparison fails visibly
    // instead of matching an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void ArtLibTest::start()
{
    // modArtLib registers the factory, so the lookup below must find it.
    modArtLib();
    const common::ModuleFactory *factory = common::ModuleRegistry::find(common::ModuleKind::ArtLibrary);
    ASSERT_NE(factory, nullptr);
    common::ModuleContext context{common::Shared(), platform::Ui::instance(), platform::Shell::instance()};
    const common::ModuleWindow module = (*factory)(context);
    // window_ takes the returned window and deletes it on reset or at fixture end.
    window_.reset(static_cast<frmMyArtLib *>(module.window));
    // The view handed back with the module must be the window's own art view.
    ASSERT_EQ(module.artView, window_->artView());
    window_->show();
}

void ArtLibTest::restart()
{
    window_.reset();
    // The window is deleted before its folder is removed.
    QDir(library()).removeRecursively();
}

QStringList ArtLibTest::listed() const
{
    QStringList names;
    for (int row = 0; row < window_->lstPicType()->count(); ++row)
        names << window_->lstPicType()->item(row)->text();
    return names;
}

QString ArtLibTest::view() const { return window_->textPicView()->toPlainText(); }

int ArtLibTest::selectedRow() const
{
    const QList<QListWidgetItem *> selected = window_->lstPicType()->selectedItems();
    // Gives -1 when no line is selected; otherwise the row of the first selected item.
    return selected.isEmpty() ? -1 : window_->lstPicType()->row(selected.front());
}

void ArtLibTest::press(int button) { window_->btnMyAL(button)->click(); }

void ArtLibTest::clickRow(int row)
{
    QListWidget *list = window_->lstPicType();
    // Clicks the centre of the row's rectangle on the viewport, then lets queued events run before
    // returning.
    const QRect place = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QCoreApplication::processEvents();
}

void ArtLibTest::type(const QString &text)
{
    // A click is used only when the box is checked, so an unchecked box stays unchecked; click()
    // emits clicked as a real click does.
    if (window_->chkMJReadOnly()->isChecked())
        window_->chkMJReadOnly()->click();
    window_->textPicView()->moveCursor(QTextCursor::End);
    QTest::keyClicks(window_->textPicView(), text);
}

platform::testing::UiCall ArtLibTest::onlyMessage()
{
    const std::vector<platform::testing::UiCall> messages = ui->messages();
    // seenCalls_ counts messages already taken. With two taken, the list must now hold three. The
    // count moves on even when this check fails, so the next call measures from here; an empty
    // list gives a default UiCall.
    EXPECT_EQ(messages.size(), seenCalls_ + 1);
    platform::testing::UiCall last = messages.empty() ? platform::testing::UiCall{} : messages.back();
    seenCalls_ = messages.size();
    return last;
}

} // namespace artlib::testing
