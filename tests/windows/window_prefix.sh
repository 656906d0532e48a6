# Shell pieces for window tests that need a Wine prefix of their own
# (sourced, not run): a copy of the build's prefix, its screen's dots per
# inch, and a CJK font in its Fonts folder.

# Copies the build's prefix $1 to $2: the system's files shared by hard
# links (nothing writes them), the registry and the users' folders (the
# roaming folder) copied whole. The build's prefix may be in use: its
# server is left alone, and its files are only read.
copy_prefix() {
  local entry
  [ -f "$1/system.reg" ] || return 1
  mkdir -p "$2/drive_c"
  for entry in "$1"/drive_c/*; do
    case "$(basename "$entry")" in
      users) cp -a "$entry" "$2/drive_c/" ;;
      *) cp -al "$entry" "$2/drive_c/" ;;
    esac
  done
  cp -a "$1"/*.reg "$2/"
  cp -a "$1/dosdevices" "$2/"
}

# Sets the screen's dots per inch of $WINEPREFIX to $1 (Wine reads either
# key).
set_prefix_dpi() {
  local hex
  hex="$(printf '%x' "$1")"
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "0x$hex" /f >/dev/null 2>&1
  wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' /v LogPixels /t REG_DWORD \
    /d "0x$hex" /f >/dev/null 2>&1
  wineserver -w
}

# Puts a font with the glyphs of Chinese and Japanese into the Fonts folder
# of $WINEPREFIX (a file of its own there: the folder of a copy made by
# copy_prefix is the copy's), from Debian's fonts-wqy-microhei or
# fonts-droid-fallback (scripts/install-windows-deps.sh installs them).
# Returns 1 when neither is installed.
install_cjk_font() {
  local font fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  for font in /usr/share/fonts/truetype/wqy/wqy-microhei.ttc \
              /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf; do
    [ -f "$font" ] || continue
    rm -f "$fonts/$(basename "$font")"
    cp "$font" "$fonts/"
    return 0
  done
  return 1
}
