#pragma once

// Small pictures and a recording host for the animation page tests.

#include "animation/engine/WriteAnimationPage.h"
#include "common/RunHost.h"

#include <gmr/AAM.h>
#include <gmr/cDIBImage.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace animation::testing {

// A gray picture saved as BMP under the test folder: one row of gray
// values (0..255) per entry, all rows of the same length.
QString writeGrayPicture(const QString &name, const std::vector<std::vector<int>> &rows);
QString pathInTestRoot(const QString &name);
QByteArray readBytes(const QString &path);

class RecordingHost : public common::RunHost {
public:
    RecordingHost();
    ~RecordingHost() override;

    void setStatusText(const QString &text) override { statuses.append(text); }
    FrameMaking frames() { return FrameMaking{*maker, image}; }

    QStringList statuses;
    std::unique_ptr<gmr::AAM> maker;
    std::unique_ptr<gmr::cDIBImage> image;
};

} // namespace animation::testing
