// The test program's own open(): the dynamic linker binds every library's open() to the
// executable's, so a serial port opened by Qt, by our code or by a test all pass here. Paths that
// are no serial device of the machine go on to the kernel unchanged.
//
// No <fcntl.h> here: it declares (and may define inline) the very functions replaced below.

#include "support/HostDeviceGuard.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <string_view>

namespace lc::testing {

namespace {

// The kernel's character-device majors of the UARTs (minors from 64), USB serial adapters and
// USB modems.
constexpr unsigned kUartMajor = 4;
constexpr unsigned kUartFirstMinor = 64;
constexpr unsigned kUsbSerialMajor = 188;
constexpr unsigned kUsbModemMajor = 166;

bool IsSerialName(std::string_view name)
{
    using namespace std::string_view_literals;
    for (const std::string_view prefix : {"ttyS"sv, "ttyUSB"sv, "ttyACM"sv}) {
        if (name.size() > prefix.size() && name.starts_with(prefix) &&
            std::all_of(name.begin() + prefix.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return true;
        }
    }
    return false;
}

bool IsSerialDeviceNode(int directory, const char* path)
{
    struct stat status {};
    if (::fstatat(directory, path, &status, 0) != 0 || !S_ISCHR(status.st_mode)) {
        return false;
    }
    const unsigned kind = major(status.st_rdev);
    return (kind == kUartMajor && minor(status.st_rdev) >= kUartFirstMinor) || kind == kUsbSerialMajor ||
           kind == kUsbModemMajor;
}

bool TakesMode(int flags)
{
    return (flags & kOpenCreate) != 0 || (flags & kOpenTmpFileBit) != 0;
}

int OpenChecked(int directory, const char* path, int flags, unsigned mode)
{
    if (path != nullptr && IsHostSerialDevice(path, directory)) {
        HostSerialDeviceRefused(path);
        errno = EACCES;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_openat, directory, path, flags, mode));
}

} // namespace

bool IsHostSerialDevice(const char* path, int directory)
{
    const std::string_view whole(path);
    const std::size_t slash = whole.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? whole : whole.substr(slash + 1);
    if (name.starts_with("LCK..") && IsSerialName(name.substr(5))) {
        return true; // the lock that a serial port takes before it opens the device
    }
    // By its name, or by the device it leads to (a link such as /dev/serial/by-id/...).
    return (whole.starts_with("/dev/") && IsSerialName(name)) || IsSerialDeviceNode(directory, path);
}

void ArmHostDeviceGuard() {}

} // namespace lc::testing

#define LC_MODE_ARGUMENT(flags, last)                                                                                  \
    unsigned mode = 0;                                                                                                 \
    if (lc::testing::TakesMode(flags)) {                                                                               \
        va_list arguments;                                                                                             \
        va_start(arguments, last);                                                                                     \
        mode = va_arg(arguments, unsigned);                                                                            \
        va_end(arguments);                                                                                             \
    }

extern "C" {

int open(const char* path, int flags, ...)
{
    LC_MODE_ARGUMENT(flags, flags)
    return lc::testing::OpenChecked(lc::testing::kAtCurrentDirectory, path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    LC_MODE_ARGUMENT(flags, flags)
    return lc::testing::OpenChecked(lc::testing::kAtCurrentDirectory, path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...)
{
    LC_MODE_ARGUMENT(flags, flags)
    return lc::testing::OpenChecked(directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...)
{
    LC_MODE_ARGUMENT(flags, flags)
    return lc::testing::OpenChecked(directory, path, flags, mode);
}

// What callers built with _FORTIFY_SOURCE call when they pass no mode.
int __open_2(const char* path, int flags)
{
    return lc::testing::OpenChecked(lc::testing::kAtCurrentDirectory, path, flags, 0);
}

int __open64_2(const char* path, int flags)
{
    return lc::testing::OpenChecked(lc::testing::kAtCurrentDirectory, path, flags, 0);
}

int __openat_2(int directory, const char* path, int flags)
{
    return lc::testing::OpenChecked(directory, path, flags, 0);
}

int __openat64_2(int directory, const char* path, int flags)
{
    return lc::testing::OpenChecked(directory, path, flags, 0);
}

} // extern "C"
