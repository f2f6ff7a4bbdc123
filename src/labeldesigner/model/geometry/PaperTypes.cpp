/*
 * Defines the sheet-paper table and how each paper's display name is chosen from its row.
 */
#include "labeldesigner/model/geometry/PaperTypes.h"

namespace lc {

QString TPaperType::Name() const
{
    // A row with a Caption is translated through PLStr. Any other row shows FixedName read as
    // Latin-1. In the table, FixedName is nullptr exactly in the rows that set a Caption.
    return Caption ? PLStr(*Caption) : QString::fromLatin1(FixedName);
}

// Each row follows TPaperType's field order: width, height, fixed name, caption and paper code.
// The last row, User, carries code 256.
const std::array<TPaperType, kPaperTypeCount> PaperTypes{{
    {210, 297, "A4", std::nullopt, 9},
    {148, 210, "A5", std::nullopt, 11},
    {250, 354, "B4", std::nullopt, 12},
    {182, 257, "B5", std::nullopt, 13},
    {110, 220, nullptr, PLString::EnvelopeDL, 27},
    {162, 229, nullptr, PLString::EnvelopeC5, 28},
    {229, 324, nullptr, PLString::EnvelopeC4, 30},
    {215, 275, "Quarto", std::nullopt, 15},
    {114, 162, nullptr, PLString::EnvelopeC6, 31},
    {114, 229, nullptr, PLString::EnvelopeC65, 32},
    {250, 353, nullptr, PLString::EnvelopeB4, 33},
    {176, 250, nullptr, PLString::EnvelopeB5, 34},
    {176, 125, nullptr, PLString::EnvelopeB6, 35},
    {110, 230, "Italy", std::nullopt, 36},
    {250, 353, "B4 (ISO)", std::nullopt, 42},
    {100, 148, "Japanese Postcard", std::nullopt, 43},
    {200, 148, "Japanese Doble", std::nullopt, 82},
    {220, 220, nullptr, PLString::EnvelopeInvite, 47},
    {200, 200, nullptr, PLString::User, 256},
}};

} // namespace lc
