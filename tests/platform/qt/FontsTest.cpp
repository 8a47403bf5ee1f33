// The windows' font outside a Japanese locale (the tests' C locale): the
// desktop's family first, the proportional Gothic after it for Japanese.
// Every script the desktop's family writes keeps it; Cyrillic once fell
// through to the Gothic's full-width letters, as wide apart as
// "В о з р а с т", because the desktop's family was an alias.

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

#include "platform/qt/Fonts.h"

namespace {

TEST(Fonts, OtherScriptsKeepTheDesktopsFamilyAndJapaneseTakesTheGothic) {
    const QFont before = QApplication::font();
    QFont desktop(QFontInfo(before).family());
    desktop.setPointSizeF(before.pointSizeF());
    QFont gothic(QStringLiteral("IPAPGothic"));
    gothic.setPointSizeF(before.pointSizeF());
    ASSERT_EQ(QFontInfo(gothic).family(), QStringLiteral("IPAPGothic"))
        << "the Gothic is installed";

    PreferProportionalJapanese();
    const QFont after = QApplication::font();
    QApplication::setFont(before);

    for (const char* text : {"Возраст Луны", "Σελήνη", "Moon age 15.34"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(QFontMetrics(after).horizontalAdvance(QString::fromUtf8(text)),
                  QFontMetrics(desktop).horizontalAdvance(QString::fromUtf8(text)));
    }
    // The desktop's family has no kana or kanji.
    const QString japanese = QStringLiteral("月齢 これからの出来事");
    EXPECT_EQ(QFontMetrics(after).horizontalAdvance(japanese),
              QFontMetrics(gothic).horizontalAdvance(japanese));
}

// The Chinese and Korean translations are drawn, not shown as empty boxes:
// the Japanese Gothic has neither the simplified characters ("龄", "级")
// nor Hangul.
TEST(Fonts, TheChineseAndKoreanTextsHaveAFace) {
    for (const auto& [system, text] : {std::pair{QFontDatabase::SimplifiedChinese, "月龄 超级月亮"},
                                       std::pair{QFontDatabase::Korean, "월령 슈퍼문"}}) {
        SCOPED_TRACE(text);
        const QStringList families = QFontDatabase::families(system);
        ASSERT_FALSE(families.isEmpty());
        bool drawn = false;
        for (const QString& family : families) {
            const QFontMetrics m{QFont(family)};
            const QString s = QString::fromUtf8(text);
            drawn = drawn || std::all_of(s.begin(), s.end(), [&](QChar c) { return m.inFont(c); });
        }
        EXPECT_TRUE(drawn);
    }
}

// The alias resolved through fontconfig names the family Qt itself draws
// with, in the language each run has (fontconfig reads it once per process
// from FC_LANG, LC_ALL, LC_CTYPE or LANG, so CMake runs this once for each):
// Japanese turns "Sans Serif" to a Gothic, named in Japanese.
TEST(FontsAgreement, TheAliasResolvesToTheFamilyQtDrawsWith) {
    const QFont desktop = QApplication::font();
    for (const QString& alias : {desktop.family(), QStringLiteral("Sans Serif"),
                                 QStringLiteral("sans-serif"), QStringLiteral("Serif")}) {
        SCOPED_TRACE(alias.toStdString());
        QFont f(alias);
        f.setPointSizeF(desktop.pointSizeF());
        EXPECT_EQ(ResolveFontFamily(alias), QFontInfo(f).family());
    }
}

} // namespace
