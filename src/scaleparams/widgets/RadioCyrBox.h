#pragma once

class QWidget;

namespace lc {

class TRadioGroup;

// "Принтер модел:", the code-page choice of the Scalecraft text editors: its item index (0..6) is
// the CyrCodePage a read or a write converts the texts with.
TRadioGroup* NewRadioCyrBox(QWidget* parent);

} // namespace lc
