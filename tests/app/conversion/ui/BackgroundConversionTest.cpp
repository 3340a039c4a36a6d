// The Image Conversion window converts on a worker thread: while a run goes
// the window's loop turns, Stop asks at once, and whatever would change the
// picture or the request is refused or waits for the run's end.

#include "ImgConvWindowFixture.h"

#include "conversion/ui/ConversionThread.h"
#include "conversion/ui/ImgConvEditorLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "WriteFault.h"

using namespace conversion;
using namespace conversion::testing;
using platform::MsgAnswer;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class BackgroundConversionTest : public ImgConvWindowTest {
protected:
    // A gray-chars page of a 12 × 40 picture: the same bytes every run.
    void prepare()
    {
        input = writePicture(QStringLiteral("run.bmp"), 12, 40);
        openPicture(input);
        choose(c().cFMode, QStringLiteral("GMR Gray Chars"));
        c().Chk[kChkAutoBrowse]->click();
        output = pathInTestRoot(QStringLiteral("run.html"));
        writeBytes(output, kOld);
        setOutput(output);
    }

    // What a user presses while the run stands at a row: Image Editor,
    // Browse..., a drop, the edited picture coming back, and other choices.
    void pressEverything()
    {
        for (QWidget *w : std::initializer_list<QWidget *>{
                 c().Btn[kBtnImageEditor], c().cmdOpen, c().cmdSave, c().Btn[kBtnConvert], c().cStyle, c().cFMode,
                 c().Chk[kChkDoubleWidth], c().txtUserChar, c().textMYGraySet, c().cmdFont})
            EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className() << ' ' << w->toolTip().toStdString();
        EXPECT_TRUE(c().Btn[kBtnStop]->isEnabled());
        c().Btn[kBtnImageEditor]->click();
        c().cmdOpen->click(); // no scripted answer: an open dialog would fail the test
        window->OpenPictureFile(writePicture(QStringLiteral("other.bmp"), 3, 3));
        QImage edited(6, 20, QImage::Format_RGB32);
        edited.fill(Qt::gray);
        window->editorLink().acceptEditedPicture(edited, QImage(), 6, 20);
        EXPECT_EQ(window->CurrentFileWidth, 12) << "the run's picture changed under it";
        EXPECT_EQ(c().txtInputFile->text(), input);
    }

    static constexpr char kOld[] = "old contents\r\n";
    QString input;
    QString output;
};

TEST_F(BackgroundConversionTest, PressesDuringARunLeaveItWholeAndTheWindowAnswering)
{
    prepare();
    const QString reference = pathInTestRoot(QStringLiteral("reference.html"));
    setOutput(reference);
    pressConvert();
    setOutput(output);

    int ticks = 0;
    int ticksWhileHeld = 0;
    QTimer counter;
    counter.setInterval(0);
    QObject::connect(&counter, &QTimer::timeout, [&] { ++ticks; });
    counter.start();
    {
        RowHold hold(*window, 5);
        ui->answer(MsgAnswer::Yes); // overwrite
        startConvert();
        ASSERT_TRUE(hold.waitReached());
        EXPECT_TRUE(window->converting());
        pressEverything();
        // Stop answered No: the run goes on.
        ui->answer(MsgAnswer::No);
        c().Btn[kBtnStop]->click();
        EXPECT_FALSE(window->conversionThread().stopRequest().requested());
        // The window's loop turns while the worker converts.
        const int before = ticks;
        ASSERT_TRUE(WaitUntil([&] { return ticks - before >= 10; }));
        ticksWhileHeld = ticks - before;
        EXPECT_TRUE(window->converting());
        hold.release();
        ASSERT_TRUE(waitForRunEnd());
    }
    EXPECT_GE(ticksWhileHeld, 10);
    EXPECT_EQ(readFile(output), readFile(reference));
    ASSERT_EQ(ui->messages().size(), 2u);
    EXPECT_EQ(ui->messages().back().text, QStringLiteral("Do you want to stop converting?"));
    // The edited picture was taken once the run had ended.
    EXPECT_EQ(window->CurrentFileWidth, 6);
    EXPECT_EQ(window->picture().height(), 20);
    EXPECT_EQ(c().lblState->text(), QStringLiteral("State:Idle :)"));
    for (QWidget *w : std::initializer_list<QWidget *>{c().Btn[kBtnImageEditor], c().cmdOpen, c().Btn[kBtnConvert],
                                                       c().cStyle, c().cFMode, c().Chk[kChkDoubleWidth]})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_FALSE(c().Btn[kBtnStop]->isEnabled());
    EXPECT_FALSE(c().txtUserChar->isEnabled()); // gray chars mode keeps it locked
}

// A run that cannot complete its file, disturbed by the same presses,
// leaves the old output exactly as it was and says so once.
TEST_F(BackgroundConversionTest, ARunThatCannotFinishItsFileLeavesTheOldOutput)
{
    prepare();
    // The file cannot be put in place once written, as when the folder
    // became read-only or the disk failed during the run.
    const WriteFault fault(platform::AtomicFile::Step::Rename);
    {
        RowHold hold(*window, 5);
        ui->answer(MsgAnswer::Yes); // overwrite
        ui->answer(MsgAnswer::Ok);  // the run's one failure message
        startConvert();
        ASSERT_TRUE(hold.waitReached());
        pressEverything();
        hold.release();
        ASSERT_TRUE(waitForRunEnd());
    }
    EXPECT_EQ(readFile(output), QByteArray(kOld));
    ASSERT_EQ(ui->messages().size(), 2u);
    EXPECT_EQ(ui->messages().back().title, QStringLiteral("Error information :O"));
    EXPECT_TRUE(shell->calls().empty());
    EXPECT_EQ(c().lblState->text(), QStringLiteral("State:Idle :)"));
    EXPECT_TRUE(c().Btn[kBtnConvert]->isEnabled());
}

// Stop answered Yes mid-run, and closing the window mid-run: each ends the
// run at a row boundary, joins its thread, opens nothing and gives the
// window back.
TEST_F(BackgroundConversionTest, StopAndCloseEndTheRunCleanly)
{
    prepare();
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "close" : "stop");
        {
            RowHold hold(*window, 7);
            ui->answer(MsgAnswer::Yes); // overwrite
            startConvert();
            ASSERT_TRUE(hold.waitReached());
            if (close) {
                // The held row sees the stop the close requests.
                window->close();
                EXPECT_FALSE(window->conversionThread().running());
            } else {
                ui->answer(MsgAnswer::Yes);
                c().Btn[kBtnStop]->click();
                EXPECT_TRUE(window->conversionThread().stopRequest().requested());
                hold.release();
            }
            ASSERT_TRUE(waitForRunEnd());
        }
        EXPECT_FALSE(window->conversionThread().running());
        EXPECT_TRUE(shell->calls().empty());
        EXPECT_EQ(c().lblState->text(), QStringLiteral("State:Idle :)"));
        EXPECT_TRUE(c().Btn[kBtnConvert]->isEnabled());
        EXPECT_FALSE(c().Btn[kBtnStop]->isEnabled());
        window->show();
    }
    // Overwrite and stop questions; no failure message.
    EXPECT_EQ(ui->messages().size(), 3u);
}
