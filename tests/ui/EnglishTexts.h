#pragma once
// The program's English texts for the dialogs' tests, loaded from the build's
// translation (QORVA_QM_DIR), installed while this lives.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

class English {
public:
    English() {
        const QByteArray folder = qgetenv("QORVA_QM_DIR");
        loaded_ = !folder.isEmpty() &&
                  translator_.load(QStringLiteral("qorva_en"), QString::fromLocal8Bit(folder)) &&
                  QCoreApplication::installTranslator(&translator_);
    }
    ~English() { QCoreApplication::removeTranslator(&translator_); }
    English(const English&) = delete;
    English& operator=(const English&) = delete;
    bool Loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};
