/*
 * Turns an element into the record bytes a label file of the current layout holds and keeps one
 * record in a program-wide clipboard. Copy stores those bytes plus the element's kind. Paste
 * creates an empty element of that kind and has it read the record. Both use the same fixed
 * format.
 */
#include "labeldesigner/model/editing/ElementClipboard.h"

#include "labeldesigner/model/document/ElementRecords.h"
#include "labeldesigner/model/elements/ElementFactory.h"
#include "shared/core/ByteStream.h"

namespace lc {

namespace {

// The records of the clipboard are always written and read in the current layout.
constexpr RecordFormat kClipboardFormat = RecordFormat::Current;

} // namespace

QByteArray ElementRecordBytes(const TPLElement& element)
{
    ByteWriter writer;
    RecordWriter out(writer, kClipboardFormat);
    WriteElementRecord(element, out);
    return writer.take();
}

ElementClipboard& ElementClipboard::Program()
{
    // A function-local static: it is built on the first call and shared by every later caller.
    static ElementClipboard clipboard;
    return clipboard;
}

void ElementClipboard::Copy(const TPLElement& element)
{
    m_bytes = ElementRecordBytes(element);
    m_bytes.append('\0');
    m_kind = element.Kind();
}

void ElementClipboard::Clear()
{
    m_bytes.clear();
    // Kind 0 is what HasElement reads as empty, since element kinds start at 1.
    m_kind = 0;
}

std::unique_ptr<TPLElement> ElementClipboard::Paste() const
{
    if (!HasElement()) {
        return nullptr;
    }
    auto element = CreateElement(m_kind);
    ByteReader reader(m_bytes);
    RecordReader in(reader, kClipboardFormat);
    // The kind byte is read and dropped because m_kind has already chosen the class, and
    // LoadFromStream starts at the record's body.
    in.u8("kind byte");
    element->LoadFromStream(in);
    return element;
}

} // namespace lc
