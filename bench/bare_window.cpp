// The toolkit's floor: a bare frameless tool window of the gadget's default
// size, painted in one colour. bench/startup.sh measures the gadget against it.
// With --label it also draws a short text, which costs the font set-up any
// window showing text pays; --at X Y places it (default 200 100, where the
// gadget starts), so several can be on the screen side by side.
//
//   qorva_bare_window [--label] [--at X Y]

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow(bool label, QPoint at)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), label_(label) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(62, 59);
        move(at);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x00, 0x4E, 0x98));
        if (label_) {
            QFont f(QStringLiteral("Tahoma"));
            f.setPixelSize(11);
            p.setFont(f);
            p.setPen(QColor(0xEC, 0xE9, 0xD8));
            p.drawText(17, 55, QStringLiteral("12.34"));
        }
    }

private:
    bool label_;
};

} // namespace

int main(int argc, char** argv) {
    // Device pixels, as the gadget uses.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    bool label = false;
    QPoint at(200, 100);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--label") == 0) {
            label = true;
        } else if (std::strcmp(argv[i], "--at") == 0 && i + 2 < argc) {
            at = QPoint(std::atoi(argv[i + 1]), std::atoi(argv[i + 2]));
            i += 2;
        } else {
            std::fprintf(stderr, "usage: qorva_bare_window [--label] [--at X Y]\n");
            return 2;
        }
    }
    BareWindow w(label, at);
    w.show();
    return app.exec();
}
