#pragma once
// Windows bitmap files. Reads 1, 4, 8, 24 and 32-bit uncompressed files (32
// bits also with bit-field masks) and RLE8 files, top-down or bottom-up,
// with any of the usual header versions; writes 24-bit uncompressed files.
#include "lxcore/image/imageobject.h"

class LXAPI CDibImage : public CImageObject {
public:
  BOOL LoadImageFile(const char* path) override;
  BOOL SaveImageFile(const char* path) override;

  // The same from and to bytes in memory.
  BOOL LoadFromBytes(const BYTE* data, size_t size);
  BOOL SaveToBytes(std::vector<BYTE>& bytes) const;
};
