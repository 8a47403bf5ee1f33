#pragma once
// The gadget's notifications and calendar file: the "Notify me" menu whose
// items pick the events told (the Notify setting), the checks on every
// minute and clock jump that tell the events due, and the export of a year
// of events to a calendar file the user chooses.

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopNotifier.h"
#include "app/EventCalendar.h"
#include "app/NoticeSchedule.h"
#include "app/ToldFile.h"
#include "settings/GadgetSettings.h"

class QAction;
class QMenu;
class QObject;
class QWidget;
class MinuteClock;

// The texts of a notice in the user's language, through the translations.
struct NoticeTexts {
    QString summary;
    QString body;
};
NoticeTexts TextsOf(const Notice& notice);

// The window's language for people: the translations, QLocale's short
// date and time, its digit grouping.
PeopleLanguage WindowLanguage();

// The calendar of the events from now on for a year, in the window's
// language.
std::string YearCalendar(std::int64_t now, const GadgetSettings& settings);

class Notifications {
public:
    // settingsFile names the record of what was told; settings are read at
    // each check; owner receives the notification service's answers.
    // place, when given, answers the observer's place as the gadget holds
    // it, so a check does not look it up again.
    Notifications(QObject* owner, const std::string& settingsFile,
                  std::function<const GadgetSettings&()> settings,
                  std::function<std::optional<sky::Place>()> place = nullptr);
    ~Notifications();

    // Checks on every minute and clock jump, after the clock's own handlers.
    void Watch(MinuteClock& clock);
    // Tells what is due now.
    void Check();

    // Adds the "Notify me" submenu and the export item; a pick calls
    // setNotify with the new value of the setting.
    void AddToMenu(QMenu* menu, std::function<void(const std::u16string&)> setNotify);
    // The items' checks after the settings.
    void UpdateMenu();
    // Asks for a file and writes a year of events there.
    void ExportCalendar();

    // What each notice told would be sent as; for tests.
    std::function<void(const Notice&, const NoticeTexts&, const QImage&)> OnTold;

private:
    QObject* owner_;
    std::function<const GadgetSettings&()> settings_;
    std::function<std::optional<sky::Place>()> placeNow_;
    ToldFile record_;
    std::optional<sky::Place> place_; // the settings' or the time zone's, at the last check
    std::unique_ptr<NoticeScheduler> scheduler_;
    DesktopNotifier notifier_;
    struct Item {
        QAction* action;
        std::vector<std::string_view> names;
    };
    std::vector<Item> items_;
    QAction* export_ = nullptr;
};
