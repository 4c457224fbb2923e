#pragma once
// JPEG files through libjpeg-turbo: baseline colour files written at the set
// quality; grey and colour files read. A damaged or truncated file fails
// instead of being patched up with grey.
#include "lxcore/image/imageobject.h"

class LXAPI CJpegImage : public CImageObject {
public:
  static constexpr int kDefaultQuality = 90;

  BOOL LoadImageFile(const char* path) override;
  BOOL SaveImageFile(const char* path) override;

  BOOL LoadFromBytes(const BYTE* data, size_t size);
  BOOL SaveToBytes(std::vector<BYTE>& bytes) const;

  // 1 to 100; other values are clamped.
  void SetQuality(int quality) { m_nQuality = quality < 1 ? 1 : quality > 100 ? 100 : quality; }
  int GetQuality() const { return m_nQuality; }

private:
  int m_nQuality = kDefaultQuality;
};
