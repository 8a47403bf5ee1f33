#pragma once
// What assistive technology sees of the gadget and its menu: the gadget as one
// focusable element whose name says everything it shows, and the menu's items
// named by their captions without the mnemonic mark.

#include <QString>

class QAction;
class QMenu;
class MoonWindow;

// Makes the toolkit ask here for the gadget's and the menu items' accessible
// interfaces. Once per process; later calls do nothing.
void InstallGadgetAccessibility();

// Marks the items of the gadget's menu and of its submenus, whose accessible
// names then drop the mnemonic ("オプション(&O)..." reads "オプション...",
// "E&xit" "Exit").
void MarkMenuItems(QMenu* menu);

// A caption without its mnemonic: a Japanese-style "(&O)" goes whole, a lone
// "&" goes, "&&" stays one "&".
QString WithoutMnemonic(const QString& caption);

// Tells assistive technology that the gadget's name changed (it re-reads it).
void NotifyNameChanged(MoonWindow* gadget);
