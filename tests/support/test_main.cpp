// One main for every test program: widget tests need an application object, and every test runs
// without a display, away from the machine's serial devices and on the loopback network.
#include "support/HostDeviceGuard.h"
#include "support/HostNetworkGuard.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <fcntl.h>

static_assert(O_CREAT == lc::testing::kOpenCreate);
static_assert((O_TMPFILE & lc::testing::kOpenTmpFileBit) != 0);
static_assert(AT_FDCWD == lc::testing::kAtCurrentDirectory);

namespace lc::testing {

void HostSerialDeviceRefused(const char* path)
{
    ADD_FAILURE() << "The test reached " << path
                  << ", a serial device of this machine or its lock. Give the window a pseudo-terminal of the "
                     "test, or a Label.INI whose [Serial port] DeviceN names no device.";
}

void HostNetworkRefused(const char* call, const char* address)
{
    ADD_FAILURE() << "The test tried to " << call << " " << address
                  << ", an address beyond the loopback network. Give the window a link policy of the test "
                     "(sim::testPolicy, or a sim::TestLinkPolicies for the programs' own windows), and the peer "
                     "127.0.0.1.";
}

} // namespace lc::testing

int main(int argc, char* argv[])
{
    lc::testing::ArmHostDeviceGuard();
    lc::testing::ArmHostNetworkGuard();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("LC_FIXTURES")) {
        qputenv("LC_FIXTURES", LC_FIXTURES_DIR);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
