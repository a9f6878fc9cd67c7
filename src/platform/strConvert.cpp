/*
 * Parses optionally signed decimal text into a qint32 and throws EConvertError, with a translated
 * message, for empty, non-digit or out-of-range text.
 */
#include "platform/strConvert.h"

#include "platform/errors.h"

#include <QCoreApplication>
#include <QString>

qint32 StrToInt(QByteArrayView text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // An empty text or a lone sign is not a number.
    bool ok = i < text.size();
    qint64 value = 0;
    for (; ok && i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            ok = false;
            break;
        }
        value = value * 10 + (c - '0');
        // Stops once the digits pass 2^31. "-2147483648" reaches exactly 2^31 and passes, while
        // "2147483648" passes here but fails the maximum check below.
        if (value > qint64(1) << 31)
            ok = false;
    }
    if (negative)
        value = -value;
    if (!ok || value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        throw EConvertError(QCoreApplication::translate("Texts", "'%1' is not a valid integer value")
                                .arg(QString::fromUtf8(text)));
    return qint32(value);
}
