#pragma once

#include "shared/settings/SettingsLocation.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace lc::test {

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline QByteArray settingsFixture(const char* name)
{
    return readFile(QDir(qEnvironmentVariable("LC_FIXTURES")).filePath(QStringLiteral("settings/") + QString::fromLatin1(name)));
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Points the settings lookup at a directory for one test and restores it after.
class ConfigDirOverride {
public:
    explicit ConfigDirOverride(const QString& dir) : m_saved(qgetenv(kConfigDirVariable))
    {
        if (dir.isEmpty()) {
            qunsetenv(kConfigDirVariable);
        } else {
            qputenv(kConfigDirVariable, QFile::encodeName(dir));
        }
    }
    ~ConfigDirOverride() { qputenv(kConfigDirVariable, m_saved); }
    ConfigDirOverride(const ConfigDirOverride&) = delete;
    ConfigDirOverride& operator=(const ConfigDirOverride&) = delete;

private:
    QByteArray m_saved;
};

} // namespace lc::test
