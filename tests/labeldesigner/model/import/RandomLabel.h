#pragma once

// Labels of every element kind made up from a seed, for tests that save and open labels many times.
// The elements are built field by field, as a label file or the dialogs would leave them, without
// the command writer: what a save makes of them is what the tests look at.

#include <QByteArray>

#include <cstdint>
#include <random>

namespace lc {
class LabelDocument;
}

namespace lc::testing {

class RandomLabel {
public:
    explicit RandomLabel(std::uint32_t seed) : m_random(seed) {}

    // Fills an empty label: its size and printer settings, a few variables and counters of its
    // own, and texts, fields of every kind, barcodes, lines, boxes, images, symbols and paragraphs
    // in every rotation, font and multiplier, at random.
    void Fill(LabelDocument& document);

private:
    int below(int n) { return static_cast<int>(m_random() % static_cast<std::uint32_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    // A place on the label on a whole dot.
    float dotsMm(int low, int high) { return static_cast<float>(between(low, high)) / 8.0f; }

    QByteArray text(int shortest, int longest);
    // A fixed text of a field: empty, the dialog's default, a text, or a weight-mode and a
    // count-mode text around "##".
    QByteArray fixedText(const QByteArray& byDefault);
    std::int32_t rotation() { return below(4) * 90; }

    void addText(LabelDocument& document);
    void addField(LabelDocument& document);
    void addBarCode(LabelDocument& document);
    void addLine(LabelDocument& document);
    void addRect(LabelDocument& document);
    void addImage(LabelDocument& document);
    void addSymbol(LabelDocument& document);
    void addParagraph(LabelDocument& document);

    std::mt19937 m_random;
    float m_width = 60;
    float m_height = 40;
};

} // namespace lc::testing
