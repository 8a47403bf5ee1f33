// Placeholder until the gadget window exists.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Qorva: the gadget window is not built yet.");
    label.show();
    return app.exec();
}
