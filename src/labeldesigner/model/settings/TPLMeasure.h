#pragma once

#include "labeldesigner/model/settings/PackedPrintSettings.h"

#include <QByteArray>

#include <cstdint>

namespace lc {

class TPLSettingsOwner;

// The size of the label and of the sheet, the sheet layout and, packed into the layout fields,
// the label printer's settings. Lengths are millimetres.
class TPLMeasure {
public:
    struct Fields {
        float Height = 46;
        float Width = 56;
        float MarLeft = 0;
        float MarTop = 0;
        float DiHor = 0;
        float DiVer = 0;
        std::int32_t NuHor = 10;
        std::int32_t NuVer = 0;
        float PaperHeight = 297;
        float PaperWidth = 210;
        QByteArray PaperName = "AA";
        QByteArray LabelName = "My_Label";

        friend bool operator==(const Fields&, const Fields&) = default;
    };

    static constexpr float kMinimumWidth = 10;
    static constexpr float kMinimumHeight = 5;

    explicit TPLMeasure(TPLSettingsOwner& owner);
    TPLMeasure(const TPLMeasure&) = delete;
    TPLMeasure& operator=(const TPLMeasure&) = delete;

    // Copies every value; the owner stays.
    void Assign(const TPLMeasure& source);

    const Fields& fields() const { return m_f; }
    // Stores values as read from a label file, without rounding, clamping or notifying; the
    // reader then runs checkLoadedSettings.
    void loadFields(const Fields& fields) { m_f = fields; }

    float Height() const { return m_f.Height; }
    float Width() const { return m_f.Width; }
    float MarLeft() const { return m_f.MarLeft; }
    float MarTop() const { return m_f.MarTop; }
    float DiHor() const { return m_f.DiHor; }
    float DiVer() const { return m_f.DiVer; }
    std::int32_t NuHor() const { return m_f.NuHor; }
    std::int32_t NuVer() const { return m_f.NuVer; }
    float PaperHeight() const { return m_f.PaperHeight; }
    float PaperWidth() const { return m_f.PaperWidth; }
    const QByteArray& PaperName() const { return m_f.PaperName; }
    const QByteArray& LabelName() const { return m_f.LabelName; }

    // Width and Height keep 4 significant digits and at least their minimum. Throws
    // lc::RangeError for NaN and infinities.
    void SetHeight(float value);
    void SetWidth(float value);
    void SetMarLeft(float value) { m_f.MarLeft = value; }
    void SetMarTop(float value) { m_f.MarTop = value; }
    void SetDiHor(float value) { m_f.DiHor = value; }
    void SetDiVer(float value) { m_f.DiVer = value; }
    void SetNuHor(std::int32_t value) { m_f.NuHor = value; }
    void SetNuVer(std::int32_t value) { m_f.NuVer = value; }
    void SetPaperHeight(float value) { m_f.PaperHeight = value; }
    void SetPaperWidth(float value) { m_f.PaperWidth = value; }
    void SetPaperName(const QByteArray& value) { m_f.PaperName = value; }
    void SetLabelName(const QByteArray& value) { m_f.LabelName = value; }

    PackedLayoutFields LayoutFields() const { return {m_f.DiHor, m_f.DiVer, m_f.NuHor, m_f.NuVer}; }
    PackedPrintSettings PrintSettings() const { return DecodePrintSettings(LayoutFields()); }
    void SetPrintSettings(const PackedPrintSettings& settings);
    PrintVariables DerivedPrintVariables() const { return DerivePrintVariables(m_f.DiHor, m_f.DiVer); }

private:
    void setSize(float& field, float value, float minimum);

    TPLSettingsOwner* m_owner;
    Fields m_f;
};

} // namespace lc
