#pragma once
// Everything the platform layer offers.
#include "platform/core/archive.h"
#include "platform/core/collections.h"
#include "platform/core/crtformat.h"
#include "platform/core/cstring.h"
#include "platform/core/exceptions.h"
#include "platform/core/file.h"
#include "platform/core/geometry.h"
#include "platform/core/lists.h"
#include "platform/core/msgbox.h"
#include "platform/core/object.h"
#include "platform/core/wintypes.h"
