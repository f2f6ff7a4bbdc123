#pragma once

#include "scaleparams/link/QaxMessages.h"

#include <QByteArray>
#include <QList>

#include <array>

namespace lc {

// Everything a write or read command of the QAX article editor is built from.
struct QaxExchangeRequest {
    QList<int> Selected; // PLU numbers selected in the list, ascending; none = the current PLU
    int CurrentPlu = 1;
    bool WithName = true; // WithNameCB: writes skip PLUs without Name1
    bool Price = true;    // CBPrice
    bool Tare = false;    // CBTare
    bool Recipe = false;  // CBReceipt: field writes as 'V'
    std::array<bool, kQaxFieldCount> Fields{}; // the field check boxes
    int PluFieldCount = kQaxLastField;
    TCyrCodePage CodePage = kCyrNone;
};

// The field check boxes as the window first shows them: Name1, shelf life and Parameter5.
std::array<bool, kQaxFieldCount> QaxDefaultFields();

// SendPlus: per chosen PLU in 1..ListedPluCount(), 'J' with price and tare when CBTare is checked,
// 'I' with the price when CBPrice is, then one field message per checked field up to
// PluFieldCount; a PLU without Name1 is skipped whole when WithName is set.
QByteArray QaxSendPlus(const QaxPluTable& table, const QaxExchangeRequest& request);
// LoadPlus: per chosen PLU the price read ('J' when CBTare is checked, else 'I') when either box is
// checked, then one field read per checked field; no PLU is skipped.
QByteArray QaxLoadPlus(const QaxPluTable& table, const QaxExchangeRequest& request);

} // namespace lc
