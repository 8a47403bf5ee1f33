#pragma once
// However the session ends, the settings are saved: termination signals are
// turned into a quiet close on the GUI thread, and when the display goes away
// and the toolkit ends the process through exit(), a handler registered at
// process exit writes the last known settings from plain data.

#include <functional>
#include <string>

#include "app/AppPaths.h"
#include "app/GadgetState.h"
#include "settings/GadgetSettings.h"

// Where a save that failed is reported. There is no silent mode: every save
// carries settings that are lost if it fails.
enum class SaveReport {
    Box,    // an error box naming the reason: a close the user asked for
    Stderr, // "qorva: <reason>" on stderr: signals, session end, process exit
};

// The one save of the settings, to places.write, for every way the program
// ends; a failure is reported as asked and returned. Stderr never touches
// the toolkit, so it serves at process exit.
Status SaveSettingsReporting(const SettingsPlaces& places, const GadgetSettings& settings,
                             SaveReport report);

// SIGTERM, SIGHUP and SIGINT call onSignal on the GUI thread (through a
// socket pair; nothing runs inside the signal handler but a write).
void InstallSignalHandlers(std::function<void()> onSignal);

// From now on, process exit writes state.ToSave() to places.write, reading
// state as it is then: state must stay until DisarmExitSave.
void ArmExitSave(const SettingsPlaces& places, const GadgetState& state);
// The settings were saved by the normal close, or must not be written.
void DisarmExitSave();
