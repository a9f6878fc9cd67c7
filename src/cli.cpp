/*
 * Windowless entry point: readies the standard streams, the application's name, version and
 * translations, then hands every argument, read as a path, to the console runner, whose result
 * becomes the exit status.
 */
#include "console/consoleConvert.h"
#include "platform/pathNames.h"
#include "platform/standardStreams.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QFile>

#ifndef QUELVID_VERSION
#define QUELVID_VERSION "0"
#endif

// The program without a window: `quelvid --convert ...` and `quelvid --list-formats` come here.
int main(int argc, char** argv) {
    OpenClosedStandardStreams();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quelvid"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUELVID_VERSION));
    InstallTranslations(ChosenLanguage());
    QStringList arguments;
    // Argument zero, the program's own path, is passed along too.
    for (int i = 0; i < argc; ++i)
        arguments << ArgumentPath(argv[i]);
    return RunConsole(arguments);
}
