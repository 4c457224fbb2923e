#pragma once
// Global memory blocks: a handle to a sized, optionally zero-filled block,
// locked to get its address. Locking nests; the address stays the same for
// the block's life (nothing moves on this platform).
#include "platform/core/wintypes.h"

inline constexpr auto GMEM_FIXED = 0x0000u;
inline constexpr auto GMEM_MOVEABLE = 0x0002u;
inline constexpr auto GMEM_ZEROINIT = 0x0040u;
inline constexpr auto GMEM_SHARE = 0x2000u;
inline constexpr auto GMEM_DDESHARE = GMEM_SHARE;
inline constexpr auto GHND = (GMEM_MOVEABLE | GMEM_ZEROINIT);
inline constexpr auto GPTR = (GMEM_FIXED | GMEM_ZEROINIT);

typedef size_t SIZE_T;

// NULL when the block cannot be had.
LXAPI HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// NULL on failure, leaving the old block as it was; new bytes are zero with GMEM_ZEROINIT.
LXAPI HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T bytes, UINT flags);
LXAPI LPVOID GlobalLock(HGLOBAL hMem);
// FALSE once the lock count reaches zero, as on the original platform.
LXAPI BOOL GlobalUnlock(HGLOBAL hMem);
LXAPI SIZE_T GlobalSize(HGLOBAL hMem);
// NULL on success.
LXAPI HGLOBAL GlobalFree(HGLOBAL hMem);
