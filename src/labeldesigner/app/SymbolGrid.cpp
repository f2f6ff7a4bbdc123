/*
 * Keeps an off-screen picture of the whole grid and paints it again in full whenever the font or
 * the marked character changes; paintEvent only copies that picture to the widget. A click turns a
 * pixel into a cell and a character code, marks that cell and emits CharacterClicked. Each cell
 * shows its code 32..255 decoded as a single cp1251 byte, so the grid is laid out by byte code.
 */
#include "labeldesigner/app/SymbolGrid.h"

#include "labeldesigner/model/fonts/FontSubstitution.h"
#include "shared/text/Cp1251.h"

#include <QMouseEvent>
#include <QPainter>

namespace lc {

namespace {

// The red mark fills 15 of the cell's 20 pixels from its top-left corner, so a border of the grey
// background stays around it.
constexpr int kMarkSize = 15;
constexpr int kGlyphHeight = 14;
const QColor kGridBack(0xC0, 0xC0, 0xC0);

} // namespace

SymbolGrid::SymbolGrid(QWidget* parent)
    : QWidget(parent), m_picture(kColumns * kCell, kRows * kCell, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setFixedSize(m_picture.size());
    render();
}

void SymbolGrid::SetFontName(const QByteArray& fontName)
{
    m_fontName = fontName;
    // render must come before update: paintEvent does not draw glyphs, it only copies m_picture.
    render();
    update();
}

void SymbolGrid::SetCurrent(int character)
{
    m_current = character;
    render();
    update();
}

int SymbolGrid::CharacterAt(QPoint point)
{
    const int column = point.x() / kCell;
    const int row = point.y() / kCell;
    // The raw coordinates are tested as well as the quotients, because integer division truncates
    // toward zero: a point at (-5, 10) gives column 0, row 0, and would otherwise pick character
    // 32.
    if (point.x() < 0 || point.y() < 0 || column >= kColumns || row >= kRows) {
        return -1;
    }
    // Example: the point (45, 30) falls in column 2, row 1, so the result is 32 + 1 * 16 + 2 = 50.
    return kFirstChar + row * kColumns + column;
}

void SymbolGrid::render()
{
    m_picture.fill(kGridBack);
    QPainter painter(&m_picture);
    const int index = m_current - kFirstChar;
    // With the default m_current of -1 the index is -33 and no cell is marked. The mark is painted
    // before the glyphs so the character stays visible on top of the red.
    if (index >= 0 && index < kRows * kColumns) {
        painter.fillRect((index % kColumns) * kCell, (index / kColumns) * kCell, kMarkSize, kMarkSize, Qt::red);
    }
    painter.setFont(WindowsFont(m_fontName, kGlyphHeight));
    painter.setPen(Qt::black);
    for (int i = 0; i < kRows * kColumns; ++i) {
        const QRect cell((i % kColumns) * kCell, (i / kColumns) * kCell, kCell, kCell);
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop, QString(cp1251::decodeByte(static_cast<unsigned char>(kFirstChar + i))));
    }
}

void SymbolGrid::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_picture);
}

void SymbolGrid::mousePressEvent(QMouseEvent* event)
{
    const int character = CharacterAt(event->position().toPoint());
    // A -1 from CharacterAt is ignored, so such a press neither moves the mark nor emits the
    // signal.
    if (character >= 0) {
        SetCurrent(character);
        emit CharacterClicked(character);
    }
}

} // namespace lc
