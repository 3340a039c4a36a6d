#include "ConvertOptions.h"

#include <conversion/ConversionDefaults.h>

#include <platform/Cp936.h>

#include <QFileInfo>
#include <QRegularExpression>

namespace convert {

namespace {

const QStringList kModes = {QStringLiteral("gray"), QStringLiteral("user"), QStringLiteral("rl"),
                            QStringLiteral("rll"),  QStringLiteral("rlu"),  QStringLiteral("rn"),
                            QStringLiteral("bn"),   QStringLiteral("hn")};

QString formatFromExtension(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"rtf")
        return QStringLiteral("RTF");
    if (suffix == u"txt")
        return QStringLiteral("TXT");
    if (suffix == u"bmp")
        return QStringLiteral("BMP");
    return QStringLiteral("HTML");
}

// RRGGBB, red first, into 0x00BBGGRR.
std::optional<int> parseColour(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const uint rgb = text.toUInt(nullptr, 16);
    return static_cast<int>((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
}

bool isCssLength(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+(\\.[0-9]+)?(%|px|pt)$"));
    return pattern.match(text).hasMatch();
}

QString checkSize(const ConvertOptions &o)
{
    if (o.format == u"HTML") {
        if (o.css)
            return isCssLength(o.size) ? QString() : QStringLiteral("--size with --css must be a CSS size such as 60%, 9px or 7pt");
        static const QRegularExpression htmlSize(QStringLiteral("^[+-]?[1-7]$"));
        return htmlSize.match(o.size).hasMatch() ? QString()
                                                 : QStringLiteral("--size for html must be an HTML font size such as -1 or -2 (or use --css)");
    }
    bool ok = false;
    const double points = o.size.toDouble(&ok);
    return ok && points >= 1 && points <= 144 ? QString() : QStringLiteral("--size must be a number of points from 1 to 144");
}

QString checkGrayChars(const QString &set)
{
    if (set.isEmpty() || set.size() > 256)
        return QStringLiteral("--gray-chars needs 1 to 256 characters");
    for (const QChar ch : set)
        if (platform::cp936::isDoubleByte(ch.unicode()))
            return QStringLiteral("--gray-chars takes half-width characters only");
    return QString();
}

// Fills in what the window would choose for the style, then checks values
// that depend on it.
QString complete(ConvertOptions &o)
{
    if (o.format.isEmpty())
        o.format = formatFromExtension(o.output);
    // The window runs TXT in gray-chars mode whatever the mode list said.
    if (o.format == u"TXT")
        o.mode = QStringLiteral("gray");
    if (o.size.isEmpty()) {
        o.size = conversion::ConversionDefaults::fontSize(o.format);
        o.css = false;
    }
    if (o.align.isEmpty())
        o.align = conversion::ConversionDefaults::alignment(o.format);
    if (!o.doubleWidth)
        o.doubleWidth = conversion::ConversionDefaults::doubleWidth(o.format);
    if (const QString e = checkSize(o); !e.isEmpty())
        return e;
    if (o.lineHeight != u"0" && !isCssLength(o.lineHeight))
        return QStringLiteral("--line-height must be 0 or a CSS length such as 1px, 1pt or 10%");
    if (!o.grayChars.isEmpty() || o.sortGray)
        if (const QString e = checkGrayChars(o.grayChars.isEmpty() ? conversion::ConversionDefaults::grayChars()
                                                                   : o.grayChars);
            !e.isEmpty())
            return e;
    return QString();
}

} // namespace

std::optional<ConvertOptions> parseArguments(const QStringList &arguments, QString &error)
{
    ConvertOptions o;
    o.mode = QStringLiteral("user");
    o.text = conversion::ConversionDefaults::customText();
    o.fontName = conversion::ConversionDefaults::fontName();
    QStringList positional;
    bool textGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString arg = arguments[i];
        auto value = [&](QString &into) {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("option %1 needs a value").arg(arg);
                return false;
            }
            into = arguments[++i];
            return true;
        };
        QString v;
        if (arg == u"--help" || arg == u"-h") {
            o.help = true;
        } else if (arg == u"--version") {
            o.version = true;
        } else if (arg == u"-q" || arg == u"--quiet") {
            o.quiet = true;
        } else if (arg == u"--format") {
            if (!value(v))
                return std::nullopt;
            v = v.toUpper();
            if (v != u"HTML" && v != u"RTF" && v != u"TXT" && v != u"BMP") {
                error = QStringLiteral("unknown format '%1' (html, rtf, txt or bmp)").arg(arguments[i]);
                return std::nullopt;
            }
            o.format = v;
        } else if (arg == u"--mode") {
            if (!value(v))
                return std::nullopt;
            if (!kModes.contains(v.toLower())) {
                error = QStringLiteral("unknown mode '%1' (gray, user, rl, rll, rlu, rn, bn or hn)").arg(v);
                return std::nullopt;
            }
            o.mode = v.toLower();
        } else if (arg == u"--text") {
            if (!value(o.text))
                return std::nullopt;
            textGiven = true;
        } else if (arg == u"--text-file") {
            if (!value(o.textFile))
                return std::nullopt;
        } else if (arg == u"--gray-chars") {
            if (!value(o.grayChars))
                return std::nullopt;
        } else if (arg == u"--sort-gray") {
            o.sortGray = true;
        } else if (arg == u"--font") {
            if (!value(v))
                return std::nullopt;
            o.fontName = v.trimmed();
        } else if (arg == u"--size") {
            if (!value(v))
                return std::nullopt;
            o.size = v.trimmed();
        } else if (arg == u"--css") {
            o.css = true;
        } else if (arg == u"--line-height") {
            if (!value(v))
                return std::nullopt;
            o.lineHeight = v.trimmed();
        } else if (arg == u"--align") {
            if (!value(v))
                return std::nullopt;
            v = v.toLower();
            if (v != u"center" && v != u"left" && v != u"right") {
                error = QStringLiteral("unknown alignment '%1' (center, left or right)").arg(arguments[i]);
                return std::nullopt;
            }
            o.align = v;
        } else if (arg == u"--bg" || arg == u"--fg") {
            if (!value(v))
                return std::nullopt;
            const std::optional<int> colour = parseColour(v);
            if (!colour) {
                error = QStringLiteral("%1 takes a colour as six hex digits RRGGBB, not '%2'").arg(arg, v);
                return std::nullopt;
            }
            (arg == u"--bg" ? o.background : o.foreground) = *colour;
        } else if (arg == u"--caption") {
            if (!value(o.caption))
                return std::nullopt;
        } else if (arg == u"--double-width") {
            o.doubleWidth = true;
        } else if (arg == u"--no-double-width") {
            o.doubleWidth = false;
        } else if (arg == u"--bold") {
            o.bold = true;
        } else if (arg == u"--italic") {
            o.italic = true;
        } else if (arg == u"--") {
            positional.append(arguments.mid(i + 1));
            break;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            error = QStringLiteral("unknown option %1 (see --help)").arg(arg);
            return std::nullopt;
        } else {
            positional.append(arg);
        }
    }
    if (o.help || o.version)
        return o;
    if (textGiven && !o.textFile.isEmpty()) {
        error = QStringLiteral("--text and --text-file cannot be used together");
        return std::nullopt;
    }
    if (positional.size() != 2) {
        error = positional.size() < 2 ? QStringLiteral("INPUT and OUTPUT are needed (see --help)")
                                      : QStringLiteral("too many arguments: %1 (see --help)").arg(positional.mid(2).join(u' '));
        return std::nullopt;
    }
    o.input = positional[0];
    o.output = positional[1];
    error = complete(o);
    if (!error.isEmpty())
        return std::nullopt;
    return o;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: gmr-convert [options] INPUT OUTPUT\n"
        "Turns a picture (JPG, BMP, GIF, ICO, PNG) into character art, one character cell per pixel.\n"
        "\n"
        "  --format html|rtf|txt|bmp     default: from OUTPUT's extension (.html/.htm, .rtf, .txt, .bmp), else html\n"
        "  --mode gray|user|rl|rll|rlu|rn|bn|hn\n"
        "                                default user (custom text); txt always uses gray\n"
        "  --text TEXT | --text-file FILE\n"
        "                                custom text, default \"VANTREL\"\n"
        "  --gray-chars CHARS            gray set, darkest first, used as given;\n"
        "                                default the Image Conversion window's set\n"
        "  --sort-gray                   re-sort the gray set by measured ink first\n"
        "  --font NAME                   default \"Courier New\"; \"\" gives no font element\n"
        "  --size SIZE                   html: -1, -2 or a CSS size with --css; rtf, txt, bmp: points\n"
        "                                defaults: html -1, rtf 2, bmp 2, txt 9\n"
        "  --css                         SIZE is a CSS size (60%, 9px, 7pt)\n"
        "  --line-height LH              0 (default) = automatic, else a CSS length (html)\n"
        "  --align center|left|right     default center for html, left otherwise\n"
        "  --bg RRGGBB  --fg RRGGBB      page background and gray-mode character colour; default 000000\n"
        "  --caption TEXT                page title\n"
        "  --double-width | --no-double-width\n"
        "                                two columns per cell; default on, except bmp\n"
        "  --bold --italic\n"
        "  -q, --quiet                   no progress bar\n"
        "  -h, --help                    show this help\n"
        "  --version                     show the version\n"
        "\n"
        "Exit status: 0 on success, 1 on a bad option, an unreadable picture, an unwritable output\n"
        "or a blank custom text (no output file is left behind then), 130 when interrupted.\n");
}

} // namespace convert
