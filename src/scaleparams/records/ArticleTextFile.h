#pragma once

#include "scaleparams/records/ArticleTextFormat.h"
#include "scaleparams/records/PluRecord.h"
#include "scaleparams/records/QaxPluRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace lc {

// The ';'-separated article text files. One line per PLU, ended by CR LF; every field is followed
// by ';', the last one included. Texts are the stored cp1251 bytes; price and tare are written in
// their shortest decimal form with the given separator.
//
// Standard fields: PLU; Name1..Name4; shelf-life unit; shelf-life value; Parameter5; price; tare
// (kg); then in layout B and QAX Name5; Name6; group; department; label; then in QAX Name7..Name15.
// Layout A writes fields 1..10 and, above PLU 90, three empty names in place of Name2..Name4.
// Short lines: PLU; price; Parameter5; Name1.

// Exports write one line for every PLU 1..ListedPluCount(), empty records included. A text
// holding ';', CR or LF would shift every later field when read back: such a table is refused
// with a UserError naming the PLU and the field, and nothing is written.
QByteArray ExportTxt(const PluTable& table, ArticleTextLayout layout, char decimalSeparator);    // layout B
QByteArray ExportTxtOld(const PluTable& table, ArticleTextLayout layout, char decimalSeparator); // layout A
QByteArray ExportQaxTxt(const QaxPluTable& table, ArticleTextLayout layout, char decimalSeparator);

// What an import that ended early has to tell the user.
struct ArticleTextImport {
    // The line at which a field without its ';' stopped the import; the lines after it were not
    // read. Not set when the file was read to its end (empty lines at the end do not count).
    std::optional<int> StoppedAtLine;
};

// Imports read the text into a new, zeroed table that replaces the records of `table` only when
// the import ends. A bad PLU number, number, amount or text length throws a UserError naming the
// line and the field, and `table` stays as it was. MaxPluCount is kept.
//
// Each field is the text up to the next ';'. A missing ';' after the PLU number, a name, the shelf
// life, Parameter5 or the price stops the import there; the records read so far are kept. The tare
// may end a line without ';'; from Name5 on a field is taken only when its ';' follows, and the
// first one without it ends the line.
ArticleTextImport ImportTxt(PluTable& table, QByteArrayView text, ArticleTextLayout layout);    // layout B
ArticleTextImport ImportTxtOld(PluTable& table, QByteArrayView text, ArticleTextLayout layout); // layout A
ArticleTextImport ImportQaxTxt(QaxPluTable& table, QByteArrayView text, ArticleTextLayout layout);

// The user's message for an import that stopped early.
QString ImportStoppedText(int line);

// The separator that exports use: the system's, read once per export; '.' unless it is ','.
char SystemDecimalSeparator();

// Text files larger than this are refused before they are read.
inline constexpr qint64 kMaxArticleTextFileSize = 64 * 1024 * 1024;

} // namespace lc
