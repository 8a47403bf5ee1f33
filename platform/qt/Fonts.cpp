#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <memory>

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

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// fontconfig's own default language (FC_LANG, else LC_ALL, LC_CTYPE, LANG),
// which Qt adds to the pattern when it looks a family up: QLocale's language
// (LC_NUMERIC before LANG) may be another one.
bool AddDefaultLanguage(FcPattern* pattern) {
    const Pattern defaults(FcPatternCreate());
    if (!defaults)
        return false;
    FcDefaultSubstitute(defaults.get());
    FcChar8* language = nullptr;
    return FcPatternGetString(defaults.get(), FC_LANG, 0, &language) == FcResultMatch &&
           FcPatternAddString(pattern, FC_LANG, language);
}

} // namespace

QString ResolveFontFamily(const QString& family) {
    // fontconfig answers from its index of the installed fonts; QFontInfo
    // would open the face itself (~190 KiB resident that start-up never draws with).
    const Pattern pattern(FcPatternCreate());
    if (!pattern)
        return family;
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(name.constData()));
    AddDefaultLanguage(pattern.get());
    if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return family;
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* resolved = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &resolved) != FcResultMatch)
        return family;
    return QString::fromUtf8(reinterpret_cast<const char*>(resolved));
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
    const QString resolved = ResolveFontFamily(f.family());
    if (!QFontDatabase::writingSystems(resolved).contains(QFontDatabase::Japanese))
        families.front() = resolved;
    families << QStringLiteral("IPAPGothic");
    f.setFamilies(families);
    QApplication::setFont(f);
}
