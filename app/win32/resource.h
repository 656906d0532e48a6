// Resource and control ids of the Windows window, shared by the resource
// script and the code. The numbers are the ones the writer core and the
// other front ends use for the same controls (common/messages.h,
// update/update_ids.h); this header only gives them to the resource
// compiler, so it is never included beside those headers.
#pragma once

#define IDD_ABOUTBOX 100
#define IDD_MAIN 102
#define IDR_MAINFRAME 128
#define IDB_BANNER 129
#define IDI_CLOSE 133
#define IDI_MINIMIZE 134
#define IDB_CONNECT_HINT 138
#define IDD_UPDATE_PAGE 139
#define IDI_PAGE_SHOW 140
#define IDI_PAGE_HIDE 141

// Window-menu items.
#define IDM_ABOUTBOX 0x0010
#define IDM_SIMULATED_WRITER 0x0020
#define IDM_FIRMWARE_FOLDER 0x0030
// The Language submenu: "System language", then each language offered, one
// id 16 apart (the system keeps a command's four low bits for itself).
#define IDM_LANGUAGE_FIRST 0x0100
#define IDM_LANGUAGE_LAST 0x01F0

// About box: the image list's headings and cells (four a row: series,
// image, SHA-256, state; one row a series).
#define IDC_ABOUT_HEADING 1200
#define IDC_ABOUT_IMAGES 1210

// Main dialog.
#define IDC_COMBO_SERIES 1000
#define IDC_BTN_TRANSFORM 1001
#define IDC_PROGRESS 1002
#define IDC_BTN_CONNECT 1003
#define IDC_STATIC_STATUS 1004
#define IDC_BTN_MINIMIZE 1005
#define IDC_BTN_CLOSE 1006
#define IDC_STATIC_SERIES 1008
#define IDC_BTN_UPDATE 1009

// Update page (its own numbering: 1009 here is a label).
#define IDC_STATIC_ZK37E_WRITER 1009
#define IDC_STATIC_ZK37E_WRITER_VER 1010
#define IDC_LINK_ZK37E_WRITER 1011
#define IDC_STATIC_ZK31_IDE 1012
#define IDC_STATIC_ZK31_IDE_VER 1013
#define IDC_LINK_ZK31_IDE 1014
#define IDC_STATIC_ZK32_IDE 1015
#define IDC_STATIC_ZK32_IDE_VER 1016
#define IDC_LINK_ZK32_IDE 1017
#define IDC_STATIC_ZK33_IDE 1018
#define IDC_STATIC_ZK33_IDE_VER 1019
#define IDC_LINK_ZK33_IDE 1020
#define IDC_STATIC_ZK34_IDE 1021
#define IDC_STATIC_ZK34_IDE_VER 1022
#define IDC_LINK_ZK34_IDE 1023
#define IDC_STATIC_ZK37E_IDE 1024
#define IDC_STATIC_ZK37E_IDE_VER 1025
#define IDC_LINK_ZK37E_IDE 1026
