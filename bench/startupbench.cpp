// Start-up benchmark: how long after the process starts the login dialog appears (less the
// one-second login timer), over repeated starts of the real program with its own database.
// Usage: bench_startup [runs]   (the program is build/bin/roomlet beside this benchmark's folder;
// the display is the one in DISPLAY, or offscreen when there is none)
#include "benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

namespace {
// One start: the timing line "login dialog shown: X ms since main(), Y ms since process start".
bool startOnce(const QString &program, double *sinceMain, double *sinceProcess)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ROOMLET_TIMING", "1");
    if (!env.contains("DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setReadChannel(QProcess::StandardError);
    p.start(program, {});
    static const QRegularExpression shown("login dialog shown: ([0-9.]+) ms since main\\(\\), ([0-9.]+) ms");
    QByteArray err;
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < 10000 && p.waitForReadyRead(10000)) {
        err += p.readAllStandardError();
        const auto m = shown.match(QString::fromUtf8(err));
        if (m.hasMatch()) {
            *sinceMain = m.captured(1).toDouble() - 1000.0;
            *sinceProcess = m.captured(2).toDouble() - 1000.0;
            p.kill();
            p.waitForFinished();
            return true;
        }
    }
    p.kill();
    p.waitForFinished();
    std::fprintf(stderr, "no login dialog: %s\n", err.constData());
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const QString program = QCoreApplication::applicationDirPath() + "/../bin/roomlet";
    std::vector<double> main, process;
    for (int i = 0; i < runs; ++i) {
        double m = 0, p = 0;
        if (!startOnce(program, &m, &p))
            return 1;
        main.push_back(m);
        process.push_back(p);
    }
    std::printf("login dialog after start, less the 1000 ms timer (median of %d): %.1f ms since main(), "
                "%.0f ms since the process began\n",
                runs, bench::median(main), bench::median(process));
    return 0;
}
