/*
 * Builds the --help text and wraps text for a terminal, counting East Asian wide characters as two
 * columns. WrapForTerminal first cuts text into Pieces, runs that are never broken. Spaces and
 * line feeds always end a run, and Chinese and Japanese text is also cut between characters unless
 * the punctuation rules forbid it. It then fills lines greedily, piece by piece. HelpText builds,
 * in order, the synopsis, an introduction, each option's translated description wrapped into a
 * column with an optional example under it, and notes on TIME, language and exit statuses.
 */
#include "app/CommandLineHelp.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "app/CommandLine.h"
#include "app/EventOutput.h"
#include "app/EventTexts.h"
#include "clock/IsoTime.h"

namespace {

constexpr int kLineColumns = 79;   // within an 80-column terminal
constexpr int kTextColumn = 16;    // where the options' descriptions start
// Examples sit two columns further in than the descriptions, so each one reads as indented under
// its text.
constexpr int kExampleColumn = 18; // where their examples start

// Inclusive at both ends.
bool Within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Chinese and Japanese text breaks between any two of its characters;
// Korean, like the alphabets, only at spaces.
bool BreaksBetweenCharacters(char32_t c) {
    return Within(c, 0x2E80, 0x303E) || Within(c, 0x3041, 0x31FF) || Within(c, 0x3400, 0x4DBF) ||
           Within(c, 0x4E00, 0x9FFF) || Within(c, 0xF900, 0xFAFF) || Within(c, 0xFE30, 0xFE4F) ||
           Within(c, 0xFF01, 0xFF60) || Within(c, 0x20000, 0x3FFFD);
}

bool Among(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

// No line starts with closing punctuation, small kana or a prolonged sound
// mark, and none ends with opening punctuation.
bool NoBreakBefore(char32_t c) {
    // ASCII closers are listed too, so a Latin ")" or "," after a Chinese character stays on that
    // character's line.
    return Among(
        c, U")]}.,:;!?%"
           U"、。，．・：；？！）」』】〕〉》ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％");
}
bool NoBreakAfter(char32_t c) {
    return Among(c, U"([{（「『【〔〈《");
}

// A break needs at least one side to be Chinese or Japanese, so two Latin letters never part here.
// For example, 月 and 。 stay together because 。 may not start a line.
bool MayBreakBetween(char32_t before, char32_t after) {
    return (BreaksBetweenCharacters(before) || BreaksBetweenCharacters(after)) &&
           !NoBreakBefore(after) && !NoBreakAfter(before);
}

// A run that is never broken, and what follows it.
struct Piece {
    std::u32string text;
    bool spaceAfter = false;
    bool lineFeedAfter = false;
};

// Starts with one empty piece so pieces.back() always exists. Tracing "月齢（日）" gives the pieces 月,
// 齢 and （日）: （ may not end a line, and ） may not start one. A space or line feed closes the
// current piece, marks it and opens a new one.
std::vector<Piece> Pieces(const QString& text) {
    std::vector<Piece> pieces(1);
    // toUcs4 turns surrogate pairs into single code points, which the ranges above 0xFFFF need.
    for (const char32_t c : text.toUcs4()) {
        Piece& last = pieces.back();
        if (c == U' ' || c == U'\n') {
            (c == U' ' ? last.spaceAfter : last.lineFeedAfter) = true;
            pieces.emplace_back();
            continue;
        }
        if (!last.text.empty() && MayBreakBetween(last.text.back(), c))
            pieces.emplace_back();
        pieces.back().text += c;
    }
    return pieces;
}

int Columns(const std::u32string& text) {
    int n = 0;
    for (const char32_t c : text)
        n += TerminalColumns(c);
    return n;
}

QString Text(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// Negative counts give an empty string rather than a failure.
QString Spaces(int n) {
    return QString(std::max(n, 0), u' ');
}

// Looks the Japanese source up in the context "CommandLine"; with no translation installed, the
// source is shown.
QString Tr(const char* source) {
    return QCoreApplication::translate("CommandLine", source);
}

// The text is marked with QT_TRANSLATE_NOOP so it is collected for translation, and Tr translates
// it only when the help is printed.
struct HelpOption {
    const char* names; // as typed
    const char* text;  // the source text, translated when shown
};

// The options in the order a reader needs them.
constexpr HelpOption kOptions[] = {
    {"--age", QT_TRANSLATE_NOOP("CommandLine",
                                "現在の月齢を1行で出力します。ガジェットと同じ小数2桁の月齢（日）、"
                                "月相の名前、月面の輝いている部分の割合（%）。例:")},
    {"--at TIME",
     QT_TRANSLATE_NOOP("CommandLine", "現在ではなく TIME の時点の月齢（または空）を出力します。")},
    {"--format waybar",
     QT_TRANSLATE_NOOP("CommandLine",
                       "--age と共に: waybar のカスタムモジュール用の JSON を1行出力します。"
                       "\"text\"（月齢）、\"alt\" と \"class\"（月相のキー）、\"percentage\""
                       "（輝いている割合 %）、\"tooltip\"（名前、次の主な月相とそれまでの時間、"
                       "場所が分かれば月の出と月の入り）。")},
    {"--phases",
     QT_TRANSLATE_NOOP("CommandLine",
                       "次の主な月相を1行に1つずつ出力します。ロケールの短い形式による現地の日付と"
                       "時刻、固定のキー（new-moon, first-quarter, full-moon, last-quarter）、"
                       "名前。例:")},
    {"--events",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "次の月相、近地点、遠地点、月食と日食を時刻の順に1行に1つずつ出力します。時刻（食は"
         "食の最大）、固定のキー（月相のキー、perigee, apogee, lunar-eclipse, solar-eclipse）、"
         "名前と詳細: distance=KM（地球の中心から月の中心まで。満月、近地点、遠地点）、"
         "supermoon=true|false（360000 km 未満の満月）、月食では kind=penumbral|partial|total、"
         "各段階の分数（penumbral=, partial=, total=）と visible=true|false（場所が分かるとき、"
         "食の最大にその場所で月が地平線の上にあるか）、日食では kind と、場所が分かるとき"
         "そこから見える様子。")},
    {"--format ics",
     QT_TRANSLATE_NOOP("CommandLine",
                       "--events と共に: カレンダープログラム用の iCalendar ファイル（RFC 5545）を"
                       "出力します。イベントごとに UTC の時刻、名前と詳細。次のように作り、"
                       "moon.ics をカレンダープログラムに読み込みます:")},
    {"--from TIME",
     QT_TRANSLATE_NOOP("CommandLine",
                       "現在より後ではなく TIME より後の月相またはイベントを出力します。")},
    {"--count N",
     QT_TRANSLATE_NOOP("CommandLine", "出力する数。1から10000まで（既定は月相4、イベント8）。")},
    {"--json",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "同じ内容を JSON で出力します。--age では1つのオブジェクト、--phases と --events では"
         "オブジェクトのリスト。フィールド: \"time\"（UTC からの時差付きの ISO 8601）、\"age\""
         "（表示どおり）、\"phase\"（new-moon, waxing-crescent, first-quarter, waxing-gibbous, "
         "full-moon, waning-gibbous, last-quarter, waning-crescent）、\"name\"、\"illumination\""
         "（0から1）、\"principal\"（新月、上弦、満月、下弦の前後でガジェットの絵が白くなるとき"
         " true）。月相は \"time\"、\"phase\"、\"name\"、イベントは \"time\"、\"event\"、\"name\""
         " と、上と同じく \"distance\"、\"supermoon\"、\"kind\"、\"duration\"（分単位の "
         "{\"penumbral\", \"partial\", \"total\"}）、\"visible\"。")},
    {"--sky",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "あなたの場所から見た月: 次の月の出、南中（最も高くなるとき。真南または真北）と月の入り"
         "の現地時刻、現在の位置（高度と方位）と距離。--json では1つのオブジェクト: \"time\"、"
         "\"place\"（{\"latitude\", \"longitude\", \"source\": option、settings または "
         "time-zone}、または null）、\"altitude\" と \"azimuth\"（度。方位は北から東回り）、"
         "\"distance\"（km、中心から中心まで）、\"rise\"、\"transit\"、\"set\"（UTC からの時差"
         "付きの ISO 8601。35日以内にないときは null）。")},
    {"--place LAT,LON",
     QT_TRANSLATE_NOOP("CommandLine",
                       "--sky、--events と waybar の行に使う場所。10進の度で、北と東が正。例: "
                       "35.68,139.69 または -33.87,151.21。指定がなければオプションの場所"
                       "（設定ファイルの Latitude と Longitude）、それもなければタイムゾーンの"
                       "場所（おおよそ: その主な都市）。")},
    {"--instance NAME",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "専用の設定ファイル（NAME.ini）、自動起動の項目とロックを持つガジェットを起動します。"
         "NAME は1から64文字の英字、数字、- と _ で、- で始まらないもの。上のオプションと共に"
         "使うと、場所を読む設定ファイルを選びます。")},
    {"-h, --help", QT_TRANSLATE_NOOP("CommandLine", "このテキストを表示します。")},
    {"-v, --version", QT_TRANSLATE_NOOP("CommandLine", "バージョンを表示します。")},
};

// The forms of the command; the second string continues the first.
constexpr const char* kSynopsis[][2] = {
    {"qorva [--instance NAME]", nullptr},
    {"qorva --age [--at TIME] [--json | --format waybar [--place LAT,LON]]", nullptr},
    {"qorva --phases [--from TIME] [--count N] [--json]", nullptr},
    {"qorva --events [--from TIME] [--count N] [--place LAT,LON]", "[--json | --format ics]"},
    {"qorva --sky [--at TIME] [--place LAT,LON] [--json]", nullptr},
    {"qorva --help | --version", nullptr},
};
// "qorva --events " is 15 characters, so the continued form lines up under its "[--from".
constexpr int kContinuationColumn = 15; // under "[--from"

// Narrows the wrap width by the indent so every indented line still ends within 79 columns.
void AddWrapped(QString& out, const QString& text, int indent) {
    for (const QString& line : WrapForTerminal(text, kLineColumns - indent))
        out += Spaces(indent) + line + u'\n';
}

// The forms are placed beside the translated word when the widest one fits. For "使い方:" the indent
// is 3×2+1+1 = 8, and the widest form is 68 columns, so 76 fits. Any word whose indent reaches 12
// pushes them below at indent 2. Only the first string of each form is measured.
QString Synopsis() {
    //: The word before the forms of the command, as manuals of the language write it.
    const QString usage = QCoreApplication::translate("CommandLine", "使い方:");
    int indent = TerminalColumns(usage) + 1;
    int widest = 0;
    for (const auto& form : kSynopsis)
        widest = std::max(widest, static_cast<int>(std::char_traits<char>::length(form[0])));
    QString out = usage;
    // Beside the word when they fit, else below it.
    if (indent + widest > kLineColumns) {
        indent = 2;
        out += u'\n';
    } else {
        out += u' ';
    }
    // Beside the word, the first form follows it directly. Below it, every form is padded.
    bool first = indent != 2;
    for (const auto& form : kSynopsis) {
        out += (first ? QString() : Spaces(indent)) + QString::fromLatin1(form[0]) + u'\n';
        first = false;
        if (form[1])
            out += Spaces(indent + kContinuationColumn) + QString::fromLatin1(form[1]) + u'\n';
    }
    return out;
}

// Only --age, --phases and --format ics have examples. They use PhaseName and PeopleDateTime, so
// they appear in the reader's language and locale format.
QString Examples(const HelpOption& option, const QLocale& locale) {
    const std::string_view names = option.names;
    if (names == "--age")
        return QStringLiteral("8.20 ") + PhaseName(MoonPhase::FirstQuarter) +
               QStringLiteral(" 50%");
    if (names == "--phases") {
        // 2026-12-24 10:28, in the locale's short format.
        const std::int64_t t = DaysFromCivil(2026, 12, 24) * 86400 + 10 * 3600 + 28 * 60;
        return PeopleDateTime(t, {[](std::int64_t) { return 0; }, t, locale}) +
               QStringLiteral(" full-moon ") + PhaseName(MoonPhase::FullMoon);
    }
    if (names == "--format ics")
        return QStringLiteral("qorva --events --count 50 --format ics > moon.ics");
    return {};
}

} // namespace

// Zero-width spaces and nonspacing or enclosing marks join the previous character and take no
// column. Characters in the listed ranges take two columns and all others one. The wide set here
// is larger than BreaksBetweenCharacters' set, so some two-column characters still break only at
// spaces.
int TerminalColumns(char32_t c) {
    if (c == 0x200B || (QChar::category(c) == QChar::Mark_NonSpacing) ||
        QChar::category(c) == QChar::Mark_Enclosing)
        return 0;
    if (Within(c, 0x1100, 0x115F) || Within(c, 0x2E80, 0x303E) || Within(c, 0x3041, 0x33FF) ||
        Within(c, 0x3400, 0x4DBF) || Within(c, 0x4E00, 0x9FFF) || Within(c, 0xA000, 0xA4CF) ||
        Within(c, 0xAC00, 0xD7A3) || Within(c, 0xF900, 0xFAFF) || Within(c, 0xFE30, 0xFE4F) ||
        Within(c, 0xFF00, 0xFF60) || Within(c, 0xFFE0, 0xFFE6) || Within(c, 0x20000, 0x3FFFD))
        return 2;
    return 1;
}

int TerminalColumns(const QString& text) {
    int n = 0;
    for (const char32_t c : text.toUcs4())
        n += TerminalColumns(c);
    return n;
}

QStringList WrapForTerminal(const QString& text, int width) {
    // At least 2, so a two-column character fits on an empty line instead of leaving an empty line
    // before it.
    width = std::max(width, 2);
    QStringList lines;
    std::u32string line;
    int lineColumns = 0;
    bool spaceBefore = false;
    const auto endLine = [&] {
        lines << Text(line);
        line.clear();
        lineColumns = 0;
        spaceBefore = false;
    };
    for (const Piece& piece : Pieces(text)) {
        const int columns = Columns(piece.text);
        // One column for a space only when the previous piece ended with one and the line already
        // has text. Pieces cut between Chinese characters join with no gap.
        const int gap = line.empty() ? 0 : (spaceBefore ? 1 : 0);
        // A piece that doesn't fit ends the line, and the space before it is dropped rather than
        // carried over. For example, at width 10, "ab cd" plus " efghi" would need 11 columns, so
        // "efghi" starts the next line.
        if (!line.empty() && lineColumns + gap + columns > width)
            endLine();
        else if (gap)
            line += U' ', ++lineColumns;
        for (const char32_t c : piece.text) {
            // A run wider than a line is cut.
            if (lineColumns + TerminalColumns(c) > width)
                endLine();
            line += c;
            lineColumns += TerminalColumns(c);
        }
        // Kept for the next piece, since the gap belongs between two pieces.
        spaceBefore = piece.spaceAfter;
        // Ends the line even when it is empty, so "a\n\nb" keeps its blank line.
        if (piece.lineFeedAfter)
            endLine();
    }
    // Empty text still yields one empty line. A trailing line feed adds no extra empty line,
    // because lines already has an entry.
    if (!line.empty() || lines.isEmpty())
        endLine();
    return lines;
}

// Returns UTF-8 through toStdString.
std::string HelpText(const QLocale& locale) {
    QString out = Synopsis() + u'\n';
    AddWrapped(out,
               Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "オプションなしで起動すると、月を表示する小さなウィンドウ"
                                    "（ガジェット）が開きます。次のオプションは答えを出力して"
                                    "終了し、ディスプレイを必要としません。")),
               0);
    out += u'\n';
    for (const HelpOption& option : kOptions) {
        const QString names = QString::fromLatin1(option.names);
        // Includes the two leading spaces printed before the name.
        const int nameColumns = 2 + TerminalColumns(names);
        out += QStringLiteral("  ") + names;
        const QStringList lines = WrapForTerminal(Tr(option.text), kLineColumns - kTextColumn);
        // A long name has its text on the lines below.
        const bool beside = nameColumns < kTextColumn;
        if (!beside)
            out += u'\n';
        for (qsizetype i = 0; i < lines.size(); ++i)
            out += (i == 0 && beside ? Spaces(kTextColumn - nameColumns) : Spaces(kTextColumn)) +
                   lines[i] + u'\n';
        // Examples are printed as they are, without wrapping.
        if (const QString example = Examples(option, locale); !example.isEmpty())
            out += Spaces(kExampleColumn) + example + u'\n';
    }
    out += u'\n';
    AddWrapped(out,
               Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "TIME は0000年から9999年までの ISO 8601 の日付、または日付と"
                                    "時刻です。例:")),
               0);
    // The TIME examples are the same in every language, so they are not translated.
    out += QStringLiteral("  2026-12-24, 2026-12-24T21:30, 2026-12-24T21:30:00+09:00, "
                          "2026-12-24T12:30:00Z\n");
    AddWrapped(
        out,
        Tr(QT_TRANSLATE_NOOP(
            "CommandLine",
            "Z や時差がなければ現地時刻です。日付だけなら、その日の最初の瞬間（午前0時。時計が"
            "午前0時を飛ばす日は時計が進む瞬間）です。JSON では各月相の時刻は秒単位で1つ: "
            "--from にその時刻を与えると次の月相から出力します。現地の時差が分単位でないか "
            "+-23:59 を超えるとき、JSON の時刻は Z 付きの UTC です。時刻は1600年から2500年まで"
            "約1分の精度です。その外では、ΔT "
            "によってどれだけずれうるかを標準エラーに出力します。")),
        0);
    out += u'\n';
    AddWrapped(out,
               Tr(QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "テキストはガジェットと同じ言語です: 日本語または C のロケールでは日本語、"
                   "それ以外ではロケールの翻訳、翻訳がなければ英語（LC_ALL、LC_MESSAGES、LANG。"
                   "ロケールが C でなければ LANGUAGE の一覧が先）。日付、時刻と数はロケールに"
                   "従います。出力は UTF-8 です。")),
               0);
    out += u'\n';
    AddWrapped(
        out,
        Tr(QT_TRANSLATE_NOOP("CommandLine", "終了ステータス: 0 完了、1 出力を書き込めなかった、"
                                            "2 不正なオプションまたは値。")),
        0);
    return out.toStdString();
}
