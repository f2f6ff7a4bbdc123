#pragma once

#include <QString>

namespace lc {

// A file name chosen in a dialog, with the dialog's default extension (".txt") added when the name
// has none.
QString WithDefaultExtension(const QString& path, const QString& extension);

} // namespace lc
