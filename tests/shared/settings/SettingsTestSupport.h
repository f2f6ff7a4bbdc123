/*
 * Helpers shared by the settings tests: reading named fixtures from the settings folder of the
 * test data, and redirecting the settings directory through an environment variable for the life
 * of one object.
 */
#pragma once

#include "support/TestFiles.h"
#include "shared/settings/SettingsLocation.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace lc::test {

inline QByteArray settingsFixture(const char* name)
{
    return lc::testing::fixtureBytes(QStringLiteral("settings/") + QString::fromLatin1(name));
}

// Points the settings lookup at a directory for one test and restores it after.
class ConfigDirOverride {
public:
    // Saves the variable's current bytes before changing it; an empty directory unsets it instead
    // of setting it.
    explicit ConfigDirOverride(const QString& dir) : m_saved(qgetenv(kConfigDirVariable))
    {
        if (dir.isEmpty()) {
            qunsetenv(kConfigDirVariable);
        } else {
            qputenv(kConfigDirVariable, QFile::encodeName(dir));
        }
    }
    // Writes the saved bytes back when the test's scope ends.
    ~ConfigDirOverride() { qputenv(kConfigDirVariable, m_saved); }
    // Copying is deleted so that one object alone restores the variable.
    ConfigDirOverride(const ConfigDirOverride&) = delete;
    ConfigDirOverride& operator=(const ConfigDirOverride&) = delete;

private:
    QByteArray m_saved;
};

} // namespace lc::test
