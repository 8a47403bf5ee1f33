#pragma once
// What the program's dialogs share: controls named by their captions for
// assistive technology, and a place wholly on the screen.

#include <QString>

class QLabel;
class QScreen;
class QWidget;

// A caption as a name: without its mnemonic ("高さ(&H):" and "&Height:" give
// "高さ" and "Height") and without the colon after it.
QString NameOfCaption(const QString& caption);

// Ties a caption to its control: the caption's mnemonic gives the control the
// focus, and the control is named by the caption.
void LabelControl(QLabel* caption, QWidget* control);

// Shrinks a resizable dialog to the monitor's free area (its frame included)
// and centres it there; a dialog larger than the area keeps its top left
// corner on it.
void FitOnScreen(QWidget& dialog, QScreen* screen);
