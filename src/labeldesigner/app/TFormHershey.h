#pragma once

#include "labeldesigner/model/hershey/HersheyPrint.h"

#include <QByteArrayView>
#include <QImage>
#include <QWidget>

class QListWidget;

namespace lc {

// The holder of the printer-font preview's glyph list: created once at start-up and never shown.
// Its list box holds one glyph record per item, in the order of the glyph data; the rendering
// itself is the model's MyPrint.
class TFormHershey : public QWidget {
    Q_OBJECT
public:
    explicit TFormHershey(QWidget* parent = nullptr);

    // Loads the glyph list (once; the model keeps it for every preview).
    void FormCreate();

    QImage MyPrint(QByteArrayView text, QByteArrayView codeTable, HersheyCell cell) const;

    QListWidget* ListBoxHershey = nullptr;
};

} // namespace lc
