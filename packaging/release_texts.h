// The texts people read around the programs rather than in them: the
// desktop entry's and the AppStream metadata's name and summary (context
// "Desktop") and the Windows installer's own texts (context "Installer").
// Nothing compiles this file: the catalogs' extraction reads the marked
// texts here like any other (scripts/update-catalogs.sh), and the build
// (packaging/catalog_texts.py) takes each text's English and its
// translations from the catalogs to write the desktop entry, the AppStream
// metadata and the installer's language strings. The key names the field
// (desktop entry, AppStream) or the installer's LangString.
#pragma once

#include "quorlex/tr.h"

namespace quorlex::release_texts {

struct ReleaseText {
  const char* key;
  i18n::Text text;
};

inline constexpr ReleaseText kReleaseTexts[] = {
    // The desktop entry's Name and AppStream's <name>: the product's name.
    {"Name", QLX_TEXT("Desktop", "Quorlex")},
    {"GenericName", QLX_TEXT("Desktop", "Writer firmware transform")},
    // The desktop entry's Comment, AppStream's <summary> and the installer's
    // Start-menu shortcut description.
    {"Comment", QLX_TEXT("Desktop", "Re-flash a USB writer so that it serves another IC series")},
    // Search words, each ended by ';' (the desktop entry's Keywords).
    {"Keywords", QLX_TEXT("Desktop", "programmer;writer;firmware;flash;ISP;")},
    // The Start-menu shortcut of an installer without the window.
    {"CliShortcut", QLX_TEXT("Installer", "Quorlex command line")},
};

}  // namespace quorlex::release_texts
