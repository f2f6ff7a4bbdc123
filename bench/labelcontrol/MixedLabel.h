#pragma once

// A label of 1,000 elements of every kind, as real labels mix them: numbered printer-font texts
// (every font, multiplier and quarter turn), scale parameter fields, barcodes, vertical and
// horizontal lines, rectangles, images that share three picture files, symbols and paragraphs.
// It is the mixed label of tools/samplelabel, as `make_sample_label FOLDER 1000` writes it, opened
// in the label control as the main window opens a label.
#include "labeldesigner/app/TPLLab.h"

#include <QString>
#include <QTemporaryDir>

namespace lc::bench {

inline constexpr int kMixedElements = 1000;

// Writes the label and its three pictures into the folder; gives the label file's path. A file
// that cannot be written ends the benchmark.
QString WriteMixedLabel(const QTemporaryDir& dir);

// The control as the main window holds it: its defaults, shown at 1024 x 768, at the zoom; any
// error ends the benchmark.
void SetUpAsMainWindow(TPLLab& lab, TPLZoom zoom);

// The control with the label open at the zoom.
struct MixedLabel {
    explicit MixedLabel(TPLZoom zoom)
    {
        SetUpAsMainWindow(lab, zoom);
        path = WriteMixedLabel(dir);
        lab.LoadFromFile(path);
    }

    QTemporaryDir dir;
    QString path;
    TPLLab lab;
};

// Changes one digit of every printer-font text and field, as an edit of each would: the printed
// bytes differ from what was last drawn, their length and so the elements' places stay.
void ChangeEveryPrinterText(TPLLab& lab);

// The fresh process of BM_MixedLabelFirstOpen, which starts this program again with "--first-open"
// and a label's path: the label is opened twice in a control set up as the main window's, and both
// times are printed in milliseconds; gives 0. Given any other arguments it gives -1 at once.
int OpenMixedLabelInFreshProcess(int argc, char** argv);

} // namespace lc::bench
