#pragma once
// The program's texts and the toolkit's (standard buttons, the colour
// dialog) in one language: the first the user wants whose translation sits
// beside the executable (qorva_<language>.qm), Japanese as it is written, or
// English when none applies. A further language is one more file there.

#include <QString>
#include <string>

class QCoreApplication;

// Installs the translators for the app's lifetime and returns the language
// shown: "ja" for the program's own texts, else the suffix of the file
// loaded ("en", "de", "pt_BR").
QString InstallTranslations(QCoreApplication& app, const QString& folder);

// The language InstallTranslations chose; "ja" before it runs.
QString ShownLanguage();

// The help page beside japanesePage ("…/qorva.html") for the shown
// language: "…/qorva.<language>.html", the English one when that is missing.
QString HelpPageForShownLanguage(const QString& japanesePage);
std::string HelpPageForShownLanguage(const std::string& japanesePage);
