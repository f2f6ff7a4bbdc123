#pragma once

#include "labeldesigner/app/PropertyDialogOpeners.h"
#include "labeldesigner/model/control/LabelGeometry.h"
#include "labeldesigner/model/control/LabelRenderer.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/drawing/TextPreviewCache.h"
#include "labeldesigner/model/editing/EditController.h"
#include "labeldesigner/model/elements/ElementVisitors.h"
#include "labeldesigner/model/elements/RecordStream.h"
#include "labeldesigner/model/geometry/PLRect.h"
#include "labeldesigner/model/settings/LabelSettings.h"
#include "labeldesigner/model/settings/PackedPrintSettings.h"
#include "labeldesigner/model/settings/PictureLoader.h"
#include "labeldesigner/model/settings/TPLSettingsOwner.h"

#include <QAbstractScrollArea>
#include <QPicture>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;

namespace lc {

class LabelDataTable;
class SheetSink;
class UserError;
using PreviewPicture = QPicture;

// The control on which a label is designed: rulers, the label at one of nine zooms, scroll
// bars. It owns the label document (the six settings objects, the element list, the variable and
// counter definitions) and the data table of a data-bound label.
// Everything is drawn into an off-screen image (LabelRenderer) from a geometry that knows no
// widgets (LabelGeometry); this class only ties them to the window system and draws the
// selection over the copied image. Mouse editing and the edit commands are the EditController's;
// the control feeds it the viewport's mouse events and forwards the commands.
class TPLLab : public QAbstractScrollArea, public TPLSettingsOwner, public ElementEditor, private EditHost {
    Q_OBJECT
public:
    enum class TBorderStyle : std::uint8_t { bsNone, bsSingle };

    explicit TPLLab(QWidget* parent = nullptr);
    ~TPLLab() override;

    // The control of the main window starts from its own defaults rather than the objects'.
    void LoadMainWindowDefaults();

    TPLZoom Zoom() const { return m_geometry.Input().Zoom; }
    void SetZoom(TPLZoom value);
    TPLSnap Snap() const { return m_geometry.Snap(); }
    void SetSnap(TPLSnap value) { m_geometry.SetSnap(value); }
    TPLDrawTool DrawTool() const { return m_edit.DrawTool(); }
    void SetDrawTool(TPLDrawTool value) { m_edit.SetDrawTool(value); }
    // The orientation the line tool draws in (the vertical-line and horizontal-line commands).
    bool LineVertical() const { return m_edit.LineVertical(); }
    void SetLineVertical(bool value) { m_edit.SetLineVertical(value); }
    bool ShowMargins() const { return m_document->ShowMargins; }
    void SetShowMargins(bool value);
    TColor SelColor() const { return m_document->SelColor; }
    void SetSelColor(TColor value);
    bool AllowEdit() const { return m_edit.AllowEdit(); }
    void SetAllowEdit(bool value) { m_edit.SetAllowEdit(value); }
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle value);

    const TPLMeasure& Measure() const override { return m_document->Settings.Measure; }
    TPLMeasure& Measure() { return m_document->Settings.Measure; }
    TPLFrame& Frame() { return m_document->Settings.Frame; }
    TPLGrid& Grid() { return m_document->Settings.Grid; }
    TPLBackSurf& BackSurf() { return m_document->Settings.BackSurf; }
    TPLRulers& Rulers() { return m_document->Settings.Rulers; }
    TPLPrintInfo& PrintInfo() { return m_document->Settings.PrintInfo; }
    LabelSettings& Settings() { return m_document->Settings; }
    const LabelSettings& Settings() const { return m_document->Settings; }
    // NormalPrint and CodeTableText of the label's packed printer settings.
    PrintVariables DerivedPrintVariables() const { return Measure().DerivedPrintVariables(); }
    // Sets the program's CodeTableText from the label's settings: a new label, an open and the
    // label settings dialog call it, so printing never uses the previous label's code table.
    void PublishPrintVariables();

    // The open label. Its settings are the control's; replacing it (new, open) keeps this control
    // as their owner.
    lc::LabelDocument& Document() override { return *m_document; }
    const lc::LabelDocument& Document() const { return *m_document; }
    lc::TPLObject& Elements() { return m_document->Elements; }

    // A new empty element list and definition lists; the settings stay.
    void NewLabel();
    // Reads a label file; the label shown is replaced only when the file was read whole. Relative
    // picture names are taken from the label's folder. What the file does not store keeps its
    // value; NormalPrint and CodeTableText follow the new label; what the reader repaired is shown
    // in one message. Throws the "File error: " UserError.
    void LoadFromFile(const QString& fileName, lc::RecordFormat format = lc::RecordFormat::Current);
    // Writes the label file and, beside it, the command files of the program's PrinterType, all
    // whole or none (elements too empty to keep are dropped first); sets CodeTableText.
    void SaveToFile(const QString& fileName);
    // Removes every element.
    void DeleteAll();
    // Appends one description line per element (symbols and paragraphs get none) and, when
    // asked, the element-list position of each line's element.
    void ListElements(QList<QByteArray>& lines, QList<qsizetype>* indexes = nullptr) const;
    // Writing a settings property copies the given object's settings into the owned one.
    void SetMeasure(const TPLMeasure& value);
    void SetFrame(const TPLFrame& value);
    void SetGrid(const TPLGrid& value);
    void SetBackSurf(const TPLBackSurf& value);
    void SetRulers(const TPLRulers& value);

    std::int32_t MmToPixX(double mm) const { return m_geometry.MmToPixX(mm); }
    std::int32_t MmToPixY(double mm) const { return m_geometry.MmToPixY(mm); }
    float PixToMmX(int px) const { return m_geometry.PixToMmX(px); }
    float PixToMmY(int px) const { return m_geometry.PixToMmY(px); }
    float PixToMmSnapX(int px) const { return m_geometry.PixToMmSnapX(px); }
    float PixToMmSnapY(int px) const { return m_geometry.PixToMmSnapY(px); }
    QPoint SnapToGridPix(QPoint point) const { return m_geometry.SnapToGridPix(point); }

    // Renders the label (rulers as they are) and, when asked, paints.
    void Redraw(bool paint) override;
    // Renders with the named rulers redrawn (0 both, 1 horizontal, 2 vertical) and paints.
    void RedrawRulers(int which);
    // Renders with the named rulers redrawn (3 none).
    void RenderAll(int which);
    // Zoom, grid table, ruler scales and scroll ranges for the current settings. A label too
    // large for the screen's pixel coordinates is reported and the previous geometry kept.
    void ApplyZoom();

    // A scroll bar request, as the bar's own buttons and keys send it.
    void Scroll(Qt::Orientation bar, ScrollRequest request, std::int32_t thumb = 0);

    const TPLSelection& Selection() const { return m_edit.Selection(); }
    // Shows another selection; only the rectangles that change are repainted.
    void SetSelection(const TPLSelection& selection) { m_edit.SetSelection(selection); }
    void ClearSelection() { ClearHandles(); }
    const EditOverlay& Overlay() const { return m_edit.Overlay(); }
    EditController& Editing() { return m_edit; }

    // The edit commands of the main window and the element list window; each does nothing when
    // there is nothing to do it on. Every change emits Modified once.
    void CopySelected() { m_edit.CopySelected(); }
    void CutSelected() { m_edit.CutSelected(); }
    // The copied element again, 2 mm right and down, as the current element.
    void PasteElement() { reportFailures([&] { m_edit.PasteElement(); }); }
    void DeleteSelected() { m_edit.DeleteSelected(); }
    void EditSelectedProps() { m_edit.EditSelectedProps(); }
    void AlignSelectedLeft() { m_edit.AlignSelectedLeft(); }
    void AlignSelectedTop() { m_edit.AlignSelectedTop(); }
    void BringToFront() { m_edit.BringToFront(); }
    void SendToBack() { m_edit.SendToBack(); }
    // Appends an element (the import of printer text).
    void AddElement(std::unique_ptr<lc::TPLElement> element) { m_edit.AddElement(std::move(element)); }
    // The element at the index (0 = top) becomes current and shows its selection.
    void SelectElement(int index) { m_edit.SelectElement(index); }
    // Renders the label and shows the current element's selection.
    void UpdateSelection() { m_edit.UpdateSelection(); }
    // After the variables and counters changed: every field and barcode takes its definition
    // again, and the label is redrawn.
    void RefreshDataRefs();
    // Empties the selection box and the handles (not while a label is being loaded).
    void ClearHandles();

    // The property dialogs, plugged in by the windows that own them.
    PropertyDialogOpeners& Dialogs() { return m_dialogs; }
    // ElementEditor: the openers of the element dialogs.
    void EditLineProps(lc::TPLLine& element) override;
    void EditTextProps(lc::TPLText& element) override;
    void EditBarCodeProps(lc::TPLBarCode& element) override;
    void EditRectProps(lc::TPLRect& element) override;
    void EditSymbolProps(lc::TPLSymbol& element) override;
    void EditAddTextProps(lc::TPLAddText& element) override;
    void EditImageProps(lc::TPLImage& element, bool justDrawn) override;
    void EditParagraphProps(lc::TPLParagraph& element) override;
    // The label property dialog at a page (0 sizes, 1 printing, 2 background, 3 data).
    void EditLabelProps(int page);
    // For what changes the label without the mouse (the label property dialog): emits Modified.
    void MarkModified() { emit Modified(); }

    const PixelRect& HorizontalMarkerRect() const { return m_horizontalMarker; }
    const PixelRect& VerticalMarkerRect() const { return m_verticalMarker; }

    // The table of a data-bound label. It is opened once when data becomes active and stays
    // open across paints until data is switched off or the table is replaced.
    void SetDataTable(std::unique_ptr<lc::LabelDataTable> table);
    lc::LabelDataTable* DataTable() const { return m_dataTable.get(); }
    bool UseDatabase() const { return m_document->UseDatabase; }
    void SetUseDatabase(bool value) { m_document->UseDatabase = value; }
    bool DataActive() const { return m_dataActive; }
    // Throws lc::UserError when the table cannot be opened (data then stays off).
    void SetDataActive(bool value);

    // Sheet printing and the preview. The printer is the system's default printer (CUPS) until
    // the caller points it elsewhere (another printer, or a PDF file).
    QPrinter& Printer();
    // Opens the label's table for a job when UseDatabase is set and the label names a database
    // and a table; its failure is shown and the job runs without data.
    bool OpenDataTable();
    // The paper and orientation of the print settings onto the printer.
    void ApplyPrinterSetup();
    // The paper of a Windows paper code; a code the printer refuses is told and changes nothing.
    void SetPrinterPaper(std::int32_t paperCode);
    // Prints the sheets; false (and the reason shown) when nothing was printed or the printer failed.
    bool Print();
    // Builds the preview pages and shows them in the preview window.
    void Preview();
    // Builds the preview pages as Print would print them; false (and the reason shown) when the
    // job has nothing to place.
    bool BuildPreviewPages();
    int PreviewPageCount() const { return static_cast<int>(m_previewPages.size()); }
    // Pages count from 1; none outside 1..PreviewPageCount.
    const PreviewPicture* PreviewPage(int index) const;
    void ClearPreviewPages() { m_previewPages.clear(); }

    // Who shows the failures the settings objects report; a message box unless replaced.
    void SetErrorReporter(std::function<void(const lc::UserError&)> reporter) { m_reportError = std::move(reporter); }

    // The loader of the label's pictures; its base directory is the open label's folder.
    const QtPictureLoader& Pictures() const { return m_pictures; }

    // The off-screen image as last rendered.
    const QImage& Image() const { return m_renderer.Image(); }
    // The dot pictures of the printer-font texts and fields kept for the next repaint.
    const TextPreviewCaches& TextPreviews() const { return m_textPreviews; }
    const LabelGeometry& Geometry() const override { return m_geometry; }

    // TPLSettingsOwner
    void LabelSizeChanged() override;
    void GridStepChanged() override;
    void RedrawLabel() override;
    void AlignLineMoved(TPLRuler ruler) override;
    void RulersChanged() override;
    void ReportError(const lc::UserError& error) override;

signals:
    // The user changed the label (insert, move, resize, delete, paste, restack, alignment,
    // a property edit).
    void Modified();
    // Every right-button press while editing is allowed; select is true when it was on the
    // current element (otherwise the selection was dropped and the tool became dwSelection).
    void OnRightMouse(bool select);
    // Every mouse move over the control, in control pixels (the main window shows the position).
    void OnMouseMove(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    // Overridable reactions to scrolling: move the ruler's origin, redraw it and the label.
    virtual void HorzScrolled();
    virtual void VertScrolled();

private:
    // EditHost
    void OverlayChanged(const EditOverlay& before) override;
    void SetCursorShape(EditCursor cursor) override;
    void RightMouseDown(bool select) override { emit OnRightMouse(select); }
    void LabelModified() override { emit Modified(); }
    bool LoadPicture(lc::TPLImage& image) override;
    ElementEditor& Editor() override { return *this; }

    void UpdateScrollBars();
    void SyncScrollBar(Qt::Orientation orientation);
    void PlaceMarkers();
    void Resize();
    void RepaintOverlay(const EditOverlay& overlay);
    void DrawElements(QPainter& painter, TPLPoint origin);
    void ShowLoadedDocument(std::unique_ptr<lc::LabelDocument> document);
    void refuseUnshowable(const lc::LabelDocument& document, const QString& fileName) const;
    LabelGeometryInput geometryInput(const LabelSettings& settings, TPLZoom zoom) const;
    // Zoom, grid and ruler scales for the current settings; throws lc::RangeError (and keeps the
    // geometry) when the label does not fit the screen's pixel coordinates.
    void applyGeometry(TPLZoom zoom, bool updateScrollBars);
    // The geometry, scroll bars and alignment markers for the settings as they now are, with
    // failures reported, then the whole control redrawn.
    void applyLayout(TPLZoom zoom);
    // Runs a step of the window system's events: a UserError is shown, and memory that runs out
    // (lc::OutOfMemoryError, std::bad_alloc) is told once (tellOutOfMemory) and never ends the
    // program.
    void reportFailures(const std::function<void()>& step);
    // Shows the shortage unless it was told since the label was last drawn whole.
    void tellOutOfMemory(const lc::UserError& error);
    // Runs one print or preview job on the sink, with the table opened for it and closed (or
    // left as the screen had it) afterwards; false when the job failed or had nothing to place.
    bool runSheetJob(lc::SheetSink& sink);

    QtPictureLoader m_pictures;
    std::unique_ptr<lc::LabelDocument> m_document;
    LabelGeometry m_geometry;
    LabelRenderer m_renderer;
    // The dot pictures of the printer-font texts and fields last drawn on the screen.
    TextPreviewCaches m_textPreviews;
    // The elements of the last render left as boxes for want of memory, and whether that was told.
    int m_elementsShortOfMemory = 0;
    bool m_outOfMemoryTold = false;
    TColor m_color = clGray;
    TBorderStyle m_borderStyle = TBorderStyle::bsSingle;
    EditController m_edit{*this};
    PropertyDialogOpeners m_dialogs;
    PixelRect m_horizontalMarker;
    PixelRect m_verticalMarker;
    bool m_settingUp = true;
    bool m_syncingBars = false;
    bool m_dataActive = false;
    std::unique_ptr<lc::LabelDataTable> m_dataTable;
    // What the table was made from, when the control made it from the label's source.
    std::optional<lc::LabelTableSource> m_dataTableSource;
    std::unique_ptr<QPrinter> m_printer;
    std::vector<std::unique_ptr<PreviewPicture>> m_previewPages;
    std::function<void(const lc::UserError&)> m_reportError;
};

} // namespace lc
