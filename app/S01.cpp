/*
 * Reads and writes the gadget window's settings, lays the window out, and repaints the moon. The
 * constructor derives the settings and help file paths from the executable's path. LoadSettings
 * checks the file's marker, reads the fields, places the window on screen and applies stay-on-top.
 * LayoutWindow sizes the window from those fields and calls RefreshMoon, which draws the current
 * age and updates the tooltip, label and tray icon. Record gathers the fields for SaveSettings and
 * UpdateExitSave.
 */
#include "S01.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <filesystem>

#include "AtomicFile.h"
#include "Canvas.h"
#include "Dialogs.h"
#include "EndOfSession.h"
#include "FileError.h"
#include "Fmoon.h"
#include "Kini.h"
#include "Kmoon.h"
#include "Kvar.h"
#include "MoonLayout.h"
#include "Text.h"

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

// Example: "/opt/m/bin/gadget.exe" gives file name "gadget.exe", base "gadget", directory
// "/opt/m/bin" and settings path "/opt/m/bin/gadget.ini". "/gadget" gives directory "/", and a
// path without a slash gives ".".
ks01::ks01(const std::string& exePath) {
    const std::u16string path = Utf8ToUtf16(exePath);
    const auto slash = path.rfind(u'/');
    ExeFileName = slash == std::u16string::npos ? path : path.substr(slash + 1);
    // Searches only the file name, so dots in directories do not count; a name without a dot is
    // its own base name.
    const auto dot = ExeFileName.rfind(u'.');
    ExeBaseName = dot == std::u16string::npos ? ExeFileName : ExeFileName.substr(0, dot);
    // The root keeps its separator, so joined paths may hold two in a row,
    // which the file system accepts.
    if (slash == std::u16string::npos)
        ExeDir = u".";
    else
        ExeDir.assign(path, 0, slash == 0 ? 1 : slash);
    IniPath = ExeDir + u"/" + ExeBaseName + u".ini";
    HelpFile = ExeDir + u"/" + kHelpFileName;
}

void ks01::ApplyTopMost() {
    TFQorva* w = FQorva;
    // Only 1 turns stay-on-top on; every other stored value turns it off.
    const bool on = TopMost == 1;
    Qt::WindowFlags flags = w->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // Flags are touched only when they differ, so an unchanged setting never recreates or reflags
    // the window.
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

// Returns 1 on success. It returns 0 when the file is refused or unmarked, in which case the
// window is not moved and no field is read.
int ks01::LoadSettings() {
    RemoveStaleTemporaryFiles(Utf16ToUtf8(IniPath));
    kini ini;
    try {
        ini.Load(kvar(IniPath.c_str()));
    } catch (const FileRefused& e) {
        // Not a file we would write: refused like a foreign one, naming it.
        ShowError(QStringLiteral("Qorva のデータファイルではありません\n") +
                  QString::fromUtf8(e.what()));
        return 0;
    }
    // A missing file loads every default. An existing file without the marker key reads the
    // default 0 and is refused.
    if (FileExists(IniPath)) {
        const double marker = ini.Read(kvar(u"Qorva"), kvar(0)).ToReal();
        if (marker == 0) {
            ShowMessage(QStringLiteral("Qorva のデータファイルではありません"));
            return 0;
        }
    }
    TFQorva* w = FQorva;
    const std::int32_t top = ini.Read(kvar(u"Top"), kvar(kDefaultTop)).ToInt();
    const std::int32_t left = ini.Read(kvar(u"Left"), kvar(kDefaultLeft)).ToInt();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The stored place may be off the primary screen, so it is checked against that screen's size.
    const WindowPlace place = KeepOnScreen(top, left, screen.width(), screen.height());
    w->move(place.left, place.top);

    MoonHeight = ini.Read(kvar(u"MoonHeight"), kvar(kDefaultMoonHeight)).ToInt();
    DispMoonAge = ini.Read(kvar(u"DispMoonAge"), kvar(kDefaultDispMoonAge)).ToInt();
    FormColor = ini.Read(kvar(u"FormColor"), kvar(kDefaultFormColor)).ToInt();
    MoonColor = ini.Read(kvar(u"MoonColor"), kvar(kDefaultMoonColor)).ToInt();
    MoonShadowColor = ini.Read(kvar(u"MoonShadowColor"), kvar(kDefaultMoonShadowColor)).ToInt();
    TimeColor = ini.Read(kvar(u"TimeColor"), kvar(kDefaultTimeColor)).ToInt();
    TopMost = ini.Read(kvar(u"TopMost"), kvar(kDefaultTopMost)).ToInt();
    ApplyTopMost();
    return 1;
}

SettingsRecord ks01::Record() const {
    SettingsRecord r;
    // Without the window, the default place is recorded.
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

void ks01::SaveSettings() {
    WriteSettingsFile(IniPath, Record());
}

void ks01::LayoutWindow() {
    TFQorva* w = FQorva;
    w->FillColor = FormColor;
    const int height = EffectiveMoonHeight(MoonHeight);
    // Hidden first; shown again only when the layout makes room for it.
    w->LabelMoon->hide();
    int labelWidth = 0;
    int labelHeight = 0;
    if (DispMoonAge == 1) {
        // Measured with the sample text, so the window size does not depend on the current age's
        // text.
        w->LabelMoon->SetCaption(Q(kSampleText));
        labelWidth = w->LabelMoon->width();
        labelHeight = w->LabelMoon->height();
    }
    const MoonLayout layout = LayoutForMoon(height, DispMoonAge, labelWidth, labelHeight);
    w->setFixedSize(layout.windowWidth, layout.windowHeight);
    if (layout.labelVisible) {
        // Only the vertical position is set here; RefreshMoon sets the horizontal one once the
        // real caption is in.
        w->LabelMoon->move(w->LabelMoon->x(), layout.labelTop);
        w->LabelMoon->SetTextColor(TimeColor);
        w->LabelMoon->show();
    }
    RefreshMoon();
    UpdateExitSave(Record());
}

void ks01::RefreshMoon() {
    TFQorva* w = FQorva;
    const int height = EffectiveMoonHeight(MoonHeight);
    const int p = PictureSize(height);
    const int r = MoonRadius(height);

    // The picture is resized and cleared to FormColor on every refresh, so a changed height or
    // colour takes effect at once.
    w->ImageMoon->show();
    w->ImageMoon->resize(p, p);
    Bitmap& picture = w->ImageMoon->Picture();
    picture.SetSize(p, p);
    Canvas canvas(picture);
    canvas.FillRect(0, 0, p, p, FormColor);
    w->ImageMoon->move(PictureLeft(w->width(), p), PictureTop(height));

    std::int32_t principalPhase = 0;
    // Also fills principalPhase, which the colours and the tray icon use.
    const double age = CurrentMoonAge(principalPhase);
    // Only the drawing uses the adjusted age; the colours, tooltip, label and tray icon use the
    // raw age.
    const double drawAge = AdjustAgeForRadius(age, r);
    const MoonColors colors = ColorsForAge(age, principalPhase, MoonColor, MoonShadowColor);
    DrawMoon(canvas, drawAge, r, colors.lit, colors.shadow);

    const QString text = Q(FormatAge(age));
    w->ImageMoon->setToolTip(Q(kHintPrefix) + text);
    w->LabelMoon->SetCaption(text);
    // Placed after the caption is set, because the label's width is read here.
    w->LabelMoon->move(LabelLeft(w->width(), w->LabelMoon->width()), w->LabelMoon->y());
    w->ImageMoon->update();
    w->UpdateTrayIcon(age, principalPhase);
    w->update();
}
