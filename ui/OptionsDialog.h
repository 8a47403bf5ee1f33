#pragma once
// The options dialog: whether the age is shown, the moon size, whether the
// window stays on top, and the background and text colours. OK (or Enter)
// hands the choices to the owner at once; Cancel, Escape and the close box
// change nothing. The place has a dialog of its own (PlaceDialog).

#include <QDialog>
#include <cstdint>
#include <functional>

#include "gfx/Color.h"
#include "settings/GadgetSettings.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScreen;
class ShadedButton;

// The product's notice line in the user's language.
QString NoticeText();

class OptionsDialog : public QDialog {
public:
    using ApplyHandler = std::function<void(const GadgetSettings&)>;

    // apply runs on OK, before the dialog closes.
    OptionsDialog(QWidget* owner, const GadgetSettings& current, ApplyHandler apply);
    ~OptionsDialog() override;

    QLabel* productLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* noticeLabel = nullptr;

    QFrame* generalPanel = nullptr;
    QLabel* generalCaption = nullptr;
    QFrame* generalRule = nullptr;
    QCheckBox* showAgeCheck = nullptr;
    // Made but never shown.
    QLabel* fontCaption = nullptr;
    QComboBox* fontList = nullptr;
    QLabel* sizeCaption = nullptr;
    QComboBox* sizeList = nullptr;
    QCheckBox* topMostCheck = nullptr;

    QFrame* colorPanel = nullptr;
    QLabel* colorCaption = nullptr;
    QFrame* colorRule = nullptr;
    QLabel* formColorCaption = nullptr;
    QLabel* textColorCaption = nullptr;
    // Both exist only while the dialog is open. They take the focus, and
    // Space or Enter opens the colour picker as a click does.
    ShadedButton* formColorSwatch = nullptr;
    ShadedButton* textColorSwatch = nullptr;

    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // The Tag of each colour swatch.
    static constexpr int kFormSwatchTag = 0;
    static constexpr int kTextSwatchTag = 1;

    void done(int result) override;

    // Centred on the primary screen at first; the owner moves it to its own.
    void CenterOn(QScreen* screen);

private:
    void ShowVersion();
    void BuildSwatches(const GadgetSettings& current);
    void ShowSettings(const GadgetSettings& current);
    void ChooseColor(ShadedButton* sender);
    void DescribeColor(ShadedButton* swatch);
    void ApplyChoices();
    void DropSwatches();

    ApplyHandler apply_;
    // The settings the dialog opened with.
    GadgetSettings shown_;
};
