#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <iterator>

#include "app/AppPaths.h"
#include "app/EventCalendar.h"
#include "app/EventOutput.h"
#include "app/EventTexts.h"
#include "app/MoonSnapshot.h"
#include "app/SkyReport.h"
#include "app/Translations.h"
#include "base/ExecutablePath.h"
#include "base/Product.h"
#include "base/Text.h"
#include "clock/WallClock.h"
#include "moon/MoonAge.h"
#include "moon/MoonDrawing.h"
#include "sky/Events.h"
#include "sky/RiseTransitSet.h"
#include "sky/TimeScales.h"
#include "sky/TimeZonePlace.h"

namespace {

constexpr char kTryHelp[] = "Try 'qorva --help'.\n";

constexpr char kHelp[] =
    R"(Usage: qorva [--age [--at TIME] [--format waybar] [--place LAT,LON]
              | --phases [--from TIME] [--count N]
              | --events [--from TIME] [--count N] [--place LAT,LON] [--format ics]
              | --sky [--at TIME] [--place LAT,LON]] [--json]

Without options Qorva starts the gadget, a small window showing the Moon. The
options below print their answer and exit; they need no display.

  --age         The Moon's age now, on one line: the age in days with two
                decimals (as the gadget shows it), the phase's name and the lit
                part of the disc in per cent, e.g.
                  8.20 上弦の月 50%
  --at TIME     The age (or the sky) at TIME instead of now.
  --format waybar
                With --age: one JSON line for a waybar custom module: "text"
                (the age), "alt" and "class" (the phase key), "percentage" (lit
                per cent) and "tooltip" (the name, the next principal phase and
                how long until it, and moonrise and moonset when the place is
                known).
  --phases      The next principal phases, one a line: the local date and
                time in the locale's short format, a fixed key (new-moon,
                first-quarter, full-moon, last-quarter) and the name, e.g.
                  12/24 10:28 full-moon 満月
  --events      The next phases, perigees, apogees and lunar eclipses in time
                order, one a line: the time (for an eclipse its greatest
                eclipse), a fixed key (the phases' keys, perigee, apogee,
                lunar-eclipse), the name and details: distance=KM (Earth's
                centre to the Moon's, on full moons, perigees and apogees),
                supermoon=true|false (a full moon under 360000 km), and on
                eclipses kind=penumbral|partial|total, the minutes of each of
                its phases (penumbral=, partial=, total=) and visible=true|false
                (the Moon above the horizon at the place at greatest eclipse,
                when the place is known).
  --format ics  With --events: an iCalendar file (RFC 5545) for calendar
                programs, one event each with its time in UTC, its name and
                its details, e.g. qorva --events --count 50 --format ics >
                moon.ics, then import moon.ics in the calendar program.
  --from TIME   The phases or events after TIME instead of after now.
  --count N     How many, 1 to 10000 (default 4 phases, 8 events).
  --json        The same as JSON: for --age one object, for --phases and
                --events a list of objects. Fields: "time" (ISO 8601 with the
                UTC offset), "age" (as shown), "phase" (new-moon,
                waxing-crescent, first-quarter, waxing-gibbous, full-moon,
                waning-gibbous, last-quarter, waning-crescent), "name",
                "illumination" (0 to 1) and "principal" (true around new moon,
                the quarters and full moon, when the gadget's picture turns
                white); a phase has "time", "phase" and "name"; an event has
                "time", "event", "name", and as above "distance", "supermoon",
                "kind", "duration" ({"penumbral", "partial", "total"} in
                minutes) and "visible".
  --sky         The Moon from your place: the next moonrise, transit (when it
                stands highest, due south or north) and moonset in local time,
                where it is now (altitude and compass direction) and its
                distance. With --json one object: "time", "place"
                ({"latitude", "longitude", "source": option, settings or
                time-zone}, or null), "altitude" and "azimuth" (degrees, from
                north through east), "distance" (km, centre to centre),
                "rise", "transit", "set" (ISO 8601 with the UTC offset, null
                when there is none within 35 days).
  --place LAT,LON
                The place for --sky, --events and the waybar line in decimal
                degrees, north and east positive, e.g. 35.68,139.69 or
                -33.87,151.21. Without it the place from the options (Latitude
                and Longitude in the settings file), else the time zone's
                (approximate: its main city).
  --instance NAME
                Start a gadget with a settings file (NAME.ini), an autostart
                entry and a lock of its own; NAME is 1 to 64 letters, digits,
                - and _, not starting with -. With the options above it picks
                the settings file whose place they take.
  -h, --help    Show this text.
  -v, --version Show the version.

TIME is an ISO 8601 date or date and time in the years 0000 to 9999:
2026-12-24, 2026-12-24T21:30, 2026-12-24T21:30:00+09:00 or 2026-12-24T12:30:00Z.
Without Z or an offset it is local time; a date alone is the first instant of
that day (its midnight, or the moment the clock jumps where it skips midnight).
In JSON each phase has one time to the second: --from that time lists the next
one. Where the local offset is not whole minutes or lies beyond +-23:59, JSON
times are in UTC with Z. Times hold to about a minute in the years 1600 to
2500; outside, a note on stderr says by how much deltaT may move them.

Texts are in the gadget's language: Japanese under a Japanese or the C locale,
else the translation for the locale, English when there is none (LC_ALL,
LC_MESSAGES, LANG; the list in LANGUAGE first unless the locale is C). Dates,
times and numbers follow the locale. Output is UTF-8.

Exit status: 0 done, 1 the output could not be written, 2 a bad option or value.
)";

// Options the toolkit takes for itself, and whether each takes a value.
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"widgetcount", false},
};

const ToolkitOption* FindToolkitOption(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-')
        return nullptr;
    // The toolkit reads "-name" and "--name" alike.
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    for (const ToolkitOption& o : kToolkitOptions)
        if (o.name == arg)
            return &o;
    return nullptr;
}

// A toolkit option among the command line's own: the toolkit reads it only
// when the gadget starts, so it is named rather than called unknown. Values
// of the command line's own options are skipped: "--from -display" is a bad
// time, not a stray option.
std::optional<std::string> StrayToolkitOption(const QStringList& arguments) {
    std::vector<std::string> args;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        args.push_back(arguments[i].toStdString());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--")
            break;
        if (arg == "--at" || arg == "-at" || arg == "--from" || arg == "-from" ||
            arg == "--count" || arg == "-count") {
            ++i;
            continue;
        }
        const ToolkitOption* o = FindToolkitOption(arg);
        if (!o)
            continue;
        // Toolkit options alone, the last without its value ("qorva -session").
        std::vector<std::string_view> completed(args.begin(), args.end());
        completed.push_back("value");
        if (o->takesValue && i + 1 == args.size() && StartsGadget(completed))
            return arg +
                   " is missing its value (an option of the toolkit, for starting the gadget)";
        return arg + " is an option of the toolkit, for starting the gadget: give it alone or " +
               "with other toolkit options, not with --age, --phases or the others";
    }
    return std::nullopt;
}

std::string AgeText(double age) {
    const std::u16string text = FormatAge(age);
    return std::string(text.begin(), text.end()); // digits and a full stop
}

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The time as the output writes it; empty for a year it cannot write, which
// ProcessCommandLine refuses before anything is formatted.
std::string TimeText(std::int64_t t, const LocalOffsetFunction& localOffset) {
    return FormatIsoTime(t, localOffset(t)).value_or(std::string());
}

bool Writable(std::int64_t t, const LocalOffsetFunction& localOffset) {
    return FormatIsoTime(t, localOffset(t)).has_value();
}

// Times in a list are in order: the first and the last bound the years.
std::optional<std::string> UnwritableSpan(std::int64_t first, std::int64_t last, int count,
                                          const char* what, const std::string& givenTime,
                                          bool timeGiven, const LocalOffsetFunction& localOffset) {
    // The first may leave the years either way: before 0000 only in the
    // local time west of UTC, after 9999 when --from is late in 9999.
    if (!Writable(first, localOffset))
        return (timeGiven ? std::string("--from:") : "--" + std::string(what) + ":") + " the " +
               what + " after" + givenTime +
               (first < 0 ? " fall before the year 0000" : " fall after the year 9999");
    if (!Writable(last, localOffset))
        return "--count: " + std::to_string(count) + " " + what + " after" + givenTime +
               " run past the year 9999";
    return std::nullopt;
}

QJsonObject PhaseObject(const sky::PrincipalPhase& p, const LocalOffsetFunction& localOffset) {
    const std::int64_t t = p.unixSeconds;
    const MoonPhase phase = PhaseOfQuarter(p.quarter);
    QJsonObject o;
    o.insert(QStringLiteral("time"), Q(TimeText(t, localOffset)));
    o.insert(QStringLiteral("phase"), Q(PhaseKey(phase)));
    o.insert(QStringLiteral("name"), PhaseName(phase));
    return o;
}

// A string as the toolkit writes it in JSON, quotes included.
void AppendJsonString(std::string& out, const QString& text) {
    const QByteArray bytes = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    out.append(bytes.constData() + 1, static_cast<std::size_t>(bytes.size()) - 2); // without [ ]
}

void AppendJson(std::string& out, const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Bool:
        out += v.toBool() ? "true" : "false";
        return;
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (!std::isfinite(d)) {
            out += "null"; // as the toolkit writes it
            return;
        }
        // Fixed notation with the fewest digits that read back as d.
        char digits[400];
        const auto end = std::to_chars(digits, digits + sizeof digits, d, std::chars_format::fixed);
        out.append(digits, end.ptr);
        return;
    }
    case QJsonValue::String:
        AppendJsonString(out, v.toString());
        return;
    case QJsonValue::Array: {
        out += '[';
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (i > 0)
                out += ',';
            AppendJson(out, a[i]);
        }
        out += ']';
        return;
    }
    case QJsonValue::Object: {
        out += '{';
        const QJsonObject o = v.toObject();
        bool first = true;
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            AppendJsonString(out, it.key());
            out += ':';
            AppendJson(out, it.value());
        }
        out += '}';
        return;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    out += "null";
}

// Arguments quoted in a message may hold anything: control characters are
// shown escaped, so none can steer the terminal.
std::string Printable(const std::string& text) {
    return EscapeControls(text);
}

CommandLineResult Usage(const std::string& message) {
    return {kExitUsage, {}, "qorva: " + Printable(message) + "\n" + kTryHelp};
}

// The one value of an option that must not be given twice; nothing when it
// is not given.
Parsed<std::optional<std::string>> SingleValue(const QCommandLineParser& parser,
                                               const QString& name) {
    const QStringList values = parser.values(name);
    if (values.size() > 1)
        return Parsed<std::optional<std::string>>::Failure("--" + name.toStdString() +
                                                           " is given more than once");
    if (values.isEmpty())
        return Parsed<std::optional<std::string>>::Ok(std::nullopt);
    return Parsed<std::optional<std::string>>::Ok(values.constFirst().toStdString());
}

// The place --place gives, else the default one (asked only then: it reads
// files); a failure names a bad value.
Parsed<std::optional<ObserverPlace>> ChosenPlace(const QCommandLineParser& parser,
                                                 const CommandLineContext& context) {
    using Result = Parsed<std::optional<ObserverPlace>>;
    const Parsed<std::optional<std::string>> placeText =
        SingleValue(parser, QStringLiteral("place"));
    if (!placeText)
        return Result::Failure(placeText.Reason());
    if (placeText.Value()) {
        const Parsed<sky::Place> given = sky::ParsePlace(*placeText.Value());
        if (!given)
            return Result::Failure("--place: " + given.Reason());
        return Result::Ok(ObserverPlace{given.Value(), PlaceSource::Option});
    }
    return Result::Ok(context.defaultPlace ? context.defaultPlace() : std::nullopt);
}

// One line for the error stream when a time falls outside the years whose
// times are known to the minute: how far deltaT may move them, for the
// farthest of them; empty otherwise.
std::string UncertainTimesNote(std::initializer_list<std::optional<double>> times) {
    double worst = -1.0;
    for (const std::optional<double>& t : times) {
        if (!t)
            continue;
        const double year = sky::DecimalYear(*t);
        if (year < sky::kKnownSkyFirstYear || year >= sky::kKnownSkyEndYear)
            worst = std::max(worst, sky::DeltaTUncertainty(year));
    }
    if (worst < 0.0)
        return {};
    const int minutes = static_cast<int>(std::max(1.0, std::round(worst / 60.0)));
    //: %n the minutes deltaT may move the times by (a lower bound after 2500).
    return "qorva: " +
           Utf8(QCoreApplication::translate(
               "CommandLine",
               "1600年より前と2500年より後の時刻は、地球の自転の遅れ（ΔT）が確かでないため、"
               "少なくとも%n分ずれることがあります",
               nullptr, minutes)) +
           "\n";
}

CommandLineResult SkyCommand(const QCommandLineParser& parser, bool json,
                             const CommandLineContext& context) {
    const Parsed<std::optional<std::string>> timeValue = SingleValue(parser, QStringLiteral("at"));
    if (!timeValue)
        return Usage(timeValue.Reason());
    const std::optional<std::string>& timeText = timeValue.Value();
    std::int64_t instant = context.now;
    if (timeText) {
        const Parsed<TimeWithOffset> parsed = ParseIsoTime(*timeText, context.localOffset);
        if (!parsed)
            return Usage("--at: " + parsed.Reason());
        instant = parsed.Value().unixSeconds;
    }
    const Parsed<std::optional<ObserverPlace>> chosen = ChosenPlace(parser, context);
    if (!chosen)
        return Usage(chosen.Reason());
    const std::optional<ObserverPlace>& observer = chosen.Value();
    if (!Writable(instant, context.localOffset))
        return Usage(std::string(timeText ? "--at: \"" + *timeText + "\"" : "--sky: now") +
                     " falls outside the years 0000 to 9999 in the local time zone");
    const SkyReport report = SkyReportAt(instant, observer);
    for (const std::optional<double>& t :
         {report.events.rise, report.events.transit, report.events.set})
        if (t && !Writable(std::llround(*t), context.localOffset))
            return Usage("--at: the Moon's next rise, transit or set falls after the year 9999");
    return {0,
            json ? FormatSkyJson(report, context.localOffset)
                 : FormatSkyText(report, {context.localOffset, context.now, context.locale}),
            UncertainTimesNote({static_cast<double>(instant), report.events.rise,
                                report.events.transit, report.events.set})};
}

} // namespace

std::string JsonText(const QJsonValue& value) {
    std::string out;
    AppendJson(out, value);
    return out + "\n";
}

bool StartsGadget(const std::vector<std::string_view>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const ToolkitOption* o = FindToolkitOption(arguments[i]);
        if (!o)
            return false;
        if (o->takesValue && ++i == arguments.size())
            return false;
    }
    return true;
}

AgeReport AgeReportAt(std::int64_t unixSeconds) {
    // One time argument for everything, the gadget's own: the phase is a
    // principal one exactly when the gadget draws its picture white.
    const MoonSnapshot moon = MoonSnapshotAt(unixSeconds);
    AgeReport r;
    r.unixSeconds = unixSeconds;
    r.age = moon.state.age;
    r.principal = moon.state.principalPhase;
    r.phase = moon.phase;
    r.illumination = moon.litFraction;
    return r;
}

std::string FormatAgeLine(const AgeReport& report) {
    char percent[16];
    std::snprintf(percent, sizeof percent, " %ld%%\n", std::lround(report.illumination * 100.0));
    return AgeText(report.age) + " " + Utf8(PhaseName(report.phase)) + percent;
}

std::string FormatAgeJson(const AgeReport& report, const LocalOffsetFunction& localOffset) {
    // The age exactly as the line shows it.
    const std::string age = AgeText(report.age);
    double shown = 0.0;
    std::from_chars(age.data(), age.data() + age.size(), shown);
    QJsonObject o;
    o.insert(QStringLiteral("time"), Q(TimeText(report.unixSeconds, localOffset)));
    o.insert(QStringLiteral("age"), shown);
    o.insert(QStringLiteral("phase"), Q(PhaseKey(report.phase)));
    o.insert(QStringLiteral("name"), PhaseName(report.phase));
    o.insert(QStringLiteral("illumination"), std::round(report.illumination * 1e4) / 1e4);
    o.insert(QStringLiteral("principal"), report.principal);
    return JsonText(o);
}

std::string FormatPhaseLines(const std::vector<sky::PrincipalPhase>& phases,
                             const PeopleTimes& times) {
    std::string out;
    for (const sky::PrincipalPhase& p : phases) {
        const MoonPhase phase = PhaseOfQuarter(p.quarter);
        out += Utf8(PeopleDateTime(p.unixSeconds, times));
        out += ' ';
        out += PhaseKey(phase);
        out += ' ';
        out += Utf8(PhaseName(phase));
        out += '\n';
    }
    return out;
}

std::string FormatPhasesJson(const std::vector<sky::PrincipalPhase>& phases,
                             const LocalOffsetFunction& localOffset) {
    QJsonArray list;
    for (const sky::PrincipalPhase& p : phases)
        list.append(PhaseObject(p, localOffset));
    return JsonText(list);
}

Parsed<int> ParsePhaseCount(std::string_view text) {
    const auto bad = [text] {
        return Parsed<int>::Failure("\"" + EscapeControls(text) + "\" is not a whole number from " +
                                    std::to_string(kMinPhaseCount) + " to " +
                                    std::to_string(kMaxPhaseCount));
    };
    // Digits only: no sign, no spaces, nothing after.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return bad();
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < kMinPhaseCount ||
        v > kMaxPhaseCount)
        return bad();
    return Parsed<int>::Ok(static_cast<int>(v));
}

CommandLineResult ProcessCommandLine(const QStringList& arguments,
                                     const CommandLineContext& context) {
    QCommandLineParser parser;
    // "-age" reads as "--age", not as "-a -g -e".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption age(QStringLiteral("age"), QString());
    const QCommandLineOption at(QStringLiteral("at"), QString(), QStringLiteral("TIME"));
    const QCommandLineOption phases(QStringLiteral("phases"), QString());
    const QCommandLineOption events(QStringLiteral("events"), QString());
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("TIME"));
    const QCommandLineOption count(QStringLiteral("count"), QString(), QStringLiteral("N"));
    const QCommandLineOption json(QStringLiteral("json"), QString());
    const QCommandLineOption sky(QStringLiteral("sky"), QString());
    const QCommandLineOption place(QStringLiteral("place"), QString(), QStringLiteral("LAT,LON"));
    parser.addOptions(
        {help, version, age, at, phases, events, format, from, count, json, sky, place});

    if (const std::optional<std::string> stray = StrayToolkitOption(arguments))
        return Usage(*stray);
    if (!parser.parse(arguments))
        return Usage(parser.errorText().toStdString());
    if (parser.isSet(help))
        return {0, kHelp, {}};
    if (parser.isSet(version))
        return {0, "qorva " + QString::fromUtf16(kVersionText).toStdString() + "\n", {}};
    if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty())
        return Usage("unexpected argument \"" + rest.constFirst().toStdString() + "\"");

    const bool wantAge = parser.isSet(age);
    const bool wantPhases = parser.isSet(phases);
    const bool wantEvents = parser.isSet(events);
    const bool wantSky = parser.isSet(sky);
    if (int(wantAge) + int(wantPhases) + int(wantEvents) + int(wantSky) > 1)
        return Usage("--age, --phases, --events and --sky cannot be used together");
    if (!wantAge && !wantPhases && !wantEvents && !wantSky)
        return Usage("--json, --at, --from, --count, --place and --format go with --age, --phases, "
                     "--events or --sky");
    if (!wantPhases && !wantEvents && (parser.isSet(from) || parser.isSet(count)))
        return Usage("--from and --count go with --phases and --events (for --age and --sky use "
                     "--at)");
    if ((wantPhases || wantEvents) && parser.isSet(at))
        return Usage("--at goes with --age and --sky (for --phases and --events use --from)");
    if ((wantPhases || (wantAge && !parser.isSet(format))) && parser.isSet(place))
        return Usage("--place goes with --sky, --events and --age --format waybar");
    if (!wantAge && !wantEvents && parser.isSet(format))
        return Usage("--format goes with --age (waybar) and --events (ics)");
    if (parser.isSet(format) && parser.isSet(json))
        return Usage("--format and --json cannot be used together");
    if (wantSky)
        return SkyCommand(parser, parser.isSet(json), context);

    const Parsed<std::optional<std::string>> timeValue =
        SingleValue(parser, wantAge ? QStringLiteral("at") : QStringLiteral("from"));
    if (!timeValue)
        return Usage(timeValue.Reason());
    const Parsed<std::optional<std::string>> countValue =
        SingleValue(parser, QStringLiteral("count"));
    if (!countValue)
        return Usage(countValue.Reason());
    const Parsed<std::optional<std::string>> formatValue =
        SingleValue(parser, QStringLiteral("format"));
    if (!formatValue)
        return Usage(formatValue.Reason());
    const std::optional<std::string>& timeText = timeValue.Value();
    const std::optional<std::string>& countText = countValue.Value();
    const std::optional<std::string>& formatText = formatValue.Value();

    std::int64_t instant = context.now;
    if (timeText) {
        const Parsed<TimeWithOffset> parsed = ParseIsoTime(*timeText, context.localOffset);
        if (!parsed)
            return Usage((wantAge ? "--at: " : "--from: ") + parsed.Reason());
        instant = parsed.Value().unixSeconds;
    }
    const std::string knownFormat = wantEvents ? "ics" : "waybar";
    if (formatText && *formatText != knownFormat)
        return Usage("--format: \"" + *formatText + "\" is not a known format (" + knownFormat +
                     ")");

    const std::string givenTime = timeText ? " \"" + *timeText + "\"" : " now";
    if (wantAge) {
        if (!Writable(instant, context.localOffset))
            return Usage(std::string(timeText ? "--at:" : "--age:") + givenTime +
                         " falls outside the years 0000 to 9999 in the local time zone");
        const AgeReport report = AgeReportAt(instant);
        if (formatText) {
            const Parsed<std::optional<ObserverPlace>> chosen = ChosenPlace(parser, context);
            if (!chosen)
                return Usage(chosen.Reason());
            const std::optional<ObserverPlace>& where = chosen.Value();
            StatusBarFacts facts;
            facts.nextPhase = sky::NextPhase(instant);
            if (where) {
                facts.placeKnown = true;
                const sky::MoonEvents next =
                    sky::NextMoonEvents(static_cast<double>(instant), where->place);
                if (next.rise)
                    facts.rise = std::llround(*next.rise);
                if (next.set)
                    facts.set = std::llround(*next.set);
            }
            for (const std::optional<std::int64_t>& t :
                 {std::optional(facts.nextPhase.unixSeconds), facts.rise, facts.set})
                if (t && !Writable(*t, context.localOffset))
                    return Usage("--format: the next phase, moonrise or moonset after" + givenTime +
                                 " falls after the year 9999");
            return {
                0, FormatWaybar(report, facts, {context.localOffset, instant, context.locale}), {}};
        }
        return {0,
                parser.isSet(json) ? FormatAgeJson(report, context.localOffset)
                                   : FormatAgeLine(report),
                {}};
    }

    const PeopleTimes people{context.localOffset, context.now, context.locale};
    int n = wantEvents ? kDefaultEventCount : kDefaultPhaseCount;
    if (countText) {
        const Parsed<int> c = ParsePhaseCount(*countText);
        if (!c)
            return Usage("--count: " + c.Reason());
        n = c.Value();
    }
    if (wantEvents) {
        const Parsed<std::optional<ObserverPlace>> chosen = ChosenPlace(parser, context);
        if (!chosen)
            return Usage(chosen.Reason());
        const std::optional<ObserverPlace>& where = chosen.Value();
        const std::vector<sky::MoonEvent> list = sky::EventsAfter(
            instant, n, where ? std::optional<sky::Place>(where->place) : std::nullopt);
        if (const std::optional<std::string> bad =
                UnwritableSpan(list.empty() ? instant : list.front().unixSeconds,
                               list.empty() ? instant : list.back().unixSeconds, n, "events",
                               givenTime, timeText.has_value(), context.localOffset))
            return Usage(*bad);
        const std::string note =
            list.empty() ? std::string()
                         : UncertainTimesNote({static_cast<double>(list.front().unixSeconds),
                                               static_cast<double>(list.back().unixSeconds)});
        if (formatText)
            return {
                0,
                FormatCalendar(CalendarEntriesFor(list, CommandLineLanguage(people)), context.now),
                note};
        return {0,
                parser.isSet(json) ? FormatEventsJson(list, context.localOffset)
                                   : FormatEventLines(list, people),
                note};
    }
    const std::vector<sky::PrincipalPhase> list = sky::NextPhases(instant, n);
    if (const std::optional<std::string> bad =
            UnwritableSpan(list.front().unixSeconds, list.back().unixSeconds, n, "phases",
                           givenTime, timeText.has_value(), context.localOffset))
        return Usage(*bad);
    return {0,
            parser.isSet(json) ? FormatPhasesJson(list, context.localOffset)
                               : FormatPhaseLines(list, people),
            UncertainTimesNote({static_cast<double>(list.front().unixSeconds),
                                static_cast<double>(list.back().unixSeconds)})};
}

std::optional<ObserverPlace> SettingsOrTimeZonePlace(const std::string& instance, Layout layout) {
    // The settings the gadget would start with, read the gadget's one way
    // (an administrator's file that cannot serve skipped for the next); a
    // file of the user's that the gadget refuses gives no place, as it gives
    // the gadget none.
    GadgetSettings settings = GadgetSettings::Defaults();
    try {
        const SettingsPlaces places =
            ChooseSettingsPlaces(AppPaths::ForExecutable(ExecutablePath(), instance), layout);
        if (ReadSettingsAsAtStart(places, settings) != LoadResult::Loaded)
            settings = GadgetSettings::Defaults();
    } catch (const std::exception&) {
        settings = GadgetSettings::Defaults();
    }
    return ChooseObserverPlace(settings, &SystemTimeZonePlace);
}

int MachineOffsetSeconds(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm fields{};
    if (!localtime_r(&t, &fields))
        return 0;
    return static_cast<int>(fields.tm_gmtoff);
}

std::optional<int> RunCommandLine(int argc, char** argv, const std::string& instance,
                                  Layout layout) {
    std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    if (StartsGadget(args))
        return std::nullopt;
    // No display is needed: a core application only, for the arguments.
    int appArgc = argc;
    QCoreApplication app(appArgc, argv);
    tzset();
    // The texts in the user's language, as the window shows them.
    QStringList translationFolders;
    for (const std::string& folder : AppPaths::ForExecutable(ExecutablePath()).DataFolders())
        translationFolders << QFile::decodeName(QByteArray::fromStdString(folder));
    InstallTranslations(app, translationFolders);
    const CommandLineContext context{
        NowInstant(), &MachineOffsetSeconds, QLocale::system(),
        [&instance, layout] { return SettingsOrTimeZonePlace(instance, layout); }};
    const CommandLineResult result = ProcessCommandLine(QCoreApplication::arguments(), context);
    std::fwrite(result.err.data(), 1, result.err.size(), stderr);
    std::fflush(stderr);
    errno = 0;
    std::fwrite(result.out.data(), 1, result.out.size(), stdout);
    // A full disk or a closed pipe must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "qorva: cannot write the output: %s\n",
                     errno ? std::strerror(errno) : "write error");
        return kExitOutputFailed;
    }
    return result.exitCode;
}
