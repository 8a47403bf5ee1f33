#include "app/Dialogs.h"

#include <QMessageBox>
#include <cstdio>

namespace {

MessageResponder responder;

} // namespace

const QString kAppTitle = QStringLiteral("Qorva");

void SetMessageResponder(MessageResponder r) {
    responder = std::move(r);
}

void ShowMessage(const QString& text) {
    if (responder) {
        responder(MessageKind::Plain, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok);
    box.exec();
}

void ShowError(const QString& text) {
    // Errors also go to the error stream, where a session log keeps them.
    std::fprintf(stderr, "qorva: %s\n", text.toLocal8Bit().constData());
    if (responder) {
        responder(MessageKind::Error, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, kAppTitle, text, QMessageBox::Ok);
    box.exec();
}

bool AskYesNo(QWidget* owner, const QString& text) {
    if (responder)
        return responder(MessageKind::Question, text);
    QMessageBox box(QMessageBox::Information, kAppTitle, text, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
