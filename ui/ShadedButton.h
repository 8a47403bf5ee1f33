#pragma once
// ShadedButton: a push button that draws its own face. Every paint composes the
// whole face off screen (background, fill, edge or frame, glyph, caption) and
// puts it on screen in one copy, so the button never flickers.
//
// States: idle, pressed, pointer over it, disabled. A disabled button still
// sees the mouse: OnMouseDown, OnMouseMove and OnMouseUp fire as ever, but
// its face, OnMouseEnter, OnMouseLeave and OnClick do not react. Every
// accepted press (left button, button enabled) gives exactly one OnClick when
// a button is released, wherever the pointer is then: released inside after a
// plain press, OnClick comes before OnMouseUp; released outside, or after the
// second press of a double click, OnMouseUp comes first.
//
// Given a focus policy, it shows the focus and Space, Enter or Return click
// it. To assistive technology it is a push button named by its accessible
// name or caption, whose press action clicks it.

#include <QString>
#include <QWidget>
#include <functional>

#include "gfx/Bitmap.h"
#include "gfx/Color.h"
#include "ui/ShadedButtonFace.h"

class ShadedButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ Caption WRITE SetCaption)

public:
    using NotifyHandler = std::function<void(ShadedButton* sender)>;
    using MouseHandler = std::function<void(ShadedButton* sender, Qt::MouseButton button,
                                            Qt::KeyboardModifiers shift, int x, int y)>;
    using MouseMoveHandler =
        std::function<void(ShadedButton* sender, Qt::KeyboardModifiers shift, int x, int y)>;

    // owner becomes the parent and lends its font; the button is 100 x 22.
    explicit ShadedButton(QWidget* owner);
    ~ShadedButton() override;

    NotifyHandler OnClick;
    NotifyHandler OnMouseEnter;
    NotifyHandler OnMouseLeave;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseUp;
    MouseMoveHandler OnMouseMove;
    // A free number for the owner.
    int Tag = 0;

    // Writing Style also sets Enter to the style's own look.
    ButtonStyle Style() const { return look_.Style; }
    void SetStyle(ButtonStyle style);
    ButtonHover Enter() const { return look_.Enter; }
    void SetEnter(ButtonHover enter);
    ButtonContrast Contrast() const { return look_.Contrast; }
    void SetContrast(ButtonContrast contrast);
    TextAlignment Alignment() const { return look_.Alignment; }
    void SetAlignment(TextAlignment alignment);
    // Kept for the owner; nothing is drawn from it.
    int Round() const { return round_; }
    void SetRound(int round);
    int Margin() const { return look_.Margin; }
    void SetMargin(int margin);
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    int Spacing() const { return look_.Spacing; }
    void SetSpacing(int spacing);
    // Fills show the background under the button.
    bool Transparent() const { return look_.Transparent; }
    void SetTransparent(bool transparent);
    // The pointer-over face stays after the pointer leaves; shows from the
    // next exit of the pointer.
    bool Select() const { return select_; }
    void SetSelect(bool select);
    // Kept for the owner; a click never closes a form.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int modalResult) { modalResult_ = modalResult; }
    Color FaceColor() const { return look_.FaceColor; }
    void SetFaceColor(Color color);
    // 0 means the font colour.
    Color EnterTextColor() const { return look_.EnterTextColor; }
    void SetEnterTextColor(Color color);
    // 0..256 lightens EnterFaceColor towards white, -255..-1 darkens it.
    int EnterShade() const { return look_.EnterShade; }
    void SetEnterShade(int shade);
    Color EnterFaceColor() const { return look_.EnterFaceColor; }
    void SetEnterFaceColor(Color color);
    // Kept for the owner; nothing is drawn from it.
    Color EnterFrameColor() const { return enterFrameColor_; }
    void SetEnterFrameColor(Color color);
    // The owned glyph: assigning copies the picture; every change through
    // Glyph() repaints.
    GlyphBitmap& Glyph() { return glyph_; }
    const GlyphBitmap& Glyph() const { return glyph_; }
    void SetGlyph(const Bitmap& picture) { glyph_.Assign(picture); }
    // A picture of the parent's background in the parent's client
    // coordinates, shown where Transparent is set. Not owned: it must outlive
    // the button or be reset first.
    const Bitmap* UnderGlyph() const { return underGlyph_; }
    void SetUnderGlyph(const Bitmap* picture) { underGlyph_ = picture; }
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // The caption colour; the font itself is QWidget::font().
    Color FontColor() const { return look_.FontColor; }
    void SetFontColor(Color color);

    ButtonState State() const { return state_; }
    // A press whose click is still to come.
    bool Pressed() const { return pressed_; }
    // The face as last composed.
    const Bitmap& Face() const { return face_; }

    int FitTextLength(int available);
    int FrameFactor() const;

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    friend class ShadedButtonAccessible;

    void MouseDown(QMouseEvent* e, bool doubleClick);
    void MouseUp(QMouseEvent* e);
    void Click();
    ShadedButtonLook CurrentLook() const;

    ShadedButtonLook look_;
    int round_ = 0;
    int index_ = 0;
    bool select_ = false;
    int modalResult_ = 0;
    Color enterFrameColor_ = kDefaultFormColor;
    QString caption_;
    ButtonState state_ = ButtonState::Normal;
    bool pressed_ = false;
    // A plain left press arms the click on release inside; the second press
    // of a double click does not.
    bool clickArmed_ = false;
    Bitmap face_;
    Bitmap back_;
    GlyphBitmap glyph_;
    const Bitmap* underGlyph_ = nullptr;
};
