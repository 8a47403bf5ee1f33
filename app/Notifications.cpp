/*
 * Turns due moon notices into translated desktop notifications with a phase picture, keeps the
 * notify submenu's checks in step with the Notify setting, and writes a year of events to a
 * calendar file. Watch hooks a MinuteClock so each minute or clock jump runs Check. Check reads
 * the settings, parses the picks and refreshes place_, which the scheduler's two source lambdas
 * read, then sends each notice the scheduler returns. Each menu pick rewrites the setting through
 * the caller's setNotify, and UpdateMenu then re-reads it. WindowLanguage supplies the text, time
 * and number formats used by both the notices and the exported calendar.
 */
#include "app/Notifications.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <cmath>
#include <cstdio>

#include "app/Dialogs.h"
#include "app/EventTexts.h"
#include "app/LocalFormats.h"
#include "app/MoonLayout.h"
#include "app/ObserverPlace.h"
#include "base/AtomicFile.h"
#include "base/FileError.h"
#include "base/Text.h"
#include "clock/MinuteClock.h"
#include "clock/WallClock.h"
#include "gfx/Bitmap.h"
#include "moon/MoonAge.h"
#include "moon/MoonDrawing.h"
#include "platform/qt/ImageView.h"

namespace {

constexpr char kContext[] = "Notifications";
constexpr int kIconRadius = 31; // a 64-pixel picture
// Counts no leap day: 365 * 86400 = 31,536,000 seconds.
constexpr std::int64_t kYearSeconds = 365LL * 86400;

// The argument is the Japanese source text, looked up under kContext; QCoreApplication::translate
// returns it unchanged when no translation is loaded.
QString Tr(const char* japanese) {
    return QCoreApplication::translate(kContext, japanese);
}

QString FromUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

// Passes the current instant along with t, so the result depends on when it is called as well as
// on t.
QString PeopleTime(std::int64_t t) {
    return ShortLocalDateTime(t, NowInstant());
}

// The phase picture of the instant, its background transparent.
QImage PictureAt(std::int64_t t, const GadgetSettings& settings) {
    // Used as a colour key: the picture is drawn on this background, then every pixel exactly
    // equal to it is cleared to 0 (fully transparent), so a moon colour equal to the key would be
    // cleared too.
    constexpr Color kKey = 0xFF00FF;
    Bitmap b(2 * kIconRadius + 2, 2 * kIconRadius + 2);
    PictureColors colors = MoonPictureColors(settings);
    colors.background = kKey;
    DrawPhasePicture(b, MoonStateAtInstant(t), kIconRadius, colors, ViewOf(settings));
    // ARGB32 stores one QRgb word per pixel and has an alpha channel, which the loop below relies
    // on.
    QImage icon = ImageView(b).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQColor(kKey).rgb();
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return icon;
}

// Drops the place's source; none when the settings hold no valid place and the time zone gives
// none.
std::optional<sky::Place> PlaceOf(const GadgetSettings& settings) {
    if (const std::optional<ObserverPlace> p = ChooseObserverPlace(settings, &SystemTimeZonePlace))
        return p->place;
    return std::nullopt;
}

// The menu's items and the names each stands for.
struct Pick {
    const char* caption;
    std::vector<std::string_view> names;
};
// Captions stay untranslated source text here and are passed through Tr when the menu is built;
// the array order is the menu order.
const Pick kPicks[] = {
    {QT_TRANSLATE_NOOP("Notifications", "満月(&F)"), {kNotifyFullMoon}},
    {QT_TRANSLATE_NOOP("Notifications", "新月(&N)"), {kNotifyNewMoon}},
    {QT_TRANSLATE_NOOP("Notifications", "上弦と下弦(&Q)"),
     {kNotifyFirstQuarter, kNotifyLastQuarter}},
    {QT_TRANSLATE_NOOP("Notifications", "スーパームーン(&S)"), {kNotifySupermoon}},
    {QT_TRANSLATE_NOOP("Notifications", "この場所から見える月食(&E)"), {kNotifyLunarEclipse}},
    {QT_TRANSLATE_NOOP("Notifications", "この場所から見える日食(&O)"), {kNotifySolarEclipse}},
    {QT_TRANSLATE_NOOP("Notifications", "月の出(&R)"), {kNotifyMoonrise}},
};

std::string Utf8(const std::u16string& s) {
    return QString::fromStdU16String(s).toStdString();
}

} // namespace

// The text callback translates under the context each EventTexts carries, not kContext, so names
// from other contexts still find their translations. None of the lambdas captures anything, so the
// returned value can outlive this call freely.
PeopleLanguage WindowLanguage() {
    PeopleLanguage l;
    l.text = [](const EventTexts& t) {
        return QCoreApplication::translate(std::string(t.context).c_str(),
                                           std::string(t.japanese).c_str())
            .toStdString();
    };
    l.time = [](std::int64_t t) { return PeopleTime(t).toStdString(); };
    l.kilometres = [](double km) { return WholeKilometres(km).toStdString(); };
    l.solarSeen = [](const sky::LocalSolarEclipse& seen) {
        return SolarSeenText(seen, PeopleTime).toStdString();
    };
    return l;
}

// The event name and time are computed for every kind, even where unused. For a perigee, the
// summary is the event's name and the body is its time, a newline, then the distance line.
NoticeTexts TextsOf(const Notice& n) {
    const PeopleLanguage language = WindowLanguage();
    const QString name = FromUtf8(language.text(EventNameTexts(n.event)));
    const QString when = PeopleTime(n.event.unixSeconds);
    switch (n.kind) {
    case NoticeKind::Supermoon:
        return {FromUtf8(SupermoonText(language)),
                when + '\n' + FromUtf8(DistanceLine(n.event.distanceKm, language))};
    case NoticeKind::Perigee:
    case NoticeKind::Apogee:
        return {name, when + '\n' + FromUtf8(DistanceLine(n.event.distanceKm, language))};
    case NoticeKind::EclipseSoon:
        // %1 becomes the event's name; the body lists the eclipse stages and has no time line.
        return {Tr(QT_TRANSLATE_NOOP("Notifications", "1時間後に%1が始まります")).arg(name),
                FromUtf8(EclipseStageLines(n.event.eclipse, language))};
    case NoticeKind::LunarEclipse:
        return {name, FromUtf8(EclipseStageLines(n.event.eclipse, language))};
    case NoticeKind::SolarEclipseSoon:
    case NoticeKind::SolarEclipse: {
        // What the place sees, and never without the warning.
        QString body;
        // Without seenFrom, the body is only the safety text.
        if (n.event.seenFrom)
            body = SolarSeenText(*n.event.seenFrom, PeopleTime) + '\n';
        body += SolarSafetyText();
        return {n.kind == NoticeKind::SolarEclipseSoon
                    ? Tr(QT_TRANSLATE_NOOP("Notifications", "1時間後にこの場所で日食が始まります"))
                    : Tr(QT_TRANSLATE_NOOP("Notifications", "この場所で日食が始まります")),
                body};
    }
    case NoticeKind::Moonrise:
        // The direction comes from the notice's own azimuthDegrees, turned into a compass name.
        return {Tr(QT_TRANSLATE_NOOP("Notifications", "月の出")),
                when + '\n' +
                    Tr(QT_TRANSLATE_NOOP("Notifications", "%1から昇ります"))
                        .arg(CompassName(n.azimuthDegrees))};
    // Any other kind gets the event's name and its time.
    default:
        return {name, when};
    }
}

// Uses PlaceOf(settings), not the place callback the Notifications object may hold; with no place,
// nullopt goes to EventsBetween.
std::string YearCalendar(std::int64_t now, const GadgetSettings& settings) {
    const std::vector<sky::MoonEvent> events =
        sky::EventsBetween(now, now + kYearSeconds, PlaceOf(settings));
    return FormatCalendar(CalendarEntriesFor(events, WindowLanguage()), now);
}

Notifications::Notifications(QObject* owner, const std::string& settingsFile,
                             std::function<const GadgetSettings&()> settings,
                             std::function<std::optional<sky::Place>()> place)
    : owner_(owner), settings_(std::move(settings)), placeNow_(std::move(place)),
      record_(settingsFile, StateHome()), notifier_(owner) {
    // Both lambdas read place_ at call time, so sources see the place stored by the latest Check
    // and an empty place before the first one.
    scheduler_ = std::make_unique<NoticeScheduler>(
        [this](std::int64_t from, std::int64_t to) { return SkyEventSource(place_)(from, to); },
        [this](std::int64_t from, std::int64_t to) { return SkyRiseSource(place_)(from, to); },
        record_);
}

Notifications::~Notifications() = default;

// Each handler's previous value is kept and called first, so earlier subscribers still run and
// Check sees their effects; every call to Watch wraps once more.
void Notifications::Watch(MinuteClock& clock) {
    for (std::function<void()>* handler : {&clock.OnMinuteChanged, &clock.OnClockJumped}) {
        // Copied before the assignment below, because the new lambda replaces *handler; referring
        // to *handler inside it would call itself.
        std::function<void()> before = *handler;
        *handler = [this, before] {
            if (before)
                before();
            Check();
        };
    }
}

void Notifications::Check() {
    const GadgetSettings& settings = settings_();
    const NotifyPicks picks = ParseNotifyPicks(Utf8(settings.notify.value_or(u"")));
    // With no picks, neither the place nor the scheduler is consulted.
    if (!picks.Any())
        return;
    // Must precede scheduler_->Check, whose sources read place_.
    place_ = placeNow_ ? placeNow_() : PlaceOf(settings);
    for (const Notice& n : scheduler_->Check(NowInstant(), picks)) {
        const NoticeTexts texts = TextsOf(n);
        // Drawn for the event's instant, not for now.
        const QImage picture = PictureAt(n.event.unixSeconds, settings);
        if (OnTold)
            OnTold(n, texts, picture);
        notifier_.Send(texts.summary, texts.body, picture);
    }
    // Taken once, after every notice is sent; control characters are escaped so the message cannot
    // disturb the terminal.
    if (const std::string problem = scheduler_->TakeRecordProblem(); !problem.empty())
        std::fprintf(stderr, "qorva: %s\n", EscapeControls(problem).c_str());
}

void Notifications::AddToMenu(QMenu* menu, std::function<void(const std::u16string&)> setNotify) {
    QMenu* sub = menu->addMenu(Tr(QT_TRANSLATE_NOOP("Notifications", "お知らせ(&N)")));
    for (const Pick& p : kPicks) {
        QAction* a = sub->addAction(Tr(p.caption));
        a->setCheckable(true);
        items_.push_back({a, p.names});
        // Copied so the lambda keeps its own list rather than referring to the Pick.
        const std::vector<std::string_view> names = p.names;
        // owner_ is the connection's context, so the connection ends when owner_ is destroyed.
        QObject::connect(a, &QAction::triggered, owner_, [this, names, setNotify](bool on) {
            // Starts from the setting as it is now. Toggling the quarters item adds or removes
            // both quarter names together.
            std::string value = Utf8(settings_().notify.value_or(u""));
            for (const std::string_view name : names)
                value = WithNotifyName(value, name, on);
            setNotify(QString::fromStdString(value).toStdU16String());
            // Re-reads settings_(), so the checks show whatever setNotify left in the settings.
            UpdateMenu();
        });
    }
    export_ =
        menu->addAction(Tr(QT_TRANSLATE_NOOP("Notifications", "カレンダーに書き出す(&C)...")));
    QObject::connect(export_, &QAction::triggered, owner_, [this] { ExportCalendar(); });
    UpdateMenu();
}

// An item is checked when any of its names is in the setting; the quarters item shows checked with
// only one quarter on.
void Notifications::UpdateMenu() {
    const std::string value = Utf8(settings_().notify.value_or(u""));
    for (const Item& item : items_) {
        bool on = false;
        for (const std::string_view name : item.names)
            on = on || HasNotifyName(value, name);
        item.action->setChecked(on);
    }
}

void Notifications::ExportCalendar() {
    const QString chosen = QFileDialog::getSaveFileName(
        DialogParent(), Tr(QT_TRANSLATE_NOOP("Notifications", "カレンダーに書き出す")),
        QDir::home().filePath(QStringLiteral("qorva-moon.ics")),
        Tr(QT_TRANSLATE_NOOP("Notifications", "iCalendar ファイル (*.ics)")), nullptr,
        QFileDialog::DontUseNativeDialog);
    // An empty result means the dialog was cancelled; nothing is written.
    if (chosen.isEmpty())
        return;
    // QFile::encodeName gives the file system's local 8-bit form, so non-ASCII paths open.
    const std::string path = QFile::encodeName(chosen).toStdString();
    try {
        // The calendar is computed before any write begins; only FileError is caught and shown,
        // and any other exception propagates.
        WriteFileAtomically(path, YearCalendar(NowInstant(), settings_()));
    } catch (const FileError& e) {
        ShowError(Tr(QT_TRANSLATE_NOOP("Notifications", "カレンダーを書き出せませんでした。")) +
                  u'\n' + QString::fromUtf8(e.what()));
    }
}
