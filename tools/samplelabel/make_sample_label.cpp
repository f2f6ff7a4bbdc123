// Writes a sample label into the folder given (SampleLabels.h): "every-element.eti" and its logo, the
// label that scripts/screenshot-labelcraft.sh shows; given a number of elements as well,
// "elements-N.eti" and its three pictures, the mixed label of N elements that the benchmarks open.

#include "samplelabel/SampleLabels.h"
#include "shared/core/UserError.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_sample_label FOLDER [ELEMENTS]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const int count = argc == 3 ? std::atoi(argv[2]) : 0;
    if (argc == 3 && (count < 1 || count > 1'000'000)) {
        std::fprintf(stderr, "the number of elements is 1 to 1000000\n");
        return 2;
    }
    try {
        if (count > 0) {
            lc::samples::WriteMixedLabel(folder, count);
        } else {
            lc::samples::WriteEveryElementLabel(folder);
        }
    } catch (const lc::UserError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
