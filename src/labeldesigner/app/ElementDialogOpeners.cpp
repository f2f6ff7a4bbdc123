/*
 * Fills the lab's PropertyDialogOpeners with one lambda per element kind. Each lambda builds its
 * dialog on the stack with the lab, the prompts and the element, then hands it to
 * ShowElementDialog with a translate flag and the dialog's Ini arguments. The dialog is destroyed
 * when the lambda returns. The lambdas keep lab and prompts by reference, so both must outlive the
 * openers; calling this again replaces all of them.
 */
#include "labeldesigner/app/ElementDialogOpeners.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/app/TProAddText.h"
#include "labeldesigner/app/TProIma.h"
#include "labeldesigner/app/TProLin.h"
#include "labeldesigner/app/TProRect.h"
#include "labeldesigner/app/TPropCoBar.h"
#include "labeldesigner/app/TPropPara.h"
#include "labeldesigner/app/TPropSym.h"
#include "labeldesigner/app/TPropText.h"

namespace lc {

namespace {

// The symbol and paragraph dialogs set their own English captions and are never translated.
constexpr bool kTranslated = true;
constexpr bool kOwnCaptions = false;

} // namespace

void InstallElementDialogs(TPLLab& lab, Prompts& prompts)
{
    PropertyDialogOpeners& openers = lab.Dialogs();
    openers.Text = [&lab, &prompts](TPLText& element) {
        TPropText dialog(lab, prompts, element);
        // The text dialog's Ini learns whether a data table is active, so it can offer database
        // binding.
        ShowElementDialog(dialog, kTranslated, lab.DataActive());
    };
    openers.AddText = [&lab, &prompts](TPLAddText& element) {
        TProAddText dialog(lab, prompts, element);
        ShowElementDialog(dialog, kTranslated);
    };
    openers.BarCode = [&lab, &prompts](TPLBarCode& element) {
        TPropCoBar dialog(lab, prompts, element);
        ShowElementDialog(dialog, kTranslated);
    };
    openers.Line = [&lab, &prompts](TPLLine& element) {
        TProLin dialog(lab, prompts, element);
        ShowElementDialog(dialog, kTranslated);
    };
    openers.Rect = [&lab, &prompts](TPLRect& element) {
        TProRect dialog(lab, prompts, element);
        ShowElementDialog(dialog, kTranslated);
    };
    openers.Symbol = [&lab, &prompts](TPLSymbol& element) {
        TPropSym dialog(lab, prompts, element);
        ShowElementDialog(dialog, kOwnCaptions, lab.DataActive());
    };
    openers.Image = [&lab, &prompts](TPLImage& element, bool justDrawn) {
        TProIma dialog(lab, prompts, element);
        // The image dialog is told whether the element has just been drawn, rather than the data
        // state.
        ShowElementDialog(dialog, kTranslated, justDrawn);
    };
    openers.Paragraph = [&lab, &prompts](TPLParagraph& element) {
        TPropPara dialog(lab, prompts, element);
        ShowElementDialog(dialog, kOwnCaptions, lab.DataActive());
    };
}

} // namespace lc
