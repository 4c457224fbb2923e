#pragma once
// An owner-drawn push button that shows one colour: a rectangle of Color in
// the context's pen. The owning page sets Color and redraws the button.
#include "platform/user/user.h"

class LXAPI QVSwatchButton : public CButton {
public:
  ~QVSwatchButton() override = default;

  void DrawItem(LPDRAWITEMSTRUCT item) override;

  COLORREF Color = RGB(0, 0, 0);
};
