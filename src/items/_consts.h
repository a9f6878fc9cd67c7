#pragma once

// The item record itself lives beside the list control that owns it (platform/itemRecord.h); this
// unit adds what only the item layer needs.
#include "platform/itemRecord.h"

// The size in bytes of the named file (narrow, UTF-8 name). The name means only itself: '*' and
// '?' are ordinary characters. A folder has the size 0. Raises EOSError when nothing of that name
// can be found.
qint64 FileSizeOf(const QByteArray& fileName);
