// The program's own start: the font configuration read on a thread while the application is made,
// then the main window. Its own main(), since the reading must begin before any application exists.
#include "app/windows.h"
#include "forms/form.h"
#include "shell/font_configuration.h"
#include "shell/identity.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>

#include <cstdio>

namespace {

int failures = 0;

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    shell::FontConfigurationReader fonts;
    QApplication app(argc, argv);
    fonts.wait();
    fonts.wait();  // a second wait is harmless
    shell::SetApplicationIdentity(app);
    app::InstallProgramWindows();
    shell::OpenWindow(shell::WindowClass::ZOQMAIN);

    forms::Form* main = shell::Instance(shell::WindowClass::ZOQMAIN);
    check(main && main->isVisible(), "the main window opens");
    if (main) {
        QPushButton* button = main->button("Command11");
        check(button && QFontInfo(button->font()).family() == QStringLiteral("Liberation Sans"),
              "its buttons show the substituted face, read from the configuration");
        check(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar), "its menus stay in the window");
    }
    shell::EndProgram();
    {
        shell::FontConfigurationReader unwaited;  // left to its destructor
    }
    if (failures == 0)
        std::puts("PASS: the program starts with its fonts read beside the application");
    return failures == 0 ? 0 : 1;
}
