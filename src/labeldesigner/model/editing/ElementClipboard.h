#pragma once

#include "labeldesigner/model/elements/TPLElement.h"

#include <QByteArray>

#include <memory>

namespace lc {

// The element's record as a label file of the current layout holds it, kind byte first.
QByteArray ElementRecordBytes(const TPLElement& element);

// The copied element: its record as a label file holds it (kind byte first) followed by one zero
// byte, and its kind. One clipboard serves the whole program, so an element copied from one label
// can be pasted into the next one opened.
class ElementClipboard {
public:
    static ElementClipboard& Program();

    void Copy(const TPLElement& element);
    void Clear();
    bool HasElement() const { return m_kind != 0; }
    std::uint8_t Kind() const { return m_kind; }
    const QByteArray& Bytes() const { return m_bytes; }

    // A new element read from the record (after its kind byte), in the layout it was written in,
    // whatever format the label opened last had. Null when the clipboard is empty.
    std::unique_ptr<TPLElement> Paste() const;

private:
    QByteArray m_bytes;
    std::uint8_t m_kind = 0;
};

} // namespace lc
