#pragma once

#include "labeldesigner/model/data/DefinitionList.h"
#include "labeldesigner/model/elements/TPLElement.h"
#include "labeldesigner/model/hershey/HersheyPrint.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace lc {

class LabelDocument;
class PictureLoader;
class TPLDataText;

// What the import needs besides the text. The text is in the Windows code page, as every source
// hands it over: a file the program saved is written in it, and the read-backs of the send dialog
// and of direct printing convert what the device kept in its DOS code page on their way in.
struct EplImportOptions {
    // 1 for a form read back from a label printer: fields keep their variable and counter
    // references and the form's definitions are imported. 0 for a text file or a label read back
    // from a scale: fields take their kind from the value lines after the "?" line.
    bool FromPrinter = false;
    // Stored graphics ("GG") become images only while a read-back form is edited, and then take
    // the picture read back last.
    bool EditLoadedForm = false;
    QByteArray ImageFileName;
    // Null: the program's own loader.
    const PictureLoader* Loader = nullptr;
    // The condensed print of the label the text goes to, which a text without a "j" line keeps:
    // it sets the cells that texts are placed with.
    bool CondensedPrint = false;
};

// A printer-font text or field as its line placed it: the dots of the corner the printer starts
// from. The element's own corners follow from them and from its picture on the label.
struct EplTextAnchor {
    TPLDataText* Element = nullptr;
    int X = 0;
    int Y = 0;
};

// A label built from printer-language text, kept apart from the label until the whole text was
// read. Settings the text does not name stay unset.
struct EplImport {
    std::vector<std::unique_ptr<TPLElement>> Elements;
    // The texts and fields among Elements, each with the corner its line named.
    std::vector<EplTextAnchor> TextAnchors;
    bool FromPrinter = false;
    // Only from a printer: the definitions and the variable and counter numbers imported.
    DataDefinitions Defs;
    std::set<int> VariablesWritten;
    std::set<int> CountersWritten;

    std::optional<int> CodeTable;
    std::optional<float> Width;
    std::optional<float> Height;
    std::optional<int> Density;
    std::optional<int> PrintDirection;
    std::optional<bool> CondensedPrint;
    // The set of common parameters ("^V" n "^F" p). A text without that line has no sets: the form
    // writer writes it whenever the label has them.
    int SetElementCount = 0;
    std::optional<int> SetChangeParam;
};

// Reads the form commands of a printer-language text (and, from a file, the value lines after
// its "?" line). Throws UserError "line N: ..." for anything it cannot read; nothing is changed.
EplImport ImportEplLines(const QList<QByteArray>& lines, const EplImportOptions& options);

// The lines of a text as the import reads them: CR LF, LF or CR alone ends a line.
QList<QByteArray> SplitEplText(QByteArrayView text);

// Puts an import on the label: its elements after the label's own, the sizes and printer
// settings it names, and its definitions with the variable and counter numbers they bring. A
// printer's fields take their samples from those definitions, and every text and field is placed
// anew with the label's cells.
void ApplyEplImport(EplImport& import, LabelDocument& document);

// The parameters of a command line (after its command letters), split at commas; a parameter
// that begins with a double quote runs to the next comma outside its quotes. A double quote after
// "/" is a character of the text and neither opens nor closes.
QList<QByteArray> SplitEplParams(QByteArrayView line);

// A data parameter taken apart: the text outside double quotes, the quoted text before it and
// the quoted text after it. "/" before a double quote stands for the quote (the escape the command
// writer uses), except before the quote that ends a text: the parameter's last one, or the quote
// before a field's variable name.
struct EplQuotedParts {
    QByteArray Outside;
    QByteArray QuotedFirst;
    QByteArray QuotedAfter;

    bool operator==(const EplQuotedParts&) const = default;
};
EplQuotedParts SplitEplQuoted(QByteArrayView parameter);

// The top-left corner in mm of a printer-font text whose line names the corner (x, y) in dots for
// its rotation (0, 90, 180, 270): the top-left, bottom-left, bottom-right or top-right corner of
// its picture on the label, whose size in dots is given. The command writer anchors the text on
// the same corner of the same picture, so the text is written back at the dots it was read from.
struct EplPointMm {
    float X = 0;
    float Y = 0;
};
EplPointMm EplTextPosToMm(int x, int y, std::int32_t rotation, HersheyDots picture);

// Places a text or field at the corner its line named, as the label control shows it with the
// given NormalPrint: its top-left corner from the anchor, its far corner where drawing it puts it.
void PlaceEplText(const EplTextAnchor& anchor, std::uint8_t normalPrint);

// The field a placeholder code stands for (high byte kind, low byte format) and how many
// characters the code takes. A code the field writer never writes gives 0 and 3 characters.
struct ParamCode {
    std::uint16_t FieldIndex = 0;
    qsizetype Length = 3;
    // The packet number carries its text inside the code, the KZ code its modifier.
    QByteArray InnerText;
};
ParamCode ParseParamCode(QByteArrayView code);

} // namespace lc
