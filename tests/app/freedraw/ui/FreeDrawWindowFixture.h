#pragma once

// A Free Draw window shown offscreen, with scripted dialogs, a recording
// shell and an add-in folder of its own.

#include "freedraw/engine/CanvasGeometry.h"
#include "freedraw/engine/CanvasText.h"
#include "freedraw/ui/frmFreeDraw.h"

#include "common/SharedSettings.h"

#include <platform/Surface.h>
#include <platform/SurfaceView.h>
#include <platform/Translations.h>
#include <platform/testing/RecordingShell.h>
#include <platform/testing/ScriptedUi.h>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace freedraw::testing {

class FreeDrawWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui = platform::testing::ScriptedUi::installNew();
        shell = platform::testing::RecordingShell::installNew();
        common::Shared().gDisplayFont = QStringLiteral("Courier New");
        common::Shared().gAddInPath = folder.path() + QStringLiteral("/AddIn");
        openWindow();
    }
    void TearDown() override
    {
        window.reset();
        platform::RemoveTranslations();
    }

    // A new window in place of the old one, in the language installed now.
    void openWindow()
    {
        window.reset();
        common::ModuleContext ctx{common::Shared(), platform::Ui::instance(), platform::Shell::instance()};
        window = std::make_unique<frmFreeDraw>(ctx);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <class W>
    W *child(const char *name) const
    {
        W *widget = window->findChild<W *>(QString::fromLatin1(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QWidget *table() const { return child<platform::SurfaceView>("thTable"); }
    QPushButton *button(int index) const
    {
        return window->findChild<QPushButton *>(QStringLiteral("btnTH%1").arg(index));
    }
    void click(int index) { QTest::mouseClick(button(index), Qt::LeftButton); }

    // The centre of cell (col, row) on the drawing surface.
    static QPoint cellCentre(int col, int row)
    {
        return {THCellWidth * col + THCellWidth / 2, THCellHeight * row + THCellHeight / 2};
    }
    QString cell(int col, int row) const { return window->canvas().THCells().at(row, col).text(); }
    QString canvasText() const { return CanvasToText(window->canvas().THCells()); }
    // The text view's text with the file's CR LF line breaks.
    QString viewText() const { return window->textBox()->toPlainText().replace(u'\n', QStringLiteral("\r\n")); }
    QString label(const char *name) const { return child<QLabel>(name)->text(); }
    void setField(const char *name, const QString &text) { child<QComboBox>(name)->setEditText(text); }
    QString path(const char *name) const { return folder.path() + u'/' + QString::fromLatin1(name); }

    QTemporaryDir folder;
    platform::testing::ScriptedUi *ui = nullptr;
    platform::testing::RecordingShell *shell = nullptr;
    std::unique_ptr<frmFreeDraw> window;
};

} // namespace freedraw::testing
