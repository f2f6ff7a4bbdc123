#pragma once

#include "shared/settings/IniFile.h"

#include <QString>

#include <memory>

namespace lc {

// The language files known by index: 0 "English.ini", 1 "Roman.ini", 2 "Bulgaria.ini",
// 3 "Custom.ini", 4 "Maced.ini", 5 "Serbia.ini", 6 "Greek.ini", 7 "Italy.ini". Any other index
// (-1 included) names none and gives an empty string.
QString LanguageFileName(int index);

// The language file of the index, read from beside the program (its name matched without regard
// to case), or none when the index names no file or the file is not there. The caller owns the
// result. A file that is there but cannot be read is a lc::UserError ("File error: ...").
std::unique_ptr<IniFile> LoadLanguage(int index);

} // namespace lc
