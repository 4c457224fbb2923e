#pragma once
// The document/view framework: documents, their templates and manager,
// views and the frames around them.
#include "platform/user/docview/docmanager.h"
#include "platform/user/docview/doctemplate.h"
#include "platform/user/docview/document.h"
#include "platform/user/docview/framewnd.h"
#include "platform/user/docview/printinfo.h"
#include "platform/user/docview/printpreview.h"
#include "platform/user/docview/scrollview.h"
#include "platform/user/docview/view.h"
