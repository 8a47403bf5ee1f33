/*
 * Runs the program's command-line side. When the arguments are only toolkit options, nothing is
 * handled here and the gadget starts. Otherwise a core application parses them and prints the
 * Moon's age, the next principal phases, the next events or the sky report, as text, JSON, waybar
 * or ics. ProcessCommandLine does all the checking and formatting against a CommandLineContext
 * (now, a local offset function, the locale and a lazily asked default place), so it needs neither
 * the real clock nor the file system. It returns the exit code and the stdout and stderr texts,
 * which RunCommandLine writes. Instants are checked against the years FormatIsoTime can write
 * before any output is built.
 */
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
#include "app/CommandLineHelp.h"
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

// Options the toolkit takes for itself, and whether each takes a value.
struct ToolkitOption {
    // The option's name without its leading dashes.
    std::string_view name;
    // Whether the option consumes the argument that follows it.
    bool takesValue;
};
// Names are matched exactly once one or two dashes are removed, so a "-display=:0" form never
// matches.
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
    // A lone "-" and any argument not starting with a dash are never toolkit options.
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
std::optional<QString> StrayToolkitOption(const QStringList& arguments) {
    // Copied into owned strings, skipping the program name, so the string views made from them
    // below stay valid.
    std::vector<std::string> args;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        args.push_back(arguments[i].toStdString());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Everything after "--" is positional and is not scanned.
        if (arg == "--")
            break;
        if (arg == "--at" || arg == "-at" || arg == "--from" || arg == "-from" ||
            arg == "--count" || arg == "-count") {
            // The separate value of --at, --from or --count is stepped over unread. The "--at=..."
            // form is one argument and needs no skip.
            ++i;
            continue;
        }
        const ToolkitOption* o = FindToolkitOption(arg);
        if (!o)
            continue;
        // Toolkit options alone, the last without its value ("qorva -session").
        std::vector<std::string_view> completed(args.begin(), args.end());
        completed.push_back("value");
        const QString name = QString::fromStdString(arg);
        // For "qorva -session" this gives ["-session", "value"], which starts the gadget, so the
        // message says the value is missing. Any other toolkit option met here gets the message
        // that it cannot be mixed with the command line's own options.
        if (o->takesValue && i + 1 == args.size() && StartsGadget(completed))
            //: %1 the option as given ("-session").
            return QCoreApplication::translate(
                       "CommandLine",
                       "%1 の値がありません（ツールキットのオプションで、ガジェットの起動用です）")
                .arg(name);
        //: %1 the option as given ("-display").
        return QCoreApplication::translate(
                   "CommandLine",
                   "%1 はツールキットのオプションで、ガジェットの起動用です。単独か、ほかの"
                   "ツールキットのオプションと共に使い、--age、--phases などとは使えません")
            .arg(name);
    }
    return std::nullopt;
}

std::string AgeText(double age) {
    // Each UTF-16 unit is narrowed to one char.
    const std::u16string text = FormatAge(age);
    return std::string(text.begin(), text.end()); // digits and a full stop
}

// Passes the length explicitly, so the whole byte range is converted, including any embedded NUL.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The time as the output writes it; empty for a year it cannot write, which
// ProcessCommandLine refuses before anything is formatted.
std::string TimeText(std::int64_t t, const LocalOffsetFunction& localOffset) {
    // The offset is asked for at t itself, so an instant past a clock change is written with the
    // offset in force then.
    return FormatIsoTime(t, localOffset(t)).value_or(std::string());
}

// This is the same test TimeText depends on, used to refuse a time before anything is formatted.
bool Writable(std::int64_t t, const LocalOffsetFunction& localOffset) {
    return FormatIsoTime(t, localOffset(t)).has_value();
}

// Times in a list are in order: the first and the last bound the years.
// The instant a list starts after, as messages name it: the value given,
// quoted, or now.
QString AfterWhat(const std::optional<std::string>& timeText) {
    if (timeText)
        return u'"' + QString::fromStdString(*timeText) + u'"';
    //: What follows "after" in "the phases after now": the present instant.
    return QCoreApplication::translate("CommandLine", "現在", "after now");
}

// Times in a list are in order: the first and the last bound the years.
std::optional<QString> UnwritableSpan(std::int64_t first, std::int64_t last, int count, bool events,
                                      const std::optional<std::string>& timeText,
                                      const LocalOffsetFunction& localOffset) {
    // The first may leave the years either way: before 0000 only in the
    // local time west of UTC, after 9999 when --from is late in 9999.
    if (!Writable(first, localOffset)) {
        // The option blamed is --from when it was given; otherwise the list started at now, so the
        // list's own option is named.
        const QString option =
            timeText ? QStringLiteral("--from")
                     : (events ? QStringLiteral("--events") : QStringLiteral("--phases"));
        //: %1 the option, %2 the instant: "2026-01-01" quoted, or "now".
        const char* const phasesBefore =
            QT_TRANSLATE_NOOP("CommandLine", "%1: %2 より後の月相は0000年より前になります");
        const char* const phasesAfter =
            QT_TRANSLATE_NOOP("CommandLine", "%1: %2 より後の月相は9999年より後になります");
        const char* const eventsBefore =
            QT_TRANSLATE_NOOP("CommandLine", "%1: %2 より後のイベントは0000年より前になります");
        const char* const eventsAfter =
            QT_TRANSLATE_NOOP("CommandLine", "%1: %2 より後のイベントは9999年より後になります");
        // An unwritable first instant below zero can only lie before year 0000; any other lies
        // after 9999.
        const char* const source = events ? (first < 0 ? eventsBefore : eventsAfter)
                                          : (first < 0 ? phasesBefore : phasesAfter);
        // The four texts are only marked for extraction above and are translated here at run time,
        // with the chosen one as the source.
        return QCoreApplication::translate("CommandLine", source).arg(option, AfterWhat(timeText));
    }
    // The start is writable but the list runs past 9999. The count also selects the plural form
    // through %n.
    if (!Writable(last, localOffset)) {
        //: %n how many were asked for, %1 the instant they follow ("2026-01-01" quoted, or now).
        return events
                   ? QCoreApplication::translate(
                         "CommandLine", "--count: %1 より後の%n件のイベントは9999年を越えます",
                         nullptr, count)
                         .arg(AfterWhat(timeText))
                   : QCoreApplication::translate("CommandLine",
                                                 "--count: %1 より後の%n件の月相は9999年を越えます",
                                                 nullptr, count)
                         .arg(AfterWhat(timeText));
    }
    return std::nullopt;
}

// One JSON object for each phase: its time, phase key and translated name.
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
    // Serialising a one-element array and dropping its brackets gives the toolkit's own string
    // escaping. For example, a"b becomes ["a\"b"], and "a\"b" is kept.
    const QByteArray bytes = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // The compact form has no whitespace, so the first and last bytes are exactly the brackets.
    out.append(bytes.constData() + 1, static_cast<std::size_t>(bytes.size()) - 2); // without [ ]
}

// Writes JSON by hand so that numbers come out in fixed notation, never with an exponent; strings
// still get the toolkit's escaping. Objects keep the order QJsonObject iterates, which is by key.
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
    // Null, Undefined and any other type all end in the "null" written after the switch.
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

// The exit code is kExitUsage and stdout is empty. On stderr the message, with its control
// characters escaped, follows "qorva: ", and the line pointing to --help follows it.
CommandLineResult Usage(const QString& message) {
    return {
        kExitUsage,
        {},
        "qorva: " + Printable(message.toStdString()) + "\n" +
            QCoreApplication::translate("CommandLine", "詳しくは 'qorva --help' を見てください。")
                .toStdString() +
            "\n"};
}

CommandLineResult Usage(const std::string& message) {
    return Usage(QString::fromStdString(message));
}

// Why the toolkit's parser refused the arguments, in the user's language:
// the first unknown option, or an option's missing or unwanted value.
QString ParseProblem(const QCommandLineParser& parser, const QStringList& arguments,
                     const QStringList& valueOptions) {
    // The parser names an unknown option itself, so that case is reported first.
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        //: %1 the option's name without its dashes.
        return QCoreApplication::translate("CommandLine", "不明なオプション '%1'")
            .arg(unknown.constFirst());
    // Rescans the arguments in order for the first option whose value is missing or not wanted, so
    // the message can be given in the user's language.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QStringLiteral("--"))
            break;
        if (arg.size() < 2 || arg[0] != u'-')
            continue;
        const qsizetype assign = arg.indexOf(u'=');
        const QString option = assign < 0 ? arg : arg.left(assign);
        // "--at=now" gives option "--at" and name "at"; one dash or two are removed alike.
        const QString name = option.mid(option.startsWith(QStringLiteral("--")) ? 2 : 1);
        if (valueOptions.contains(name)) {
            // An option that takes a value, given last and with no "=", has nothing to take.
            if (assign < 0 && i + 1 == arguments.size())
                //: %1 the option as given ("--at").
                return QCoreApplication::translate("CommandLine", "'%1' の後に値がありません")
                    .arg(option);
            // The separate value is skipped, so a value that starts with a dash is not judged as
            // an option.
            if (assign < 0)
                ++i;
        } else if (assign >= 0) {
            //: %1 the option as given ("--age"), which takes no value.
            return QCoreApplication::translate("CommandLine", "'%1' に値は付けられません")
                .arg(option);
        }
    }
    // Neither case was found, so the parser's own text is used.
    return parser.errorText();
}

// "--at: "2026-02-30": 30日はありません: 2026-02は28日までです".
QString TimeProblem(const QString& option, const std::string& text, const IsoTimeRefusal& r) {
    using Why = IsoTimeRefusal::Why;
    // Pads to two digits, so 7 becomes "07".
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString reason;
    switch (r.why) {
    case Why::YearOutOfRange:
        reason = QCoreApplication::translate("CommandLine", "年が0000から9999の外です");
        break;
    // This leaves the reason empty, so the generic description of the accepted forms is used
    // below.
    case Why::NotATime:
        break;
    case Why::NoSuchMonth:
        //: %1 the month as given, two digits.
        reason = QCoreApplication::translate("CommandLine", "%1月はありません").arg(two(r.field));
        break;
    case Why::NoSuchDay:
        //: %1 the day as given, two digits; %2 the year and month ("2026-02"); %3 its days.
        reason = QCoreApplication::translate("CommandLine", "%1日はありません: %2は%3日までです")
                     .arg(two(r.field),
                          QStringLiteral("%1-%2")
                              .arg(r.year, 4, 10, QLatin1Char('0'))
                              .arg(r.month, 2, 10, QLatin1Char('0')),
                          QString::number(r.daysInMonth));
        break;
    case Why::HourOutOfRange:
        //: %1 the hour as given, two digits.
        reason = QCoreApplication::translate("CommandLine", "%1時は範囲外です（00-23）")
                     .arg(two(r.field));
        break;
    case Why::MinuteOutOfRange:
        //: %1 the minute as given, two digits.
        reason = QCoreApplication::translate("CommandLine", "%1分は範囲外です（00-59）")
                     .arg(two(r.field));
        break;
    case Why::SecondOutOfRange:
        //: %1 the second as given, two digits.
        reason = QCoreApplication::translate("CommandLine", "%1秒は範囲外です（00-59）")
                     .arg(two(r.field));
        break;
    case Why::OffsetOutOfRange:
        reason = QCoreApplication::translate("CommandLine",
                                             "UTC からの時差が範囲外です（-23:59 から +23:59）");
        break;
    case Why::TextAfter:
        //: %1 what is left over after the time, quoted.
        reason = QCoreApplication::translate("CommandLine", "末尾に余分な %1 があります")
                     .arg(u'"' + QString::fromStdString(r.after) + u'"');
        break;
    case Why::NoLocalOffset:
        reason = QCoreApplication::translate("CommandLine",
                                             "UTC からの時差がなく、現地の時差も分かりません");
        break;
    case Why::SkippedByClock:
        reason = QCoreApplication::translate("CommandLine",
                                             "その現地時刻はありません（時計がそこを飛ばします）");
        break;
    }
    if (reason.isEmpty())
        reason = QCoreApplication::translate(
            "CommandLine",
            "2026-12-24 のような日付か、2026-12-24T14:28:07 のような日付と時刻の後に Z、+09:00 "
            "または何も付けない形（現地時刻）が必要です");
    // For example: --at: "2026-02-30": followed by the reason.
    return option + QStringLiteral(": \"") + QString::fromStdString(text) + QStringLiteral("\": ") +
           reason;
}

// The instant a time option gives, or why it gives none.
Parsed<std::int64_t> ReadTime(const QString& option, const std::string& text,
                              const LocalOffsetFunction& localOffset) {
    IsoTimeRefusal refusal;
    // The refusal is filled only when parsing fails.
    const Parsed<TimeWithOffset> parsed = ParseIsoTime(text, localOffset, &refusal);
    if (!parsed)
        return Parsed<std::int64_t>::Failure(TimeProblem(option, text, refusal).toStdString());
    // Only the instant is kept; the offset it was read with is dropped.
    return Parsed<std::int64_t>::Ok(parsed.Value().unixSeconds);
}

// "--at: "9999-12-31T23:00-05:00" …" or "--sky: now …" outside the years.
QString OutsideTheYears(const QString& option, const std::optional<std::string>& timeText) {
    if (timeText)
        //: %1 the option, %2 its value.
        return QCoreApplication::translate("CommandLine",
                                           "%1: \"%2\" は現地時刻で0000年から9999年の外です")
            .arg(option, QString::fromStdString(*timeText));
    //: %1 the option (--age or --sky), when the clock's now is outside the years.
    return QCoreApplication::translate("CommandLine",
                                       "%1: 現在は現地時刻で0000年から9999年の外です")
        .arg(option);
}

// The one value of an option that must not be given twice; nothing when it
// is not given.
Parsed<std::optional<std::string>> SingleValue(const QCommandLineParser& parser,
                                               const QString& name) {
    const QStringList values = parser.values(name);
    // A repeated option is refused rather than one of its values being chosen.
    if (values.size() > 1)
        //: %1 the option ("--at").
        return Parsed<std::optional<std::string>>::Failure(
            QCoreApplication::translate("CommandLine", "%1 が2回以上指定されています")
                .arg(QStringLiteral("--") + name)
                .toStdString());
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
            //: %1 the value given. LAT,LON is the form of the value, as --help names it.
            return Result::Failure(QCoreApplication::translate(
                                       "CommandLine",
                                       "--place: \"%1\" は LAT,LON の形ではありません: "
                                       "小数点にピリオドを使う2つの数で、"
                                       "緯度は -90 から 90、経度は -180 から 180（北と東が正）")
                                       .arg(QString::fromStdString(*placeText.Value()))
                                       .toStdString());
        return Result::Ok(ObserverPlace{given.Value(), PlaceSource::Option});
    }
    // An empty defaultPlace function means no default place; otherwise the settings or time zone
    // place is read only at this point.
    return Result::Ok(context.defaultPlace ? context.defaultPlace() : std::nullopt);
}

// One line for the error stream when a time falls outside the years whose
// times are known to the minute: how far deltaT may move them, for the
// farthest of them; empty otherwise.
std::string UncertainTimesNote(std::initializer_list<std::optional<double>> times) {
    // Stays at -1 while no time lies outside the known years.
    double worst = -1.0;
    for (const std::optional<double>& t : times) {
        if (!t)
            continue;
        const double year = sky::DecimalYear(*t);
        // The first known year counts as known; the end year does not.
        if (year < sky::kKnownSkyFirstYear || year >= sky::kKnownSkyEndYear)
            worst = std::max(worst, sky::DeltaTUncertainty(year));
    }
    if (worst < 0.0)
        return {};
    // Seconds become whole minutes, never fewer than one: 90 s rounds to 2, and 20 s gives 1.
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
    // Without --at the report is for now.
    std::int64_t instant = context.now;
    if (timeText) {
        const Parsed<std::int64_t> read =
            ReadTime(QStringLiteral("--at"), *timeText, context.localOffset);
        if (!read)
            return Usage(read.Reason());
        instant = read.Value();
    }
    const Parsed<std::optional<ObserverPlace>> chosen = ChosenPlace(parser, context);
    if (!chosen)
        return Usage(chosen.Reason());
    const std::optional<ObserverPlace>& observer = chosen.Value();
    // The time and the place are both read before the year check, so a badly formed value is
    // reported before a time out of range.
    if (!Writable(instant, context.localOffset))
        return Usage(
            OutsideTheYears(timeText ? QStringLiteral("--at") : QStringLiteral("--sky"), timeText));
    const SkyReport report = SkyReportAt(instant, observer);
    // The event times are fractional seconds; each is rounded before the year check.
    for (const std::optional<double>& t :
         {report.events.rise, report.events.transit, report.events.set})
        if (t && !Writable(std::llround(*t), context.localOffset))
            return Usage(QCoreApplication::translate(
                "CommandLine", "--at: 次の月の出、南中または月の入りは9999年より後です"));
    // Exit code 0. The uncertainty note, when there is one, goes to stderr and never mixes with
    // the report.
    return {0,
            json ? FormatSkyJson(report, context.localOffset)
                 : FormatSkyText(report, {context.localOffset, context.now, context.locale}),
            UncertainTimesNote({static_cast<double>(instant), report.events.rise,
                                report.events.transit, report.events.set})};
}

} // namespace

// JSON output always ends with one newline.
std::string JsonText(const QJsonValue& value) {
    std::string out;
    AppendJson(out, value);
    return out + "\n";
}

// True only when every argument is a toolkit option followed by any value it takes. An empty list
// is true, so a bare "qorva" starts the gadget. ["-display", ":0"] is true, while ["-display"] and
// ["--age"] are false.
bool StartsGadget(const std::vector<std::string_view>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const ToolkitOption* o = FindToolkitOption(arguments[i]);
        if (!o)
            return false;
        // The ++i consumes the value without looking at it; running out of arguments means the
        // gadget cannot start.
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
    // An illumination of 0.456 gives " 46%" and a newline; lround returns long, which matches %ld.
    std::snprintf(percent, sizeof percent, " %ld%%\n", std::lround(report.illumination * 100.0));
    return AgeText(report.age) + " " + Utf8(PhaseName(report.phase)) + percent;
}

std::string FormatAgeJson(const AgeReport& report, const LocalOffsetFunction& localOffset) {
    // The age exactly as the line shows it.
    const std::string age = AgeText(report.age);
    double shown = 0.0;
    // If parsing fails, shown stays 0.0.
    std::from_chars(age.data(), age.data() + age.size(), shown);
    QJsonObject o;
    o.insert(QStringLiteral("time"), Q(TimeText(report.unixSeconds, localOffset)));
    o.insert(QStringLiteral("age"), shown);
    o.insert(QStringLiteral("phase"), Q(PhaseKey(report.phase)));
    o.insert(QStringLiteral("name"), PhaseName(report.phase));
    // Rounded to four decimals: 0.123456 becomes 0.1235.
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
        //: %1 the value given, %2 and %3 the smallest and largest count.
        return Parsed<int>::Failure(
            QCoreApplication::translate("CommandLine",
                                        "\"%1\" は %2 から %3 までの整数ではありません")
                .arg(QString::fromStdString(EscapeControls(text)))
                .arg(kMinPhaseCount)
                .arg(kMaxPhaseCount)
                .toStdString());
    };
    // Digits only: no sign, no spaces, nothing after.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return bad();
    // A very long string of digits overflows long long. from_chars then reports an error, and the
    // count is refused like any other bad value.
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
    // The descriptions are empty because HelpText writes the help; the parser only recognises the
    // names.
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

    // Checked before parsing, because the parser would call a toolkit option unknown.
    if (const std::optional<QString> stray = StrayToolkitOption(arguments))
        return Usage(*stray);
    // parse only reports failure, without printing or exiting, and the problem is turned into a
    // Usage result here.
    if (!parser.parse(arguments))
        return Usage(ParseProblem(parser, arguments,
                                  {at.names().constFirst(), format.names().constFirst(),
                                   from.names().constFirst(), count.names().constFirst(),
                                   place.names().constFirst()}));
    // --help and --version take precedence over every conflict checked below.
    if (parser.isSet(help))
        return {0, HelpText(context.locale), {}};
    if (parser.isSet(version))
        return {0, "qorva " + QString::fromUtf16(kVersionText).toStdString() + "\n", {}};
    if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty())
        //: %1 the argument, which is not an option.
        return Usage(
            QCoreApplication::translate("CommandLine", "余分な引数 \"%1\"").arg(rest.constFirst()));

    const bool wantAge = parser.isSet(age);
    const bool wantPhases = parser.isSet(phases);
    const bool wantEvents = parser.isSet(events);
    const bool wantSky = parser.isSet(sky);
    // Exactly one mode is allowed, and the next check makes one required.
    if (int(wantAge) + int(wantPhases) + int(wantEvents) + int(wantSky) > 1)
        return Usage(QCoreApplication::translate(
            "CommandLine", "--age、--phases、--events、--sky は同時に使えません"));
    if (!wantAge && !wantPhases && !wantEvents && !wantSky)
        return Usage(QCoreApplication::translate(
            "CommandLine", "--json、--at、--from、--count、--place と --format は --age、--phases、"
                           "--events または --sky と共に使います"));
    // This also refuses --from or --count together with --age or --sky.
    if (!wantPhases && !wantEvents && (parser.isSet(from) || parser.isSet(count)))
        return Usage(QCoreApplication::translate(
            "CommandLine", "--from と --count は --phases と --events に使います（--age と --sky "
                           "には --at）"));
    if ((wantPhases || wantEvents) && parser.isSet(at))
        return Usage(QCoreApplication::translate(
            "CommandLine",
            "--at は --age と --sky に使います（--phases と --events には --from）"));
    // --place is allowed with --sky, with --events, and with --age only when --format is given. It
    // is refused with --phases and with a plain --age.
    if ((wantPhases || (wantAge && !parser.isSet(format))) && parser.isSet(place))
        return Usage(QCoreApplication::translate(
            "CommandLine", "--place は --sky、--events と --age --format waybar に使います"));
    if (!wantAge && !wantEvents && parser.isSet(format))
        return Usage(QCoreApplication::translate(
            "CommandLine", "--format は --age（waybar）と --events（ics）に使います"));
    if (parser.isSet(format) && parser.isSet(json))
        return Usage(
            QCoreApplication::translate("CommandLine", "--format と --json は同時に使えません"));
    // SkyCommand reads its own --at and --place.
    if (wantSky)
        return SkyCommand(parser, parser.isSet(json), context);

    // --at for --age and --from for the lists; the other one was already refused above.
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
        const Parsed<std::int64_t> read =
            ReadTime(wantAge ? QStringLiteral("--at") : QStringLiteral("--from"), *timeText,
                     context.localOffset);
        if (!read)
            return Usage(read.Reason());
        instant = read.Value();
    }
    // Each mode has exactly one format: ics for --events and waybar for --age.
    const std::string knownFormat = wantEvents ? "ics" : "waybar";
    if (formatText && *formatText != knownFormat)
        //: %1 the value given, %2 the one format that goes there.
        return Usage(
            QCoreApplication::translate("CommandLine",
                                        "--format: \"%1\" は使える形式ではありません（%2）")
                .arg(QString::fromStdString(*formatText), QString::fromStdString(knownFormat)));

    if (wantAge) {
        // The age's own instant must be writable before the report is built.
        if (!Writable(instant, context.localOffset))
            return Usage(OutsideTheYears(
                timeText ? QStringLiteral("--at") : QStringLiteral("--age"), timeText));
        const AgeReport report = AgeReportAt(instant);
        if (formatText) {
            const Parsed<std::optional<ObserverPlace>> chosen = ChosenPlace(parser, context);
            if (!chosen)
                return Usage(chosen.Reason());
            const std::optional<ObserverPlace>& where = chosen.Value();
            StatusBarFacts facts;
            // The facts the status bar format needs; rise and set are added only when a place is
            // known.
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
            // The next phase, rise and set must all be writable, or the format refuses the whole
            // output.
            for (const std::optional<std::int64_t>& t :
                 {std::optional(facts.nextPhase.unixSeconds), facts.rise, facts.set})
                if (t && !Writable(*t, context.localOffset))
                    //: %1 the instant: "2026-01-01" quoted, or now.
                    return Usage(QCoreApplication::translate(
                                     "CommandLine",
                                     "--format: %1 より後の次の主な月相、月の出または月の入りは"
                                     "9999年より後です")
                                     .arg(AfterWhat(timeText)));
            return {
                0, FormatWaybar(report, facts, {context.localOffset, instant, context.locale}), {}};
        }
        return {0,
                parser.isSet(json) ? FormatAgeJson(report, context.localOffset)
                                   : FormatAgeLine(report),
                {}};
    }

    const PeopleTimes people{context.localOffset, context.now, context.locale};
    // Without --count, each list has its own default length.
    int n = wantEvents ? kDefaultEventCount : kDefaultPhaseCount;
    if (countText) {
        const Parsed<int> c = ParsePhaseCount(*countText);
        if (!c)
            return Usage(QStringLiteral("--count: ") + QString::fromStdString(c.Reason()));
        n = c.Value();
    }
    if (wantEvents) {
        const Parsed<std::optional<ObserverPlace>> chosen = ChosenPlace(parser, context);
        if (!chosen)
            return Usage(chosen.Reason());
        const std::optional<ObserverPlace>& where = chosen.Value();
        const std::vector<sky::MoonEvent> list = sky::EventsAfter(
            instant, n, where ? std::optional<sky::Place>(where->place) : std::nullopt);
        // An empty event list gives no span, so the start instant stands for both its ends.
        if (const std::optional<QString> bad =
                UnwritableSpan(list.empty() ? instant : list.front().unixSeconds,
                               list.empty() ? instant : list.back().unixSeconds, n, true, timeText,
                               context.localOffset))
            return Usage(*bad);
        const std::string note =
            list.empty() ? std::string()
                         : UncertainTimesNote({static_cast<double>(list.front().unixSeconds),
                                               static_cast<double>(list.back().unixSeconds)});
        // Here --format can only be ics, which the check above guarantees.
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
    // Phases take no place; the list starts after the instant.
    const std::vector<sky::PrincipalPhase> list = sky::NextPhases(instant, n);
    if (const std::optional<QString> bad =
            UnwritableSpan(list.front().unixSeconds, list.back().unixSeconds, n, false, timeText,
                           context.localOffset))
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
        // A Foreign answer or any other failure to load keeps the built-in defaults, as the gadget
        // would.
        if (ReadSettingsAsAtStart(places, settings) != LoadResult::Loaded)
            settings = GadgetSettings::Defaults();
    } catch (const std::exception&) {
        // Any exception, including a refused file, falls back to the defaults, so a bad settings
        // file never stops a print command.
        settings = GadgetSettings::Defaults();
    }
    // The time zone place is passed as a function, so it is worked out only if ChooseObserverPlace
    // calls it.
    return ChooseObserverPlace(settings, &SystemTimeZonePlace);
}

int MachineOffsetSeconds(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm fields{};
    // If localtime_r fails, the offset is 0, which is UTC.
    if (!localtime_r(&t, &fields))
        return 0;
    // tm_gmtoff is seconds east of UTC.
    return static_cast<int>(fields.tm_gmtoff);
}

namespace {

// The texts in the user's language, as the window shows them.
void InstallProgramTranslations(QCoreApplication& app) {
    // decodeName turns the file system's bytes into a QString.
    QStringList translationFolders;
    for (const std::string& folder : AppPaths::ForExecutable(ExecutablePath()).DataFolders())
        translationFolders << QFile::decodeName(QByteArray::fromStdString(folder));
    InstallTranslations(app, translationFolders);
}

} // namespace

QString InstanceRefusalText(const InstanceRefusal& refusal) {
    switch (refusal.why) {
    case InstanceRefusal::Why::NoName:
        return QCoreApplication::translate("CommandLine",
                                           "--instance: 名前が必要です（英字、数字、- と _）");
    case InstanceRefusal::Why::Twice:
        return QCoreApplication::translate("CommandLine", "%1 が2回以上指定されています")
            .arg(QStringLiteral("--instance"));
    case InstanceRefusal::Why::NotAName:
        break;
    }
    //: %1 the name given.
    return QCoreApplication::translate(
               "CommandLine", "--instance: \"%1\" は単純な名前ではありません: 英字、数字、- と _ "
                              "の64文字までで、- で始まらないもの")
        .arg(QString::fromStdString(refusal.value));
}

int ReportInstanceRefusal(int argc, char** argv, const InstanceRefusal& refusal) {
    // QCoreApplication keeps a reference to argc, so a local copy is passed that outlives app.
    int appArgc = argc;
    QCoreApplication app(appArgc, argv);
    InstallProgramTranslations(app);
    const CommandLineResult result = Usage(InstanceRefusalText(refusal));
    std::fwrite(result.err.data(), 1, result.err.size(), stderr);
    std::fflush(stderr);
    return result.exitCode;
}

std::optional<int> RunCommandLine(int argc, char** argv, const std::string& instance,
                                  Layout layout) {
    // The program name is skipped when there is one; with argc 0 the list is empty.
    std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    if (StartsGadget(args))
        return std::nullopt;
    // No display is needed: a core application only, for the arguments.
    int appArgc = argc;
    QCoreApplication app(appArgc, argv);
    // Makes localtime_r in MachineOffsetSeconds follow the current TZ.
    tzset();
    InstallProgramTranslations(app);
    const CommandLineContext context{
        NowInstant(), &MachineOffsetSeconds, QLocale::system(),
        [&instance, layout] { return SettingsOrTimeZonePlace(instance, layout); }};
    const CommandLineResult result = ProcessCommandLine(QCoreApplication::arguments(), context);
    std::fwrite(result.err.data(), 1, result.err.size(), stderr);
    std::fflush(stderr);
    // Cleared so that a nonzero errno after the write belongs to it; otherwise a generic write
    // error is named.
    errno = 0;
    std::fwrite(result.out.data(), 1, result.out.size(), stdout);
    // A full disk or a closed pipe must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        //: %1 the system's reason.
        const QString message =
            QCoreApplication::translate("CommandLine", "出力を書き込めません: %1")
                .arg(errno ? QString::fromLocal8Bit(std::strerror(errno))
                           : QCoreApplication::translate("CommandLine", "書き込みエラー"));
        std::fprintf(stderr, "qorva: %s\n", message.toUtf8().constData());
        return kExitOutputFailed;
    }
    return result.exitCode;
}
