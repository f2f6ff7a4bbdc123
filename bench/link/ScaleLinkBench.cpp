// A transfer of 1,000 frames to the simulated scale over UDP on 127.0.0.1, through the engine and,
// for comparison, as a bare QUdpSocket ping-pong of the same datagrams to the same scale. The
// difference per frame is what the engine costs.
#include "support/BenchHarness.h"
#include "link/BareUdpRoundTrip.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "shared/link/ScaleLink.h"
#include "shared/link/UdpTransport.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

using namespace lc;

namespace {

constexpr int kFrames = 1000;

// 1,000 image writes of 16 bytes, as the send dialog queues a logo.
QByteArray messages()
{
    QByteArray queue;
    for (int i = 0; i < kFrames; ++i) {
        queue += sim::memoryWriteMessage('G', 0, static_cast<std::uint16_t>(i * 16), QByteArray(16, char('A' + i % 26)));
    }
    return queue;
}

LinkPolicy benchPolicy()
{
    LinkPolicy policy = sim::testPolicy(LinkWindow::SendZuk);
    policy.timings.pauseAfterOpen = 0;
    policy.timings.readyPause = 0;
    policy.timings.replyTimeout = 2000;
    return policy;
}

void BM_EngineTransfer(benchmark::State& state)
{
    const LinkPolicy policy = benchPolicy();
    sim::SimulatedScale scale;
    ScaleLink link(policy);
    UdpTransport udp(policy.ports.bindAddress);
    udp.bindLocalPort(0);
    udp.setRemoteHost(scale.address().toString());
    udp.setRemotePort(scale.port());
    link.setTransport(&udp);
    const QByteArray queue = messages();
    QEventLoop loop;
    TransferOutcome outcome = TransferOutcome::Ready;
    QObject::connect(&link, &ScaleLink::transferEnded, &loop, [&](TransferOutcome o) {
        outcome = o;
        loop.quit();
    });
    std::int64_t frames = 0;
    for (auto _ : state) {
        link.startTransfer(queue, false);
        loop.exec();
        if (outcome != TransferOutcome::Ready) {
            state.SkipWithError("transfer failed");
            break;
        }
        frames += kFrames + 3; // the wrapper's three frames go too
        state.PauseTiming();
        scale.core().clearRecords();
        state.ResumeTiming();
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BareUdpPingPong(benchmark::State& state)
{
    bench::BareUdpRoundTrip bare(bench::transferFrames(messages()));
    std::int64_t sent = 0;
    for (auto _ : state) {
        bare.run();
        sent += bare.frames();
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_BareUdpPingPong)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineTransfer)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return lc::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
