#pragma once
// The options dialog: whether the age is shown, the moon size, whether the
// window stays on top, and the background and text colours. OK hands the
// choices to the owner at once; Cancel and the close box change nothing.

#include <QDialog>
#include <cstdint>
#include <functional>

#include "gfx/Color.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class ShadedButton;

// The settings the dialog edits.
struct OptionSettings {
    bool showAge = true;
    std::int32_t moonHeight = 40; // pixels, 16..80 in steps of 8
    bool topMost = true;
    Color formColor = kDefaultFormColor;
    Color timeColor = kDefaultTimeColor;
};

class OptionsDialog : public QDialog {
public:
    using ApplyHandler = std::function<void(const OptionSettings&)>;

    // apply runs on OK, before the dialog closes.
    OptionsDialog(QWidget* owner, const OptionSettings& current, ApplyHandler apply);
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
    // Both exist only while the dialog is open.
    ShadedButton* formColorSwatch = nullptr;
    ShadedButton* textColorSwatch = nullptr;

    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // The Tag of each colour swatch.
    static constexpr int kFormSwatchTag = 0;
    static constexpr int kTextSwatchTag = 1;

    void done(int result) override;

private:
    void ShowVersion();
    void BuildSwatches(const OptionSettings& current);
    void ShowSettings(const OptionSettings& current);
    void ChooseColor(ShadedButton* sender);
    void ApplyChoices();
    void DropSwatches();

    ApplyHandler apply_;
};
