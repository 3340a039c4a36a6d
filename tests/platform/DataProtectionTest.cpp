/*
 * Exercises DataProtection, which seals strings under a per-user key file and opens them again.
 * The fixture removes the key file before and after each test, so the first protect call must
 * create a fresh key of 32 bytes that only its owner can read or write. The tests check round
 * trips and that damaged or foreign values open to nothing. A key file that is loosely permitted,
 * short, a symbolic link, owned by another user or a FIFO must make both protect and unprotect
 * give nullopt. Such a file is left as found.
 */
#include <platform/DataProtection.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using platform::DataProtection;

namespace {

class DataProtectionTest : public ::testing::Test {
protected:
    // Removing the key on both sides keeps keys from passing between tests and forces creation at
    // first use.
    void SetUp() override { QFile::remove(DataProtection::keyFilePath()); }
    void TearDown() override { QFile::remove(DataProtection::keyFilePath()); }

    // Gives the raw key bytes, empty if unreadable; used to show that a key is kept, not remade or
    // overwritten.
    static QByteArray keyBytes()
    {
        QFile file(DataProtection::keyFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Removes the file first so the final mode comes only from chmod. An ASSERT here returns from
    // the helper alone, not from the test.
    static void writeKey(const QByteArray &bytes, mode_t mode)
    {
        const QString path = DataProtection::keyFilePath();
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }
    // Records a failure when sealing fails and then returns an empty string, so the caller's later
    // checks fail visibly instead of crashing on an empty optional.
    static QString protect(const QString &text)
    {
        const auto sealed = DataProtection::protect(text);
        EXPECT_TRUE(sealed.has_value());
        return sealed.value_or(QString());
    }
};

TEST_F(DataProtectionTest, RoundTripUnderAKeyCreatedPrivateOnFirstUse)
{
    const QString secret = QString::fromUtf8("p\u00e4ss w\u00f6rd \u5bc6\u7801!");
    const QString sealed = protect(secret);

    ASSERT_TRUE(DataProtection::isProtected(sealed));
    EXPECT_FALSE(sealed.contains(QStringLiteral("ss w")));
    EXPECT_EQ(DataProtection::unprotect(sealed), secret);

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(DataProtection::keyFilePath()).constData(), &info), 0);
    // Masking with 07777 drops the file-type bits, leaving only permissions, which must be owner
    // read and write.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_size, 32);

    // A fresh nonce per value: the same text never seals the same way, and
    // the key made at first use is kept, not remade.
    const QByteArray key = keyBytes();
    const QString again = protect(secret);
    EXPECT_NE(again, sealed);
    EXPECT_EQ(DataProtection::unprotect(again), secret);
    EXPECT_EQ(keyBytes(), key);
    // Empty text must also round-trip.
    EXPECT_EQ(DataProtection::unprotect(protect(QString())), QString());
}

TEST_F(DataProtectionTest, ValuesThatDoNotOpenGiveNothing)
{
    const QString sealed = protect(QStringLiteral("hunter2"));
    // body is the base64 part after the prefix. Flipping the low bit of its last decoded byte and
    // encoding again gives a well-formed value that differs in exactly one bit.
    const QString body = sealed.mid(DataProtection::prefix().size());
    QByteArray flipped = QByteArray::fromBase64(body.toLatin1());
    flipped[flipped.size() - 1] = static_cast<char>(flipped.at(flipped.size() - 1) ^ 0x01);

    const QString cases[] = {
        QStringLiteral("hunter2"),                                          // plain text
        DataProtection::prefix(),                                           // nothing sealed
        DataProtection::prefix() + QStringLiteral("!!not base64!!"),        // not base64
        DataProtection::prefix() + body.left(20),                           // shorter than nonce and tag
        sealed.left(sealed.size() - 4),                                     // cut short
        DataProtection::prefix() + QString::fromLatin1(flipped.toBase64()), // one bit changed
    };
    for (const QString &value : cases)
        EXPECT_EQ(DataProtection::unprotect(value), std::nullopt) << value.toStdString();
    // Plain text is not taken for a sealed value.
    EXPECT_FALSE(DataProtection::isProtected(cases[0]));

    // Sealed under another user's (or an older) key.
    writeKey(QByteArray(32, 'k'), 0600);
    // The key has the right size and a private mode, so only its content differs from the one used
    // to seal.
    EXPECT_EQ(DataProtection::unprotect(sealed), std::nullopt);
}

TEST_F(DataProtectionTest, RefusesKeyFilesOthersCouldReadOrThatAreNotPlainKeys)
{
    const QString sealed = protect(QStringLiteral("hunter2"));
    const QByteArray key = keyBytes();
    const QString path = DataProtection::keyFilePath();

    struct Case {
        const char *what;
        QByteArray bytes;
        mode_t mode;
    } cases[] = {
        {"readable by all", key, 0644},
        {"readable by the group", key, 0640},
        {"writable by others", key, 0602},
        {"short", key.left(16), 0600},
    };
    // For each refused file, sealing and opening both fail, and the file keeps the bytes written,
    // so no replacement key is made over it.
    for (const Case &c : cases) {
        writeKey(c.bytes, c.mode);
        EXPECT_EQ(DataProtection::unprotect(sealed), std::nullopt) << c.what;
        EXPECT_EQ(DataProtection::protect(QStringLiteral("x")), std::nullopt) << c.what;
        EXPECT_EQ(keyBytes(), c.bytes) << c.what << ": a refused key file is left alone";
    }

    // Even a link to the correct private key is refused. Renaming it back makes the same value
    // open again, which shows the link alone was the cause.
    writeKey(key, 0600);
    const QString target = path + QStringLiteral(".real");
    QFile::remove(target);
    ASSERT_TRUE(QFile::rename(path, target));
    ASSERT_TRUE(QFile::link(target, path));
    EXPECT_EQ(DataProtection::unprotect(sealed), std::nullopt) << "symbolic link";
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(target, path));
    EXPECT_EQ(DataProtection::unprotect(sealed), QStringLiteral("hunter2"));

    if (::geteuid() == 0) { // only root can give the file away
        // Ownership changes while mode and bytes stay valid, so only the owner check is tested.
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        EXPECT_EQ(DataProtection::unprotect(sealed), std::nullopt) << "another user's key";
        EXPECT_EQ(DataProtection::protect(QStringLiteral("x")), std::nullopt) << "another user's key";
    }
}

TEST_F(DataProtectionTest, CreatesTheConfigurationFolderPrivateWhenMissing)
{
    // The folder holding the key is moved aside, or must already be absent, so protect has to
    // create it; it is then checked for mode 0700 and the original is put back.
    const QString folder = QFileInfo(DataProtection::keyFilePath()).absolutePath();
    const QString kept = folder + QStringLiteral(".kept");
    QDir(kept).removeRecursively();
    ASSERT_TRUE(QDir().rename(folder, kept) || !QDir(folder).exists());

    const QString sealed = protect(QStringLiteral("hunter2"));
    EXPECT_EQ(DataProtection::unprotect(sealed), QStringLiteral("hunter2"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);

    QDir(folder).removeRecursively();
    QDir().rename(kept, folder);
}

TEST_F(DataProtectionTest, AKeyFileThatIsAFifoIsRefusedWithoutWaiting)
{
    const QString sealed = protect(QStringLiteral("hunter2"));
    const QByteArray path = QFile::encodeName(DataProtection::keyFilePath());
    ASSERT_EQ(::unlink(path.constData()), 0);
    ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);

    // Each call runs on its own thread, so an open that blocks on the FIFO shows up as a timeout
    // instead of hanging the test thread.
    auto opened = std::async(std::launch::async, [&] { return DataProtection::unprotect(sealed); });
    auto sealedAgain = std::async(std::launch::async, [] { return DataProtection::protect(QStringLiteral("x")); });
    const bool answered = opened.wait_for(std::chrono::seconds(10)) == std::future_status::ready &&
                          sealedAgain.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // One non-blocking writer open for each call that may be waiting, two in all.
    if (!answered) {
        // Lets a blocked reader go, so the failure does not hang the run.
        for (int i = 0; i < 2; ++i)
            ::close(::open(path.constData(), O_WRONLY | O_NONBLOCK));
    }
    ASSERT_TRUE(answered) << "a FIFO key file blocked";
    EXPECT_EQ(opened.get(), std::nullopt);
    EXPECT_EQ(sealedAgain.get(), std::nullopt);
    ::unlink(path.constData());
}

} // namespace
