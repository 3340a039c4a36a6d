#pragma once

// The About window: product picture, version, legal notices and a small
// logo that opens the maker's home page.

#include "common/ui/ModuleContext.h"

#include <QDialog>

class QLabel;

namespace shell {

class frmAbout : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 330;  // 4950 twips
    static constexpr int kHeight = 336; // 5040 twips

    explicit frmAbout(common::ModuleContext &services, QWidget *parent = nullptr);
    ~frmAbout() override;

    static QString VersionText();

private:
    void centreOnScreen();
    QLabel *greyNotice(const QString &text, const QRect &geometry);
};

} // namespace shell
