#pragma once

#include <QListWidget>

namespace lc {

// A list of check items that asks its layout for room to show every item whole: as wide as the
// widest item (check box and text) and as high as all of them, so that no switch name is cut
// short and none scrolls out of sight. Items changed later (a language file) resize it.
class TRxCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TRxCheckListBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace lc
