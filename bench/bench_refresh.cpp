// The minute refresh of the main window: moon age, picture, label, hint and
// tray picture, with the window's settings file asking for an 80-pixel moon;
// and a minute's refresh with the details window open.

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/Dialogs.h"
#include "app/MoonWindow.h"
#include "base/Text.h"
#include "clock/WallClock.h"
#include "settings/GadgetSettings.h"

namespace {

// A fixed evening (2020-12-26 20:00 Japan time, 11:00 UTC), so every run
// draws the same waxing gibbous moon.
Instant FixedEvening() {
    return 1608980400;
}

// The evening clock moved on a minute at a time, so that each refresh is a
// new minute's and nothing it computes can be reused from the one before.
Instant minutesOn = 0;
Instant EveningMinutes() {
    return FixedEvening() + 60 * minutesOn;
}

// The window keeps its settings file beside the executable path it is given:
// a private folder keeps the run from touching anything else.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorva-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Gadget {
    TempFolder folder;
    std::unique_ptr<MoonWindow> window;

    explicit Gadget(int moonHeight) {
        GadgetSettings s = GadgetSettings::Defaults();
        s.moonHeight = moonHeight;
        SaveSettings((folder.Path() / "qorva.ini").string(), s);
        window = std::make_unique<MoonWindow>((folder.Path() / "qorva").string());
        if (window->StartFailed()) {
            std::fprintf(stderr, "bench_refresh: the main window did not start\n");
            std::exit(1);
        }
    }
};

// Each refresh a new minute's: within a minute the gadget reuses the Moon
// it made.
void BM_RefreshMoon(benchmark::State& state) {
    Gadget g(static_cast<int>(state.range(0)));
    SetInstantSource(&EveningMinutes);
    for (auto _ : state) {
        ++minutesOn;
        g.window->Refresh();
    }
    SetInstantSource(&FixedEvening);
}
BENCHMARK(BM_RefreshMoon)->Arg(80)->Unit(benchmark::kMicrosecond);

// The same refresh on a shown window, including the repaint it asks for.
void BM_RefreshMoonPainted(benchmark::State& state) {
    Gadget g(static_cast<int>(state.range(0)));
    g.window->show();
    QCoreApplication::processEvents();
    SetInstantSource(&EveningMinutes);
    for (auto _ : state) {
        ++minutesOn;
        g.window->Refresh();
        QCoreApplication::processEvents();
    }
    SetInstantSource(&FixedEvening);
}
BENCHMARK(BM_RefreshMoonPainted)->Arg(80)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// A minute's refresh while the details window is open: the gadget, the tray
// picture, the details figures, the calendar, the coming events and the sky
// from the place (the time zone's, Tokyo), with the repaints they cause.
// CPU of all threads.
void BM_MinuteWithDetailsOpen(benchmark::State& state) {
    Gadget g(40);
    SetInstantSource(&EveningMinutes);
    g.window->show();
    g.window->OpenDetailsWindow();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        ++minutesOn;
        g.window->Refresh();
        QCoreApplication::processEvents();
    }
    SetInstantSource(&FixedEvening);
}
BENCHMARK(BM_MinuteWithDetailsOpen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The offscreen platform warns about every raise and size hint; only real
// trouble is worth printing between the figures.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The time zone whose place the sky is computed for.
    qputenv("TZ", "Asia/Tokyo");
#ifdef QORVA_BENCH_SCALE
    // The desktop at a whole scale: pictures and panel drawn as blocks.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(QORVA_BENCH_SCALE));
#else
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
#endif
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // A box would wait for a click that never comes.
    SetMessageResponder([](MessageKind, const QString& text) {
        std::fprintf(stderr, "bench_refresh: %s\n", text.toLocal8Bit().constData());
        return false;
    });
    SetInstantSource(&FixedEvening);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
