/*
 * Serves a LabelDataTable from lists held in memory: each row is a list of values in the order of
 * the field list, and m_row is the cursor over them. OpenTable leaves the cursor past the last
 * row, so the table reads as at its end until FirstRow moves it to row 0; NextRow then steps it
 * on. FieldValue gives nothing for an unknown field, a closed table or a cursor past the end.
 */
#pragma once

// A data table held in memory, for tests of what reads a LabelDataTable.

#include "labeldesigner/model/data/LabelDataTable.h"

#include <QByteArray>
#include <QList>

namespace lc::testing {

class MemoryDataTable : public lc::LabelDataTable {
public:
    MemoryDataTable(QList<lc::DataField> fields, QList<QList<QByteArray>> rows)
        : m_fields(std::move(fields)), m_rows(std::move(rows))
    {
    }

    // A table of one number field "N" holding 1..count.
    static MemoryDataTable Numbered(int count)
    {
        QList<QList<QByteArray>> rows;
        for (int i = 1; i <= count; ++i) {
            rows.append({QByteArray::number(i)});
        }
        // One column named N; Numbered(3) holds the rows "1", "2" and "3", and Numbered(0) holds
        // no rows.
        return MemoryDataTable({{"N", lc::DataFieldType::Number}}, rows);
    }

    void Close() override { m_open = false; }
    bool IsOpen() const override { return m_open; }
    // A closed table reads as at its end, which also makes FieldValue give nothing once Close has
    // run.
    bool AtEnd() const override { return !m_open || m_row >= m_rows.size(); }
    QList<lc::DataField> Fields() const override { return m_fields; }
    std::optional<QByteArray> FieldValue(QByteArrayView name) const override
    {
        const lc::DataField* field = lc::FindField(m_fields, name);
        if (AtEnd() || field == nullptr) {
            return std::nullopt;
        }
        // The column is the found field's position in m_fields, so every row needs at least as
        // many values as there are fields.
        return m_rows.at(m_row).at(m_fields.indexOf(*field));
    }

    // Counts the calls of OpenTable, so a test can check how often the reader reopened the table.
    int opens = 0;

protected:
    void OpenTable() override
    {
        ++opens;
        m_open = true;
        m_row = m_rows.size();
    }
    void FirstRow() override { m_row = 0; }
    void NextRow() override { ++m_row; }

private:
    QList<lc::DataField> m_fields;
    QList<QList<QByteArray>> m_rows;
    bool m_open = false;
    qsizetype m_row = 0;
};

} // namespace lc::testing
