/*
 * Seals short texts with libsodium's secretbox under a per-user key kept in a file under the
 * config folder, and opens them again. protect loads the key, creating it on first use, draws a
 * fresh random nonce and returns the prefix followed by base64 of the nonce, the MAC and the
 * ciphertext. unprotect checks the prefix and the base64, then loads the key without creating one.
 * It yields nullopt for short data, a missing or refused key, failed authentication or invalid
 * UTF-8. Key wipes its bytes when destroyed, and Fd closes its descriptor on leaving scope.
 */
#include <platform/DataProtection.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <sodium.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Sizes fixed by secretbox. A sealed value is laid out as nonce, then MAC, then ciphertext as long
// as the plaintext.
constexpr std::size_t kKeyBytes = crypto_secretbox_KEYBYTES;
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kMacBytes = crypto_secretbox_MACBYTES;

// Wipes itself so the key does not linger in freed memory.
struct Key {
    std::array<unsigned char, kKeyBytes> bytes{};
    Key() = default;
    Key(const Key &) = delete;
    Key &operator=(const Key &) = delete;
    ~Key() { sodium_memzero(bytes.data(), bytes.size()); }
};

// Only Missing (ENOENT) allows a new key to be made. Any file that exists but fails a check is
// Refused, so it is never replaced.
enum class KeyRead { Ok, Missing, Refused };

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Retries on EINTR and continues after short reads. End of file before size bytes counts as
// failure.
bool readAll(int fd, unsigned char *data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Retries on EINTR and continues after short writes. A zero-byte write counts as failure so the
// loop cannot spin.
bool writeAll(int fd, const unsigned char *data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A key file is trusted only when it is a plain file of the right size,
// owned by us and closed to group and others; a symbolic link is refused.
// Opened without blocking, so that a FIFO put in its place is refused
// instead of waiting for a writer for ever.
KeyRead readKey(const QByteArray &path, Key &key)
{
    Fd fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return errno == ENOENT ? KeyRead::Missing : KeyRead::Refused;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & (S_IRWXG | S_IRWXO)) != 0 || info.st_size != static_cast<off_t>(kKeyBytes))
        return KeyRead::Refused;
    return readAll(fd.get(), key.bytes.data(), key.bytes.size()) ? KeyRead::Ok : KeyRead::Refused;
}

// Writes a fresh key beside the target and links it into place, so that a
// reader never sees half a key and a key made at the same moment by
// another process is never overwritten.
bool createKey(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // Only a folder made here is narrowed to its owner. An existing folder keeps its permissions.
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder))
            return false;
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    // mkstemp fills in the X's and creates the file exclusively, beside the key, so the later link
    // stays on one file system.
    QByteArray scratch = QFile::encodeName(path) + ".XXXXXX";
    Fd fd(::mkstemp(scratch.data()));
    if (fd.get() < 0)
        return false;
    Key key;
    randombytes_buf(key.bytes.data(), key.bytes.size());
    // The mode is narrowed before any key byte is written, and the bytes are synced before the key
    // gets its real name.
    const bool written = ::fchmod(fd.get(), 0600) == 0 && writeAll(fd.get(), key.bytes.data(), key.bytes.size()) &&
                         ::fsync(fd.get()) == 0;
    // EEXIST means another process linked its key first. That counts as success, and the second
    // readKey then loads that key. The scratch name goes either way.
    const bool linked =
        written && (::link(scratch.constData(), QFile::encodeName(path).constData()) == 0 || errno == EEXIST);
    ::unlink(scratch.constData());
    return linked;
}

bool loadKey(Key &key, bool createWhenMissing)
{
    const QString path = DataProtection::keyFilePath();
    const QByteArray encoded = QFile::encodeName(path);
    // Only protect asks for creation. A new key could not open anything sealed earlier.
    KeyRead read = readKey(encoded, key);
    if (read == KeyRead::Missing && createWhenMissing && createKey(path))
        read = readKey(encoded, key);
    return read == KeyRead::Ok;
}

bool sodiumReady()
{
    // sodium_init returns -1 on failure and 0 or 1 otherwise. The static runs it once.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QString DataProtection::prefix() { return QStringLiteral("gmr-protected-1:"); }

QString DataProtection::keyFilePath()
{
    // Falls back to ~/.config when Qt reports no config location.
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/Glyphmoor/protection.key");
}

bool DataProtection::isProtected(const QString &stored) { return stored.startsWith(prefix()); }

std::optional<QString> DataProtection::protect(const QString &text)
{
    Key key;
    if (!sodiumReady() || !loadKey(key, true))
        return std::nullopt;
    const QByteArray plain = text.toUtf8();
    // For a 5-byte UTF-8 text, sealed is kNonceBytes + kMacBytes + 5 bytes. The nonce fills the
    // front, and secretbox writes the MAC and ciphertext after it.
    QByteArray sealed(static_cast<qsizetype>(kNonceBytes + kMacBytes) + plain.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    randombytes_buf(nonce, kNonceBytes);
    crypto_secretbox_easy(nonce + kNonceBytes, reinterpret_cast<const unsigned char *>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), nonce, key.bytes.data());
    return prefix() + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> DataProtection::unprotect(const QString &stored)
{
    if (!isProtected(stored) || !sodiumReady())
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.mid(prefix().size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Invalid base64 characters abort the decode. Data shorter than nonce plus MAC cannot hold
    // even an empty text.
    if (!decoded || decoded.decoded.size() < static_cast<qsizetype>(kNonceBytes + kMacBytes))
        return std::nullopt;
    Key key;
    if (!loadKey(key, false))
        return std::nullopt;
    const auto *nonce = reinterpret_cast<const unsigned char *>(decoded.decoded.constData());
    // cipherSize counts the MAC plus the ciphertext, as open_easy expects. The size check above
    // keeps cipherSize - kMacBytes from going below zero.
    const auto cipherSize = static_cast<std::size_t>(decoded.decoded.size()) - kNonceBytes;
    QByteArray plain(static_cast<qsizetype>(cipherSize - kMacBytes), '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), nonce + kNonceBytes, cipherSize,
                                   nonce, key.bytes.data()) != 0)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(plain);
    // The plaintext bytes are wiped once decoded, even when the UTF-8 check then fails.
    sodium_memzero(plain.data(), static_cast<std::size_t>(plain.size()));
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace platform
