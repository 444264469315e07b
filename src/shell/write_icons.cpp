// Build tool: writes the program icon as PNG files, one per size, for the desktop's icon theme.
#include "shell/program_icon.h"

#include <QGuiApplication>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QIcon icon = shell::ProgramIcon();
    for (int size : {16, 32, 48, 64}) {
        if (!icon.pixmap(size, size).save(QStringLiteral("%1/zoq-%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size)))
            return 1;
    }
    return 0;
}
