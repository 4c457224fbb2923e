#include "lxcore/image/dibimage.h"

#include <algorithm>

namespace {

constexpr DWORD kRgb = 0;
constexpr DWORD kRle8 = 1;
constexpr DWORD kBitFields = 3;
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kCoreHeaderSize = 12;

// Little-endian fields at an offset the caller has checked.
WORD Word(const BYTE* p) { return (WORD)(p[0] | p[1] << 8); }
DWORD DWord(const BYTE* p) { return (DWORD)p[0] | (DWORD)p[1] << 8 | (DWORD)p[2] << 16 | (DWORD)p[3] << 24; }
void PutWord(BYTE* p, WORD v) {
  p[0] = (BYTE)v;
  p[1] = (BYTE)(v >> 8);
}
void PutDWord(BYTE* p, DWORD v) {
  for (int i = 0; i < 4; ++i) p[i] = (BYTE)(v >> (8 * i));
}

// One channel of a bit-field pixel scaled to 8 bits.
struct Channel {
  int shift = 0;
  int bits = 0;
  explicit Channel(DWORD mask) {
    if (!mask) return;
    while (!(mask & 1)) {
      mask >>= 1;
      ++shift;
    }
    while (mask & 1) {
      mask >>= 1;
      ++bits;
    }
  }
  BYTE Of(DWORD pixel) const {
    if (!bits) return 0;
    DWORD v = (pixel >> shift) & ((bits >= 32) ? 0xFFFFFFFFu : ((1u << bits) - 1));
    return bits >= 8 ? (BYTE)(v >> (bits - 8)) : (BYTE)(v * 255 / ((1u << bits) - 1));
  }
};

}  // namespace

BOOL CDibImage::LoadImageFile(const char* path) {
  Empty();
  std::vector<BYTE> bytes;
  // The largest image we accept, 32 bits a pixel, with room for headers.
  const size_t maxFile = (size_t)GetMaxPixels() * 4 + (1u << 20);
  if (!ReadFileBytes(path, maxFile, bytes)) return FALSE;
  return LoadFromBytes(bytes.data(), bytes.size());
}

BOOL CDibImage::LoadFromBytes(const BYTE* data, size_t size) {
  Empty();
  if (!data || size < kFileHeaderSize + kCoreHeaderSize || data[0] != 'B' || data[1] != 'M') return FALSE;
  const DWORD pixelOffset = DWord(data + 10);
  const DWORD headerSize = DWord(data + 14);
  if (headerSize < kCoreHeaderSize || headerSize > size - kFileHeaderSize) return FALSE;
  const BYTE* header = data + kFileHeaderSize;

  long long width, height;
  int bitCount;
  DWORD compression = kRgb, colorsUsed = 0;
  size_t paletteEntrySize = 4;
  DWORD masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
  size_t paletteOffset = kFileHeaderSize + headerSize;
  if (headerSize == kCoreHeaderSize) {
    width = Word(header + 4);
    height = Word(header + 6);
    bitCount = Word(header + 10);
    paletteEntrySize = 3;
  } else {
    if (headerSize < kInfoHeaderSize) return FALSE;
    width = (LONG)DWord(header + 4);
    height = (LONG)DWord(header + 8);
    bitCount = Word(header + 14);
    compression = DWord(header + 16);
    colorsUsed = DWord(header + 32);
    if (compression == kBitFields) {
      // The masks follow a plain info header and are part of the later ones.
      if (headerSize == kInfoHeaderSize) {
        if (size < paletteOffset + 12) return FALSE;
        for (int i = 0; i < 3; ++i) masks[i] = DWord(data + paletteOffset + 4 * i);
        paletteOffset += 12;
      } else {
        if (headerSize < kInfoHeaderSize + 12) return FALSE;
        for (int i = 0; i < 3; ++i) masks[i] = DWord(header + kInfoHeaderSize + 4 * i);
      }
    }
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (!IsSizeAllowed(width, height)) return FALSE;
  const bool supported = (compression == kRgb && (bitCount == 1 || bitCount == 4 || bitCount == 8 ||
                                                  bitCount == 24 || bitCount == 32)) ||
                         (compression == kRle8 && bitCount == 8 && !topDown) ||
                         (compression == kBitFields && bitCount == 32);
  if (!supported) return FALSE;

  // The palette: as many entries as the header says, at most 2^bits.
  std::vector<COLORREF> palette;
  if (bitCount <= 8) {
    size_t count = colorsUsed ? colorsUsed : (size_t)1 << bitCount;
    if (count > ((size_t)1 << bitCount)) return FALSE;
    if (paletteOffset + count * paletteEntrySize > size) return FALSE;
    for (size_t i = 0; i < count; ++i) {
      const BYTE* q = data + paletteOffset + i * paletteEntrySize;
      palette.push_back(RGB(q[2], q[1], q[0]));
    }
  }
  // Indexes past the palette's end show as black, as they do on screen.
  auto paletteColor = [&](size_t index) { return index < palette.size() ? palette[index] : (COLORREF)0; };

  if (pixelOffset >= size) return FALSE;
  const BYTE* bits = data + pixelOffset;
  const size_t available = size - pixelOffset;
  const int w = (int)width, h = (int)height;

  if (compression == kRle8) {
    if (!Create(w, h)) return FALSE;
    std::fill(m_pixels.begin(), m_pixels.end(), paletteColor(0));
    // Rows from the bottom; writes outside the image are dropped.
    long long x = 0, row = 0;
    size_t at = 0;
    auto put = [&](BYTE index) {
      if (x < w && row < h) m_pixels[(size_t)(h - 1 - row) * w + x] = paletteColor(index);
      ++x;
    };
    for (;;) {
      if (at + 2 > available) {
        Empty();
        return FALSE;
      }
      BYTE count = bits[at], value = bits[at + 1];
      at += 2;
      if (count) {
        for (int i = 0; i < count; ++i) put(value);
      } else if (value == 0) {
        x = 0;
        ++row;
      } else if (value == 1) {
        return TRUE;
      } else if (value == 2) {
        if (at + 2 > available) {
          Empty();
          return FALSE;
        }
        x += bits[at];
        row += bits[at + 1];
        at += 2;
      } else {
        size_t padded = ((size_t)value + 1) & ~(size_t)1;
        if (at + padded > available) {
          Empty();
          return FALSE;
        }
        for (int i = 0; i < value; ++i) put(bits[at + i]);
        at += padded;
      }
      // Past the top row nothing more can be drawn.
      if (row >= h) return TRUE;
    }
  }

  const size_t stride = (((size_t)w * bitCount + 31) / 32) * 4;
  if (stride * (size_t)h > available) return FALSE;
  if (!Create(w, h)) return FALSE;
  const Channel red(masks[0]), green(masks[1]), blue(masks[2]);
  for (int fileRow = 0; fileRow < h; ++fileRow) {
    const BYTE* line = bits + (size_t)fileRow * stride;
    COLORREF* out = &m_pixels[(size_t)(topDown ? fileRow : h - 1 - fileRow) * w];
    for (int x = 0; x < w; ++x) {
      switch (bitCount) {
        case 1: out[x] = paletteColor((line[x >> 3] >> (7 - (x & 7))) & 1); break;
        case 4: out[x] = paletteColor((line[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF); break;
        case 8: out[x] = paletteColor(line[x]); break;
        case 24: out[x] = RGB(line[3 * x + 2], line[3 * x + 1], line[3 * x]); break;
        default: {
          DWORD pixel = DWord(line + 4 * x);
          out[x] = RGB(red.Of(pixel), green.Of(pixel), blue.Of(pixel));
        }
      }
    }
  }
  return TRUE;
}

BOOL CDibImage::SaveToBytes(std::vector<BYTE>& bytes) const {
  bytes.clear();
  if (IsEmpty()) return FALSE;
  const size_t stride = (((size_t)m_nWidth * 24 + 31) / 32) * 4;
  const size_t imageSize = stride * m_nHeight;
  const size_t offset = kFileHeaderSize + kInfoHeaderSize;
  // The file size is a DWORD; the largest images we hold can exceed it.
  if (offset + imageSize > 0xFFFFFFFFu) return FALSE;
  bytes.assign(offset + imageSize, 0);
  BYTE* p = bytes.data();
  p[0] = 'B';
  p[1] = 'M';
  PutDWord(p + 2, (DWORD)bytes.size());
  PutDWord(p + 10, (DWORD)offset);
  BYTE* header = p + kFileHeaderSize;
  PutDWord(header, kInfoHeaderSize);
  PutDWord(header + 4, (DWORD)m_nWidth);
  PutDWord(header + 8, (DWORD)m_nHeight);
  PutWord(header + 12, 1);
  PutWord(header + 14, 24);
  PutDWord(header + 16, kRgb);
  PutDWord(header + 20, (DWORD)imageSize);
  // 96 dots an inch, in dots a metre.
  PutDWord(header + 24, 3780);
  PutDWord(header + 28, 3780);
  for (int y = 0; y < m_nHeight; ++y) {
    BYTE* line = p + offset + (size_t)(m_nHeight - 1 - y) * stride;
    const COLORREF* in = &m_pixels[(size_t)y * m_nWidth];
    for (int x = 0; x < m_nWidth; ++x) {
      line[3 * x] = GetBValue(in[x]);
      line[3 * x + 1] = GetGValue(in[x]);
      line[3 * x + 2] = GetRValue(in[x]);
    }
  }
  return TRUE;
}

BOOL CDibImage::SaveImageFile(const char* path) {
  std::vector<BYTE> bytes;
  return SaveToBytes(bytes) && WriteFileBytes(path, bytes);
}
