/*
 * Collects the command bytes of one save: the form and execute file texts, a logo list and extra
 * named files. It also hands out running numbers for text and graphic objects. Line writers add CR
 * LF; byte writers add nothing. A barcode or field that prints through V plus its text-object
 * number registers it with DefineNumberedVariable, while definitions taken from data references go
 * through DefineLabelVariable. Whichever comes first in the save, the later call throws
 * lc::UserError when the other already holds the same V number.
 */
#include "labeldesigner/model/generator/CommandSink.h"

#include "labeldesigner/model/data/DataRefs.h"
#include "labeldesigner/model/generator/DefinitionLines.h"
#include "shared/core/UserError.h"

#include <QString>

namespace lc {

CommandSink::CommandSink(CommandFrame frame) : m_frame(std::move(frame)) {}

void CommandSink::FormLine(QByteArrayView line)
{
    m_form += line;
    m_form += "\r\n";
}

void CommandSink::ExecuteLine(QByteArrayView line)
{
    m_execute += line;
    m_execute += "\r\n";
}

// Raw bytes, with no line end, for binary commands such as ESC/POS.
void CommandSink::FormBytes(QByteArrayView bytes)
{
    m_form += bytes;
}

void CommandSink::ExecuteBytes(QByteArrayView bytes)
{
    m_execute += bytes;
}

void CommandSink::LogoLine(QByteArrayView line)
{
    m_logoList += line;
    m_logoList += "\r\n";
}

// A name already present has its bytes replaced in place, so each file name appears once and keeps
// its first position.
void CommandSink::AddFile(const QString& fileName, QByteArray bytes)
{
    for (ExtraFile& file : m_extraFiles) {
        if (file.FileName == fileName) {
            file.Bytes = std::move(bytes);
            return;
        }
    }
    m_extraFiles.push_back({fileName, std::move(bytes)});
}

// Returns the current number and then advances; the counter itself keeps growing while the
// returned value wraps to its low byte, so 256 gives 0.
std::uint8_t CommandSink::TakeTextObjectNo()
{
    return static_cast<std::uint8_t>(m_textObjectNo++ & 0xFF);
}

QByteArray CommandSink::VariableDigits(const QString& elementName) const
{
    const int number = lastTextObjectNo();
    // Numbers above kHighestVariableObjectNo have no printer variable and stop the save; other
    // numbers become their padded digits.
    if (number > kHighestVariableObjectNo) {
        // One pass over every argument, so that a '%' in an element's text stays as it is.
        throw UserError(QStringLiteral("%1 cannot be saved for the printer model \"%2\": as number %3 of the "
                                       "label's texts, fields and barcodes it would print its value through the "
                                       "printer variable V%3, and the printer's variables end at V%4. Put it among "
                                       "the label's first %5 texts, fields and barcodes, or choose a printer model "
                                       "of another language. Nothing was saved.")
                            .arg(elementName, QString::fromLatin1(m_frame.Model.Caption), QString::number(number),
                                 QString::number(kHighestVariableObjectNo),
                                 QString::number(kHighestVariableObjectNo + 1)));
    }
    return ZeroPadInt(number, 2);
}

namespace {

// The save stops: the field or barcode `tookIt` prints through the variable of its running number
// `number`, which the label also defines as its own; `printedBy` names the element that prints the
// label's variable, empty when only the label defines it.
UserError sameVariableTwice(int number, const QString& tookIt, const QString& printedBy = {})
{
    const QString variable = QStringLiteral("V") + QString::fromLatin1(ZeroPadInt(number, 2));
    QString printing;
    if (!printedBy.isEmpty()) {
        // The printing element's name is lowercased at its first letter so it reads mid-sentence,
        // as in "that the barcode ... prints"; an empty name leaves this clause out.
        printing = QStringLiteral(" that %1%2 prints").arg(QString(printedBy.at(0).toLower()), printedBy.sliced(1));
    }
    // One pass over every argument, so that a '%' in an element's text stays as it is.
    return UserError(QStringLiteral("%1 cannot be saved: as number %2 of the label's texts, fields and barcodes it "
                                    "prints its value through the printer variable %3, which is also the label's "
                                    "own variable %3%4, and the printer would print the same data in both places. "
                                    "Give the label's variable a number that no field or barcode takes as its "
                                    "own. Nothing was saved.")
                         .arg(tookIt, QString::number(number), variable, printing));
}

} // namespace

QByteArray CommandSink::DefineNumberedVariable(const QString& elementName)
{
    const QByteArray digits = VariableDigits(elementName);
    const int number = lastTextObjectNo();
    // Throws when a label definition already wrote this V number. Otherwise it records the number
    // and the element, so a later definition of the same V throws instead.
    if (Written.VariablesWritten.test(static_cast<std::size_t>(number))) {
        throw sameVariableTwice(number, elementName);
    }
    m_numberedVariables.emplace(number, elementName);
    return digits;
}

bool CommandSink::DefineLabelVariable(const DefinitionLineParts& parts, const QString& elementName)
{
    // Only V definitions can clash, so counter definitions skip this check. The result of
    // MarkDefinitionWritten is returned; the barcode writer skips a definition when it is false.
    if (parts.Letter == 'V') {
        if (const auto taken = m_numberedVariables.find(parts.Number); taken != m_numberedVariables.end()) {
            throw sameVariableTwice(parts.Number, taken->second, elementName);
        }
    }
    return MarkDefinitionWritten(parts, Written);
}

std::uint8_t CommandSink::TakeGraphicObjectNo(int step)
{
    // Returns the current graphic number and advances by step, so an element that takes several
    // numbers reserves them all; only the low byte is returned.
    const int number = m_graphicObjectNo;
    m_graphicObjectNo += step;
    return static_cast<std::uint8_t>(number & 0xFF);
}

} // namespace lc
