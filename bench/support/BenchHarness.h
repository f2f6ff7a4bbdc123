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

// Runs the state's iterations: each calls `prepare` untimed, then times `measured` and `bare` in
// turn, so that both see the same machine; reports both as reportAgainstBare does.
template <typename Unit, typename Prepare, typename Measured, typename Bare>
void timeAgainstBare(benchmark::State& state, const char* measuredName, Prepare prepare, Measured measured,
                     const char* bareName, Bare bare)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration measuredTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        prepare();
        const auto t0 = Clock::now();
        measured();
        const auto t1 = Clock::now();
        bare();
        const auto t2 = Clock::now();
        measuredTime += t1 - t0;
        bareTime += t2 - t1;
    }
    reportAgainstBare<Unit>(state, measuredName, measuredTime, bareName, bareTime);
}

// Benchmarks draw offscreen unless QT_QPA_PLATFORM says otherwise.
inline void UseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Runs the benchmarks the command line names inside the Qt application they need
// (UseOffscreenUnlessSet); an argument it does not know ends the program with 1.
template <typename Application>
int runBenchmarks(int argc, char** argv)
{
    UseOffscreenUnlessSet();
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
