/*
 * Turns a picture into quoted text lines appended to a file, one character per pixel, and checks
 * the exact bytes gmr::AAM::MakeFrameChars writes. Pictures are built from colour or gray rows
 * drawn through a cDIBImage surface. Each case calls SetUp again, so it writes a fresh numbered
 * file under the test root. The cases cover the line layout; escaping of quotes, backslashes and
 * tag openers; code page encoding of cells; refusal of short character sets; the stop confirmation
 * asked between rows; and the progress each row reports when it yields.
 */
#include <gmr/AAM.h>
#include <gmr/Create.h>
#include <gmr/cDIBImage.h>

#include <platform/Surface.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/testing/TestEnvironment.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::MsgAnswer;
using platform::testing::ScriptedUi;
using Image = std::unique_ptr<gmr::cDIBImage>;
using Rows = std::vector<std::vector<int>>;

// Darkest to lightest; with eight characters each one covers 32 gray values, so gray 0 picks 'M',
// 100 picks 'Q' (100 / 32 = 3) and 255 picks '.'.
const QString kEightLevels = QStringLiteral("MNHQO7:.");

// Red sits in the low byte and blue in bits 16 to 23, so rgb(0, 0, 255) is 0xFF0000.
int rgb(int r, int g, int b) { return r | g << 8 | b << 16; }

// Rows of colours from the top of the picture down.
Image pictureOf(const Rows &rows)
{
    auto image = gmr::create<gmr::cDIBImage>();
    const int height = static_cast<int>(rows.size());
    // Width comes from the first row, so rows must be non-empty and all the same length.
    const int width = static_cast<int>(rows.front().size());
    EXPECT_TRUE(image->Create(width, height));
    // Pixels are set through the surface behind the image's device context, by column then row.
    platform::Surface *surface = platform::Surface::fromHandle(image->hDC());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface->setPixel(x, y, rows[y][x]);
    return image;
}

Image grayPicture(const Rows &levels)
{
    // The levels are copied so each can become a gray colour with three equal components.
    Rows colors = levels;
    for (auto &row : colors)
        for (int &v : row)
            v = rgb(v, v, v);
    return pictureOf(colors);
}

class FrameMakerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter gives every case its own file name, and any file left from an earlier run is
        // removed so written() sees only this call's output.
        path_ = QDir(platform::testing::testRoot()).filePath(QStringLiteral("frames-%1.html").arg(++count_));
        QFile::remove(path_);
    }

    QByteArray written() const
    {
        QFile file(path_);
        // An absent file reads as empty bytes instead of failing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The image is taken by reference because the call may replace it; the tests below see the
    // caller's pointer switch to a 24-bit copy.
    bool make(Image &image, QString set, bool lastFrame = false, bool doubleWidth = false)
    {
        return aam_->MakeFrameChars(path_, image, set, lastFrame, doubleWidth);
    }

    std::unique_ptr<gmr::AAM> aam_ = gmr::create<gmr::AAM>();
    QString path_;
    // Static, so the number keeps rising across fixtures and across repeated SetUp calls within
    // one test.
    static inline int count_ = 0;
};

TEST_F(FrameMakerTest, WorkedExampleAppendsOneFrame)
{
    struct Case {
        bool lastFrame;
        bool doubleWidth;
        const char *bytes;
    };
    // Each row becomes a quoted string. Rows before the last end in an escaped \n and a '+' so the
    // strings join; the last row takes a comma unless lastFrame is set; a blank line closes the
    // frame. With doubleWidth every character is written twice.
    const Case cases[] = {
        {false, false, "\"MQ.\\n\"+\r\n\"N:.\",\r\n\r\n"},
        {true, false, "\"MQ.\\n\"+\r\n\"N:.\"\r\n\r\n"},
        {false, true, "\"MMQQ..\\n\"+\r\n\"NN::..\",\r\n\r\n"},
    };
    for (const Case &c : cases) {
        // Called by hand so each case starts with a new, empty file.
        SetUp();
        {
            // A head line written first shows that the frame is appended, not written over.
            QFile head(path_);
            ASSERT_TRUE(head.open(QIODevice::WriteOnly));
            head.write("head\r\n");
        }
        // Traced with kEightLevels: 0, 100, 255 give M, Q, . and 40, 200, 255 give N, :, .
        Image image = grayPicture({{0, 100, 255}, {40, 200, 255}});
        const gmr::cDIBImage *original = image.get();
        EXPECT_TRUE(make(image, kEightLevels, c.lastFrame, c.doubleWidth));
        EXPECT_EQ(written(), QByteArray("head\r\n") + c.bytes) << c.lastFrame << c.doubleWidth;
        // Progress reaches 1.0 once the second and last row is done.
        EXPECT_EQ(aam_->Percent(), 1.0);
        // The caller's variable now names the gray copy.
        EXPECT_NE(image.get(), original);
        EXPECT_EQ(image->BitCount(), 24);
    }
}

TEST_F(FrameMakerTest, CharactersFollowBrightnessNotBlue)
{
    // Blue is dark, yellow light, red in between.
    Image image = pictureOf({{rgb(0, 0, 255), rgb(255, 255, 0), rgb(255, 0, 0)}});
    EXPECT_TRUE(make(image, kEightLevels));
    // 'H' is the third character, so red lands in gray levels 64 to 95, while blue falls in 0 to
    // 31 and yellow in 224 to 255.
    EXPECT_EQ(written(), QByteArray("\"M.H\",\r\n\r\n"));
}

TEST_F(FrameMakerTest, OnePixelHighPictureWritesOneLineWithoutLookingAtTheStopFlag)
{
    // The flag is set before the call, yet the single row is still written; no second row follows
    // to check the flag, so it stays set.
    aam_->StopProcess();
    Image image = grayPicture({{0, 255}});
    EXPECT_TRUE(make(image, kEightLevels, true));
    EXPECT_EQ(written(), QByteArray("\"M.\"\r\n\r\n"));
    EXPECT_TRUE(aam_->ToStop());
}

TEST_F(FrameMakerTest, QuotesBackslashesAndTrailingBlanks)
{
    // Darkest a quote, then a backslash, lightest a blank.
    const QString set = QStringLiteral("\"\\MNOPQ ");
    struct Case {
        bool doubleWidth;
        const char *bytes;
    };
    // Gray 0 picks the quote, 32 the backslash and 255 the blank. The first row becomes an escaped
    // quote and backslash with its two blanks cut off, and the all-blank second row becomes an
    // empty string. Doubling escapes each copy.
    const Case cases[] = {
        {false, "\"\\\"\\\\\\n\"+\r\n\"\",\r\n\r\n"},
        {true, "\"\\\"\\\"\\\\\\\\\\n\"+\r\n\"\",\r\n\r\n"},
    };
    for (const Case &c : cases) {
        SetUp();
        Image image = grayPicture({{0, 32, 255, 255}, {255, 255, 255, 255}});
        EXPECT_TRUE(make(image, set, false, c.doubleWidth));
        EXPECT_EQ(written(), QByteArray(c.bytes)) << c.doubleWidth;
    }
}

TEST_F(FrameMakerTest, CellsAreWrittenAsTheRowWouldBeEncoded)
{
    // Levels 0, 32 and 64 pick the set's first three characters.
    const QString high(QChar(0xD83D));
    const QString low(QChar(0xDE00));
    struct Case {
        const char *name;
        QString set;
        bool doubleWidth;
        QByteArray bytes;
    };
    // The row is encoded to code page 936 after its cells are laid out. The full-width first
    // character becomes two bytes, and a high half followed by a low half becomes one unmappable
    // '?'. Halves with no partner give one '?' each: high, high, low, low gives three.
    const Case cases[] = {
        {"full width", QStringLiteral("中M.OPQRS"), false, "\"\xD6\xD0M.\",\r\n\r\n"},
        {"full width doubled", QStringLiteral("中M.OPQRS"), true, "\"\xD6\xD0\xD6\xD0MM..\",\r\n\r\n"},
        // A pair split over two cells is one character the code page lacks.
        {"split pair", high + low + QStringLiteral("MOPQRS"), false, "\"?M\",\r\n\r\n"},
        {"split pair doubled", high + low + QStringLiteral("MOPQRS"), true, "\"???MM\",\r\n\r\n"},
        {"halves apart", low + high + QStringLiteral("MOPQRS"), false, "\"??M\",\r\n\r\n"},
    };
    for (const Case &c : cases) {
        SetUp();
        Image image = grayPicture({{0, 32, 64}});
        EXPECT_TRUE(make(image, c.set, false, c.doubleWidth));
        EXPECT_EQ(written(), c.bytes) << c.name;
    }
}

TEST_F(FrameMakerTest, SlashOrBangAfterALessThanSignGetsABackslash)
{
    // Levels 0, 32, 64, 96 and 128 pick "<", "/", "!", "s" and "x": rows
    // may spell "</script>" or "<!--" only with the backslash between.
    const QString set = QStringLiteral("</!sxOPQ");
    struct Case {
        const char *name;
        std::vector<int> row;
        bool doubleWidth;
        const char *bytes;
    };
    // A backslash goes only between '<' and a '/' or '!' directly after it. In the third case '/'
    // comes before '<' and after 's', and stays bare. When doubled, only the first copy follows
    // '<', so the output is <<\// and not both copies escaped.
    const Case cases[] = {
        {"end tag", {0, 32, 96}, false, "\"<\\/s\",\r\n\r\n"},
        {"comment", {0, 64, 128}, false, "\"<\\!x\",\r\n\r\n"},
        {"only right after", {32, 0, 96, 32, 32}, false, "\"/<s//\",\r\n\r\n"},
        {"doubled", {0, 32, 0, 64}, true, "\"<<\\//<<\\!!\",\r\n\r\n"},
    };
    for (const Case &c : cases) {
        SetUp();
        Image image = grayPicture({c.row});
        EXPECT_TRUE(make(image, set, false, c.doubleWidth));
        EXPECT_EQ(written(), QByteArray(c.bytes)) << c.name;
    }
}

TEST_F(FrameMakerTest, NinetyFourLevelSetSpansTheGrayRange)
{
    QString set;
    // The 94 printable ASCII characters from '!' to '~'.
    for (char16_t ch = u'!'; ch <= u'~'; ++ch)
        set.append(QChar(ch));
    ASSERT_EQ(set.size(), 94);
    // 128 * 94 / 256 = 47, so the middle gray picks index 47, the 48th character 'P'.
    Image image = grayPicture({{0, 128, 255}});
    EXPECT_TRUE(make(image, set));
    // The 1st, the 48th and the 94th character.
    EXPECT_EQ(written(), QByteArray("\"!P~\",\r\n\r\n"));
}

TEST_F(FrameMakerTest, ShortSetIsRefusedWithNothingWritten)
{
    struct Case {
        QString given;
        QString classSet;
        bool made;
    };
    // A set of fewer than eight characters is refused. An empty given set falls back to the
    // class's set, which must itself have eight.
    const Case cases[] = {
        {QStringLiteral("MNHQO7:"), kEightLevels, false},
        {QString(), QString(), false},
        {QString(), QStringLiteral("1234567"), false},
        {QString(), kEightLevels, true}, // the class's set stands in
    };
    for (const Case &c : cases) {
        SetUp();
        aam_->setGrayCharSet(c.classSet);
        Image image = grayPicture({{0, 255}});
        QString set = c.given;
        EXPECT_EQ(aam_->MakeFrameChars(path_, image, set), c.made);
        // A refused set leaves no file at all, not even an empty one.
        EXPECT_EQ(QFile::exists(path_), c.made) << c.given.toStdString() << "/" << c.classSet.toStdString();
        if (c.given.isEmpty()) {
            EXPECT_EQ(set, c.classSet); // the caller's variable receives the set
        }
    }
}

TEST_F(FrameMakerTest, StopIsConfirmedAtTheNextRow)
{
    struct Case {
        MsgAnswer answer;
        bool made;
        const char *bytes;
        bool stopFlag;
    };
    // Gray levels 0, 32, 64 and 96 pick M, N, H and Q, one row each.
    const char *whole = "\"M\\n\"+\r\n\"N\\n\"+\r\n\"H\\n\"+\r\n\"Q\",\r\n\r\n";
    // Yes makes the call return false after the first row and keeps the flag set; No and Cancel
    // clear it, and the whole frame is written.
    const Case cases[] = {
        {MsgAnswer::Yes, false, "\"M\\n\"+\r\n", true},
        {MsgAnswer::No, true, whole, false},
        {MsgAnswer::Cancel, true, whole, false},
    };
    for (const Case &c : cases) {
        SetUp();
        // Each case installs a new scripted UI that supplies the one answer to the question.
        ScriptedUi *ui = ScriptedUi::installNew();
        ui->answer(c.answer);
        // Cleared because the Yes case leaves the flag set.
        aam_->setToStop(false);
        Image image = grayPicture({{0}, {32}, {64}, {96}});
        // The Stop button's press arrives while the first row yields.
        gmr::AAM *aam = aam_.get();
        // Queued, so it runs only when the first row processes events; the second row then finds
        // the flag set and asks.
        QMetaObject::invokeMethod(
            qApp, [aam] { aam->StopProcess(); }, Qt::QueuedConnection);
        EXPECT_EQ(make(image, kEightLevels), c.made);
        EXPECT_EQ(written(), QByteArray(c.bytes));
        EXPECT_EQ(aam_->ToStop(), c.stopFlag);
        EXPECT_TRUE(ui->scriptUsedUp());
        const auto messages = ui->messages();
        ASSERT_EQ(messages.size(), 1u);
        const auto &asked = messages.front();
        EXPECT_EQ(asked.text, QStringLiteral("Do you want to stop this process?"));
        EXPECT_EQ(asked.title, QStringLiteral("Information"));
        EXPECT_EQ(asked.icon, platform::MsgIcon::Question);
        EXPECT_EQ(asked.buttons, platform::MsgButtons::YesNoCancel);
        // Progress is the row index over the last index, so stopping at the second of four rows
        // leaves 1 / 3.
        if (!c.made) {
            EXPECT_DOUBLE_EQ(aam_->Percent(), 1.0 / 3.0); // the row that was begun
        }
    }
}

} // namespace

namespace {

// Reads the progress each time the events run, and queues itself again for
// the next turn until told to end.
struct ProgressWatcher {
    gmr::AAM *aam = nullptr;
    std::vector<double> seen;
    bool ended = false;

    void watch()
    {
        QMetaObject::invokeMethod(
            qApp,
            [this] {
                // One queued call is still pending after ended is set, and it must return here
                // without reading aam.
                if (ended)
                    return;
                seen.push_back(aam->Percent());
                // Re-queues itself, so one sample is taken on each pass of the event loop.
                watch();
            },
            Qt::QueuedConnection);
    }
};

TEST_F(FrameMakerTest, EveryRowButTheLastYieldsWithItsOwnProgress)
{
    // Progress is the row index over the last index. Five rows yield after each of the first four,
    // at 0/4, 1/4, 2/4 and 3/4; the last row does not yield.
    const std::vector<double> perRow{0.0, 0.25, 0.5, 0.75};
    // The message loop of the class library, and a host's own yield.
    for (const bool hostYield : {false, true}) {
        SetUp();
        ProgressWatcher watcher;
        watcher.aam = aam_.get();
        std::vector<double> hostSaw;
        if (hostYield)
            aam_->setYield([this, &hostSaw] { hostSaw.push_back(aam_->Percent()); });
        watcher.watch();
        Image image = grayPicture({{0}, {32}, {64}, {96}, {128}});
        EXPECT_TRUE(make(image, kEightLevels));
        // Ending and then draining the queue once lets the pending watcher call return before the
        // watcher goes out of scope.
        watcher.ended = true;
        QCoreApplication::processEvents();
        if (hostYield) {
            EXPECT_EQ(hostSaw, perRow);
            EXPECT_TRUE(watcher.seen.empty()); // the host chose not to run events
        } else {
            EXPECT_EQ(watcher.seen, perRow);
        }
        // The yield captures a local vector, so it is removed before that vector is destroyed.
        aam_->setYield(nullptr);
    }
}

} // namespace
