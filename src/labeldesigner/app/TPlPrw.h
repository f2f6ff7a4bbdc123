#pragma once

#include <QDialog>

class QLabel;
class QPicture;
class QScrollArea;
class QToolButton;

namespace lc {

class TPLLab;

// The print preview: the label control's preview pages, one at a time, fitted to the window, to
// its width or at a zoom, with buttons to step through the pages. The control makes it, calls
// Ini and shows it modally. The zoom, fit and paper placement are PreviewGeometry's.
class TPlPrw : public QDialog {
    Q_OBJECT
public:
    explicit TPlPrw(TPLLab& lab, QWidget* parent = nullptr);

    // Zoom 1, so that the first zoom set always applies; the caption.
    void Ini();

    int Page() const { return m_page; }
    int Zoom() const { return m_zoom; }
    // Raised to 20, lowered to 400; an unchanged value does nothing.
    void SetZoom(int percent);
    void ShowPage(int page);

    void PageFirstClick();
    void PageAntClick();
    void PageNextClick();
    void PageLastClick();
    void ShowAllClick();
    void ShowWidthClick();
    void ZoomMinusClick();
    void ZoomPlusClick();

    // Prints the sheets through the control; no button of the window does.
    bool Print();

    // The scroll box's client area.
    QSize ClientSize() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* addButton(const QString& name, int standardIcon, void (TPlPrw::*click)());
    void updateButtons();
    void placePaper();
    QSize pageSize() const;

    TPLLab& m_lab;
    int m_page = -1;
    int m_zoom = 100;
    bool m_shown = false;

    QToolButton* PageFirst = nullptr;
    QToolButton* PageAnt = nullptr;
    QToolButton* PageNo = nullptr;
    QToolButton* PageNext = nullptr;
    QToolButton* PageLast = nullptr;
    QToolButton* ShowAll = nullptr;
    QToolButton* ShowWidth = nullptr;
    QToolButton* ZoomMinus = nullptr;
    QToolButton* ZoomPlus = nullptr;
    QScrollArea* BackScroll = nullptr;
    QWidget* m_canvas = nullptr;
    QWidget* pnPaper = nullptr;
    class PreviewImage* PreviewPaper = nullptr;
};

} // namespace lc
