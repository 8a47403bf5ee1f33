#include "ui/OptionsDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "base/Product.h"
#include "platform/qt/ImageView.h"
#include "ui/ShadedButton.h"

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

// A rule after a caption keeps its right end; a caption longer than the
// designed one (another language) pushes its left end along.
QFrame* MakeRule(QWidget* parent, const QLabel* caption, int left, int top, int width, int height) {
    constexpr int kGap = 4;
    const int right = left + width;
    left = std::max(left, caption->x() + caption->width() + kGap);
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    Place(f, left, top, std::max(0, right - left), height);
    return f;
}

void SetBlack(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
}

} // namespace

QString NoticeText() {
    // The notice line of base/Product.h, written out for the translation tools.
    [[maybe_unused]] static constexpr char kSource[] =
        QT_TRANSLATE_NOOP("Product", "月の満ち欠けと月齢を表示します");
    return QCoreApplication::translate("Product",
                                       QString::fromStdU16String(kNoticeText).toUtf8().constData());
}

OptionsDialog::OptionsDialog(QWidget* owner, const GadgetSettings& current, ApplyHandler apply)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      apply_(std::move(apply)) {
    setWindowTitle(QCoreApplication::translate("OptionsDialog", "オプション"));
    setFont(PixelFont(QStringLiteral("Tahoma"), kFontPixelHeight));
    setFixedSize(kClientWidth, kClientHeight);

    productLabel = MakeLabel(this, QStringLiteral("Qorva"), 19, 8);
    productLabel->setFont(PixelFont(QStringLiteral("Arial"), 19));
    productLabel->adjustSize();
    SetBlack(productLabel);
    versionLabel = MakeLabel(this, QString(), 91, 16);
    versionLabel->setFont(PixelFont(QStringLiteral("MS UI Gothic"), 12));
    SetBlack(versionLabel);
    noticeLabel = MakeLabel(this, QString(), 19, 32);
    noticeLabel->setFont(PixelFont(QStringLiteral("MS UI Gothic"), 12));
    SetBlack(noticeLabel);

    generalPanel = MakePanel(this, 8, 58, 213, 123);
    generalCaption =
        MakeLabel(generalPanel, QCoreApplication::translate("OptionsDialog", "設定"), 8, 0);
    generalRule = MakeRule(generalPanel, generalCaption, 40, 5, 170, 2);
    showAgeCheck =
        new QCheckBox(QCoreApplication::translate("OptionsDialog", "月齢を表示する"), generalPanel);
    Place(showAgeCheck, 12, 20, 124, 17);
    FitWidth(showAgeCheck, 213);
    fontCaption = MakeLabel(generalPanel,
                            QCoreApplication::translate("OptionsDialog", "フォント名:"), 12, 45);
    fontCaption->setWordWrap(true);
    fontCaption->hide();
    fontList = new QComboBox(generalPanel);
    Place(fontList, 70, 43, 139, 21);
    fontList->hide();
    sizeCaption =
        MakeLabel(generalPanel, QCoreApplication::translate("OptionsDialog", "高さ:"), 12, 72);
    sizeList = new QComboBox(generalPanel);
    Place(sizeList, 70, 70, 47, 21);
    for (int size = 16; size <= 80; size += 8)
        sizeList->addItem(QString::number(size));
    sizeList->setMaxVisibleItems(20);
    sizeList->setEditable(false);
    FitWidth(sizeList, 213);
    topMostCheck = new QCheckBox(QCoreApplication::translate("OptionsDialog", "最前面表示を行う"),
                                 generalPanel);
    Place(topMostCheck, 12, 97, 117, 17);
    FitWidth(topMostCheck, 213);

    colorPanel = MakePanel(this, 7, 187, 214, 53);
    colorCaption = MakeLabel(colorPanel, QCoreApplication::translate("OptionsDialog", "色"), 8, 0);
    colorRule = MakeRule(colorPanel, colorCaption, 30, 5, 180, 2);
    formColorCaption =
        MakeLabel(colorPanel, QCoreApplication::translate("OptionsDialog", "フォーム:"), 12, 24);
    textColorCaption =
        MakeLabel(colorPanel, QCoreApplication::translate("OptionsDialog", "文字:"), 122, 24);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    Place(okButton, 57, 246, 75, 25);
    cancelButton =
        new QPushButton(QCoreApplication::translate("OptionsDialog", "キャンセル"), this);
    Place(cancelButton, 142, 246, 75, 25);
    for (QPushButton* b : {okButton, cancelButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(okButton, &QPushButton::clicked, this, [this] {
        ApplyChoices();
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    ShowVersion();
    BuildSwatches(current);
    ShowSettings(current);

    setTabOrder(showAgeCheck, sizeList);
    setTabOrder(sizeList, topMostCheck);
    setTabOrder(topMostCheck, okButton);
    setTabOrder(okButton, cancelButton);

    CenterOn(QGuiApplication::primaryScreen());
}

void OptionsDialog::CenterOn(QScreen* screen) {
    if (!screen)
        return;
    setScreen(screen);
    const QRect g = screen->geometry();
    move(g.x() + (g.width() - kClientWidth) / 2, g.y() + (g.height() - kClientHeight) / 2);
}

OptionsDialog::~OptionsDialog() {
    DropSwatches();
}

void OptionsDialog::ShowVersion() {
    versionLabel->setText(QStringLiteral("Version ") + QString::fromStdU16String(kVersionText));
    versionLabel->adjustSize();
    noticeLabel->setText(NoticeText());
    noticeLabel->adjustSize();
}

void OptionsDialog::BuildSwatches(const GadgetSettings& current) {
    auto makeSwatch = [this](int left, int tag, Color color) {
        auto* b = new ShadedButton(colorPanel);
        b->setVisible(true);
        b->SetStyle(ButtonStyle::Single);
        b->OnClick = [this](ShadedButton* sender) { ChooseColor(sender); };
        b->setGeometry(left, 20, 50, 22);
        b->Tag = tag;
        b->SetFaceColor(color);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    formColorSwatch = makeSwatch(60, kFormSwatchTag, current.formColor);
    textColorSwatch = makeSwatch(160, kTextSwatchTag, current.timeColor);
}

void OptionsDialog::ShowSettings(const GadgetSettings& current) {
    shown_ = current;
    showAgeCheck->setChecked(current.showAge != 0);
    // Sizes outside the list select nothing.
    sizeList->setCurrentIndex(current.moonHeight / 8 - 2);
    topMostCheck->setChecked(current.topMost != 0);
}

void OptionsDialog::ChooseColor(ShadedButton* sender) {
    ShadedButton* swatch = sender->Tag == kFormSwatchTag ? formColorSwatch : textColorSwatch;
    if (!swatch)
        return;
    // Custom colours are set anew at every opening; the user's changes last
    // only as long as this dialog.
    QColorDialog::setCustomColor(0, ToQColor(kDefaultFormColor));
    QColorDialog::setCustomColor(1, ToQColor(kDefaultTimeColor));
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

void OptionsDialog::ApplyChoices() {
    // Fields the dialog does not offer pass through unchanged.
    GadgetSettings s = shown_;
    s.showAge = showAgeCheck->isChecked() ? 1 : 0;
    s.moonHeight = (sizeList->currentIndex() + 2) * 8;
    s.topMost = topMostCheck->isChecked() ? 1 : 0;
    s.formColor = formColorSwatch->FaceColor();
    s.timeColor = textColorSwatch->FaceColor();
    if (apply_)
        apply_(s);
}

void OptionsDialog::done(int result) {
    QDialog::done(result);
    DropSwatches();
}

void OptionsDialog::DropSwatches() {
    delete formColorSwatch;
    formColorSwatch = nullptr;
    delete textColorSwatch;
    textColorSwatch = nullptr;
}
