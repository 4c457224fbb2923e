#include "platform/gdi/engine/objects.h"

#include <mutex>
#include <unordered_map>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdiobjects.h"

namespace lxgdi {

Handle::~Handle() {
  // A FromHandle wrapper never owned the handle: it must not delete it again.
  if (temp) {
    if (kind == Kind::DC) {
      auto* dc = static_cast<CDC*>(temp.get());
      dc->m_hDC = dc->m_hAttribDC = nullptr;
    } else {
      static_cast<CGdiObject*>(temp.get())->m_hObject = nullptr;
    }
  }
}

namespace {
std::mutex& TableLock() {
  static std::mutex m;
  return m;
}
std::unordered_map<const void*, std::shared_ptr<Handle>>& Table() {
  static auto* t = new std::unordered_map<const void*, std::shared_ptr<Handle>>;
  return *t;
}
}  // namespace

void* Register(std::shared_ptr<Handle> h) {
  void* key = h.get();
  std::lock_guard<std::mutex> lock(TableLock());
  Table()[key] = std::move(h);
  return key;
}

std::shared_ptr<Handle> FindAny(const void* h) {
  if (!h) return nullptr;
  std::lock_guard<std::mutex> lock(TableLock());
  auto it = Table().find(h);
  return it == Table().end() ? nullptr : it->second;
}

std::shared_ptr<Handle> Find(const void* h, Kind kind) {
  auto p = FindAny(h);
  return p && p->kind == kind ? p : nullptr;
}

bool Unregister(const void* h) {
  std::shared_ptr<Handle> keep;  // destroyed outside the lock
  std::lock_guard<std::mutex> lock(TableLock());
  auto it = Table().find(h);
  if (it == Table().end() || it->second->stock) return false;
  keep = std::move(it->second);
  keep->deleted = true;
  Table().erase(it);
  return true;
}

namespace {
std::shared_ptr<Handle> MakeStock(int index) {
  auto brush = [](UINT style, COLORREF c) {
    auto b = std::make_shared<BrushObj>();
    b->style = style;
    b->color = c;
    return b;
  };
  auto pen = [](DWORD style, COLORREF c) {
    auto p = std::make_shared<PenObj>();
    p->style = style;
    p->color = c;
    return p;
  };
  auto font = [](LONG height, LONG weight, BYTE pitch, const char* face) {
    auto f = std::make_shared<FontObj>();
    f->lf.lfHeight = height;
    f->lf.lfWeight = weight;
    f->lf.lfPitchAndFamily = pitch;
    snprintf(f->lf.lfFaceName, LF_FACESIZE, "%s", face);
    return f;
  };
  switch (index) {
    case WHITE_BRUSH: return brush(BS_SOLID, 0xFFFFFF);
    case LTGRAY_BRUSH: return brush(BS_SOLID, 0xC0C0C0);
    case GRAY_BRUSH: return brush(BS_SOLID, 0x808080);
    case DKGRAY_BRUSH: return brush(BS_SOLID, 0x404040);
    case BLACK_BRUSH: return brush(BS_SOLID, 0);
    case NULL_BRUSH: return brush(BS_NULL, 0);
    case WHITE_PEN: return pen(PS_SOLID, 0xFFFFFF);
    case BLACK_PEN: return pen(PS_SOLID, 0);
    case NULL_PEN: return pen(PS_NULL, 0);
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return font(16, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New");
    case ANSI_VAR_FONT: return font(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return font(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System");
    case DEFAULT_GUI_FONT: return font(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg");
    case DEFAULT_PALETTE: {
      // The twenty static colours of a palette device.
      static const BYTE rgb[20][3] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
                                      {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
                                      {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164},
                                      {128, 128, 128}, {255, 0, 0},     {0, 255, 0},     {255, 255, 0},
                                      {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
      auto p = std::make_shared<PaletteObj>();
      for (auto& c : rgb) p->entries.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
      return p;
    }
    default: return nullptr;
  }
}

struct StockSet {
  std::shared_ptr<Handle> items[20];
  std::shared_ptr<BitmapObj> bitmap;
  StockSet() {
    for (int i = 0; i < 20; ++i) {
      items[i] = MakeStock(i);
      if (items[i]) {
        items[i]->stock = true;
        Register(items[i]);
      }
    }
    bitmap = std::make_shared<BitmapObj>();
    bitmap->stock = true;
    bitmap->surface = std::make_shared<Surface>();
    bitmap->surface->Allocate(1, 1, true);
    Register(bitmap);
  }
};
StockSet& Stocks() {
  static StockSet* s = new StockSet;
  return *s;
}
}  // namespace

std::shared_ptr<Handle> Stock(int index) {
  if (index < 0 || index >= 20) return nullptr;
  return Stocks().items[index];
}

std::shared_ptr<BitmapObj> DefaultBitmap() { return Stocks().bitmap; }

}  // namespace lxgdi
