#include "lxcore/image/imageobject.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

namespace {
std::atomic<long long> g_maxPixels{CImageObject::kDefaultMaxPixels};
}  // namespace

void CImageObject::SetMaxPixels(long long pixels) {
  g_maxPixels = std::clamp(pixels, 1ll, (long long)kMaxSide * kMaxSide);
}

long long CImageObject::GetMaxPixels() { return g_maxPixels; }

BOOL CImageObject::IsSizeAllowed(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= GetMaxPixels();
}

BOOL CImageObject::Create(int width, int height) {
  Empty();
  if (!IsSizeAllowed(width, height)) return FALSE;
  try {
    m_pixels.assign((size_t)width * (size_t)height, 0x00FFFFFF);
  } catch (const std::bad_alloc&) {
    Empty();
    return FALSE;
  }
  m_nWidth = width;
  m_nHeight = height;
  return TRUE;
}

void CImageObject::Empty() {
  m_pixels.clear();
  m_pixels.shrink_to_fit();
  m_nWidth = m_nHeight = 0;
}

COLORREF CImageObject::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return kNoColor;
  return m_pixels[(size_t)y * m_nWidth + x];
}

void CImageObject::SetPixel(int x, int y, COLORREF color) {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
  m_pixels[(size_t)y * m_nWidth + x] = color & 0x00FFFFFF;
}

namespace {

struct FileCloser {
  void operator()(FILE* file) const { fclose(file); }
};

}  // namespace

BOOL CImageObject::ReadFileBytes(const char* path, size_t maxBytes, std::vector<BYTE>& bytes) {
  bytes.clear();
  if (!path) return FALSE;
  std::unique_ptr<FILE, FileCloser> file(fopen(path, "rb"));
  if (!file || fseeko(file.get(), 0, SEEK_END) != 0) return FALSE;
  off_t length = ftello(file.get());
  if (length < 0 || (unsigned long long)length > maxBytes || fseeko(file.get(), 0, SEEK_SET) != 0) return FALSE;
  try {
    bytes.resize((size_t)length);
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  if (length && fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    bytes.clear();
    return FALSE;
  }
  return TRUE;
}

BOOL CImageObject::WriteFileBytes(const char* path, const std::vector<BYTE>& bytes) {
  if (!path) return FALSE;
  FILE* file = fopen(path, "wb");
  if (!file) return FALSE;
  bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // A failed close loses buffered data, so it fails the write too.
  written = (fclose(file) == 0) && written;
  if (!written) {
    // errno says why the write failed, not how the removal went.
    const int reason = errno;
    remove(path);
    errno = reason;
  }
  return written;
}
