/*
 * Serves label data from one dBase table. OpenTable finds the .dbf file in the directory, reads it
 * through DbfFile and copies its field list. A record index then walks the records, and
 * skipDeleted steps past every record marked deleted. The index starts at the record count, so the
 * table reads as at its end until FirstRow is called.
 */
#include "labeldesigner/model/data/DbfDataTable.h"

#include "shared/core/UserError.h"

#include <QDir>
#include <QFileInfo>

namespace lc {

DbfDataTable::DbfDataTable(QString directory, QString tableName)
    : m_directory(std::move(directory)), m_tableName(std::move(tableName))
{
}

void DbfDataTable::OpenTable()
{
    // Closing first lets a reopen replace the old file, and if any later step throws, the table
    // stays closed.
    Close();
    const QDir directory(m_directory);
    if (!QFileInfo(m_directory).isDir()) {
        throw fileError(m_directory, QStringLiteral("not a database directory"));
    }
    // The table name is only ever compared with the names of the directory's own tables, so it
    // can never lead outside the directory.
    QString found;
    const QFileInfoList tables = directory.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& table : tables) {
        if (table.suffix().compare(QStringLiteral("dbf"), Qt::CaseInsensitive) != 0) {
            continue;
        }
        // Either "Stock.dbf" or "stock" matches a file named STOCK.DBF, and the first match in
        // name order wins.
        if (table.fileName().compare(m_tableName, Qt::CaseInsensitive) == 0 ||
            table.completeBaseName().compare(m_tableName, Qt::CaseInsensitive) == 0) {
            found = table.filePath();
            break;
        }
    }
    if (found.isEmpty()) {
        throw UserError(QStringLiteral("Table %1 not found in %2").arg(m_tableName, m_directory));
    }
    m_file = DbfFile::Read(found);
    m_fields.clear();
    for (const DbfFile::Field& field : m_file->Fields()) {
        m_fields.append(DataField{field.Name, DbfFieldType(field.Type)});
    }
    m_record = m_file->RecordCount();
}

void DbfDataTable::Close()
{
    m_file.reset();
    m_record = 0;
}

void DbfDataTable::FirstRow()
{
    m_record = 0;
    skipDeleted();
}

void DbfDataTable::NextRow()
{
    if (!AtEnd()) {
        ++m_record;
        skipDeleted();
    }
}

void DbfDataTable::skipDeleted()
{
    while (!AtEnd() && m_file->IsDeleted(m_record)) {
        ++m_record;
    }
}

bool DbfDataTable::AtEnd() const
{
    // A closed table counts as at its end, so FieldValue and the row moves need no separate open
    // check.
    return !m_file || m_record >= m_file->RecordCount();
}

std::optional<QByteArray> DbfDataTable::FieldValue(QByteArrayView fieldName) const
{
    if (AtEnd()) {
        return std::nullopt;
    }
    for (const DbfFile::Field& field : m_file->Fields()) {
        if (field.Name.compare(fieldName, Qt::CaseInsensitive) == 0) {
            return m_file->Value(m_record, field);
        }
    }
    return std::nullopt;
}

} // namespace lc
