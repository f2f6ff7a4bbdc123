#pragma once

namespace lc {

class Prompts;
class TPLLab;

// Plugs the property dialogs of the text, line, rectangle, symbol, image and paragraph elements
// into the control's openers. The prompts answer the dialogs' questions and must outlive the
// control.
void InstallElementDialogs(TPLLab& lab, Prompts& prompts);

} // namespace lc
