/*
 * Turns the executable's path into its name, folder, settings-file path and help-file path, then
 * reads the seven display settings from that file, applies them to the main window FQorva, and
 * gathers them back for saving. LoadSettings places the window, stores the fields and sets
 * stay-on-top at once; LayoutWindow sizes the window from those fields and ends in RefreshMoon,
 * which redraws the picture, label, tooltip and tray icon for the current age. Record reads the
 * fields with the window's place for both SaveSettings and the exit save. ApplyTopMost,
 * LoadSettings, LayoutWindow and RefreshMoon use FQorva unchecked, so it must be set before they
 * run.
 */
#include "app/GadgetSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <filesystem>

#include "gfx/Canvas.h"
#include "app/Dialogs.h"
#include "app/EndOfSession.h"
#include "app/MoonWindow.h"
#include "store/IniFile.h"
#include "moon/MoonAge.h"
#include "store/IniValue.h"
#include "app/MoonLayout.h"
#include "base/Text.h"

namespace {

constexpr char16_t kHelpFileName[] = u"qorva.html";
constexpr char16_t kSampleText[] = u"00.00";
constexpr char16_t kHintPrefix[] = u"月齢 ";

QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

bool FileExists(const std::u16string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(Utf16ToUtf8(path)), ec);
}

} // namespace

GadgetSettings::GadgetSettings(const std::string& exePath) {
    const std::u16string path = Utf8ToUtf16(exePath);
    // Example: "/opt/q/qorva.bin" gives ExeFileName "qorva.bin", ExeBaseName "qorva" (the last dot
    // only, so "a.b.c" gives "a.b") and ExeDir "/opt/q"; a bare "qorva" gives ExeDir ".".
    const auto slash = path.rfind(u'/');
    ExeFileName = slash == std::u16string::npos ? path : path.substr(slash + 1);
    const auto dot = ExeFileName.rfind(u'.');
    ExeBaseName = dot == std::u16string::npos ? ExeFileName : ExeFileName.substr(0, dot);
    // The root keeps its separator, so joined paths may hold two in a row,
    // which the file system accepts.
    if (slash == std::u16string::npos)
        ExeDir = u".";
    else
        ExeDir.assign(path, 0, slash == 0 ? 1 : slash);
    // The settings file follows the executable's base name, so "/opt/q/qorva.bin" reads
    // "/opt/q/qorva.ini".
    IniPath = ExeDir + u"/" + ExeBaseName + u".ini";
    HelpFile = ExeDir + u"/" + kHelpFileName;
}

void GadgetSettings::ApplyTopMost() {
    MoonWindow* w = FQorva;
    // Only exactly 1 turns stay-on-top on; any other stored value counts as off.
    const bool on = TopMost == 1;
    Qt::WindowFlags flags = w->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // Nothing is touched when the flag already matches.
    if (flags != w->windowFlags()) {
        QWindow* handle = w->windowHandle();
        if (handle && w->testAttribute(Qt::WA_WState_Created)) {
            // Switched on the live window, which keeps its place, size, class
            // and state: changing the widget's flags would recreate it.
            w->overrideWindowFlags(flags);
            handle->setFlags(flags);
        } else {
            w->setWindowFlags(flags);
        }
    }
    if (on && w->isVisible())
        w->raise();
    w->winId(); // creates the native window if it does not exist yet
}

int GadgetSettings::LoadSettings() {
    IniFile ini;
    ini.Load(IniValue(IniPath.c_str()));
    // The marker is checked only for an existing file, so a first run without one falls through to
    // the defaults; a file whose "Qorva" value reads as 0 is refused before the window or any
    // field changes.
    if (FileExists(IniPath)) {
        const double marker = ini.Read(IniValue(u"Qorva"), IniValue(0)).ToReal();
        if (marker == 0) {
            ShowMessage(QStringLiteral("Qorva のデータファイルではありません"));
            return 0;
        }
    }
    MoonWindow* w = FQorva;
    const std::int32_t top = ini.Read(IniValue(u"Top"), IniValue(kDefaultTop)).ToInt();
    const std::int32_t left = ini.Read(IniValue(u"Left"), IniValue(kDefaultLeft)).ToInt();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const WindowPlace place = KeepOnScreen(top, left, screen.width(), screen.height());
    w->move(place.left, place.top);

    MoonHeight = ini.Read(IniValue(u"MoonHeight"), IniValue(kDefaultMoonHeight)).ToInt();
    DispMoonAge = ini.Read(IniValue(u"DispMoonAge"), IniValue(kDefaultDispMoonAge)).ToInt();
    FormColor = ini.Read(IniValue(u"FormColor"), IniValue(kDefaultFormColor)).ToInt();
    MoonColor = ini.Read(IniValue(u"MoonColor"), IniValue(kDefaultMoonColor)).ToInt();
    MoonShadowColor = ini.Read(IniValue(u"MoonShadowColor"), IniValue(kDefaultMoonShadowColor)).ToInt();
    TimeColor = ini.Read(IniValue(u"TimeColor"), IniValue(kDefaultTimeColor)).ToInt();
    // TopMost alone is applied here; the other fields are only stored until LayoutWindow uses
    // them.
    TopMost = ini.Read(IniValue(u"TopMost"), IniValue(kDefaultTopMost)).ToInt();
    ApplyTopMost();
    return 1;
}

SettingsRecord GadgetSettings::Record() const {
    SettingsRecord r;
    // Record also works before the window exists, giving the default place.
    r.Top = FQorva ? FQorva->y() : kDefaultTop;
    r.Left = FQorva ? FQorva->x() : kDefaultLeft;
    r.MoonHeight = MoonHeight;
    r.DispMoonAge = DispMoonAge;
    r.FormColor = FormColor;
    r.MoonColor = MoonColor;
    r.MoonShadowColor = MoonShadowColor;
    r.TimeColor = TimeColor;
    r.TopMost = TopMost;
    return r;
}

void GadgetSettings::SaveSettings() {
    WriteSettingsFile(IniPath, Record());
}

void GadgetSettings::LayoutWindow() {
    MoonWindow* w = FQorva;
    w->FillColor = FormColor;
    const int height = EffectiveMoonHeight(MoonHeight);
    // Hidden first; shown again only when the layout asks for the label.
    w->LabelMoon->hide();
    int labelWidth = 0;
    int labelHeight = 0;
    if (DispMoonAge == 1) {
        // Measured on a fixed sample, so the window's size follows the sample and not the digits
        // of the current age.
        w->LabelMoon->SetCaption(Q(kSampleText));
        labelWidth = w->LabelMoon->width();
        labelHeight = w->LabelMoon->height();
    }
    const MoonLayout layout = LayoutForMoon(height, DispMoonAge, labelWidth, labelHeight);
    w->setFixedSize(layout.windowWidth, layout.windowHeight);
    if (layout.labelVisible) {
        w->LabelMoon->move(w->LabelMoon->x(), layout.labelTop);
        w->LabelMoon->SetTextColor(TimeColor);
        w->LabelMoon->show();
    }
    // After the size is set, because RefreshMoon centres the picture and label on the window's new
    // width; the exit save then gets the record as it now stands.
    RefreshMoon();
    UpdateExitSave(Record());
}

void GadgetSettings::RefreshMoon() {
    MoonWindow* w = FQorva;
    const int height = EffectiveMoonHeight(MoonHeight);
    const int p = PictureSize(height);
    const int r = MoonRadius(height);

    w->ImageMoon->show();
    w->ImageMoon->resize(p, p);
    Bitmap& picture = w->ImageMoon->Picture();
    picture.SetSize(p, p);
    Canvas canvas(picture);
    // The background is filled with FormColor so the picture's corners match the window.
    canvas.FillRect(0, 0, p, p, FormColor);
    w->ImageMoon->move(PictureLeft(w->width(), p), PictureTop(height));

    std::int32_t principalPhase = 0;
    // CurrentMoonAge also fills principalPhase, which the colours and the tray icon use.
    const double age = CurrentMoonAge(principalPhase);
    // Only the drawing uses the adjusted age; the colours, tooltip and label use the age itself.
    const double drawAge = AdjustAgeForRadius(age, r);
    const MoonColors colors = ColorsForAge(age, principalPhase, MoonColor, MoonShadowColor);
    DrawMoon(canvas, drawAge, r, colors.lit, colors.shadow);

    const QString text = Q(FormatAge(age));
    w->ImageMoon->setToolTip(Q(kHintPrefix) + text);
    w->LabelMoon->SetCaption(text);
    // Re-centred after the caption changed, since the label's width may have changed with it.
    w->LabelMoon->move(LabelLeft(w->width(), w->LabelMoon->width()), w->LabelMoon->y());
    w->ImageMoon->update();
    w->UpdateTrayIcon(age, principalPhase);
    w->update();
}
