// Every text that both windows show, in one place: the captions of the main
// dialog, the update page and the About box by control id, the window
// menu's items, the names and descriptions assistive tools read, the
// folder dialog's title, and the reasons a link could not be opened. The
// Qt window and the Win32 window take their texts from here and type none
// of their own, so a text reads the same in both and is translated once
// (context "Window"). The English is the source, as the windows have always
// shown it; Tr() gives it in the current language.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "quorlex/tr.h"

namespace quorlex {

// The dialogs whose controls carry captions. Their ids are numbered apart:
// 1009 is a button in the main dialog and a label on the update page.
enum class WindowDialog { kMain, kUpdatePage, kAbout };

// The main dialog's "Connection Check" group box has no id of its own.
constexpr int kConnectionGroupId = -1;

// The About box's controls with an id and a caption: the OK button (IDOK)
// and the image list's four headings (this id and the next three). The two
// lines beside the icon have no id: kTextAboutVersion, kTextAboutNotice.
constexpr int kAboutHeadingFirstId = 1200;

// --- Main dialog -------------------------------------------------------------
inline constexpr i18n::Text kTextTransform = QLX_TEXT("Window", "Transform");
inline constexpr i18n::Text kTextClose = QLX_TEXT("Window", "Close");
inline constexpr i18n::Text kTextSeriesLabel = QLX_TEXT("Window", "IC Serial:");
inline constexpr i18n::Text kTextConnect = QLX_TEXT("Window", "Connect");
inline constexpr i18n::Text kTextConnectionCheck = QLX_TEXT("Window", "Connection Check");
inline constexpr i18n::Text kTextDisconnected = QLX_TEXT("Window", "Disconnected");
// What the writer core switches the Connect button and the status label to.
inline constexpr i18n::Text kTextDisconnect = QLX_TEXT("Window", "Disconnect");
inline constexpr i18n::Text kTextConnected = QLX_TEXT("Window", "Connected");

// --- Names and descriptions for assistive tools (and the icon buttons'
// tool tips) ------------------------------------------------------------------
inline constexpr i18n::Text kTextMinimize = QLX_TEXT("Window", "Minimize");
inline constexpr i18n::Text kTextMinimizeDescription = QLX_TEXT("Window", "Minimize the window");
// The close icon's name is kTextClose.
inline constexpr i18n::Text kTextCloseDescription = QLX_TEXT("Window", "Close Quorlex");
// The update-page toggle's name and the page's own name.
inline constexpr i18n::Text kTextSoftwareUpdates = QLX_TEXT("Window", "Software updates");
// The toggle's description while the page is hidden, and while it shows.
inline constexpr i18n::Text kTextShowUpdatePage = QLX_TEXT("Window", "Show the software updates");
inline constexpr i18n::Text kTextHideUpdatePage = QLX_TEXT("Window", "Back to the connection check");
inline constexpr i18n::Text kTextProgress = QLX_TEXT("Window", "Progress");
inline constexpr i18n::Text kTextConnectionStatus = QLX_TEXT("Window", "Connection status");

// --- Window menu -------------------------------------------------------------
inline constexpr i18n::Text kTextMenuMinimize = QLX_TEXT("Window", "Mi&nimize");
inline constexpr i18n::Text kTextMenuClose = QLX_TEXT("Window", "&Close");
inline constexpr i18n::Text kTextMenuFirmwareFolder = QLX_TEXT("Window", "&Firmware folder...");
inline constexpr i18n::Text kTextMenuAbout = QLX_TEXT("Window", "&About Quorlex...");
// The simulated writer's item says what choosing it does now.
inline constexpr i18n::Text kTextMenuUnplugSimulated = QLX_TEXT("Window", "Unplug simulated writer");
inline constexpr i18n::Text kTextMenuPlugInSimulated = QLX_TEXT("Window", "Plug in simulated writer");

// The Language submenu: its name, its first item (the system's choice; the
// languages follow in their own names, i18n::Languages()), and the boxes
// after a choice: the setting could not be written (%1: why), or the
// window keeps its language until the next start.
inline constexpr i18n::Text kTextMenuLanguage = QLX_TEXT("Window", "&Language");
inline constexpr i18n::Text kTextSystemLanguage = QLX_TEXT("Window", "System language");
inline constexpr i18n::Text kTextLanguageNotRemembered = QLX_TEXT("Window", "The language could not be remembered: %1");
inline constexpr i18n::Text kTextLanguageNextStart =
    QLX_TEXT("Window", "Quorlex shows the language you chose the next time it starts.");

// The folder dialog's title.
inline constexpr i18n::Text kTextFirmwareFolderTitle = QLX_TEXT("Window", "Firmware folder");

// --- Update page -------------------------------------------------------------
// The rows' name labels, each ending in one blank as the template has it.
inline constexpr i18n::Text kTextRowZK37EWriter = QLX_TEXT("Window", "ZK37E Writer Software ");
inline constexpr i18n::Text kTextRowZK37EIDE = QLX_TEXT("Window", "ZK37E IDE Software ");
inline constexpr i18n::Text kTextRowZK31IDE = QLX_TEXT("Window", "ZK31 IDE Software ");
inline constexpr i18n::Text kTextRowZK32IDE = QLX_TEXT("Window", "ZK32 IDE Software ");
inline constexpr i18n::Text kTextRowZK33IDE = QLX_TEXT("Window", "ZK33 IDE Software ");
inline constexpr i18n::Text kTextRowZK34IDE = QLX_TEXT("Window", "ZK34 IDE Software ");
// A version label until the scan fills its row.
inline constexpr i18n::Text kTextVersionPlaceholder = QLX_TEXT("Window", "Ver 1.0");
inline constexpr i18n::Text kTextDownload = QLX_TEXT("Window", "Download");
// A link's name for assistive tools: %1 is its row's name as shown,
// without the blanks around it ("Download ZK37E Writer Software").
inline constexpr i18n::Text kTextDownloadLinkName = QLX_TEXT("Window", "Download %1");

// --- About box ---------------------------------------------------------------
inline constexpr i18n::Text kTextAboutTitle = QLX_TEXT("Window", "About Quorlex");
inline constexpr i18n::Text kTextAboutVersion = QLX_TEXT("Window", "Quorlex, Version 1.2");
inline constexpr i18n::Text kTextAboutNotice = QLX_TEXT("Window", "Writer firmware transform tool");
inline constexpr i18n::Text kTextOk = QLX_TEXT("Window", "OK");
// The image list's headings, left to right.
inline constexpr i18n::Text kAboutHeadings[] = {
    QLX_TEXT("Window", "Series"),
    QLX_TEXT("Window", "Image"),
    QLX_TEXT("Window", "SHA-256"),
    QLX_TEXT("Window", "State"),
};

// One control's caption.
struct ControlCaptionEntry {
  int id;
  i18n::Text caption;
};

// The controls of `dialog` that show a caption, in template order.
std::span<const ControlCaptionEntry> ControlCaptions(WindowDialog dialog);
// The caption of control `id` in `dialog`; a Text whose source is nullptr
// for an id without one (an icon button, the progress bar, the combo).
i18n::Text ControlCaption(WindowDialog dialog, int id);
// The same, in the current language; "" for an id without a caption.
std::string ControlCaptionText(WindowDialog dialog, int id);

// The update page's link name for a row whose name label shows `rowName`,
// in the current language.
std::string DownloadLinkName(std::string_view rowName);

// Why opening a link failed, for the system's result number (2 for a file
// not found, 31 for no application, ...), in the current language; the
// reason for an unknown number names it.
std::string HyperlinkFailureReason(int result);
// The whole text of the box shown then: "Unable to open hyperlink:", a
// blank line, and the reason.
std::string HyperlinkFailureText(int result);

}  // namespace quorlex
