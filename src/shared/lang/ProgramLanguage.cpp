/*
 * LoadProgramLanguage fills the global LangIni from language file 0 and shows a read failure in a
 * warning box. TranslateFromLangIni applies that language to one window.
 */
#include "shared/lang/ProgramLanguage.h"

#include "shared/app/ApplicationSetup.h"
#include "shared/core/UserError.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ApplyLanguage.h"
#include "shared/lang/LanguageFile.h"

#include <QApplication>
#include <QMessageBox>

namespace lc {

void LoadProgramLanguage(QWidget* mainWindow)
{
    try {
        LangIni = LoadLanguage(0);
    } catch (const UserError& error) {
        // A failed load leaves no language, so TranslateFromLangIni then does nothing.
        LangIni.reset();
        QMessageBox::warning(mainWindow, ApplicationTitle(), error.text());
    }
}

void TranslateFromLangIni(QWidget* form)
{
    if (LangIni != nullptr) {
        ApplyLanguage({form}, *LangIni);
    }
}

} // namespace lc
