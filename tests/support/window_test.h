#pragma once
// Small aids for tests of real windows built by the forms layer.

#include "forms/form.h"
#include "shell/window_registry.h"
#include "support/program_windows.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

#include <algorithm>

// Closes every window of the program, as the user would with their close boxes.
inline void closeAllWindows()
{
    for (const shell::WindowClassEntry& entry : shell::WindowRegistry()) {
        if (forms::Form* w = shell::Instance(entry.windowClass))
            delete w;
    }
}

// The client area as it stands on the screen, at one device pixel per pixel.
inline QImage grabClient(const forms::Form& window)
{
    return window.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Writes a window to PNG for a look by eye, where ZOQ_SHOTS names a folder.
inline void saveShot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZOQ_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Whether a pixel is lettering of colour `ink` on `ground`: antialiasing blends each channel on
// its own (subpixel order gives coloured fringes), so each lies between the two colours'.
inline bool inkOnGround(QColor pixel, QColor ground, QColor ink)
{
    const auto between = [](int value, int a, int b) { return std::min(a, b) <= value && value <= std::max(a, b); };
    return between(pixel.red(), ground.red(), ink.red()) && between(pixel.green(), ground.green(), ink.green())
           && between(pixel.blue(), ground.blue(), ink.blue());
}

namespace window_test_detail {

inline void outlineItems(const QList<QAction*>& items, const QString& indent, QStringList& lines)
{
    for (const QAction* item : items) {
        const QVariant index = item->property("index");
        QString line = indent
                       + QStringLiteral("%1 %2 %3")
                             .arg(item->objectName(), index.isValid() ? index.toString() : QStringLiteral("-"),
                                  item->text());
        if (indent.isEmpty() && !item->menu())
            line += QStringLiteral(" (runs at once)");
        lines << line;
        if (item->menu())
            outlineItems(item->menu()->actions(), indent + QStringLiteral("  "), lines);
    }
}

}  // namespace window_test_detail

// The menu bar as the user walks it, one line per item in menu order: "name index caption", the
// index "-" where the item has none, two spaces of indent for each drop-down level. A top-level
// item that drops down is followed by its items; one that runs its command at once says so.
// Empty where the window has no menu bar.
inline QStringList menuOutline(const forms::Form& window)
{
    QStringList lines;
    if (window.menuBar())
        window_test_detail::outlineItems(window.menuBar()->actions(), QString(), lines);
    return lines;
}

// The window's frame in one line: "caption | client size | fixed size or not | minimize box |
// maximize box". A fixed size means the minimum and maximum sizes agree, so neither a drag of the
// border nor a maximize can change it.
inline QString frameOf(const forms::Form& window)
{
    const QSize client = window.clientArea()->size();
    const Qt::WindowFlags flags = window.windowFlags();
    const QString size = window.minimumSize() == window.maximumSize() ? QStringLiteral("fixed size")
                                                                      : QStringLiteral("size can change");
    const QString minimize = flags & Qt::WindowMinimizeButtonHint ? QStringLiteral("minimize box")
                                                                  : QStringLiteral("no minimize box");
    const QString maximize = flags & Qt::WindowMaximizeButtonHint ? QStringLiteral("maximize box")
                                                                  : QStringLiteral("no maximize box");
    // One pass of arg(), so that a caption holding "%1" stays as it is.
    return QStringLiteral("%1 | %2x%3 | %4 | %5 | %6")
        .arg(window.windowTitle(), QString::number(client.width()), QString::number(client.height()), size, minimize,
             maximize);
}
