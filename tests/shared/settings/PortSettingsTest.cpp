/*
 * Tests the settings layer beneath the dialog. readPortSettings turns an IniFile into values plus
 * warning texts, and writePortSettings changes only its own keys. loadPortSettings and
 * storePortSettings go through the settings directory. Further checks cover the speed list index,
 * network prefix normalization, COM device paths, the list of port choices and warning
 * suppression. Fixtures are read by name from the settings test data, and tests that touch files
 * redirect the settings directory into a temporary one.
 */
#include "shared/core/UserError.h"
#include "shared/settings/IniFile.h"
#include "shared/settings/IpPrefix.h"
#include "shared/settings/PortChoices.h"
#include "shared/settings/PortSettings.h"
#include "shared/settings/SerialDevice.h"
#include "shared/settings/SettingsTestSupport.h"
#include "shared/settings/TellOnce.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using lc::IniFile;

TEST(PortSettings, ReadsFixtures)
{
    struct Case {
        const char* fixture;
        std::int32_t comNumber;
        std::int32_t baudRate;
        const char* fileType;
        const char* ipMask;
        int warnings;
    };
    const Case cases[] = {
        // Names in any case; 14400 is read as it stands (the dialog shows it as 9600); the prefix
        // loses its leading zeros without becoming octal.
        {"full.INI", 4, 14400, "Extended", "10.0.5", 0},
        // Missing sections and keys, and an empty Type and Path, give the defaults silently.
        {"no-port-sections.INI", 1, 9600, "Standard", "192.168.1", 0},
        {"missing.INI", 1, 9600, "Standard", "192.168.1", 0},
        // Unusable values give their defaults, each with a warning; an empty one is only missing.
        {"non-numeric.INI", 1, 9600, "Standard", "192.168.1", 2},
        // Numbers no port has: a negative COM number and a speed of 0.
        {"out-of-range.INI", 1, 9600, "Standard", "192.168.1", 2},
        // The prefix without points that older versions stored, in a file with LF endings.
        {"legacy-lf.INI", 2, 9600, "Standard", "192.168.1", 1},
    };
    for (const Case& c : cases) {
        // For missing.INI the test reads empty bytes instead of a fixture, as for a file that does
        // not exist.
        const QByteArray bytes = QByteArray(c.fixture) == "missing.INI" ? QByteArray() : lc::test::settingsFixture(c.fixture);
        const lc::PortSettingsRead read = lc::readPortSettings(IniFile::fromBytes(bytes));
        EXPECT_EQ(read.settings.comNumber, c.comNumber) << c.fixture;
        EXPECT_EQ(read.settings.baudRate, c.baudRate) << c.fixture;
        EXPECT_EQ(read.settings.fileType, c.fileType) << c.fixture;
        EXPECT_EQ(read.settings.ipMask, c.ipMask) << c.fixture;
        // On a mismatch the joined warnings show which ones appeared.
        EXPECT_EQ(read.warnings.size(), c.warnings) << c.fixture << ": " << read.warnings.join(u'|').toStdString();
    }
}

TEST(PortSettings, WarningsNameTheValueAndTheDefault)
{
    const auto read = lc::readPortSettings(IniFile::fromBytes(lc::test::settingsFixture("non-numeric.INI")));
    ASSERT_EQ(read.warnings.size(), 2);
    // A warning names the file, section, key and raw value, then the default used in its place.
    EXPECT_EQ(read.warnings[0], QStringLiteral("Label.INI: [Serial port] Com number=COM3 is not a number; 1 is used instead."));
    EXPECT_EQ(read.warnings[1], QStringLiteral("Label.INI: [Ethernet] IPMask=192.168.300 is not a network prefix such as "
                                               "192.168.1; 192.168.1 is used instead."));
}

TEST(PortSettings, NumbersNoPortHasAreWarnedAbout)
{
    const auto read = lc::readPortSettings(IniFile::fromBytes(lc::test::settingsFixture("out-of-range.INI")));
    ASSERT_EQ(read.warnings.size(), 2);
    // The accepted ranges are 0..20 for the COM number and 1200..4000000 for the speed.
    EXPECT_EQ(read.warnings[0], QStringLiteral("Label.INI: [Serial port] Com number=-7 is outside 0..20; 1 is used instead."));
    EXPECT_EQ(read.warnings[1], QStringLiteral("Label.INI: [Serial port] BaudRate=0 is outside 1200..4000000; 9600 is used instead."));
}

TEST(PortSettings, WritesOnlyItsKeysAndKeepsTheRestByteForByte)
{
    // An empty file type keeps [TEXTFile] Type; every foreign key, comment, blank line, the names'
    // own spelling and the ';' inside Path stay exactly as they were.
    IniFile ini = IniFile::fromBytes(lc::test::settingsFixture("full.INI"));
    // With an empty file type the Type key is left alone; the expected bytes are kept in a second
    // fixture.
    lc::writePortSettings(ini, 0, 9600, "172.16.8", "");
    EXPECT_EQ(ini.toBytes(), lc::test::settingsFixture("full-after-write.INI"));

    // A missing file gets exactly the four keys.
    IniFile fresh;
    // "192.168.001" is written as 192.168.1, and the sections are created in the order Serial
    // port, Ethernet, TEXTFile.
    lc::writePortSettings(fresh, 3, 19200, "192.168.001", "Standard");
    EXPECT_EQ(fresh.toBytes(), "[Serial port]\r\nCom number=3\r\nBaudRate=19200\r\n"
                               "[Ethernet]\r\nIPMask=192.168.1\r\n[TEXTFile]\r\nType=Standard\r\n");
}

TEST(PortSettings, RefusesAPrefixThatIsNotOne)
{
    IniFile ini = IniFile::fromBytes(lc::test::settingsFixture("full.INI"));
    // An invalid prefix throws before any key is written, so even the serial keys stay as they
    // were.
    EXPECT_THROW(lc::writePortSettings(ini, 2, 9600, "192.168.256", ""), lc::UserError);
    EXPECT_EQ(ini.toBytes(), lc::test::settingsFixture("full.INI"));
}

TEST(PortSettings, StoresThroughTheSettingsDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const lc::test::ConfigDirOverride env(dir.path());
    // The file exists only as lower-case label.ini, so the store must write through that name and
    // create no second Label.INI.
    lc::testing::writeFileBytes(dir.filePath(QStringLiteral("label.ini")), lc::test::settingsFixture("full.INI"));

    EXPECT_EQ(lc::loadPortSettings().settings.comNumber, 4);
    lc::storePortSettings(0, 9600, "172.16.8", "");
    EXPECT_EQ(lc::testing::readFileBytes(dir.filePath(QStringLiteral("label.ini"))), lc::test::settingsFixture("full-after-write.INI"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Label.INI"))));
}

TEST(PortSettings, UnreadableFileGivesDefaultsAndSaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const lc::test::ConfigDirOverride env(dir.path());
    // Loading turns the read failure into defaults plus one warning, whereas storing throws.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Label.INI"))); // a directory cannot be read as a file

    const lc::PortSettingsRead read = lc::loadPortSettings();
    EXPECT_EQ(read.settings.comNumber, 1);
    ASSERT_EQ(read.warnings.size(), 1);
    EXPECT_TRUE(read.warnings[0].startsWith(QStringLiteral("File error: ")));
    EXPECT_THROW(lc::storePortSettings(1, 9600, "192.168.1", ""), lc::UserError);
}

TEST(PortSettings, BaudRateIndex)
{
    // Each listed speed maps to its position; anything else, such as 14400, 0, -1 or 230400, maps
    // to 3, the position of 9600.
    const std::pair<std::int32_t, int> cases[] = {
        {1200, 0}, {2400, 1}, {4800, 2}, {9600, 3}, {19200, 4}, {38400, 5}, {57600, 6}, {115200, 7},
        {14400, 3}, {0, 3}, {-1, 3}, {230400, 3},
    };
    for (const auto& [rate, index] : cases) {
        EXPECT_EQ(lc::baudRateIndex(rate), index) << rate;
    }
}

TEST(IpPrefix, Normalizes)
{
    // Three decimal parts of 0..255 are accepted with leading zeros dropped. Nine digits without
    // points read as three groups of three: "192168001" gives 192, 168 and 001, hence 192.168.1,
    // while the ten digits of "1920168001" are refused.
    const std::pair<const char*, std::optional<QByteArray>> cases[] = {
        {"192.168.1", "192.168.1"},
        {"192.168.001", "192.168.1"},
        {"010.000.008", "10.0.8"}, // decimal, never octal
        {" 10.0.8 ", "10.0.8"},
        {"255.255.255", "255.255.255"},
        {"192168001", "192.168.1"}, // the form without points
        {"10 0  1", "10.0.1"},
        {"192.168.256", std::nullopt},
        {"192.168", std::nullopt},
        {"192.168.1.0", std::nullopt},
        {"192..1", std::nullopt},
        {"1a.2.3", std::nullopt},
        {"1234.2.3", std::nullopt},
        {"-1.2.3", std::nullopt},
        {"1920168001", std::nullopt},
        {"1 2.3.4", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(lc::normalizeIpPrefix(text), expected) << text;
    }
}

TEST(SerialDevice, ComNumberToDevice)
{
    // Section and key names match in any case; a missing or empty DeviceN gives /dev/ttyS(N-1), so
    // COM4 gives ttyS3, and a COM number below 1 gives an empty path.
    const IniFile ini = IniFile::fromBytes("[serial PORT]\r\ndevice3=/dev/pts/7\r\nDevice4=\r\n");
    EXPECT_EQ(lc::comDevicePath(ini, 1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(lc::comDevicePath(ini, 3), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(lc::comDevicePath(ini, 4), QStringLiteral("/dev/ttyS3")); // empty: the standard device
    EXPECT_EQ(lc::comDevicePath(ini, 20), QStringLiteral("/dev/ttyS19"));
    EXPECT_EQ(lc::comDevicePath(ini, 0), QString());
    EXPECT_EQ(lc::comDevicePath(ini, -3), QString());
}

TEST(PortChoices, AvailablePortsThenTheNetwork)
{
    const IniFile ini = IniFile::fromBytes("[Serial port]\r\nDevice7=/dev/ttyUSB0\r\n");
    // Decides which paths exist: ttyS1 lists COM2, Device7 names ttyUSB0 for COM7, and ttyS6 is
    // not consulted because Device7 replaces COM7's standard path.
    const auto present = [](const QString& path) {
        return path == QStringLiteral("/dev/ttyS1") || path == QStringLiteral("/dev/ttyUSB0") ||
               path == QStringLiteral("/dev/ttyS6"); // COM7's standard device, shadowed by Device7
    };
    const QList<std::int32_t> choices = lc::portChoices(ini, present);
    EXPECT_EQ(choices, (QList<std::int32_t>{2, 7, 0}));
    // portChoiceIndex gives a number's position in the list, or 0 when it is not listed, as for
    // COM5.
    EXPECT_EQ(lc::portChoiceIndex(choices, 7), 1);
    EXPECT_EQ(lc::portChoiceIndex(choices, 0), 2);
    EXPECT_EQ(lc::portChoiceIndex(choices, 5), 0);

    const QList<std::int32_t> none = lc::portChoices(ini, [](const QString&) { return false; });
    EXPECT_EQ(none, QList<std::int32_t>{0});
    EXPECT_EQ(lc::portChoiceIndex(none, 3), 0);
}

TEST(TellOnce, OnlyTheFirstWarnings)
{
    // Only the first non-empty list passes; an empty list does not use up that turn, and later
    // lists return empty even with new texts.
    lc::TellOnce once;
    EXPECT_TRUE(once.filter({}).isEmpty());
    EXPECT_EQ(once.filter({QStringLiteral("a")}), QStringList{QStringLiteral("a")});
    EXPECT_TRUE(once.filter({QStringLiteral("a")}).isEmpty());
    EXPECT_TRUE(once.filter({QStringLiteral("b")}).isEmpty());
}
