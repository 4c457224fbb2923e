// The image's exchange with bitmaps, through the bitmap's bits: 32-bit
// pixels 0x00RRGGBB, or monochrome rows padded to 16 bits with 1 for white.
#include <memory>
#include <new>

#include "lxcore/image/imageobject.h"
#include "platform/gdi/gdi.h"

BOOL CImageObject::CreateFromBitmap(CDC*, CBitmap* pBitmap) {
  Empty();
  BITMAP bm{};
  if (!pBitmap || !pBitmap->GetSafeHandle() || !pBitmap->GetBitmap(&bm)) return FALSE;
  if ((bm.bmBitsPixel != 1 && bm.bmBitsPixel != 32) || !Create(bm.bmWidth, bm.bmHeight)) return FALSE;
  const bool mono = bm.bmBitsPixel == 1;
  const size_t stride = mono ? (((size_t)m_nWidth + 15) / 16) * 2 : (size_t)m_nWidth * 4;
  std::vector<BYTE> bits;
  try {
    bits.resize(stride * m_nHeight);
  } catch (const std::bad_alloc&) {
    Empty();
    return FALSE;
  }
  if (pBitmap->GetBitmapBits((DWORD)bits.size(), bits.data()) != bits.size()) {
    Empty();
    return FALSE;
  }
  for (int y = 0; y < m_nHeight; ++y) {
    const BYTE* row = bits.data() + stride * y;
    COLORREF* out = &m_pixels[(size_t)y * m_nWidth];
    for (int x = 0; x < m_nWidth; ++x)
      out[x] = mono ? ((row[x / 8] & (0x80 >> (x & 7))) ? RGB(255, 255, 255) : RGB(0, 0, 0))
                    : RGB(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
  }
  return TRUE;
}

CBitmap* CImageObject::CreateBitmapObject(CDC*) {
  if (IsEmpty()) return nullptr;
  // Row by row, a pixel a word: 0x00BBGGRR becomes 0x00RRGGBB.
  const size_t width = (size_t)m_nWidth;
  std::vector<uint32_t> bits(m_pixels.size());
  for (int y = 0; y < m_nHeight; ++y) {
    const COLORREF* in = m_pixels.data() + (size_t)y * width;
    uint32_t* out = bits.data() + (size_t)y * width;
    for (size_t x = 0; x < width; ++x) out[x] = (in[x] & 0xFF) << 16 | (in[x] & 0xFF00) | (in[x] >> 16 & 0xFF);
  }
  // Always a colour bitmap: one made compatible with a memory DC that has
  // no bitmap of its own selected would be monochrome.
  auto bitmap = std::make_unique<CBitmap>();
  if (!bitmap->CreateBitmap(m_nWidth, m_nHeight, 1, 32, bits.data())) return nullptr;
  return bitmap.release();
}
