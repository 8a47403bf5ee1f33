#include "SettingsFile.h"

#include "Kini.h"
#include "Kvar.h"

void WriteSettingsFile(const std::u16string& path, const SettingsRecord& r) {
    kini ini;
    ini.Write(kvar(u"Qorva"), kvar(kVersionText));
    ini.Write(kvar(u"Top"), kvar(r.Top));
    ini.Write(kvar(u"Left"), kvar(r.Left));
    ini.Write(kvar(u"MoonHeight"), kvar(r.MoonHeight));
    ini.Write(kvar(u"DispMoonAge"), kvar(r.DispMoonAge));
    ini.Write(kvar(u"FormColor"), kvar(r.FormColor));
    ini.Write(kvar(u"MoonColor"), kvar(r.MoonColor));
    ini.Write(kvar(u"MoonShadowColor"), kvar(r.MoonShadowColor));
    ini.Write(kvar(u"TimeColor"), kvar(r.TimeColor));
    ini.Write(kvar(u"TopMost"), kvar(r.TopMost));
    ini.Save(kvar(path.c_str()));
}
