/*
 * Builds user errors and the "File error: " texts. The UTF-8 copy is made once, in the
 * constructor, so what() can hand out a pointer that stays valid.
 */
#include "shared/core/UserError.h"

#include <QDir>

namespace lc {

UserError::UserError(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}

UserError fileError(const QString& detail)
{
    return UserError(QString::fromUtf16(kFileErrorPrefix) + detail);
}

UserError fileError(const QString& path, const QString& why)
{
    return fileError(QDir::toNativeSeparators(path) + QStringLiteral(" (") + why + QStringLiteral(")"));
}

} // namespace lc
