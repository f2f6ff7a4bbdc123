/*
 * Reads a label's data table from an SQLite file through Qt SQL. OpenTable opens a read-only
 * connection under a unique name, finds the table without regard to case, records its fields and a
 * lower-case map from name to column, and runs a forward-only SELECT over all rows. All connection
 * state lives in one Connection object, so Close releases the query, the database and the
 * registered connection together. FirstRow reruns the query, NextRow steps it, and OnRow tells
 * whether a row is current.
 */
#include "labeldesigner/model/data/SqliteDataTable.h"

#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace lc {

namespace {

QString uniqueConnectionName()
{
    // Qt registers connections by name for the whole process, so each table gets its own. The
    // atomic counter keeps the names distinct across threads too.
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("lc-label-table-%1").arg(counter.fetchAndAddRelaxed(1));
}

DataFieldType typeOf(const QMetaType& type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return DataFieldType::Number;
    case QMetaType::Bool:
        return DataFieldType::Boolean;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return DataFieldType::Date;
    case QMetaType::QString:
        return DataFieldType::Text;
    default:
        return DataFieldType::Other;
    }
}

QByteArray bytesOf(const QVariant& value)
{
    if (value.isNull()) {
        return {};
    }
    // Blobs pass through as raw bytes, and a NULL becomes empty text.
    if (value.typeId() == QMetaType::QByteArray) {
        return value.toByteArray();
    }
    // Text in the database is Unicode; the label keeps every text in the Windows code page.
    return cp1251::encode(value.toString());
}

} // namespace

struct SqliteDataTable::Connection {
    QString Name;
    QSqlDatabase Database;
    std::unique_ptr<QSqlQuery> Query;
    QString Sql;
    bool OnRow = false;
    QHash<QByteArray, int> Columns; // lower-case name -> column
};

SqliteDataTable::SqliteDataTable(QString databaseFile, QString tableName)
    : m_databaseFile(std::move(databaseFile)), m_tableName(std::move(tableName))
{
}

SqliteDataTable::~SqliteDataTable()
{
    Close();
}

void SqliteDataTable::OpenTable()
{
    Close();
    const QFileInfo info(m_databaseFile);
    if (!info.exists() || !info.isFile()) {
        throw fileError(m_databaseFile, QStringLiteral("not a database file"));
    }
    auto connection = std::make_unique<Connection>();
    connection->Name = uniqueConnectionName();
    connection->Database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->Name);
    connection->Database.setDatabaseName(m_databaseFile);
    connection->Database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // The connection is stored before open so that Close can remove the registered connection when
    // opening fails.
    m_connection = std::move(connection);
    if (!m_connection->Database.open()) {
        const QString why = m_connection->Database.lastError().text();
        Close();
        throw fileError(m_databaseFile, why);
    }
    QString stored;
    for (const QString& table : m_connection->Database.tables(QSql::Tables)) {
        if (table.compare(m_tableName, Qt::CaseInsensitive) == 0) {
            stored = table;
            break;
        }
    }
    if (stored.isEmpty()) {
        Close();
        throw UserError(QStringLiteral("Table %1 not found in %2").arg(m_tableName, m_databaseFile));
    }
    const QSqlRecord record = m_connection->Database.record(stored);
    m_fields.clear();
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        const QByteArray name = cp1251::encode(field.name());
        m_fields.append(DataField{name, typeOf(field.metaType())});
        // The map is keyed by the lower-cased name, so FieldValue can find a column without regard
        // to case.
        m_connection->Columns.insert(name.toLower(), i);
    }
    m_connection->Query = std::make_unique<QSqlQuery>(m_connection->Database);
    m_connection->Query->setForwardOnly(true);
    // Only the table's own stored name, escaped by the driver, goes into the SQL; the requested
    // name is only compared with it.
    const QString table = m_connection->Database.driver()->escapeIdentifier(stored, QSqlDriver::TableName);
    m_connection->Sql = QStringLiteral("SELECT * FROM ") + table;
    // The query runs once here so that an unreadable table fails at open time. OnRow stays false
    // until FirstRow, so the table reads as at its end.
    if (!m_connection->Query->exec(m_connection->Sql)) {
        const QString why = m_connection->Query->lastError().text();
        Close();
        throw fileError(m_databaseFile, why);
    }
}

void SqliteDataTable::Close()
{
    if (!m_connection) {
        return;
    }
    const QString name = m_connection->Name;
    // The query is released before the database closes. The Connection, which holds a QSqlDatabase
    // copy, goes before removeDatabase, because removeDatabase warns while a connection of that
    // name is still in use.
    m_connection->Query.reset();
    m_connection->Database.close();
    m_connection.reset();
    QSqlDatabase::removeDatabase(name);
}

bool SqliteDataTable::IsOpen() const
{
    return m_connection != nullptr;
}

void SqliteDataTable::FirstRow()
{
    if (!m_connection) {
        return;
    }
    // A forward-only query cannot go back: running it again starts from its first row.
    m_connection->OnRow = m_connection->Query->exec(m_connection->Sql) && m_connection->Query->next();
}

void SqliteDataTable::NextRow()
{
    if (m_connection && m_connection->OnRow) {
        m_connection->OnRow = m_connection->Query->next();
    }
}

bool SqliteDataTable::AtEnd() const
{
    return !m_connection || !m_connection->OnRow;
}

std::optional<QByteArray> SqliteDataTable::FieldValue(QByteArrayView fieldName) const
{
    if (AtEnd()) {
        return std::nullopt;
    }
    const auto column = m_connection->Columns.constFind(fieldName.toByteArray().toLower());
    if (column == m_connection->Columns.constEnd()) {
        return std::nullopt;
    }
    // The column index comes from the table's record and relies on SELECT * returning the columns
    // in that same order.
    return bytesOf(m_connection->Query->value(*column));
}

} // namespace lc
