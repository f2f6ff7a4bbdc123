/*
 * Tests the byte records of label elements. A record is the kind byte followed by the element's
 * own SaveToStream output, and reading rebuilds the element from that byte through CreateElement
 * and LoadFromStream. Tests pin default values, record sizes and field offsets, round trips in the
 * current and old formats, refusal of hostile values naming the field, values that must survive
 * even though they look odd, and which elements are left out when saving.
 */
#include "labeldesigner/model/elements/SampleElements.h"

#include "shared/core/UserError.h"

#include "labeldesigner/model/elements/BytePatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace lc;
using lc::testing::sampleElement;

namespace {

// The kind byte goes first so that the reader can make the right element type before reading the
// rest.
QByteArray record(const TPLElement& e, RecordFormat format = RecordFormat::Current)
{
    ByteWriter bytes;
    RecordWriter out(bytes, format);
    out.u8(e.Kind());
    e.SaveToStream(out);
    return bytes.take();
}

// Failing on leftover bytes catches a record read with the wrong format even when every field
// parses.
std::unique_ptr<TPLElement> readRecord(const QByteArray& data, RecordFormat format = RecordFormat::Current)
{
    ByteReader bytes(data);
    RecordReader in(bytes, format);
    auto element = CreateElement(in.u8("kind"));
    if (!element) {
        throw RecordError(QStringLiteral("bad kind"));
    }
    element->LoadFromStream(in);
    if (!bytes.atEnd()) {
        throw RecordError(QStringLiteral("bytes left over"));
    }
    return element;
}

const std::vector<std::uint8_t> kAllKinds = {ekLine, ekText, ekBarCode, ekRect, ekSymbol, ekAddText, ekImage, ekParagraph};

} // namespace

// Every kind starts transparent with a red frame, white back, 0.1 pen and no rotation; kinds
// outside the list give no element.
TEST(ElementRecord, NewElementsHaveTheirDefaults)
{
    for (std::uint8_t kind : kAllKinds) {
        const auto e = CreateElement(kind);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Kind(), kind);
        EXPECT_EQ(e->Transparent, 1);
        EXPECT_EQ(e->FrameColor, clRed);
        EXPECT_EQ(e->BackColor, clWhite);
        EXPECT_EQ(e->PenWidth, 0.1f);
        EXPECT_EQ(e->Rotation, 0);
    }
    EXPECT_FALSE(CreateElement(0));
    EXPECT_FALSE(CreateElement(9));

    TPLBarCode barcode;
    EXPECT_EQ(barcode.Size, 10.0f);
    EXPECT_EQ(barcode.Sample, "8410894000109");
    TPLAddText field;
    EXPECT_EQ(field.FieldIndex, 0xFFFF);
    EXPECT_EQ(field.Prefix, "__ ");
    EXPECT_EQ(field.FontName, "CourierCyr");
    EXPECT_EQ(field.Align, 6);
}

// A text record with an empty font name is 68 bytes: the kind byte, the 44-byte common part and
// the text's own fields. The old format lacks the two multiplier bytes, a paragraph adds 8 bytes
// for its second corner copy, a line adds nothing to the common part and a rectangle or image adds
// 4.
TEST(ElementRecord, RecordSizesFollowTheLayout)
{
    TPLText text;
    text.FontName.clear();
    const QByteArray textRecord = record(text);
    EXPECT_EQ(textRecord.size(), 1 + 44 + 4 + 4 + 4 + 3 + 4 + 4);
    EXPECT_EQ(record(text, RecordFormat::Old).size(), textRecord.size() - 2) << "no multipliers";

    TPLParagraph paragraph;
    paragraph.FontName.clear();
    EXPECT_EQ(record(paragraph).size(), textRecord.size() + 8);

    EXPECT_EQ(record(TPLLine()).size(), 45);
    EXPECT_EQ(record(lc::TPLRect()).size(), 49);
    EXPECT_EQ(record(TPLImage()).size(), 49);
}

// After the kind byte the common part holds Color at offset 1 and PenWidth at 16, then X1 at 20,
// Y1, X2, Y2 at 32, Rotation at 36, Spacing at 40 and ObjectNo at 44, which ends the 44 bytes.
// These are the offsets the hostile-value test patches.
TEST(ElementRecord, CommonPartPutsRotationAndSpacingAfterTheCoordinates)
{
    TPLLine line;
    line.Color = 0x11223344;
    line.X1 = 1;
    line.Y2 = 2;
    line.Rotation = 180;
    line.Spacing = 0x01020304;
    line.ObjectNo = 9;
    const QByteArray r = record(line);
    ByteReader at(r);
    at.skip(1);
    EXPECT_EQ(at.u32(), 0x11223344u);
    at.skip(4 + 4 + 1 + 1 + 1 + 4);
    EXPECT_EQ(at.f32(), 1.0f);
    at.skip(8);
    EXPECT_EQ(at.f32(), 2.0f);
    EXPECT_EQ(at.i32(), 180);
    EXPECT_EQ(at.i32(), 0x01020304);
    EXPECT_EQ(at.u8(), 9);
    EXPECT_TRUE(at.atEnd());
}

// Elements are compared by writing the copy again and matching the bytes; in the old format the
// sample is built with its old-format flag set.
TEST(ElementRecord, EveryKindRoundTripsInBothFormats)
{
    for (RecordFormat format : {RecordFormat::Current, RecordFormat::Old}) {
        for (std::uint8_t kind : kAllKinds) {
            const auto original = sampleElement(kind, 1, format == RecordFormat::Old);
            const QByteArray bytes = record(*original, format);
            const auto copy = readRecord(bytes, format);
            EXPECT_EQ(record(*copy, format), bytes) << "kind " << int(kind);
        }
    }
}

// An old text record gets both multipliers as 1, and old field and barcode records come back with
// empty data references.
TEST(ElementRecord, OldFormatReadsWithoutTheLaterFields)
{
    const auto text = sampleElement(ekText, 0, true);
    const auto readText = readRecord(record(*text, RecordFormat::Old), RecordFormat::Old);
    EXPECT_EQ(static_cast<TPLText&>(*readText).HMul, 1);
    EXPECT_EQ(static_cast<TPLText&>(*readText).VMul, 1);

    // A current record read as old loses the multipliers and shifts: the caller must choose.
    auto current = sampleElement(ekText);
    // The same bytes read as old are two bytes longer than an old reader expects, so the read
    // throws.
    EXPECT_THROW(readRecord(record(*current), RecordFormat::Old), RecordError);

    auto field = sampleElement(ekAddText, 0, true);
    const QByteArray oldField = record(*field, RecordFormat::Old);
    const auto readField = readRecord(oldField, RecordFormat::Old);
    EXPECT_TRUE(static_cast<TPLAddText&>(*readField).DataRef.isEmpty());
    EXPECT_EQ(static_cast<TPLAddText&>(*readField).FieldIndex, 0x0003) << "the index follows the suffix";

    auto barcode = sampleElement(ekBarCode, 0, true);
    const auto readBarcode = readRecord(record(*barcode, RecordFormat::Old), RecordFormat::Old);
    EXPECT_TRUE(static_cast<TPLBarCode&>(*readBarcode).DataRef1.isEmpty());
    // The current barcode record carries 10 bytes the old one lacks.
    EXPECT_EQ(record(*barcode).size() - record(*barcode, RecordFormat::Old).size(), 2 + 8);
}

// The paragraph writes its lower right corner twice, last in the final 8 bytes, and on reading
// that second copy wins: 11 and 21 replace the 10 and 20 written earlier.
TEST(ElementRecord, ParagraphKeepsTheSecondCopyOfItsCorner)
{
    TPLParagraph paragraph;
    paragraph.X2 = 10;
    paragraph.Y2 = 20;
    QByteArray bytes = record(paragraph);
    ByteWriter second;
    second.f32(11);
    second.f32(21);
    bytes.replace(bytes.size() - 8, 8, second.data());

    const auto read = readRecord(bytes);
    EXPECT_EQ(read->X2, 11.0f);
    EXPECT_EQ(read->Y2, 21.0f);
}

TEST(ElementRecord, BarcodeDerivesItsCode128ModuleFromTheModuleWidth)
{
    TPLBarCode barcode;
    barcode.ModuleWidth = 0.5f;
    const auto read = readRecord(record(barcode));
    EXPECT_FLOAT_EQ(static_cast<TPLBarCode&>(*read).Code128Module, 0.4f);
}

// Each case damages one field of a good text record, and the error text must start with that
// field's name. Text is rotated only by right angles, so 45 and -90 are refused; a font name
// length of -1 or one far past the record's end is refused; and a text length of 1000 overruns the
// three bytes of "abc".
TEST(ElementRecord, HostileValuesAreRefusedNamingTheField)
{
    // Offsets after the kind byte: common part, then FontName (4 + 10), DataField (4), Size, ...
    constexpr int kSizeAt = 1 + 44 + 14 + 4;
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    using lc::testing::patchF32;
    using lc::testing::patchI32;
    struct Case {
        const char* field;
        std::function<void(QByteArray&)> patch;
    };
    const std::vector<Case> cases = {
        {"PenWidth", [&](QByteArray& b) { patchF32(b, 1 + 15, nan); }},
        {"X1", [&](QByteArray& b) { patchF32(b, 1 + 19, inf); }},
        {"Y2", [&](QByteArray& b) { patchF32(b, 1 + 31, -inf); }},
        {"Rotation", [&](QByteArray& b) { patchI32(b, 1 + 35, 45); }},
        {"Rotation", [&](QByteArray& b) { patchI32(b, 1 + 35, -90); }},
        {"FontName", [&](QByteArray& b) { patchI32(b, 1 + 44, -1); }},
        {"FontName", [&](QByteArray& b) { patchI32(b, 1 + 44, 0x7FFFFFFF); }},
        {"Size", [&](QByteArray& b) { patchF32(b, kSizeAt, nan); }},
        {"Text", [&](QByteArray& b) { patchI32(b, kSizeAt + 7, 1000); }},
    };
    TPLText text;
    text.Text = "abc";
    const QByteArray good = record(text);
    ASSERT_NO_THROW(readRecord(good));
    for (const Case& c : cases) {
        QByteArray bad = good;
        c.patch(bad);
        try {
            readRecord(bad);
            ADD_FAILURE() << c.field << " accepted";
        } catch (const RecordError& e) {
            EXPECT_TRUE(e.text().startsWith(QLatin1StringView(c.field))) << e.text().toStdString();
        }
    }
}

// Values that look odd but are written by the program must survive a round trip byte for byte.
TEST(ElementRecord, ValuesTheProgramWritesAreKept)
{
    // The symbol dialog takes any whole number as the angle.
    for (const std::int32_t angle : {45, 450, -720, std::numeric_limits<std::int32_t>::min()}) {
        TPLSymbol symbol;
        symbol.Rotation = angle;
        symbol.Size = 0;
        EXPECT_EQ(record(*readRecord(record(symbol))), record(symbol)) << angle;
    }
    // The import stores the font less one and the multipliers of printer text as they stand.
    struct PrinterFont {
        float size;
        std::uint8_t hMul;
        std::uint8_t vMul;
    };
    // Text and field keep font sizes of -1, 9 and 99 with multipliers of 0, 26 or 255.
    for (const PrinterFont& f : {PrinterFont{-1, 0, 255}, PrinterFont{9, 26, 0}, PrinterFont{99, 1, 1}}) {
        TPLText text;
        text.Text = "x";
        text.Size = f.size;
        text.HMul = f.hMul;
        text.VMul = f.vMul;
        text.Rotation = 270;
        EXPECT_EQ(record(*readRecord(record(text))), record(text)) << f.size;
        TPLAddText field;
        field.Size = f.size;
        field.HMul = f.hMul;
        EXPECT_EQ(record(*readRecord(record(field))), record(field)) << f.size;
    }

    // No dialog or import turns a barcode by anything but right angles.
    TPLBarCode barcode;
    // A barcode rotated by 45 is refused, unlike the symbol above.
    barcode.Rotation = 45;
    EXPECT_THROW(readRecord(record(barcode)), RecordError);
}

// A line or rectangle under 1 mm in both directions is dropped, and so are text, field, barcode
// and image without their content, while a 1 mm line in any direction, a 0.9 x 2 rectangle and an
// empty symbol or paragraph are kept.
TEST(ElementRecord, DegenerateElementsAreDroppedOnSave)
{
    struct Case {
        const char* name;
        std::unique_ptr<TPLElement> element;
        bool dropped;
    };
    const auto line = [](float x1, float y1, float x2, float y2, bool rect = false) -> std::unique_ptr<TPLElement> {
        auto e = rect ? CreateElement(ekRect) : CreateElement(ekLine);
        e->X1 = x1;
        e->Y1 = y1;
        e->X2 = x2;
        e->Y2 = y2;
        return e;
    };
    std::vector<Case> cases;
    cases.push_back({"line 0.5 mm", line(10, 10, 10.5f, 10.3f), true});
    cases.push_back({"line 1.0 mm", line(10, 10, 11, 10), false});
    cases.push_back({"line 1.0 mm backwards", line(11, 10, 10, 10), false});
    cases.push_back({"line 1.0 mm down", line(10, 10, 10, 11), false});
    cases.push_back({"rect 0.9 x 0.9", line(5, 5, 5.9f, 5.9f, true), true});
    cases.push_back({"rect 0.9 x 2", line(5, 5, 5.9f, 7, true), false});
    cases.push_back({"empty text", CreateElement(ekText), true});
    cases.push_back({"text", sampleElement(ekText), false});
    cases.push_back({"field without a field", CreateElement(ekAddText), true});
    cases.push_back({"field", sampleElement(ekAddText), false});
    cases.push_back({"barcode without data code", CreateElement(ekBarCode), true});
    cases.push_back({"barcode", sampleElement(ekBarCode), false});
    cases.push_back({"image without file", CreateElement(ekImage), true});
    cases.push_back({"image", sampleElement(ekImage), false});
    cases.push_back({"empty symbol", CreateElement(ekSymbol), false});
    cases.push_back({"empty paragraph", CreateElement(ekParagraph), false});
    for (const Case& c : cases) {
        EXPECT_EQ(c.element->DroppedOnSave(), c.dropped) << c.name;
    }
}
