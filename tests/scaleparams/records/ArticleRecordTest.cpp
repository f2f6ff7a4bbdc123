/*
 * Tests reading and writing article fields at fixed byte offsets, for PluRecord in layouts A and B
 * and for QaxPluRecord. Each fixture is first read field by field. Then a blank record is filled
 * through the setters and must equal the fixture byte for byte, which proves offsets, lengths,
 * clipping and untouched bytes together. QAX records begin with the same 214 bytes as layout B, so
 * the two share storeLayoutBValues and expectLayoutBValues. Damaged count bytes are also checked
 * to be clipped to their field.
 */
#include "scaleparams/records/PluRecord.h"
#include "scaleparams/records/QaxPluRecord.h"
#include "scaleparams/records/ArticleFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace lc;
using namespace lc::testing;

namespace {

// The fixture must be exactly Record::kSize bytes long; a size that differs is reported as a test
// failure.
template <typename Record>
Record recordFrom(const QByteArray& bytes)
{
    Record record;
    EXPECT_EQ(bytes.size(), Record::kSize);
    std::copy_n(bytes.constData(), Record::kSize, record.Bytes.data());
    return record;
}

template <typename Record>
QByteArray bytesOf(const Record& record)
{
    return QByteArray(record.Bytes.data(), Record::kSize);
}

// Writes the layout B fixture's values through the setters.
void storeLayoutBValues(const ArticleFields& f)
{
    f.SetName(1, "Apple");
    f.SetName(2, "Red");
    f.SetName(3, "\xDF\xE1\xFA\xEB");
    f.SetName(4, QByteArray(40, 'N')); // cut to 31
    // Writes a count byte of 2, then unit 1 and value 255, giving the fixture's bytes 02 01 FF at
    // offset 128.
    f.SetShelfLife(1, 255);
    f.SetParameter5("1234567890"); // cut to 8
    f.SetName(5, "N5");
    f.SetName(6, "N6");
    // 999999 goes to offset 204 as 99 99 99, and 12345 goes to offset 207 as 45 23 01.
    f.SetPriceAmount(999999);
    f.SetTareAmount(12345);
    // Group 19, department 3 and label 63 are stored parity-marked as 0x93, 0x43 and 0x7F at
    // offsets 210 to 212.
    f.SetGroupNo(19);
    f.SetDeptNo(3);
    f.SetLabelNo(63);
}

void expectLayoutBValues(const ConstArticleFields& f)
{
    EXPECT_EQ(f.Name(1), "Apple");
    EXPECT_EQ(f.Name(2), "Red");
    EXPECT_EQ(f.Name(3), "\xDF\xE1\xFA\xEB");
    EXPECT_EQ(f.Name(4), QByteArray(31, 'N'));
    EXPECT_EQ(f.ShelfLifeLength(), 2);
    EXPECT_EQ(f.ShelfLifeUnit(), 1);
    EXPECT_EQ(f.ShelfLifeValue(), 255);
    EXPECT_EQ(f.Parameter5(), "12345678");
    EXPECT_EQ(f.Name(5), "N5");
    EXPECT_EQ(f.Name(6), "N6");
    EXPECT_EQ(f.PriceAmount(), 999999u);
    // Price scales PriceAmount by two decimals and Tare scales TareAmount by three, so 999999
    // reads as 9999.99 and 12345 as 12.345.
    EXPECT_DOUBLE_EQ(f.Price(), 9999.99);
    EXPECT_EQ(f.TareAmount(), 12345u);
    EXPECT_DOUBLE_EQ(f.Tare(), 12.345);
    EXPECT_EQ(f.GroupNo(), 19);
    EXPECT_EQ(f.DeptNo(), 3);
    EXPECT_EQ(f.LabelNo(), 63);
}

} // namespace

TEST(PluRecord, ScaleModeFourIsLayoutA)
{
    // In the cases shown only mode 4 selects layout A; modes 0 and 3 select layout B.
    EXPECT_EQ(PluLayoutFor(0), PluLayout::B);
    EXPECT_EQ(PluLayoutFor(3), PluLayout::B);
    EXPECT_EQ(PluLayoutFor(4), PluLayout::A);
}

TEST(PluRecord, LayoutBFixtureReadsAndWritesFieldByField)
{
    const auto fixture = recordFrom<PluRecord>(layoutBFixture());
    expectLayoutBValues(fixture.Fields(PluLayout::B));

    PluRecord written;
    // No setter writes byte 213, so it is preset to the fixture's 0xAA. The whole-record
    // comparison then also proves that the setters leave this byte alone and that the default
    // record's other untouched bytes are zero.
    written.Bytes[213] = '\xAA'; // reserved, never written
    storeLayoutBValues(written.Fields(PluLayout::B));
    EXPECT_EQ(bytesOf(written), layoutBFixture());
}

TEST(PluRecord, LayoutAFixtureReadsAndWritesFieldByField)
{
    const auto fixture = recordFrom<PluRecord>(layoutAFixture());
    // Layout A puts Name4 at 96 with 23 characters, shelf life at 120, Parameter5 at 123, the
    // price at 132 and the tare at 135.
    const ConstArticleFields a = fixture.Fields(PluLayout::A);
    EXPECT_EQ(a.Name(1), "Apple");
    EXPECT_EQ(a.Name(3), "\xDF\xE1\xFA\xEB");
    EXPECT_EQ(a.Name(4), QByteArray(23, 'D'));
    EXPECT_EQ(a.ShelfLifeUnit(), 3);
    EXPECT_EQ(a.ShelfLifeValue(), 7);
    EXPECT_EQ(a.Parameter5(), "ART-01");
    // Price bytes 50 12 00 give 1250, that is 12.50. Tare bytes 00 00 10 give 100000, that is
    // 100.000.
    EXPECT_EQ(a.PriceAmount(), 1250u);
    EXPECT_EQ(a.TareAmount(), 100000u);
    // Layout A has no Name5 or group number, and asking for either throws instead of reading stray
    // bytes.
    EXPECT_THROW(a.Name(5), std::logic_error);
    EXPECT_THROW(a.GroupNo(), std::logic_error);

    // Bytes 138 to 213 hold 0x5A, and the layout A setters must leave them as they are.
    PluRecord written = recordFrom<PluRecord>(recordBytes(214, {{138, QByteArray(76, '\x5A')}}));
    const ArticleFields w = written.Fields(PluLayout::A);
    w.SetName(1, "Apple");
    w.SetName(2, "Red");
    w.SetName(3, "\xDF\xE1\xFA\xEB");
    w.SetName(4, QByteArray(31, 'D')); // cut to 23
    w.SetShelfLife(3, 7);
    w.SetParameter5("ART-01");
    w.SetPriceAmount(1250);
    w.SetTareAmount(100000);
    EXPECT_EQ(bytesOf(written), layoutAFixture());
}

TEST(QaxPluRecord, FixtureReadsAndWritesFieldByField)
{
    // The QAX record is 631 bytes: the layout B fields, then Name7 to Name15, with Name12 holding
    // 63 characters.
    const auto fixture = recordFrom<QaxPluRecord>(qaxFixture());
    expectLayoutBValues(fixture.Fields());
    EXPECT_EQ(fixture.Fields().Name(7), "N7");
    EXPECT_EQ(fixture.Fields().Name(11), "N11");
    EXPECT_EQ(fixture.Fields().Name(12), QByteArray(63, 'W'));
    EXPECT_EQ(fixture.Fields().Name(15), "N15");

    QaxPluRecord written;
    // Bytes 213 and 630 are reserved in QAX records, and no setter writes them.
    written.Bytes[213] = '\xAA';
    written.Bytes[630] = '\xAA';
    const ArticleFields w = written.Fields();
    storeLayoutBValues(w);
    for (int n = 7; n <= 11; ++n) {
        w.SetName(n, "N" + QByteArray::number(n));
    }
    w.SetName(12, QByteArray(70, 'W')); // cut to 63
    w.SetName(13, "N13");
    w.SetName(14, "N14");
    w.SetName(15, "N15");
    EXPECT_EQ(bytesOf(written), qaxFixture());
}

TEST(PluRecord, DamagedLengthBytesAreCutToTheirField)
{
    QByteArray bytes = layoutBFixture();
    // A count of 0xFF for Name1 returns only the 31 bytes of the field, and a count of 0x40 for
    // Parameter5 returns its 8.
    bytes[0] = '\xFF';   // Name1
    bytes[131] = '\x40'; // Parameter5
    const auto record = recordFrom<PluRecord>(bytes);
    const ConstArticleFields b = record.Fields(PluLayout::B);
    EXPECT_EQ(b.Name(1), bytes.mid(1, 31));
    EXPECT_EQ(b.Parameter5(), "12345678");

    bytes = layoutAFixture();
    bytes[96] = '\x1F'; // layout A Name4 holds 23
    EXPECT_EQ(recordFrom<PluRecord>(bytes).Fields(PluLayout::A).Name(4), QByteArray(23, 'D'));
}
