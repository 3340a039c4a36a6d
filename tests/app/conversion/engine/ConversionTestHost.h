#pragma once

// What the conversion tests drive the engine with: a host with a scripted
// custom text and an optional stop request, and helpers for pictures and
// files.

#include "conversion/engine/ConversionHost.h"
#include "conversion/engine/modTesslo.h"

#include <platform/Surface.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace conversion::testing {

class TestHost : public ConversionHost {
public:
    QString text = QStringLiteral("VANTREL");
    // When not negative, the Stop button is pressed while row stopAtRow
    // is about to be converted.
    int stopAtRow = -1;
    QStringList statusTexts;
    std::vector<int> rowsSeen;

    void setStatusText(const QString &t) override { statusTexts.append(t); }
    QString customText() const override { return text; }
    void rowStarting(int row, int) override
    {
        rowsSeen.push_back(row);
        if (row == stopAtRow)
            TessloSettings().StopRequested = true;
    }
};

// A picture whose pixel (x, y) has colour(x, y), given as 0xRRGGBB.
inline void paint(platform::Surface &picture, int width, int height, const std::function<unsigned(int, int)> &colour)
{
    picture.resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned rgb = colour(x, y);
            picture.setPixel(x, y, static_cast<int>((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16));
        }
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// The program-wide settings as a freshly started program has them.
inline void resetSettings(const QString &format)
{
    ConversionSettings &s = TessloSettings();
    s = ConversionSettings{};
    s.OutputFormat = ParseArtFormat(format).value();
}

// Scratch files left in the folder that stands in for the Windows directory.
QStringList leftoverScratchFiles();

} // namespace conversion::testing
