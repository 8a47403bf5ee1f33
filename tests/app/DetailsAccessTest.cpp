// The details window for a person who reads it through a screen reader or
// moves with the keyboard, in the language the run expects (EXPECTED_TEXTS):
// captions before values and named with them, the picture named for what it
// shows, Tab through the parts, Escape; the system's palette and font; and
// the window wholly on a small screen at twice the scale, resizable.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "AppFixture.h"
#include "app/MoonDetailsWindow.h"
#include "app/Translations.h"

// Failures show the texts themselves.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

bool Japanese() {
    const char* e = std::getenv("EXPECTED_TEXTS");
    return !e || std::string(e) != "en";
}

QString Text(const char* japanese, const char* english) {
    return QString::fromUtf8(Japanese() ? japanese : english);
}

class InstalledTranslations : public ::testing::Environment {
public:
    void SetUp() override {
        // The built-in translations; no folder has files.
        const QString shown = InstallTranslations(*qApp, QStringLiteral("/nonexistent"));
        ASSERT_EQ(shown, Japanese() ? QStringLiteral("ja") : QStringLiteral("en"));
    }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new InstalledTranslations);

// Every accessible element under iface, depth first in the order assistive
// technology reads them.
void Walk(QAccessibleInterface* iface, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            Walk(child, visit);
}

class DetailsAccess : public AppFixture {
protected:
    // With a place (Tokyo), so the sky's rows are there.
    MoonDetailsWindow* Open() {
        if (!window) {
            WriteIni("Qorva=0.3\r\nLatitude=35.68\r\nLongitude=139.69\r\n");
            Start();
        }
        window->Actions().details->trigger();
        MoonDetailsWindow* d = window->Details();
        EXPECT_NE(d, nullptr);
        return d;
    }
};

// 2020-12-17 12:00 in Japan: age 2.45; the rows are read caption first,
// and each value's name carries its caption.
TEST_F(DetailsAccess, ValuesAreReadAfterTheirCaptionsAndNamedWithThem) {
    MoonDetailsWindow* d = Open();
    ASSERT_NE(d, nullptr);
    QStringList read;
    QAccessibleInterface* ageValue = nullptr;
    Walk(QAccessible::queryAccessibleInterface(d), [&](QAccessibleInterface* i) {
        const QString name = i->text(QAccessible::Name);
        read << name;
        if (name == Text("月齢: 2.45", "Age: 2.45"))
            ageValue = i;
    });
    const QString caption = Text("月齢", "Age");
    const qsizetype captionAt = read.indexOf(caption);
    const qsizetype valueAt = read.indexOf(Text("月齢: 2.45", "Age: 2.45"));
    ASSERT_GE(captionAt, 0) << read.join(QLatin1Char('|')).toStdString();
    ASSERT_GE(valueAt, 0) << read.join(QLatin1Char('|')).toStdString();
    EXPECT_LT(captionAt, valueAt);
    // The caption is the value's label for assistive technology too.
    ASSERT_NE(ageValue, nullptr);
    bool labelled = false;
    for (const auto& [other, relation] : ageValue->relations(QAccessible::Label))
        labelled |= other->text(QAccessible::Name) == caption;
    EXPECT_TRUE(labelled);
    for (const char* other : {"月相: ", "輝面比: "}) {
        const QString prefix =
            Japanese()
                ? QString::fromUtf8(other)
                : QString::fromUtf8(std::string(other) == "月相: " ? "Phase: " : "Illuminated: ");
        EXPECT_TRUE(std::any_of(read.begin(), read.end(), [&](const QString& n) {
            return n.startsWith(prefix);
        })) << prefix.toStdString();
    }
    // The Moon's picture says what it shows.
    const QString picture = d->Sky()->PictureLabel()->accessibleName();
    EXPECT_TRUE(picture.startsWith(
        Text("月の絵: 上弦前の月、輝面比", "Picture of the Moon: Waxing crescent, ")))
        << picture.toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(d)->text(QAccessible::Name),
              Text("月の情報", "Moon details"));
}

// Tab goes from the age through the values in reading order, every stop
// named; Escape closes the window from wherever the focus is.
TEST_F(DetailsAccess, TabThroughThePartsAndEscapeCloses) {
    MoonDetailsWindow* d = Open();
    ASSERT_NE(d, nullptr);
    QApplication::setActiveWindow(d);
    QWidget* first = nullptr;
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text() == d->AgeText() && l->focusPolicy() != Qt::NoFocus)
            first = l;
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), first);
    QStringList stops;
    for (int i = 0; i < 8; ++i) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << i;
        stops << name;
        QTest::keyClick(w, Qt::Key_Tab);
    }
    const QStringList captions =
        Japanese() ? QStringList{"月齢", "月相", "輝面比", "場所", "今日", "明日", "現在", "距離"}
                   : QStringList{"Age",   "Phase",    "Illuminated", "Place",
                                 "Today", "Tomorrow", "Now",         "Distance"};
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(stops[i].startsWith(captions[i] + QLatin1Char(':')))
            << i << ": " << stops.join(QLatin1Char('|')).toStdString();

    // On to the month: the calendar takes the focus, every stop named.
    bool calendar = false;
    for (int i = 0; i < 30 && !calendar; ++i) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
            << w->metaObject()->className();
        calendar = d->Calendar()->isAncestorOf(w);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    EXPECT_TRUE(calendar);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
}

// The gadget paints in its own colours and font; the window takes the
// system's.
TEST_F(DetailsAccess, TheSystemsPaletteAndFont) {
    WriteIni("Qorva=0.3\r\nFormColor=255\r\nTimeColor=65280\r\n");
    Start();
    MoonDetailsWindow* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->palette(), QApplication::palette(d));
    EXPECT_EQ(d->font(), QApplication::font(d));
    EXPECT_NE(window->font(), QApplication::font(d)); // the gadget's own differs
}

// The window lies wholly on the gadget's screen, frame and all, and can be
// made smaller: its content scrolls.
TEST_F(DetailsAccess, WhollyOnTheScreenAndResizable) {
    MoonDetailsWindow* d = Open();
    ASSERT_NE(d, nullptr);
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(d->frameGeometry()))
        << d->frameGeometry().x() << "," << d->frameGeometry().y() << " "
        << d->frameGeometry().width() << "x" << d->frameGeometry().height() << " on "
        << area.width() << "x" << area.height();
    const QSize small(area.width() / 2, area.height() / 2);
    d->resize(small);
    EXPECT_EQ(d->size(), small);
    EXPECT_TRUE(d->Scroller()->widget()->height() > d->Scroller()->viewport()->height() ||
                d->Scroller()->widget()->width() > d->Scroller()->viewport()->width());
}

} // namespace
