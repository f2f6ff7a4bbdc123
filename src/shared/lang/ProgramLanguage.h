#pragma once

class QWidget;

namespace lc {

// What each program's main window does at its creation, before any other window exists: loads
// language file 0 into LangIni. A file that is there but cannot be read is reported in a message
// box over the window and leaves every window in its built-in texts.
void LoadProgramLanguage(QWidget* mainWindow);

// What every translated window does once its components exist: translates itself from LangIni,
// when a language is loaded.
void TranslateFromLangIni(QWidget* form);

} // namespace lc
