#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace lc {

// The form's name inside the command files: the ASCII letters and digits among the first eight
// bytes of the label name, in order; "FORMA1" when none remains.
QByteArray FormName(QByteArrayView labelName);

} // namespace lc
