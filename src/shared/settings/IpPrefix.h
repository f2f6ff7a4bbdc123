#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace lc {

// The scale network's prefix (IPMask): the first three groups of an IPv4 address, stored as
// decimal octets with points, "192.168.1". Leading zeros are read as decimal ("010" is 10, never
// octal) and dropped. Also takes the nine-character form without points that older versions stored
// ("192168001", or with blanks for missing digits, "10 0  1"). Anything else, an octet above 255
// included, has no prefix.
std::optional<QByteArray> normalizeIpPrefix(QByteArrayView text);

} // namespace lc
