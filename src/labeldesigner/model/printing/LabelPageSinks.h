#pragma once

#include "labeldesigner/model/elements/ElementPainter.h"
#include "labeldesigner/model/printing/SheetPlacement.h"
#include "labeldesigner/model/settings/PackedPrintSettings.h"

#include <QPainter>
#include <QPicture>
#include <QSizeF>

#include <memory>
#include <vector>

class QPrinter;

namespace lc {

class LabelDocument;

// Pixels per millimetre of a preview page.
inline constexpr double kPreviewPixelsPerMm = 3.78;

// Draws a placed label on a page: its elements through the page element painter, with the
// record's values when the label is placed from a table, then its frame.
class LabelOnPage {
public:
    LabelOnPage(LabelDocument& document, DrawTarget target);

    void Draw(QPainter& painter, const PlacedLabel& label);

private:
    LabelDocument& m_document;
    DrawTarget m_target;
    PrintVariables m_print;
};

// Prints the sheets on a QPrinter (a CUPS printer, or PDF): one logical unit is 0.01 mm, from the
// corner of the printable area. Throws lc::UserError when the printer cannot start or a page
// cannot be added.
class PrinterSheetSink final : public SheetSink {
public:
    PrinterSheetSink(QPrinter& printer, LabelOnPage& label) : m_printer(printer), m_label(label) {}

    void BeginJob() override;
    void NewPage() override;
    void Place(const PlacedLabel& label) override;
    void EndJob() override;

private:
    void setUpPage();

    QPrinter& m_printer;
    LabelOnPage& m_label;
    QPainter m_painter;
};

// One page of the preview: the paper, at kPreviewPixelsPerMm, recorded for playing back at any
// zoom. Its bounding rectangle is the paper in pixels.
using PreviewPicture = QPicture;

// Records the sheets as preview pages of the paper's size (millimetres, already turned for
// landscape), in 0.01 mm from the paper's corner.
class PreviewSheetSink final : public SheetSink {
public:
    PreviewSheetSink(QSizeF paperMm, LabelOnPage& label) : m_paperMm(paperMm), m_label(label) {}

    void BeginJob() override { startPage(); }
    void NewPage() override;
    void Place(const PlacedLabel& label) override;
    void EndJob() override { finishPage(); }

    std::vector<std::unique_ptr<PreviewPicture>> TakePages() { return std::move(m_pages); }

private:
    void startPage();
    void finishPage();

    QSizeF m_paperMm;
    LabelOnPage& m_label;
    std::unique_ptr<PreviewPicture> m_page;
    QPainter m_painter;
    std::vector<std::unique_ptr<PreviewPicture>> m_pages;
};

// The preview page's size in pixels for a paper of the given millimetres.
QSize PreviewPageSize(QSizeF paperMm);

} // namespace lc
