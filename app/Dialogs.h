#pragma once
// The program's message boxes, all titled "Qorva". Tests install a responder
// instead of real boxes, so nothing waits for a click that never comes.

#include <QString>
#include <functional>

class QWidget;

enum class MessageKind { Plain, Error, Question };

// The responder gets the kind and the text; for a question it returns true
// for Yes.
using MessageResponder = std::function<bool(MessageKind, const QString&)>;
void SetMessageResponder(MessageResponder responder);

extern const QString kAppTitle;

// A plain box with an OK button.
void ShowMessage(const QString& text);
// An error box with an OK button.
void ShowError(const QString& text);
// Yes and No, No the default, information icon; true for Yes.
bool AskYesNo(QWidget* owner, const QString& text);
