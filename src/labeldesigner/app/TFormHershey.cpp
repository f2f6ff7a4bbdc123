/*
 * Fills a list box that is never shown with the shared Hershey glyph records, one per item, and
 * passes MyPrint on to the model's free function with that same shared glyph set, so the widget
 * only holds the list.
 */
#include "labeldesigner/app/TFormHershey.h"

#include "labeldesigner/model/hershey/HersheyGlyphs.h"

#include <QApplication>
#include <QListWidget>
#include <QVBoxLayout>

namespace lc {

TFormHershey::TFormHershey(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormHershey"));
    // The form's own name for the repertory; never translated.
    setWindowTitle(QStringLiteral("Hershey's Repertory of Occidental Type Fonts and Graphic Symbols"));
    ListBoxHershey = new QListWidget(this);
    ListBoxHershey->setObjectName(QStringLiteral("ListBoxHershey"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBoxHershey);
    FormCreate();
}

void TFormHershey::FormCreate()
{
    // Each setOverrideCursor is stacked, so the matching restoreOverrideCursor below is needed to
    // bring the normal cursor back.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const HersheyGlyphs& glyphs = HersheyGlyphs::Shared();
    ListBoxHershey->clear();
    for (int i = 0; i < glyphs.Count(); ++i) {
        // Each record's bytes are turned into text as Latin-1, one character per byte.
        ListBoxHershey->addItem(QString::fromLatin1(glyphs.Record(i)));
    }
    QApplication::restoreOverrideCursor();
}

QImage TFormHershey::MyPrint(QByteArrayView text, QByteArrayView codeTable, HersheyCell cell) const
{
    return lc::MyPrint(HersheyGlyphs::Shared(), text, codeTable, cell);
}

} // namespace lc
