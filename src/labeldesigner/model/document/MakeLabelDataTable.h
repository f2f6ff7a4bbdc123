#pragma once

#include "labeldesigner/model/data/LabelDataTable.h"

#include <QString>

#include <memory>

namespace lc {

struct LabelTableSource;

// The table a label file names: a directory as the database is a dBase database, anything else
// an SQLite file. A relative database name is taken from `baseDirectory` (the label's folder).
// The table is made, not opened.
std::unique_ptr<LabelDataTable> MakeLabelDataTable(const LabelTableSource& source, const QString& baseDirectory);

} // namespace lc
