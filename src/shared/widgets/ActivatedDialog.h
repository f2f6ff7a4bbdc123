#pragma once

#include <QDialog>

namespace lc {

// A window shown modally again and again: FormActivate runs each time it is shown (restoring a
// minimised window is no new activation unless the window asks for it), and FormClose runs once
// when it closes, whether by its close box or by a result.
class ActivatedDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

protected:
    virtual void FormActivate() = 0;
    virtual void FormClose() = 0;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

    // For a window whose FormActivate runs again when it is restored from minimised.
    void setActivatedOnRestore(bool on) { m_activatedOnRestore = on; }

private:
    void closeOnce();

    bool m_active = false;
    bool m_activatedOnRestore = false;
};

} // namespace lc
