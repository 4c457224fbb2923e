#pragma once
// An image in memory, taken from a bitmap or a file and given back as a
// bitmap or a file. The subclasses are the file formats. Sizes are bounded
// whatever a file says, so that a damaged or hostile file (a few hundred
// bytes that declare a huge picture) cannot make us allocate and convert
// without limit.
#include <vector>

#include "platform/core/wintypes.h"

class CBitmap;
class CDC;

class LXAPI CImageObject {
public:
  static constexpr int kMaxSide = 32768;
  // The default of the pixel limit: what a quarter of a gigabyte of 24-bit
  // pixels holds, about 89.5 million.
  static constexpr long long kDefaultMaxPixels = 1024ll * 1024 * 1024 / 4 / 3;
  // The most pixels an image may declare; a file beyond it fails to load.
  // One setting for the process, held to 1 .. kMaxSide x kMaxSide.
  static void SetMaxPixels(long long pixels);
  static long long GetMaxPixels();

  CImageObject() = default;
  virtual ~CImageObject() = default;
  CImageObject(const CImageObject&) = delete;
  CImageObject& operator=(const CImageObject&) = delete;

  // Takes a copy of the bitmap's pixels (colour or monochrome); FALSE when
  // there is no bitmap. The device context is not needed for that.
  BOOL CreateFromBitmap(CDC* pDC, CBitmap* pBitmap);
  // A new colour bitmap of the image, owned by the caller; NULL when the
  // image is empty or the bitmap cannot be made.
  CBitmap* CreateBitmapObject(CDC* pDC);

  // Both answer FALSE and leave the image empty on any failure, also for a
  // file that is short, damaged or too large.
  virtual BOOL LoadImageFile(const char* path) = 0;
  virtual BOOL SaveImageFile(const char* path) = 0;

  // A white image of the size; FALSE (and empty) for a size out of bounds.
  BOOL Create(int width, int height);
  void Empty();
  BOOL IsEmpty() const { return m_pixels.empty(); }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  // Outside the image GetPixel answers kNoColor (GDI's CLR_INVALID) and
  // SetPixel does nothing.
  static constexpr COLORREF kNoColor = 0xFFFFFFFF;
  COLORREF GetPixel(int x, int y) const;
  void SetPixel(int x, int y, COLORREF color);

  static BOOL IsSizeAllowed(long long width, long long height);

protected:
  // The file whole, when it exists and is at most maxBytes long.
  static BOOL ReadFileBytes(const char* path, size_t maxBytes, std::vector<BYTE>& bytes);
  static BOOL WriteFileBytes(const char* path, const std::vector<BYTE>& bytes);

  // Rows top to bottom, each pixel a COLORREF (0x00BBGGRR).
  std::vector<COLORREF> m_pixels;
  int m_nWidth = 0;
  int m_nHeight = 0;
};
