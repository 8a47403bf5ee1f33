#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QFont>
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
    families << QStringLiteral("IPAPGothic");
    f.setFamilies(families);
    QApplication::setFont(f);
}
