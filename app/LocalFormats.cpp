#include "app/LocalFormats.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <vector>

namespace {

// A piece of a Qt date or time pattern: a run of one field letter, or
// literal text (quoted in the pattern when it holds letters).
struct Piece {
    QChar field; // 0 for literal text
    QString text;
};

std::vector<Piece> Split(const QString& pattern) {
    std::vector<Piece> pieces;
    const auto literal = [&](QChar c) {
        if (pieces.empty() || !pieces.back().field.isNull())
            pieces.push_back({QChar(), {}});
        pieces.back().text += c;
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'')) {
            // 'text' is literal; '' is a quote.
            qsizetype j = i + 1;
            if (j < pattern.size() && pattern[j] == QLatin1Char('\'')) {
                literal(c);
                i = j;
                continue;
            }
            for (; j < pattern.size(); ++j) {
                if (pattern[j] != QLatin1Char('\''))
                    literal(pattern[j]);
                else if (j + 1 < pattern.size() && pattern[j + 1] == QLatin1Char('\''))
                    literal(pattern[++j]);
                else
                    break;
            }
            i = j;
        } else if (c.isLetter()) {
            if (pieces.empty() || pieces.back().field != c)
                pieces.push_back({c, {}});
            pieces.back().text += c;
        } else {
            literal(c);
        }
    }
    return pieces;
}

QString Join(const std::vector<Piece>& pieces) {
    QString pattern;
    QString literal;
    // Neighbouring literals quoted as one: '' inside quotes is a quote.
    const auto flush = [&] {
        if (literal.isEmpty())
            return;
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        pattern += QLatin1Char('\'') + literal + QLatin1Char('\'');
        literal.clear();
    };
    for (const Piece& p : pieces) {
        if (p.field.isNull()) {
            literal += p.text;
            continue;
        }
        flush();
        pattern += p.text;
    }
    flush();
    return pattern;
}

// The pattern without the field letter and the separator that joins it to
// the rest: "dd/MM/yyyy" -> "dd/MM", "yyyy/MM/dd" -> "MM/dd", "HH:mm:ss" ->
// "HH:mm". A full stop before a last year stays: in "dd.MM.yy" it ends the month's number
// ("24.12."), as such dates are written without the year.
QString Without(const QString& pattern, QChar field) {
    std::vector<Piece> pieces = Split(pattern);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].field != field)
            continue;
        const bool last =
            std::none_of(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, pieces.end(),
                         [](const Piece& p) { return !p.field.isNull(); });
        if (i > 0 && pieces[i - 1].field.isNull()) {
            if (last && pieces[i - 1].text.trimmed() == QLatin1String(".")) {
                pieces[i - 1].text = QStringLiteral(".");
            } else {
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i) - 1);
                --i;
            }
        } else if (i + 1 < pieces.size() && pieces[i + 1].field.isNull()) {
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        // A separator left in front goes too.
        while (!pieces.empty() && pieces.front().field.isNull())
            pieces.erase(pieces.begin());
        break;
    }
    return Join(pieces);
}

// Four digits in the locale's digits: QLocale would write year 95 as "95"
// under "yy" and years before 1 as negative.
QString FourDigitYear(int year, const QLocale& locale) {
    QString digits = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    const QString zero = locale.zeroDigit();
    if (zero.size() == 1 && zero[0] != QLatin1Char('0'))
        for (QChar& c : digits)
            if (c.isDigit())
                c = QChar(zero[0].unicode() + (c.unicode() - u'0'));
    return digits;
}

// A date with the same weekday, leap day and fields in a year QDate writes
// plainly: the Gregorian calendar repeats every 400 years.
QDate StandIn(int year, int month, int day) {
    return QDate(2000 + ((year % 400) + 400) % 400, month, day);
}

} // namespace

QLocale FormatLocale(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::Japanese, QLocale::Japan);
    return locale;
}

QString ShortMonthDay(int month, int day, const QLocale& locale) {
    const QLocale l = FormatLocale(locale);
    const QString pattern = Without(l.dateFormat(QLocale::ShortFormat), QLatin1Char('y'));
    return l.toString(StandIn(2000, month, day), pattern);
}

QString ShortDateWithYear(int year, int month, int day, const QLocale& locale) {
    const QLocale l = FormatLocale(locale);
    std::vector<Piece> pieces = Split(l.dateFormat(QLocale::ShortFormat));
    for (Piece& p : pieces)
        if (p.field == QLatin1Char('y'))
            p = {QChar(), FourDigitYear(year, l)};
    return l.toString(StandIn(year, month, day), Join(pieces));
}

QString ShortDate(int year, int month, int day, int currentYear, const QLocale& locale) {
    return year == currentYear ? ShortMonthDay(month, day, locale)
                               : ShortDateWithYear(year, month, day, locale);
}

QString ShortTime(int hour, int minute, const QLocale& locale) {
    const QLocale l = FormatLocale(locale);
    // Shown to the minute: a pattern with seconds loses them.
    const QString pattern = Without(l.timeFormat(QLocale::ShortFormat), QLatin1Char('s'));
    return l.toString(QTime(hour, minute), pattern);
}

QString ShortLocalTime(Instant t, const QLocale& locale) {
    const WallClockTime f = LocalTime(NearestMinute(t));
    return ShortTime(f.hour, f.minute, locale);
}

QString ShortLocalDateTime(Instant t, Instant now, const QLocale& locale) {
    const WallClockTime f = LocalTime(NearestMinute(t));
    return ShortDate(f.year, f.month, f.day, LocalTime(now).year, locale) + QLatin1Char(' ') +
           ShortTime(f.hour, f.minute, locale);
}
