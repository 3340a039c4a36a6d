#pragma once

// One add-in as its description file tells it.

#include <QString>

namespace addins {

struct AddInRecord {
    QString Name;
    QString Version;
    QString Path; // the program file
    QString Description;
    bool valid = false;

    friend bool operator==(const AddInRecord &, const AddInRecord &) = default;
};

} // namespace addins
