#include "platform/core/globalmem.h"

#include <cstdlib>
#include <cstring>

namespace {

struct GlobalBlock {
  SIZE_T size;
  UINT lockCount;
  BYTE* data;
};

GlobalBlock* Block(HGLOBAL hMem) { return static_cast<GlobalBlock*>(hMem); }

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
  auto* block = static_cast<GlobalBlock*>(malloc(sizeof(GlobalBlock)));
  if (!block) return nullptr;
  // One byte at least, so that every block has an address to lock.
  block->data = static_cast<BYTE*>((flags & GMEM_ZEROINIT) ? calloc(bytes ? bytes : 1, 1) : malloc(bytes ? bytes : 1));
  if (!block->data) {
    free(block);
    return nullptr;
  }
  block->size = bytes;
  block->lockCount = 0;
  return block;
}

HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T bytes, UINT flags) {
  GlobalBlock* block = Block(hMem);
  if (!block) return nullptr;
  auto* data = static_cast<BYTE*>(realloc(block->data, bytes ? bytes : 1));
  if (!data) return nullptr;
  if ((flags & GMEM_ZEROINIT) && bytes > block->size) memset(data + block->size, 0, bytes - block->size);
  block->data = data;
  block->size = bytes;
  return block;
}

LPVOID GlobalLock(HGLOBAL hMem) {
  GlobalBlock* block = Block(hMem);
  if (!block) return nullptr;
  ++block->lockCount;
  return block->data;
}

BOOL GlobalUnlock(HGLOBAL hMem) {
  GlobalBlock* block = Block(hMem);
  if (!block || block->lockCount == 0) return FALSE;
  return --block->lockCount != 0;
}

SIZE_T GlobalSize(HGLOBAL hMem) { return hMem ? Block(hMem)->size : 0; }

HGLOBAL GlobalFree(HGLOBAL hMem) {
  if (GlobalBlock* block = Block(hMem)) {
    free(block->data);
    free(block);
  }
  return nullptr;
}
