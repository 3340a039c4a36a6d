/*
 * Routes the engine's two entry points: ConvertPicture hands the request and host to one
 * ConversionRun, and GetCellChars answers each call from either the shared Tesslo or a
 * CellTextSource built over the caller's state.
 */
#include "conversion/engine/modTesslo.h"

#include "conversion/engine/CellTextSource.h"
#include "conversion/engine/ConversionRun.h"

#include <gmr/Create.h>
#include <gmr/Tesslo.h>

namespace conversion {

ConversionResult ConvertPicture(const ConversionRequest &request, common::RunHost &host)
{
    ConversionRun run(request, host);
    return run.run();
}

QString GetCellChars(const QString &mode, const QString &customText, bool doubleWidth, CellTextState &state)
{
    state.CellTextOk = true;
    // Compared lower-cased, so "User" or "USER" also take the custom-text path; every other mode
    // leaves CellTextOk true.
    if (mode.toLower() != u"user")
        return gmr::shared<gmr::Tesslo>().GetChangedChar(mode, doubleWidth);
    CellTextSource cells(state, customText, doubleWidth);
    cells.setMode(CharMode::User);
    CellPick pick;
    cells.next(pick);
    return cells.text(pick);
}

} // namespace conversion
