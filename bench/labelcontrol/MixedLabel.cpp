/*
 * Helpers shared by the mixed-label benchmarks: writing the sample label, setting up the control
 * as the main window does, and changing every printer-font text in place.
 */
#include "labelcontrol/MixedLabel.h"

#include "labeldesigner/model/elements/ElementKind.h"
#include "labeldesigner/model/elements/TPLDataText.h"
#include "samplelabel/SampleLabels.h"
#include "shared/core/UserError.h"

#include <QDir>

namespace lc::bench {

QString WriteMixedLabel(const QTemporaryDir& dir)
{
    try {
        return samples::WriteMixedLabel(QDir(dir.path()), kMixedElements);
    } catch (const UserError& e) {
        qFatal("%s", qPrintable(e.text()));
    }
}

void SetUpAsMainWindow(TPLLab& lab, TPLZoom zoom)
{
    // The reporter is set first so an error in the defaults, the show or the zoom also ends the
    // run.
    lab.SetErrorReporter([](const UserError& e) { qFatal("%s", qPrintable(e.text())); });
    lab.LoadMainWindowDefaults();
    lab.show();
    lab.resize(1024, 768);
    lab.SetZoom(zoom);
}

void ChangeEveryPrinterText(TPLLab& lab)
{
    for (const auto& element : lab.Elements()) {
        if (element->Kind() == ekText || element->Kind() == ekAddText) {
            QByteArray& text = static_cast<TPLDataText&>(*element).Text;
            // Flipping the lowest bit keeps the length, and a second call restores the text; each
            // text must be non-empty.
            text[text.size() - 1] = static_cast<char>(text.back() ^ 1); // the last digit: 0 <-> 1, 2 <-> 3, ...
        }
    }
}

} // namespace lc::bench
