#pragma once
// The command line: the Moon's age, phases, events and sky, printed as text
// or JSON for scripts and status bars, without a display. Everything but
// MachineOffsetSeconds and RunCommandLine is pure: the clock, the time zone
// and the locale come from the caller, the language from the translations
// installed (context "CommandLine", and those of app/EventTexts.h).

#include <QJsonValue>
#include <QLocale>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppPaths.h"
#include "app/Instance.h"
#include "app/ObserverPlace.h"
#include "base/Parsed.h"
#include "clock/IsoTime.h"
#include "moon/MoonPhases.h"
#include "sky/Phases.h"

// The exit statuses besides 0.
constexpr int kExitOutputFailed = 1;
constexpr int kExitUsage = 2;

// The --count range.
constexpr int kMinPhaseCount = 1;
constexpr int kMaxPhaseCount = 10000;
constexpr int kDefaultPhaseCount = 4;
constexpr int kDefaultEventCount = 8;

// Whether these arguments (the program's name left out) start the gadget:
// none, or only the toolkit's own options with their values (such as
// "-session ID", which a session manager adds when it restarts a program).
bool StartsGadget(const std::vector<std::string_view>& arguments);

// The age report at an instant, the same moment the gadget would show.
struct AgeReport {
    std::int64_t unixSeconds = 0;
    double age = 0.0;       // days since new moon
    bool principal = false; // within the band in which the picture turns white
    MoonPhase phase = MoonPhase::NewMoon;
    double illumination = 0.0; // lit fraction of the disc, 0 to 1
};
AgeReport AgeReportAt(std::int64_t unixSeconds);

// How times are written for people: by the local clock, to the nearest
// minute, in the locale's short formats, with the year only outside now's.
struct PeopleTimes {
    LocalOffsetFunction localOffset; // seconds east of UTC at an instant
    std::int64_t now = 0;
    QLocale locale;
};

// The JSON text of a value on one line, numbers never in exponent notation
// (0.0002, not 2e-04): the shortest digits that read back as the same number.
std::string JsonText(const QJsonValue& value);

// "7.96 上弦の月 49%": the age as the gadget shows it, the phase's name and
// the lit fraction in whole per cent. Ends with a line feed.
std::string FormatAgeLine(const AgeReport& report);
// One JSON object: time, age, phase, name, illumination (four decimals),
// principal.
std::string FormatAgeJson(const AgeReport& report, const LocalOffsetFunction& localOffset);

// JSON times are local with their offset, or UTC with Z where the offset has
// no ISO 8601 form (see FormatIsoTime); each must fall in a year 0000 to
// 9999, which ProcessCommandLine checks before it formats.
// One line per phase: the local date and time, the fixed key and the name.
std::string FormatPhaseLines(const std::vector<sky::PrincipalPhase>& phases,
                             const PeopleTimes& times);
// A JSON list of objects: time, phase, name.
std::string FormatPhasesJson(const std::vector<sky::PrincipalPhase>& phases,
                             const LocalOffsetFunction& localOffset);

// A --count value: decimal digits only, within the range; otherwise refused,
// quoting the text.
Parsed<int> ParsePhaseCount(std::string_view text);

struct CommandLineContext {
    std::int64_t now = 0;            // the instant used when none is given
    LocalOffsetFunction localOffset; // seconds east of UTC at an instant
    QLocale locale;                  // the formats of dates, times and numbers
    // The place --sky uses without --place: the settings', else the time
    // zone's; asked only for --sky.
    std::function<std::optional<ObserverPlace>()> defaultPlace;
};

struct CommandLineResult {
    int exitCode = 0;
    std::string out; // UTF-8, for the standard output
    std::string err; // UTF-8, for the error stream
};

// Parses the arguments (the program's name first) and does what they ask.
CommandLineResult ProcessCommandLine(const QStringList& arguments,
                                     const CommandLineContext& context);

// The place --sky uses by default: the settings file the gadget of that
// instance would read (the same places and rules), else the system time
// zone's.
std::optional<ObserverPlace> SettingsOrTimeZonePlace(const std::string& instance, Layout layout);

// The machine's offset from UTC at an instant, in seconds east.
int MachineOffsetSeconds(std::int64_t unixSeconds);

// For main, when --instance was refused: says why on the error stream in the
// user's language and returns the exit status.
int ReportInstanceRefusal(int argc, char** argv, const InstanceRefusal& refusal);

// The message of a refused --instance, in the installed translations.
QString InstanceRefusalText(const InstanceRefusal& refusal);

// For main, before anything needs a display: prints what the arguments ask
// for and returns the exit status, or nothing when the gadget is to start.
// The instance is the one --instance named (empty for the default one), the
// layout the program's own.
std::optional<int> RunCommandLine(int argc, char** argv, const std::string& instance,
                                  Layout layout);
