#include "platform/gdi/engine/objects.h"

#include <atomic>
#include <cstdint>
#include <mutex>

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
// A handle is (use << 32) | (slot + kFirstSlot) << 4, where use counts how
// often the slot was taken before: never a small number (system colour
// brushes are small integers) nor a record's address.
constexpr int kSlotShift = 4;
constexpr uint64_t kFirstSlot = 4096;
constexpr size_t kChunkSlots = 4096;
constexpr size_t kMaxChunks = 16384;

struct Slot {
  std::atomic<Handle*> record{nullptr};
  std::shared_ptr<Handle> owned;  // the rest is written under the lock
  uint32_t use = 0;
};

// Chunks of slots, each made once and never moved or freed.
std::atomic<Slot*> g_chunks[kMaxChunks];

struct Allocation {
  std::mutex lock;
  std::vector<uint32_t> free;  // slots to take again
  size_t used = 0;             // slots ever taken
};
Allocation& Slots() {
  static auto* a = new Allocation;
  return *a;
}

inline Slot* SlotAt(size_t index) {
  Slot* chunk = g_chunks[index / kChunkSlots].load(std::memory_order_acquire);
  return chunk ? chunk + index % kChunkSlots : nullptr;
}

// The slot a handle names, or kChunkSlots * kMaxChunks for none.
inline size_t SlotIndex(const void* h) {
  const uint64_t v = (uint64_t)(uintptr_t)h;
  const uint64_t slot = ((v & 0xFFFFFFFFu) >> kSlotShift) - kFirstSlot;  // wraps below the first slot
  if ((v & ((1u << kSlotShift) - 1)) != 0 || slot >= kChunkSlots * kMaxChunks) return kChunkSlots * kMaxChunks;
  return (size_t)slot;
}
}  // namespace

void* Register(std::shared_ptr<Handle> h) {
  Allocation& a = Slots();
  std::lock_guard<std::mutex> lock(a.lock);
  size_t index;
  if (!a.free.empty()) {
    index = a.free.back();
    a.free.pop_back();
  } else {
    if (a.used == kChunkSlots * kMaxChunks) return nullptr;
    index = a.used++;
    if (index % kChunkSlots == 0)
      g_chunks[index / kChunkSlots].store(new Slot[kChunkSlots], std::memory_order_release);
  }
  Slot& slot = *SlotAt(index);
  void* handle = (void*)(uintptr_t)(((uint64_t)slot.use << 32) | ((index + kFirstSlot) << kSlotShift));
  h->self = handle;
  slot.record.store(h.get(), std::memory_order_release);
  slot.owned = std::move(h);
  return handle;
}

Handle* FindAny(const void* h) {
  const size_t index = SlotIndex(h);
  if (index == kChunkSlots * kMaxChunks) return nullptr;
  Slot* slot = SlotAt(index);
  Handle* p = slot ? slot->record.load(std::memory_order_acquire) : nullptr;
  return p && p->self == h ? p : nullptr;
}

bool Unregister(const void* h) {
  std::shared_ptr<Handle> keep;  // freed outside the lock
  Allocation& a = Slots();
  std::lock_guard<std::mutex> lock(a.lock);
  Handle* p = FindAny(h);
  if (!p || p->stock) return false;
  const size_t index = SlotIndex(h);
  Slot& slot = *SlotAt(index);
  slot.record.store(nullptr, std::memory_order_release);
  keep = std::move(slot.owned);
  ++slot.use;
  a.free.push_back((uint32_t)index);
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

Handle* Stock(int index) {
  if (index < 0 || index >= 20) return nullptr;
  return Stocks().items[index].get();
}

BitmapObj* DefaultBitmap() { return Stocks().bitmap.get(); }

}  // namespace lxgdi
