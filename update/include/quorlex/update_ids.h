// Resource and control ids of the update page. They belong to the page's own
// template: 1009 here is a version-row label and has nothing to do with the
// main window's button of the same number.
#pragma once

namespace quorlex {

constexpr int IDD_UPDATE_PAGE = 139;

// Rows in screen order, top to bottom. The second row on screen carries the
// highest ids.
constexpr int IDC_STATIC_ZK37E_WRITER = 1009;
constexpr int IDC_STATIC_ZK37E_WRITER_VER = 1010;
constexpr int IDC_LINK_ZK37E_WRITER = 1011;
constexpr int IDC_STATIC_ZK37E_IDE = 1024;
constexpr int IDC_STATIC_ZK37E_IDE_VER = 1025;
constexpr int IDC_LINK_ZK37E_IDE = 1026;
constexpr int IDC_STATIC_ZK31_IDE = 1012;
constexpr int IDC_STATIC_ZK31_IDE_VER = 1013;
constexpr int IDC_LINK_ZK31_IDE = 1014;
constexpr int IDC_STATIC_ZK32_IDE = 1015;
constexpr int IDC_STATIC_ZK32_IDE_VER = 1016;
constexpr int IDC_LINK_ZK32_IDE = 1017;
constexpr int IDC_STATIC_ZK33_IDE = 1018;
constexpr int IDC_STATIC_ZK33_IDE_VER = 1019;
constexpr int IDC_LINK_ZK33_IDE = 1020;
constexpr int IDC_STATIC_ZK34_IDE = 1021;
constexpr int IDC_STATIC_ZK34_IDE_VER = 1022;
constexpr int IDC_LINK_ZK34_IDE = 1023;

}  // namespace quorlex
