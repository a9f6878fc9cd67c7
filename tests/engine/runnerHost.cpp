// A program that runs one command through the process runner and exits with the run's exit code.
// Tests kill it outright to see what becomes of its child.
//   runnerHost <program> [arguments...]

#include "engine/DosCommand.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList words = app.arguments().mid(1);
    if (words.isEmpty()) {
        std::fprintf(stderr, "usage: runnerHost <program> [arguments...]\n");
        return 2;
    }
    TDosCommand runner;
    runner.CommandLine = words.join(u' ').toUtf8();
    runner.Arguments = words;
    runner.OnTerminated = [](TDosCommand*, quint32 exitCode) { QCoreApplication::exit(int(exitCode)); };
    runner.Execute();
    return app.exec();
}
