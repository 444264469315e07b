#pragma once
// A top-level window built from its WindowLayout: client area with its chart, controls and
// menu bar. Handlers are bound by control or menu-item name; nothing else is window code.

#include "forms/layout.h"

#include <QWidget>

#include <functional>

class QAction;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace forms {

class Label;
class PictureArea;

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const WindowLayout& layout, QWidget* parent = nullptr);
    ~Form() override;

    const WindowLayout& windowLayout() const { return m_layout; }

    // The client area: the widget on which the chart is drawn and the controls stand.
    QWidget* clientArea() const { return m_client; }
    QMenuBar* menuBar() const { return m_menuBar; }

    QPushButton* button(const char* name) const;
    QLineEdit* field(const char* name) const;
    Label* label(const char* name) const;
    PictureArea* pictureArea(const char* name) const;
    QAction* menuItem(const char* name) const;

    // The built control of this name and kind, for a window to hold as a member from its
    // constructor on. A name its layout lacks, or a control of another kind, is a fault in the
    // window's code: std::logic_error, in every build.
    template <typename Control>
    Control& control(const char* name) const
    {
        if (auto* c = m_client->findChild<Control*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly))
            return *c;
        throwNoSuch(Control::staticMetaObject.className(), name);
    }

    // Binding by name fails as loudly as control() does. Handlers run as commands of this window
    // (forms/commands.h): none runs while a dialog is up.
    void onClick(const char* buttonName, std::function<void()> handler);
    void onClick(QPushButton& button, std::function<void()> handler);
    void onMenu(const char* itemName, std::function<void()> handler);
    // Runs each time the window becomes the active window of the program.
    void onActivate(std::function<void()> handler);

    // Gives the focus to the first control in tab order that can take it.
    void focusFirstControl();

protected:
    bool event(QEvent* event) override;
    // Closed while a command runs, the window is hidden at once and deleted once it has unwound.
    void closeEvent(QCloseEvent* event) override;

private:
    [[noreturn]] void throwNoSuch(const char* kind, const char* name) const;
    void buildControls();
    void buildMenu();

    const WindowLayout& m_layout;
    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::function<void()> m_onActivate;
    bool m_keepsStoredSize = false;
    QSize m_storedSize;
};

}  // namespace forms
