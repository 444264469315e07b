/*
 * Sets the identity before the first window opens, then runs the event loop.
 */
#include "shell/identity.h"
#include "shell/window_registry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    shell::SetApplicationIdentity(app);
    shell::OpenWindow(shell::WindowClass::ZOQMAIN);
    return app.exec();
}
