#pragma once

#include <QString>
#include <exception>
#include <stdexcept>
#include <string>

// Failures are exceptions carrying the message text shown to the user. The text is kept whole as a
// QString: a value read from a file may hold a NUL byte, which would cut a C string short. what()
// gives the UTF-8 form for callers that only know std::exception, with each NUL shown as U+2400
// (a visible "NUL" sign), so that it is never cut short either.
class EQuelvidError : public std::runtime_error {
public:
    explicit EQuelvidError(const QString& message)
        : std::runtime_error(printable(message)), message_(message) {}
    QString Message() const { return message_; }
    QString message() const { return message_; }

private:
    static std::string printable(QString text) { return text.replace(QChar(0), QChar(0x2400)).toStdString(); }
    QString message_;
};

// The whole text of any error: the full message of ours, what() of any other exception.
QString ErrorText(const std::exception& error);

// "System Error.  Code: %d." + line break + the system's text for that code.
class EOSError : public EQuelvidError {
public:
    explicit EOSError(int code);
    int errorCode() const { return code_; }

private:
    int code_;
};

// "'%s' is not a valid integer value".
class EConvertError : public EQuelvidError {
public:
    using EQuelvidError::EQuelvidError;
};

// "Cannot open file "%s". %s" and "Cannot create file "%s". %s".
class EFOpenError : public EQuelvidError {
public:
    using EQuelvidError::EQuelvidError;
};
class EFCreateError : public EQuelvidError {
public:
    using EQuelvidError::EQuelvidError;
};

// The simple XML reader's "Invalid Document: ..." messages.
class EXmlError : public EQuelvidError {
public:
    using EQuelvidError::EQuelvidError;
};

// The process runner's "<command line> doesn't exist." and other runner failures.
class EDosCommandError : public EQuelvidError {
public:
    using EQuelvidError::EQuelvidError;
};
