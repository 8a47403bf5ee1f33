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
    std::int32_t DispMoonAge = 1;
    std::int32_t MoonHeight = 40;
    std::int32_t TopMost = 1;
    Color FormColor = 0x984E00;
    Color TimeColor = 0xD8E9EC;
};

class OptionsDialog : public QDialog {
public:
    using ApplyHandler = std::function<void(const OptionSettings&)>;

    // apply runs on OK, before the dialog closes.
    OptionsDialog(QWidget* owner, const OptionSettings& current, ApplyHandler apply);
    ~OptionsDialog() override;

    QLabel* LabelAbort = nullptr;
    QLabel* LabelVersion = nullptr;
    QLabel* LabelCopyright = nullptr;
    QFrame* PanelOption1 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* GroupBox1 = nullptr;
    QCheckBox* CheckBoxDispMoonAge = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBoxFontName = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBoxDispSize = nullptr;
    QCheckBox* CheckBoxTopMost = nullptr;
    QFrame* PanelOptionColor = nullptr;
    QLabel* Label5 = nullptr;
    QFrame* GroupBox2 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    ShadedButton* ButtonFormColor = nullptr;
    ShadedButton* ButtonTextColor = nullptr;

    // The first two custom colours of the colour picker.
    static constexpr Color kCustomColorA = 0x984E00;
    static constexpr Color kCustomColorB = 0xD8E9EC;

    void done(int result) override;

private:
    void FormCreate(const OptionSettings& current);
    void ColorButtonClick(ShadedButton* sender);
    void ButtonOkClick();
    void FormClose();

    ApplyHandler apply_;
};

// The dialog while it is open, else null.
extern OptionsDialog* FormOption;
