/*
 * Gives assistive tools their own view of the floating Moon window and of the items of its menu.
 * InstallGadgetAccessibility registers a factory once, and Qt asks it for an interface by class
 * name for each object. It answers for MoonWindow, and for a QAction that MarkMenuItems has tagged
 * with its menu through a dynamic property. The window becomes a single element named by
 * AccessibleName, with press and show-menu actions. Each tagged action becomes a menu item whose
 * name is stripped of mnemonic marks. MarkMenuItems tags only the actions present when it runs, so
 * a menu has to be marked after it is filled.
 */
#include "app/GadgetAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include "app/MoonWindow.h"

namespace {

// The dynamic property's name. Its value is the QMenu that lists the action, stored as QObject*.
constexpr char kMenuItemProperty[] = "qorvaMenuItem";

// The gadget: one element, named with everything it shows. The picture and
// the label are parts of that name, not elements of their own.
class GadgetAccessible : public QAccessibleWidget {
public:
    explicit GadgetAccessible(MoonWindow* gadget)
        : QAccessibleWidget(gadget, QAccessible::Window) {}

    // Only the name is replaced, so the description and other texts still come from the widget.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return Gadget()->AccessibleName();
        return QAccessibleWidget::text(t);
    }
    // Reporting no children keeps the picture and the label from appearing as elements of their
    // own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QStringList actionNames() const override {
        // The two actions are added to whatever actions the base class already offers.
        return QAccessibleWidget::actionNames() << pressAction() << showMenuAction();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            Gadget()->OpenDetailsWindow();
        else if (name == showMenuAction())
            Gadget()->OpenMenuAtGadget();
        else
            QAccessibleWidget::doAction(name);
    }
    // These only describe the keys to assistive tools and bind nothing.
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        if (name == showMenuAction())
            return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    // The static_cast holds because the factory creates this interface only for objects of class
    // MoonWindow.
    MoonWindow* Gadget() const { return static_cast<MoonWindow*>(widget()); }
};

// An item of the gadget's menu, as the toolkit's own menu item but named
// without the mnemonic in either form.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // QPointer becomes null when the action or the menu is destroyed, which is why every method
    // checks before use.
    MenuItemAccessible(QAction* action, QMenu* menu) : action_(action), menu_(menu) {}

    // The action interface is the only extra interface this item offers.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    // Menu() gives null once the action is gone, so the item is invalid as soon as either object
    // is gone.
    bool isValid() const override { return action_ && Menu(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return Menu() ? Menu()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Menu());
    }
    // A submenu's item holds the submenu.
    QAccessibleInterface* child(int i) const override {
        return i == 0 && action_ && action_->menu()
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c && action_ && c->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!action_)
            return {};
        switch (t) {
        case QAccessible::Name:
            return WithoutMnemonic(action_->text());
        case QAccessible::Accelerator:
            // The accelerator comes from the raw caption, before the marks are removed, for
            // example Alt+O for "&Open".
            return QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    // Names cannot be set from outside, so any attempt is ignored.
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QMenu* menu = Menu();
        if (!menu)
            return {};
        // actionGeometry is in the menu's own coordinates, so the corner is mapped to the screen.
        const QRect r = menu->actionGeometry(action_);
        return QRect(menu->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* menu = Menu();
        if (!action_ || !menu) {
            s.invalid = true;
            return s;
        }
        // An item also counts as invisible when its menu is hidden.
        s.invisible = !action_->isVisible() || !menu->isVisible();
        s.offscreen = s.invisible;
        s.disabled = !action_->isEnabled();
        s.focusable = !action_->isSeparator();
        s.focused = menu->activeAction() == action_;
        s.hotTracked = s.focused;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }

    // Separators and disabled items offer no action. A checkable item offers toggle instead of
    // press.
    QStringList actionNames() const override {
        if (!action_ || action_->isSeparator() || !action_->isEnabled())
            return {};
        return {action_->isCheckable() ? toggleAction() : pressAction()};
    }
    // A name not offered by actionNames is ignored, so separators and disabled items cannot be
    // triggered this way.
    void doAction(const QString& name) override {
        if (!actionNames().contains(name))
            return;
        if (QMenu* menu = Menu())
            menu->hide();
        action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* Menu() const { return action_ ? menu_.data() : nullptr; }

    QPointer<QAction> action_;
    QPointer<QMenu> menu_; // the menu that lists the item
};

// Returning nullptr for any other object leaves it to Qt's own interfaces. Actions that have not
// been tagged fall into that case.
QAccessibleInterface* GadgetInterfaces(const QString& className, QObject* object) {
    if (className == QLatin1String("MoonWindow"))
        return new GadgetAccessible(static_cast<MoonWindow*>(object));
    if (className == QLatin1String("QAction"))
        if (auto* menu =
                qobject_cast<QMenu*>(object->property(kMenuItemProperty).value<QObject*>()))
            return new MenuItemAccessible(static_cast<QAction*>(object), menu);
    return nullptr;
}

} // namespace

void InstallGadgetAccessibility() {
    // A function-local static runs its initializer only once, so repeated calls register the
    // factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&GadgetInterfaces);
        return true;
    }();
    (void)installed;
}

// Submenus are marked recursively, and their items are tagged with the submenu that lists them.
void MarkMenuItems(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        a->setProperty(kMenuItemProperty, QVariant::fromValue<QObject*>(menu));
        if (a->menu())
            MarkMenuItems(a->menu());
    }
}

// "Open(&O)" becomes "Open", "&Save" becomes "Save", and "A&&B" becomes "A&B".
QString WithoutMnemonic(const QString& caption) {
    // "(&O)" after a Japanese caption, with the letter it underlines.
    static const QRegularExpression kParenthesised(QStringLiteral("\\(&[^&]\\)"));
    QString text = caption;
    text.remove(kParenthesised);
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The mark goes and the character after it stays: the letter, or
        // the second "&" of "&&". A last "&" marks nothing and stays.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

void NotifyNameChanged(MoonWindow* gadget) {
    // When no assistive tool is active, nothing is built or sent.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(gadget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
