#pragma once

#include <QString>

namespace lc::linktext {

// The status texts of every link window.
inline QString ready() { return QStringLiteral("Ready ..."); }
inline QString noConnection() { return QStringLiteral("No connection ..."); }
inline QString sumError() { return QStringLiteral("CKS Error ..."); }
inline QString error() { return QStringLiteral("Error ..."); }
inline QString connectTo() { return QStringLiteral("Connect to "); }

// A reply the scale sent that cannot be used: "The scale's reply", the reply's name where it is
// known ("'L' for PLU 5, field 5"), then what is wrong with it (one of the texts below).
inline QString replyFault(const QString& name, const QString& fault)
{
    return name.isEmpty() ? QStringLiteral("The scale's reply %1").arg(fault)
                          : QStringLiteral("The scale's reply %1 %2").arg(name, fault);
}
// Bytes are counted, never numbered, in these texts: from the address up to the sum, the sum not
// included.
inline QString tooFewBytes(qsizetype needed, qsizetype held)
{
    return QStringLiteral("needs %1 bytes before its sum, it holds %2").arg(needed).arg(held);
}
inline QString announcedData(qsizetype announced, qsizetype carried)
{
    return QStringLiteral("announces %1 data bytes but carries %2").arg(announced).arg(carried);
}
inline QString otherStatus(int status, int expected)
{
    return QStringLiteral("has %1 in its status byte, not %2").arg(status).arg(expected);
}

} // namespace lc::linktext
