#pragma once
// Formatters of the scales.
#include "lxchart/components/qvgdatescale.h"
#include "lxchart/components/qvggroupscale.h"
#include "lxchart/components/qvglogscale.h"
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
