#pragma once

// The independent readers of the barcode tests: zint writes the module strings of the published
// standards, zbarimg reads drawn pictures back. Both come with scripts/install-deps.sh.

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lc::test {

// What a program printed to standard output; a program that cannot run fails the test.
inline QByteArray runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit)
        << program.toStdString() << " did not run; scripts/install-deps.sh installs it";
    return process.readAllStandardOutput();
}

// zint's modules of one symbol ('1' a bar, '0' a space), from its hexadecimal dump.
inline QByteArray zintModules(int symbology, const QByteArray& data)
{
    const QByteArray dump = runTool(QStringLiteral("zint"), {QStringLiteral("-b"), QString::number(symbology),
                                                             QStringLiteral("--dump"), QStringLiteral("-d"),
                                                             QString::fromLatin1(data)});
    QByteArray bits;
    for (const QByteArray& hex : dump.split('\n').value(0).simplified().split(' ')) {
        for (const char digit : hex) {
            const int value = QByteArray(1, digit).toInt(nullptr, 16);
            for (int bit = 3; bit >= 0; --bit) {
                bits += (value >> bit) & 1 ? '1' : '0';
            }
        }
    }
    return bits;
}

// The symbols zbarimg finds in the picture, one "TYPE:data" line each.
inline QByteArray zbarRead(const QImage& picture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("barcode.png"));
    EXPECT_TRUE(picture.save(path));
    return runTool(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("-Supca.enable"), path}).trimmed();
}

} // namespace lc::test
