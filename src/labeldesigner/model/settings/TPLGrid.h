#pragma once

#include "labeldesigner/model/geometry/WinColor.h"
#include "labeldesigner/model/settings/YesNoByte.h"

namespace lc {

class TPLSettingsOwner;

// The design grid: points every IncX by IncY millimetres, drawn when Show is set.
class TPLGrid {
public:
    struct Fields {
        TColor Color = clRed;
        YesNoByte Show = false;
        float IncX = 10.0f;
        float IncY = 10.0f;

        friend bool operator==(const Fields&, const Fields&) = default;
    };

    static constexpr float kSmallestStep = 1.0f;

    explicit TPLGrid(TPLSettingsOwner& owner);
    TPLGrid(const TPLGrid&) = delete;
    TPLGrid& operator=(const TPLGrid&) = delete;

    // Copies Color, IncX and IncY; the owner and Show stay as they are (whether the grid is
    // shown has never been part of what Assign hands over).
    void Assign(const TPLGrid& source);

    const Fields& fields() const { return m_f; }
    void loadFields(const Fields& fields) { m_f = fields; }

    TColor Color() const { return m_f.Color; }
    bool Show() const { return m_f.Show; }
    float IncX() const { return m_f.IncX; }
    float IncY() const { return m_f.IncY; }

    void SetColor(TColor value);
    void SetShow(bool value);
    // At least the smallest step, at most the label's width (height).
    void SetIncX(float value);
    void SetIncY(float value);

private:
    void setStep(float& field, float value, float labelSize);

    TPLSettingsOwner* m_owner;
    Fields m_f;
};

} // namespace lc
