#pragma once

#include "scaleparams/editors/TotalsWindow.h"
#include "scaleparams/totals/JvTotals.h"

namespace lc {

// "Преглед НАТРУПВАНИЯ JOV/QAX": reads the JOV or QAX scale's totals (PLUs, groups, departments)
// into a list, all of them or the selected lines, saves them and clears them on the scale. Only
// Check PLU works until the scale has told its MAX PLU at this opening.
class TFormTotalsJV : public TotalsWindow {
    Q_OBJECT

public:
    explicit TFormTotalsJV(QWidget* parent = nullptr);
    // Tests run the window over their own row of the link table.
    TFormTotalsJV(const LinkPolicy& policy, QWidget* parent);

    const JvTotals& totals() const { return m_totals; }

    QPushButton* LoadOneBtn;
    QPushButton* ClearOne;

    void LoadBtnClick();
    void LoadOneBtnClick();
    void ClearOneClick();
    void ClearAllClick();

protected:
    QStringList ListLines() const override { return m_totals.ListLines(); }
    QStringList FileLines() const override { return m_totals.FileLines(); }
    FileKind SaveFileKind() const override;
    void Activated() override;
    void ScaleAnswered() override;
    void SetCommandsEnabled(bool enabled) override;

private:
    QList<int> SelectedLines() const;

    JvTotals m_totals;
    bool m_scaleAnswered = false;
};

} // namespace lc
