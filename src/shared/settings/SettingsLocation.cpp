/*
 * Chooses the directory for each settings file. lookUp tries the environment override, then the
 * program's directory, then the user's configuration directory, and fileInDirectory resolves the
 * name within the chosen directory without regard to case. settingsFilePath and
 * readOnlySettingsFilePath differ only in whether the program's directory must be writable.
 */
#include "shared/settings/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lc {

QString fileInDirectory(const QString& directory, const QString& fileName)
{
    const QDir dir(directory);
    // The exact name is tried first, so where several case variants exist on a case-sensitive file
    // system, the exact one wins.
    if (QFileInfo::exists(dir.filePath(fileName))) {
        return dir.filePath(fileName);
    }
    // Hidden and system entries are listed too, so such files can still match.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) {
            return dir.filePath(entry);
        }
    }
    // With no match the exact name is returned, which gives a path where the file can be created.
    return dir.filePath(fileName);
}

namespace {

QString lookUp(const QString& fileName, bool needWritableDirectory)
{
    const QString overridden = qEnvironmentVariable(kConfigDirVariable);
    if (!overridden.isEmpty()) {
        // The override is used even when the file does not exist there, so lookups never fall
        // through to the other directories.
        return fileInDirectory(overridden, fileName);
    }
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString besideProgram = fileInDirectory(programDir, fileName);
    if (QFileInfo::exists(besideProgram) && (!needWritableDirectory || QFileInfo(programDir).isWritable())) {
        return besideProgram;
    }
    return fileInDirectory(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                           fileName);
}

} // namespace

QString writableProgramDirectory(const QString& programDir)
{
    const QString overridden = qEnvironmentVariable(kConfigDirVariable);
    if (!overridden.isEmpty()) {
        return overridden;
    }
    const QString program = programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir;
    if (QFileInfo(program).isDir() && QFileInfo(program).isWritable()) {
        return program;
    }
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return config;
}

QString settingsFilePath(const QString& fileName)
{
    return lookUp(fileName, true);
}

QString readOnlySettingsFilePath(const QString& fileName)
{
    return lookUp(fileName, false);
}

} // namespace lc
