// The window's pictures, compiled into the quorlex_artwork library as Qt
// resources: ":/artwork/banner.png" (533 x 79), ":/artwork/connect_hint.png"
// (531 x 189), ":/artwork/quorlex.png" (128 x 128 application icon) and the
// icon buttons' ":/artwork/{close,minimize,page_show,page_hide}_{16,32}.png".
#pragma once

namespace quorlex {

// Registers the pictures with Qt's resource system. A static library's
// resources are not registered on their own: call this once before the
// first lookup (calling it again does no harm).
void InitArtworkResources();

}  // namespace quorlex
