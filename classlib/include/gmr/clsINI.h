#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>

namespace gmr {

// Reads and writes keys of an INI file the way the Windows profile
// functions do: "[Section]" lines, "Key=Value" lines, names compared
// without regard to case, a file name without a folder taken from the
// per-user Windows directory. Never throws: failure gives "" or false.
class GMR_EXPORT clsINI : public Object {
public:
    static constexpr Guid ClassId = clsid::clsINI;
    static constexpr const char *ProgId = "GMRLib.clsINI";

    // The file used when a call names none.
    QString INIFile() const;
    // Stored without leading and trailing blanks.
    void setINIFile(const QString &value);

    // The value of Key in Section, trimmed and without surrounding quotes,
    // at most 1023 characters; "" when the file, section or key is absent.
    QString GetSetting(const QString &Section, const QString &Key, const QString &FileName = QString());
    // Sets Key=Value in Section, creating file, section and key as needed.
    // Every other line of the file stays as it was.
    bool SaveSetting(const QString &Section, const QString &Key, const QString &Value,
                     const QString &FileName = QString());

private:
    QString iniFile_;
};

} // namespace gmr
