/*
 * Keeps argv file names as exact bytes inside a QString. Valid UTF-8 decodes normally, and each
 * byte outside a valid sequence becomes U+DC00 plus that byte. NativeName turns this back into
 * bytes for system calls, HasRawBytes and TextArgument tell such names apart or make them
 * printable, OpenablePath gives Qt a /proc/self/fd path for a name it cannot encode, and
 * NamedDescriptor maps descriptor names to open descriptors.
 */
#include "tools/common/ToolNames.h"

#include <QByteArrayView>
#include <QHash>
#include <QRegularExpression>

#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace tools {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// Length of the valid UTF-8 sequence at bytes[i], or 0 when it is not one.
int sequenceLength(const unsigned char *bytes, qsizetype i, qsizetype size)
{
    const unsigned char lead = bytes[i];
    int length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    // The second byte must be a continuation byte (0x80..0xBF) unless the lead narrows the range;
    // the leads 0xC0, 0xC1 and those above 0xF4 are never valid.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // No overlong forms, no encoded surrogates.
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    // The length is checked before any byte is read, so a sequence cut off at the end ("\xE2\x82")
    // gives 0 without reading past it.
    if (i + length > size || bytes[i + 1] < low || bytes[i + 1] > high)
        return 0;
    for (int k = 2; k < length; ++k)
        if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF)
            return 0;
    return length;
}

bool isEscape(char16_t c) { return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF; }

} // namespace

QString DecodeArgument(const char *bytes)
{
    const QByteArrayView view(bytes);
    // Fast path: an argument that is all valid UTF-8 decodes in one step.
    if (view.isValidUtf8())
        return QString::fromUtf8(view);
    const auto *data = reinterpret_cast<const unsigned char *>(bytes);
    QString text;
    qsizetype i = 0;
    while (i < view.size()) {
        if (data[i] < 0x80) {
            text += QChar(data[i++]);
            continue;
        }
        const int length = sequenceLength(data, i, view.size());
        if (length == 0) {
            // Each bad byte is escaped alone and decoding resumes at the next byte: "a\xFFb" gives
            // 'a', U+DCFF, 'b'.
            text += QChar(static_cast<char16_t>(kEscapeBase + data[i++]));
            continue;
        }
        text += QString::fromUtf8(view.sliced(i, length));
        i += length;
    }
    return text;
}

QStringList DecodeArguments(int argc, char **argv)
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(DecodeArgument(argv[i]));
    return arguments;
}

bool HasRawBytes(const QString &name)
{
    for (const QChar c : name)
        if (isEscape(c.unicode()))
            return true;
    return false;
}

QString TextArgument(const QString &argument)
{
    QString text = argument;
    for (QChar &c : text)
        if (isEscape(c.unicode()))
            c = QChar::ReplacementCharacter;
    return text;
}

QByteArray NativeName(const QString &name)
{
    if (!HasRawBytes(name))
        return name.toUtf8();
    QByteArray bytes;
    qsizetype start = 0;
    // i runs one past the end so the last run of plain text is flushed; each escape ends a run and
    // adds its one byte.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isEscape(name.at(i).unicode()))
            continue;
        bytes += QStringView(name).sliced(start, i - start).toUtf8();
        if (i < name.size())
            bytes += static_cast<char>(name.at(i).unicode() - kEscapeBase);
        start = i + 1;
    }
    return bytes;
}

QString OpenablePath(const QString &name)
{
    if (!HasRawBytes(name))
        return name;
    // One descriptor a name, however often it is asked for.
    static std::mutex guard;
    static QHash<QString, QString> opened;
    // The lock makes the lookup and the insert one step for callers on several threads.
    const std::lock_guard lock(guard);
    if (const auto known = opened.constFind(name); known != opened.constEnd())
        return *known;
    // O_PATH opens nothing for reading (a FIFO does not block); the name
    // under /proc opens the file itself again.
    const int fd = ::open(NativeName(name).constData(), O_PATH | O_CLOEXEC);
    // A failure is not cached, so a later call tries again.
    if (fd < 0)
        return name;
    return *opened.insert(name, QStringLiteral("/proc/self/fd/%1").arg(fd));
}

std::optional<int> NamedDescriptor(const QString &name)
{
    // At most nine digits, so toInt cannot overflow an int.
    static const QRegularExpression pattern(QStringLiteral("^/(?:dev/fd|proc/self/fd)/([0-9]{1,9})$"));
    int fd = -1;
    if (name == u"/dev/stdout")
        fd = STDOUT_FILENO;
    else if (name == u"/dev/stderr")
        fd = STDERR_FILENO;
    else if (const QRegularExpressionMatch match = pattern.match(name); match.hasMatch())
        fd = match.captured(1).toInt();
    // F_GETFD fails on a closed descriptor, so "/dev/fd/7" gives nothing when 7 is not open.
    if (fd < 0 || ::fcntl(fd, F_GETFD) < 0)
        return std::nullopt;
    return fd;
}

} // namespace tools
