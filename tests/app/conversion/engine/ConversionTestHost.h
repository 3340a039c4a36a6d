#pragma once

// What the conversion tests drive the engine with: a host with a scripted
// custom text and an optional stop request, a run that reports as the
// window does, and helpers for pictures and files.

#include "common/RunHost.h"
#include "conversion/engine/modTesslo.h"
#include "conversion/ui/ConversionNotice.h"

#include <platform/Ui.h>

#include <platform/Surface.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace conversion::testing {

class TestHost : public common::RunHost {
public:
    QString text = QStringLiteral("VANTREL");
    // Where the last conversion left the custom text, as the window keeps it.
    std::int64_t cursor = 0;
    // When not negative, the Stop button is pressed while row stopAtRow
    // is about to be converted.
    int stopAtRow = -1;
    QStringList statusTexts;
    std::vector<int> rowsSeen;

    void setStatusText(const QString &t) override { statusTexts.append(t); }
    void rowStarting(int row, int) override
    {
        rowsSeen.push_back(row);
        if (row == stopAtRow)
            stopRequest().request();
    }
    bool confirmStop() override { return AskToStopConverting(platform::Ui::instance(), nullptr); }
};

// Converts as the window does: the host's custom text and cursor go in,
// the cursor comes back, and the notice is shown.
inline ConversionResult convertAsTheWindow(ConversionRequest request, TestHost &host)
{
    request.CustomText = host.text;
    request.CustomCursor = host.cursor;
    const ConversionResult result = ConvertPicture(request, host);
    host.cursor = result.CustomCursor;
    ShowConversionNotice(platform::Ui::instance(), nullptr, result.notice);
    return result;
}

// The settings of a format as a fresh window has them.
inline ConversionSettings settingsFor(const QString &format)
{
    ConversionSettings s;
    s.OutputFormat = ParseArtFormat(format).value();
    return s;
}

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

// Scratch files left in the folder that stands in for the Windows directory.
QStringList leftoverScratchFiles();

} // namespace conversion::testing
