#pragma once
// What assistive technology sees of the gadget and its menu: the gadget as one
// focusable element whose name says everything it shows, and the menu's items
// named by their captions without the mnemonic mark.

#include <QString>

class QAction;
class MoonWindow;

// Makes the toolkit ask here for the gadget's and the menu items' accessible
// interfaces. Once per process; later calls do nothing.
void InstallGadgetAccessibility();

// Marks an action of the gadget's menu, whose accessible name then drops the
// mnemonic ("オプション(&O)..." reads "オプション...", "E&xit" "Exit").
void MarkMenuItem(QAction* action);

// A caption without its mnemonic: a Japanese-style "(&O)" goes whole, a lone
// "&" goes, "&&" stays one "&".
QString WithoutMnemonic(const QString& caption);

// Tells assistive technology that the gadget's name changed (it re-reads it).
void NotifyNameChanged(MoonWindow* gadget);
