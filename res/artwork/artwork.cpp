// Registration of the artwork resources linked in from this static library.
#include "quorlex/artwork.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares a function of its own and must stay outside any
// namespace.
static void InitArtworkResourcesOnce() { Q_INIT_RESOURCE(artwork); }

void quorlex::InitArtworkResources() { InitArtworkResourcesOnce(); }
