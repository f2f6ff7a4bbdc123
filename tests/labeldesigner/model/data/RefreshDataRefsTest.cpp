/*
 * Checks that RefreshDataRefs rewrites each element's data reference from the variable and counter
 * definitions now in force, and that AdoptDefinitions copies the definitions that elements carry
 * into the lists that lack them. Each test builds a TPLObject of text fields or a barcode, runs it
 * against the one variable and one counter from defs(), and then compares each element's
 * reference, shown text and field index.
 */
#include "labeldesigner/model/document/LabelDataRefs.h"

#include "labeldesigner/model/document/TPLObject.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "shared/text/Cp1251.h"

#include <gtest/gtest.h>

using namespace lc;

namespace {

// The variable-field marker sits in the high byte, which leaves the low byte free for a format:
// the second test ORs 3 into it and expects the whole value back unchanged.
constexpr std::uint16_t kVariableFieldIndex = TPLAddText::kVariableField << 8;

// The list takes ownership of the unique_ptr, but the object itself stays where it is, so the
// returned reference remains valid for as long as the list holds the element.
TPLAddText& addField(TPLObject& list, const QByteArray& ref, std::uint16_t fieldIndex, const QByteArray& text = "old")
{
    auto field = std::make_unique<TPLAddText>();
    field->DataRef = ref;
    field->FieldIndex = fieldIndex;
    field->Text = text;
    TPLAddText& result = *field;
    list.Add(std::move(field));
    return result;
}

// One variable, V01, whose sample is 12, and one counter, C01, whose sample is quoted; tests
// compare against these exact lines.
DataDefinitions defs()
{
    DataDefinitions d;
    d.VariableDefs.Add("V01,5,R0,\"Price\",12");
    d.CounterDefs.Add("C01,6,R0,+1,\"Count\",\"000001\"");
    return d;
}

} // namespace

TEST(RefreshDataRefs, FieldsTakeTheCurrentDefinitionAndItsSample)
{
    TPLObject list;
    // The variable reference keeps its text after the sample (",XY"), while the counter reference
    // becomes exactly the definition line. "V1" resolves to V01, so numbers are matched by value
    // rather than by their text.
    TPLAddText& variable = addField(list, "V01,3,N,\"Old\",9,XY", kVariableFieldIndex);
    TPLAddText& counter = addField(list, "C01,2,N,+5,\"Old\",1,XY", kVariableFieldIndex);
    TPLAddText& shortRef = addField(list, "V1", kVariableFieldIndex);

    RefreshDataRefs(list, defs());

    EXPECT_EQ(variable.DataRef, "V01,5,R0,\"Price\",12,XY");
    EXPECT_EQ(variable.Text, "12");
    EXPECT_EQ(counter.DataRef, "C01,6,R0,+1,\"Count\",\"000001\"");
    EXPECT_EQ(counter.Text, "000001") << "quotes are removed";
    EXPECT_EQ(shortRef.DataRef, "V01,5,R0,\"Price\",12");
}

TEST(RefreshDataRefs, AFieldWhoseVariableIsGoneStaysAVariableFieldShowingEmpty)
{
    TPLObject list;
    // V07 has no definition, so the field shows the CP1251-encoded placeholder word and loses its
    // reference, but its field index, including the format bits, is left as it was.
    TPLAddText& field = addField(list, "V07,3,N,\"Gone\",9,XY", kVariableFieldIndex | 3);

    RefreshDataRefs(list, defs());

    EXPECT_EQ(field.Text, cp1251::encode(u"празен"));
    EXPECT_EQ(field.FieldIndex, kVariableFieldIndex | 3) << "not turned into a price field (index 0)";
    EXPECT_TRUE(field.DataRef.isEmpty());
}

TEST(RefreshDataRefs, ScaleParameterReferencesAreKept)
{
    TPLObject list;
    // A reference that names neither a variable nor a counter, and an empty reference, both pass
    // through untouched, together with their text and index.
    const QByteArray scaleRef = "D00kg,6,R,\"ZUK00\"";
    TPLAddText& price = addField(list, scaleRef, 0x0001, "1.23");
    TPLAddText& none = addField(list, "", 0x0100, "x");

    RefreshDataRefs(list, defs());

    EXPECT_EQ(price.DataRef, scaleRef);
    EXPECT_EQ(price.Text, "1.23");
    EXPECT_EQ(price.FieldIndex, 0x0001);
    EXPECT_TRUE(none.DataRef.isEmpty());
    EXPECT_EQ(none.Text, "x");
}

TEST(RefreshDataRefs, BarcodeReferencesAreResolvedOneByOne)
{
    TPLObject list;
    auto owned = std::make_unique<TPLBarCode>();
    TPLBarCode& barcode = *owned;
    list.Add(std::move(owned));

    // A barcode's two references are handled separately: one that resolves takes the bare
    // definition line with no tail, and one whose counter is missing is cleared.
    barcode.DataRef1 = "V01,3,N,\"Old\",9";
    barcode.DataRef2 = "C05,1,N,+1,\"Gone\",1";
    RefreshDataRefs(list, defs());
    EXPECT_EQ(barcode.DataRef1, "V01,5,R0,\"Price\",12");
    EXPECT_TRUE(barcode.DataRef2.isEmpty());

    // Refresh runs again on the same list, so the barcode's earlier state is overwritten here; the
    // "D" reference must survive this second pass.
    barcode.DataRef1 = "D01,5,N,\"ZUK00\"";
    barcode.DataRef2.clear();
    RefreshDataRefs(list, defs());
    EXPECT_EQ(barcode.DataRef1, "D01,5,N,\"ZUK00\"");
    EXPECT_TRUE(barcode.DataRef2.isEmpty());
}

TEST(AdoptDefinitions, ElementsBringAlongTheDefinitionsTheListsLack)
{
    // Of the six references below, only V07, C02 and V08 are new. V01 and C01 already exist and
    // keep their current lines, and the D reference is ignored. A text field's tail after the
    // sample is dropped, but the barcode's ",kept" stays part of the adopted line.
    DataDefinitions d = defs();

    TPLAddText field;
    field.DataRef = "V07,3,N,\"New\",9,XY";
    AdoptDefinitions(field, d);
    field.DataRef = "V01,3,N,\"Other\",9,XY";
    AdoptDefinitions(field, d);
    field.DataRef = "C02,4,L,+1,\"Cnt\",1,XY";
    AdoptDefinitions(field, d);
    field.DataRef = "D00,6,R,\"ZUK00\"";
    AdoptDefinitions(field, d);

    TPLBarCode barcode;
    barcode.DataRef1 = "V08,2,N,\"B\",1,kept";
    barcode.DataRef2 = "C01,9,N,+1,\"Held\",1";
    AdoptDefinitions(barcode, d);

    EXPECT_EQ(d.VariableDefs.Lines(),
              (QList<QByteArray>{"V01,5,R0,\"Price\",12", "V07,3,N,\"New\",9", "V08,2,N,\"B\",1,kept"}));
    EXPECT_EQ(d.CounterDefs.Lines(), (QList<QByteArray>{"C01,6,R0,+1,\"Count\",\"000001\"", "C02,4,L,+1,\"Cnt\",1"}));
}
