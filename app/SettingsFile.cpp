/*
 * Writes the settings record as an ini file: the marker key holding the version text first, then
 * the nine fields in SettingsRecord's order, saved to the path in a single call at the end.
 */
#include "app/SettingsFile.h"

#include "store/IniFile.h"
#include "store/IniValue.h"

void WriteSettingsFile(const std::u16string& path, const SettingsRecord& r) {
    IniFile ini;
    ini.Write(IniValue(u"Qorva"), IniValue(kVersionText));
    ini.Write(IniValue(u"Top"), IniValue(r.Top));
    ini.Write(IniValue(u"Left"), IniValue(r.Left));
    ini.Write(IniValue(u"MoonHeight"), IniValue(r.MoonHeight));
    ini.Write(IniValue(u"DispMoonAge"), IniValue(r.DispMoonAge));
    ini.Write(IniValue(u"FormColor"), IniValue(r.FormColor));
    ini.Write(IniValue(u"MoonColor"), IniValue(r.MoonColor));
    ini.Write(IniValue(u"MoonShadowColor"), IniValue(r.MoonShadowColor));
    ini.Write(IniValue(u"TimeColor"), IniValue(r.TimeColor));
    ini.Write(IniValue(u"TopMost"), IniValue(r.TopMost));
    ini.Save(IniValue(path.c_str()));
}
