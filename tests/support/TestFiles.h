#pragma once

// Whole files in tests: the checked-in fixtures and the files a test writes or checks.

#include "support/ByteList.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

namespace lc::testing {

// A file under tests/fixtures, e.g. "labelfile/golden.eti".
inline QString fixturePath(const QString& relative)
{
    return QDir(qEnvironmentVariable("LC_FIXTURES")).filePath(relative);
}

// The file's bytes; a file that cannot be read fails the test.
inline QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline QByteArray fixtureBytes(const QString& relative)
{
    return readFileBytes(fixturePath(relative));
}

// Writes the bytes as the whole file; a failed or short write fails the test.
inline void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

} // namespace lc::testing
