/*
 * Escapes double quotes for EPL text lines and wraps an element's text in quotes, refusing a text
 * whose trailing "/" would join the closing quote.
 */
#include "labeldesigner/model/generator/EscapeQuotes.h"

#include "shared/core/UserError.h"

namespace lc {

QByteArray EscapeQuotes(QByteArrayView text)
{
    // Example: a"b becomes a/"b.
    return text.toByteArray().replace('"', "/\"");
}

QByteArray EplQuotedText(QByteArrayView text, const QString& name, const QString& which)
{
    // Only the last byte matters; a "/" elsewhere in the text is written as it stands.
    if (text.endsWith('/')) {
        throw UserError(QStringLiteral("%1 cannot be saved: its %2 ends in \"/\", which the printer reads together "
                                       "with the closing double quote as a double quote, and the rest of the line "
                                       "would print wrong. Put another character after the \"/\". Nothing was "
                                       "saved.")
                            .arg(name, which));
    }
    return '"' + EscapeQuotes(text) + '"';
}

} // namespace lc
