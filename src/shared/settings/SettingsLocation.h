#pragma once

#include <QString>

namespace lc {

// Points both programs at another directory for Label.INI, vezni.INI and the language files
// (tests use it to keep away from the user's own settings).
inline constexpr char kConfigDirVariable[] = "LABELCRAFT_CONFIG_DIR";

// Where a settings file that lives "beside the program" is read and written: the directory named
// by LABELCRAFT_CONFIG_DIR when it is set; else the program's directory when the file is there and
// the directory is writable (a portable install); else the user's configuration directory. The
// name is matched without regard to case, so "label.ini" serves for "Label.INI".
QString settingsFilePath(const QString& fileName);

// Where a file that is only read (a language file) is found: as settingsFilePath, except that a
// file beside the program is taken even when the program's directory is read-only (a system-wide
// install ships its language files there).
QString readOnlySettingsFilePath(const QString& fileName);

// Where a file that the program writes "beside itself" goes (the send dialog's read-back files):
// the directory named by LABELCRAFT_CONFIG_DIR when it is set; else the program's directory
// (programDir, or the executable's when it is empty) when it is writable; else the user's
// configuration directory, made when missing.
QString writableProgramDirectory(const QString& programDir);

// The file in the directory whose name matches without regard to case, or dir/fileName when none
// does.
QString fileInDirectory(const QString& directory, const QString& fileName);

} // namespace lc
