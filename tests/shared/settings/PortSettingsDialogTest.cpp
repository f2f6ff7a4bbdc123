/*
 * Drives the port settings dialog TFormComport as real widgets, finding its combo boxes, line edit
 * and buttons by object name. It checks what the dialog shows and what it leaves in the globals
 * ComNumber, BaudRate and IPMask. The fixture points the settings directory at a temporary one
 * whose Label.INI maps each COM number to a file in that directory, so plugIn() decides which
 * ports appear by creating those files. SetUp resets the globals, which the dialog reads and
 * writes directly.
 */
#include "shared/globals/ProgramGlobals.h"
#include "shared/settings/SettingsTestSupport.h"
#include "shared/widgets/PortSettingsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace lc;

namespace {

// A settings directory whose Label.INI names a device file in the directory for every COM number,
// so that the test decides which ports exist.
class PortDialogTest : public ::testing::Test {
protected:
    // Writes Device1..Device20 under [Serial port] and a [Vendor] section that the port code does
    // not own, and keeps the exact bytes in m_labelIni so tests can compare the file byte for byte
    // afterwards.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QByteArray ini = "; shop settings\r\n[Serial port]\r\nCom number=1\r\nBaudRate=9600\r\n";
        for (int n = 1; n <= 20; ++n) {
            ini += "Device" + QByteArray::number(n) + '=' + QFile::encodeName(device(n)) + "\r\n";
        }
        ini += "[Vendor]\r\nKeep=this\r\n";
        m_labelIni = ini;
        lc::testing::writeFileBytes(labelIniPath(), ini);
        // The globals are shared by every test, so each test starts from COM1, 9600 and 192.168.1.
        lc::ComNumber = 1;
        lc::BaudRate = 9600;
        lc::IPMask = "192.168.1";
    }

    QString device(int n) const { return m_dir.filePath(QStringLiteral("tty%1").arg(n)); }
    QString labelIniPath() const { return m_dir.filePath(QStringLiteral("Label.INI")); }

    // An empty file at a device path is enough for that COM number to be listed.
    void plugIn(std::initializer_list<int> ports)
    {
        for (const int n : ports) {
            lc::testing::writeFileBytes(device(n), {});
        }
    }

    // Records a test failure when no child has that object name, and then returns null.
    template <typename T>
    static T* child(const QDialog& dialog, const char* name)
    {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static QStringList items(const QComboBox& box)
    {
        QStringList texts;
        for (int i = 0; i < box.count(); ++i) {
            texts.append(box.itemText(i));
        }
        return texts;
    }

    QTemporaryDir m_dir;
    // Declared after m_dir so it is built from an existing path and destroyed first, restoring the
    // variable before the directory is removed.
    lc::test::ConfigDirOverride m_env{m_dir.path()};
    QByteArray m_labelIni;
};

} // namespace

TEST_F(PortDialogTest, NetworkModeIsKept)
{
    plugIn({2, 5});
    // ComNumber 0 is the network, listed last as "Ethernet".
    lc::ComNumber = 0;
    TFormComport dialog;
    dialog.show();

    auto* ports = child<QComboBox>(dialog, "COMNoBox");
    EXPECT_EQ(items(*ports), (QStringList{QStringLiteral("COM2"), QStringLiteral("COM5"), QStringLiteral("Ethernet")}));
    EXPECT_EQ(ports->currentText(), QStringLiteral("Ethernet"));

    child<QPushButton>(dialog, "BitBtn1")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(lc::ComNumber, 0);
}

TEST_F(PortDialogTest, ShowsAndTakesTheSettings)
{
    plugIn({1, 3});
    lc::ComNumber = 3;
    lc::BaudRate = 14400;
    lc::IPMask = "10.0.5";
    TFormComport dialog;
    dialog.show();

    EXPECT_EQ(child<QComboBox>(dialog, "COMNoBox")->currentText(), QStringLiteral("COM3"));
    EXPECT_EQ(child<QComboBox>(dialog, "BaudrateBox")->currentIndex(), 3); // 14400 is not offered
    auto* ip = child<QLineEdit>(dialog, "IpEnter");
    EXPECT_EQ(ip->text(), QStringLiteral("10.0.5.xxx"));

    // "016" must be read as decimal 16 and stored without the leading zero.
    ip->setText(QStringLiteral("172.016.8"));
    // Index 7 of the speed list is 115200.
    child<QComboBox>(dialog, "BaudrateBox")->setCurrentIndex(7);
    child<QPushButton>(dialog, "BitBtn1")->click();
    EXPECT_EQ(lc::ComNumber, 3);
    EXPECT_EQ(lc::BaudRate, 115200);
    EXPECT_EQ(lc::IPMask, "172.16.8");

    // Storing them changes exactly the Label.INI keys of the port settings.
    ASSERT_TRUE(TFormComport::SETCOMPROPERTIES(lc::ComNumber, lc::BaudRate, lc::IPMask, {}));
    // The expected file is the original with only the two serial values changed and a new
    // [Ethernet] section appended; the empty file type adds no [TEXTFile] Type key.
    QByteArray expected = m_labelIni;
    expected.replace("Com number=1\r\nBaudRate=9600\r\n", "Com number=3\r\nBaudRate=115200\r\n");
    expected.append("[Ethernet]\r\nIPMask=172.16.8\r\n");
    EXPECT_EQ(lc::testing::readFileBytes(labelIniPath()), expected);
}

TEST_F(PortDialogTest, UnknownPortAndSpeedBecomeTheFirstPortAnd9600)
{
    plugIn({4, 9});
    // COM6 is not plugged in and 14400 is not offered, so the dialog falls back to the first
    // listed port and to 9600, and OK stores those.
    lc::ComNumber = 6;
    lc::BaudRate = 14400;
    TFormComport dialog;
    dialog.show();
    EXPECT_EQ(child<QComboBox>(dialog, "COMNoBox")->currentText(), QStringLiteral("COM4"));
    child<QPushButton>(dialog, "BitBtn1")->click();
    EXPECT_EQ(lc::ComNumber, 4);
    EXPECT_EQ(lc::BaudRate, 9600);
}

TEST_F(PortDialogTest, OkWithoutSerialPortsChoosesTheNetwork)
{
    // No device file exists, so only Ethernet is listed and OK turns COM1 into 0.
    lc::ComNumber = 1;
    TFormComport dialog;
    dialog.show();
    EXPECT_EQ(items(*child<QComboBox>(dialog, "COMNoBox")), QStringList{QStringLiteral("Ethernet")});
    child<QPushButton>(dialog, "BitBtn1")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(lc::ComNumber, 0);
}

TEST_F(PortDialogTest, RefusesAnOctetAbove255)
{
    plugIn({1});
    TFormComport dialog;
    dialog.show();
    auto* ok = child<QPushButton>(dialog, "BitBtn1");
    auto* ip = child<QLineEdit>(dialog, "IpEnter");

    // Each bad prefix disables OK, a click on the disabled button does not accept the dialog, and
    // IPMask keeps its SetUp value.
    for (const char* bad : {"300.168.1", "192.168.256", "192..1"}) {
        ip->setText(QString::fromLatin1(bad));
        EXPECT_FALSE(ok->isEnabled()) << bad;
        ok->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << bad;
    }
    EXPECT_EQ(lc::IPMask, "192.168.1");

    // 255 is the largest octet accepted.
    ip->setText(QStringLiteral("192.168.255"));
    EXPECT_TRUE(ok->isEnabled());
}

TEST_F(PortDialogTest, CancelChangesNothing)
{
    plugIn({1, 2});
    lc::ComNumber = 1;
    TFormComport dialog;
    dialog.show();
    child<QComboBox>(dialog, "COMNoBox")->setCurrentIndex(1);
    child<QLineEdit>(dialog, "IpEnter")->setText(QStringLiteral("10.1.1"));
    // BitBtn2 cancels: the edits to port and prefix reach neither the globals nor Label.INI.
    child<QPushButton>(dialog, "BitBtn2")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(lc::ComNumber, 1);
    EXPECT_EQ(lc::IPMask, "192.168.1");
    EXPECT_EQ(lc::testing::readFileBytes(labelIniPath()), m_labelIni);
}

TEST_F(PortDialogTest, GetComPropertiesTellsOfBadValuesOnce)
{
    lc::testing::writeFileBytes(labelIniPath(), "[Serial port]\r\nCom number=x\r\nBaudRate=19200\r\n[TEXTFile]\r\nType=Own\r\n");
    // Counts visible message boxes among the top-level widgets, since the call returns while its
    // warning stays open.
    const auto openBoxes = [] {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            count += qobject_cast<QMessageBox*>(w) != nullptr && w->isVisible() ? 1 : 0;
        }
        return count;
    };

    std::int32_t com = -1;
    std::int32_t baud = -1;
    QByteArray fileType;
    QByteArray ipMask;
    // The bad Com number gives the default 1, while BaudRate and Type are taken from the file;
    // with no [Ethernet] section the prefix is the default.
    TFormComport::GETCOMPROPERTIES(com, baud, fileType, ipMask);
    EXPECT_EQ(com, 1);
    EXPECT_EQ(baud, 19200);
    EXPECT_EQ(fileType, "Own");
    EXPECT_EQ(ipMask, "192.168.1");
    EXPECT_EQ(openBoxes(), 1);

    // The same bad value again must not open a second box.
    TFormComport::GETCOMPROPERTIES(com, baud, fileType, ipMask);
    EXPECT_EQ(openBoxes(), 1);
    // Closes the boxes so they do not outlive this test.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            box->close();
        }
    }
}
