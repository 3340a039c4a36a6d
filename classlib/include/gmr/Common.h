#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>
#include <cstdint>

namespace gmr {

// Folder, file, message-loop and random-number helpers. Stateless; the
// program uses one shared instance. Never throws: failure gives the empty
// or false result.
class GMR_EXPORT Common : public Object {
public:
    static constexpr Guid ClassId = clsid::Common;
    static constexpr const char *ProgId = "GMRLib.Common";

    // Lets the application process the events that are waiting, if any.
    void DoEventsE();
    // The folder the user picks, "" when cancelled. hwndOwner 0 is no owner.
    QString BrowseForFolder(std::int32_t hwndOwner, const QString &sPrompt);
    // True when s names an existing file (a pattern with * or ? when a file
    // matches it) or a file could be created there; nothing is left behind.
    bool AvailFile(const QString &s);
    // Creates every missing folder along StrDir, ignoring every error.
    void MakeDir(const QString &StrDir);
    // SDir with each pair of consecutive separators ("//" or two
    // backslashes), taken left to right, made one.
    QString DealDir(const QString &SDir);
    // Min + a uniform whole number in [0, Max - Min); 0 when Max - Min
    // does not fit in 32 bits.
    std::int32_t GetRandomNumber(std::int32_t Min, std::int32_t Max);
};

} // namespace gmr
