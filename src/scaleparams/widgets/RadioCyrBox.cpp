/*
 * Builds the code-page radio group of the text editors: a titled group of seven printer-model
 * items, given an object name so it can be found by it.
 */
#include "scaleparams/widgets/RadioCyrBox.h"

#include "shared/widgets/RadioGroup.h"

namespace lc {

TRadioGroup* NewRadioCyrBox(QWidget* parent)
{
    auto* box = new TRadioGroup(QStringLiteral("Принтер модел:"),
                                {QStringLiteral("Birch BP443D,BP743,BP743M,KW5/KW6/KW7(Latin)"),
                                 QStringLiteral("KW5/KW6/KW7(BG), Datecs LP 50M,1000(BG)"),
                                 QStringLiteral("Samsung, Eltron LP2824, Epson TM-L90, KW5/KW6/KW7(Rus)"),
                                 QStringLiteral("KW5/KW6/KW7(CP1251)"),
                                 QStringLiteral("KW5/KW6/KW7(RO)"),
                                 QStringLiteral("BIRCH(RO)"),
                                 QStringLiteral("KW5/KW6/KW7(GR), Datecs LP 50M,1000(GR)")},
                                parent);
    box->setObjectName(QStringLiteral("RadioCyrBox"));
    // Starts on item 0, the first code page in the list.
    box->SetItemIndex(0);
    return box;
}

} // namespace lc
