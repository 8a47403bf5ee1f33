#include "ui/OptionsDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/ShadedButton.h"
#include "base/Product.h"
#include "platform/qt/ImageView.h"

OptionsDialog* FormOption = nullptr;

namespace {

constexpr int kClientWidth = 229;
constexpr int kClientHeight = 277;
constexpr int kFontPixelHeight = 11;
constexpr int kCustomColorSlots = 16;

// Japanese text falls back to the proportional Gothic, which keeps the
// designed label widths better than a fixed-pitch one.
QFont PixelFont(const QString& family, int pixels) {
    QFont f;
    f.setFamilies({family, QStringLiteral("IPAPGothic")});
    f.setPixelSize(pixels);
    return f;
}

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left, top, width, height);
}

// Labels take the size of their text, from their designed place, so that
// no substitute font cuts them.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->move(left, top);
    l->adjustSize();
    return l;
}

// A check box keeps its designed size unless its text needs more room.
void FitWidth(QWidget* w, int maxRight) {
    const int wanted = w->sizeHint().width();
    if (wanted > w->width())
        w->resize(std::min(wanted, maxRight - w->x()), w->height());
}

QFrame* MakePanel(QWidget* parent, int left, int top, int width, int height) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::NoFrame);
    Place(f, left, top, width, height);
    return f;
}

QFrame* MakeRule(QWidget* parent, int left, int top, int width, int height) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    Place(f, left, top, width, height);
    return f;
}

void SetBlack(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
}

} // namespace

OptionsDialog::OptionsDialog(QWidget* owner, const OptionSettings& current, ApplyHandler apply)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      apply_(std::move(apply)) {
    setWindowTitle(QStringLiteral("オプション"));
    setFont(PixelFont(QStringLiteral("Tahoma"), kFontPixelHeight));
    setFixedSize(kClientWidth, kClientHeight);

    LabelAbort = MakeLabel(this, QStringLiteral("Qorva"), 19, 8);
    LabelAbort->setFont(PixelFont(QStringLiteral("Arial"), 19));
    LabelAbort->adjustSize();
    SetBlack(LabelAbort);
    LabelVersion = MakeLabel(this, QString(), 91, 16);
    LabelVersion->setFont(PixelFont(QStringLiteral("MS UI Gothic"), 12));
    SetBlack(LabelVersion);
    LabelCopyright = MakeLabel(this, QString(), 19, 32);
    LabelCopyright->setFont(PixelFont(QStringLiteral("MS UI Gothic"), 12));
    SetBlack(LabelCopyright);

    PanelOption1 = MakePanel(this, 8, 58, 213, 123);
    Label4 = MakeLabel(PanelOption1, QStringLiteral("設定"), 8, 0);
    GroupBox1 = MakeRule(PanelOption1, 40, 5, 170, 2);
    CheckBoxDispMoonAge = new QCheckBox(QStringLiteral("月齢を表示する"), PanelOption1);
    Place(CheckBoxDispMoonAge, 12, 20, 124, 17);
    FitWidth(CheckBoxDispMoonAge, 213);
    Label2 = MakeLabel(PanelOption1, QStringLiteral("フォント名:"), 12, 45);
    Label2->setWordWrap(true);
    Label2->hide();
    ComboBoxFontName = new QComboBox(PanelOption1);
    Place(ComboBoxFontName, 70, 43, 139, 21);
    ComboBoxFontName->hide();
    Label3 = MakeLabel(PanelOption1, QStringLiteral("高さ:"), 12, 72);
    ComboBoxDispSize = new QComboBox(PanelOption1);
    Place(ComboBoxDispSize, 70, 70, 47, 21);
    for (int size = 16; size <= 80; size += 8)
        ComboBoxDispSize->addItem(QString::number(size));
    ComboBoxDispSize->setMaxVisibleItems(20);
    ComboBoxDispSize->setEditable(false);
    FitWidth(ComboBoxDispSize, 213);
    CheckBoxTopMost = new QCheckBox(QStringLiteral("最前面表示を行う"), PanelOption1);
    Place(CheckBoxTopMost, 12, 97, 117, 17);
    FitWidth(CheckBoxTopMost, 213);

    PanelOptionColor = MakePanel(this, 7, 187, 214, 53);
    Label5 = MakeLabel(PanelOptionColor, QStringLiteral("色"), 8, 0);
    GroupBox2 = MakeRule(PanelOptionColor, 30, 5, 180, 2);
    Label16 = MakeLabel(PanelOptionColor, QStringLiteral("フォーム:"), 12, 24);
    Label17 = MakeLabel(PanelOptionColor, QStringLiteral("文字:"), 122, 24);

    ButtonOk = new QPushButton(QStringLiteral("OK"), this);
    Place(ButtonOk, 57, 246, 75, 25);
    ButtonCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    Place(ButtonCancel, 142, 246, 75, 25);
    for (QPushButton* b : {ButtonOk, ButtonCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(ButtonOk, &QPushButton::clicked, this, [this] {
        ButtonOkClick();
        accept();
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate(current);

    setTabOrder(CheckBoxDispMoonAge, ComboBoxDispSize);
    setTabOrder(ComboBoxDispSize, CheckBoxTopMost);
    setTabOrder(CheckBoxTopMost, ButtonOk);
    setTabOrder(ButtonOk, ButtonCancel);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        move(g.x() + (g.width() - kClientWidth) / 2, g.y() + (g.height() - kClientHeight) / 2);
    }
}

OptionsDialog::~OptionsDialog() {
    FormClose();
}

void OptionsDialog::FormCreate(const OptionSettings& current) {
    LabelVersion->setText(QStringLiteral("Version ") + QString::fromStdU16String(kVersionText));
    LabelVersion->adjustSize();
    LabelCopyright->setText(QString::fromStdU16String(kNoticeText));
    LabelCopyright->adjustSize();

    auto makeSwatch = [this](int left, int tag, Color color) {
        auto* b = new ShadedButton(PanelOptionColor);
        b->setVisible(true);
        b->SetStyle(ysSingle);
        b->OnClick = [this](ShadedButton* sender) { ColorButtonClick(sender); };
        b->setGeometry(left, 20, 50, 22);
        b->Tag = tag;
        b->SetFaceColor(color);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    ButtonFormColor = makeSwatch(60, 0, current.FormColor);
    ButtonTextColor = makeSwatch(160, 1, current.TimeColor);

    CheckBoxDispMoonAge->setChecked(current.DispMoonAge != 0);
    // Sizes outside the list select nothing.
    ComboBoxDispSize->setCurrentIndex(current.MoonHeight / 8 - 2);
    CheckBoxTopMost->setChecked(current.TopMost != 0);
}

void OptionsDialog::ColorButtonClick(ShadedButton* sender) {
    ShadedButton* swatch = sender->Tag == 0 ? ButtonFormColor : ButtonTextColor;
    if (!swatch)
        return;
    // Custom colours are set anew at every opening; the user's changes last
    // only as long as this dialog.
    QColorDialog::setCustomColor(0, ToQColor(kCustomColorA));
    QColorDialog::setCustomColor(1, ToQColor(kCustomColorB));
    for (int i = 2; i < kCustomColorSlots; ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    QColorDialog dialog(this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(ToQColor(swatch->FaceColor()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    swatch->SetFaceColor(FromQColor(dialog.selectedColor()));
    update();
}

void OptionsDialog::ButtonOkClick() {
    OptionSettings s;
    s.DispMoonAge = CheckBoxDispMoonAge->isChecked() ? 1 : 0;
    s.MoonHeight = (ComboBoxDispSize->currentIndex() + 2) * 8;
    s.TopMost = CheckBoxTopMost->isChecked() ? 1 : 0;
    s.FormColor = ButtonFormColor->FaceColor();
    s.TimeColor = ButtonTextColor->FaceColor();
    if (apply_)
        apply_(s);
}

void OptionsDialog::done(int result) {
    QDialog::done(result);
    FormClose();
}

void OptionsDialog::FormClose() {
    delete ButtonFormColor;
    ButtonFormColor = nullptr;
    delete ButtonTextColor;
    ButtonTextColor = nullptr;
}
