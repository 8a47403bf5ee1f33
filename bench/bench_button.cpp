// The owner-drawn button: composing a 100 x 22 face with its caption (fill,
// edge, text measured and drawn), and the widget's whole paint (background
// capture, face, copy to the window), on the offscreen platform.

#include <QApplication>
#include <QFont>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

#include "ui/ShadedButton.h"
#include "ui/ShadedButtonFace.h"
#include "ui/ShadedButtonText.h"

namespace {

QFont ButtonFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    return f;
}

const char16_t* const kCaptions[] = {u"", u"Cancel", u"キャンセル"};

// Fill, edge, caption: what one paint composes.
void BM_ButtonFace(benchmark::State& state) {
    ShadedButtonLook look;
    look.Caption = kCaptions[state.range(0)];
    Bitmap back(100, 22), face(100, 22);
    const QFont font = ButtonFont();
    for (auto _ : state) {
        QtButtonText text(font);
        ShadedButtonFace(look, back, face, text).Compose(ButtonState::Normal);
        benchmark::DoNotOptimize(face.Bits());
    }
}
BENCHMARK(BM_ButtonFace)->ArgName("caption")->DenseRange(0, 2);

// The pressed face of a transparent button: background copy and sunken edge.
void BM_ButtonFaceTransparentDown(benchmark::State& state) {
    ShadedButtonLook look;
    look.Caption = u"Cancel";
    look.Transparent = 1;
    Bitmap back(100, 22), face(100, 22);
    const QFont font = ButtonFont();
    for (auto _ : state) {
        QtButtonText text(font);
        ShadedButtonFace(look, back, face, text).Compose(ButtonState::Down);
        benchmark::DoNotOptimize(face.Bits());
    }
}
BENCHMARK(BM_ButtonFaceTransparentDown);

// The widget's paint event, through to the window's backing store.
void BM_ButtonPaint(benchmark::State& state) {
    QWidget window;
    window.setFont(ButtonFont());
    window.resize(200, 60);
    auto* button = new ShadedButton(&window);
    button->move(10, 10);
    button->SetCaption(QStringLiteral("Cancel"));
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        button->repaint();
}
BENCHMARK(BM_ButtonPaint);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
