#pragma once

#include "scaleparams/editors/TotalsWindow.h"
#include "scaleparams/totals/ZukTotals.h"

namespace lc {

// "Преглед НАТРУПВАНИЯ": reads the ZUK scale's totals into a list, saves them and clears them on
// the scale. Created once; the totals and N stay between openings.
class TFormTotals : public TotalsWindow {
    Q_OBJECT

public:
    explicit TFormTotals(QWidget* parent = nullptr);
    // Tests run the window over their own row of the link table.
    TFormTotals(const LinkPolicy& policy, QWidget* parent);

    const ZukTotals& totals() const { return m_totals; }

    void LoadBtnClick();
    void ClearAllClick();

protected:
    QStringList ListLines() const override { return m_totals.ListLines(); }
    QStringList FileLines() const override { return m_totals.FileLines(); }
    FileKind SaveFileKind() const override;
    void TransferEnded(TransferOutcome outcome) override;

private:
    ZukTotals m_totals;
    bool m_clearing = false;
};

} // namespace lc
