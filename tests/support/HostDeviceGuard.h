#pragma once

// Every test program refuses to open a serial device of the machine it runs on (/dev/ttyS*,
// /dev/ttyUSB*, /dev/ttyACM*, under any name that leads there, and their lock files): whatever is
// attached would get the test's bytes, and another program holding the port would fail the test
// for a fault the program does not have. The test that asked fails, naming the device; windows
// that open their port on start get a pseudo-terminal of the test or a port that names none.

namespace lc::testing {

// Linux's open flags that decide whether open() takes a mode; <fcntl.h> cannot be included where
// open() itself is replaced, so test_main checks them against it.
inline constexpr int kOpenCreate = 0100;
inline constexpr int kOpenTmpFileBit = 020000000;
inline constexpr int kAtCurrentDirectory = -100;

// True for a path (relative to the directory's descriptor) that reaches a serial device of the
// machine or its lock file.
bool IsHostSerialDevice(const char* path, int directory = kAtCurrentDirectory);

// Called by the replaced open() for each refused path; test_main reports it as a test failure.
void HostSerialDeviceRefused(const char* path);

// Pulls the replaced open() into every test program that links the shared main.
void ArmHostDeviceGuard();

} // namespace lc::testing
