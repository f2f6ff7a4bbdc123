#pragma once

#include "labeldesigner/model/data/DbfFile.h"
#include "labeldesigner/model/data/LabelDataTable.h"

#include <QString>

#include <optional>

namespace lc {

// A table of a dBase database: the database is a directory and each ".dbf" file in it a table,
// named with or without its extension and without regard to case. Deleted records are skipped.
class DbfDataTable final : public LabelDataTable {
public:
    DbfDataTable(QString directory, QString tableName);

    void Close() override;
    bool IsOpen() const override { return m_file.has_value(); }
    bool AtEnd() const override;
    QList<DataField> Fields() const override { return m_fields; }
    std::optional<QByteArray> FieldValue(QByteArrayView fieldName) const override;

protected:
    void OpenTable() override;
    void FirstRow() override;
    void NextRow() override;

private:
    void skipDeleted();

    QString m_directory;
    QString m_tableName;
    std::optional<DbfFile> m_file;
    QList<DataField> m_fields;
    qsizetype m_record = 0;
};

} // namespace lc
