/*
 * Turns a stored IPMask text into a canonical three-octet prefix: groupsOf splits the trimmed text
 * into groups, either at dots or in fixed three-character slices, octet parses and range-checks
 * each group, and normalizeIpPrefix joins the three values with dots. A failure at any stage gives
 * no prefix.
 */
#include "shared/settings/IpPrefix.h"

#include <QList>

namespace lc {
namespace {

std::optional<int> octet(QByteArrayView digits)
{
    // At most three ASCII digits are accepted, so the value is at most 999 before the range check
    // and cannot overflow.
    if (digits.isEmpty() || digits.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value > 255) {
        return std::nullopt;
    }
    return value;
}

QList<QByteArrayView> groupsOf(QByteArrayView text)
{
    QList<QByteArrayView> groups;
    if (text.contains('.')) {
        qsizetype start = 0;
        for (qsizetype dot = text.indexOf('.'); dot >= 0; dot = text.indexOf('.', start)) {
            groups.append(text.sliced(start, dot - start).trimmed());
            start = dot + 1;
        }
        groups.append(text.sliced(start).trimmed());
    } else if (text.size() <= 9) {
        // Three fixed groups of three characters; a trailing blank group may have been cut off.
        for (qsizetype start = 0; start < 9; start += 3) {
            // For example, "10 0  1" has seven characters and yields "10", "0" and "1". "192168"
            // leaves the third group empty, and octet refuses it.
            groups.append(start < text.size() ? text.sliced(start, std::min<qsizetype>(3, text.size() - start)).trimmed()
                                              : QByteArrayView());
        }
    }
    return groups;
}

} // namespace

std::optional<QByteArray> normalizeIpPrefix(QByteArrayView text)
{
    const QList<QByteArrayView> groups = groupsOf(text.trimmed());
    if (groups.size() != 3) {
        return std::nullopt;
    }
    QByteArray prefix;
    for (const QByteArrayView group : groups) {
        const auto value = octet(group);
        if (!value) {
            return std::nullopt;
        }
        if (!prefix.isEmpty()) {
            prefix += '.';
        }
        prefix += QByteArray::number(*value);
    }
    return prefix;
}

} // namespace lc
