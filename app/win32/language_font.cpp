// The language's face: found through EnumFontFamiliesExW for the
// language's character set, checked against a sample of the language's
// characters, and the fonts made in it kept in one list for the program's
// life (the window's few fonts, made again for no later dialog).
#include "language_font.h"

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "quorlex/tr.h"

namespace quorlex {
namespace {

// What a language needs: its character set, the faces known to show it
// well at a dialog's size (most preferred first), and characters its
// texts use, against which a face is checked. The texts also hold Latin
// letters and digits (ZK37E, Quorlex, versions): a face must have those
// too, which a fallback face of only the ideographs has not.
struct LanguageNeed {
  const char* code;
  BYTE charset;
  const wchar_t* known[4];
  const wchar_t* sample;
};

const LanguageNeed kNeeds[] = {
    {"zh_CN", GB2312_CHARSET, {L"Microsoft YaHei UI", L"Microsoft YaHei", L"SimSun", nullptr}, L"连接烧录器固件转换关闭"},
    {"zh_TW", CHINESEBIG5_CHARSET, {L"Microsoft JhengHei UI", L"Microsoft JhengHei", L"PMingLiU", nullptr},
     L"連線燒錄器韌體轉換關閉"},
    {"ja", SHIFTJIS_CHARSET, {L"Yu Gothic UI", L"Meiryo UI", L"MS UI Gothic", nullptr}, L"接続書き込みファームウェア変換"},
};

const LanguageNeed* NeedOf(std::string_view language) {
  for (const LanguageNeed& need : kNeeds) {
    if (language == need.code) return &need;
  }
  return nullptr;
}

// The faces the system lists for `charset`, in its order, without the
// vertical ("@") ones.
std::vector<std::wstring> FacesFor(BYTE charset) {
  std::vector<std::wstring> faces;
  HDC dc = GetDC(nullptr);
  LOGFONTW wanted{};
  wanted.lfCharSet = charset;
  EnumFontFamiliesExW(
      dc, &wanted,
      [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) -> int {
        auto& list = *reinterpret_cast<std::vector<std::wstring>*>(data);
        const std::wstring face = font->lfFaceName;
        if (!face.empty() && face[0] != L'@') {
          bool seen = false;
          for (const std::wstring& f : list) seen = seen || f == face;
          if (!seen) list.push_back(face);
        }
        return 1;
      },
      reinterpret_cast<LPARAM>(&faces), 0);
  ReleaseDC(nullptr, dc);
  return faces;
}

HFONT MakeFont(const wchar_t* face, BYTE charset, LONG height) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = charset;
  wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectW(&lf);
}

// Whether the system has `face` itself (the font mapper would otherwise
// hand over another face under the asked name) with the sample's glyphs.
bool FaceShows(const std::wstring& face, const LanguageNeed& need) {
  HFONT font = MakeFont(face.c_str(), need.charset, -12);
  if (font == nullptr) return false;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  wchar_t chosen[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, chosen);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  const bool same = _wcsicmp(chosen, face.c_str()) == 0;
  const bool shows = same && FontHasGlyphs(font, need.sample) && FontHasGlyphs(font, L"ZK37E Quorlex 1.2 (A-z)");
  DeleteObject(font);
  return shows;
}

std::optional<LanguageFace> FindFace(const LanguageNeed& need) {
  const std::vector<std::wstring> listed = FacesFor(need.charset);
  for (const wchar_t* known : need.known) {
    if (known == nullptr) break;
    for (const std::wstring& face : listed) {
      if (_wcsicmp(face.c_str(), known) == 0 && FaceShows(face, need)) return LanguageFace{face, need.charset};
    }
  }
  for (const std::wstring& face : listed) {
    if (FaceShows(face, need)) return LanguageFace{face, need.charset};
  }
  return std::nullopt;
}

// The fonts made in a language's face, by the font they stand in for.
struct MadeFont {
  LOGFONTW from;
  std::wstring face;
  HFONT font;
};
std::mutex g_lock;
std::vector<MadeFont> g_made;

}  // namespace

std::optional<LanguageFace> FaceForLanguage(std::string_view language) {
  const LanguageNeed* need = NeedOf(language);
  if (need == nullptr) return std::nullopt;
  static std::mutex lock;
  static std::map<std::string, std::optional<LanguageFace>> found;
  std::lock_guard guard(lock);
  auto it = found.find(need->code);
  if (it == found.end()) it = found.emplace(need->code, FindFace(*need)).first;
  return it->second;
}

bool FontHasGlyphs(HFONT font, std::wstring_view text) {
  if (font == nullptr || text.empty()) return font != nullptr;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  std::vector<WORD> glyphs(text.size());
  const DWORD done = GetGlyphIndicesW(dc, text.data(), int(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  if (done == GDI_ERROR) return false;
  for (WORD glyph : glyphs) {
    if (glyph == 0xFFFF) return false;
  }
  return true;
}

HFONT FontForLanguage(HFONT font) {
  const LanguageNeed* need = NeedOf(i18n::CurrentLanguage());
  if (need == nullptr || font == nullptr || FontHasGlyphs(font, need->sample)) return font;
  const std::optional<LanguageFace> face = FaceForLanguage(need->code);
  if (!face) return font;
  LOGFONTW from{};
  if (GetObjectW(font, sizeof from, &from) == 0) return font;
  // Compared whole below: nothing after the face name's end counts.
  const size_t faceLength = wcsnlen(from.lfFaceName, LF_FACESIZE - 1);
  std::memset(from.lfFaceName + faceLength, 0, sizeof(wchar_t) * (LF_FACESIZE - faceLength));
  LOGFONTW made = from;
  made.lfCharSet = face->charset;
  std::memset(made.lfFaceName, 0, sizeof made.lfFaceName);
  wcsncpy(made.lfFaceName, face->face.c_str(), LF_FACESIZE - 1);
  std::lock_guard guard(g_lock);
  for (const MadeFont& m : g_made) {
    if (std::memcmp(&m.from, &from, sizeof from) == 0 && m.face == face->face) return m.font;
  }
  HFONT created = CreateFontIndirectW(&made);
  if (created == nullptr) return font;
  g_made.push_back({from, face->face, created});
  return created;
}

void ApplyLanguageFonts(HWND window) {
  if (NeedOf(i18n::CurrentLanguage()) == nullptr) return;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    HFONT own = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
    if (own == nullptr) own = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    HFONT shown = FontForLanguage(own);
    if (shown != own) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(shown), FALSE);
  }
}

}  // namespace quorlex
