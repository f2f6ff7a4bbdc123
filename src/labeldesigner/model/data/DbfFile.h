#pragma once

#include "labeldesigner/model/data/LabelDataTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace lc {

// A dBase (.dbf) table read whole into memory. Every header field is checked against the file's
// size before a record is touched, so a damaged file is refused and never read past its end.
class DbfFile {
public:
    struct Field {
        QByteArray Name;
        char Type = 'C';
        qsizetype Offset = 0; // within the record, after the deletion mark
        qsizetype Length = 0;
    };

    // Files larger than this are not read.
    static constexpr qint64 kMaxFileSize = 256LL * 1024 * 1024;

    // Throws the "File error: " UserError naming the file and, for a damaged file, what is wrong
    // and at which byte.
    static DbfFile Read(const QString& path);
    // The same check over bytes already read; `path` only names the file in errors.
    static DbfFile Parse(QByteArray bytes, const QString& path);

    const QList<Field>& Fields() const { return m_fields; }
    qsizetype RecordCount() const { return m_recordCount; }
    // A record marked deleted is skipped by every reader.
    bool IsDeleted(qsizetype record) const;
    // The field's bytes: character fields without their trailing blanks, the others trimmed.
    QByteArray Value(qsizetype record, const Field& field) const;

private:
    QByteArray m_bytes;
    QList<Field> m_fields;
    qsizetype m_headerLength = 0;
    qsizetype m_recordLength = 0;
    qsizetype m_recordCount = 0;
};

// The type a dBase field letter stands for.
DataFieldType DbfFieldType(char type);

} // namespace lc
