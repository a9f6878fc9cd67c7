#pragma once

// What the reader, the writer and the document of simpleXml.h share; not for other users.

#include <QByteArrayView>
#include <QString>
#include <cstring>

namespace SimpleXml {

inline char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Names are compared without regard to ASCII letter case.
inline bool SameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

inline QString SystemText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace SimpleXml
