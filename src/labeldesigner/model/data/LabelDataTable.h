#pragma once

namespace lc {

// The table a data-bound label takes its field values from. The backends (an SQLite file, a
// directory of dBase files) come with sheet printing; the label control only holds one, opens it
// when data becomes active and keeps it open across paints, since reopening a database for every
// repaint is slow and would lose the current record.
class LabelDataTable {
public:
    virtual ~LabelDataTable() = default;

    // Throws lc::UserError when the table cannot be opened.
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

} // namespace lc
