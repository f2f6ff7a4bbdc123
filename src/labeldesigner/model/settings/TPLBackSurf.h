#pragma once

#include "labeldesigner/model/geometry/WinColor.h"
#include "labeldesigner/model/settings/YesNoByte.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace lc {

class PictureLoader;
class TPLSettingsOwner;

// The label's background (a colour, or a picture stretched over the label) and the two
// alignment lines, measured from the label's left and top edges.
class TPLBackSurf {
public:
    struct Fields {
        std::uint8_t Kind = 0; // 0 fill with Color, 1 stretch the picture over the label
        TColor Color = clWhite;
        TColor AlignColor = clRed;
        QByteArray FileName;
        float AlignLeft = 0;
        float AlignTop = 0;
        YesNoByte ShowAlign = false;

        friend bool operator==(const Fields&, const Fields&) = default;
    };

    explicit TPLBackSurf(TPLSettingsOwner& owner);
    TPLBackSurf(const TPLBackSurf&) = delete;
    TPLBackSurf& operator=(const TPLBackSurf&) = delete;

    // Copies every value and the picture; the owner and the loader stay.
    void Assign(const TPLBackSurf& source);

    const Fields& fields() const { return m_f; }
    // Stores values as read from a label file; the picture is not read here (the reader calls
    // SetFileName when it wants the picture).
    void loadFields(const Fields& fields) { m_f = fields; }

    const QImage& Picture() const { return m_picture; }
    std::uint8_t Kind() const { return m_f.Kind; }
    TColor Color() const { return m_f.Color; }
    TColor AlignColor() const { return m_f.AlignColor; }
    const QByteArray& FileName() const { return m_f.FileName; }
    float AlignLeft() const { return m_f.AlignLeft; }
    float AlignTop() const { return m_f.AlignTop; }
    // Where the control shows the lines and elements align to them: on the label, as the setters
    // keep them, also when the label was made smaller after they were set (the file keeps them).
    float ShownAlignLeft() const;
    float ShownAlignTop() const;
    bool ShowAlign() const { return m_f.ShowAlign; }

    void SetKind(std::uint8_t value);
    void SetColor(TColor value);
    void SetAlignColor(TColor value);
    void SetShowAlign(bool value);
    // Reads the picture. A file that cannot be read is reported to the owner as
    // "File error: " + name; the name stays stored and the previous picture stays. An empty
    // name clears the picture.
    void SetFileName(const QByteArray& value);
    // Reads the named picture again (it may have changed on disk), reporting failure as
    // SetFileName does.
    void ReloadPicture();
    // Between 0 and the label's width (height).
    void SetAlignLeft(float value);
    void SetAlignTop(float value);

    void setPictureLoader(const PictureLoader& loader) { m_loader = &loader; }

private:
    void redrawIfChanged(bool changed);

    TPLSettingsOwner* m_owner;
    const PictureLoader* m_loader;
    Fields m_f;
    QImage m_picture;
};

} // namespace lc
