/*
 * Fills a LabelDocument with a random label drawn from the helpers between, below, chance, dotsMm
 * and rotation. Fill sets the label size and measure settings, keeps some of five fixed variable
 * and counter definitions, then adds 15 to 40 elements. Each element is picked by a weighted draw,
 * and its add method builds it and appends it to document.Elements. The add methods place elements
 * inside m_width and m_height, which only Fill sets, so Fill has to run first. addField and
 * addBarCode read the definitions Fill kept, so those definitions are added before any element.
 */
#include "labeldesigner/model/import/RandomLabel.h"

#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/elements/FieldParameters.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/elements/TPLText.h"

#include <array>
#include <vector>

namespace lc::testing {

namespace {

// Letters, digits and the characters a label's texts hold: quotes and commas (which the lines
// quote and split at), "/" and "^" (which escape and start codes), Cyrillic and the other cp1251
// characters of 0x80..0xFF.
const QByteArray kCharacters = QByteArrayLiteral("ABCabcXYZ0123456789 .,-+%:()\"/^*")
                               + QByteArrayLiteral("\xC0\xC1\xC2\xD9\xDE\xDF\xE0\xE1\xE2\xEA\xEB\xEC\xF3\xF9\xFE\xFF")
                               + QByteArrayLiteral("\xA8\xB8\xB9\xAB\xBB\xB0");

// The label's own variables and counters, numbered above every running number of its elements.
const std::array<QByteArray, 5> kDefinitions = {
    QByteArrayLiteral("V95,8,L,\"Name\",abc"),   QByteArrayLiteral("V96,5,R,\"Qty\",12"),
    QByteArrayLiteral("V97,6,N,\"Empty\""),      QByteArrayLiteral("C95,6,L,+1,\"Count\",000001"),
    QByteArrayLiteral("C96,4,R,-2,\"Down\",0100"),
};

// Barcode data each type can print, and the scale codes an EAN takes.
struct BarCodeData {
    // Copied into TPLBarCode::BarType; the table repeats types 0 and 2, so those two are drawn
    // more often.
    std::uint8_t Type;
    const char* Data;
};
constexpr std::array<BarCodeData, 12> kBarCodeData = {{
    {0, "2000000000001"}, {0, "21^p0^W1"}, {1, "2100000000000"}, {2, "1234567"}, {2, "20^U3"},
    {3, "ABC-12"}, {4, "12345678901"}, {5, "AB12cd"}, {6, "(01)123"}, {7, "Ab/12"}, {8, "XY12"}, {9, "CKS-1"},
}};

} // namespace

QByteArray RandomLabel::text(int shortest, int longest)
{
    QByteArray out;
    const int length = between(shortest, longest);
    for (int i = 0; i < length; ++i) {
        // Each character is drawn independently from kCharacters, so any text may hold quotes,
        // commas, "/" or "^".
        out += kCharacters.at(below(static_cast<int>(kCharacters.size())));
    }
    // A "/" before the closing quote cannot be written for the EPL printers.
    if (out.endsWith('/')) {
        // This can make the result one character longer than longest; text(0, 4) can still return
        // an empty array.
        out += 'x';
    }
    return out;
}

QByteArray RandomLabel::fixedText(const QByteArray& byDefault)
{
    // Cases 0 to 2 return an empty text, the default, or the scale pair; every other draw gives a
    // random 1 to 8 character text.
    switch (below(5)) {
    case 0:
        return {};
    case 1:
        return byDefault;
    case 2: {
        // The scale's weight-mode and count-mode texts hold no code of their own.
        QByteArray weight = text(0, 4).replace('^', '=');
        QByteArray count = text(0, 4).replace('^', '=');
        return weight + "##" + count;
    }
    default:
        return text(1, 8);
    }
}

void RandomLabel::Fill(LabelDocument& document)
{
    m_width = dotsMm(240, 800);
    m_height = dotsMm(160, 640);
    TPLMeasure::Fields settings;
    settings.Width = m_width;
    settings.Height = m_height;
    settings.PaperWidth = m_width;
    settings.PaperHeight = m_height;
    // The value is built from three parts: 0 or 1, an even 0..12, and a multiple of 16 up to 48.
    // For example, draws 1, 3 and 2 give 1 + 6 + 32 = 39.
    settings.DiHor = static_cast<float>(below(2) + between(0, 6) * 2 + below(4) * 16);
    // A base of 0..11, with 64 and 128 each added on an independent draw.
    settings.DiVer = static_cast<float>(between(0, 11) + (chance(20) ? 64 : 0) + (chance(20) ? 128 : 0));
    settings.NuHor = between(1, 15) + (chance(50) ? 128 : 0);
    settings.NuVer = chance(30) ? between(1, 5) : 0;
    settings.LabelName = "Random" + QByteArray::number(below(100));
    document.Settings.Measure.loadFields(settings);
    for (const QByteArray& definition : kDefinitions) {
        // Each definition is kept on its own draw; its first letter decides whether it goes to the
        // variable list or the counter list.
        if (chance(60)) {
            (definition.startsWith('V') ? document.Defs.VariableDefs : document.Defs.CounterDefs).Add(definition);
        }
    }

    // The running numbers of texts, fields and barcodes stay below the label's own variables.
    const int count = between(15, 40);
    for (int i = 0; i < count; ++i) {
        // Of the sixteen cases, fields take five, texts four, barcodes and lines two each, and
        // rectangles and images one each. The last case is split between symbols and paragraphs.
        switch (below(16)) {
        case 0:
        case 1:
        case 2:
        case 3:
            addText(document);
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            addField(document);
            break;
        case 9:
        case 10:
            addBarCode(document);
            break;
        case 11:
        case 12:
            addLine(document);
            break;
        case 13:
            addRect(document);
            break;
        case 14:
            addImage(document);
            break;
        default:
            if (chance(50)) {
                addSymbol(document);
            } else {
                addParagraph(document);
            }
            break;
        }
    }
}

namespace {

void printerFont(TPLDataText& element, int font, int hMul, int vMul)
{
    // The font number is stored in Size as a float, and the 1..8 multipliers fit in the byte
    // fields.
    element.Size = static_cast<float>(font);
    element.HMul = static_cast<std::uint8_t>(hMul);
    element.VMul = static_cast<std::uint8_t>(vMul);
}

} // namespace

void RandomLabel::addText(LabelDocument& document)
{
    auto element = std::make_unique<TPLText>();
    element->Text = text(1, 12);
    printerFont(*element, between(0, 4), between(1, 8), between(1, 8));
    element->Rotation = rotation();
    element->X1 = dotsMm(0, static_cast<int>(m_width * 8));
    element->Y1 = dotsMm(0, static_cast<int>(m_height * 8));
    // Where a drawing left the far corner, or where a label file that was never drawn keeps it.
    element->X2 = element->X1 + dotsMm(0, 400);
    element->Y2 = element->Y1 + dotsMm(0, 400);
    element->Bold = chance(30) ? 1 : 0;
    if (chance(20)) {
        element->Color = clWhite;
        element->BackColor = clBlack;
    }
    element->Underline = chance(10) ? 1 : 0;
    document.Elements.Add(std::move(element));
}

void RandomLabel::addField(LabelDocument& document)
{
    auto element = std::make_unique<TPLAddText>();
    const bool variable = chance(15) && (!document.Defs.VariableDefs.IsEmpty() || !document.Defs.CounterDefs.IsEmpty());
    int kind = variable ? TPLAddText::kVariableField : below(FieldParameters::kParameterCount);
    int format = 0;
    if (!variable) {
        const int formats = static_cast<int>(FieldParameters::Formats(kind).size());
        // A kind with no formats keeps format 0, which avoids calling below(0).
        format = formats > 0 ? below(formats) : 0;
    }
    // The kind goes in the high byte and the format in the low byte; for example, kind 3 with
    // format 2 gives 0x0302.
    element->FieldIndex = static_cast<std::uint16_t>(kind << 8 | format);
    element->Prefix = fixedText("__ ");
    element->Suffix = fixedText(" __");
    element->Text = "1";
    if (variable) {
        const DefinitionList& list = document.Defs.VariableDefs.IsEmpty() || (!document.Defs.CounterDefs.IsEmpty() && chance(40))
                                         ? document.Defs.CounterDefs
                                         : document.Defs.VariableDefs;
        // DataRef holds the whole definition line, as the Add calls in Fill stored it.
        element->DataRef = list.at(below(static_cast<int>(list.Count())));
    } else if (kind == FieldParameters::kPacketNoKind) {
        // The packet number's prefix goes into its code: any character, "^" too.
        element->Prefix = chance(30) ? QByteArrayLiteral("^;") : text(0, 5);
    } else if (chance(25)) {
        // A length, justification and fill, and a modifier (for KZ it goes into the code).
        const QByteArray modifier = chance(40) ? QByteArrayLiteral("+1") : QByteArray();
        element->DataRef = FieldParameters::ScaleDataRef(modifier, between(1, 20), between(0, 3), chance(30) ? '0' : ' ');
    }
    printerFont(*element, between(0, 4), between(1, 8), between(1, 8));
    element->Rotation = rotation();
    element->X1 = dotsMm(0, static_cast<int>(m_width * 8));
    element->Y1 = dotsMm(0, static_cast<int>(m_height * 8));
    element->Bold = chance(30) ? 1 : 0;
    if (chance(15)) {
        element->Color = clWhite;
        element->BackColor = clBlack;
    }
    document.Elements.Add(std::move(element));
}

void RandomLabel::addBarCode(LabelDocument& document)
{
    auto element = std::make_unique<TPLBarCode>();
    const BarCodeData& data = kBarCodeData.at(static_cast<std::size_t>(below(static_cast<int>(kBarCodeData.size()))));
    element->BarType = data.Type;
    element->DataCode = data.Data;
    // contains matches the exact definition text, so "21V95" is only used when Fill kept the V95
    // line.
    if (data.Type == 0 && chance(30) && document.Defs.VariableDefs.Lines().contains("V95,8,L,\"Name\",abc")) {
        element->DataCode = "21V95";
        element->DataRef1 = "V95,8,L,\"Name\",abc";
    }
    element->Rotation = rotation();
    // The module widths the dialog offers, with the allowance of a turned barcode.
    const float allowance = element->Rotation == 90 || element->Rotation == 270 ? 0.05f : 0.0f;
    // Between 0.125 and 0.75 in steps of 0.125; for example, 3 gives 0.375, or 0.425 when the
    // barcode is turned 90 or 270 degrees.
    element->ModuleWidth = static_cast<float>(between(1, 6)) * 0.125f + allowance;
    element->Size = dotsMm(16, 160);
    element->ShowText = chance(70) ? 1 : 0;
    element->X1 = dotsMm(0, static_cast<int>(m_width * 8));
    element->Y1 = dotsMm(0, static_cast<int>(m_height * 8));
    document.Elements.Add(std::move(element));
}

void RandomLabel::addLine(LabelDocument& document)
{
    auto element = std::make_unique<TPLLine>();
    // Taking 40 off the upper bound keeps the start away from the far edge.
    element->X1 = dotsMm(0, static_cast<int>(m_width * 8) - 40);
    element->Y1 = dotsMm(0, static_cast<int>(m_height * 8) - 40);
    const int length = between(40, 200);
    // The line is horizontal, vertical, or slanted; a slanted line rises 1 to 10 over its run. For
    // example, length 80 gives X2 = X1 + 10.
    switch (below(3)) {
    case 0:
        element->X2 = element->X1 + static_cast<float>(length) / 8.0f;
        element->Y2 = element->Y1;
        break;
    case 1:
        element->X2 = element->X1;
        element->Y2 = element->Y1 + static_cast<float>(length) / 8.0f;
        break;
    default:
        element->X2 = element->X1 + static_cast<float>(length) / 8.0f;
        element->Y2 = element->Y1 + static_cast<float>(between(8, 80)) / 8.0f;
        break;
    }
    // As the line dialog's spin edit stores tenths of a millimetre.
    element->PenWidth = static_cast<float>(between(1, 30)) / 10.0f;
    static constexpr std::array<TColor, 3> kColors = {clBlack, clWhite, TColor(0xFF0000)};
    // The colour is black, white, or 0xFF0000, each drawn with the same weight.
    element->Color = kColors.at(static_cast<std::size_t>(below(3)));
    document.Elements.Add(std::move(element));
}

void RandomLabel::addRect(LabelDocument& document)
{
    auto element = std::make_unique<TPLRect>();
    element->X1 = dotsMm(0, static_cast<int>(m_width * 8) - 40);
    element->Y1 = dotsMm(0, static_cast<int>(m_height * 8) - 40);
    // Each side is drawn separately, so the rectangle is rarely square.
    element->X2 = element->X1 + dotsMm(16, 200);
    element->Y2 = element->Y1 + dotsMm(16, 200);
    element->PenWidth = static_cast<float>(between(1, 30)) / 10.0f;
    document.Elements.Add(std::move(element));
}

void RandomLabel::addImage(LabelDocument& document)
{
    auto element = std::make_unique<TPLImage>();
    // The file number and ObjectNo are drawn separately, so logo1.pcx may come with object 2.
    element->FileName = "logo" + QByteArray::number(below(3)) + ".pcx";
    element->ObjectNo = static_cast<std::uint8_t>(below(3));
    element->X1 = dotsMm(0, static_cast<int>(m_width * 8));
    element->Y1 = dotsMm(0, static_cast<int>(m_height * 8));
    // The image gets a fixed 4 by 4 box from its corner.
    element->X2 = element->X1 + 4;
    element->Y2 = element->Y1 + 4;
    document.Elements.Add(std::move(element));
}

void RandomLabel::addSymbol(LabelDocument& document)
{
    auto element = std::make_unique<TPLSymbol>();
    // Codes start at 0x21, so the space and the control codes are never drawn.
    element->SymbolChar = static_cast<std::uint8_t>(between(0x21, 0xFF));
    element->Size = 5;
    element->FontName = "Arial";
    element->X1 = dotsMm(0, static_cast<int>(m_width * 8));
    element->Y1 = dotsMm(0, static_cast<int>(m_height * 8));
    document.Elements.Add(std::move(element));
}

void RandomLabel::addParagraph(LabelDocument& document)
{
    auto element = std::make_unique<TPLParagraph>();
    // At least five characters, and up to one more when text appends "x" after a trailing "/".
    element->Text = text(5, 30);
    element->Size = 3;
    element->FontName = "Arial";
    element->X1 = dotsMm(0, static_cast<int>(m_width * 8));
    element->Y1 = dotsMm(0, static_cast<int>(m_height * 8));
    element->X2 = element->X1 + 20;
    element->Y2 = element->Y1 + 10;
    document.Elements.Add(std::move(element));
}

} // namespace lc::testing
