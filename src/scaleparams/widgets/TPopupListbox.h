#pragma once

#include "scaleparams/widgets/ListSearchText.h"

#include <QListWidget>

namespace lc {

class TDataGridInplaceEdit;

// The drop-down list of a cell editor: a borderless top-most window that never takes the focus from
// the editor. Typing searches its items; a click closes it.
class TPopupListbox : public QListWidget {
    Q_OBJECT
public:
    TPopupListbox(TDataGridInplaceEdit& editor, ListSearchText::Clock clock);

    const ListSearchText& search() const { return m_search; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TDataGridInplaceEdit& m_editor;
    ListSearchText m_search;
};

} // namespace lc
