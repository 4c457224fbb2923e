#pragma once
// Formatters of the scales.
#include "lxchart/components/qvgdatescale.h"
#include "lxchart/components/qvggroupscale.h"
#include "lxchart/components/qvglogscale.h"
#include "lxchart/components/qvgdatebar.h"
#include "lxchart/components/qvgindexbar.h"
#include "lxchart/components/qvglogbar.h"
#include "lxchart/xml/titleftr.h"

class LXAPI QVGDecimalScaleFTR : public QVGraphLabelBlockFTR {
  DECLARE_FTR_FACTORY(QVGDecimalScaleFTR, 53723)
public:
  QVGDecimalScaleFTR(QVGDecimalScale*& object, const char* elementType)
      : QVGraphLabelBlockFTR(quorvane::plinth::BaseReference<QVGraphLabelBlock>(object), elementType),
        m_pQVGDecimalScale(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGDecimalScale*& m_pQVGDecimalScale;
};

class LXAPI QVGLogScaleFTR : public QVGDecimalScaleFTR {
  DECLARE_FTR_FACTORY(QVGLogScaleFTR, 53724)
public:
  QVGLogScaleFTR(QVGLogScale*& object, const char* elementType)
      : QVGDecimalScaleFTR(quorvane::plinth::BaseReference<QVGDecimalScale>(object), elementType),
        m_pQVGLogScale(object) {}

private:
  QVGLogScale*& m_pQVGLogScale;
};

class LXAPI QVGDateScaleFTR : public QVGDecimalScaleFTR {
  DECLARE_FTR_FACTORY(QVGDateScaleFTR, 53725)
public:
  QVGDateScaleFTR(QVGDateScale*& object, const char* elementType)
      : QVGDecimalScaleFTR(quorvane::plinth::BaseReference<QVGDecimalScale>(object), elementType),
        m_pQVGDateScale(object) {}

private:
  QVGDateScale*& m_pQVGDateScale;
};

class LXAPI QVGIndexScaleFTR : public QVGDecimalScaleFTR {
  DECLARE_FTR_FACTORY(QVGIndexScaleFTR, 53726)
public:
  QVGIndexScaleFTR(QVGIndexScale*& object, const char* elementType)
      : QVGDecimalScaleFTR(quorvane::plinth::BaseReference<QVGDecimalScale>(object), elementType),
        m_pQVGIndexScale(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGIndexScale*& m_pQVGIndexScale;
};

class LXAPI QVGGroupScaleFTR : public QVGIndexScaleFTR {
  DECLARE_FTR_FACTORY(QVGGroupScaleFTR, 53727)
public:
  QVGGroupScaleFTR(QVGGroupScale*& object, const char* elementType)
      : QVGIndexScaleFTR(quorvane::plinth::BaseReference<QVGIndexScale>(object), elementType),
        m_pQVGGroupScale(object) {}

private:
  QVGGroupScale*& m_pQVGGroupScale;
};

// Loading forgets the linked display, so that the bar finds its display
// again when next asked.
class LXAPI QVGScaleBarFTR : public QVGDecimalScaleFTR {
  DECLARE_FTR_FACTORY(QVGScaleBarFTR, 53728)
public:
  QVGScaleBarFTR(QVGScaleBar*& object, const char* elementType)
      : QVGDecimalScaleFTR(quorvane::plinth::BaseReference<QVGDecimalScale>(object), elementType),
        m_pQVGScaleBar(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGScaleBar*& m_pQVGScaleBar;
};

// The index, group, date and log bars write exactly the scale bar's keys.
class LXAPI QVGIndexBarFTR : public QVGScaleBarFTR {
  DECLARE_FTR_FACTORY(QVGIndexBarFTR, 53729)
public:
  QVGIndexBarFTR(QVGIndexBar*& object, const char* elementType)
      : QVGScaleBarFTR(quorvane::plinth::BaseReference<QVGScaleBar>(object), elementType), m_pQVGIndexBar(object) {}

private:
  QVGIndexBar*& m_pQVGIndexBar;
};

class LXAPI QVGGroupBarFTR : public QVGIndexBarFTR {
  DECLARE_FTR_FACTORY(QVGGroupBarFTR, 53730)
public:
  QVGGroupBarFTR(QVGGroupBar*& object, const char* elementType)
      : QVGIndexBarFTR(quorvane::plinth::BaseReference<QVGIndexBar>(object), elementType), m_pQVGGroupBar(object) {}

private:
  QVGGroupBar*& m_pQVGGroupBar;
};

class LXAPI QVGDateBarFTR : public QVGScaleBarFTR {
  DECLARE_FTR_FACTORY(QVGDateBarFTR, 53731)
public:
  QVGDateBarFTR(QVGDateBar*& object, const char* elementType)
      : QVGScaleBarFTR(quorvane::plinth::BaseReference<QVGScaleBar>(object), elementType), m_pQVGDateBar(object) {}

private:
  QVGDateBar*& m_pQVGDateBar;
};

class LXAPI QVGLogBarFTR : public QVGScaleBarFTR {
  DECLARE_FTR_FACTORY(QVGLogBarFTR, 53732)
public:
  QVGLogBarFTR(QVGLogBar*& object, const char* elementType)
      : QVGScaleBarFTR(quorvane::plinth::BaseReference<QVGScaleBar>(object), elementType), m_pQVGLogBar(object) {}

private:
  QVGLogBar*& m_pQVGLogBar;
};
