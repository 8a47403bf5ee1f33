/*
 * Runs the owner-drawn button's widget side. Qt events become changes to state_, pressed_ and
 * clickArmed_, calls to the user handlers through Fire, and repaints. Each paint captures the
 * parent's background into back_ and builds a ShadedButtonFace over a CurrentLook snapshot and a
 * QtButtonText in the current font. It composes face_ for state_ and copies it to the screen,
 * adding a dotted focus frame. A handler may delete the button, so every step after a Fire checks
 * that the button still lives and stops if not. An accessibility factory, installed on the first
 * construction, presents buttons as pressable push buttons.
 */
#include "ui/ShadedButton.h"

#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "gfx/Shading.h"
#include "platform/qt/ImageView.h"
#include "ui/ShadedButtonText.h"

namespace {

constexpr int kInitialWidth = 100;
constexpr int kInitialHeight = 22;

// Maps a style to the hover look it brings: Normal gets the double bevel, Single and Flat the
// single one, Frame the tinted frame. A value outside the enumeration keeps the current hover
// look.
ButtonHover EnterOfStyle(ButtonStyle style, ButtonHover current) {
    switch (style) {
    case ButtonStyle::Normal:
        return ButtonHover::Normal;
    case ButtonStyle::Single:
    case ButtonStyle::Flat:
        return ButtonHover::Single;
    case ButtonStyle::Frame:
        return ButtonHover::Frame;
    }
    return current;
}

// Handlers are copied before the call: one may replace itself, or delete the
// button, while it runs.
template <typename Handler, typename... Args>
bool Fire(ShadedButton* self, const Handler& handler, Args... args) {
    // With no handler set, the button counts as still alive, so the caller goes on with its own
    // reaction.
    if (!handler)
        return true;
    // The QPointer turns null if the button is destroyed during the call, so false tells callers
    // to touch no member.
    QPointer<ShadedButton> alive(self);
    Handler copy = handler;
    copy(self, args...);
    return !alive.isNull();
}

// Inset of the focus frame, inside the one- or two-pixel edge.
constexpr int kFocusInset = 3;

} // namespace

// A push button to assistive technology: the plain widget's interface would
// say "client" and offer nothing to press.
class ShadedButtonAccessible : public QAccessibleWidget {
public:
    explicit ShadedButtonAccessible(ShadedButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    // An accessible name set on the widget wins; only an empty one falls back to the caption.
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = Button()->Caption();
        return text;
    }
    // Press is listed ahead of the plain widget's own actions.
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    // The press goes through Click, so a disabled button ignores it just as it ignores a mouse
    // click.
    void doAction(const QString& action) override {
        if (action == pressAction())
            Button()->Click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ShadedButton* Button() const { return static_cast<ShadedButton*>(widget()); }
};

namespace {

// Qt offers every object to each installed factory by class name; null leaves any other object to
// the other factories or the default interface.
QAccessibleInterface* AccessibleShadedButton(const QString& className, QObject* object) {
    if (className == QLatin1String("ShadedButton") && object && object->isWidgetType())
        return new ShadedButtonAccessible(static_cast<ShadedButton*>(object));
    return nullptr;
}

} // namespace

ShadedButton::ShadedButton(QWidget* owner) : QWidget(owner) {
    // A function-local static runs installFactory once per process, however many buttons are
    // built; the comma operator only makes the call an initialiser.
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(&AccessibleShadedButton), true);
    // The face covers every pixel: no background erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // OnMouseMove fires with no button held, too.
    setMouseTracking(true);
    // The same 100 x 22 that ShadedButtonLook starts with.
    resize(kInitialWidth, kInitialHeight);
    // Take the owner's font and keep it: from now on the button's font no
    // longer follows the owner's.
    QFont own = font();
    // With every property marked resolved, setFont treats the whole font as set explicitly, so Qt
    // stops passing the owner's font changes down.
    own.setResolveMask(QFont::AllPropertiesResolved);
    setFont(own);
    look_.FontColor = clBlack;
    // The off-screen bitmaps start at the widget's size; Compose resizes face_ again on every
    // paint.
    face_.SetSize(width(), height());
    back_.SetSize(width(), height());
    // The lambda captures this, which is why the destructor clears it first.
    glyph_.OnChange = [this] { update(); };
}

ShadedButton::~ShadedButton() {
    // Removes the callback that captures this, so a glyph change can no longer reach the widget
    // once its destruction has begun.
    glyph_.OnChange = nullptr;
}

void ShadedButton::SetStyle(ButtonStyle style) {
    look_.Style = style;
    // Choosing Frame, for example, also switches Enter to ButtonHover::Frame.
    look_.Enter = EnterOfStyle(style, look_.Enter);
    update();
}

void ShadedButton::SetEnter(ButtonHover enter) {
    look_.Enter = enter;
    update();
}

void ShadedButton::SetContrast(ButtonContrast contrast) {
    look_.Contrast = contrast;
    update();
}

void ShadedButton::SetAlignment(TextAlignment alignment) {
    look_.Alignment = alignment;
    update();
}

void ShadedButton::SetRound(int round) {
    round_ = round;
    update();
}

void ShadedButton::SetMargin(int margin) {
    look_.Margin = margin;
    update();
}

void ShadedButton::SetSpacing(int spacing) {
    look_.Spacing = spacing;
    update();
}

void ShadedButton::SetTransparent(bool transparent) {
    look_.Transparent = transparent;
    update();
}

void ShadedButton::SetSelect(bool select) {
    select_ = select;
    update();
}

void ShadedButton::SetFaceColor(Color color) {
    look_.FaceColor = color;
    update();
}

void ShadedButton::SetEnterTextColor(Color color) {
    look_.EnterTextColor = color;
    update();
}

void ShadedButton::SetEnterShade(int shade) {
    look_.EnterShade = shade;
    update();
}

void ShadedButton::SetEnterFaceColor(Color color) {
    look_.EnterFaceColor = color;
    update();
}

void ShadedButton::SetEnterFrameColor(Color color) {
    enterFrameColor_ = color;
    update();
}

void ShadedButton::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void ShadedButton::SetFontColor(Color color) {
    look_.FontColor = color;
    update();
}

// Builds a throwaway face only to measure the caption in the current font; nothing is composed.
int ShadedButton::FitTextLength(int available) {
    const ShadedButtonLook look = CurrentLook();
    QtButtonText text(font());
    return ShadedButtonFace(look, back_, face_, text).FitTextLength(available);
}

int ShadedButton::FrameFactor() const {
    return ::FrameFactor(look_.Contrast);
}

// Returning true after the direct call keeps QWidget::event from discarding the event.
bool ShadedButton::event(QEvent* e) {
    // QWidget drops mouse input while disabled, but a disabled button still
    // reports it through OnMouseDown, OnMouseMove and OnMouseUp.
    if (!isEnabled()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent*>(e));
            return true;
        case QEvent::MouseButtonDblClick:
            mouseDoubleClickEvent(static_cast<QMouseEvent*>(e));
            return true;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent*>(e));
            return true;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent*>(e));
            return true;
        default:
            break;
        }
    }
    return QWidget::event(e);
}

void ShadedButton::changeEvent(QEvent* e) {
    switch (e->type()) {
    case QEvent::EnabledChange:
        // Enabling always returns to Normal, even under the pointer; the hover face comes back at
        // the next enter or release.
        state_ = isEnabled() ? ButtonState::Normal : ButtonState::Disabled;
        update();
        break;
    case QEvent::FontChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(e);
}

void ShadedButton::enterEvent(QEnterEvent*) {
    if (state_ == ButtonState::Disabled)
        return;
    // Like every state change after a handler, this one is skipped if OnMouseEnter deleted the
    // button.
    if (!Fire(this, OnMouseEnter))
        return;
    state_ = ButtonState::Hover;
    update();
}

void ShadedButton::leaveEvent(QEvent*) {
    if (state_ == ButtonState::Disabled)
        return;
    if (!Fire(this, OnMouseLeave))
        return;
    // With Select set, leaving keeps the hover face, so a new Select value shows only from the
    // next exit.
    state_ = select_ ? ButtonState::Hover : ButtonState::Normal;
    update();
}

void ShadedButton::mousePressEvent(QMouseEvent* e) {
    MouseDown(e, false);
}

void ShadedButton::mouseDoubleClickEvent(QMouseEvent* e) {
    MouseDown(e, true);
}

void ShadedButton::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Fire(this, OnMouseMove, e->modifiers(), p.x(), p.y());
}

void ShadedButton::mouseReleaseEvent(QMouseEvent* e) {
    // The click that a plain left press gets on release inside comes before
    // OnMouseUp; it clears the pending click, so MouseUp does not click again.
    const bool left = e->button() == Qt::LeftButton;
    // Example: after a plain press inside, MouseDown sets clickArmed_ and pressed_. The release
    // inside clicks here, Click clears pressed_, and MouseUp then only sets Hover and fires
    // OnMouseUp.
    const bool clickInside = left && clickArmed_ && rect().contains(e->position().toPoint());
    if (left)
        clickArmed_ = false;
    if (clickInside) {
        QPointer<ShadedButton> alive(this);
        Click();
        if (!alive)
            return;
    }
    MouseUp(e);
}

void ShadedButton::MouseDown(QMouseEvent* e, bool doubleClick) {
    // Only the left button arms or disarms, so a right press in between leaves a pending left
    // click alone.
    if (e->button() == Qt::LeftButton)
        clickArmed_ = !doubleClick;
    const QPoint p = e->position().toPoint();
    // OnMouseDown fires before the disabled check, which is how a disabled button still reports
    // presses.
    if (!Fire(this, OnMouseDown, e->button(), e->modifiers(), p.x(), p.y()))
        return;
    // A disabled or non-left press stops here: no pressed face and no pending click.
    if (state_ == ButtonState::Disabled || e->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    state_ = ButtonState::Down;
    update();
}

void ShadedButton::MouseUp(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (!Fire(this, OnMouseUp, e->button(), e->modifiers(), p.x(), p.y()))
        return;
    if (state_ == ButtonState::Disabled)
        return;
    state_ = ButtonState::Hover;
    update();
    // A press released outside, or the second press of a double click, is still clicked here,
    // after OnMouseUp.
    if (pressed_)
        Click();
}

// Mouse, keyboard and the accessible press action all end here. pressed_ is cleared only if
// OnClick left the button alive.
void ShadedButton::Click() {
    if (state_ == ButtonState::Disabled)
        return;
    if (!Fire(this, OnClick))
        return;
    pressed_ = false;
}

void ShadedButton::paintEvent(QPaintEvent*) {
    const QWidget* parent = parentWidget();
    // A parentless button uses its own window colour.
    const QColor parentColor = parent ? parent->palette().color(parent->backgroundRole())
                                      : palette().color(QPalette::Window);
    // The button's position in the parent is passed because the under-glyph is in the parent's
    // client coordinates.
    CaptureBackground(x(), y(), width(), height(), FromQColor(parentColor), underGlyph_, back_);
    const ShadedButtonLook look = CurrentLook();
    QtButtonText text(font());
    ShadedButtonFace(look, back_, face_, text).Compose(state_);
    QPainter painter(this);
    DrawPixelBlocks(painter, 0, 0, ImageView(std::as_const(face_)));
    if (hasFocus()) {
        // A dotted frame in black or white, whichever stands out from the
        // face: the face may be any colour, which a style's own focus frame
        // may match.
        const QColor face = ToQColor(look_.FaceColor);
        // qGray weighs the channels. The default E8E8E8 face gives 232, at least 128, so the frame
        // is black.
        const bool light = qGray(face.rgb()) >= 128;
        painter.setPen(QPen(light ? Qt::black : Qt::white, 1, Qt::DotLine));
        // For a 100 x 22 button the rectangle starts at (3,3) and is 93 x 15. A one-pixel pen
        // draws one pixel past that size, so the outline ends at x = 96, and three pixels stay
        // free on the right too.
        painter.drawRect(
            rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
}

void ShadedButton::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The keypad flag is ignored so that keypad Enter clicks; auto-repeat is ignored so that a
        // held key clicks once. Other modifiers and other keys go to QWidget.
        if (!e->isAutoRepeat() && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            Click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

void ShadedButton::focusInEvent(QFocusEvent* e) {
    // Repaints to add or drop the dotted focus frame.
    update();
    QWidget::focusInEvent(e);
}

void ShadedButton::focusOutEvent(QFocusEvent* e) {
    update();
    QWidget::focusOutEvent(e);
}

ShadedButtonLook ShadedButton::CurrentLook() const {
    // A copy of look_ completed with the live size, caption and a pointer to glyph_. The pointer
    // holds only while the button lives, long enough for one paint or measurement.
    ShadedButtonLook look = look_;
    look.Width = width();
    look.Height = height();
    look.Caption = caption_.toStdU16String();
    look.Glyph = &glyph_;
    return look;
}
