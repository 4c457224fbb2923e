#pragma once
// The blue headings of the wizard's step pages, painted over their statics.
#include "platform/user/user.h"

// Draws string textId in blue, transparent, with the DrawText format, on the
// page's control id through the control's own device context.
void QVGPaintWizardHeading(CWnd* page, int id, UINT textId, UINT format);
