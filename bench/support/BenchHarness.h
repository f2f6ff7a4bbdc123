#pragma once

// What every benchmark program shares: its main, and the figures of a measurement taken against a
// bare baseline in the same run.
#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <chrono>

namespace lc::bench {

// The measured side's and the bare side's time per iteration in Unit (std::milli, std::micro), under
// their names, and "ratio", the first over the second: the figure a speed target is set against.
template <typename Unit>
void reportAgainstBare(benchmark::State& state, const char* measuredName, std::chrono::steady_clock::duration measured,
                       const char* bareName, std::chrono::steady_clock::duration bare)
{
    const double n = static_cast<double>(state.iterations());
    state.counters[measuredName] = std::chrono::duration<double, Unit>(measured).count() / n;
    state.counters[bareName] = std::chrono::duration<double, Unit>(bare).count() / n;
    state.counters["ratio"] = static_cast<double>(measured.count()) / static_cast<double>(bare.count());
}

// Runs the benchmarks the command line names inside the Qt application they need, offscreen unless
// QT_QPA_PLATFORM says otherwise; an argument it does not know ends the program with 1.
template <typename Application>
int runBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace lc::bench
