; The Windows installer: per user (HID access needs no administrator right
; on Windows), into the user's own program folder, with a Start-menu entry
; and an uninstaller registered under "Apps". /S installs and uninstalls
; silently.
;
; It speaks the languages of the programs: the language is asked for at
; start (the system's display language first; a silent install takes it),
; kept for the uninstaller, and the pages' texts are NSIS's own language
; files. Our own texts ($(Key)) and the list of languages come from
; TEXTS, written from the catalogs at build time
; (packaging/catalog_texts.py nsis).
;
; makensis -DVERSION=1.0.0.1 -DCLI=quorlex-cli.exe [-DAPP=quorlex.exe]
;          -DDOCS=folder -DTEXTS=installer_texts.nsh
;          -DOUTFILE=Quorlex-1.0.0.1-setup.exe quorlex.nsi
; A 64-bit installer, like the programs it carries: a 32-bit one cannot run
; where Windows programs run without 32-bit support (a Wine with only its
; 64-bit half, say), and would see the 32-bit views of folders and registry.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define NAME "Quorlex"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlex"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quorlex"
InstallDirRegKey HKCU "Software\Quorlex" "InstallDir"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "FileDescription" "${NAME} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Quorlex developers"

!include "MUI2.nsh"
; The language chosen is kept where the uninstaller finds it.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "Software\Quorlex"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"
!define MUI_LANGDLL_ALLLANGUAGES
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!include "${TEXTS}"
!insertmacro MUI_RESERVEFILE_LANGDLL

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "Quorlex"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=quorlex-cli.exe" "${CLI}"
!ifdef APP
  File "/oname=quorlex.exe" "${APP}"
!endif
  File "/oname=README.txt" "${DOCS}\README.txt"
  File "/oname=LICENSE.txt" "${DOCS}\LICENSE.txt"
  File "/oname=LICENSE-libsodium.txt" "${DOCS}\LICENSE-libsodium.txt"
  File "/oname=LICENSE-hidapi.txt" "${DOCS}\LICENSE-hidapi.txt"
  File "/oname=LICENSE-nlohmann-json.txt" "${DOCS}\LICENSE-nlohmann-json.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Quorlex"
!ifdef APP
  CreateShortCut "$SMPROGRAMS\Quorlex\Quorlex.lnk" "$INSTDIR\quorlex.exe" "" "" 0 SW_SHOWNORMAL "" "$(Comment)"
!else
  CreateShortCut "$SMPROGRAMS\Quorlex\$(CliShortcut).lnk" "$SYSDIR\cmd.exe" '/k "$INSTDIR\quorlex-cli.exe" --help' \
    "" 0 SW_SHOWNORMAL "" "$(Comment)"
!endif

  WriteRegStr HKCU "Software\Quorlex" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quorlex developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
!ifdef APP
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorlex.exe"
!endif
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Quorlex\Quorlex.lnk"
  Delete "$SMPROGRAMS\Quorlex\$(CliShortcut).lnk"
  RMDir "$SMPROGRAMS\Quorlex"
  Delete "$INSTDIR\quorlex-cli.exe"
  Delete "$INSTDIR\quorlex.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\LICENSE-libsodium.txt"
  Delete "$INSTDIR\LICENSE-hidapi.txt"
  Delete "$INSTDIR\LICENSE-nlohmann-json.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Quorlex"
SectionEnd
