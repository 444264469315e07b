#pragma once
// Driving a field-driven window as a user does: typing over a field's text, pressing buttons,
// reading what the strip shows.

#include "support/window_test.h"

#include "forms/picture_area.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

inline shell::WindowClass windowClassNamed(const QString& name)
{
    for (const shell::WindowClassEntry& entry : shell::WindowRegistry()) {
        if (name == QLatin1String(entry.className))
            return entry.windowClass;
    }
    qFatal("no window class %s", qPrintable(name));
}

// Selects what the field holds and types over it; an empty text deletes it.
inline void typeOver(QLineEdit* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

inline void press(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QStringList stripLines(const forms::Form& window)
{
    return window.pictureArea("Picture1")->printedLines();
}

// What a screen reader reads from the strip.
inline QString accessibleStrip(const forms::Form& window)
{
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(window.pictureArea("Picture1"));
    return strip ? strip->text(QAccessible::Description) : QStringLiteral("<no accessible interface>");
}

// The names of the controls that Tab visits after the focused one, `count` presses.
inline QStringList tabWalk(int count)
{
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    return visited;
}

// How many strip pixels are drawn in red: the letters of its line.
inline int redPixels(const forms::Form& window)
{
    const QImage shot = grabClient(window);
    const QRect strip = window.pictureArea("Picture1")->geometry();
    int red = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        for (int x = strip.left(); x <= strip.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    return red;
}
