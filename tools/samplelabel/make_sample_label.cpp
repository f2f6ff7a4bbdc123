// Writes a sample label into the folder given (SampleLabels.h): "every-element.eti" and its logo, the
// label that scripts/screenshot-labelcraft.sh shows; given a number of elements as well,
// "elements-N.eti" and its three pictures, the mixed label of N elements that the benchmarks open.

#include "samplelabel/SampleLabels.h"
#include "shared/core/UserError.h"

#include <QDir>
#include <QGuiApplication>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

constexpr long long kMostElements = 1'000'000;

int usage()
{
    std::fprintf(stderr, "usage: make_sample_label FOLDER [ELEMENTS]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3) {
        return usage();
    }
    long long count = 0;
    if (argc == 3) {
        // Only the number itself: no sign of plus, no spaces, nothing after it.
        const char* const end = argv[2] + std::strlen(argv[2]);
        const std::from_chars_result read = std::from_chars(argv[2], end, count);
        if (read.ec == std::errc::invalid_argument || read.ptr != end) {
            return usage();
        }
        if (read.ec != std::errc{} || count < 1 || count > kMostElements) {
            std::fprintf(stderr, "the number of elements is 1 to 1000000\n");
            return 2;
        }
    }
    // The pictures' texts need a GUI application's fonts, but the tool shows no window: it runs on
    // Qt's offscreen platform whatever display the session has, or none.
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char* qtArguments[] = {argv[0], platformOption, offscreen, nullptr};
    int qtArgumentCount = 3;
    const QGuiApplication app(qtArgumentCount, qtArguments);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    try {
        if (count > 0) {
            lc::samples::WriteMixedLabel(folder, int(count));
        } else {
            lc::samples::WriteEveryElementLabel(folder);
        }
    } catch (const lc::UserError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
