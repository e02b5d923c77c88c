// SPDX-License-Identifier: GPL-3.0-or-later
// Starts two programs side by side, interleaved, and compares the medians of
// their start time and peak memory.
//   grepton-startmessung [--runs N] [--window TITLE] -- PROGRAM ARGS... -- REFERENCE ARGS...
// Without --window a run lasts from exec to exit and the peak memory is the
// child's maximum resident set. With --window (on $DISPLAY) a run lasts from
// exec until a top-level window with that title is mapped; the peak memory is
// VmHWM of /proc/<pid>/status at that moment, then the program is terminated.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Uhr = std::chrono::steady_clock;

struct Messung {
    double millisekunden;
    long kilobyte;
};

struct Befehl {
    std::vector<char*> argumente;  // ends with nullptr
    std::vector<Messung> laeufe;
};

[[noreturn]] void Abbruch(const std::string& text) {
    std::fprintf(stderr, "grepton-startmessung: %s\n", text.c_str());
    std::exit(2);
}

// The programs' own output would mix with the figures.
pid_t Starten(Befehl& befehl) {
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_addopen(&umleitung, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int fehler = posix_spawnp(&pid, befehl.argumente[0], &umleitung, nullptr, befehl.argumente.data(), environ);
    posix_spawn_file_actions_destroy(&umleitung);
    if (fehler != 0) Abbruch(std::string("cannot start ") + befehl.argumente[0]);
    return pid;
}

double Seit(Uhr::time_point start) { return std::chrono::duration<double, std::milli>(Uhr::now() - start).count(); }

Messung BisZumEnde(Befehl& befehl) {
    const auto start = Uhr::now();
    const pid_t pid = Starten(befehl);
    int status = 0;
    rusage verbrauch{};
    if (wait4(pid, &status, 0, &verbrauch) != pid) Abbruch("wait4 failed");
    const double ms = Seit(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Abbruch(std::string(befehl.argumente[0]) + " failed");
    return {ms, verbrauch.ru_maxrss};
}

long SpitzeImSpeicher(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.rfind("VmHWM:", 0) == 0) return std::strtol(zeile.c_str() + 6, nullptr, 10);
    return 0;
}

bool HatTitel(Display* anzeige, Window fenster, const std::string& titel) {
    XTextProperty text{};
    if (!XGetWMName(anzeige, fenster, &text) || !text.value) return false;
    const bool gleich = titel == reinterpret_cast<const char*>(text.value);
    XFree(text.value);
    return gleich;
}

// Windows created on the root are watched for their own map; the window
// manager reparents them first, so the map of the client window is the moment
// it becomes visible.
Messung BisZumFenster(Display* anzeige, Befehl& befehl, const std::string& titel) {
    const Window wurzel = DefaultRootWindow(anzeige);
    XSelectInput(anzeige, wurzel, SubstructureNotifyMask);
    XSync(anzeige, True);
    const auto start = Uhr::now();
    const pid_t pid = Starten(befehl);
    std::optional<Messung> messung;
    while (!messung) {
        if (Seit(start) > 30000) Abbruch(std::string(befehl.argumente[0]) + " showed no window within 30 s");
        if (!XPending(anzeige)) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) Abbruch(std::string(befehl.argumente[0]) + " ended early");
            usleep(100);
            continue;
        }
        XEvent ereignis;
        XNextEvent(anzeige, &ereignis);
        if (ereignis.type == CreateNotify) {
            XSelectInput(anzeige, ereignis.xcreatewindow.window, StructureNotifyMask);
        } else if (ereignis.type == MapNotify && HatTitel(anzeige, ereignis.xmap.window, titel)) {
            messung = Messung{Seit(start), SpitzeImSpeicher(pid)};
        }
    }
    XSelectInput(anzeige, wurzel, NoEventMask);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSync(anzeige, True);
    return *messung;
}

// Windows of other clients may be gone before they are asked for their title.
int Uebergehen(Display*, XErrorEvent*) { return 0; }

template <typename T>
T Median(std::vector<T> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 20;
    std::optional<std::string> titel;
    std::vector<Befehl> befehle;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!befehle.empty() && a != "--") {
            befehle.back().argumente.push_back(argv[i]);
        } else if (a == "--") {
            befehle.emplace_back();
        } else if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--window" && i + 1 < argc) {
            titel = argv[++i];
        } else {
            Abbruch("usage: grepton-startmessung [--runs N] [--window TITLE] -- PROGRAM ARGS... -- REFERENCE ARGS...");
        }
    }
    if (befehle.size() != 2 || befehle[0].argumente.empty() || befehle[1].argumente.empty())
        Abbruch("two commands are needed, each after --");
    for (Befehl& b : befehle) b.argumente.push_back(nullptr);

    Display* anzeige = nullptr;
    if (titel && !(anzeige = XOpenDisplay(nullptr))) Abbruch("cannot open the display");
    XSetErrorHandler(Uebergehen);
    // One unmeasured run each warms the file cache.
    for (int lauf = -1; lauf < runs; ++lauf) {
        for (Befehl& b : befehle) {
            const Messung m = titel ? BisZumFenster(anzeige, b, *titel) : BisZumEnde(b);
            if (lauf >= 0) b.laeufe.push_back(m);
        }
    }
    double ms[2];
    long kb[2];
    for (int i = 0; i < 2; ++i) {
        std::vector<double> zeiten;
        std::vector<long> speicher;
        for (const Messung& m : befehle[i].laeufe) {
            zeiten.push_back(m.millisekunden);
            speicher.push_back(m.kilobyte);
        }
        ms[i] = Median(zeiten);
        kb[i] = Median(speicher);
        std::printf("%-40s median %8.2f ms  peak memory %7ld kB\n", befehle[i].argumente[0], ms[i], kb[i]);
    }
    std::printf("ratio over %d interleaved runs: time %.2f x, peak memory %.2f x\n", runs, ms[0] / ms[1],
                static_cast<double>(kb[0]) / static_cast<double>(kb[1]));
    if (anzeige) XCloseDisplay(anzeige);
}
