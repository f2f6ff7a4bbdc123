/*
 * Builds the data table that a label's stored source names, and picks the reader by what the
 * database path is on disk.
 */
#include "labeldesigner/model/document/MakeLabelDataTable.h"

#include "labeldesigner/model/data/DbfDataTable.h"
#include "labeldesigner/model/data/SqliteDataTable.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "shared/text/Cp1251.h"

#include <QDir>
#include <QFileInfo>

namespace lc {

std::unique_ptr<LabelDataTable> MakeLabelDataTable(const LabelTableSource& source, const QString& baseDirectory)
{
    // filePath keeps an absolute database name as it is and joins a relative one to the base
    // directory; the stored names are CP1251 bytes.
    const QString database = QDir(baseDirectory).filePath(cp1251::decode(source.DatabaseName));
    const QString table = cp1251::decode(source.TableName);
    // A path that does not exist is not a directory, so it goes to SQLite too.
    if (QFileInfo(database).isDir()) {
        return std::make_unique<DbfDataTable>(database, table);
    }
    return std::make_unique<SqliteDataTable>(database, table);
}

} // namespace lc
