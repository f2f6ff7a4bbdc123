#pragma once

#include <QDialog>

namespace lc {

// A window shown modally again and again: FormActivate runs once each time it is opened (restoring
// a minimised window is no new opening), and FormClose runs once when it closes, whether by its
// close box or by a result. beforeFormClose runs just before FormClose, while the window is still
// shown: where a window asks whether its changes are to be saved.
class ActivatedDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

protected:
    virtual void FormActivate() = 0;
    virtual void FormClose() = 0;
    virtual void beforeFormClose() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void closeOnce();

    bool m_active = false;
};

} // namespace lc
