/*
 * Gives the application object its identity from the UTF-8 constants; windows without an icon of
 * their own inherit this one.
 */
#include "shell/identity.h"

#include "pictures/program_icon.h"

#include <QApplication>

namespace shell {

void SetApplicationIdentity(QApplication& app)
{
    app.setApplicationName(QString::fromUtf8(ProductName));
    app.setApplicationVersion(QString::fromUtf8(ProductVersion));
    app.setDesktopFileName(QString::fromUtf8(InternalName));
    app.setWindowIcon(pictures::ProgramIcon());
}

}  // namespace shell
