/*
 * Builds the text of system errors and gets back the whole message of any exception for display.
 */
#include "platform/errors.h"

#include <QCoreApplication>
#include <cstring>

EOSError::EOSError(int code)
    : EQuelvidError(QCoreApplication::translate("Texts", "System Error.  Code: %1.\n%2")
                        .arg(code)
                        .arg(QString::fromLocal8Bit(std::strerror(code)))),
      code_(code) {}

QString ErrorText(const std::exception& error) {
    // Our errors give the message with its NUL bytes kept, while what() has them replaced.
    if (const auto* ours = dynamic_cast<const EQuelvidError*>(&error))
        return ours->Message();
    return QString::fromUtf8(error.what());
}
