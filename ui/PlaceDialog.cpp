/*
 * Chooses the place for the settings: a filterable list of cities from the zone table, latitude
 * and longitude fields read in the user's locale, and a button for the city of the system's time
 * zone. Picking a row or pressing that button fills both fields, rounded to hundredths, through
 * Pick. Each field's note shows its reading while it is typed, but shows errors only when editing
 * finishes or on OK. TryAccept checks both fields, needing both or neither, and focuses the first
 * wrong one. Otherwise it hands shown_ with the new coordinates to apply and accepts.
 */
#include "ui/PlaceDialog.h"

#include <QCollator>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/DialogSupport.h"

namespace {

// Each row carries its coordinates as item data, so a pick reads numbers and never parses the
// row's text.
constexpr int kLatitudeRole = Qt::UserRole;
constexpr int kLongitudeRole = Qt::UserRole + 1;
// The zone's ID, which the filter matches as well as the shown name.
constexpr int kZoneRole = Qt::UserRole + 2;
// Room for a few rows of the list on the smallest screens.
constexpr int kListMinimumRows = 3;
// A first size that shows a good part of the list.
constexpr QSize kPreferredSize(420, 460);

// Numbers as the user's locale writes them, without group separators: a
// group separator typed where a decimal sign is meant must not turn 35.6
// into 356 under a locale that writes 1.000,5.
QLocale NumberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QString NumberText(double value) {
    // FloatingPointShortest writes the fewest digits that read back as the same double, so 35.68
    // shows as "35.68", not "35.680000".
    return NumberLocale().toString(value, 'f', QLocale::FloatingPointShortest);
}

// Two decimals of a degree, about a kilometre: as exact as a city's
// coordinates in the zone table, and short enough for the field.
double RoundToHundredths(double degrees) {
    // For example, 35.6895 becomes 3568.95, then 3569, then 35.69; std::round takes halves away
    // from zero, so -0.125 gives -0.13.
    return std::round(degrees * 100.0) / 100.0;
}

// "America/Argentina/Buenos_Aires" as a person reads it.
QString ZoneText(const QString& zone) {
    QString text = zone;
    // Every underscore is replaced, so "Buenos_Aires" reads "Buenos Aires".
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text;
}

// A zone's ID is its region and, last, its city: "America/Argentina" and
// "Buenos Aires". Together they name the zone, so no two rows read alike.
struct CityAndRegion {
    QString city;
    QString region;
};

CityAndRegion SplitZone(const QString& zone) {
    // The last slash separates city from region, so "America/Argentina/Buenos_Aires" gives the
    // region "America/Argentina". An ID without a slash is all city, with an empty region, and its
    // row then shows the city alone.
    const qsizetype slash = zone.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {ZoneText(zone), QString()};
    return {ZoneText(zone.mid(slash + 1)), ZoneText(zone.left(slash))};
}

void ShowAsError(QLabel* note, bool error) {
    // Starting from the parent's palette each time means a note that showed an error returns to
    // the normal text colour once error is false.
    QPalette palette = note->parentWidget()->palette();
    if (error)
        palette.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    note->setPalette(palette);
}

} // namespace

PlaceDialog::PlaceDialog(QWidget* owner, const GadgetSettings& current, ApplyHandler apply,
                         std::vector<ListedPlace> places, TimeZoneAnswer timeZone,
                         const QString& tablePath)
    : QDialog(owner), apply_(std::move(apply)), shown_(current) {
    setWindowTitle(tr("場所"));
    setSizeGripEnabled(true);

    // The three builders create every widget that the layouts below place and that the tab order
    // names, so they must run first.
    BuildList(std::move(places), tablePath);
    BuildFields(current);
    BuildTimeZone(timeZone);

    okButton = new QPushButton(tr("&OK"), this);
    cancelButton = new QPushButton(tr("キャンセル(&C)"), this);
    // Enter accepts unless a button has the focus, which it then presses.
    okButton->setDefault(true);
    for (QPushButton* b : {okButton, cancelButton}) {
        b->setAutoDefault(true);
        b->setAccessibleName(NameOfCaption(b->text()));
    }
    connect(okButton, &QPushButton::clicked, this, &PlaceDialog::TryAccept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(latitudeCaption, 0, 0);
    fields->addWidget(latitudeEdit, 0, 1);
    fields->addWidget(latitudeNote, 0, 2);
    fields->addWidget(longitudeCaption, 1, 0);
    fields->addWidget(longitudeEdit, 1, 1);
    fields->addWidget(longitudeNote, 1, 2);
    // The sign hint spans the edit and note columns. Column 2's stretch gives the notes the spare
    // width.
    fields->addWidget(signHint, 2, 1, 1, 2);
    fields->setColumnStretch(2, 1);

    auto* zoneRow = new QHBoxLayout;
    zoneRow->addWidget(timeZoneButton, 0, Qt::AlignTop);
    zoneRow->addWidget(timeZoneNote, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filterCaption);
    layout->addWidget(filterEdit);
    layout->addWidget(listCaption);
    layout->addWidget(placeList, 1);
    layout->addWidget(listNote);
    layout->addLayout(fields);
    layout->addLayout(zoneRow);
    layout->addLayout(buttons);

    // Reading order.
    setTabOrder(filterEdit, placeList);
    setTabOrder(placeList, latitudeEdit);
    setTabOrder(latitudeEdit, longitudeEdit);
    setTabOrder(longitudeEdit, timeZoneButton);
    setTabOrder(timeZoneButton, okButton);
    setTabOrder(okButton, cancelButton);

    // expandedTo keeps the larger value in each dimension, so content needing more than 420 by 460
    // is not squeezed. CenterOn then shrinks the dialog to the screen if needed.
    resize(kPreferredSize.expandedTo(sizeHint()));
    CenterOn(QGuiApplication::primaryScreen());
}

void PlaceDialog::CenterOn(QScreen* screen) {
    if (!screen)
        return;
    setScreen(screen);
    FitOnScreen(*this, screen);
}

void PlaceDialog::BuildList(std::vector<ListedPlace> places, const QString& tablePath) {
    filterCaption = new QLabel(tr("絞り込み(&F):"), this);
    filterEdit = new QLineEdit(this);
    filterEdit->setClearButtonEnabled(true);
    LabelControl(filterCaption, filterEdit);
    listCaption = new QLabel(tr("場所の一覧(&L):"), this);
    placeList = new QListWidget(this);
    placeList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Three text lines, plus the frame at the top and the bottom.
    placeList->setMinimumHeight(kListMinimumRows * placeList->fontMetrics().height() +
                                2 * placeList->frameWidth());
    LabelControl(listCaption, placeList);

    // By city, in the order of the user's language; a city's name twice
    // goes by its region.
    const QCollator collator{QLocale()};
    // Rows are ordered by city, and only equal cities are ordered by region. SplitZone runs anew
    // for each comparison.
    std::sort(places.begin(), places.end(),
              [&collator](const ListedPlace& a, const ListedPlace& b) {
                  const CityAndRegion x = SplitZone(a.zone);
                  const CityAndRegion y = SplitZone(b.zone);
                  const int byCity = collator.compare(x.city, y.city);
                  return byCity != 0 ? byCity < 0 : collator.compare(x.region, y.region) < 0;
              });
    for (const ListedPlace& p : places) {
        const CityAndRegion name = SplitZone(p.zone);
        // Constructing the item with placeList as parent appends it, so the rows keep the sorted
        // order.
        auto* item = new QListWidgetItem(
            name.region.isEmpty() ? name.city
                                  : tr("%1 — %2", "a city and the region of its time zone")
                                        .arg(name.city, name.region),
            placeList);
        item->setData(kLatitudeRole, p.latitude);
        item->setData(kLongitudeRole, p.longitude);
        item->setData(kZoneRole, p.zone);
        item->setToolTip(p.zone);
    }
    listNote = new QLabel(this);
    listNote->setWordWrap(true);
    listNote->setTextFormat(Qt::PlainText);
    // An empty vector is taken to mean the table could not be read. Without a tablePath, the note
    // names zone1970.tab.
    if (places.empty())
        listNote->setText(
            tr("タイムゾーンの表 %1 を読めないため、一覧は空です。")
                .arg(tablePath.isEmpty() ? QStringLiteral("zone1970.tab") : tablePath));
    // The note is hidden when it has no text. Its text also becomes the list's accessible
    // description, so a screen reader hears the same message.
    listNote->setVisible(!listNote->text().isEmpty());
    placeList->setAccessibleDescription(listNote->text());

    connect(filterEdit, &QLineEdit::textChanged, this, &PlaceDialog::Filter);
    // Picked by selecting: the focus alone makes a row current but selects
    // none, so tabbing through the list changes nothing.
    connect(placeList, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> picked = placeList->selectedItems();
        // A selected row that the filter has hidden does not fill the fields.
        if (picked.isEmpty() || picked.front()->isHidden())
            return;
        Pick(picked.front()->data(kLatitudeRole).toDouble(),
             picked.front()->data(kLongitudeRole).toDouble());
    });
}

void PlaceDialog::Filter(const QString& text) {
    // Underscores typed as in the zone's ID stand for the spaces shown.
    const QString wanted = ZoneText(text.trimmed());
    for (int i = 0; i < placeList->count(); ++i) {
        QListWidgetItem* item = placeList->item(i);
        const QString zone = ZoneText(item->data(kZoneRole).toString());
        // A row is hidden only when neither its shown text nor its zone ID (with underscores as
        // spaces) contains the filter, ignoring case. For example, "buenos_aires" becomes "buenos
        // aires" and matches.
        item->setHidden(!item->text().contains(wanted, Qt::CaseInsensitive) &&
                        !zone.contains(wanted, Qt::CaseInsensitive));
    }
}

void PlaceDialog::BuildFields(const GadgetSettings& current) {
    auto field = [this](const QString& caption, QLabel*& captionLabel, QLineEdit*& edit,
                        QLabel*& note, Axis axis) {
        captionLabel = new QLabel(caption, this);
        edit = new QLineEdit(this);
        edit->setMaxLength(32);
        // Room for "-179.99" and a few more digits.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-000.000000")));
        LabelControl(captionLabel, edit);
        note = new QLabel(this);
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        // textEdited fires only on typing, not on setText, so Pick calls ShowReading itself. While
        // typing, errors stay hidden, so a half-typed "-" leaves the note empty rather than red.
        connect(edit, &QLineEdit::textEdited, this, [this, axis] { ShowReading(axis, false); });
        connect(edit, &QLineEdit::editingFinished, this, [this, axis] { ShowReading(axis, true); });
    };
    field(tr("緯度(&A):"), latitudeCaption, latitudeEdit, latitudeNote, Axis::Latitude);
    field(tr("経度(&G):"), longitudeCaption, longitudeEdit, longitudeNote, Axis::Longitude);
    signHint = new QLabel(
        tr("度で、北緯と東経は正、南緯と西経は負の数。両方空ならタイムゾーンの場所。"), this);
    signHint->setWordWrap(true);
    for (QLineEdit* edit : {latitudeEdit, longitudeEdit})
        edit->setToolTip(signHint->text());

    // The texts first shown are kept, so Read can recognise a field the user has not touched.
    shownLatitude_ = current.latitude ? NumberText(*current.latitude) : QString();
    shownLongitude_ = current.longitude ? NumberText(*current.longitude) : QString();
    latitudeEdit->setText(shownLatitude_);
    longitudeEdit->setText(shownLongitude_);
    ShowReading(Axis::Latitude, false);
    ShowReading(Axis::Longitude, false);
}

void PlaceDialog::BuildTimeZone(const TimeZoneAnswer& timeZone) {
    timeZoneButton = new QPushButton(tr("タイムゾーンの場所(&T)"), this);
    timeZoneButton->setAccessibleName(NameOfCaption(timeZoneButton->text()));
    timeZoneNote = new QLabel(this);
    timeZoneNote->setTextFormat(Qt::PlainText);
    timeZoneNote->setWordWrap(true);
    QString note;
    if (timeZone.place) {
        //: %1 the city as written ("Tokyo"), %2 the time zone's ID ("Asia/Tokyo")
        note = tr("%1（概略）、タイムゾーン %2 から")
                   .arg(SplitZone(timeZone.place->zone).city, timeZone.zone);
        // The place is copied into the lambda, so the button does not depend on timeZone after the
        // constructor returns.
        const ListedPlace zone = *timeZone.place;
        connect(timeZoneButton, &QPushButton::clicked, this,
                [this, zone] { Pick(zone.latitude, zone.longitude); });
    } else if (timeZone.zone.isEmpty()) {
        note = tr("システムのタイムゾーンが決まっていないため、その場所は分かりません。");
    } else {
        note = tr("タイムゾーン %1 には都市がないため、その場所は分かりません。")
                   .arg(ZoneText(timeZone.zone));
    }
    // Without a city for the zone, the button stays disabled and only the note explains why.
    timeZoneButton->setEnabled(timeZone.place.has_value());
    timeZoneNote->setText(note);
    timeZoneButton->setAccessibleDescription(note);
}

void PlaceDialog::Pick(double latitude, double longitude) {
    // A picked number usually differs from the stored one, so the fields are read anew rather than
    // passed through.
    latitudeEdit->setText(NumberText(RoundToHundredths(latitude)));
    longitudeEdit->setText(NumberText(RoundToHundredths(longitude)));
    ShowReading(Axis::Latitude, true);
    ShowReading(Axis::Longitude, true);
}

PlaceDialog::Reading PlaceDialog::Read(Axis axis) const {
    const bool latitude = axis == Axis::Latitude;
    const QString text = (latitude ? latitudeEdit : longitudeEdit)->text().trimmed();
    // An empty field has no value and no error: the coordinate is not given.
    if (text.isEmpty())
        return {};
    const QString& shownText = latitude ? shownLatitude_ : shownLongitude_;
    const std::optional<double>& stored = latitude ? shown_.latitude : shown_.longitude;
    // Untouched, the stored number passes through exactly.
    if (stored && text == shownText)
        return {stored, {}};
    const QLocale locale = NumberLocale();
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    // No exponents: "1e1" is no way to write degrees, and refusing it keeps
    // one reading of what was typed.
    if (!ok || !std::isfinite(value) || text.contains(locale.exponential(), Qt::CaseInsensitive))
        return {std::nullopt,
                tr("数として読めません（小数点は「%1」）").arg(locale.decimalPoint())};
    const double limit = latitude ? 90.0 : 180.0;
    // The limits themselves are allowed: 90 and -180 pass, while 90.01 fails.
    if (std::fabs(value) > limit)
        return {std::nullopt, (latitude ? tr("緯度は %1〜%2 です") : tr("経度は %1〜%2 です"))
                                  .arg(locale.toString(-limit), locale.toString(limit))};
    return {value, {}};
}

void PlaceDialog::ShowReading(Axis axis, bool showErrors) {
    const bool latitude = axis == Axis::Latitude;
    QLabel* note = latitude ? latitudeNote : longitudeNote;
    QLineEdit* edit = latitude ? latitudeEdit : longitudeEdit;
    const Reading r = Read(axis);
    QString text;
    bool error = false;
    if (r.value) {
        // The note shows the magnitude with its hemisphere: -33.87 gives "南緯 33.87°". Zero,
        // including -0.0, counts as north or east.
        const QString degrees =
            NumberLocale().toString(std::fabs(*r.value), 'f', QLocale::FloatingPointShortest);
        if (latitude)
            text = *r.value < 0 ? tr("南緯 %1°").arg(degrees) : tr("北緯 %1°").arg(degrees);
        else
            text = *r.value < 0 ? tr("西経 %1°").arg(degrees) : tr("東経 %1°").arg(degrees);
    } else if (!r.error.isEmpty() && showErrors) {
        text = r.error;
        error = true;
    }
    note->setText(text);
    ShowAsError(note, error);
    edit->setAccessibleDescription(text);
}

void PlaceDialog::TryAccept() {
    // Both fields are read and shown first, so the errors of both appear at once. Latitude is
    // checked first, so its field takes the focus when both are wrong.
    const Reading lat = Read(Axis::Latitude);
    const Reading lon = Read(Axis::Longitude);
    ShowReading(Axis::Latitude, true);
    ShowReading(Axis::Longitude, true);
    QLineEdit* wrong = nullptr;
    if (!lat.error.isEmpty())
        wrong = latitudeEdit;
    else if (!lon.error.isEmpty())
        wrong = longitudeEdit;
    else if (lat.value.has_value() != lon.value.has_value()) {
        // Both or neither: a place needs the two numbers.
        const bool latitudeMissing = !lat.value;
        wrong = latitudeMissing ? latitudeEdit : longitudeEdit;
        QLabel* note = latitudeMissing ? latitudeNote : longitudeNote;
        note->setText(latitudeMissing ? tr("緯度も入れるか、両方を空にしてください")
                                      : tr("経度も入れるか、両方を空にしてください"));
        ShowAsError(note, true);
        wrong->setAccessibleDescription(note->text());
    }
    if (wrong) {
        // Focusing the wrong field and selecting its text lets the user retype at once, and the
        // dialog stays open.
        wrong->setFocus();
        wrong->selectAll();
        return;
    }
    // Starting from shown_ keeps every field this dialog does not offer unchanged.
    GadgetSettings s = shown_;
    s.latitude = lat.value;
    s.longitude = lon.value;
    // With no handler, OK still closes the dialog, and nothing is applied.
    if (apply_)
        apply_(s);
    accept();
}
