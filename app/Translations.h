#pragma once
// The program's texts and the toolkit's (standard buttons, the colour
// dialog) in one language: the first the user wants that has a translation,
// Japanese as it is written, or English when none applies. The translations
// are built into the program; a file qorva_<language>.qm in one of the
// folders searched (beside the executable, then the installation's) comes
// first, so a translator can try a new one or add a language.

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

class QCoreApplication;
class QObject;
class QTranslator;

// Installs the translators for the app's lifetime and returns the language
// shown: "ja" for the program's own texts, else the suffix of the
// translation loaded ("en", "de", "pt_BR"). Folders are searched in order.
QString InstallTranslations(QCoreApplication& app, const QStringList& folders);
QString InstallTranslations(QCoreApplication& app, const QString& folder);

// Our texts in the language InstallTranslations would choose, for messages
// written before it runs, some before any application object exists:
// QCoreApplication::translate asks only installed translators, and
// installing needs the application; a QTranslator asked directly does not.
// Japanese, as written, where no translation applies. Nothing is installed.
class EarlyTranslations {
public:
    explicit EarlyTranslations(const QStringList& folders);
    ~EarlyTranslations();
    EarlyTranslations(const EarlyTranslations&) = delete;
    EarlyTranslations& operator=(const EarlyTranslations&) = delete;

    QString Translate(const char* context, const char* source,
                      const char* disambiguation = nullptr) const;

private:
    std::unique_ptr<QObject> owner_;
    std::vector<QTranslator*> ours_; // owned by owner_; the last is asked first
};

// Whether context is one of the program's own translation contexts, which
// Qt's translation never holds: their lookups leave Qt's file unread.
bool IsProgramContext(const char* context);

// The language InstallTranslations chose; "ja" before it runs.
QString ShownLanguage();

// The help page beside japanesePage ("…/qorva.html") for the shown
// language: "…/qorva.<language>.html", the English one when that is missing.
QString HelpPageForShownLanguage(const QString& japanesePage);
std::string HelpPageForShownLanguage(const std::string& japanesePage);

// The help page for the shown language in the first of the folders that has
// one; empty when none has.
std::string FindHelpPage(const std::vector<std::string>& folders);
