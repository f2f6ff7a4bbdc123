#pragma once

#include "labeldesigner/model/data/LabelDataTable.h"

#include <QString>

#include <memory>

namespace lc {

// A table of an SQLite database file, opened read-only through Qt SQL. The table name must be
// one of the database's tables (matched without regard to case); the query is built from that
// stored name, so no text of the label reaches the SQL.
class SqliteDataTable final : public LabelDataTable {
public:
    SqliteDataTable(QString databaseFile, QString tableName);
    ~SqliteDataTable() override;

    void Close() override;
    bool IsOpen() const override;
    bool AtEnd() const override;
    QList<DataField> Fields() const override { return m_fields; }
    std::optional<QByteArray> FieldValue(QByteArrayView fieldName) const override;

protected:
    void OpenTable() override;
    void FirstRow() override;
    void NextRow() override;

private:
    struct Connection;

    QString m_databaseFile;
    QString m_tableName;
    QList<DataField> m_fields;
    std::unique_ptr<Connection> m_connection;
};

} // namespace lc
