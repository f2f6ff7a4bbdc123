#include "labeldesigner/model/generator/CommandSink.h"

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

std::uint8_t CommandSink::TakeTextObjectNo()
{
    return static_cast<std::uint8_t>(m_textObjectNo++ & 0xFF);
}

std::uint8_t CommandSink::TakeVariableObjectNo()
{
    if (m_textObjectNo > kHighestVariableObjectNo) {
        throw UserError(QStringLiteral("The label has too many texts, fields and barcodes: field and barcode "
                                       "number %1 would need a printer variable past V%2. Nothing was saved.")
                            .arg(m_textObjectNo)
                            .arg(kHighestVariableObjectNo));
    }
    return TakeTextObjectNo();
}

std::uint8_t CommandSink::TakeGraphicObjectNo(int step)
{
    const int number = m_graphicObjectNo;
    m_graphicObjectNo += step;
    return static_cast<std::uint8_t>(number & 0xFF);
}

} // namespace lc
