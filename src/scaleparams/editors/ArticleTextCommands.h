#pragma once

#include "scaleparams/records/ArticleTextFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace lc {

class Prompts;

// The text-file commands both article editors run: a file dialog, the "Choose " box for the
// layout (its answer kept in `answer`), then the import or export itself. Messages go to the
// prompts.

// "Open text file", starting in Label.INI [Default] "Path", which then holds the chosen file.
// Returns "PLU TXT", the caption after an import, or nothing when cancelled or failed.
using TextImport = std::function<ArticleTextImport(const QByteArray& text, ArticleTextLayout layout)>;
std::optional<QString> RunTextImport(Prompts& prompts, const QString& prompt, QString& answer, const QString& offered,
                                     const TextImport& import);

// "Save text file" in `folder`; ".txt" added to a name without a suffix. Returns whether the
// file was written.
using TextExport = std::function<QByteArray(const QString& answer, char decimalSeparator)>;
bool RunTextExport(Prompts& prompts, const QString& folder, const QString& prompt, QString& answer,
                   const TextExport& exportText);

// Label.INI [Default] "Path": where the text open dialog starts.
QString DefaultTextPath();
void SetDefaultTextPath(const QString& path);

} // namespace lc
