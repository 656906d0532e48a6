// FileOpenFolderChooser: the common item dialog in its folder-picking mode.
// COM is brought up for the call on the UI thread (an apartment of its
// own) and let go after it when this call brought it up.
#include "folder_dialog.h"

#include <objbase.h>
#include <shobjidl.h>

#include "quorlex/wide_text.h"
#include "quorlex/window_texts.h"

namespace quorlex {
namespace {

template <typename T>
void Release(T*& object) {
  if (object != nullptr) object->Release();
  object = nullptr;
}

}  // namespace

std::optional<std::string> FileOpenFolderChooser::ChooseFolder(const std::string& start) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  std::optional<std::string> chosen;
  IFileOpenDialog* dialog = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) {
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog->SetTitle(WideText(i18n::Tr(kTextFirmwareFolderTitle)).c_str());
    if (!start.empty()) {
      IShellItem* folder = nullptr;
      std::wstring path = WideText(start);
      for (wchar_t& c : path) {
        if (c == L'/') c = L'\\';
      }
      if (SUCCEEDED(SHCreateItemFromParsingName(path.c_str(), nullptr, IID_PPV_ARGS(&folder)))) {
        dialog->SetFolder(folder);
      }
      Release(folder);
    }
    IShellItem* result = nullptr;
    if (SUCCEEDED(dialog->Show(m_hOwner)) && SUCCEEDED(dialog->GetResult(&result))) {
      PWSTR path = nullptr;
      if (SUCCEEDED(result->GetDisplayName(SIGDN_FILESYSPATH, &path)) && path != nullptr) {
        chosen = NarrowText(path);
        CoTaskMemFree(path);
      }
    }
    Release(result);
    Release(dialog);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return chosen;
}

}  // namespace quorlex
