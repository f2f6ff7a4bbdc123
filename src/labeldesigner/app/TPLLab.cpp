/*
 * A scroll-area control that shows a label document and edits it with the mouse. It owns the
 * LabelDocument, the geometry that maps label units to pixels at the chosen zoom, an off-screen
 * renderer and the edit controller. Changes arrive through its setters or through calls back from
 * the document, such as LabelSizeChanged and AlignLineMoved. Each path recomputes geometry and
 * marker rectangles as needed, renders into the renderer's image, then schedules a viewport
 * repaint that copies that image and draws the edit overlay. m_settingUp suppresses rendering
 * while the control or a loaded file is being set up. Failures inside events go through
 * reportFailures to the ReportError callback instead of propagating.
 */
#include "labeldesigner/app/TPLLab.h"

#include "labeldesigner/model/control/EditOverlayPainter.h"
#include "labeldesigner/model/control/RulerLayout.h"
#include "labeldesigner/model/data/LabelDataTable.h"
#include "labeldesigner/model/document/LabelDataRefs.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/drawing/ScreenElementPainter.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/generator/SaveWithPrinterFiles.h"
#include "labeldesigner/model/geometry/MmUnits.h"
#include "labeldesigner/model/imaging/PictureAllocation.h"
#include "labeldesigner/model/settings/MainWindowDefaults.h"
#include "shared/app/ApplicationSetup.h"
#include "shared/core/UserError.h"
#include "shared/globals/ProgramGlobals.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

#include <new>
#include <vector>

namespace lc {

namespace {

constexpr QSize kInitialSize(160, 120);

// These are the ruler codes used by RedrawRulers and RenderAll: 1 is the horizontal ruler, 2 the
// vertical, 3 neither (label only), and anything else, usually 0, is both.
RulerRedraw rulerRedraw(int which)
{
    switch (which) {
    case 1: return RulerRedraw::Horizontal;
    case 2: return RulerRedraw::Vertical;
    case 3: return RulerRedraw::None;
    default: return RulerRedraw::Both;
    }
}

// An opener that no window has plugged in opens nothing.
template <typename Opener, typename... Args>
void openWith(const Opener& opener, Args&&... args)
{
    // An empty std::function tests false, so the call is skipped.
    if (opener) {
        opener(std::forward<Args>(args)...);
    }
}

Qt::CursorShape cursorShape(EditCursor cursor)
{
    switch (cursor) {
    case EditCursor::SizeWE: return Qt::SizeHorCursor;
    case EditCursor::SizeNS: return Qt::SizeVerCursor;
    case EditCursor::Hand: return Qt::PointingHandCursor;
    case EditCursor::Arrow: break;
    }
    // Arrow, and any value not listed, falls through to the arrow cursor.
    return Qt::ArrowCursor;
}

} // namespace

TPLLab::TPLLab(QWidget* parent)
    : QAbstractScrollArea(parent), m_document(std::make_unique<lc::LabelDocument>(*this))
{
    // The back surface loads its pictures through m_pictures.
    m_document->Settings.BackSurf.setPictureLoader(m_pictures);
    setObjectName(QStringLiteral("PLLab"));
    resize(kInitialSize);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The whole client area comes from the off-screen image: no background erase, no flicker.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // The rulers mark the mouse position and the cursor shows what a press would do, so moves
    // count without a button held too.
    viewport()->setMouseTracking(true);

    // Until a window replaces it, errors are shown as a critical message box titled with the
    // application title.
    m_reportError = [this](const lc::UserError& error) {
        QMessageBox::critical(this, ApplicationTitle(), error.text());
    };

    // Geometry comes first because the markers and scroll ranges depend on it. The renderer is
    // sized before m_settingUp is cleared, so no render runs against an unsized image.
    // RenderAll(0) then draws the label and both rulers.
    applyGeometry(zm200, true);
    PlaceMarkers();
    reportFailures([&] { m_renderer.Resize(viewport()->size()); });
    m_settingUp = false;
    RenderAll(0);
}

TPLLab::~TPLLab()
{
    // An open data table is closed before the control goes away.
    if (m_dataTable && m_dataTable->IsOpen()) {
        m_dataTable->Close();
    }
}

void TPLLab::LoadMainWindowDefaults()
{
    // While the defaults are applied, the settings' calls back into this control do not render. A
    // single applyLayout at the end recomputes and draws everything once.
    m_settingUp = true;
    const LabelControlDefaults defaults = applyMainWindowDefaults(m_document->Settings);
    m_color = defaults.Color;
    m_document->ShowMargins = defaults.ShowMargins;
    m_settingUp = false;
    applyLayout(defaults.Zoom);
}

void TPLLab::SetZoom(TPLZoom value)
{
    // The selection is cleared because handle positions in pixels no longer match after a zoom
    // change.
    ClearSelection();
    applyLayout(value);
}

void TPLLab::SetShowMargins(bool value)
{
    if (m_document->ShowMargins != value) {
        m_document->ShowMargins = value;
        Redraw(true);
    }
}

void TPLLab::SetSelColor(TColor value)
{
    if (m_document->SelColor != value) {
        m_document->SelColor = value;
        // The selection colour affects only the overlay, so only its region is repainted.
        RepaintOverlay(m_edit.Overlay());
    }
}

void TPLLab::SetColor(TColor value)
{
    if (m_color != value) {
        m_color = value;
        // m_color goes to the renderer, so label and both rulers are rendered again.
        RedrawRulers(0);
    }
}

void TPLLab::SetBorderStyle(TBorderStyle value)
{
    m_borderStyle = value;
    // bsSingle gets a styled frame; any other style gets none.
    setFrameShape(value == TBorderStyle::bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TPLLab::SetMeasure(const TPLMeasure& value)
{
    m_document->Settings.Measure.Assign(value);
    // A new size means new geometry, scroll ranges and marker positions. LabelSizeChanged does all
    // of that unless setup is running.
    LabelSizeChanged();
}

void TPLLab::SetFrame(const TPLFrame& value)
{
    m_document->Settings.Frame.Assign(value);
    Redraw(true);
}

void TPLLab::SetGrid(const TPLGrid& value)
{
    m_document->Settings.Grid.Assign(value);
    // The grid step feeds the geometry through IncX and IncY.
    GridStepChanged();
}

void TPLLab::SetBackSurf(const TPLBackSurf& value)
{
    m_document->Settings.BackSurf.Assign(value);
    // The back surface's alignment decides where the markers sit.
    reportFailures([&] { PlaceMarkers(); });
    RedrawRulers(0);
}

void TPLLab::SetRulers(const TPLRulers& value)
{
    m_document->Settings.Rulers.Assign(value);
    // Origins and scales follow this control's scroll position and zoom, not the source's.
    m_document->Settings.Rulers.SetOriginX(m_geometry.RulerOriginX());
    m_document->Settings.Rulers.SetOriginY(m_geometry.RulerOriginY());
    m_document->Settings.Rulers.SetScaleX(m_geometry.ScaleX());
    m_document->Settings.Rulers.SetScaleY(m_geometry.ScaleY());
    RedrawRulers(0);
}

void TPLLab::ApplyZoom()
{
    reportFailures([&] { applyGeometry(Zoom(), true); });
}

LabelGeometryInput TPLLab::geometryInput(const LabelSettings& settings, TPLZoom zoom) const
{
    LabelGeometryInput input;
    // The widget's logical DPI drives the conversion from label units to pixels.
    input.LogPixelsX = logicalDpiX();
    input.LogPixelsY = logicalDpiY();
    input.Zoom = zoom;
    input.Width = settings.Measure.Width();
    input.Height = settings.Measure.Height();
    input.IncX = settings.Grid.IncX();
    input.IncY = settings.Grid.IncY();
    return input;
}

void TPLLab::applyGeometry(TPLZoom zoom, bool updateScrollBars)
{
    m_geometry.ApplyZoom(geometryInput(m_document->Settings, zoom));
    // The ruler scales follow every geometry change.
    m_document->Settings.Rulers.SetScaleX(m_geometry.ScaleX());
    m_document->Settings.Rulers.SetScaleY(m_geometry.ScaleY());
    if (updateScrollBars) {
        // GridStepChanged passes false, leaving the scroll bars and ruler origins as they are.
        UpdateScrollBars();
    }
}

void TPLLab::applyLayout(TPLZoom zoom)
{
    reportFailures([&] {
        applyGeometry(zoom, true);
        PlaceMarkers();
    });
    // Rendering stays outside the guarded step because RenderAll reports its own failures.
    RedrawRulers(0);
}

void TPLLab::reportFailures(const std::function<void()>& step)
{
    // Called from the window system's events: a failure is shown, never thrown through them.
    try {
        step();
    } catch (const lc::OutOfMemoryError& error) {
        tellOutOfMemory(error);
    } catch (const lc::UserError& error) {
        ReportError(error);
    } catch (const std::bad_alloc&) {
        // A bare bad_alloc carries no text, so it is given one. It then goes through the same
        // once-only out-of-memory report as the other cases.
        tellOutOfMemory(lc::outOfMemory(QStringLiteral("the label could not be drawn whole")));
    }
}

void TPLLab::tellOutOfMemory(const lc::UserError& error)
{
    // Once until the label is drawn whole again: every repaint of a label that does not fit the
    // memory would fail the same way.
    if (!m_outOfMemoryTold) {
        m_outOfMemoryTold = true;
        ReportError(error);
    }
}

void TPLLab::UpdateScrollBars()
{
    // The geometry computes both axes from the viewport size, then each bar copies its axis.
    m_geometry.UpdateScrollBars(viewport()->width(), viewport()->height());
    SyncScrollBar(Qt::Horizontal);
    SyncScrollBar(Qt::Vertical);
    m_document->Settings.Rulers.SetOriginX(0);
    m_document->Settings.Rulers.SetOriginY(0);
}

void TPLLab::SyncScrollBar(Qt::Orientation orientation)
{
    const ScrollAxis& axis = orientation == Qt::Horizontal ? m_geometry.Horizontal() : m_geometry.Vertical();
    QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    // m_syncingBars makes scrollContentsBy ignore the value changes that setRange and setValue
    // cause. The geometry is the source here and must not be written back.
    m_syncingBars = true;
    bar->setRange(axis.Min, axis.Max);
    bar->setSingleStep(axis.LineStep);
    bar->setPageStep(axis.PageStep);
    bar->setValue(axis.Position);
    m_syncingBars = false;
}

void TPLLab::Scroll(Qt::Orientation bar, ScrollRequest request, std::int32_t thumb)
{
    ScrollAxis& axis = bar == Qt::Horizontal ? m_geometry.Horizontal() : m_geometry.Vertical();
    // Requested turns a line step, a page step or a thumb position into a target position for
    // SetPosition.
    axis.SetPosition(axis.Requested(request, thumb));
    SyncScrollBar(bar);
    if (bar == Qt::Horizontal) {
        HorzScrolled();
    } else {
        VertScrolled();
    }
}

void TPLLab::scrollContentsBy(int, int)
{
    if (m_syncingBars) {
        return;
    }
    // The bars' own buttons, keys, wheel and thumb moved them; they step and clamp by the same
    // rules as Scroll.
    if (m_geometry.Horizontal().SetPosition(horizontalScrollBar()->value())) {
        HorzScrolled();
    }
    if (m_geometry.Vertical().SetPosition(verticalScrollBar()->value())) {
        VertScrolled();
    }
}

void TPLLab::HorzScrolled()
{
    m_document->Settings.Rulers.SetOriginX(m_geometry.RulerOriginX());
    RedrawRulers(1);
    // The selection's handles were placed at the old scroll position, so they are dropped.
    ClearSelection();
}

void TPLLab::VertScrolled()
{
    m_document->Settings.Rulers.SetOriginY(m_geometry.RulerOriginY());
    RedrawRulers(2);
    ClearSelection();
}

void TPLLab::PlaceMarkers()
{
    // These are the rectangles where the alignment markers can be grabbed, taken from the back
    // surface's shown alignment.
    m_horizontalMarker = HorizontalMarkerHitRect(m_geometry, m_document->Settings.BackSurf.ShownAlignLeft());
    m_verticalMarker = VerticalMarkerHitRect(m_geometry, m_document->Settings.BackSurf.ShownAlignTop());
}

void TPLLab::Redraw(bool paint)
{
    // During setup nothing renders; the setup ends with its own full render.
    if (m_settingUp) {
        return;
    }
    // Code 3 renders the label without the rulers.
    RenderAll(3);
    if (paint) {
        // With paint false the image is rendered but no repaint is scheduled.
        viewport()->update();
    }
}

void TPLLab::RedrawRulers(int which)
{
    if (m_settingUp) {
        return;
    }
    RenderAll(which);
    viewport()->update();
}

void TPLLab::RenderAll(int which)
{
    // The count is reset here and set again by DrawElements from the element painter.
    m_elementsShortOfMemory = 0;
    bool rendered = false;
    reportFailures([&] {
        m_renderer.RenderAll(rulerRedraw(which), m_geometry, m_document->Settings, m_color,
                             [this](QPainter& painter, TPLPoint origin) { DrawElements(painter, origin); });
        rendered = true;
    });
    // Example: 3 failed elements produce "3 elements of the label could not be drawn…". The
    // once-only flag is cleared only after a complete render with no shortfall, so a later
    // shortfall is reported again.
    if (m_elementsShortOfMemory > 0) {
        tellOutOfMemory(lc::outOfMemory(
            QStringLiteral("%1 elements of the label could not be drawn and show as boxes. The label is unchanged.")
                .arg(m_elementsShortOfMemory)));
    } else if (rendered) {
        m_outOfMemoryTold = false;
    }
}

void TPLLab::DrawElements(QPainter& painter, TPLPoint origin)
{
    lc::ScreenElementPainter elements(painter, m_geometry, DerivedPrintVariables(), &m_textPreviews);
    // A data record is passed only while data is active; otherwise elements draw without one.
    const lc::DataRecord* record = m_dataActive ? m_dataTable.get() : nullptr;
    try {
        m_document->Elements.DrawAll(elements, lc::DrawRequest{origin, lc::dtScreen, m_dataActive, record});
    } catch (...) {
        // The count is kept even when drawing throws, so RenderAll still sees it after
        // reportFailures catches the exception.
        m_elementsShortOfMemory = elements.ElementsShortOfMemory();
        throw;
    }
    m_elementsShortOfMemory = elements.ElementsShortOfMemory();
    m_textPreviews.Sweep();
}

void TPLLab::NewLabel()
{
    ClearSelection();
    // A new label empties the elements and definitions but keeps the settings.
    m_document->Elements = lc::TPLObject();
    m_document->Defs = lc::DataDefinitions();
    m_textPreviews.Clear();
    // The code table text is recomputed for the now-empty definitions.
    PublishPrintVariables();
    Redraw(true);
}

void TPLLab::LoadFromFile(const QString& fileName, lc::RecordFormat format)
{
    // A local loader, based on the file's folder, replaces m_pictures only after the file has
    // loaded and passed refuseUnshowable.
    QtPictureLoader pictures;
    pictures.SetBaseDirectory(QFileInfo(fileName).absolutePath());
    // The settings of the label being read report to this control; nothing is redrawn from the
    // half-read label.
    m_settingUp = true;
    std::unique_ptr<lc::LabelDocument> document;
    QStringList repaired;
    try {
        document = lc::LoadLabelFile(fileName, format, *this, &pictures, &repaired);
    } catch (const std::bad_alloc&) {
        // m_settingUp is restored on every exit path. An allocation failure becomes an
        // out-of-memory error, and the shown label stays unchanged.
        m_settingUp = false;
        throw lc::outOfMemory(QDir::toNativeSeparators(fileName) +
                              QStringLiteral(" could not be read whole; the label shown is unchanged."));
    } catch (...) {
        m_settingUp = false;
        throw;
    }
    m_settingUp = false;
    // This may throw. The shown document is still untouched at this point.
    refuseUnshowable(*document, fileName);
    // Settings that the file does not store are carried over from the shown label.
    lc::KeepUnstoredSettings(document->Settings, m_document->Settings);
    m_pictures = pictures;
    ShowLoadedDocument(std::move(document));
    PublishPrintVariables();
    // Repair notes are reported only after the repaired label is shown, one note per line.
    if (!repaired.isEmpty()) {
        ReportError(lc::fileError(fileName + QStringLiteral(": ") + repaired.join(QLatin1Char('\n'))));
    }
}

void TPLLab::PublishPrintVariables()
{
    // A code table that does not even fit the packed field is reported by the save that needs it;
    // until then the label prints with table 0.
    try {
        lc::CodeTableText = DerivedPrintVariables().CodeTableText;
    } catch (const lc::RangeError&) {
        lc::CodeTableText = QByteArrayLiteral("0");
    }
}

void TPLLab::RefreshDataRefs()
{
    lc::RefreshDataRefs(m_document->Elements, m_document->Defs);
    UpdateSelection();
}

void TPLLab::refuseUnshowable(const lc::LabelDocument& document, const QString& fileName) const
{
    // A label the screen cannot hold at the largest zoom is refused before it replaces the shown
    // one, rather than failing at every paint.
    try {
        LabelGeometry probe;
        // The probe geometry and the MmTo100 results are discarded. Only the RangeError they can
        // throw matters here.
        probe.ApplyZoom(geometryInput(document.Settings, zm400));
        MmTo100(document.Settings.Measure.Width());
        MmTo100(document.Settings.Measure.Height());
    } catch (const lc::RangeError&) {
        throw lc::fileError(fileName + QStringLiteral(": the label is too large to show"));
    }
}

void TPLLab::ShowLoadedDocument(std::unique_ptr<lc::LabelDocument> document)
{
    ClearSelection();
    // The data table belonged to the old label, so it is closed and dropped.
    SetDataTable(nullptr);
    m_document = std::move(document);
    m_textPreviews.Clear();
    // The new document's back surface loads pictures through the loader just adopted.
    m_document->Settings.BackSurf.setPictureLoader(m_pictures);
    applyLayout(Zoom());
}

void TPLLab::SaveToFile(const QString& fileName)
{
    // Picture names are taken from the folder of the label they were read with; a new label's
    // from the folder it is saved in.
    const PictureLoader* pictures = m_pictures.BaseDirectory().isEmpty() ? nullptr : &m_pictures;
    const lc::CommandFileSet written = lc::SaveWithPrinterFiles(*m_document, fileName, lc::PrinterType, pictures);
    // The save yields the code table it wrote, which then becomes the published value.
    lc::CodeTableText = written.CodeTableText;
    // If the save left no current element, the selection is cleared so its handles do not point at
    // nothing.
    if (m_document->Elements.Current() == nullptr) {
        ClearSelection();
    }
    Redraw(true);
}

void TPLLab::DeleteAll()
{
    ClearSelection();
    m_document->Elements.Clear();
    Redraw(true);
}

void TPLLab::ListElements(QList<QByteArray>& lines, QList<qsizetype>* indexes) const
{
    m_document->Elements.ListElements(lines, indexes);
}

void TPLLab::ClearHandles()
{
    // Handles are not touched while the control or a file is being set up.
    if (!m_settingUp) {
        m_edit.ClearHandles();
    }
}

void TPLLab::OverlayChanged(const EditOverlay& before)
{
    // Both the old and new overlay regions are repainted, so handles at the old position are
    // erased.
    RepaintOverlay(before);
    RepaintOverlay(m_edit.Overlay());
}

void TPLLab::RepaintOverlay(const EditOverlay& overlay)
{
    const QRegion region = EditOverlayRegion(overlay, viewport()->size());
    if (!region.isEmpty()) {
        viewport()->update(region);
    }
}

void TPLLab::SetCursorShape(EditCursor cursor)
{
    viewport()->setCursor(cursorShape(cursor));
}

bool TPLLab::LoadPicture(lc::TPLImage& image)
{
    return image.LoadPicture(m_pictures);
}

void TPLLab::EditLineProps(lc::TPLLine& element)
{
    openWith(m_dialogs.Line, element);
}

void TPLLab::EditTextProps(lc::TPLText& element)
{
    openWith(m_dialogs.Text, element);
}

void TPLLab::EditBarCodeProps(lc::TPLBarCode& element)
{
    openWith(m_dialogs.BarCode, element);
}

void TPLLab::EditRectProps(lc::TPLRect& element)
{
    openWith(m_dialogs.Rect, element);
}

void TPLLab::EditSymbolProps(lc::TPLSymbol& element)
{
    openWith(m_dialogs.Symbol, element);
}

void TPLLab::EditAddTextProps(lc::TPLAddText& element)
{
    openWith(m_dialogs.AddText, element);
}

void TPLLab::EditImageProps(lc::TPLImage& element, bool justDrawn)
{
    // justDrawn is passed on to the image dialog unchanged.
    openWith(m_dialogs.Image, element, justDrawn);
}

void TPLLab::EditParagraphProps(lc::TPLParagraph& element)
{
    openWith(m_dialogs.Paragraph, element);
}

void TPLLab::EditLabelProps(int page)
{
    openWith(m_dialogs.Label, page);
}

void TPLLab::SetDataTable(std::unique_ptr<lc::LabelDataTable> table)
{
    // The previous table is closed before it is replaced. Its source is forgotten and data display
    // is turned off, so SetDataActive must be called again.
    if (m_dataTable && m_dataTable->IsOpen()) {
        m_dataTable->Close();
    }
    m_dataTable = std::move(table);
    m_dataTableSource.reset();
    m_dataActive = false;
}

void TPLLab::SetDataActive(bool value)
{
    if (value && m_dataTable && !m_dataTable->IsOpen()) {
        // Opening the table moves to its first record, which becomes the data drawn on screen.
        m_dataTable->Open();
        m_dataTable->First();
    } else if (!value && m_dataTable && m_dataTable->IsOpen()) {
        m_dataTable->Close();
    }
    // Data stays inactive when there is no table, whatever was asked.
    m_dataActive = value && m_dataTable != nullptr;
}

void TPLLab::LabelSizeChanged()
{
    if (m_settingUp) {
        return;
    }
    applyLayout(Zoom());
}

void TPLLab::GridStepChanged()
{
    if (m_settingUp) {
        return;
    }
    // The scroll bars keep their place; only the geometry and the label image change.
    reportFailures([&] { applyGeometry(Zoom(), false); });
    Redraw(true);
}

void TPLLab::RedrawLabel()
{
    Redraw(true);
}

void TPLLab::AlignLineMoved(TPLRuler ruler)
{
    if (m_settingUp) {
        return;
    }
    reportFailures([&] { PlaceMarkers(); });
    // Only the ruler of the moved line is redrawn: 1 for horizontal, 2 for vertical.
    RedrawRulers(ruler == TPLRuler::Horizontal ? 1 : 2);
}

void TPLLab::RulersChanged()
{
    RedrawRulers(0);
}

void TPLLab::ReportError(const lc::UserError& error)
{
    if (m_reportError) {
        m_reportError(error);
    }
}

void TPLLab::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Only the damaged rectangle is copied from the off-screen image. The edit overlay is painted
    // over it on every paint.
    painter.drawImage(event->rect(), m_renderer.Image(), event->rect());
    const TPLRulers& rulers = m_document->Settings.Rulers;
    PaintEditOverlay(painter, m_edit.Overlay(), OverlayColors{m_document->SelColor, rulers.TickColor(), rulers.MarkColor()},
                     viewport()->size());
}

void TPLLab::mousePressEvent(QMouseEvent* event)
{
    reportFailures([&] { m_edit.MouseDown(event->button(), event->position().toPoint(), event->modifiers()); });
}

void TPLLab::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    reportFailures([&] { m_edit.MouseMove(point, event->modifiers()); });
    // The signal is emitted even when MouseMove failed, so listeners still get the pointer
    // position.
    emit OnMouseMove(point);
}

void TPLLab::mouseReleaseEvent(QMouseEvent* event)
{
    reportFailures([&] { m_edit.MouseUp(event->button(), event->position().toPoint(), event->modifiers()); });
}

void TPLLab::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    Resize();
}

void TPLLab::Resize()
{
    // Each step is guarded separately, so a failed resize of the renderer still updates the scroll
    // bars and rulers.
    reportFailures([&] { m_renderer.Resize(viewport()->size()); });
    reportFailures([&] { UpdateScrollBars(); });
    RedrawRulers(0);
}

} // namespace lc
