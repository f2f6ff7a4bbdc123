/*
 * Shows the label control's preview pictures one page at a time in a scroll area, with toolbar
 * buttons for paging and zoom. ShowPage takes a page's picture from TPLLab::PreviewPage, copies it
 * into the image widget and refreshes the paging buttons. The zoom buttons go through SetZoom,
 * which clamps the value and calls placePaper to size the canvas, the paper panel and the image
 * inside it. m_page connects the two paths, since pageSize reads the picture of the page now
 * shown. The first show loads page 1 and fits the whole page, and every later resize fits it
 * again.
 */
#include "labeldesigner/app/TPlPrw.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/geometry/PLStrings.h"
#include "labeldesigner/model/printing/PreviewGeometry.h"

#include <QPainter>
#include <QPicture>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace lc {

namespace {

// Width in pixels of the coloured border on each side of the paper. PaperPanel and placePaper both
// inset by it, so the image covers exactly the white area.
constexpr int kStrip = 10;
constexpr TColor kStripColor = 0x808040;
// Colour of the page-number text set in the constructor.
constexpr TColor kMaroon = 0x000080;

// The paper: white, with a strip of colour on each side.
class PaperPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The whole panel is filled with the strip colour first, then the inner rectangle is
        // painted white over it. For a 200×300 panel the white runs from (10,10) to (189,289),
        // leaving a 10-pixel border.
        painter.fillRect(rect(), toQColor(kStripColor));
        painter.fillRect(rect().adjusted(kStrip, kStrip, -kStrip, -kStrip), Qt::white);
    }
};

} // namespace

// The page, stretched over the image's rectangle.
class PreviewImage : public QWidget {
public:
    using QWidget::QWidget;

    void setPicture(const QPicture* picture)
    {
        // The image keeps its own copy of the picture, so no pointer into the control is held. A
        // null picture gives an empty one, which paintEvent skips.
        m_picture = picture ? *picture : QPicture();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QRect bounds = m_picture.boundingRect();
        // An empty picture would divide by a zero width or height in the scale below.
        if (bounds.isEmpty()) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Each axis is scaled on its own so the picture's bounds fill the widget. For a 400-wide
        // picture in a 200-wide widget the x factor is 0.5. The picture only keeps its proportions
        // if placePaper gave the widget the page's shape.
        painter.scale(double(width()) / bounds.width(), double(height()) / bounds.height());
        painter.drawPicture(0, 0, m_picture);
    }

private:
    QPicture m_picture;
};

TPlPrw::TPlPrw(TPLLab& lab, QWidget* parent) : QDialog(parent), m_lab(lab)
{
    setObjectName(QStringLiteral("PlPrw"));
    setWindowTitle(QStringLiteral("Vista preliminar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(bar);
    PageFirst = addButton(QStringLiteral("PageFirst"), QStyle::SP_MediaSkipBackward, &TPlPrw::PageFirstClick);
    PageAnt = addButton(QStringLiteral("PageAnt"), QStyle::SP_MediaSeekBackward, &TPlPrw::PageAntClick);
    // Built without addButton, so it has no click handler. It only shows the page number and the
    // page count.
    PageNo = new QToolButton(this);
    PageNo->setObjectName(QStringLiteral("PageNo"));
    PageNo->setAutoRaise(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    PageNo->setFont(font);
    QPalette palette = PageNo->palette();
    palette.setColor(QPalette::ButtonText, toQColor(kMaroon));
    PageNo->setPalette(palette);
    PageNext = addButton(QStringLiteral("PageNext"), QStyle::SP_MediaSeekForward, &TPlPrw::PageNextClick);
    PageLast = addButton(QStringLiteral("PageLast"), QStyle::SP_MediaSkipForward, &TPlPrw::PageLastClick);
    // The order in this list is the order of the buttons on the toolbar.
    for (QToolButton* button : {PageFirst, PageAnt, PageNo, PageNext, PageLast}) {
        bar->addWidget(button);
    }
    bar->addSeparator();
    ShowAll = addButton(QStringLiteral("ShowAll"), QStyle::SP_TitleBarNormalButton, &TPlPrw::ShowAllClick);
    ShowWidth = addButton(QStringLiteral("ShowWidth"), QStyle::SP_ToolBarHorizontalExtensionButton, &TPlPrw::ShowWidthClick);
    ZoomMinus = addButton(QStringLiteral("ZoomMinus"), QStyle::SP_ArrowDown, &TPlPrw::ZoomMinusClick);
    ZoomPlus = addButton(QStringLiteral("ZoomPlus"), QStyle::SP_ArrowUp, &TPlPrw::ZoomPlusClick);
    for (QToolButton* button : {ShowAll, ShowWidth, ZoomMinus, ZoomPlus}) {
        bar->addWidget(button);
    }

    BackScroll = new QScrollArea(this);
    BackScroll->setObjectName(QStringLiteral("BackScroll"));
    BackScroll->setBackgroundRole(QPalette::Window);
    QPalette silver = BackScroll->palette();
    silver.setColor(QPalette::Window, toQColor(clSilver));
    BackScroll->setPalette(silver);
    BackScroll->setAutoFillBackground(true);
    // The canvas is not resized with the viewport, because setWidgetResizable is false. placePaper
    // sizes it, and the scroll bars appear when the paper is larger than the viewport.
    m_canvas = new QWidget;
    m_canvas->setAutoFillBackground(false);
    BackScroll->setWidget(m_canvas);
    BackScroll->setWidgetResizable(false);
    pnPaper = new PaperPanel(m_canvas);
    pnPaper->setObjectName(QStringLiteral("pnPaper"));
    PreviewPaper = new PreviewImage(pnPaper);
    PreviewPaper->setObjectName(QStringLiteral("PreviewPaper"));
    layout->addWidget(BackScroll, 1);
    resize(640, 480);
    // m_page is still -1 here, so every paging button is disabled and the page text is empty.
    updateButtons();
}

QToolButton* TPlPrw::addButton(const QString& name, int standardIcon, void (TPlPrw::*click)())
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setAutoRaise(true);
    // The int is cast back to a QStyle standard pixmap, so callers must pass one of those values.
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardIcon)));
    connect(button, &QToolButton::clicked, this, click);
    return button;
}

void TPlPrw::Ini()
{
    m_zoom = 1;
    setWindowTitle(PLStr(PLString::PrintPreview));
}

QSize TPlPrw::ClientSize() const
{
    // The viewport's size, which leaves out any scroll bar that is shown.
    return BackScroll->viewport()->size();
}

QSize TPlPrw::pageSize() const
{
    // An empty size, returned when the control has no picture for m_page, makes placePaper and
    // both fit actions do nothing.
    const QPicture* picture = m_lab.PreviewPage(m_page);
    return picture ? picture->boundingRect().size() : QSize();
}

void TPlPrw::ShowPage(int page)
{
    const QPicture* picture = m_lab.PreviewPage(page);
    // A page the control has no picture for leaves m_page and the image as they were. This is what
    // stops the step buttons at either end.
    if (!picture) {
        return;
    }
    m_page = page;
    PreviewPaper->setPicture(picture);
    updateButtons();
}

void TPlPrw::updateButtons()
{
    const int count = m_lab.PreviewPageCount();
    // Before any page is shown, or with no pages, every paging button is off. With 3 pages on page
    // 3, Next and Last are off, First and Previous are on, and the text reads "3  3".
    const bool shown = m_page >= 1 && m_page <= count;
    PageNext->setEnabled(shown && m_page < count);
    PageLast->setEnabled(shown && m_page < count);
    PageFirst->setEnabled(shown && m_page > 1);
    PageAnt->setEnabled(shown && m_page > 1);
    PageNo->setText(shown ? QStringLiteral("%1  %2").arg(m_page).arg(count) : QString());
}

void TPlPrw::SetZoom(int percent)
{
    // The comparison uses the value before clamping. At 400, ZoomPlus asks for 410, which differs
    // from 400, so the value clamps to 400 and placePaper runs again.
    if (percent == m_zoom) {
        return;
    }
    m_zoom = ClampPreviewZoom(percent);
    placePaper();
}

void TPlPrw::placePaper()
{
    const QSize page = pageSize();
    // With no page picture the layout stays as it was.
    if (page.isEmpty()) {
        return;
    }
    // Scrolling back to the origin first makes the new placement start at the top left.
    BackScroll->horizontalScrollBar()->setValue(0);
    BackScroll->verticalScrollBar()->setValue(0);
    const QRect paper = PlacePaper(page, m_zoom, ClientSize());
    // QRect::right() is left+width-1, so one is added to reach the paper's far edge. Paper at
    // (20,20) sized 300×400 gives a 320×420 canvas.
    m_canvas->resize(paper.right() + 1, paper.bottom() + 1);
    pnPaper->setGeometry(paper);
    // The same kStrip inset as PaperPanel's white area.
    PreviewPaper->setGeometry(pnPaper->rect().adjusted(kStrip, kStrip, -kStrip, -kStrip));
}

void TPlPrw::PageFirstClick()
{
    ShowPage(1);
}

void TPlPrw::PageAntClick()
{
    // Going before page 1 is refused by ShowPage.
    ShowPage(m_page - 1);
}

void TPlPrw::PageNextClick()
{
    ShowPage(m_page + 1);
}

void TPlPrw::PageLastClick()
{
    // Uses the control's page count, so a count of 0 asks for page 0, which ShowPage refuses when
    // the control gives no picture for it.
    ShowPage(m_lab.PreviewPageCount());
}

void TPlPrw::ShowAllClick()
{
    const std::optional<int> zoom = WholePageZoom(pageSize(), ClientSize());
    // No value from WholePageZoom leaves the zoom as it was.
    if (zoom) {
        SetZoom(*zoom);
    }
}

void TPlPrw::ShowWidthClick()
{
    const QSize page = pageSize();
    if (!page.isEmpty()) {
        SetZoom(WidthZoom(ClientSize().width(), page.width()));
    }
}

void TPlPrw::ZoomMinusClick()
{
    // A step of 10 points; SetZoom clamps the result.
    SetZoom(m_zoom - 10);
}

void TPlPrw::ZoomPlusClick()
{
    SetZoom(m_zoom + 10);
}

bool TPlPrw::Print()
{
    return m_lab.Print();
}

void TPlPrw::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // m_shown makes this run only on the first show, and it also lets resizeEvent fit the page
    // after that.
    if (m_shown) {
        return;
    }
    m_shown = true;
    if (m_lab.PreviewPageCount() >= 1) {
        ShowPage(1);
    }
    // Fits whole page after page 1 is set, since pageSize reads m_page.
    ShowAllClick();
    // Also covers the case where no page could be shown, because ShowPage only updates the buttons
    // when it succeeds.
    updateButtons();
}

void TPlPrw::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // After the first show, every resize fits the whole page again and drops any zoom the user
    // chose.
    if (m_shown) {
        ShowAllClick();
    }
}

} // namespace lc
