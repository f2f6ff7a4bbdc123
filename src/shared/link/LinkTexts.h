#pragma once

#include <QString>

namespace lc::linktext {

// The status texts of every link window.
inline QString ready() { return QStringLiteral("Ready ..."); }
inline QString noConnection() { return QStringLiteral("No connection ..."); }
inline QString sumError() { return QStringLiteral("CKS Error ..."); }
inline QString error() { return QStringLiteral("Error ..."); }
inline QString connectTo() { return QStringLiteral("Connect to "); }

} // namespace lc::linktext
