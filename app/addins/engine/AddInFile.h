#pragma once

// The description file of one add-in: a header line and four key lines,
// code page 936 text with CR LF line ends. No widgets here.

#include "addins/engine/AddInRecord.h"

#include <QString>
#include <QStringList>

namespace addins {

enum class AddInReadStatus { Valid, NoHeader, Unreadable };

struct AddInReadResult {
    AddInRecord record; // empty and invalid unless status is Valid
    AddInReadStatus status = AddInReadStatus::Unreadable;
};

class AddInFile {
public:
    static QString Header();
    static QString NameKey();
    static QString VersionKey();
    static QString PathKey();
    static QString DescriptionKey();
    // Stands for the program's own folder in a Path written by hand.
    static QString AppPathMarker();

    // The record the lines describe; an empty, invalid one when no line
    // holds the header. programFolder has no trailing separator.
    static AddInRecord Parse(const QStringList &lines, const QString &programFolder);
    static AddInReadResult Read(const QString &fileN, const QString &programFolder);

    // The five lines the program writes.
    static QStringList Lines(const AddInRecord &record);
    // Replaces fileN as a whole: the new text goes to a new file that is
    // renamed over it, so a failure leaves the old file as it was.
    static bool Write(const QString &fileN, const AddInRecord &record);
};

} // namespace addins
