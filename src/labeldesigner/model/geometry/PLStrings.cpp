/*
 * Maps each PLString value to its English caption through a table indexed by that value, and
 * translates the caption on demand. The QT_TRANSLATE_NOOP markers let lupdate collect the strings
 * under the context "PLStrings" while the table keeps only plain char pointers. PLStr later passes
 * the same context, source and disambiguation to QCoreApplication::translate, so the run-time
 * lookup key matches the extracted one. The table rows must follow the enum's declaration order,
 * because caption() indexes by the enum value.
 */
#include "labeldesigner/model/geometry/PLStrings.h"

#include <QCoreApplication>

#include <array>

namespace lc {

namespace {

// One table row. The source text and the disambiguation together form the key that a translation
// is looked up by.
struct Caption {
    const char* source;
    // Set where the same English word names two different things, so each can be translated
    // on its own.
    const char* disambiguation;
};

// Row n holds the caption of the PLString whose value is n, so an enumerator must be added at the
// same position here. QT_TRANSLATE_NOOP3 expands to a brace pair of text and comment, which is why
// its two "Position" rows have no outer braces. Their different comments give translators two
// separate entries for the same word.
constexpr std::array<Caption, kPLStringCount> kCaptions{{
    {QT_TRANSLATE_NOOP("PLStrings", "Color"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Angle"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Font"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Name"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Dimensions"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Style"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Italic"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Bold"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Underline"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Height"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Width"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Separation"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Horizontal"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Vertical"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Label Type"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Print"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Back"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Grid"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Rows"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Columns"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Paper"), nullptr},
    QT_TRANSLATE_NOOP3("PLStrings", "Position", "paper orientation"),
    {QT_TRANSLATE_NOOP("PLStrings", "Portrait"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Landscape"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Vertical distance"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Horizontal distance"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Frame"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Frame 1 Distance"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Frame 2 Distance"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Snap to Grid"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Show Grid"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Show Margins"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Repetitions"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Pen Width"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Image"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Show Image"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Open Image"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Align Objects"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "User"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Left"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Top"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Kind"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "DataBase"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Number of labels"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "First Column"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "First Row"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Print From"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "To"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Margins"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Distribution"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Show Lines"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Left: "), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Top: "), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Field"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Selection Color"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Back Color"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Caracter distance"), nullptr},
    QT_TRANSLATE_NOOP3("PLStrings", "Position", "position of a field value"),
    {QT_TRANSLATE_NOOP("PLStrings", "Extract"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Line Properties"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Symbol Properties"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Paragraph Properties"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Label Properties"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Print Preview"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Text"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Border"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Show"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "First Point"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Second Point"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Envelope DL"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Envelope C5"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Envelope C4"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Envelope C6"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Envelope C65"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Envelope B4"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Envelope B5"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Envelope B6"), nullptr},
    {QT_TRANSLATE_NOOP("PLStrings", "Envelope Invite"), nullptr},
}};

// Ties the enum's last value to the array length, so adding an enumerator without raising
// kPLStringCount fails to compile.
static_assert(static_cast<int>(PLString::EnvelopeInvite) + 1 == kPLStringCount,
              "every caption has exactly one entry");

// std::array::at throws std::out_of_range for a value past the table, for example an id cast from
// a byte above 77.
const Caption& caption(PLString id)
{
    return kCaptions.at(static_cast<std::size_t>(id));
}

} // namespace

// Gives the untranslated English whatever translator is installed.
const char* PLStrSource(PLString id)
{
    return caption(id).source;
}

QString PLStr(PLString id)
{
    const Caption& c = caption(id);
    // With no installed translation for this key, translate returns the source text itself. A null
    // disambiguation matches only entries stored without one.
    return QCoreApplication::translate("PLStrings", c.source, c.disambiguation);
}

} // namespace lc
