#pragma once

// A label control without a window for the edit controller: a 56 x 25 mm label at zm300 (four
// times its size) on a 96 dpi screen, 847 x 378 pixels from control pixel 48, 48, where the 1 mm
// grid's 15-pixel step stays on the millimetres across the label, drawn into an image so that every
// element stores its screen bounds, and dialogs that only record what they were opened on.

#include "labeldesigner/model/control/LabelGeometry.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/drawing/ScreenElementPainter.h"
#include "labeldesigner/model/editing/EditController.h"
#include "labeldesigner/model/editing/ElementClipboard.h"
#include "labeldesigner/model/elements/ElementFactory.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/settings/TPLSettingsOwner.h"
#include "shared/core/UserError.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace lc::testing {

struct RecordingDialogs : ElementEditor {
    QStringList opened;
    // What the image dialog does to the image (choose a picture, say).
    std::function<void(TPLImage&)> imageDialog;
    std::vector<bool> imageJustDrawn;

    void EditLineProps(TPLLine&) override { opened << QStringLiteral("Line"); }
    void EditTextProps(TPLText&) override { opened << QStringLiteral("Text"); }
    void EditBarCodeProps(TPLBarCode&) override { opened << QStringLiteral("BarCode"); }
    void EditRectProps(TPLRect&) override { opened << QStringLiteral("Rect"); }
    void EditSymbolProps(TPLSymbol&) override { opened << QStringLiteral("Symbol"); }
    void EditAddTextProps(TPLAddText&) override { opened << QStringLiteral("AddText"); }
    void EditImageProps(TPLImage& image, bool justDrawn) override
    {
        opened << QStringLiteral("Image");
        imageJustDrawn.push_back(justDrawn);
        if (imageDialog) {
            imageDialog(image);
        }
    }
    void EditParagraphProps(TPLParagraph&) override { opened << QStringLiteral("Paragraph"); }
};

class FakeEditHost : public TPLSettingsOwner, public EditHost {
public:
    FakeEditHost() : document(*this), image(1000, 500, QImage::Format_RGB32)
    {
        document.Settings.Measure.SetWidth(56);
        document.Settings.Measure.SetHeight(25);
        LabelGeometryInput input;
        input.Zoom = zm300;
        geometry.ApplyZoom(input);
        geometry.UpdateScrollBars(1000, 500);
        ElementClipboard::Program().Clear();
    }

    // TPLSettingsOwner
    const TPLMeasure& Measure() const override { return document.Settings.Measure; }
    void LabelSizeChanged() override {}
    void GridStepChanged() override {}
    void RedrawLabel() override {}
    void AlignLineMoved(TPLRuler) override {}
    void RulersChanged() override {}
    void ReportError(const UserError&) override {}

    // EditHost
    LabelDocument& Document() override { return document; }
    const LabelGeometry& Geometry() const override { return geometry; }
    void Redraw(bool) override
    {
        QPainter painter(&image);
        ScreenElementPainter elements(painter, geometry);
        document.Elements.DrawAll(elements, DrawRequest{});
    }
    void OverlayChanged(const EditOverlay&) override { ++overlayChanges; }
    void SetCursorShape(EditCursor shape) override { cursor = shape; }
    void RightMouseDown(bool select) override { rightClicks.push_back(select); }
    void LabelModified() override { ++modified; }
    bool LoadPicture(TPLImage& picture) override { return picture.FileName == "logo.bmp"; }
    ElementEditor& Editor() override { return dialogs; }

    // Adds an element of the kind with the corners given, drawn so it has its screen bounds.
    template <typename Element = TPLElement>
    Element& add(std::uint8_t kind, float x1, float y1, float x2, float y2, std::int32_t rotation = 0)
    {
        auto element = CreateElement(kind);
        element->X1 = x1;
        element->Y1 = y1;
        element->X2 = x2;
        element->Y2 = y2;
        element->Rotation = rotation;
        auto& added = static_cast<Element&>(*element);
        document.Elements.Add(std::move(element));
        Redraw(false);
        return added;
    }

    // A press, moves and a release of the left button.
    void drag(QPoint from, QPoint to)
    {
        edit.MouseDown(Qt::LeftButton, from);
        edit.MouseMove(from + (to - from) / 2);
        edit.MouseMove(to);
        edit.MouseUp(Qt::LeftButton, to);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        edit.MouseDown(button, at);
        edit.MouseUp(button, at);
    }
    QPoint px(float xMm, float yMm) const { return QPoint(geometry.MmToPixX(xMm), geometry.MmToPixY(yMm)); }
    TPLElement& at(int index) { return document.Elements.at(index); }
    TPLElement* current() { return document.Elements.Current(); }

    LabelDocument document;
    LabelGeometry geometry;
    QImage image;
    RecordingDialogs dialogs;
    EditController edit{*this};
    int modified = 0;
    int overlayChanges = 0;
    std::vector<bool> rightClicks;
    EditCursor cursor = EditCursor::Arrow;
};

} // namespace lc::testing
