#pragma once
// What the handles point at, and the table that tells live handles from
// deleted or foreign ones. A handle names a slot of the table and the use of
// that slot: a deleted object's handle never finds the object that reuses
// its slot. The table owns the records; a device context names its selected
// objects by handle, so one deleted while selected is simply not found.
//
// Looking a handle up takes no lock and copies no reference count: slots
// never move, and each publishes its record through an atomic pointer.
// Making and deleting objects take the table's lock. Using a handle on one
// thread while another deletes it is a race of the caller's, as it is with
// any GDI.
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/gdi/engine/region.h"
#include "platform/gdi/engine/surface.h"
#include "platform/gdi/gditypes.h"

namespace lxgdi {

enum class Kind { Pen, Brush, Font, Bitmap, Region, Palette, DC };

// Records are made by make_shared of their own type, whose control block
// destroys them as that type; the destructor need not be virtual, and a
// record stays a plain object (no dynamic type checks on every field read).
struct Handle {
  explicit Handle(Kind k) : kind(k) {}
  ~Handle();
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Kind kind;
  bool stock = false;
  void* self = nullptr;              // the handle naming this record
  CObject* owner = nullptr;          // the wrapper the handle is attached to
  std::unique_ptr<CObject> temp;     // the wrapper FromHandle made for it
};

struct PenObj : Handle {
  PenObj() : Handle(Kind::Pen) {}
  DWORD style = PS_SOLID;  // type, style, cap and join bits
  int width = 0;           // logical units; 0 is one pixel
  COLORREF color = 0;
  bool extended = false;   // made by ExtCreatePen
  LOGBRUSH brush{BS_SOLID, 0, 0};
  std::shared_ptr<Surface> pattern;  // pattern pens
  std::vector<DWORD> dashes;         // PS_USERSTYLE
};

struct BrushObj : Handle {
  BrushObj() : Handle(Kind::Brush) {}
  UINT style = BS_SOLID;
  COLORREF color = 0;
  int hatch = 0;
  std::shared_ptr<Surface> pattern;  // a copy of the pattern bitmap
};

struct FontObj : Handle {
  FontObj() : Handle(Kind::Font) {}
  LOGFONT lf{};
};

struct BitmapObj : Handle {
  BitmapObj() : Handle(Kind::Bitmap) {}
  std::shared_ptr<Surface> surface;
  int selectedIn = 0;  // a bitmap lives in at most one memory context
};

struct RegionObj : Handle {
  RegionObj() : Handle(Kind::Region) {}
  Region rgn;
};

struct PaletteObj : Handle {
  PaletteObj() : Handle(Kind::Palette) {}
  std::vector<PALETTEENTRY> entries;
};

// Registers a new record and answers its handle.
void* Register(std::shared_ptr<Handle> h);
// Removes a handle from the table and frees its record; false for stock and
// unknown handles.
bool Unregister(const void* h);
// Any kind, for GetObjectType.
Handle* FindAny(const void* h);
// The live record of a handle of the kind, or null.
inline Handle* Find(const void* h, Kind kind) {
  Handle* p = FindAny(h);
  return p && p->kind == kind ? p : nullptr;
}

template <class T>
T* Get(const void* h, Kind kind) {
  return static_cast<T*>(Find(h, kind));
}
inline PenObj* GetPen(const void* h) { return Get<PenObj>(h, Kind::Pen); }
inline BrushObj* GetBrush(const void* h) { return Get<BrushObj>(h, Kind::Brush); }
inline FontObj* GetFont(const void* h) { return Get<FontObj>(h, Kind::Font); }
inline BitmapObj* GetBitmap(const void* h) { return Get<BitmapObj>(h, Kind::Bitmap); }
inline RegionObj* GetRegion(const void* h) { return Get<RegionObj>(h, Kind::Region); }
inline PaletteObj* GetPalette(const void* h) { return Get<PaletteObj>(h, Kind::Palette); }

// The stock objects; index as GetStockObject takes it.
Handle* Stock(int index);
// The 1x1 monochrome bitmap a new memory context starts with.
BitmapObj* DefaultBitmap();

}  // namespace lxgdi
