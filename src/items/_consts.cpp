#include "items/_consts.h"

#include "platform/errors.h"

#include <cerrno>
#include <sys/stat.h>

qint64 FileSizeOf(const QByteArray& fileName) {
    struct stat st {};
    if (fileName.contains('\0'))
        throw EOSError(ENOENT);
    if (::stat(fileName.constData(), &st) != 0)
        throw EOSError(errno);
    // A folder's own entry carries no size of its contents: it reports 0, whatever the file system
    // keeps for its directory blocks.
    if (S_ISDIR(st.st_mode))
        return 0;
    return static_cast<qint64>(st.st_size);
}
