#pragma once

// The text forms of the art preview: the rows as plain text and as a
// self-contained HTML fragment, with the ink (and shape paper) of each run
// of cells and the page colour, in the chosen font.

#include "conversion/engine/CellTextSource.h"
#include "conversion/engine/ConversionRequest.h"
#include "conversion/engine/GrayLevelTable.h"
#include "conversion/engine/ShapeMatcher.h"

#include <QRgb>
#include <QString>
#include <QStringView>

#include <vector>

namespace conversion {

class ShapeRows;

class PreviewText {
public:
    PreviewText(const ConversionRequest &request, int width, int height);

    void grayRow(int row, const QRgb *line, const GrayLevelTable &table);
    void colorRow(int row, const QRgb *line, const std::vector<CellPick> &picks, QStringView chars);
    void shapeRow(int row, const std::vector<ShapeChoice> &cells, const ShapeRows &shapes);

    // The rows joined by "\n".
    QString plainText() const;
    QString html() const;

private:
    // A run of cells in one ink (and paper, where cells have their own).
    void openRun(QString &html, QRgb ink, const QRgb *paper) const;
    static void appendEscaped(QString &html, QStringView text);

    const ConversionRequest &request_;
    int width_;
    std::vector<QString> plain_;
    std::vector<QString> html_;
};

} // namespace conversion
