#pragma once
// Small aids for tests of real windows built by the forms layer.

#include "forms/form.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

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
