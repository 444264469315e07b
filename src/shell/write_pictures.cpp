// Build tool: paints the program icon for the desktop's icon theme, one PNG per size, and the two
// photographs at one device pixel per pixel, for the program to show without painting them.
#include "reference/photographs.h"
#include "shell/program_icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const QIcon icon = shell::ProgramIcon();
    for (int size : {16, 32, 48, 64}) {
        if (!icon.pixmap(size, size).save(folder + QStringLiteral("zoq-%1.png").arg(size)))
            return 1;
    }
    const bool saved = reference::PaintInstrumentPhotograph(1).save(folder + QStringLiteral("instrument.png"))
        && reference::PaintPortraitPhotograph(1).save(folder + QStringLiteral("portrait.png"));
    return saved ? 0 : 1;
}
