// Start-up and window timings under a real X server. Modes:
//   window_bench bare       a bare Qt window of the main window's size: time to its first frame
//   window_bench bare-text  the same with one label: what any window with text pays for fonts
//   window_bench startup    ZOQ's main window: the times at which the application and the window
//                           are built and the window's first frame, then the peak resident memory
//   window_bench all        the same, then each other window's time from its button to its first
//                           frame, then the peak resident memory
// The launch time comes from ZOQ_BENCH_T0 (nanoseconds, CLOCK_REALTIME) set just before exec.
#include "app/windows.h"
#include "forms/form.h"
#include "shell/font_configuration.h"
#include "shell/identity.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

// The main thread's processor time: a steadier figure than wall time on a busy machine.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double msSinceLaunch()
{
    const char* t0 = std::getenv("ZOQ_BENCH_T0");
    if (!t0)
        return -1;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    return double(now - std::atoll(t0)) / 1e6;
}

long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

long peakResidentKiB()
{
    return statusKiB("VmHWM:");
}

// What the resident memory is made of: the heap and other private pages, pages of the program's
// and the libraries' files, and the shared window buffers.
void printResidentParts()
{
    std::printf("resident-parts-kib anonymous %ld files %ld shared %ld\n", statusKiB("RssAnon:"),
                statusKiB("RssFile:"), statusKiB("RssShmem:"));
}

// Ends at once after the first frame, so that an instruction count of the run stops there too
// (tearing the application down costs as much again as starting it).
[[noreturn]] void endNow()
{
    std::fflush(stdout);
    std::_Exit(0);
}

// Notes the first paint of a window's client area.
class FirstFrame : public QObject {
public:
    QString windowName;
    bool painted = false;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w && w->window()->objectName() == windowName)
                painted = true;
        }
        return false;
    }

    void waitFor(const QString& name)
    {
        windowName = name;
        painted = false;
        while (!painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();  // the frame is flushed once its paint returns
    }
};

struct Opening {
    const char* window;
    shell::WindowClass from;
    const char* control;  // a button, or else a menu item
};

const Opening kOpenings[] = {
    {"OLAW", shell::WindowClass::ZOQMAIN, "Command11"},   {"resist", shell::WindowClass::ZOQMAIN, "Command1"},
    {"CAP", shell::WindowClass::ZOQMAIN, "Command3"},     {"color", shell::WindowClass::ZOQMAIN, "Command9"},
    {"TC", shell::WindowClass::ZOQMAIN, "Command7"},      {"IND", shell::WindowClass::ZOQMAIN, "Command2"},
    {"IMPED", shell::WindowClass::ZOQMAIN, "Command6"},   {"REACT", shell::WindowClass::ZOQMAIN, "Command4"},
    {"RES", shell::WindowClass::ZOQMAIN, "Command5"},     {"Pow", shell::WindowClass::ZOQMAIN, "Command12"},
    {"wave", shell::WindowClass::ZOQMAIN, "Command8"},    {"ac", shell::WindowClass::ZOQMAIN, "Command10"},
    {"sn", shell::WindowClass::ZOQMAIN, "san"},           {"IMPEDRI", shell::WindowClass::IMPED, "iri"},
    {"IMPEDRC", shell::WindowClass::IMPED, "irc"},        {"IMPEDLC", shell::WindowClass::IMPED, "iic"},
};

}  // namespace

int main(int argc, char* argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool bare = mode == "bare" || mode == "bare-text";
    std::optional<shell::FontConfigurationReader> fonts;  // as the program starts
    if (!bare)
        fonts.emplace();
    QApplication app(argc, argv);
    if (fonts)
        fonts->wait();
    FirstFrame frames;
    app.installEventFilter(&frames);

    if (bare) {
        QWidget window;
        window.setObjectName(QStringLiteral("bare"));
        window.setWindowTitle(QStringLiteral("bare"));
        window.setGeometry(25, 61, 478, 380);
        if (mode == "bare-text") {  // the same with one line of text: the font machinery's own cost
            auto* label = new QLabel(QStringLiteral("Basic Quorbel"), &window);
            label->move(16, 16);
        }
        window.show();
        frames.waitFor(QStringLiteral("bare"));
        std::printf("first-frame-ms %.2f\npeak-rss-kib %ld\n", msSinceLaunch(), peakResidentKiB());
        printResidentParts();
        endNow();
    }

    std::printf("application-ms %.2f\n", msSinceLaunch());
    shell::SetApplicationIdentity(app);
    app::InstallProgramWindows();
    shell::OpenWindow(shell::WindowClass::ZOQMAIN);
    std::printf("window-built-ms %.2f\n", msSinceLaunch());
    frames.waitFor(QStringLiteral("ZOQMAIN"));
    std::printf("first-frame-ms %.2f\n", msSinceLaunch());
    if (mode == "startup") {
        std::printf("peak-rss-kib %ld\n", peakResidentKiB());
        printResidentParts();
        endNow();
    }

    for (const Opening& o : kOpenings) {
        forms::Form* from = shell::Instance(o.from);
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMs();
        if (QPushButton* b = from->button(o.control))
            b->click();
        else
            from->menuItem(o.control)->trigger();
        frames.waitFor(QString::fromUtf8(o.window));
        std::printf("open-ms %s %.2f rss-kib %ld shmem-kib %ld cpu-ms %.2f\n", o.window,
                    double(timer.nsecsElapsed()) / 1e6, statusKiB("VmRSS:"), statusKiB("RssShmem:"),
                    threadCpuMs() - cpuStart);
    }
    std::printf("peak-rss-kib %ld\n", peakResidentKiB());
    printResidentParts();
    return 0;
}
