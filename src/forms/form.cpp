#include "forms/form.h"

#include "forms/appearance.h"
#include "forms/commands.h"
#include "forms/label.h"
#include "forms/picture_area.h"
#include "forms/style.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {

namespace {

// Rounds to the nearest pixel, where integer division would cut off: 285 twips give 19, and 8
// twips give 1 instead of 0.
int pixels(int twips)
{
    return int(std::lround(double(twips) / TwipsPerPixel));
}

QRect pixelRect(const TwipsRect& r)
{
    return QRect(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
}

// The client area: the window's background colour, its chart over it at the top-left, unscaled
// and clipped; the controls stand on it.
class ClientArea : public QWidget {
public:
    ClientArea(PictureMaker chart, QWidget* parent) : QWidget(parent), m_chart(chart) { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_chart)
            return;
        QPainter painter(this);
        // The picture is requested at each paint with the current pixel ratio, so a window moved
        // to a screen of another density gets an image to match.
        painter.drawImage(0, 0, m_chart(devicePixelRatioF()));
    }

private:
    PictureMaker m_chart;
};

// A push button drawn as Qt draws one, but with a palette shared by every button of its colours.
// Each widget given colours of its own holds a palette of its own, and the style caches a drawn
// button face by palette: shared, one face is drawn per size and colours and copied to the rest.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.palette = shared(option.palette);
        painter.drawControl(QStyle::CE_PushButton, option);
    }

    // No button is a default button, so Enter presses the focused one as Space does.
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!event->isAutoRepeat())
                click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    // The shared palette in the colour group the button is in now (disabled, active or inactive):
    // the group is not part of a palette's identity, so the copy keeps the style's cache key.
    static QPalette shared(const QPalette& palette)
    {
        static std::vector<QPalette> palettes;  // a window's few button colours, and the desktop's
        QPalette found;
        const auto known = std::find(palettes.begin(), palettes.end(), palette);
        if (known != palettes.end()) {
            found = *known;
        } else {
            if (palettes.size() == 16)  // never more than a handful: a bound, should colours churn
                palettes.erase(palettes.begin());
            palettes.push_back(palette);
            found = palettes.back();
        }
        found.setCurrentColorGroup(palette.currentColorGroup());
        return found;
    }
};

// The roles that carry a control's background and text colour, by kind of control.
struct ColourRoles {
    QPalette::ColorRole background;
    QPalette::ColorRole text;
};

// The pair follows what each widget paints with: a line edit fills with Base, a button with
// Button. Labels and picture areas leave the switch and use the window roles.
ColourRoles rolesOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton: return {QPalette::Button, QPalette::ButtonText};
    case ControlKind::TextField: return {QPalette::Base, QPalette::Text};
    case ControlKind::Label:
    case ControlKind::PictureArea: break;
    }
    return {QPalette::Window, QPalette::WindowText};
}

bool overlapsVertically(const TwipsRect& a, const TwipsRect& b)
{
    // Both comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 255
    // and one from 255 to 510 are on different rows.
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

// A field's accessible name: the caption of the label that stands just left of it on its row.
const ControlLayout* labelBeside(const ControlLayout& field, std::span<const ControlLayout> controls)
{
    const ControlLayout* best = nullptr;
    for (const ControlLayout& c : controls) {
        if (c.kind != ControlKind::Label || !overlapsVertically(c.rect, field.rect))
            continue;
        const int right = c.rect.left + c.rect.width;
        // Two pixels of overlap are tolerated. In the inductor and capacitor window the label "L1
        // Henrys" ends at 2295 while its field starts at 2280; the limit is 2310, so it still
        // counts.
        if (right > field.rect.left + 2 * TwipsPerPixel)
            continue;
        // The label whose right edge lies furthest right is the nearest one; on a tie the earlier
        // in the layout stays.
        if (!best || right > best->rect.left + best->rect.width)
            best = &c;
    }
    return best;
}

}  // namespace

Form::Form(const WindowLayout& layout, QWidget* parent) : QWidget(parent, Qt::Window), m_layout(layout)
{
    UseFormsStyle();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString::fromUtf8(layout.className));
    setWindowTitle(QString::fromUtf8(layout.caption));

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (layout.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (layout.maximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);

    if (layout.font)
        setFont(toFont(*layout.font));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_client = new ClientArea(layout.chart, this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    QPalette clientPalette = m_client->palette();
    clientPalette.setColor(QPalette::Window, toColour(layout.background, palette()));
    // Disabled controls keep the platform's greyed text whatever the window's text colour is.
    const QColor disabledText = clientPalette.color(QPalette::Disabled, QPalette::WindowText);
    clientPalette.setColor(QPalette::WindowText, toColour(layout.foreground, palette()));
    clientPalette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    m_client->setPalette(clientPalette);
    column->addWidget(m_client);

    if (!layout.menu.empty()) {
        // The menu bar is part of the window as laid out, never a desktop's global menu. Said
        // before the bar is made, so that it does not even ask the desktop whether one exists.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        m_menuBar = new QMenuBar(this);
        m_menuBar->setNativeMenuBar(false);
        // Menus take the system's menu font, not the window's: every property set, so none is inherited.
        QFont menuFont = QApplication::font(m_menuBar);
        menuFont.setResolveMask(QFont::AllPropertiesResolved);
        m_menuBar->setFont(menuFont);
        column->setMenuBar(m_menuBar);
        buildMenu();
    }
    buildControls();

    const QRect client = pixelRect(layout.client);
    if (layout.frame == Frame::FixedSingle && !layout.maximizeBox) {
        m_client->setFixedSize(client.size());
        column->setSizeConstraint(QLayout::SetFixedSize);
    } else if (layout.frame == Frame::FixedSingle) {
        // A fixed frame with a maximize box: the window can be maximised, but a drag of its
        // border springs back to the stored size.
        m_client->setMinimumSize(client.size());
        m_keepsStoredSize = true;
    } else {
        m_client->setMinimumSize(1, 1);
    }
    const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    setGeometry(client.left(), client.top() - menuHeight, client.width(), client.height() + menuHeight);
    m_storedSize = size();
}

Form::~Form() = default;

void Form::buildControls()
{
    const QPalette windowPalette = m_client->palette();
    QList<QWidget*> labels;
    QWidget* previous = nullptr;
    for (const ControlLayout& c : m_layout.controls) {
        QWidget* w = nullptr;
        const QString caption = QString::fromUtf8(c.caption);
        switch (c.kind) {
        case ControlKind::PushButton: {
            auto* b = new PushButton(caption, m_client);
            b->setAutoDefault(false);
            b->setDefault(false);
            b->setFocusPolicy(Qt::StrongFocus);
            w = b;
            break;
        }
        case ControlKind::TextField: {
            auto* e = new QLineEdit(m_client);
            e->setMaxLength(std::numeric_limits<int>::max());  // nothing typed or pasted is cut off
            e->setFrame(c.border == Border::FixedSingle);
            if (const ControlLayout* beside = labelBeside(c, m_layout.controls))
                e->setAccessibleName(QString::fromUtf8(beside->caption));
            else
                e->setAccessibleName(QString::fromUtf8(c.name));
            w = e;
            break;
        }
        case ControlKind::Label:
            w = new Label(caption, c.backStyle == BackStyle::Opaque, m_client);
            labels << w;
            break;
        case ControlKind::PictureArea:
            w = new PictureArea(c.picture, c.border == Border::FixedSingle, m_client);
            w->setAccessibleName(QString::fromUtf8(c.name));
            break;
        }
        w->setObjectName(QString::fromUtf8(c.name));
        w->setGeometry(pixelRect(c.rect));
        w->setFont(c.font ? toFont(*c.font) : font());
        const ColourRoles roles = rolesOf(c.kind);
        QPalette p = w->palette();
        if (c.background)
            p.setColor(roles.background, toColour(*c.background, windowPalette));
        if (c.foreground) {
            const QColor disabledText = p.color(QPalette::Disabled, roles.text);
            p.setColor(roles.text, toColour(*c.foreground, windowPalette));
            p.setColor(QPalette::Disabled, roles.text, disabledText);
        }
        w->setPalette(p);
        w->setEnabled(c.enabled);
        if (c.kind != ControlKind::Label) {
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
    // Labels lie on the window's surface, beneath every other control; among themselves the
    // later one in tab order lies on top.
    for (auto it = labels.rbegin(); it != labels.rend(); ++it)
        (*it)->lower();
}

void Form::buildMenu()
{
    // Filled as the rows are read, so a submenu must come before the items that name it as parent.
    std::map<std::string, QMenu*> submenus;
    for (const MenuItemLayout& item : m_layout.menu) {
        const QString caption = QString::fromUtf8(item.caption);
        QMenu* parentMenu = nullptr;
        if (item.parent) {
            auto found = submenus.find(item.parent);
            Q_ASSERT(found != submenus.end());
            parentMenu = found->second;
        }
        QAction* action = nullptr;
        if (item.ownsSubmenu) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(caption) : m_menuBar->addMenu(caption);
            menu->setObjectName(QString::fromUtf8(item.name));
            submenus[item.name] = menu;
            // The submenu's own action gets the name as well, which lets menuItem find it like a
            // plain item.
            action = menu->menuAction();
        } else {
            action = parentMenu ? parentMenu->addAction(caption) : m_menuBar->addAction(caption);
        }
        action->setObjectName(QString::fromUtf8(item.name));
        if (item.index)
            action->setProperty("index", *item.index);
    }
}

QPushButton* Form::button(const char* name) const
{
    // Direct children only, so a widget nested inside a control cannot match. The result is null
    // when no button has the name.
    return m_client->findChild<QPushButton*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

QLineEdit* Form::field(const char* name) const
{
    return m_client->findChild<QLineEdit*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

Label* Form::label(const char* name) const
{
    return m_client->findChild<Label*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

PictureArea* Form::pictureArea(const char* name) const
{
    return m_client->findChild<PictureArea*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

QAction* Form::menuItem(const char* name) const
{
    if (!m_menuBar)
        return nullptr;
    const QString wanted = QString::fromUtf8(name);
    // The search is recursive, since the actions of submenus are children of their menus and not
    // of the bar. The first action with the name is returned.
    for (QAction* a : m_menuBar->findChildren<QAction*>()) {
        if (a->objectName() == wanted)
            return a;
    }
    return nullptr;
}

void Form::throwNoSuch(const char* kind, const char* name) const
{
    throw std::logic_error(std::string(m_layout.className) + " has no " + kind + " named \"" + name + '"');
}

void Form::onClick(const char* buttonName, std::function<void()> handler)
{
    onClick(control<QPushButton>(buttonName), std::move(handler));
}

void Form::onClick(QPushButton& button, std::function<void()> handler)
{
    connect(&button, &QPushButton::clicked, this, [this, handler = std::move(handler)] { RunCommand(*this, handler); });
}

void Form::onMenu(const char* itemName, std::function<void()> handler)
{
    QAction* a = menuItem(itemName);
    if (!a)
        throwNoSuch("menu item", itemName);
    connect(a, &QAction::triggered, this, [this, handler = std::move(handler)] { RunCommand(*this, handler); });
}

void Form::onActivate(std::function<void()> handler)
{
    // There is one slot: a new handler replaces the old one, and an empty function turns the call
    // off.
    m_onActivate = std::move(handler);
}

void Form::focusFirstControl()
{
    for (const ControlLayout& c : m_layout.controls) {
        QWidget* w = m_client->findChild<QWidget*>(QString::fromUtf8(c.name), Qt::FindDirectChildrenOnly);
        // Disabled controls and those that Tab does not reach are passed over; if none qualifies,
        // the focus stays where it was.
        if (w && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool Form::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && m_onActivate)
        RunCommand(*this, m_onActivate);
    if (event->type() == QEvent::Resize && m_keepsStoredSize) {
        // Checked once the events in hand are handled, as a maximise reports its size and its
        // state in either order.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && size() != m_storedSize)
                    resize(m_storedSize);
            },
            Qt::QueuedConnection);
    }
    return handled;
}

void Form::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        DeferCloseWhileBusy(*this);
}

}  // namespace forms
