// Message codes, control ids and flag values that the writer core, the Qt
// window and the progress control share. They keep the numeric values of
// the classic dialog design so that every layer speaks the same numbers.
#pragma once

namespace quorlex {

// Progress-bar messages (answered by the text progress control).
constexpr unsigned PBM_SETRANGE = 0x0401;
constexpr unsigned PBM_SETPOS = 0x0402;
constexpr unsigned PBM_DELTAPOS = 0x0403;
constexpr unsigned PBM_SETSTEP = 0x0404;
constexpr unsigned PBM_STEPIT = 0x0405;
constexpr unsigned PBM_SETRANGE32 = 0x0406;
constexpr unsigned PBM_GETRANGE = 0x0407;
constexpr unsigned PBM_GETPOS = 0x0408;
constexpr unsigned PBM_SETBARCOLOR = 0x0409;
constexpr unsigned PBM_SETBKCOLOR = 0x2001;
constexpr unsigned WM_SETTEXT = 0x000C;
constexpr unsigned WM_GETTEXT = 0x000D;
constexpr unsigned WM_SETCURSOR = 0x0020;
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_TPC_SETTEXTCOLOR = WM_USER + 100;
constexpr unsigned WM_TPC_SHOWTEXT = WM_USER + 101;

// Message box types and beep kinds.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Device notifications.
constexpr unsigned DBT_DEVICEARRIVAL = 0x8000;
constexpr unsigned DBT_DEVICEREMOVECOMPLETE = 0x8004;
constexpr unsigned DBT_DEVTYP_DEVICEINTERFACE = 5;

// Main window controls.
constexpr int IDC_COMBO_SERIES = 1000;
constexpr int IDC_BTN_TRANSFORM = 1001;
constexpr int IDC_PROGRESS = 1002;
constexpr int IDC_BTN_CONNECT = 1003;
constexpr int IDC_STATIC_STATUS = 1004;
constexpr int IDC_BTN_MINIMIZE = 1005;
constexpr int IDC_BTN_CLOSE = 1006;
constexpr int IDC_STATIC_SERIES = 1008;
constexpr int IDC_BTN_UPDATE = 1009;

// Combo box: no selection.
constexpr int CB_ERR = -1;

}  // namespace quorlex
