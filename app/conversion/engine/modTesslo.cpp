#include "conversion/engine/modTesslo.h"

#include "conversion/engine/CellTextSource.h"
#include "conversion/engine/ConversionRun.h"

#include <gmr/Create.h>
#include <gmr/Tesslo.h>

namespace conversion {

ConversionSettings &TessloSettings()
{
    static ConversionSettings settings;
    return settings;
}

ConversionResult ConvertPicture(const ConversionRequest &request, ConversionHost &host)
{
    ConversionRun run(request, TessloSettings(), host);
    return run.run();
}

QString GetCellChars(const QString &mode, ConversionHost &host)
{
    ConversionSettings &settings = TessloSettings();
    settings.CellTextOk = true;
    if (mode.toLower() != u"user")
        return gmr::shared<gmr::Tesslo>().GetChangedChar(mode, settings.DoubleWidth);
    CellTextSource cells(settings, host);
    cells.setMode(CharMode::User);
    CellPick pick;
    cells.next(pick);
    return cells.text(pick);
}

} // namespace conversion
