#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

void InstallFontSubstitutes() {
    // Liberation Sans has Arial's metrics, close to Tahoma's at small sizes;
    // IPA P Gothic is the proportional Gothic that MS UI Gothic is.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("MS UI Gothic"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                QStringLiteral("Noto Sans CJK JP")});
}

void PreferProportionalJapanese() {
    QFont f = QApplication::font();
    QStringList families = f.families();
    if (families.isEmpty())
        families << f.family();
    // The family the desktop's name stands for ("Sans Serif" is an alias):
    // an alias ahead of the Gothic let Latin, Cyrillic and Greek fall through
    // to the Gothic, whose Cyrillic letters stand full-width apart. Not where
    // it is a Japanese face (a Japanese locale's fixed-pitch Gothic), which
    // would take the Japanese text from the proportional one.
    const QString resolved = QFontInfo(f).family();
    if (!QFontDatabase::writingSystems(resolved).contains(QFontDatabase::Japanese))
        families.front() = resolved;
    families << QStringLiteral("IPAPGothic");
    f.setFamilies(families);
    QApplication::setFont(f);
}
