#include "platform/core/cstring.h"

// String tables arrive with the module resources.
BOOL CString::LoadString(UINT) { return FALSE; }
