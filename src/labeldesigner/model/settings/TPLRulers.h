#pragma once

#include "labeldesigner/model/geometry/WinColor.h"

#include <QFont>

namespace lc {

class TPLSettingsOwner;

// The look of the two rulers, and where they stand: the origins (the centimetre shown at the
// start of each ruler) follow scrolling and the scales (pixels per centimetre) follow the zoom.
// The control sets origins and scales itself and redraws afterwards, so they notify nobody.
class TPLRulers {
public:
    struct Fields {
        QFont Font = defaultFont();
        float OriginY = 0;
        float OriginX = 0;
        float ScaleY = 50;
        float ScaleX = 50;
        TColor Color = clSilver;
        TColor TickColor = clBlack;
        TColor MarkColor = clRed;
        bool Border = true;

        friend bool operator==(const Fields&, const Fields&) = default;
    };

    // A font whose characters are pixelHeight pixels high (a negative font height, in the
    // stored form).
    static QFont rulerFont(const QString& family, int pixelHeight);
    static QFont defaultFont() { return rulerFont(QStringLiteral("Tahoma"), 9); }

    explicit TPLRulers(TPLSettingsOwner& owner);
    TPLRulers(const TPLRulers&) = delete;
    TPLRulers& operator=(const TPLRulers&) = delete;

    // Copies every value, the font's attributes included; the owner stays.
    void Assign(const TPLRulers& source);

    const Fields& fields() const { return m_f; }
    void loadFields(const Fields& fields) { m_f = fields; }

    const QFont& Font() const { return m_f.Font; }
    float OriginY() const { return m_f.OriginY; }
    float OriginX() const { return m_f.OriginX; }
    float ScaleY() const { return m_f.ScaleY; }
    float ScaleX() const { return m_f.ScaleX; }
    TColor Color() const { return m_f.Color; }
    TColor TickColor() const { return m_f.TickColor; }
    TColor MarkColor() const { return m_f.MarkColor; }
    bool Border() const { return m_f.Border; }

    void SetFont(const QFont& value);
    void SetColor(TColor value);
    void SetTickColor(TColor value);
    void SetBorder(bool value);
    void SetMarkColor(TColor value) { m_f.MarkColor = value; }
    void SetOriginY(float value) { m_f.OriginY = value; }
    void SetOriginX(float value) { m_f.OriginX = value; }
    void SetScaleY(float value) { m_f.ScaleY = value; }
    void SetScaleX(float value) { m_f.ScaleX = value; }

private:
    void redrawIfChanged(bool changed);

    TPLSettingsOwner* m_owner;
    Fields m_f;
};

} // namespace lc
