#pragma once

#include "labeldesigner/model/geometry/PLtypes.h"
#include "labeldesigner/model/geometry/WinColor.h"

namespace lc {

class TPLSettingsOwner;

// The frame drawn round each label: one rectangle inset by Dist1, and for maDoble a second one
// inset by Dist1 + Dist2. Every change redraws the label.
class TPLFrame {
public:
    struct Fields {
        TPLFrameStyle Style = maNot;
        float Dist1 = 0;
        float Dist2 = 1.0f;
        float PenWidth = 0.2f;
        TColor Color = clBlack;

        friend bool operator==(const Fields&, const Fields&) = default;
    };

    explicit TPLFrame(TPLSettingsOwner& owner);
    TPLFrame(const TPLFrame&) = delete;
    TPLFrame& operator=(const TPLFrame&) = delete;

    // Copies every value; the owner stays.
    void Assign(const TPLFrame& source);

    const Fields& fields() const { return m_f; }
    void loadFields(const Fields& fields) { m_f = fields; }

    TPLFrameStyle Style() const { return m_f.Style; }
    float Dist1() const { return m_f.Dist1; }
    float Dist2() const { return m_f.Dist2; }
    float PenWidth() const { return m_f.PenWidth; }
    TColor Color() const { return m_f.Color; }

    void SetStyle(TPLFrameStyle value);
    void SetDist1(float value);
    void SetDist2(float value);
    void SetPenWidth(float value);
    void SetColor(TColor value);

private:
    TPLSettingsOwner* m_owner;
    Fields m_f;
};

} // namespace lc
