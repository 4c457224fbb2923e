// The device-context state model: selection, saved states, mapping, clipping
// and the recording context.
#include <gtest/gtest.h>

#include <initializer_list>

#include "gdi_testsupport.h"

namespace {
// Checks what a device context remembers and how that state steers later drawing. Each test makes
// its own contexts, changes their state through the wrapper classes or the plain handle calls, and
// observes it through getters, return values or painted pixels. Clip tests remove the clip before
// they compare pixels, because GetPixel answers CLR_INVALID outside it. The palette device switch
// is not tied to a context, so the tests that turn it on also turn it off again.
const COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0);

TEST(GdiState, SelectObjectReturnsThePreviousObject) {
  MemorySurface s;
  CPen a(PS_SOLID, 1, kRed), b(PS_DASH, 1, RGB(0, 0, 0));
  // Nothing has been selected yet, so this is a wrapper around the stock black pen. It is kept to
  // be selected again below.
  CPen* first = s.dc.SelectObject(&a);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_hObject, ::GetStockObject(BLACK_PEN));
  EXPECT_EQ(s.dc.SelectObject(&b), &a);  // the owning wrapper comes back
  // Putting the first pen back also means that neither a nor b is still selected when they are
  // destroyed at the end of the test.
  EXPECT_EQ(s.dc.SelectObject(first), &b);
  EXPECT_EQ(s.dc.GetCurrentPen()->m_hObject, ::GetStockObject(BLACK_PEN));
  CGdiObject* old = s.dc.SelectStockObject(NULL_BRUSH);
  EXPECT_EQ(old->m_hObject, ::GetStockObject(WHITE_BRUSH));
}

TEST(GdiState, SaveAndRestoreIncludingMinusOne) {
  MemorySurface s;
  int one = s.dc.SaveDC();
  s.dc.SetROP2(R2_XORPEN);
  s.dc.SetTextColor(kRed);
  s.dc.SetViewportOrg(5, 6);
  // The raster mode, text colour and origin set above belong to this second level; the background
  // mode and clip set below do not. RestoreDC(-1) must therefore undo only the latter.
  int two = s.dc.SaveDC();
  EXPECT_EQ(two, one + 1);
  s.dc.SetBkMode(TRANSPARENT);
  s.dc.IntersectClipRect(0, 0, 4, 4);
  EXPECT_TRUE(s.dc.RestoreDC(-1));
  EXPECT_EQ(s.dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(s.dc.GetROP2(), R2_XORPEN);
  HRGN probe = ::CreateRectRgn(0, 0, 0, 0);
  // Zero means that the context has no clip region, as was the case when the second level was
  // saved.
  EXPECT_EQ(::GetClipRgn(s.dc.m_hDC, probe), 0);
  ::DeleteObject(probe);
  EXPECT_TRUE(s.dc.RestoreDC(one));
  EXPECT_EQ(s.dc.GetROP2(), R2_COPYPEN);
  EXPECT_EQ(s.dc.GetTextColor(), 0u);
  EXPECT_EQ(s.dc.GetViewportOrg(), CPoint(0, 0));
  // Restoring a level removes it from the stack, so it can be reached neither by its number nor as
  // the most recent one.
  EXPECT_FALSE(s.dc.RestoreDC(one));  // gone
  EXPECT_FALSE(s.dc.RestoreDC(-1));
}

TEST(GdiState, MapModesAndExtents) {
  MemorySurface s;
  s.dc.SetMapMode(MM_LOMETRIC);  // 0.1 mm, y up, 96 dpi
  // 254 units of 0.1 mm are 25.4 mm, one inch, or 96 pixels. Logical y points up in this mode, so
  // -254 becomes +96 on the device.
  POINT p{254, -254};
  s.dc.LPtoDP(&p);
  EXPECT_EQ(p.x, 96);
  EXPECT_EQ(p.y, 96);
  s.dc.DPtoLP(&p);
  EXPECT_EQ(p.x, 254);
  s.dc.SetMapMode(MM_ANISOTROPIC);
  s.dc.SetWindowExt(100, 100);
  s.dc.SetViewportExt(200, 50);
  s.dc.SetWindowOrg(10, 10);
  POINT q{20, 30};
  s.dc.LPtoDP(&q);
  // The window origin is subtracted before scaling: (20 - 10) * 200 / 100 = 20 and (30 - 10) * 50
  // / 100 = 10.
  EXPECT_EQ(q.x, 20);
  EXPECT_EQ(q.y, 10);
  s.dc.SetMapMode(MM_ISOTROPIC);
  s.dc.SetWindowExt(100, 100);
  s.dc.SetViewportExt(200, 50);
  // Isotropic mode keeps one scale for both axes and shrinks the viewport to the smaller one. The
  // ratios asked for are 2 and 0.5, so 200 x 50 becomes 50 x 50.
  EXPECT_EQ(s.dc.GetViewportExt(), CSize(50, 50));
  s.dc.SetMapMode(MM_TEXT);
  EXPECT_EQ(s.dc.GetWindowExt(), CSize(1, 1));
}

// The extents Windows NT reports for the fixed modes: the whole device
// (1280 x 1024 pixels, 339 x 271 mm at 96 dpi) against its size in units.
TEST(GdiState, FixedModeExtentsAreTheDeviceAgainstItsSize) {
  struct Case { int mode; CSize window; };
  // Each window extent is the size in millimetres converted to the mode's unit and rounded: for
  // MM_LOENGLISH, 339 / 25.4 * 100 = 1334.6 gives 1335; for MM_TWIPS, 339 / 25.4 * 1440 gives
  // 19219.
  const Case cases[] = {
      {MM_LOMETRIC, {3390, 2710}},    {MM_HIMETRIC, {33900, 27100}}, {MM_LOENGLISH, {1335, 1067}},
      {MM_HIENGLISH, {13346, 10669}}, {MM_TWIPS, {19219, 15364}},    {MM_ISOTROPIC, {3390, 2710}},
  };
  MemorySurface s;
  ASSERT_EQ(s.dc.GetDeviceCaps(HORZSIZE), 339);
  ASSERT_EQ(s.dc.GetDeviceCaps(VERTSIZE), 271);
  for (const Case& c : cases) {
    // Goes through MM_TEXT first so that the extents come from the mode under test and not from
    // the one before it.
    s.dc.SetMapMode(MM_TEXT);
    s.dc.SetMapMode(c.mode);
    EXPECT_EQ(s.dc.GetWindowExt(), c.window) << c.mode;
    EXPECT_EQ(s.dc.GetViewportExt(), CSize(1280, -1024)) << c.mode;
  }
}

TEST(GdiState, DeviceCapsPerDevice) {
  CDC screen;
  screen.CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  EXPECT_EQ(screen.GetDeviceCaps(LOGPIXELSX), 96);
  EXPECT_EQ(screen.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
  EXPECT_EQ(screen.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
  EXPECT_EQ(screen.GetDeviceCaps(PHYSICALWIDTH), 0);
  EXPECT_FALSE(screen.IsPrinting());
  // Must be set before the context is created, as the test expects the palette capability on a
  // context made while the switch is on.
  LxSetScreenPaletteDevice(TRUE);
  CDC pal;
  pal.CreateCompatibleDC(nullptr);
  EXPECT_NE(pal.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
  LxSetScreenPaletteDevice(FALSE);

  CPageCollector pages;
  LX_PRINTER spec;
  spec.dpiX = spec.dpiY = 600;
  spec.pageWidth = 4800;
  spec.pageHeight = 6400;
  spec.physicalWidth = 5100;
  spec.physicalHeight = 6600;
  CDC printer;
  ASSERT_TRUE(printer.Attach(LxCreatePrinterDC(spec, &pages)));
  EXPECT_TRUE(printer.IsPrinting());
  EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 600);
  EXPECT_EQ(printer.GetDeviceCaps(HORZRES), 4800);
  // 4800 dots at 600 dpi are 8 inches or 203.2 mm, reported as 203; 6400 dots are 270.9 mm,
  // reported as 271.
  EXPECT_EQ(printer.GetDeviceCaps(HORZSIZE), 203);
  EXPECT_EQ(printer.GetDeviceCaps(VERTSIZE), 271);
  printer.SetMapMode(MM_HIMETRIC);  // the page against its millimetres
  // The extents are derived from the rounded millimetres, so 203 * 100 gives 20300 and not 20320.
  EXPECT_EQ(printer.GetWindowExt(), CSize(20300, 27100));
  EXPECT_EQ(printer.GetViewportExt(), CSize(4800, -6400));
  EXPECT_EQ(printer.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(printer.GetDeviceCaps(PHYSICALWIDTH), spec.physicalWidth);
}

TEST(GdiState, DeletedSelectedObjectsAreNeverUsed) {
  MemorySurface s;
  HPEN pen = ::CreatePen(PS_SOLID, 1, kRed);
  HBRUSH brush = ::CreateSolidBrush(kRed);
  ::SelectObject(s.dc.m_hDC, pen);
  ::SelectObject(s.dc.m_hDC, brush);
  // Deleting succeeds although both objects are still selected, so the context is left holding
  // handles that no longer name anything.
  EXPECT_TRUE(::DeleteObject(pen));
  EXPECT_TRUE(::DeleteObject(brush));
  EXPECT_FALSE(::DeleteObject(pen));  // already gone
  s.dc.Rectangle(0, 0, 10, 10);        // falls back to the stock pen and brush
  EXPECT_EQ(s.At(0, 0), 0u);
  EXPECT_EQ(s.At(5, 5), kWhite);
  // The context reports no pen rather than the dead handle, even though drawing has just used the
  // stock pen.
  EXPECT_EQ(::GetCurrentObject(s.dc.m_hDC, OBJ_PEN), nullptr);
  EXPECT_EQ(::GetObjectType(pen), 0u);
  EXPECT_EQ(::SelectObject(s.dc.m_hDC, pen), nullptr);
}

TEST(GdiState, HandlesOfDeletedObjectsNeverNameTheirSuccessors) {
  MemorySurface s;
  std::vector<HBRUSH> gone;
  for (int i = 0; i < 8; ++i) {
    HBRUSH b = ::CreateSolidBrush(kRed);
    ASSERT_NE(b, nullptr);
    // A new brush must never get the value of a deleted one, otherwise an old handle kept
    // somewhere would silently refer to the new brush.
    for (HBRUSH old : gone) EXPECT_NE(b, old);
    ::SelectObject(s.dc.m_hDC, b);
    EXPECT_TRUE(::DeleteObject(b));
    gone.push_back(b);
  }
  HBRUSH live = ::CreateSolidBrush(RGB(0, 0, 255));
  for (HBRUSH old : gone) {
    EXPECT_EQ(::GetObjectType(old), 0u);
    EXPECT_EQ(::SelectObject(s.dc.m_hDC, old), nullptr);
  }
  EXPECT_EQ(::GetObjectType(live), (DWORD)OBJ_BRUSH);
  s.dc.Rectangle(0, 0, 10, 10);  // the last deleted brush was selected: the stock brush paints
  EXPECT_EQ(s.At(5, 5), kWhite);
  ::DeleteObject(live);
  // Neither small numbers (system colour brushes) nor addresses are handles.
  int local = 0;
  EXPECT_EQ(::GetObjectType((HGDIOBJ)(UINT_PTR)16), 0u);
  EXPECT_EQ(::GetObjectType((HGDIOBJ)&local), 0u);
  EXPECT_FALSE(::DeleteObject((HGDIOBJ)&local));
}

TEST(GdiClip, GetClipRgnIsZeroWithoutAClipAndRoundTrips) {
  MemorySurface s;
  CRgn probe;
  probe.CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(::GetClipRgn(s.dc.m_hDC, (HRGN)probe.m_hObject), 0);
  // With no clip to copy, the missing target region does not matter and the answer is 0. Once a
  // clip exists, the same call gives -1.
  EXPECT_EQ(::GetClipRgn(s.dc.m_hDC, nullptr), 0);  // the clip is looked at first
  CRgn ellipse;
  ellipse.CreateEllipticRgn(4, 4, 40, 30);
  s.dc.SelectClipRgn(&ellipse);
  EXPECT_EQ(::GetClipRgn(s.dc.m_hDC, nullptr), -1);
  CRgn saved;
  saved.CreateRectRgn(0, 0, 1, 1);
  ASSERT_EQ(::GetClipRgn(s.dc.m_hDC, (HRGN)saved.m_hObject), 1);
  EXPECT_TRUE(saved.EqualRgn(&ellipse));
  CBrush red(kRed);
  s.dc.FillRect(CRect(0, 0, 64, 64), &red);
  s.dc.SelectClipRgn(nullptr);  // pixels outside the clip do not read back
  std::vector<COLORREF> first;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) first.push_back(s.At(x, y));
  // The clip was removed above, so this clears the whole surface; under the ellipse it would
  // whiten only the inside.
  s.Clear(kWhite);
  // Paints again through the copied region. Matching the first picture pixel by pixel shows that
  // the copy clips exactly as the original did.
  s.dc.SelectClipRgn(&saved);
  s.dc.FillRect(CRect(0, 0, 64, 64), &red);
  s.dc.SelectClipRgn(nullptr);
  int diff = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) diff += s.At(x, y) != first[y * 64 + x];
  EXPECT_EQ(diff, 0);
  EXPECT_EQ(s.At(20, 15), kRed);
  EXPECT_EQ(s.At(1, 1), kWhite);
}

// A path of one closed figure through the points.
void ClosedPath(CDC& dc, std::initializer_list<POINT> points) {
  dc.BeginPath();
  dc.MoveTo(points.begin()->x, points.begin()->y);
  for (auto p = points.begin() + 1; p != points.end(); ++p) dc.LineTo(p->x, p->y);
  dc.CloseFigure();
  dc.EndPath();
}

// A path ANDed with the clip: a rectangle crossing an earlier clip, and a
// triangle reaching millions of pixels past the device, which clips as its
// part inside the device does (below the diagonal: the pixels with x < y).
TEST(GdiClip, SelectClipPathAndIntersectsWithThePresentClip) {
  // complexity and box are what GetClipBox should report, and painted is the area of the clip. In
  // the triangle, row y holds y pixels, so 0 + 1 + ... + 63 = 2016; row 0 and column 63 are empty,
  // which gives the box (0, 1, 63, 64).
  const struct {
    bool clipFirst;
    std::initializer_list<POINT> path;
    int complexity;
    CRect box;
    int painted;
  } cases[] = {
      {true, {{20, 20}, {50, 20}, {50, 50}, {20, 50}}, SIMPLEREGION, CRect(20, 20, 30, 30), 100},
      {false, {{-4000000, -4000000}, {4000000, 4000000}, {-4000000, 4000000}}, COMPLEXREGION, CRect(0, 1, 63, 64),
       64 * 63 / 2},
  };
  for (const auto& c : cases) {
    MemorySurface s;
    if (c.clipFirst) s.dc.IntersectClipRect(0, 0, 30, 30);
    ClosedPath(s.dc, c.path);
    ASSERT_TRUE(s.dc.SelectClipPath(RGN_AND));
    CRect box;
    EXPECT_EQ(s.dc.GetClipBox(&box), c.complexity);
    EXPECT_EQ(box, c.box);
    CBrush red(kRed);
    // The fill covers the whole surface, so the number of red pixels is the area of the clip.
    s.dc.FillRect(CRect(0, 0, 64, 64), &red);
    EXPECT_EQ(s.Count([](COLORREF c) { return c == RGB(255, 0, 0); }), c.painted);
  }
}

TEST(GdiClip, ExcludeAndOffset) {
  MemorySurface s;
  s.dc.ExcludeClipRect(10, 10, 20, 20);
  CBrush red(kRed);
  s.dc.FillRect(CRect(0, 0, 64, 64), &red);
  EXPECT_FALSE(s.dc.PtVisible(15, 15));
  EXPECT_TRUE(s.dc.PtVisible(25, 15));
  EXPECT_EQ(s.At(15, 15), CLR_INVALID);
  s.dc.SelectClipRgn(nullptr);
  // Only with the clip gone can the pixel be read, and its white shows that the fill did not reach
  // the excluded square.
  EXPECT_EQ(s.At(15, 15), kWhite);
  EXPECT_EQ(s.At(5, 5), kRed);
}

// Drawing after a restore uses the restored clip, whether the saved state had
// another clip or the same one.
TEST(GdiClip, RestoreBringsBackTheSavedClip) {
  MemorySurface s;
  CBrush red(kRed);
  const int outer = s.dc.SaveDC();
  s.dc.IntersectClipRect(0, 0, 32, 64);
  s.dc.SaveDC();
  s.dc.IntersectClipRect(0, 0, 16, 64);
  s.dc.RestoreDC(-1);
  s.dc.SaveDC();  // saved and restored with the clip unchanged
  s.dc.RestoreDC(-1);
  // The clip should again be 32 wide: column 20 would stay white if the clip of 16 were still in
  // force, and column 40 would be red if there were none.
  s.dc.FillRect(CRect(0, 0, 64, 8), &red);
  s.dc.RestoreDC(outer);
  // After the outer restore there is no clip, so the second band reaches column 40.
  s.dc.FillRect(CRect(0, 8, 64, 16), &red);
  EXPECT_EQ(s.At(20, 4), kRed);
  EXPECT_EQ(s.At(40, 4), kWhite);
  EXPECT_EQ(s.At(40, 12), kRed);
}

TEST(GdiRecording, LogsCallsWithLogicalAndDeviceCoordinates) {
  CRecordingDC rec(100, 100);
  CBrush red(kRed);
  rec.SelectObject(&red);
  rec.SetViewportOrg(10, 20);
  rec.SetROP2(R2_MASKPEN);
  rec.Rectangle(1, 2, 30, 40);
  auto calls = rec.Calls("Rectangle");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]->logical, (std::vector<LONG>{1, 2, 30, 40}));
  // The device values are the logical ones shifted by the viewport origin: 1 + 10, 2 + 20, 30 + 10
  // and 40 + 20.
  EXPECT_EQ(calls[0]->device, (std::vector<LONG>{11, 22, 40, 60}));
  EXPECT_EQ(calls[0]->rop2, R2_MASKPEN);
  EXPECT_EQ(calls[0]->brushColor, kRed);
  EXPECT_EQ(rec.Count("SetROP2"), 1);
  // GetPixel takes logical coordinates, so with the origin back at zero (20, 30) is that very
  // device pixel, inside the rectangle drawn.
  rec.SetViewportOrg(0, 0);
  EXPECT_EQ(rec.GetPixel(20, 30), kRed);  // it draws as well
}
}  // namespace

namespace {
TEST(GdiPalette, CreateSelectRealizeAndPaletteIndexes) {
  // The chart's default palette: 8 reds x 8 greens x 4 blues.
  std::vector<BYTE> buf(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
  auto* lp = reinterpret_cast<LOGPALETTE*>(buf.data());
  lp->palVersion = 0x300;
  lp->palNumEntries = 256;
  // The index is split into bits: the low three choose red, the next three green and the top two
  // blue. Index 7 therefore has full red and nothing else, which the nearest colour check relies
  // on.
  for (int i = 0; i < 256; ++i)
    lp->palPalEntry[i] = PALETTEENTRY{(BYTE)((i & 7) * 255 / 7), (BYTE)(((i >> 3) & 7) * 255 / 7),
                                      (BYTE)(((i >> 6) & 3) * 85), 0};
  CPalette pal;
  ASSERT_TRUE(pal.CreatePalette(lp));
  EXPECT_EQ(pal.GetEntryCount(), 256);
  EXPECT_EQ(pal.GetNearestPaletteIndex(RGB(255, 0, 0)), 7u);
  MemorySurface s;
  CPalette* old = s.dc.SelectPalette(&pal, FALSE);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(s.dc.RealizePalette(), 0u);  // not a palette device
  // The brush holds an index and not a colour; it paints red because entry 7 of the selected
  // palette is red.
  CBrush idx(PALETTEINDEX(7));
  s.dc.FillRect(CRect(0, 0, 4, 4), &idx);
  EXPECT_EQ(s.At(1, 1), RGB(255, 0, 0));
  s.dc.SelectPalette(old, FALSE);
  LxSetScreenPaletteDevice(TRUE);
  MemorySurface p;
  p.dc.SelectPalette(&pal, FALSE);
  EXPECT_EQ(p.dc.RealizePalette(), 256u);
  LxSetScreenPaletteDevice(FALSE);
  // A palette without entries is refused.
  LOGPALETTE empty{0x300, 0, {}};
  CPalette none;
  EXPECT_FALSE(none.CreatePalette(&empty));
}
}  // namespace
