#include "lxchart/model/qvgraphstyle.h"

#include <cstring>

#include "platform/core/archive.h"

IMPLEMENT_SERIAL(QVGraphStyle, CObject, VERSIONABLE_SCHEMA | 1)

QVGraphStyle::QVGraphStyle()
    : Modified(0),
      Style(0x112),
      StyleA(0),
      StyleB(1),
      StyleC(0x1010),
      ComponentStyle(0x100),
      FrameWidth(1),
      RGBFrameColor(0),
      RGBColorA(0xFFFFFF),
      RGBColorB(0),
      RGBGridColor(0x808000),
      MaxHeight(10000000.0),
      MaxDepth(10000000.0),
      MaxWidth(10000000.0),
      Angle(0.0),
      XAngle(30.0),
      YAngle(0.0),
      ZAngle(0.0) {}

void QVGraphStyle::Copy(const QVGraphStyle& other) {
  if (this == &other) return;
  StyleC = other.StyleC;
  RGBGridColor = other.RGBGridColor;
  StyleB = other.StyleB;
  MaxHeight = other.MaxHeight;
  MaxDepth = other.MaxDepth;
  MaxWidth = other.MaxWidth;
  ObjectName = other.ObjectName;
  Style = other.Style;
  StyleA = other.StyleA;
  ComponentStyle = other.ComponentStyle;
  RGBFrameColor = other.RGBFrameColor;
  BitmapName = other.BitmapName;
  FrameWidth = other.FrameWidth;
  RGBColorA = other.RGBColorA;
  RGBColorB = other.RGBColorB;
  Angle = other.Angle;
  Image = other.Image;
  XAngle = other.XAngle;
  YAngle = other.YAngle;
  ZAngle = other.ZAngle;
}

BOOL QVGraphStyle::SameAs(const QVGraphStyle& other) const {
  auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  return Style == other.Style && StyleA == other.StyleA && StyleB == other.StyleB && StyleC == other.StyleC &&
         ComponentStyle == other.ComponentStyle && FrameWidth == other.FrameWidth &&
         RGBFrameColor == other.RGBFrameColor && RGBColorA == other.RGBColorA && RGBColorB == other.RGBColorB &&
         RGBGridColor == other.RGBGridColor && same(MaxHeight, other.MaxHeight) && same(MaxDepth, other.MaxDepth) &&
         same(MaxWidth, other.MaxWidth) && same(Angle, other.Angle) && same(XAngle, other.XAngle) &&
         same(YAngle, other.YAngle) && same(ZAngle, other.ZAngle) && ObjectName == other.ObjectName &&
         BitmapName == other.BitmapName && Image == other.Image;
}

void QVGraphStyle::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << Style << StyleA << StyleB << ComponentStyle << RGBColorA << RGBColorB << RGBFrameColor;
    ar << Angle << MaxDepth << MaxHeight << MaxWidth;
    ar << (LONG)FrameWidth;
    ar << Image << ObjectName;
    ar << StyleC << RGBGridColor;
    ar << XAngle << YAngle << ZAngle;
  } else {
    LONG width = 0;
    ar >> Style >> StyleA >> StyleB >> ComponentStyle >> RGBColorA >> RGBColorB >> RGBFrameColor;
    ar >> Angle >> MaxDepth >> MaxHeight >> MaxWidth;
    ar >> width;
    FrameWidth = width;
    ar >> Image >> ObjectName;
    ar >> StyleC >> RGBGridColor;
    ar >> XAngle >> YAngle >> ZAngle;
  }
}
