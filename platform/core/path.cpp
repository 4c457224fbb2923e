#include "platform/core/path.h"

#include <sys/stat.h>

#include <cstring>

LPSTR PathFindFileNameA(LPCSTR path) {
  if (!path) return nullptr;
  const char* slash = strrchr(path, '/');
  // A trailing '/' belongs to the last component, as "dir/" names "dir/".
  if (slash && !slash[1] && slash != path) {
    const char* p = slash;
    while (p > path && p[-1] != '/') --p;
    return const_cast<LPSTR>(p);
  }
  return const_cast<LPSTR>(slash ? slash + 1 : path);
}

LPSTR PathFindExtensionA(LPCSTR path) {
  if (!path) return nullptr;
  const char* name = PathFindFileNameA(path);
  const char* dot = strrchr(name, '.');
  return const_cast<LPSTR>(dot ? dot : name + strlen(name));
}

BOOL PathRemoveFileSpecA(LPSTR path) {
  if (!path || !*path) return FALSE;
  char* slash = strrchr(path, '/');
  if (!slash) {
    *path = 0;
    return TRUE;
  }
  if (slash == path) {
    if (!path[1]) return FALSE;
    path[1] = 0;
    return TRUE;
  }
  *slash = 0;
  return TRUE;
}

BOOL PathAppendA(LPSTR path, LPCSTR more) {
  if (!path || !more) return FALSE;
  while (*more == '/') ++more;
  size_t length = strlen(path);
  bool separator = length > 0 && path[length - 1] != '/' && *more;
  if (length + (separator ? 1 : 0) + strlen(more) >= MAX_PATH) return FALSE;
  if (separator) path[length++] = '/';
  strcpy(path + length, more);
  return TRUE;
}

BOOL PathFileExistsA(LPCSTR path) {
  struct stat st;
  return path && stat(path, &st) == 0;
}
