#pragma once

#include "scaleparams/link/ScaleInfo.h"

#include <QString>

#include <cstdint>

namespace lc {

// The texts of the MAX PLU label and the "all PLUs" check box of the article editors.

// "MAX PLU = 90": before the scale answers, right after its answer, and in scale mode 4.
QString MaxPluText(int maxPlu);
// "MAX PLU = ???": the scale did not answer the scale-info request.
QString MaxPluUnknownText();
// The list's caption: "MAX PLU = n" in scale mode 4, else "MAX PLU=n MODE=m/s k kB".
QString MaxPluModeText(int maxPlu, std::uint8_t scaleMode, std::uint8_t subMode, int memoryKb);
// "MAX PLU=n MODE=m/s k kB" whatever the mode.
QString MaxPluInfoText(int maxPlu, std::uint8_t scaleMode, std::uint8_t subMode, int memoryKb);
// "All n PLU".
QString AllPluText(int maxPlu);

// The warnings of the scale-info answer.
QString OldSoftwareText();  // a refused 'H': "Old software version! MAX PLU = 90!"
QString QaxModelText();     // a QAX scale answered the ZUK/JOV editor
QString ZukModelText();     // a ZUK or JOV scale answered the QAX editor
// A MAX PLU beyond what the editor holds is taken at `held`.
QString MaxPluClampedText(int reported, int held = kMaxScalePlu);

} // namespace lc
