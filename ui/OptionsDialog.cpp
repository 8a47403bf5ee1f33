#include "ui/OptionsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <algorithm>

#include "base/Product.h"
#include "platform/qt/ImageView.h"
#include "ui/DialogSupport.h"
#include "ui/ShadedButton.h"

namespace {

constexpr int kClientWidth = 229;
constexpr int kClientHeight = 277;
constexpr int kFontPixelHeight = 11;
constexpr int kTitlePixelHeight = 19;
constexpr int kNoticePixelHeight = 12;
constexpr int kCustomColorSlots = 16;

// The desktop's font family (Japanese text falling back to the proportional
// Gothic) at the pixel height the fixed layout was drawn for: a larger
// system size would push captions into the controls beside them.
QFont PixelFont(int pixels) {
    QFont f = QApplication::font();
    QStringList families = f.families();
    if (families.isEmpty())
        families << f.family();
    families << QStringLiteral("IPAPGothic");
    f.setFamilies(families);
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

// A caption that grew (its key's "(&X)", another language) ends before its
// control rather than under it, starting no further left than minLeft. With
// a buddy the mnemonic mark takes no room, so the size is taken again.
void KeepBefore(QLabel* caption, const QWidget* control, int minLeft) {
    constexpr int kGap = 1;
    caption->adjustSize();
    const int room = control->x() - kGap;
    if (caption->x() + caption->width() > room)
        caption->move(std::max(minLeft, room - caption->width()), caption->y());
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
    // The system's palette and font family, so that the desktop's contrast
    // holds here too.
    setFont(PixelFont(kFontPixelHeight));
    setFixedSize(kClientWidth, kClientHeight);

    productLabel = MakeLabel(this, QStringLiteral("Qorva"), 19, 8);
    productLabel->setFont(PixelFont(kTitlePixelHeight));
    productLabel->adjustSize();
    versionLabel = MakeLabel(this, QString(), 91, 16);
    versionLabel->setFont(PixelFont(kNoticePixelHeight));
    noticeLabel = MakeLabel(this, QString(), 19, 32);
    noticeLabel->setFont(PixelFont(kNoticePixelHeight));

    generalPanel = MakePanel(this, 8, 58, 213, 123);
    generalCaption =
        MakeLabel(generalPanel, QCoreApplication::translate("OptionsDialog", "設定"), 8, 0);
    generalRule = MakeRule(generalPanel, generalCaption, 40, 5, 170, 2);
    showAgeCheck = new QCheckBox(QCoreApplication::translate("OptionsDialog", "月齢を表示する(&A)"),
                                 generalPanel);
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
        MakeLabel(generalPanel, QCoreApplication::translate("OptionsDialog", "高さ(&H):"), 12, 72);
    sizeList = new QComboBox(generalPanel);
    Place(sizeList, 70, 70, 47, 21);
    for (std::int32_t height : kOfferedMoonHeights)
        sizeList->addItem(QString::number(height));
    sizeList->setMaxVisibleItems(20);
    sizeList->setEditable(false);
    FitWidth(sizeList, 213);
    topMostCheck = new QCheckBox(
        QCoreApplication::translate("OptionsDialog", "最前面表示を行う(&T)"), generalPanel);
    Place(topMostCheck, 12, 97, 117, 17);
    FitWidth(topMostCheck, 213);

    colorPanel = MakePanel(this, 7, 187, 214, 53);
    colorCaption = MakeLabel(colorPanel, QCoreApplication::translate("OptionsDialog", "色"), 8, 0);
    colorRule = MakeRule(colorPanel, colorCaption, 30, 5, 180, 2);
    // Short captions without a colon: with the key's "(&W)" they still end
    // before their swatches.
    formColorCaption =
        MakeLabel(colorPanel, QCoreApplication::translate("OptionsDialog", "背景(&W)"), 12, 24);
    textColorCaption =
        MakeLabel(colorPanel, QCoreApplication::translate("OptionsDialog", "文字(&X)"), 122, 24);

    okButton = new QPushButton(QCoreApplication::translate("OptionsDialog", "&OK"), this);
    Place(okButton, 57, 246, 75, 25);
    cancelButton =
        new QPushButton(QCoreApplication::translate("OptionsDialog", "キャンセル(&C)"), this);
    Place(cancelButton, 142, 246, 75, 25);
    // Enter accepts unless a button has the focus, which it then presses;
    // Escape cancels.
    okButton->setDefault(true);
    for (QPushButton* b : {okButton, cancelButton}) {
        b->setAutoDefault(true);
        b->setAccessibleName(NameOfCaption(b->text()));
    }
    connect(okButton, &QPushButton::clicked, this, [this] {
        ApplyChoices();
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    ShowVersion();
    BuildSwatches(current);
    ShowSettings(current);

    // Every control named by its caption, and reached by the caption's key.
    for (QCheckBox* c : {showAgeCheck, topMostCheck})
        c->setAccessibleName(NameOfCaption(c->text()));
    LabelControl(sizeCaption, sizeList);
    LabelControl(formColorCaption, formColorSwatch);
    LabelControl(textColorCaption, textColorSwatch);
    KeepBefore(sizeCaption, sizeList, 0);
    KeepBefore(formColorCaption, formColorSwatch, 0);
    KeepBefore(textColorCaption, textColorSwatch, formColorSwatch->geometry().right() + 2);

    // Reading order: down the settings, across the colours, then the buttons.
    setTabOrder(showAgeCheck, sizeList);
    setTabOrder(sizeList, topMostCheck);
    setTabOrder(topMostCheck, formColorSwatch);
    setTabOrder(formColorSwatch, textColorSwatch);
    setTabOrder(textColorSwatch, okButton);
    setTabOrder(okButton, cancelButton);

    CenterOn(QGuiApplication::primaryScreen());
}

void OptionsDialog::CenterOn(QScreen* screen) {
    if (!screen)
        return;
    setScreen(screen);
    FitOnScreen(*this, screen);
}

OptionsDialog::~OptionsDialog() {
    DropSwatches();
}

void OptionsDialog::ShowVersion() {
    //: %1 the version number
    versionLabel->setText(QCoreApplication::translate("OptionsDialog", "Version %1")
                              .arg(QString::fromStdU16String(kVersionText)));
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
        // Reached with Tab, so colours can be chosen without a mouse.
        b->setFocusPolicy(Qt::StrongFocus);
        DescribeColor(b);
        return b;
    };
    formColorSwatch = makeSwatch(60, kFormSwatchTag, current.formColor);
    textColorSwatch = makeSwatch(160, kTextSwatchTag, current.timeColor);
}

// A screen reader says which colour a swatch holds.
void OptionsDialog::DescribeColor(ShadedButton* swatch) {
    swatch->setAccessibleDescription(ToQColor(swatch->FaceColor()).name(QColor::HexRgb));
}

void OptionsDialog::ShowSettings(const GadgetSettings& current) {
    shown_ = current;
    showAgeCheck->setChecked(current.showAge != 0);
    // Sizes outside the list select nothing.
    sizeList->setCurrentIndex(OfferedMoonHeightIndex(current.moonHeight));
    topMostCheck->setChecked(current.topMost != 0);
}

void OptionsDialog::ChooseColor(ShadedButton* sender) {
    ShadedButton* swatch = sender->Tag == kFormSwatchTag ? formColorSwatch : textColorSwatch;
    if (!swatch)
        return;
    // The program writes no file but its settings and its autostart entry:
    // the colour picker's custom colours, the toolkit's only settings, go
    // nowhere. Set here, where they are first read, not at start-up.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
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
    DescribeColor(swatch);
    update();
}

void OptionsDialog::ApplyChoices() {
    // Fields the dialog does not offer (the place among them) pass through
    // unchanged.
    GadgetSettings s = shown_;
    s.showAge = showAgeCheck->isChecked() ? 1 : 0;
    s.moonHeight = OfferedMoonHeight(sizeList->currentIndex());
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
