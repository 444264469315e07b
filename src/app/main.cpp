/*
 * Builds the font reader before QApplication and waits for it before the window table is installed
 * and ZOQMAIN opens.
 */
#include "app/windows.h"
#include "shell/font_configuration.h"
#include "shell/identity.h"
#include "shell/window_registry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    shell::FontConfigurationReader fonts;
    QApplication app(argc, argv);
    fonts.wait();
    shell::SetApplicationIdentity(app);
    app::InstallProgramWindows();
    shell::OpenWindow(shell::WindowClass::ZOQMAIN);
    return app.exec();
}
