// The system's folder dialog for "Firmware folder...": the common item
// dialog (IFileOpenDialog) picking a folder of the file system, with
// wide-character paths, handed back as UTF-8.
#pragma once

#include <windows.h>

#include "quorlex/window_images.h"

namespace quorlex {

class FileOpenFolderChooser final : public IFolderChooser {
 public:
  // `owner`: the window the dialog is modal to (may be set later).
  explicit FileOpenFolderChooser(HWND owner = nullptr) : m_hOwner(owner) {}
  void SetOwner(HWND owner) { m_hOwner = owner; }

  std::optional<std::string> ChooseFolder(const std::string& start) override;

 private:
  HWND m_hOwner;
};

}  // namespace quorlex
