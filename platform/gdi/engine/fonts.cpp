#include "platform/gdi/engine/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

namespace lxgdi {

struct RealizedFont::FaceHandle {
  FT_Face face = nullptr;
  ~FaceHandle() {
    if (face) FT_Done_Face(face);
  }
};

namespace {
std::mutex& EngineLock() {
  static std::mutex m;
  return m;
}

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

// The common Windows faces and the free fonts that share their metrics.
const char* Substitute(const char* face, BYTE pitchAndFamily) {
  static const std::pair<const char*, const char*> table[] = {
      {"Arial", "Liberation Sans"},           {"Helvetica", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},   {"MS Shell Dlg", "Liberation Sans"},
      {"MS Shell Dlg 2", "Liberation Sans"},  {"Microsoft Sans Serif", "Liberation Sans"},
      {"System", "Liberation Sans"},          {"Tahoma", "Liberation Sans"},
      {"Segoe UI", "Liberation Sans"},        {"Arial Narrow", "Liberation Sans Narrow"},
      {"Times New Roman", "Liberation Serif"}, {"Times", "Liberation Serif"},
      {"MS Serif", "Liberation Serif"},       {"Courier New", "Liberation Mono"},
      {"Courier", "Liberation Mono"},         {"Fixedsys", "Liberation Mono"},
      {"Terminal", "Liberation Mono"},        {"Lucida Console", "Liberation Mono"},
  };
  for (const auto& [win, free] : table)
    if (strcasecmp(face, win) == 0) return free;
  if (*face) return nullptr;
  if ((pitchAndFamily & 0x3) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN) return "Liberation Mono";
  if ((pitchAndFamily & 0xF0) == FF_ROMAN) return "Liberation Serif";
  return "Liberation Sans";
}

struct Match {
  std::string file, family;
  int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
};

bool FindFont(const char* family, int weight, bool italic, Match& out) {
  // Fontconfig's caches are released at exit, so leak checkers see none.
  static bool ok = [] {
    bool done = FcInit() == FcTrue;
    if (done) std::atexit([] { FcFini(); });
    return done;
  }();
  if (!ok) return false;
  FcPattern* pat = FcPatternCreate();
  if (!pat) return false;
  if (family && *family) FcPatternAddString(pat, FC_FAMILY, (const FcChar8*)family);
  FcPatternAddInteger(pat, FC_WEIGHT, FcWeightFromOpenType(weight <= 0 ? FW_NORMAL : std::min(weight, 1000)));
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* m = FcFontMatch(nullptr, pat, &res);
  FcPatternDestroy(pat);
  if (!m) return false;
  FcChar8* file = nullptr;
  FcChar8* fam = nullptr;
  bool found = FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch;
  if (found) {
    out.file = (const char*)file;
    if (FcPatternGetString(m, FC_FAMILY, 0, &fam) == FcResultMatch) out.family = (const char*)fam;
    FcPatternGetInteger(m, FC_INDEX, 0, &out.index);
    FcPatternGetInteger(m, FC_WEIGHT, 0, &out.weight);
    FcPatternGetInteger(m, FC_SLANT, 0, &out.slant);
  }
  FcPatternDestroy(m);
  return found;
}

int Ceil(double v) { return (int)std::ceil(v - 1e-6); }

std::string CacheKey(const LOGFONT& lf, double sx, double sy) {
  std::string k((const char*)&lf, offsetof(LOGFONT, lfFaceName));
  k.append(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
  char buf[64];
  snprintf(buf, sizeof buf, "|%.6g|%.6g", sx, sy);
  return k + buf;
}
}  // namespace

RealizedFont::~RealizedFont() = default;

uint32_t NextCodePoint(const char* text, size_t bytes, size_t& i) {
  const auto* s = (const unsigned char*)text;
  unsigned c = s[i];
  if (c >= 0xC2 && c <= 0xF4) {
    size_t need = c < 0xE0 ? 2 : (c < 0xF0 ? 3 : 4);
    if (i + need <= bytes) {
      uint32_t v = c & (0xFF >> (need + 1));
      bool good = true;
      for (size_t k = 1; k < need; ++k) {
        if ((s[i + k] & 0xC0) != 0x80) {
          good = false;
          break;
        }
        v = (v << 6) | (s[i + k] & 0x3F);
      }
      static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
      if (good && v >= minimum[need] && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
        i += need;
        return v;
      }
    }
  }
  ++i;
  return c;
}

std::shared_ptr<RealizedFont> Realize(const LOGFONT& lfIn, double scaleX, double scaleY) {
  LOGFONT lf = lfIn;
  lf.lfFaceName[LF_FACESIZE - 1] = 0;
  std::string key = CacheKey(lf, scaleX, scaleY);
  std::lock_guard<std::mutex> lock(EngineLock());
  static std::map<std::string, std::shared_ptr<RealizedFont>> cache;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (cache.size() > 128) cache.clear();  // realised fonts are cheap to make again

  auto rf = std::make_shared<RealizedFont>();
  rf->face_ = std::make_unique<RealizedFont::FaceHandle>();
  rf->underline = lf.lfUnderline != 0;
  rf->strikeOut = lf.lfStrikeOut != 0;
  rf->italic = lf.lfItalic != 0;
  rf->weight = lf.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(lf.lfWeight, 1000);
  rf->angle = (lf.lfEscapement % 3600) / 10.0 * M_PI / 180.0;

  const char* requested = lf.lfFaceName;
  const char* sub = Substitute(requested, lf.lfPitchAndFamily);
  Match m;
  bool found = FindFont(sub ? sub : requested, rf->weight, rf->italic, m) ||
               FindFont("Liberation Sans", rf->weight, rf->italic, m) || FindFont("sans-serif", rf->weight, false, m);
  bool exact = found && (strcasecmp(m.family.c_str(), sub ? sub : requested) == 0);
  rf->face = exact && *requested ? requested : (found ? m.family : std::string("Liberation Sans"));

  FT_Face face = nullptr;
  if (found && Library() && FT_New_Face(Library(), m.file.c_str(), m.index, &face) != 0) face = nullptr;
  rf->face_->face = face;

  // Height by GDI's rules: negative is the character (em) height, positive
  // the cell height, zero a default.
  double h = std::fabs(lf.lfHeight * scaleY);
  bool cell = lf.lfHeight >= 0;
  if (lf.lfHeight == 0) h = 16;
  h = std::clamp(h, 1.0, 4096.0);
  double upem = 2048, winAsc = 1854, winDesc = 434, avg = 904, lineGap = 67, hheaAsc = 1854, hheaDesc = -434;
  double ulPos = -217, ulSize = 150, soPos = 530, soSize = 102, maxAdv = 4096;
  if (face) {
    upem = face->units_per_EM ? face->units_per_EM : 2048;
    hheaAsc = face->ascender;
    hheaDesc = face->descender;
    lineGap = face->height - (face->ascender - face->descender);
    ulPos = face->underline_position;
    ulSize = face->underline_thickness;
    maxAdv = face->max_advance_width;
    winAsc = hheaAsc;
    winDesc = -hheaDesc;
    if (auto* os2 = (TT_OS2*)FT_Get_Sfnt_Table(face, FT_SFNT_OS2); os2 && os2->version != 0xFFFF) {
      if (os2->usWinAscent + os2->usWinDescent > 0) {
        winAsc = os2->usWinAscent;
        winDesc = os2->usWinDescent;
      }
      avg = os2->xAvgCharWidth;
      soPos = os2->yStrikeoutPosition;
      soSize = os2->yStrikeoutSize;
    }
    rf->fixedPitch = FT_IS_FIXED_WIDTH(face);
  }
  double em = cell ? h * upem / (winAsc + winDesc) : h;
  double k = em / upem;
  rf->ascent = Ceil(winAsc * k);
  rf->descent = Ceil(winDesc * k);
  rf->internalLeading = std::max(0, rf->Height() - (int)std::lround(em));
  double ext = lineGap - ((winAsc + winDesc) - (hheaAsc - hheaDesc));
  rf->externalLeading = std::max(0, (int)std::lround(ext * k));
  double emX = em;
  if (lf.lfWidth > 0 && avg > 0) emX = std::clamp(lf.lfWidth * scaleX * upem / avg, 1.0, 4096.0);
  rf->aveCharWidth = std::max(1, (int)std::lround(avg * emX / upem));
  rf->maxCharWidth = std::max(1, (int)std::lround(maxAdv * emX / upem));
  rf->underlinePos = std::max(1, (int)std::lround(-ulPos * k));
  rf->underlineSize = std::max(1, (int)std::lround(ulSize * k));
  rf->strikeoutPos = std::max(1, (int)std::lround(soPos * k));
  rf->strikeoutSize = std::max(1, (int)std::lround(soSize * k));

  if (face) {
    FT_Set_Char_Size(face, (FT_F26Dot6)std::lround(emX * 64), (FT_F26Dot6)std::lround(em * 64), 72, 72);
    if (rf->angle != 0) {
      FT_Matrix mx;
      mx.xx = (FT_Fixed)std::lround(std::cos(rf->angle) * 65536);
      mx.xy = (FT_Fixed)std::lround(-std::sin(rf->angle) * 65536);
      mx.yx = (FT_Fixed)std::lround(std::sin(rf->angle) * 65536);
      mx.yy = mx.xx;
      FT_Set_Transform(face, &mx, nullptr);
    }
    rf->synthBold_ = rf->weight >= FW_SEMIBOLD && m.weight < FC_WEIGHT_DEMIBOLD;
    rf->synthItalic_ = rf->italic && m.slant == FC_SLANT_ROMAN;
  }
  cache[key] = rf;
  return rf;
}

const Glyph& RealizedFont::GlyphFor(uint32_t cp) {
  std::lock_guard<std::mutex> lock(lock_);
  return GlyphLocked(cp);
}

int RealizedFont::Width(const char* text, size_t bytes, int extra) {
  std::lock_guard<std::mutex> lock(lock_);
  int width = 0;
  for (size_t i = 0; i < bytes;) width += GlyphLocked(NextCodePoint(text, bytes, i)).advance + extra;
  return width;
}

const Glyph& RealizedFont::GlyphLocked(uint32_t cp) {
  if (cp < latin_.size() && latin_[cp]) return *latin_[cp];
  if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
  if (glyphs_.size() > 4096) {
    glyphs_.clear();
    latin_.fill(nullptr);
  }
  Glyph g;
  FT_Face face = face_->face;
  if (face) {
    std::lock_guard<std::mutex> engine(EngineLock());
    FT_UInt gi = FT_Get_Char_Index(face, cp);
    FT_Int32 flags = FT_LOAD_DEFAULT | (angle != 0 ? FT_LOAD_NO_HINTING : 0);
    if (FT_Load_Glyph(face, gi, flags) == 0) {
      FT_GlyphSlot slot = face->glyph;
      if (synthBold_) FT_GlyphSlot_Embolden(slot);
      if (synthItalic_) FT_GlyphSlot_Oblique(slot);
      g.advance = (int)((slot->metrics.horiAdvance + 32) >> 6);
      if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        const FT_Bitmap& b = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = (int)b.width;
        g.height = (int)b.rows;
        g.alpha.resize((size_t)g.width * g.height);
        for (int y = 0; y < g.height; ++y)
          std::memcpy(g.alpha.data() + (size_t)y * g.width, b.buffer + (ptrdiff_t)y * b.pitch, g.width);
      }
    }
  } else {
    g.advance = aveCharWidth;
  }
  const Glyph& made = glyphs_.emplace(cp, std::move(g)).first->second;
  if (cp < latin_.size()) latin_[cp] = &made;
  return made;
}

}  // namespace lxgdi
