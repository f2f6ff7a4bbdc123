// An upload of a 4 KB label form through the send dialog to the simulated scale over UDP on
// 127.0.0.1, with the dialog's pauses set to 0. Each iteration also sends the same datagrams as a
// bare ping-pong (untimed), so the run reports the dialog's time per frame against the bare round
// trip measured beside it: ratio_to_bare.
#include "support/BenchHarness.h"
#include "link/BareUdpRoundTrip.h"
#include "peers/TestLinkPolicy.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/send/SendZukUpload.h"
#include "shared/settings/SettingsLocation.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "shared/widgets/TSendZUKForm.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace lc;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// 4 KB of EPL: a text line per row, the variable definitions among them.
QByteArray fourKilobyteForm()
{
    QByteArray form = "\r\nN\r\nq400\r\n";
    for (int row = 0; form.size() < 4096 - 40; ++row) {
        form += (row % 5 == 0 ? "V" : "A") + QByteArray::number(row % 100).rightJustified(2, '0') +
                ",10,0,1,1,1,N,\"\xD6\xE5\xED\xE0 row\"\r\n";
    }
    return form.leftJustified(4094, ' ') + "\r\n";
}

void BM_SendDialogUpload(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv(kConfigDirVariable, QFile::encodeName(dir.path()));
    writeFile(dir.filePath(QStringLiteral("Label.INI")), "[Serial port]\r\nCom number=0\r\n");
    BaseName = dir.filePath(QStringLiteral("bench"));
    PrinterType = ptDatecsLP50M;
    CodeTableText = "1";
    writeFile(BaseName + QStringLiteral(".elf"), fourKilobyteForm());
    writeFile(BaseName + QStringLiteral(".ele"), "P1\r\n");

    testing::ScriptedPrompts prompts; // the long form's question is answered Yes
    UploadRequest request;
    request.BaseName = BaseName;
    request.CodeTableText = CodeTableText;
    const std::optional<UploadQueue> upload = BuildLabelUpload(request, prompts);
    bench::BareUdpRoundTrip bare(bench::transferFrames(upload->Messages));

    sim::SimulatedScale scale;
    LinkPolicy policy = sim::testPolicy(LinkWindow::SendZuk);
    policy.timings.pauseAfterOpen = 0;
    policy.timings.readyPause = 0;
    policy.timings.replyTimeout = 2000;
    policy.ports.remote = scale.port();
    TSendZUKForm form(policy, nullptr);
    form.setPrompts(&prompts);
    form.connection().setPortLookup([](QByteArrayView, std::uint16_t) { return std::uint16_t(0); });
    form.LinkPanel->NDCombo->setEditText(scale.address().toString());
    form.PrepareExecute(PrinterType, '1', true);
    form.show();

    QEventLoop loop;
    TransferOutcome outcome = TransferOutcome::Ready;
    QObject::connect(&form.link(), &ScaleLink::transferEnded, &loop, [&](TransferOutcome o) {
        outcome = o;
        loop.quit();
    });
    std::int64_t frames = 0;
    double bareSeconds = 0;
    double dialogSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer dialogClock;
        dialogClock.start();
        form.SendBtnClick();
        loop.exec();
        // What the end of the upload leaves for the window (the gauge hidden, the buttons enabled
        // again, their repaint) is the dialog's work, done on its clock rather than inside the
        // baseline's round trips that follow.
        QCoreApplication::processEvents();
        dialogSeconds += double(dialogClock.nsecsElapsed()) / 1e9;
        if (outcome != TransferOutcome::Ready) {
            state.SkipWithError("upload failed");
            break;
        }
        frames += bare.frames();
        state.PauseTiming();
        scale.core().clearRecords();
        prompts.log.clear();
        QElapsedTimer clock;
        clock.start();
        bare.run();
        bareSeconds += double(clock.nsecsElapsed()) / 1e9;
        state.ResumeTiming();
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bare_us_per_frame"] = frames > 0 ? bareSeconds * 1e6 / double(frames) : 0.0;
    // The same frames on both sides, so the ratio of the times is that of the times per frame.
    state.counters["ratio_to_bare"] = bareSeconds > 0 ? dialogSeconds / bareSeconds : 0.0;
}

} // namespace

BENCHMARK(BM_SendDialogUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return lc::bench::runBenchmarks<QApplication>(argc, argv);
}
