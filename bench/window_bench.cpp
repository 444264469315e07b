// Start-up and window timings under a real X server. Modes:
//   window_bench bare       a bare Qt window of the main window's size: time to its first frame
//   window_bench bare-text  the same with one label: what any window with text pays for fonts
//   window_bench startup    ZOQ's main window: the times at which the application and the window
//                           are built and the window's first frame, then the peak resident memory
//   window_bench all        the same, then each other window's time from its button to its first
//                           frame, then the peak resident memory
//   window_bench prompts    OLAW's "E and R Known" 2,100 times through the real Qt dialogs:
//                           commands per second and resident memory after 100 and 2,100 commands
//   window_bench bare-prompts  the same two input dialogs and message box from a bare Qt window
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
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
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
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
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
    std::printf("resident-parts-kib anonymous %ld files %ld shared %ld\n", statusKiB("RssAnon:"), statusKiB("RssFile:"),
                statusKiB("RssShmem:"));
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

// clang-format off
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
// clang-format on

// Answers each modal dialog once its window is on the screen, as a quick user would: the answers
// in turn, then OK.
class Answerer : public QObject {
public:
    explicit Answerer(QStringList answers) : m_answers(std::move(answers)) { poll(); }

private:
    void poll()
    {
        QTimer::singleShot(1, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && dialog->windowHandle() && dialog->windowHandle()->isExposed()) {
                if (auto* field = dialog->findChild<QLineEdit*>())
                    field->setText(m_answers.at(m_next++ % m_answers.size()));
                dialog->accept();
            }
            poll();
        });
    }

    QStringList m_answers;
    qsizetype m_next = 0;
};

// Runs a command 100 times, then 2,000 more: the rate and the memory that stays.
void measurePrompts(const std::function<void()>& command)
{
    Answerer answerer({QStringLiteral("12"), QStringLiteral("4")});
    for (int i = 0; i < 100; ++i)
        command();
    const long before = statusKiB("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    const int runs = 2000;
    for (int i = 0; i < runs; ++i)
        command();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("commands-per-second %.1f\nrss-after-100-kib %ld\nrss-after-2100-kib %ld\n", runs / seconds, before,
                statusKiB("VmRSS:"));
}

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

    if (mode == "bare-prompts") {
        QWidget window;
        window.setGeometry(46, 133, 574, 303);
        window.show();
        measurePrompts([&window] {
            for (const char* title : {"VOLTS", "OHMS"}) {
                QInputDialog dialog(&window);
                dialog.setWindowModality(Qt::ApplicationModal);
                dialog.setInputMode(QInputDialog::TextInput);
                dialog.setWindowTitle(QString::fromUtf8(title));
                dialog.setLabelText(QStringLiteral("ENTER"));
                dialog.exec();
            }
            QMessageBox box(QMessageBox::Warning, QStringLiteral("AMPERES"), QStringLiteral("3"), QMessageBox::Ok,
                            &window);
            box.setWindowModality(Qt::ApplicationModal);
            box.exec();
        });
        endNow();
    }
    if (mode == "prompts") {
        shell::SetApplicationIdentity(app);
        shell::OpenWindow(shell::WindowClass::ZOQMAIN);
        QAction* erk = shell::OpenWindow(shell::WindowClass::OLAW)->menuItem("erk");
        measurePrompts([erk] { erk->trigger(); });
        endNow();
    }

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
