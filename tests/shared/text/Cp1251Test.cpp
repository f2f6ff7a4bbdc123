#include "shared/text/Cp1251.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace cp = lc::cp1251;

TEST(Cp1251, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(char(b));
    }
    EXPECT_EQ(cp::encode(cp::decode(all)), all);
}

TEST(Cp1251, AgreesWithThePlatformCodec)
{
    QStringDecoder oracle("windows-1251");
    if (!oracle.isValid()) {
        GTEST_SKIP() << "Qt has no windows-1251 codec here";
    }
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98) {
            continue; // unassigned in cp1251; the platform codec and ours may differ
        }
        const QByteArray one(1, char(b));
        QStringDecoder d("windows-1251");
        EXPECT_EQ(cp::decode(one), QString(d(one))) << "byte " << b;
    }
}

TEST(Cp1251, TextFromWidgets)
{
    EXPECT_EQ(cp::decode("\xcf\xf0\xe0\xe7\xe5\xed"), QStringLiteral("Празен"));
    EXPECT_EQ(cp::encode(u"празен №5 °"), QByteArray("\xef\xf0\xe0\xe7\xe5\xed \xb9" "5 \xb0"));
    // Characters with no byte become '?', one per character even outside the BMP.
    EXPECT_EQ(cp::encode(u"a\u4e2db\U0001F600c"), QByteArray("a?b?c"));
}
