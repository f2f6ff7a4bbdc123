#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QPushButton;

namespace lc {

class TRadioGroup;

// The memory-distribution code, the data of the scale's 'M' message: the article layout in bits
// 0..1 (RadioGroup1's item, the scale mode 0..3) and the label memory in bits 2..3 (RadioGroup3's
// item 0..2), where the scale reports them in its mode byte. Items outside their range count as 0.
std::uint8_t MemoryLayoutCode(int articleItem, int labelItem);

// The memory-distribution dialog: how a ZUK or JOV scale divides its memory between articles and
// label forms. It talks to no scale and stores nothing; the caller presets both choices, and on
// "Запиши" sends the code itself.
class TFormJVRazpr : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWriteResult = 1;

    explicit TFormJVRazpr(QWidget* parent = nullptr);

    // Presets the two choices, shows RadioGroup3 when asked, and runs the dialog modally: the code
    // when the user wrote, nothing when he closed it.
    std::optional<std::uint8_t> Execute(int articleItem, int labelItem, bool showLabelMemory);

    TRadioGroup* RadioGroup1; // article layout
    TRadioGroup* RadioGroup3; // label memory, hidden until a caller shows it
    QPushButton* BitBtn1;     // "Запиши": modal result 1
    QPushButton* BitBtn2;     // "Край"
};

} // namespace lc
