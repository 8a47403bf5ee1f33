#include "ui/OptionsDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/Product.h"
#include "platform/qt/ImageView.h"
#include "ui/ShadedButton.h"

namespace {

constexpr int kClientWidth = 229;
// The place group sits below the older controls, which keep their places.
constexpr int kPlaceTop = 277;
constexpr int kPlaceHeight = 118;
constexpr int kClientHeight = kPlaceTop + kPlaceHeight;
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

// The dialog's texts, in a context lupdate reads.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(OptionsDialog)
};

// The shortest text that reads back as the same number, with a full stop.
QString DegreesText(double degrees) {
    char digits[32];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, degrees);
    return QString::fromLatin1(digits, ec == std::errc() ? int(end - digits) : 0);
}

bool IsBlank(const QString& typed) {
    return typed.trimmed().isEmpty();
}

// A number of degrees as typed: a full stop or a decimal comma, spaces
// around it allowed; nothing for anything else. The dialog's message names
// the field, so no reason is needed.
std::optional<double> ReadDegrees(const QString& typed) {
    QString text = typed.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const QByteArray bytes = text.toLatin1();
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-')
        ++begin;
    double value = 0.0;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    if (begin == end || ec != std::errc() || stop != end || !std::isfinite(value) ||
        QString::fromLatin1(bytes) != text)
        return std::nullopt;
    return value;
}

} // namespace

QString NoticeText() {
    // The notice line of base/Product.h, written out for the translation tools.
    [[maybe_unused]] static constexpr char kSource[] =
        QT_TRANSLATE_NOOP("Product", "月の満ち欠けと月齢を表示します");
    return QCoreApplication::translate("Product",
                                       QString::fromStdU16String(kNoticeText).toUtf8().constData());
}

OptionsDialog::OptionsDialog(QWidget* owner, const GadgetSettings& current, ApplyHandler apply,
                             TimeZonePlace timeZonePlace)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      apply_(std::move(apply)), timeZonePlace_(std::move(timeZonePlace)) {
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
    for (std::int32_t height : kOfferedMoonHeights)
        sizeList->addItem(QString::number(height));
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
        if (ApplyChoices())
            accept();
    });
    BuildPlace();
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    ShowVersion();
    BuildSwatches(current);
    ShowSettings(current);

    setTabOrder(showAgeCheck, sizeList);
    setTabOrder(sizeList, topMostCheck);
    // The place sits below the buttons and comes after them, so the keys
    // that reached OK and Cancel before it existed still do.
    setTabOrder(topMostCheck, okButton);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, latitudeEdit);
    setTabOrder(latitudeEdit, longitudeEdit);
    setTabOrder(longitudeEdit, timeZoneButton);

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

void OptionsDialog::BuildPlace() {
    placePanel = MakePanel(this, 7, kPlaceTop, 214, kPlaceHeight - 4);
    placeCaption = MakeLabel(placePanel, Tr::tr("場所"), 8, 0);
    placeRule = MakeRule(placePanel, placeCaption, 40, 5, 170, 2);
    auto field = [this](int top, const char* caption, const char* hint, QLabel*& captionLabel,
                        QLineEdit*& edit, QLabel*& hintLabel) {
        captionLabel = MakeLabel(placePanel, Tr::tr(caption), 12, top + 4);
        edit = new QLineEdit(placePanel);
        Place(edit, 70, top, 70, 21);
        edit->setMaxLength(32);
        hintLabel = MakeLabel(placePanel, Tr::tr(hint), 144, top + 4);
    };
    field(20, QT_TRANSLATE_NOOP("OptionsDialog", "緯度:"),
          QT_TRANSLATE_NOOP("OptionsDialog", "° 北が正"), latitudeCaption, latitudeEdit,
          latitudeHint);
    field(45, QT_TRANSLATE_NOOP("OptionsDialog", "経度:"),
          QT_TRANSLATE_NOOP("OptionsDialog", "° 東が正"), longitudeCaption, longitudeEdit,
          longitudeHint);
    timeZoneButton = new QPushButton(Tr::tr("タイムゾーンの場所(&T)"), placePanel);
    Place(timeZoneButton, 70, 70, 139, 22);
    FitWidth(timeZoneButton, 213);
    timeZoneButton->setAutoDefault(false);
    // The zone table is read once, when the dialog opens.
    const std::optional<std::pair<double, double>> zone =
        timeZonePlace_ ? timeZonePlace_() : std::nullopt;
    timeZoneButton->setEnabled(zone.has_value());
    if (zone)
        connect(timeZoneButton, &QPushButton::clicked, this, [this, zone] {
            latitudeEdit->setText(DegreesText(zone->first));
            longitudeEdit->setText(DegreesText(zone->second));
            placeError->clear();
        });
    placeError = MakeLabel(placePanel, QString(), 12, 96);
    placeError->setWordWrap(false);
    QPalette red = placeError->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    placeError->setPalette(red);
}

bool OptionsDialog::ReadPlace(GadgetSettings& s) {
    if (IsBlank(latitudeEdit->text()) && IsBlank(longitudeEdit->text())) {
        s.latitude.reset();
        s.longitude.reset();
        return true;
    }
    // Both or neither: one field left empty is refused like a bad number.
    const std::optional<double> lat = ReadDegrees(latitudeEdit->text());
    const std::optional<double> lon = ReadDegrees(longitudeEdit->text());
    QString error;
    QLineEdit* wrong = nullptr;
    if (!lat || std::fabs(*lat) > 90.0) {
        error = Tr::tr("緯度は -90〜90 の数です");
        wrong = latitudeEdit;
    } else if (!lon || std::fabs(*lon) > 180.0) {
        error = Tr::tr("経度は -180〜180 の数です");
        wrong = longitudeEdit;
    }
    if (wrong) {
        placeError->setText(error);
        placeError->adjustSize();
        placeError->resize(std::min(placeError->width(), placePanel->width() - placeError->x()),
                           placeError->height());
        placeError->setToolTip(error);
        wrong->setFocus();
        wrong->selectAll();
        return false;
    }
    s.latitude = lat;
    s.longitude = lon;
    return true;
}

void OptionsDialog::ShowSettings(const GadgetSettings& current) {
    shown_ = current;
    latitudeEdit->setText(current.latitude ? DegreesText(*current.latitude) : QString());
    longitudeEdit->setText(current.longitude ? DegreesText(*current.longitude) : QString());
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
    update();
}

bool OptionsDialog::ApplyChoices() {
    // Fields the dialog does not offer pass through unchanged.
    GadgetSettings s = shown_;
    if (!ReadPlace(s))
        return false;
    s.showAge = showAgeCheck->isChecked() ? 1 : 0;
    s.moonHeight = OfferedMoonHeight(sizeList->currentIndex());
    s.topMost = topMostCheck->isChecked() ? 1 : 0;
    s.formColor = formColorSwatch->FaceColor();
    s.timeColor = textColorSwatch->FaceColor();
    if (apply_)
        apply_(s);
    return true;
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
