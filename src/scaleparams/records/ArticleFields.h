#pragma once

#include "scaleparams/records/ArticleCodings.h"
#include "scaleparams/records/ArticleLayout.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <span>
#include <type_traits>

namespace lc {

// The bytes of a counted text, its length cut to the field's capacity, so a damaged length byte
// never reaches into the next field.
QByteArray ReadCountedText(std::span<const char> record, CountedField field);
// The same bytes in place, valid while the record is.
QByteArrayView CountedTextView(std::span<const char> record, CountedField field);
// Stores the text cut to the field's capacity. The bytes after it keep what they held.
void WriteCountedText(std::span<char> record, CountedField field, QByteArrayView text);

[[noreturn]] void ThrowNoSuchArticleField();

// Throws std::logic_error for a field that the layout lacks or that lies outside the record.
inline void CheckArticleField(std::span<const char> record, qsizetype offset, qsizetype width)
{
    if (offset < 0 || width < 0 || offset + width > qsizetype(record.size())) {
        ThrowNoSuchArticleField();
    }
}

// The fields of one article record, read from and written into its bytes in place as the layout
// places them. Char is `const char` for a record that is only read.
template <typename Char>
class BasicArticleFields {
public:
    BasicArticleFields(std::span<Char> bytes, const ArticleLayout& layout) : m_bytes(bytes), m_layout(&layout) {}

    const ArticleLayout& Layout() const { return *m_layout; }

    // Name1..Name<NameCount>.
    QByteArray Name(int n) const { return ReadCountedText(m_bytes, nameField(n)); }
    QByteArrayView NameView(int n) const { return CountedTextView(m_bytes, nameField(n)); }
    std::uint8_t ShelfLifeLength() const { return byteAt(m_layout->ShelfLifeLength); }
    std::uint8_t ShelfLifeUnit() const { return byteAt(m_layout->ShelfLifeUnit); }
    std::uint8_t ShelfLifeValue() const { return byteAt(m_layout->ShelfLifeValue); }
    QByteArray Parameter5() const { return ReadCountedText(m_bytes, m_layout->Parameter5); }
    QByteArrayView Parameter5View() const { return CountedTextView(m_bytes, m_layout->Parameter5); }
    // The price in hundredths and the tare in grams.
    std::uint32_t PriceAmount() const { return amountAt(m_layout->Price); }
    std::uint32_t TareAmount() const { return amountAt(m_layout->Tare); }
    double Price() const { return PriceAmount() / 100.0; }
    double Tare() const { return TareAmount() / 1000.0; }
    std::uint8_t GroupNo() const { return byteAt(m_layout->GroupNo) & kParityValueMask; }
    std::uint8_t DeptNo() const { return byteAt(m_layout->DeptNo) & kParityValueMask; }
    std::uint8_t LabelNo() const { return byteAt(m_layout->LabelNo) & kParityValueMask; }

    void SetName(int n, QByteArrayView text) const requires(!std::is_const_v<Char>)
    {
        WriteCountedText(m_bytes, nameField(n), text);
    }
    void SetParameter5(QByteArrayView text) const requires(!std::is_const_v<Char>)
    {
        WriteCountedText(m_bytes, m_layout->Parameter5, text);
    }
    // Writes the shelf life's length byte too.
    void SetShelfLife(std::uint8_t unit, std::uint8_t value) const requires(!std::is_const_v<Char>)
    {
        setByte(m_layout->ShelfLifeLength, kShelfLifeFieldLength);
        setByte(m_layout->ShelfLifeUnit, unit);
        setByte(m_layout->ShelfLifeValue, value);
    }
    void SetPriceAmount(std::uint32_t hundredths) const requires(!std::is_const_v<Char>)
    {
        setAmount(m_layout->Price, hundredths);
    }
    void SetTareAmount(std::uint32_t grams) const requires(!std::is_const_v<Char>)
    {
        setAmount(m_layout->Tare, grams);
    }
    void SetGroupNo(std::uint8_t value) const requires(!std::is_const_v<Char>)
    {
        setByte(m_layout->GroupNo, AddParityBit(value));
    }
    void SetDeptNo(std::uint8_t value) const requires(!std::is_const_v<Char>)
    {
        setByte(m_layout->DeptNo, AddParityBit(value));
    }
    void SetLabelNo(std::uint8_t value) const requires(!std::is_const_v<Char>)
    {
        setByte(m_layout->LabelNo, AddParityBit(value));
    }

private:
    CountedField nameField(int n) const
    {
        if (n < 1 || n > m_layout->NameCount) {
            CheckArticleField(m_bytes, -1, 1);
        }
        return m_layout->Names[size_t(n - 1)];
    }
    std::uint8_t byteAt(qsizetype offset) const
    {
        CheckArticleField(m_bytes, offset, 1);
        return static_cast<std::uint8_t>(m_bytes[size_t(offset)]);
    }
    void setByte(qsizetype offset, std::uint8_t value) const
    {
        CheckArticleField(m_bytes, offset, 1);
        m_bytes[size_t(offset)] = static_cast<char>(value);
    }
    std::uint32_t amountAt(qsizetype offset) const
    {
        CheckArticleField(m_bytes, offset, 3);
        return ReadBcdAmount(std::span<const char, 3>(m_bytes.data() + offset, 3));
    }
    void setAmount(qsizetype offset, std::uint32_t amount) const
    {
        CheckArticleField(m_bytes, offset, 3);
        WriteBcdAmount(std::span<char, 3>(m_bytes.data() + offset, 3), amount);
    }

    std::span<Char> m_bytes;
    const ArticleLayout* m_layout;
};

using ArticleFields = BasicArticleFields<char>;
using ConstArticleFields = BasicArticleFields<const char>;

} // namespace lc
