#pragma once
// The --help text in the user's language (context "CommandLine"), laid out
// for a terminal 80 columns wide: option names in one column, their
// descriptions in the next, every line wrapped within 79 columns whatever the
// language. Option names, keys and the forms of values stay as typed.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <string>

// The columns a character takes in a terminal: 2 for East Asian wide and
// full-width ones (CJK, kana, Hangul, full-width forms), 0 for combining
// marks, else 1.
int TerminalColumns(char32_t c);
int TerminalColumns(const QString& text);

// The text in lines of at most width columns: broken at spaces (dropped),
// between Chinese or Japanese characters (not before closing punctuation nor
// after opening one) and at line feeds; a word wider than width is cut.
QStringList WrapForTerminal(const QString& text, int width);

// The whole --help text, UTF-8, ending with a line feed. The examples' dates
// and names follow the locale and the translations.
std::string HelpText(const QLocale& locale);
