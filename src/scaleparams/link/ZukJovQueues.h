#pragma once

#include "scaleparams/records/PluRecord.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace lc {

// What the article editor's "Какво да изпратя/изтегля" box asks for.
enum class ExchangeChoice {
    Price,     // RBPrice: price and tare
    PriceOnly, // RBPriceOnly
    Article,   // RBArticle: the names, shelf life and article number
    All,       // AllSend: price, tare and the fields
};

// Everything a write or read command of the ZUK/JOV article editor is built from.
struct ExchangeRequest {
    ExchangeChoice What = ExchangeChoice::All;
    bool SendAll = true;   // every PLU 1..MaxPluCount
    bool WithName = true;  // WithNameCB: writes skip PLUs without Name1
    QList<int> Selected;   // PLU numbers selected in the list, ascending (layout B)
    int CurrentPlu = 1;    // PLU number of the record shown
    std::uint8_t ScaleMode = 0;
    QByteArray ScaleVersion;
    TCyrCodePage CodePage = kCyrNone;
};

// The messages of one command, or why none are sent.
struct ExchangeQueue {
    QByteArray Messages;
    // The command ends unsent with this message (a version without a number).
    QString Error;
    // Part of the request is something the older firmware cannot do below 91 PLUs: the user is
    // told "Везната не поддържа тази функция!" and the rest, if any, is sent.
    bool Unsupported = false;
};

QString UnsupportedFunctionText();

// Layout B (scale modes 0..3): per chosen PLU, price and tare ('J'), price only ('I') and the
// fields ('L') that the scale mode keeps. In mode 0 a version below 31 that does not begin with
// "JV" sends only Name1 (23 characters), shelf life and article number above PLU 90.
ExchangeQueue SendPlus(const PluTable& table, const ExchangeRequest& request);
ExchangeQueue LoadPlus(const PluTable& table, const ExchangeRequest& request);
// Layout A (the older firmware): the one-byte 'B', 'A' and '@' messages up to 90 PLUs, the
// two-byte 'J', 'I' and 'L' ones above.
ExchangeQueue SendPlusOld(const PluTable& table, const ExchangeRequest& request);
ExchangeQueue LoadPlusOld(const PluTable& table, const ExchangeRequest& request);

// The hidden raw table read: (MaxPluCount + 1) * 3 bytes in pieces of 40.
QByteArray ReadTableQueue(int maxPluCount);

} // namespace lc
