#include "scaleparams/editors/QaxArticleModel.h"
#include "scaleparams/link/ExchangeFixtures.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/link/QaxQueues.h"
#include "scaleparams/link/QaxReplies.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"

#include <gtest/gtest.h>

#include <memory>

using namespace lc;
using namespace lc::testing;

namespace {


std::unique_ptr<QaxPluTable> qaxTable()
{
    return std::make_unique<QaxPluTable>();
}

QaxExchangeRequest onlyFields(std::initializer_list<int> fields, int plu = 1)
{
    QaxExchangeRequest r;
    r.Selected = {plu};
    r.Price = false;
    r.WithName = false;
    for (const int f : fields) {
        r.Fields[size_t(f)] = true;
    }
    return r;
}

QaxExchangeRequest everyField()
{
    QaxExchangeRequest r;
    r.Selected = {1};
    r.Fields.fill(true);
    r.WithName = false;
    return r;
}

// The field numbers of the 'L' messages of a queue, in order.
QList<int> fieldsOf(const QByteArray& queue)
{
    QList<int> fields;
    for (const QByteArray& m : splitQueue(queue)) {
        if (m[1] == 'L') {
            fields.append(static_cast<std::uint8_t>(m[5]));
        }
    }
    return fields;
}

ScaleReply qaxReply(const QByteArray& fromCmd)
{
    return replyOf(FrameCoding::Escape, fromCmd);
}

} // namespace

TEST(QaxMessages, WritesFromTheTables)
{
    auto table = qaxTable();
    // PLU 258 at 1.25 with only CBPrice: 'I', PLU low byte first, the amount's BCD bytes.
    table->Plu(258).Fields().SetPriceAmount(125);
    QaxExchangeRequest price = onlyFields({}, 258);
    price.Price = true;
    EXPECT_EQ(QaxSendPlus(*table, price), byteList({7, 'I', 0, 0x02, 0x01, 0x25, 0x01, 0x00}));

    // A five-letter Cyrillic Name1 in MIK: 31 characters on the wire, 26 of them zeros.
    table->Plu(1).Fields().SetName(1, cp1251::encode(QStringLiteral("Мляко")));
    QaxExchangeRequest name = onlyFields({0});
    name.CodePage = kCyrMik;
    EXPECT_EQ(QaxSendPlus(*table, name), byteList({37, 'L', 0, 1, 0, 0, 5, 0x8C, 0xAB, 0xBF, 0xAA, 0xAE}) + QByteArray(26, '\0'));

    // The group number travels as its stored byte with the parity mark, and one zero after it.
    table->Plu(1).Fields().SetGroupNo(3);
    EXPECT_EQ(QaxSendPlus(*table, onlyFields({10})), byteList({7, 'L', 0, 1, 0, 10, 0x43, 0}));

    // Shelf life as stored; Parameter5 of 8; Name12 of 63; the hidden CBReceipt writes 'V'.
    table->Plu(1).Fields().SetShelfLife(2, 200);
    table->Plu(1).Fields().SetName(12, QByteArray(70, 'x'));
    EXPECT_EQ(QaxSendPlus(*table, onlyFields({4})), byteList({8, 'L', 0, 1, 0, 4, 2, 2, 200}));
    QaxExchangeRequest recipe = onlyFields({5, 19});
    recipe.Recipe = true;
    const QList<QByteArray> messages = splitQueue(QaxSendPlus(*table, recipe));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], byteList({14, 'V', 0, 1, 0, 5, 0}) + QByteArray(8, '\0'));
    EXPECT_EQ(messages[1], byteList({69, 'V', 0, 1, 0, 19, 63}) + QByteArray(63, 'x'));
}

TEST(QaxMessages, PriceAndTareBoxesChooseTheMessages)
{
    auto table = qaxTable();
    table->Plu(1).Fields().SetName(1, "A");
    table->Plu(1).Fields().SetPriceAmount(99);
    table->Plu(1).Fields().SetTareAmount(5);
    const QByteArray j = byteList({10, 'J', 0, 1, 0, 0x99, 0, 0, 0x05, 0, 0});
    const QByteArray i = byteList({7, 'I', 0, 1, 0, 0x99, 0, 0});
    const struct {
        bool price, tare;
        QByteArray write, read;
    } cases[] = {
        {true, true, j + i, byteList({4, 'J', kReadDir, 1, 0})},
        {true, false, i, byteList({4, 'I', kReadDir, 1, 0})},
        // The tare alone still goes: 'J' is the one message that carries it.
        {false, true, j, byteList({4, 'J', kReadDir, 1, 0})},
        {false, false, {}, {}},
    };
    for (const auto& c : cases) {
        QaxExchangeRequest r = onlyFields({});
        r.Price = c.price;
        r.Tare = c.tare;
        EXPECT_EQ(QaxSendPlus(*table, r), c.write) << c.price << c.tare;
        EXPECT_EQ(QaxLoadPlus(*table, r), c.read) << c.price << c.tare;
    }
}

TEST(QaxMessages, FieldCountSelectionAndEmptyNames)
{
    EXPECT_EQ(QaxPluFieldCount("VN07"), 12);
    EXPECT_EQ(QaxPluFieldCount("VN08"), 22);
    EXPECT_EQ(QaxPluFieldCount("VN12"), 22);
    EXPECT_EQ(QaxPluFieldCount("VNx1"), 12);

    auto table = qaxTable();
    table->Plu(1).Fields().SetName(1, "A");
    QaxExchangeRequest r = everyField();
    r.Price = false;
    // Fields 8, 9 and 13 never travel; version 07 stops at field 12.
    r.PluFieldCount = QaxPluFieldCount("VN07");
    const QList<int> old{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
    EXPECT_EQ(fieldsOf(QaxSendPlus(*table, r)), old);
    EXPECT_EQ(fieldsOf(QaxLoadPlus(*table, r)), old);
    r.PluFieldCount = QaxPluFieldCount("VN08");
    EXPECT_EQ(fieldsOf(QaxLoadPlus(*table, r)), (old + QList<int>{14, 15, 16, 17, 18, 19, 20, 21, 22}));

    // WithNameCB skips a PLU without Name1 when writing, never when reading; no selection is the
    // current PLU; PLUs past MAX PLU are left out.
    table->MaxPluCount = 3;
    QaxExchangeRequest some = onlyFields({0});
    some.Selected = {1, 2, 4};
    some.WithName = true;
    EXPECT_EQ(splitQueue(QaxSendPlus(*table, some)).size(), 1);
    EXPECT_EQ(splitQueue(QaxLoadPlus(*table, some)).size(), 2);
    some.Selected.clear();
    some.CurrentPlu = 2;
    EXPECT_EQ(QaxLoadPlus(*table, some), byteList({5, 'L', kReadDir, 2, 0, 0}));
}

TEST(QaxReplies, StoreTheirFieldsCutToSize)
{
    auto table = qaxTable();
    const QByteArray long63(63, 'w');
    // Field 19 of 63 characters is stored whole; field 0 keeps its 31.
    EXPECT_TRUE(StoreQaxReply(*table, qaxReply(byteList({'L', 0, 7, 0, 19, 63}) + long63), kCyrNone));
    EXPECT_EQ(table->Plu(7).Fields().Name(12), long63);
    StoreQaxReply(*table, qaxReply(byteList({'L', 0, 7, 0, 0, 63}) + long63), kCyrNone);
    EXPECT_EQ(table->Plu(7).Fields().Name(1), QByteArray(31, 'w'));
    EXPECT_EQ(table->Plu(7).Bytes[0], 31);
    EXPECT_EQ(table->Plu(7).Fields().Name(2), QByteArray()); // nothing reached the next field
    // The length byte's upper bits are not part of the length; MIK comes back as cp1251.
    StoreQaxReply(*table, qaxReply(byteList({'L', 0, 7, 0, 5, 0x42, 0x8C, 0xAB})), kCyrMik);
    EXPECT_EQ(table->Plu(7).Fields().Parameter5(), cp1251::encode(QStringLiteral("Мл")));
    // Shelf life's three bytes and a number byte as they came.
    StoreQaxReply(*table, qaxReply(byteList({'L', 0, 7, 0, 4, 2, 3, 9})), kCyrNone);
    EXPECT_EQ(QByteArray(table->Plu(7).Bytes.data() + 128, 3), byteList({2, 3, 9}));
    StoreQaxReply(*table, qaxReply(byteList({'L', 0, 7, 0, 11, 0x45})), kCyrNone);
    EXPECT_EQ(static_cast<std::uint8_t>(table->Plu(7).Bytes[211]), 0x45);
    // Price and tare.
    StoreQaxReply(*table, qaxReply(byteList({'J', 0, 7, 0, 1, 2, 3, 4, 5, 6})), kCyrNone);
    EXPECT_EQ(QByteArray(table->Plu(7).Bytes.data() + 204, 6), byteList({1, 2, 3, 4, 5, 6}));
    // Fields that do not travel are ignored.
    const QaxPluRecord before = table->Plu(7);
    StoreQaxReply(*table, qaxReply(byteList({'L', 0, 7, 0, 13, 1, 'x'})), kCyrNone);
    EXPECT_EQ(table->Plu(7), before);
    EXPECT_FALSE(StoreQaxReply(*table, qaxReply(byteList({'H', 0})), kCyrNone));
}

TEST(QaxReplies, HostileRepliesChangeNothing)
{
    auto table = qaxTable();
    table->MaxPluCount = 100;
    const QByteArray hostile[] = {
        byteList({'L', 0, 101, 0, 0, 1, 'x'}),  // PLU past MAX PLU
        byteList({'L', 0, 0, 0, 0, 1, 'x'}),    // PLU 0
        byteList({'L', 0, 0x29, 0x23, 0, 1, 'x'}), // PLU 9001
        byteList({'L', 0, 1, 0, 23, 1, 'x'}),   // no field 23
        byteList({'L', 0, 1, 0, 0, 10, 'x'}),   // ten characters announced, one sent
        byteList({'L', 0, 1, 0, 4, 2}),         // shelf life cut short
        byteList({'J', 0, 1, 0, 1, 2}),         // price and tare cut short
        byteList({'L', 0, 1}),
    };
    for (const QByteArray& reply : hostile) {
        EXPECT_THROW(StoreQaxReply(*table, qaxReply(reply), kCyrNone), UserError) << reply.toHex().toStdString();
    }
    for (int n = 1; n <= 100; ++n) {
        ASSERT_EQ(table->Plu(n), QaxPluRecord()) << n;
    }
}

namespace {

// The 'H' answer after Cmd: status, version, MAX PLU, the mode byte at 18, memory at 23 and 24.
QByteArray scaleInfoReply(const QByteArray& version, int maxPlu, int modeByte, int memoryLow, int memoryHigh)
{
    QByteArray r = byteList({'H', 0}) + version.leftJustified(8, '0');
    r += byteList({maxPlu & 0xFF, maxPlu >> 8, 0, 0, 0, 0, 0, modeByte, 0, 0, 0, 0, memoryLow, memoryHigh});
    return r;
}

} // namespace

TEST(QaxArticleModel, ScaleInfoSetsModeFieldsAndLimits)
{
    QaxArticleModel model;
    model.ScaleInfoRequest();
    EXPECT_EQ(model.ScaleMode, 4);
    EXPECT_EQ(model.Table().MaxPluCount, 90);

    // Mode byte 0x0A: MODE 2, sub-mode 2; memory with its high byte.
    QaxScaleInfoResult result = model.ApplyScaleInfo(qaxReply(scaleInfoReply("VN12", 2000, 0x0A, 0x03, 0x02)));
    EXPECT_TRUE(result.Qax);
    EXPECT_TRUE(result.Warnings.isEmpty());
    EXPECT_EQ(model.ScaleMode, 2);
    EXPECT_EQ(model.ScaleSubMode, 2);
    EXPECT_EQ(model.ScaleMemoryKb, 0x203);
    EXPECT_EQ(model.PluFieldCount, 22);
    EXPECT_EQ(model.Table().MaxPluCount, 2000);
    EXPECT_FALSE(model.InfoPending);
    EXPECT_EQ(model.MaxPluCaption(), QStringLiteral("MAX PLU=2000 MODE=2/2 515 kB"));
    for (const int limit : QaxModelLimits(model.ScaleMode)) {
        EXPECT_GT(limit, 0);
    }

    result = model.ApplyScaleInfo(qaxReply(scaleInfoReply("VN07", 9500, 0x01, 0, 0)));
    EXPECT_EQ(model.PluFieldCount, 12);
    EXPECT_EQ(model.Table().MaxPluCount, 9000);
    EXPECT_EQ(result.Warnings, QStringList{MaxPluClampedText(9500, 9000)});

    // A ZUK or JOV scale is named; the limits stay.
    result = model.ApplyScaleInfo(qaxReply(scaleInfoReply("JV31", 100, 0x02, 64, 0)));
    EXPECT_FALSE(result.Qax);
    EXPECT_EQ(result.Warnings, QStringList{ZukModelText()});

    // A short answer changes nothing.
    model.ScaleMode = 1;
    EXPECT_THROW(model.ApplyScaleInfo(qaxReply(byteList({'H', 0, 'V', 'N'}))), UserError);
    EXPECT_EQ(model.ScaleMode, 1);
}

TEST(QaxArticleModel, ModelLimitsFollowTheTable)
{
    const QaxEditLimits mode0{31, 31, 31, 23, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(QaxModelLimits(0), mode0);
    EXPECT_EQ(QaxModelLimits(7), mode0);
    EXPECT_EQ(QaxModelLimits(1), (QaxEditLimits{24, 0, 0, 0, 8}));
    EXPECT_EQ(QaxModelLimits(3), QaxEditLimits{});
    EXPECT_EQ(QaxModelLimits(2), (QaxEditLimits{31, 31, 31, 31, 8, 31, 31, 31, 31, 31, 31, 31, 63, 63, 63, 63}));
    EXPECT_EQ(QaxModelLimits(2), QaxFieldSizes());
}

namespace {

QaxEdits everyEditFilled()
{
    QaxEdits e;
    for (size_t i = 0; i < e.Texts.size(); ++i) {
        e.Texts[i] = QByteArray(70, char('a' + i));
    }
    e.GroupNo = 5;
    e.DeptNo = 6;
    e.LabelNo = 7;
    e.Price = 1.25;
    e.Tare = 0.5;
    e.WearUnit = 1;
    e.WearValue = 10;
    return e;
}

} // namespace

TEST(QaxArticleModel, StoreOutsideModeTwoKeepsTheRecordsOwnLaterFields)
{
    QaxArticleModel model;
    model.CurrentPlu = 4;
    const ArticleFields f = model.Table().Plu(5).Fields();
    f.SetName(5, "five");
    f.SetName(9, "nine");
    f.SetName(15, "fifteen");
    f.SetGroupNo(2);
    model.ScaleMode = 0;

    const QaxEdits shown = model.ShowPlu(false);
    EXPECT_EQ(shown.Texts[kQaxMaskEdit1], QByteArray()); // Name5 hidden
    EXPECT_EQ(shown.Texts[kQaxMaskEdit1 + 4], "nine");   // this record's own, not another's
    EXPECT_EQ(shown.GroupNo, 2);

    model.StorePlu(everyEditFilled(), false);
    EXPECT_TRUE(model.TableChanged);
    EXPECT_EQ(f.Name(1), QByteArray(31, 'a'));
    EXPECT_EQ(f.Name(4), QByteArray(31, 'd'));
    EXPECT_EQ(f.Parameter5(), QByteArray(8, 'e'));
    EXPECT_EQ(f.Name(5), QByteArray(31, 'f')); // what the edit held
    EXPECT_EQ(f.Name(9), "nine");
    EXPECT_EQ(f.Name(15), "fifteen");
    EXPECT_EQ(f.GroupNo(), 2);
    EXPECT_EQ(f.PriceAmount(), 125u);
    EXPECT_EQ(f.TareAmount(), 500u);

    // In MODE 2 (and off-line) every field is stored, each cut to its size.
    model.ScaleMode = 2;
    model.StorePlu(everyEditFilled(), false);
    EXPECT_EQ(f.Name(9), QByteArray(31, char('a' + kQaxMaskEdit1 + 4)));
    EXPECT_EQ(f.Name(15), QByteArray(63, char('a' + 15)));
    EXPECT_EQ(f.GroupNo(), 5);
    EXPECT_EQ(f.DeptNo(), 6);
    EXPECT_EQ(f.LabelNo(), 7);
    EXPECT_EQ(model.Table().Plu(5).Bytes[213], 0);

    model.ScaleMode = 1;
    EXPECT_EQ(model.ShowPlu(true).Texts[kQaxName2A], QByteArray());
    EXPECT_EQ(model.ShowPlu(true).Texts[kQaxMaskEdit1], QByteArray(31, 'f'));
}

TEST(QaxArticleModel, PrevAndNextAtTheEnds)
{
    QaxArticleModel model;
    model.Table().MaxPluCount = 3;
    model.Prev(everyEditFilled(), false);
    EXPECT_EQ(model.CurrentPlu, 0);
    EXPECT_FALSE(model.TableChanged);
    EXPECT_EQ(model.Table().Plu(1), QaxPluRecord());

    model.CurrentPlu = 2;
    model.Next(everyEditFilled(), false);
    EXPECT_EQ(model.CurrentPlu, 2);
    EXPECT_TRUE(model.TableChanged);
    EXPECT_EQ(model.Table().Plu(3).Fields().Name(1), QByteArray(31, 'a'));

    model.Prev(QaxEdits{}, false);
    EXPECT_EQ(model.CurrentPlu, 1);
    EXPECT_EQ(model.Table().Plu(3).Fields().Name(1), QByteArray());
    EXPECT_EQ(model.PluListItem(1), QStringLiteral(" 1."));

    // A smaller MAX PLU brings the current PLU back into the list.
    model.CurrentPlu = 2;
    model.Table().MaxPluCount = 2;
    model.FillPluList();
    EXPECT_EQ(model.CurrentPlu, 1);
    model.DeletePlus({});
    model.DeleteAll();
    EXPECT_EQ(model.Table().Plu(2), QaxPluRecord());
}
