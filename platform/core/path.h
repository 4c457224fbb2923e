#pragma once
// Path helpers of the original shell library, on '/'-separated paths. Paths
// passed to the modifying helpers live in buffers of MAX_PATH characters.
#include "platform/core/wintypes.h"

// The last component (the whole path when it has no '/').
LXAPI LPSTR PathFindFileNameA(LPCSTR path);
// The last '.' of the last component, or the terminating NUL when it has none.
LXAPI LPSTR PathFindExtensionA(LPCSTR path);
// Cuts the last component and its '/' ("/a/b" gives "/a", "/a" gives "/",
// "b" gives ""); FALSE when nothing was cut.
LXAPI BOOL PathRemoveFileSpecA(LPSTR path);
// Appends more after one '/' (leading '/' of more are dropped); FALSE and
// the path unchanged when the result would not fit in MAX_PATH.
LXAPI BOOL PathAppendA(LPSTR path, LPCSTR more);
LXAPI BOOL PathFileExistsA(LPCSTR path);

inline LPSTR PathFindFileName(LPCSTR path) { return PathFindFileNameA(path); }
inline LPSTR PathFindExtension(LPCSTR path) { return PathFindExtensionA(path); }
inline BOOL PathRemoveFileSpec(LPSTR path) { return PathRemoveFileSpecA(path); }
inline BOOL PathAppend(LPSTR path, LPCSTR more) { return PathAppendA(path, more); }
inline BOOL PathFileExists(LPCSTR path) { return PathFileExistsA(path); }
