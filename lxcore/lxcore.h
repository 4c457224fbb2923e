#pragma once
// Everything the sibling module offers: start and stop, the XML archive, the
// formatter registry and the image objects.
#include "lxcore/factory/ftrfactory.h"
#include "lxcore/image/dibimage.h"
#include "lxcore/image/imageobject.h"
#include "lxcore/image/jpegimage.h"
#include "lxcore/init.h"
#include "lxcore/xml/xmlarchive.h"
#include "lxcore/xml/xmlserialize.h"
