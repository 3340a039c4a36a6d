#include "WordArtCommand.h"

#include "tools/common/OutputTarget.h"
#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolFiles.h"
#include "tools/common/ToolFonts.h"

#include "common/SettingsTable.h"
#include "wordart/engine/WordArtRows.h"

#include <gmr/Error.h>
#include <platform/Cp936.h>
#include <platform/Surface.h>

#include <QFile>

#include <cstdio>
#include <new>

namespace wordart::tool {

namespace {

const QString kTool = QStringLiteral("gmr-wordart");

// The display text the window would show after making each text in turn
// with the joint mode.
QString compose(const WordArtOptions &o)
{
    platform::Surface surface;
    const QString displayFont = common::ReadSetting(common::settings::DisplayFont);
    const QString font = o.fontName.isEmpty() ? displayFont : o.fontName;
    tools::NoteFontFallback(kTool, font, o.bold, o.italic);
    surface.setFont(font, o.points, o.bold, o.italic);
    // Joined as rows: each join touches only the rows it adds to.
    WordArtRows display;
    WZGrid grid;
    qint64 cells = 0;
    for (const QString &text : o.texts) {
        const platform::TextFont drawn = RenderWordArtGrid(surface, text, grid, displayFont);
        if (!drawn.fallback.isEmpty())
            tools::NoteCharacterFallback(kTool, font, drawn.missing, drawn.fallback);
        // The limit holds for all the art together, joined or not.
        cells += (qint64(grid.W()) + 1) * (qint64(grid.H()) + 1);
        if (cells > kWordArtMaxCells)
            throw gmr::Error::overflow();
        const std::optional<QString> art =
            ComposeWordArt(grid, text, o.effect, o.foreground, o.background, o.cycleString);
        display.join(art.value(), o.joint);
    }
    return display.text();
}

bool print(QString art, bool crlf)
{
    if (!crlf)
        art.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return tools::PrintToStandardOutput(kTool, art);
}

// As the window saves: code page 936 with CR LF, by the tools' output rules
// (the old file stays whole when the new one cannot be written).
int save(const QString &art, const QString &output)
{
    tools::OutputTarget target(output, kTool);
    QString error = target.check({});
    if (!error.isEmpty())
        error = QStringLiteral("cannot write '%1': %2").arg(output, error);
    else if (target.prepare(error, tools::OutputTarget::Writing::Streamed)) {
        QString cause;
        if (!tools::WriteWholeFile(target.partPath(), platform::cp936::encode(art), cause))
            error = QStringLiteral("cannot write '%1': %2").arg(output, cause);
        else
            target.commit(error);
    }
    if (error.isEmpty())
        return tools::kExitSuccess;
    tools::PrintError(kTool, error);
    return tools::kExitFailure;
}

} // namespace

int RunWordArt(const WordArtOptions &options)
{
    QString art;
    try {
        art = compose(options);
    } catch (const UndrawableText &undrawable) {
        tools::PrintError(kTool, tools::NoFontDrawsMessage(undrawable.characters()));
        return tools::kExitFailure;
    } catch (const gmr::Error &error) {
        if (error.number() == gmr::Error::overflow().number()) {
            tools::PrintError(kTool, QStringLiteral("the art would be larger than %1 characters (its width times its "
                                                    "height in pixels); use fewer words or a smaller --size")
                                         .arg(kWordArtMaxCells));
            return tools::kExitFailure;
        }
        tools::PrintError(kTool, QStringLiteral("the words cannot be drawn (%1)").arg(error.description()));
        return tools::kExitFailure;
    } catch (const std::bad_alloc &) {
        tools::PrintError(kTool, QStringLiteral("not enough memory to draw the words"));
        return tools::kExitFailure;
    }
    // "-" is standard output, as with no --output.
    if (options.output.isEmpty() || options.output == u"-") {
        return print(art, options.crlf) ? tools::kExitSuccess : tools::kExitFailure;
    }
    return save(art, options.output);
}

} // namespace wordart::tool
