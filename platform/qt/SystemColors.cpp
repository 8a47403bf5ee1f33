/*
 * Copies nine palette roles into the system colour table, using each system colour's low byte as
 * its index. Later lookups of those colours then give the theme's values.
 */
#include "platform/qt/SystemColors.h"

#include "gfx/Color.h"
#include "platform/qt/ImageView.h"

void InstallSystemColors(const QPalette& p) {
    // Gray text takes the disabled text colour rather than the active one.
    auto set = [](Color sys, const QColor& c) { SetSystemColor(sys & 0xFF, FromQColor(c)); };
    set(clBtnFace, p.color(QPalette::Button));
    set(clBtnText, p.color(QPalette::ButtonText));
    set(clBtnShadow, p.color(QPalette::Dark));
    set(clBtnHighlight, p.color(QPalette::Light));
    set(clWindow, p.color(QPalette::Base));
    set(clWindowText, p.color(QPalette::WindowText));
    set(clHighlight, p.color(QPalette::Highlight));
    set(clHighlightText, p.color(QPalette::HighlightedText));
    set(clGrayText, p.color(QPalette::Disabled, QPalette::Text));
}
