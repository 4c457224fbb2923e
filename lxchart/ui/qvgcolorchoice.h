#pragma once
// The colour chooser behind every colour button and swatch of the property
// pages: a colour dialog opened on the swatch's colour; on OK the swatch
// takes the new colour and the page repaints. Cancel changes nothing.
#include "platform/user/user.h"

class QVSwatchButton;

LXAPI BOOL QVGChooseSwatchColor(QVSwatchButton& swatch, CWnd* page);
