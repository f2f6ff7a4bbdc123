#pragma once

#include "labeldesigner/model/elements/TPLElement.h"

#include <QByteArray>

namespace lc {

// A picture stretched into (X1, Y1)..(X2, Y2); in printer commands it is logo number ObjectNo
// (0..2, chosen in its dialog and kept by saves).
class TPLImage : public TPLElement {
public:
    std::uint8_t Kind() const override { return ekImage; }
    void Draw(ElementPainter& painter, const DrawRequest& request) override { painter.PaintImage(*this, request); }
    void EditProps(ElementEditor& editor) override { editor.EditImageProps(*this); }
    void WriteCommands(ElementCommandWriter& writer) override { writer.WriteImage(*this); }
    bool DroppedOnSave() const override { return FileName.isEmpty(); }

    void SaveToStream(RecordWriter& out) const override;
    void LoadFromStream(RecordReader& in) override;

    // As stored: resolved against the label's folder when the picture is loaded.
    QByteArray FileName;
};

} // namespace lc
