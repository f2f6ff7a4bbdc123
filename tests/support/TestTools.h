#pragma once

// Outside programs that tests use as oracles (poppler's pdftotext and pdftoppm, ...); each comes
// with scripts/install-deps.sh.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace lc::testing {

// What the program printed to standard output, as UTF-8; a program that cannot run, or that
// ends with a failure, fails the test.
inline QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString() << " did not run; scripts/install-deps.sh installs it";
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace lc::testing
