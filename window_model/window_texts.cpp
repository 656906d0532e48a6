// The caption tables of the three dialogs, the update page's link names and
// the reasons a link could not be opened.
#include "quorlex/window_texts.h"

#include <algorithm>
#include <array>

#include "quorlex/messages.h"
#include "quorlex/update_ids.h"

namespace quorlex {
namespace {

constexpr ControlCaptionEntry kMainCaptions[] = {
    {IDC_BTN_TRANSFORM, kTextTransform},
    {IDCANCEL, kTextClose},
    {IDC_STATIC_SERIES, kTextSeriesLabel},
    {IDC_BTN_CONNECT, kTextConnect},
    {kConnectionGroupId, kTextConnectionCheck},
    {IDC_STATIC_STATUS, kTextDisconnected},
};

constexpr ControlCaptionEntry kUpdatePageCaptions[] = {
    {IDC_STATIC_ZK37E_WRITER, kTextRowZK37EWriter},
    {IDC_STATIC_ZK37E_WRITER_VER, kTextVersionPlaceholder},
    {IDC_LINK_ZK37E_WRITER, kTextDownload},
    {IDC_STATIC_ZK37E_IDE, kTextRowZK37EIDE},
    {IDC_STATIC_ZK37E_IDE_VER, kTextVersionPlaceholder},
    {IDC_LINK_ZK37E_IDE, kTextDownload},
    {IDC_STATIC_ZK31_IDE, kTextRowZK31IDE},
    {IDC_STATIC_ZK31_IDE_VER, kTextVersionPlaceholder},
    {IDC_LINK_ZK31_IDE, kTextDownload},
    {IDC_STATIC_ZK32_IDE, kTextRowZK32IDE},
    {IDC_STATIC_ZK32_IDE_VER, kTextVersionPlaceholder},
    {IDC_LINK_ZK32_IDE, kTextDownload},
    {IDC_STATIC_ZK33_IDE, kTextRowZK33IDE},
    {IDC_STATIC_ZK33_IDE_VER, kTextVersionPlaceholder},
    {IDC_LINK_ZK33_IDE, kTextDownload},
    {IDC_STATIC_ZK34_IDE, kTextRowZK34IDE},
    {IDC_STATIC_ZK34_IDE_VER, kTextVersionPlaceholder},
    {IDC_LINK_ZK34_IDE, kTextDownload},
};

constexpr ControlCaptionEntry kAboutCaptions[] = {
    {kAboutHeadingFirstId + 0, kAboutHeadings[0]},
    {kAboutHeadingFirstId + 1, kAboutHeadings[1]},
    {kAboutHeadingFirstId + 2, kAboutHeadings[2]},
    {kAboutHeadingFirstId + 3, kAboutHeadings[3]},
    {IDOK, kTextOk},
};

// The system's reasons for a failed open, by its result number.
struct FailureReason {
  int result;
  i18n::Text reason;
};
constexpr FailureReason kFailureReasons[] = {
    {0, QLX_TEXT("Window", "The operating system is out\nof memory or resources.")},
    {2, QLX_TEXT("Window", "The specified file was not found.")},
    {3, QLX_TEXT("Window", "The specified path was not found.")},
    {5, QLX_TEXT("Window", "The operating system denied\naccess to the specified file.")},
    {8, QLX_TEXT("Window", "There was not enough memory to complete the operation.")},
    {11, QLX_TEXT("Window", "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).")},
    {26, QLX_TEXT("Window", "A sharing violation occurred. ")},
    {27, QLX_TEXT("Window", "The filename association is\nincomplete or invalid.")},
    {28, QLX_TEXT("Window", "The DDE transaction could not\nbe completed because the request timed out.")},
    {29, QLX_TEXT("Window", "The DDE transaction failed.")},
    {30, QLX_TEXT("Window",
                  "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.")},
    {31, QLX_TEXT("Window", "There is no application associated\nwith the given filename extension.")},
    {32, QLX_TEXT("Window", "The specified dynamic-link library was not found.")},
};

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::span<const ControlCaptionEntry> ControlCaptions(WindowDialog dialog) {
  switch (dialog) {
    case WindowDialog::kMain:
      return kMainCaptions;
    case WindowDialog::kUpdatePage:
      return kUpdatePageCaptions;
    case WindowDialog::kAbout:
      return kAboutCaptions;
  }
  return {};
}

i18n::Text ControlCaption(WindowDialog dialog, int id) {
  const auto captions = ControlCaptions(dialog);
  const auto it =
      std::find_if(captions.begin(), captions.end(), [id](const ControlCaptionEntry& e) { return e.id == id; });
  return it == captions.end() ? i18n::Text{nullptr, nullptr} : it->caption;
}

std::string ControlCaptionText(WindowDialog dialog, int id) {
  const i18n::Text caption = ControlCaption(dialog, id);
  return caption.source == nullptr ? std::string() : i18n::Tr(caption);
}

std::string DownloadLinkName(std::string_view rowName) {
  const std::string_view row = Trimmed(rowName);
  // A row without a name leaves the link its caption alone.
  if (row.empty()) return i18n::Tr(kTextDownload);
  return i18n::Fill(i18n::Tr(kTextDownloadLinkName), {row});
}

std::string HyperlinkFailureReason(int result) {
  for (const FailureReason& known : kFailureReasons) {
    if (known.result == result) return i18n::Tr(known.reason);
  }
  return i18n::Fill(i18n::Tr("Window", "Unknown Error (%1) occurred."), {std::to_string(result)});
}

std::string HyperlinkFailureText(int result) {
  return i18n::Fill(i18n::Tr("Window", "Unable to open hyperlink:\n\n%1"), {HyperlinkFailureReason(result)});
}

}  // namespace quorlex
