#pragma once
// The program's message boxes, all titled "Qorva". Tests install a responder
// instead of real boxes, so nothing waits for a click that never comes.

#include <QString>
#include <functional>

#include "settings/GadgetSettings.h"

class QDialog;
class QScreen;
class QWidget;

enum class MessageKind { Plain, Error, Question };

// The responder gets the kind and the text; for a question it returns true
// for Yes.
using MessageResponder = std::function<bool(MessageKind, const QString&)>;
void SetMessageResponder(MessageResponder responder);

extern const QString kAppTitle;

// The gadget window, which the program's dialogs and message boxes belong
// to; null when it goes. They open above the program's other windows, take
// the focus and are centred on the gadget's monitor.
void SetDialogOwner(QWidget* gadget);
// The parent for a new dialog: the modal dialog open now (a message box over
// the options dialog), else the gadget while it shows; null before that.
QWidget* DialogParent();
// The monitor the gadget is on; the primary one without a gadget.
QScreen* DialogScreen();
// Raises a dialog and gives it the focus when it shows.
void FocusWhenShown(QDialog& dialog);

// A plain box with an OK button.
void ShowMessage(const QString& text);
// An error box with an OK button.
void ShowError(const QString& text);
// Yes and No, No the default, information icon; true for Yes.
bool AskYesNo(QWidget* owner, const QString& text);

// The place dialog over the zone table's cities and the system time zone,
// owned and placed as the other dialogs; apply gets the settings with the
// chosen place on OK.
void RunPlaceDialog(const GadgetSettings& current,
                    const std::function<void(const GadgetSettings&)>& apply);
