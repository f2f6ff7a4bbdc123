/*
 * Maps a language index to its file name and loads that file from the read-only settings location.
 * It returns null when the index names no file or the file does not exist.
 */
#include "shared/lang/LanguageFile.h"

#include "shared/settings/SettingsLocation.h"

#include <QFileInfo>

#include <array>

namespace lc {

QString LanguageFileName(int index)
{
    static constexpr std::array<const char*, 8> kNames = {"English.ini", "Roman.ini",  "Bulgaria.ini",
                                                          "Custom.ini",  "Maced.ini",  "Serbia.ini",
                                                          "Greek.ini",   "Italy.ini"};
    // For example, index 8 or -1 fails this check and gives an empty name.
    if (index < 0 || index >= int(kNames.size())) {
        return {};
    }
    return QString::fromLatin1(kNames[std::size_t(index)]);
}

std::unique_ptr<IniFile> LoadLanguage(int index)
{
    const QString name = LanguageFileName(index);
    if (name.isEmpty()) {
        return nullptr;
    }
    const QString path = readOnlySettingsFilePath(name);
    if (!QFileInfo(path).isFile()) {
        return nullptr;
    }
    // A load error from IniFile::load is not caught here and reaches the caller.
    return std::make_unique<IniFile>(IniFile::load(path));
}

} // namespace lc
