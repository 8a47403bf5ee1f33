// The toolkit's floor: a bare frameless tool window of the gadget's default
// size, painted in one colour. bench/startup.sh measures the gadget against it.
// With --label it also draws a short text, which costs the font set-up any
// window showing text pays.

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstring>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool label)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), label_(label) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(62, 59);
        move(200, 100);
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
    const bool label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    BareWindow w(label);
    w.show();
    return app.exec();
}
