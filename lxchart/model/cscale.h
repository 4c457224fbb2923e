#pragma once
// A minimum/maximum accumulator of doubles. Clean until the first value
// arrives; Max and Min mean nothing while it is clean.
#include "platform/core/object.h"

class LXAPI CScale : public CObject {
  DECLARE_SERIAL(CScale)
public:
  CScale() = default;
  CScale(const CScale& other) : CObject(), Max(other.Max), Min(other.Min), Clean(other.Clean) {}
  CScale& operator=(const CScale& other) {
    Max = other.Max;
    Min = other.Min;
    Clean = other.Clean;
    return *this;
  }
  ~CScale() override = default;

  void Serialize(CArchive& ar) override;
  virtual BOOL IsClean() const { return Clean; }
  // Decades between Min and Max; 1.0 when either is not positive.
  virtual double GetLogRange() const;

  void Include(double v) {
    if (Clean) {
      Max = Min = v;
      Clean = 0;
      return;
    }
    if (v >= Max) Max = v;
    if (v <= Min) Min = v;
  }
  void Include(float v) { Include((double)v); }
  void Include(char v) { Include((double)(signed char)v); }
  double GetRange() const { return Max - Min; }
  double GetMax() const { return Max; }
  void Reset() {
    Max = Min = 0.0;
    Clean = 1;
  }

  double Max = 0.0;
  double Min = 0.0;
  BOOL Clean = 1;
};
