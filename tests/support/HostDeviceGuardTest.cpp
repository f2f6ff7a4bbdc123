// The test programs' own open(): a serial device of the machine is refused and fails the test
// that asked, whatever opens it; everything else opens as before.

#include "peers/PseudoTerminal.h"
#include "support/HostDeviceGuard.h"

#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each refusal's failure message must contain this text; EXPECT_NONFATAL_FAILURE matches it as a
// substring.
constexpr char kRefused[] = "a serial device of this machine";

// The first serial device this machine has, or empty.
QByteArray presentSerialDevice()
{
    // Only existence is checked here; the first device found becomes the target of the link test.
    for (const char* path : {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB0", "/dev/ttyACM0"}) {
        if (QFile::exists(QString::fromLatin1(path))) {
            return path;
        }
    }
    return {};
}

TEST(HostDeviceGuard, RefusesTheSerialDevicesOfTheMachineAndTheirLocks)
{
    // These paths are refused by name alone, whether or not the device or lock exists: /dev/ plus
    // a serial name, or a lock named LCK.. plus a serial name in any directory.
    for (const char* path : {"/dev/ttyS0", "/dev/ttyS31", "/dev/ttyUSB0", "/dev/ttyACM12", "/run/lock/LCK..ttyS0",
                             "/var/lock/LCK..ttyUSB3"}) {
        SCOPED_TRACE(path);
        int fd = 0;
        errno = 0;
        // Each refused call must report exactly one failure, return -1 and set errno to EACCES.
        EXPECT_NONFATAL_FAILURE(fd = ::open(path, O_RDWR | O_NOCTTY), kRefused);
        EXPECT_EQ(fd, -1);
        EXPECT_EQ(errno, EACCES);
        EXPECT_NONFATAL_FAILURE(fd = ::openat(AT_FDCWD, path, O_RDONLY), kRefused);
        EXPECT_EQ(fd, -1);
    }
    // Names that only look alike are no serial devices.
    for (const char* path : {"/dev/ttyS", "/dev/ttySx", "/dev/pts/0", "/dev/ptmx", "/tmp/ttyS0x", "/tmp/LCK..pts"}) {
        // "/dev/ttyS" has no digits, "/tmp/ttyS0x" lies outside /dev and does not end in digits,
        // and "LCK..pts" locks no serial name.
        EXPECT_FALSE(lc::testing::IsHostSerialDevice(path)) << path;
    }
}

TEST(HostDeviceGuard, RefusesASerialPortAndALinkToADevice)
{
    QSerialPort port;
    port.setPortName(QStringLiteral("/dev/ttyUSB0"));
    bool opened = true;
    // QSerialPort's own open() is bound to the replaced one, so the refusal fails the test here
    // too and the port stays closed.
    EXPECT_NONFATAL_FAILURE(opened = port.open(QIODevice::ReadWrite), kRefused);
    EXPECT_FALSE(opened);

    // The link's name shows no serial name, so only the device node it leads to can catch it, and
    // that needs a real device.
    const QByteArray device = presentSerialDevice();
    if (device.isEmpty()) {
        GTEST_SKIP() << "this machine has no serial device to link to";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray link = QFile::encodeName(dir.filePath(QStringLiteral("scale-port")));
    ASSERT_EQ(::symlink(device.constData(), link.constData()), 0);
    int fd = 0;
    EXPECT_NONFATAL_FAILURE(fd = ::open(link.constData(), O_RDWR | O_NOCTTY), kRefused);
    EXPECT_EQ(fd, -1);
}

TEST(HostDeviceGuard, OpensPseudoTerminalsAndFilesAsBefore)
{
    int master = -1;
    int slave = -1;
    // A pseudo-terminal is no serial device of the machine and must open; an empty name means none
    // could be made, and the open is skipped.
    const QString terminal = lc::sim::OpenRawPseudoTerminal(master, slave);
    if (!terminal.isEmpty()) {
        const int fd = ::open(QFile::encodeName(terminal).constData(), O_RDWR | O_NOCTTY);
        EXPECT_GE(fd, 0) << terminal.toStdString();
        ::close(fd);
    }
    lc::sim::ClosePseudoTerminal(master, slave);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The mode reaches the kernel, and a directory's descriptor is where a relative name is made.
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    // O_CREAT makes the replaced openat read the mode from its variable arguments; the checks
    // below show that 0604 reached the kernel.
    const int file = ::openat(folder, "made", O_WRONLY | O_CREAT | O_EXCL, 0604);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, "ab", 2), 2);
    ::close(file);
    ::close(folder);
    struct stat status {};
    const QByteArray made = QFile::encodeName(dir.filePath(QStringLiteral("made")));
    ASSERT_EQ(::stat(made.constData(), &status), 0);
    // umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The kernel clears the umask bits: with umask 022, 0604 stays 0604; with 077 it becomes 0600.
    EXPECT_EQ(status.st_mode & 0777, 0604 & ~mask);
    EXPECT_EQ(status.st_size, 2);
    QFile read(QString::fromLocal8Bit(made));
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), QByteArray("ab"));
}

} // namespace
