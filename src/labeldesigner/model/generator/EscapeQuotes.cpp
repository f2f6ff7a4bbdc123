#include "labeldesigner/model/generator/EscapeQuotes.h"

namespace lc {

QByteArray EscapeQuotes(QByteArrayView text)
{
    return text.toByteArray().replace('"', "/\"");
}

} // namespace lc
