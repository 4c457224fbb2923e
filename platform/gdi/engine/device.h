#pragma once
// What an HDC points at: the drawing state, the saved states, the path under
// construction, the device's capabilities and where its pixels go.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/engine/objects.h"
#include "platform/gdi/engine/raster.h"
#include "platform/gdi/printer.h"
#include "platform/gdi/recordingdc.h"

namespace lxgdi {

class RealizedFont;

// A number no clip has had before (never 0, the number of the default clip).
uint64_t NextClipId();

// The drawing state but the clip: plain values, copied whole.
struct DCSettings {
  // The selected objects by handle: one deleted since is not found.
  HGDIOBJ pen = nullptr, brush = nullptr, font = nullptr, bitmap = nullptr, palette = nullptr;
  int mapMode = MM_TEXT;
  POINT winOrg{0, 0}, vpOrg{0, 0};
  SIZE winExt{1, 1}, vpExt{1, 1};
  int rop2 = R2_COPYPEN;
  int bkMode = OPAQUE;
  COLORREF bkColor = 0xFFFFFF;
  COLORREF textColor = 0;
  UINT textAlign = 0;
  int polyFill = ALTERNATE;
  int stretchMode = BLACKONWHITE;
  int arcDirection = AD_COUNTERCLOCKWISE;
  int charExtra = 0;
  POINT brushOrg{0, 0};
  POINT cp{0, 0};
  float miterLimit = 10.0f;
};

struct DCState : DCSettings {
  bool hasClip = false;
  Region clip;  // device coordinates
  // Names the clip: every change of it takes a new number, so a restored
  // state whose number is the current one has the same clip.
  uint64_t clipId = 0;

  // A copy that leaves the clip alone when it has the same number: charts
  // save and restore a state around every bar, mostly with one clip.
  void Assign(const DCState& from) {
    static_cast<DCSettings&>(*this) = from;
    if (clipId == from.clipId) return;
    hasClip = from.hasClip;
    clip = from.clip;
    clipId = from.clipId;
  }
};

enum class DeviceKind { Memory, Display, Surface, Printer };

struct PathData {
  bool recording = false;
  bool ready = false;  // ended and not yet used
  std::vector<Figure> figures;
  std::vector<bool> closed;
  bool figureOpen = false;
};

struct Device : Handle {
  Device() : Handle(Kind::DC) {}
  DeviceKind device = DeviceKind::Memory;
  // Capabilities.
  int dpiX = 96, dpiY = 96;
  int horzRes = 1024, vertRes = 768;
  int physWidth = 1024, physHeight = 768, physOffsetX = 0, physOffsetY = 0;
  bool paletteDevice = false;
  bool monoDevice = false;  // an information context for a monochrome surface

  // The pixels drawing lands on: the selected bitmap's of a memory context
  // (kept when the bitmap is deleted while selected), a window's backing
  // bitmap's; the device origin in them and what of them the context may
  // touch.
  std::shared_ptr<Surface> pixels;
  POINT origin{0, 0};
  bool hasVisible = false;
  Region visible;  // surface coordinates

  DCState st;
  // The saved states are saved[0, depth); the entries above keep their
  // storage for the next save.
  std::vector<DCState> saved;
  size_t depth = 0;
  PathData path;

  // Printing.
  LX_PRINTER printer{};
  CPageSink* sink = nullptr;
  std::unique_ptr<CPageSink> ownedSink;  // a sink made for this context alone
  ABORTPROC abortProc = nullptr;
  bool inDoc = false, inPage = false;
  std::unique_ptr<Surface> page;

  std::vector<LxRecordedCall>* log = nullptr;  // a recording context's log

  // The selected font as last realised, with what it was realised for.
  std::shared_ptr<RealizedFont> realized;
  HGDIOBJ realizedFrom = nullptr;
  double realizedScaleX = 0, realizedScaleY = 0;

  // Where drawing lands, with the clip in surface coordinates; rebuilt when
  // the clip, the surface or the visible region change.
  Target& DrawTarget();
  void InvalidateTarget() { targetValid = false; }
  Surface* CurrentSurface();

private:
  Target target;
  bool targetValid = false;
  const Surface* targetSurface = nullptr;
};

inline Device* GetDevice(HDC h) { return static_cast<Device*>(Find(h, Kind::DC)); }
HDC RegisterDevice(std::shared_ptr<Device> d);

// Mapping between logical and device coordinates under the current state.
PointD ToDevice(const DCState& s, double x, double y);
POINT ToDeviceInt(const DCState& s, int x, int y);
POINT ToLogicalInt(const DCState& s, int x, int y);
double ScaleX(const DCState& s);  // device units per logical unit, absolute
double ScaleY(const DCState& s);

// Colours as the device paints them: palette indexes resolved through the
// selected palette, the PALETTERGB flag dropped.
uint32_t ResolveColor(Device& d, COLORREF c);
// The paint of a brush under the device's state; the stock white brush's
// when there is none.
Paint BrushPaint(Device& d, const BrushObj* brush);
// The selected objects, or the stock default when one was deleted.
const PenObj* CurrentPen(Device& d);
const BrushObj* CurrentBrush(Device& d);
const FontObj* CurrentFont(Device& d);

// Paths: while a path is being recorded, drawing calls add figures (device
// coordinates) instead of drawing.
void PathMoveTo(Device& d, PointD p);
void PathLineTo(Device& d, PointD p);
void PathAddFigure(Device& d, Figure f, bool closed);

// Drawing in device coordinates: strokes with the selected pen, fills with
// a paint (the selected brush unless given).
void StrokeDevice(Device& d, const Figure& f, bool closed);
void FillDevice(Device& d, const std::vector<Figure>& figures, bool winding, const Paint& paint);
// The device's whole drawing area in device coordinates.
Region DeviceBounds(Device& d);

// Adds a call to a recording context's log; logical and device values as given.
void Record(Device& d, const char* name, std::vector<LONG> logical, std::vector<LONG> device,
            const char* text = nullptr, int textLength = -1);
// The same for arguments listed in place: nothing is built unless recording.
inline void Record(Device& d, const char* name, std::initializer_list<LONG> logical,
                   std::initializer_list<LONG> device, const char* text = nullptr, int textLength = -1) {
  if (d.log) Record(d, name, std::vector<LONG>(logical), std::vector<LONG>(device), text, textLength);
}
// Logical coordinates of points, with their device counterparts.
void RecordPoints(Device& d, const char* name, const POINT* pts, size_t n, std::vector<LONG> extra = {});

}  // namespace lxgdi
