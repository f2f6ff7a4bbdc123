#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace lc {

// An error whose text is shown to the user as it stands. Every failure that reaches a message box
// or a status line travels as one of these, so the system's own texts live in one place.
class UserError : public std::exception {
public:
    explicit UserError(QString text);

    const QString& text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

// A value outside the range of its type (a coordinate that does not fit 32 bits, an index past a
// table).
class RangeError : public UserError {
public:
    using UserError::UserError;
};

// Data that ended before a field it should hold (a truncated file or reply).
class ShortReadError : public UserError {
public:
    using UserError::UserError;
};

// The system's prefix for failed file operations and damaged files.
inline constexpr char16_t kFileErrorPrefix[] = u"File error: ";

// "File error: " followed by what went wrong (usually the file name, or what is wrong and where).
UserError fileError(const QString& detail);
// "File error: <path> (<why>)": a file that could not be read or written, and the system's reason.
UserError fileError(const QString& path, const QString& why);

} // namespace lc
