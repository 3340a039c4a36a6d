#pragma once

// The command line of gmr-convert, read into the values of one conversion.

#include <QString>
#include <QStringList>

#include <optional>

namespace convert {

struct ConvertOptions {
    QString input;
    QString output;
    QString format;         // "HTML", "RTF", "TXT", "BMP"
    QString mode;           // "gray" or a character mode code
    QString text;
    QString textFile;
    QString grayChars;      // empty: the window's default set, re-sorted
    bool sortGray = false;
    QString fontName;
    QString size;           // empty: the style's default
    bool css = false;
    QString lineHeight = QStringLiteral("0");
    QString align;          // empty: the style's default
    int background = 0;     // 0x00BBGGRR
    int foreground = 0;
    QString caption;
    std::optional<bool> doubleWidth;
    bool bold = false;
    bool italic = false;
    bool quiet = false;
    bool help = false;
    bool version = false;
};

// Reads the arguments (without the program name). On a bad command line
// returns nothing and puts one line saying why into error.
std::optional<ConvertOptions> parseArguments(const QStringList &arguments, QString &error);

QString usageText();

} // namespace convert
