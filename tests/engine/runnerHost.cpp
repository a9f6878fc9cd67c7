// A program that runs one command through the process runner, prints the command's complete lines
// and exits with the run's exit code.
// Tests kill it outright to see what becomes of its child. Like the real program, it has more threads
// than the runner's worker: a killed program's threads end one after the other, and the child is
// handed from each to the next.
//   runnerHost <program> [arguments...]

#include "engine/DosCommand.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList words = app.arguments().mid(1);
    if (words.isEmpty()) {
        std::fprintf(stderr, "usage: runnerHost <program> [arguments...]\n");
        return 2;
    }
    std::vector<std::unique_ptr<QThread>> idle;
    for (int i = 0; i < 16; ++i) {
        idle.push_back(std::make_unique<QThread>());
        idle.back()->start();
    }
    TDosCommand runner;
    runner.CommandLine = words.join(u' ').toUtf8();
    runner.Arguments = words;
    runner.OnNewLine = [](TDosCommand*, const QByteArray& line, TOutputType type) {
        if (type == otEntireLine) {
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
    };
    runner.OnTerminated = [](TDosCommand*, quint32 exitCode) { QCoreApplication::exit(int(exitCode)); };
    runner.Execute();
    const int exitCode = app.exec();
    for (const auto& thread : idle) {
        thread->quit();
        thread->wait();
    }
    return exitCode;
}
