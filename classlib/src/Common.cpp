#include <gmr/Common.h>

#include <platform/MessagePump.h>
#include <platform/Random.h>
#include <platform/Ui.h>
#include <platform/WindowHandles.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace gmr {

namespace {

bool hasWildcard(const QString &name) { return name.contains(u'*') || name.contains(u'?'); }

// Only "*" and "?" are wildcards, as in a Windows file pattern; everything
// else in the name is matched literally.
bool anyFileMatches(const QString &pattern)
{
    const qsizetype slash = pattern.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : pattern.left(slash));
    const QString namePattern = pattern.mid(slash + 1);
    if (hasWildcard(folder) || namePattern.isEmpty())
        return false;

    QString expression;
    for (const QChar ch : namePattern) {
        if (ch == u'*')
            expression += QStringLiteral(".*");
        else if (ch == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(ch));
    }
    const QRegularExpression matcher(QRegularExpression::anchoredPattern(expression),
                                     QRegularExpression::DotMatchesEverythingOption);

    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (matcher.match(name).hasMatch() && QFileInfo(dir.filePath(name)).isFile())
            return true;
    }
    return false;
}

// Creates the file empty and removes it again. O_EXCL so that nothing that
// already exists (a dangling link, a device) is touched or removed.
bool canCreateFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    ::close(fd);
    return ::unlink(native.constData()) == 0;
}

void makeFolder(const QString &path)
{
    // Errors (the folder exists, no right to make it) are ignored on purpose.
    ::mkdir(QFile::encodeName(path).constData(), 0777);
}

bool onlySeparators(const QString &path)
{
    for (const QChar ch : path) {
        if (ch != u'/')
            return false;
    }
    return true;
}

} // namespace

void Common::DoEventsE()
{
    try {
        platform::MessagePump::doEvents();
    } catch (...) {}
}

QString Common::BrowseForFolder(std::int32_t hwndOwner, const QString &sPrompt)
{
    try {
        QWidget *owner = platform::WindowHandles::widgetOf(hwndOwner);
        const std::optional<QString> chosen = platform::Ui::instance().browseForFolder(owner, sPrompt);
        return chosen.value_or(QString());
    } catch (...) {
        return {};
    }
}

bool Common::AvailFile(const QString &s)
{
    try {
        if (s.isEmpty())
            return false;
        // A pattern can never be created as a file on Windows; here it could,
        // so a pattern that matches nothing is simply not available.
        if (hasWildcard(s))
            return anyFileMatches(s);
        if (QFileInfo(s).isFile())
            return true;
        return canCreateFile(s);
    } catch (...) {
        return false;
    }
}

void Common::MakeDir(const QString &StrDir)
{
    try {
        // A relative path is made relative to the current folder by mkdir
        // itself, so the prefix always starts empty.
        QString prefix;
        for (const QChar ch : StrDir) {
            // The root (or a run of separators standing for it) is never made.
            if (ch == u'/' && !onlySeparators(prefix))
                makeFolder(prefix);
            prefix += ch;
        }
        if (!StrDir.endsWith(u'/') && !onlySeparators(prefix))
            makeFolder(prefix);
    } catch (...) {}
}

QString Common::DealDir(const QString &SDir)
{
    QString result;
    try {
        result.reserve(SDir.size());
        for (qsizetype i = 0; i < SDir.size(); ++i) {
            const QChar ch = SDir.at(i);
            result += ch;
            // The second of a pair is dropped; the pair does not overlap the next.
            if ((ch == u'/' || ch == u'\\') && i + 1 < SDir.size() && SDir.at(i + 1) == ch)
                ++i;
        }
    } catch (...) {}
    return result;
}

std::int32_t Common::GetRandomNumber(std::int32_t Min, std::int32_t Max)
{
    try {
        const std::int64_t span = std::int64_t{Max} - std::int64_t{Min};
        if (span > std::numeric_limits<std::int32_t>::max() || span < std::numeric_limits<std::int32_t>::min())
            return 0;
        // The generator is seeded once for the whole program; re-seeding from
        // the clock on every call would repeat one number within a clock tick.
        const double r = platform::Random::uniform();
        auto offset = static_cast<std::int64_t>(std::trunc(r * static_cast<double>(span)));
        // Stay inside [Min, Max) whatever the rounding of the product.
        if (span > 0 && offset >= span)
            offset = span - 1;
        else if (span < 0 && offset <= span)
            offset = span + 1;
        return static_cast<std::int32_t>(std::int64_t{Min} + offset);
    } catch (...) {
        return 0;
    }
}

} // namespace gmr
