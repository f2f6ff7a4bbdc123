#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

namespace lc {

// The symbol dialog's character grid (PaintBox1): 14 rows of 16 cells, 20 pixels each, showing
// the characters 32..255 in the symbol's font, with the chosen character's cell marked red.
// A click on a cell chooses its character.
class SymbolGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCell = 20;
    static constexpr int kColumns = 16;
    static constexpr int kRows = 14;
    static constexpr int kFirstChar = 32;

    explicit SymbolGrid(QWidget* parent);

    void SetFontName(const QByteArray& fontName);
    // The marked character; one outside 32..255 marks no cell.
    void SetCurrent(int character);
    int Current() const { return m_current; }
    // The character of the cell under a point of the grid; -1 outside the cells.
    static int CharacterAt(QPoint point);
    // The off-screen picture as last painted.
    const QImage& Picture() const { return m_picture; }

signals:
    void CharacterClicked(int character);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void render();

    QByteArray m_fontName;
    int m_current = -1;
    QImage m_picture;
};

} // namespace lc
