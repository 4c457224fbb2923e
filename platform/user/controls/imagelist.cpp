#include "platform/user/controls/imagelist.h"

#include <algorithm>

#include "platform/core/resources.h"

// The images as plain pixels: drawing a 16-pixel icon pixel by pixel is cheap
// and keeps the mask exact on every kind of device.
struct LxImageListData {
  int cx = 0;
  int cy = 0;
  BOOL masked = FALSE;
  COLORREF background = CLR_NONE;
  struct Image {
    std::vector<COLORREF> pixels;  // row by row, cx * cy
    std::vector<bool> transparent;
  };
  std::vector<Image> images;
};

namespace {

// Bounds on what one list may hold.
constexpr int kMaxSide = 4096;
constexpr size_t kMaxImages = 65536;

// The pixels of a bitmap; FALSE for an empty or oversized one.
BOOL ReadPixels(HBITMAP bitmap, int& width, int& height, std::vector<COLORREF>& pixels) {
  BITMAP bm{};
  if (!bitmap || !GetObject(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return FALSE;
  if (bm.bmWidth > kMaxSide * 64 || bm.bmHeight > kMaxSide) return FALSE;
  width = bm.bmWidth;
  height = bm.bmHeight;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  pixels.resize((size_t)width * (size_t)height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[(size_t)y * (size_t)width + (size_t)x] = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteDC(dc);
  return TRUE;
}

int AddImages(HIMAGELIST list, HBITMAP image, HBITMAP mask, BOOL byColor, COLORREF maskColor) {
  if (!list) return -1;
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
  if (!ReadPixels(image, width, height, pixels)) return -1;
  int maskWidth = 0, maskHeight = 0;
  std::vector<COLORREF> maskPixels;
  BOOL haveMask = !byColor && mask && ReadPixels(mask, maskWidth, maskHeight, maskPixels);
  int count = width / list->cx;
  if (count <= 0 || list->images.size() + (size_t)count > kMaxImages) return -1;
  int first = (int)list->images.size();
  for (int n = 0; n < count; ++n) {
    LxImageListData::Image img;
    img.pixels.assign((size_t)list->cx * (size_t)list->cy, RGB(0, 0, 0));
    img.transparent.assign(img.pixels.size(), false);
    for (int y = 0; y < std::min(height, list->cy); ++y)
      for (int x = 0; x < list->cx; ++x) {
        int sx = n * list->cx + x;
        size_t at = (size_t)y * (size_t)list->cx + (size_t)x;
        COLORREF c = pixels[(size_t)y * (size_t)width + (size_t)sx];
        img.pixels[at] = c;
        if (!list->masked) continue;
        if (byColor)
          img.transparent[at] = c == maskColor;
        else if (haveMask && sx < maskWidth && y < maskHeight)
          img.transparent[at] = maskPixels[(size_t)y * (size_t)maskWidth + (size_t)sx] != RGB(0, 0, 0);
      }
    list->images.push_back(std::move(img));
  }
  return first;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  if (cx <= 0 || cy <= 0 || cx > kMaxSide || cy > kMaxSide) return nullptr;
  auto* list = new LxImageListData;
  list->cx = cx;
  list->cy = cy;
  list->masked = (flags & ILC_MASK) != 0;
  return list;
}

BOOL ImageList_Destroy(HIMAGELIST list) {
  if (!list) return FALSE;
  delete list;
  return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST list) { return list ? (int)list->images.size() : 0; }

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
  if (!list) return FALSE;
  if (cx) *cx = list->cx;
  if (cy) *cy = list->cy;
  return TRUE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) { return AddImages(list, image, mask, FALSE, 0); }

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask) {
  return AddImages(list, image, nullptr, TRUE, mask);
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
  if (!list) return FALSE;
  if (index == -1) {
    list->images.clear();
    return TRUE;
  }
  if (index < 0 || index >= (int)list->images.size()) return FALSE;
  list->images.erase(list->images.begin() + index);
  return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color) {
  if (!list) return CLR_NONE;
  COLORREF old = list->background;
  list->background = color;
  return old;
}

COLORREF ImageList_GetBkColor(HIMAGELIST list) { return list ? list->background : CLR_NONE; }

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
  if (!list || !dc || index < 0 || index >= (int)list->images.size()) return FALSE;
  const LxImageListData::Image& img = list->images[(size_t)index];
  BOOL fillMask = !(style & ILD_TRANSPARENT) && list->background != CLR_NONE;
  for (int row = 0; row < list->cy; ++row)
    for (int col = 0; col < list->cx; ++col) {
      size_t at = (size_t)row * (size_t)list->cx + (size_t)col;
      if (!img.transparent[at])
        SetPixelV(dc, x + col, y + row, img.pixels[at]);
      else if (fillMask)
        SetPixelV(dc, x + col, y + row, list->background);
    }
  return TRUE;
}

IMPLEMENT_DYNCREATE(CImageList, CObject)

CImageList::~CImageList() { DeleteImageList(); }

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  DeleteImageList();
  m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
  return m_hImageList != nullptr;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
  return Create(MAKEINTRESOURCE(bitmapId), cx, grow, mask);
}

BOOL CImageList::Create(LPCTSTR bitmapName, int cx, int grow, COLORREF mask) {
  DeleteImageList();
  CBitmap bitmap;
  BOOL loaded = IS_INTRESOURCE(bitmapName) ? bitmap.LoadBitmap((UINT)(ULONG_PTR)bitmapName)
                                           : bitmap.LoadBitmap(bitmapName);
  BITMAP bm{};
  if (!loaded || !bitmap.GetBitmap(&bm)) return FALSE;
  m_hImageList = ImageList_Create(cx, bm.bmHeight, mask == CLR_NONE ? ILC_COLOR : ILC_MASK, 0, grow);
  if (!m_hImageList) return FALSE;
  if (ImageList_AddMasked(m_hImageList, (HBITMAP)bitmap.GetSafeHandle(), mask) < 0) {
    DeleteImageList();
    return FALSE;
  }
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  if (!m_hImageList) return FALSE;
  ImageList_Destroy(m_hImageList);
  m_hImageList = nullptr;
  return TRUE;
}

BOOL CImageList::Attach(HIMAGELIST list) {
  if (m_hImageList || !list) return FALSE;
  m_hImageList = list;
  return TRUE;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST list = m_hImageList;
  m_hImageList = nullptr;
  return list;
}

int CImageList::Add(CBitmap* image, CBitmap* mask) {
  return ImageList_Add(m_hImageList, image ? (HBITMAP)image->GetSafeHandle() : nullptr,
                       mask ? (HBITMAP)mask->GetSafeHandle() : nullptr);
}

int CImageList::Add(CBitmap* image, COLORREF mask) {
  return ImageList_AddMasked(m_hImageList, image ? (HBITMAP)image->GetSafeHandle() : nullptr, mask);
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT style) {
  return dc && ImageList_Draw(m_hImageList, index, dc->GetSafeHdc(), point.x, point.y, style);
}
