#pragma once
// The product's version and notice line, shown by the About command and the
// options dialog; the version is also the settings file's marker value.

#include "base/ProductVersion.h"

constexpr char16_t kVersionText[] = QORVA_VERSION_TEXT;
constexpr char16_t kNoticeText[] = u"月の満ち欠けと月齢を表示します";
