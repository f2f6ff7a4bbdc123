#include "shared/core/UserError.h"

namespace lc {

UserError::UserError(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}

UserError fileError(const QString& detail)
{
    return UserError(QString::fromUtf16(kFileErrorPrefix) + detail);
}

} // namespace lc
