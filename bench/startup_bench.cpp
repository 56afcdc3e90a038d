// Start-up of a program against a baseline, measured from outside on an X
// display: the time from starting the process until its first top-level window
// is mapped, until something is first drawn on the screen after that, and the
// peak resident memory once it has drawn and settled. The two programs run alternately,
// each first in every other round; the figures are medians over all rounds.
//
//   startup_bench [--runs N] [--settle MS] PROGRAM BASELINE
//
// DISPLAY must be a display of its own (startup.sh starts a private Xvfb): the
// window is recognised by its _NET_WM_PID, and any drawing there is the program's.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Messung {
    double gezeigtMs = 0;    // first top-level window mapped
    double gezeichnetMs = 0; // first drawing after that
    double cpuMs = 0;        // user and system time, up to the end of the settling
    long spitzeKiB = 0;      // peak resident set
};

struct Anzeige {
    xcb_connection_t* verbindung = nullptr;
    xcb_window_t wurzel = 0;
    xcb_atom_t pidAtom = 0;
    std::uint8_t damageEreignis = 0;
};

double MsSeit(Clock::time_point start, Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - start).count();
}

[[noreturn]] void Abbruch(const std::string& text) {
    std::fprintf(stderr, "startup_bench: %s\n", text.c_str());
    std::exit(EXIT_FAILURE);
}

Anzeige Verbinden() {
    Anzeige a;
    a.verbindung = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(a.verbindung)) {
        Abbruch("cannot connect to the X display in DISPLAY");
    }
    a.wurzel = xcb_setup_roots_iterator(xcb_get_setup(a.verbindung)).data->root;

    // Top-level windows are the root's children: their mapping is reported here.
    const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(a.verbindung, a.wurzel, XCB_CW_EVENT_MASK, &maske);

    const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        a.verbindung, xcb_intern_atom(a.verbindung, 0, sizeof name - 1, name), nullptr);
    if (!atom) {
        Abbruch("cannot intern _NET_WM_PID");
    }
    a.pidAtom = atom->atom;
    std::free(atom);

    // Damage on the root reports drawing into every window on the screen.
    const xcb_query_extension_reply_t* damage =
        xcb_get_extension_data(a.verbindung, &xcb_damage_id);
    if (!damage || !damage->present) {
        Abbruch("the X server has no DAMAGE extension");
    }
    a.damageEreignis = damage->first_event;
    std::free(xcb_damage_query_version_reply(
        a.verbindung,
        xcb_damage_query_version(a.verbindung, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    xcb_damage_create(a.verbindung, xcb_generate_id(a.verbindung), a.wurzel,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(a.verbindung);
    return a;
}

std::optional<pid_t> FensterPid(const Anzeige& a, xcb_window_t fenster) {
    xcb_get_property_reply_t* antwort = xcb_get_property_reply(
        a.verbindung,
        xcb_get_property(a.verbindung, 0, fenster, a.pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::optional<pid_t> pid;
    if (antwort && antwort->format == 32 && xcb_get_property_value_length(antwort) == 4) {
        pid = static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(antwort)));
    }
    std::free(antwort);
    return pid;
}

pid_t Starten(const std::string& programm) {
    const pid_t pid = fork();
    if (pid < 0) {
        Abbruch(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        const int leer = open("/dev/null", O_RDWR);
        dup2(leer, STDIN_FILENO);
        dup2(leer, STDOUT_FILENO);
        dup2(leer, STDERR_FILENO);
        char* const argumente[] = {const_cast<char*>(programm.c_str()), nullptr};
        execv(programm.c_str(), argumente);
        _exit(127);
    }
    return pid;
}

Messung Messen(const Anzeige& a, const std::string& programm, int settleMs) {
    while (xcb_generic_event_t* alt = xcb_poll_for_event(a.verbindung)) {
        std::free(alt); // what the previous run left
    }
    constexpr double zeitlimitMs = 20000;
    const Clock::time_point start = Clock::now();
    const pid_t pid = Starten(programm);

    std::optional<Clock::time_point> gezeigt;
    std::optional<Clock::time_point> gezeichnet;
    pollfd pfd{xcb_get_file_descriptor(a.verbindung), POLLIN, 0};
    for (;;) {
        const Clock::time_point jetzt = Clock::now();
        // settled: drawn (or given up waiting for it) and then left alone a while
        if (gezeigt && (gezeichnet || MsSeit(*gezeigt, jetzt) > 2000) &&
            MsSeit(gezeichnet.value_or(*gezeigt), jetzt) >= settleMs) {
            break;
        }
        if (MsSeit(start, jetzt) > zeitlimitMs) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            Abbruch(programm + " showed no window within 20 s (run it by hand to see why)");
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            Abbruch(programm + " ended before it was measured (run it by hand to see why)");
        }
        poll(&pfd, 1, 5);
        while (xcb_generic_event_t* ereignis = xcb_poll_for_event(a.verbindung)) {
            const Clock::time_point empfangen = Clock::now();
            const std::uint8_t art = ereignis->response_type & 0x7f;
            if (art == XCB_MAP_NOTIFY && !gezeigt) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(ereignis);
                if (!map->override_redirect && FensterPid(a, map->window) == pid) {
                    gezeigt = empfangen;
                }
            } else if (art == a.damageEreignis + XCB_DAMAGE_NOTIFY && gezeigt && !gezeichnet) {
                gezeichnet = empfangen;
            }
            std::free(ereignis);
        }
        if (xcb_connection_has_error(a.verbindung)) {
            Abbruch("lost the X display");
        }
    }
    kill(pid, SIGKILL);
    rusage verbrauch{};
    int status = 0;
    wait4(pid, &status, 0, &verbrauch);

    Messung m;
    m.gezeigtMs = MsSeit(start, *gezeigt);
    m.gezeichnetMs = gezeichnet ? MsSeit(start, *gezeichnet) : 0;
    m.cpuMs = (verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) * 1e3 +
              (verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec) / 1e3;
    m.spitzeKiB = verbrauch.ru_maxrss;
    return m;
}

double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

struct Reihe {
    std::vector<double> gezeigt, gezeichnet, cpu, spitze;
    void Dazu(const Messung& m) {
        gezeigt.push_back(m.gezeigtMs);
        gezeichnet.push_back(m.gezeichnetMs);
        cpu.push_back(m.cpuMs);
        spitze.push_back(static_cast<double>(m.spitzeKiB));
    }
};

[[noreturn]] void Gebrauch() {
    std::fputs("usage: startup_bench [--runs N] [--settle MS] PROGRAM BASELINE\n", stderr);
    std::exit(2);
}

} // namespace

int main(int argc, char** argv) {
    int runden = 21;
    int settleMs = 500; // after the first drawing, which the memory then includes
    std::vector<std::string> programme;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--runs" || arg == "--settle") && i + 1 < argc) {
            (arg == "--runs" ? runden : settleMs) = std::atoi(argv[++i]);
        } else if (arg.rfind("--", 0) == 0) {
            Gebrauch();
        } else {
            programme.push_back(arg);
        }
    }
    if (programme.size() != 2 || runden < 1 || settleMs < 0) {
        Gebrauch();
    }
    const std::string& programm = programme[0];
    const std::string& basis = programme[1];
    const Anzeige anzeige = Verbinden();

    // One unrecorded round brings both programs and their libraries into the page cache.
    Messen(anzeige, programm, settleMs);
    Messen(anzeige, basis, settleMs);

    Reihe p, b;
    std::printf("%6s  %-45s  %-45s\n", "", programm.c_str(), basis.c_str());
    std::printf("%6s  %10s %9s %9s %14s  %10s %9s %9s %14s\n", "run", "mapped ms", "drawn ms",
                "CPU ms", "peak RSS KiB", "mapped ms", "drawn ms", "CPU ms", "peak RSS KiB");
    for (int runde = 0; runde < runden; ++runde) {
        Messung mp, mb;
        if (runde % 2 == 0) {
            mp = Messen(anzeige, programm, settleMs);
            mb = Messen(anzeige, basis, settleMs);
        } else {
            mb = Messen(anzeige, basis, settleMs);
            mp = Messen(anzeige, programm, settleMs);
        }
        p.Dazu(mp);
        b.Dazu(mb);
        std::printf("%6d  %10.1f %9.1f %9.1f %14ld  %10.1f %9.1f %9.1f %14ld\n", runde + 1,
                    mp.gezeigtMs, mp.gezeichnetMs, mp.cpuMs, mp.spitzeKiB, mb.gezeigtMs,
                    mb.gezeichnetMs, mb.cpuMs, mb.spitzeKiB);
        std::fflush(stdout);
    }

    const double pg = Median(p.gezeigt), bg = Median(b.gezeigt);
    const double pz = Median(p.gezeichnet), bz = Median(b.gezeichnet);
    const double pc = Median(p.cpu), bc = Median(b.cpu);
    const double ps = Median(p.spitze), bs = Median(b.spitze);
    std::printf("%6s  %10.1f %9.1f %9.1f %14.0f  %10.1f %9.1f %9.1f %14.0f\n", "median", pg, pz, pc,
                ps, bg, bz, bc, bs);
    std::printf("\nratio over %d runs each (program / baseline, medians):\n", runden);
    std::printf("  time until the first window is mapped  %.2f  (%.1f ms / %.1f ms)\n", pg / bg, pg,
                bg);
    std::printf("  time until it is first drawn           %.2f  (%.1f ms / %.1f ms)\n", pz / bz, pz,
                bz);
    std::printf("  CPU time (user + system)               %.2f  (%.1f ms / %.1f ms)\n", pc / bc, pc,
                bc);
    std::printf("  peak resident memory                   %.2f  (%.0f KiB / %.0f KiB)\n", ps / bs,
                ps, bs);
    xcb_disconnect(anzeige.verbindung);
    return EXIT_SUCCESS;
}
