#include "app/Language.h"

#include <QLocale>
#include <QString>
#include <QStringList>

bool UseJapanese() {
    return UseJapaneseFor(QLocale::system());
}

bool UseJapaneseFor(const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty())
        return locale.language() == QLocale::Japanese || locale.language() == QLocale::C;
    const QString& first = languages.constFirst();
    // The program's own texts are Japanese: a user who chose no language
    // (the C locale) gets them as they are.
    if (first == u"C" || first == u"POSIX")
        return true;
    return QLocale(first).language() == QLocale::Japanese;
}
