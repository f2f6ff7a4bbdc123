#pragma once

#include <QLineEdit>

namespace lc {

// A number edit in whole units, as the counters are typed: it shows its value without decimals
// and reads what was typed back as a number (an empty or unreadable text is 0).
class TCurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TCurrencyEdit(QWidget* parent = nullptr);

    double Value() const;
    void SetValue(double value);
};

} // namespace lc
