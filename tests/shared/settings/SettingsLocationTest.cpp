/*
 * Checks where settings files are looked up. With the override directory set, a name is matched
 * there without regard to case, and an absent file resolves to the name as asked. With the
 * override unset, a file beside the program is used only when it exists, otherwise the user's
 * configuration location; the read-only lookup follows the same rules.
 */
#include "shared/settings/SettingsLocation.h"
#include "shared/settings/SettingsTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using lc::test::ConfigDirOverride;

namespace {

// An empty file is enough for the path to exist.
void touch(const QString& path)
{
    lc::testing::writeFileBytes(path, {});
}

} // namespace

TEST(SettingsLocation, OverrideDirectoryMatchesNamesWithoutCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ConfigDirOverride env(dir.path());

    // Not there yet: the name as asked, in the override directory.
    EXPECT_EQ(lc::settingsFilePath(QStringLiteral("Label.INI")), dir.filePath(QStringLiteral("Label.INI")));
    touch(dir.filePath(QStringLiteral("label.ini")));
    EXPECT_EQ(lc::settingsFilePath(QStringLiteral("Label.INI")), dir.filePath(QStringLiteral("label.ini")));
}

TEST(SettingsLocation, BesideTheProgramOnlyWhenTheFileIsThere)
{
    // An empty directory unsets the variable, so lookups fall back to the program and user
    // directories.
    const ConfigDirOverride env({});
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);

    const QString name = QStringLiteral("SettingsLocationTest.ini");
    // Removed first so that the user directory is the expected answer even if the file was left
    // beside the program.
    QFile::remove(QDir(programDir).filePath(name));
    EXPECT_EQ(lc::settingsFilePath(name), QDir(userDir).filePath(name));

    touch(QDir(programDir).filePath(name));
    EXPECT_EQ(lc::settingsFilePath(name), QDir(programDir).filePath(name));
    // Removed again because the program directory outlives the test.
    QFile::remove(QDir(programDir).filePath(name));
}

TEST(SettingsLocation, ReadOnlyFilesAreFoundLikeTheOthers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        const ConfigDirOverride env(dir.path());
        touch(dir.filePath(QStringLiteral("english.ini")));
        EXPECT_EQ(lc::readOnlySettingsFilePath(QStringLiteral("English.ini")), dir.filePath(QStringLiteral("english.ini")));
    }
    const ConfigDirOverride env({});
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("ReadOnlyLocationTest.ini");
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    EXPECT_EQ(lc::readOnlySettingsFilePath(name), QDir(userDir).filePath(name));
    touch(QDir(programDir).filePath(name));
    EXPECT_EQ(lc::readOnlySettingsFilePath(name), QDir(programDir).filePath(name));
    QFile::remove(QDir(programDir).filePath(name));
}
