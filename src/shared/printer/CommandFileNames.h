#pragma once

#include <QString>

namespace lc {

// The base name of a label's files: the path less its real suffix ("shop/my.label.eti" gives
// "shop/my.label"); a path without a suffix is its own base.
QString CommandBaseName(const QString& labelPath);

// The file base + extension as it is on disk, found whatever the case of the extension (".BPF"
// is written, ".bpf" may be asked for, or a copy may have changed it); base + extension when no
// such file exists.
QString FindCommandFile(const QString& base, const QString& extension);

} // namespace lc
