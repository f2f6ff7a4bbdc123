#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace lc {

// The about box: the program's description, version, the scales and printers it serves, and who
// made it. Its texts are the build's own and are never translated.
class TFormAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFormAbout(QWidget* parent = nullptr);

    // The maker's line.
    static QString MakerLine();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();

    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QPushButton* BitBtn1;
};

} // namespace lc
