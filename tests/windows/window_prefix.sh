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
# fonts-droid-fallback (scripts/install-windows-deps.sh installs them), and
# links the system's faces to it as Windows links them to its own CJK
# faces: the message boxes and title bars, which the system draws in its
# own fonts, borrow the glyphs from it (the window's own controls do not:
# it finds the face itself, language_font.h). Returns 1 when neither is installed.
install_cjk_font() {
  local font link fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  for font in /usr/share/fonts/truetype/wqy/wqy-microhei.ttc \
              /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf; do
    [ -f "$font" ] || continue
    rm -f "$fonts/$(basename "$font")"
    cp "$font" "$fonts/"
    case "$(basename "$font")" in
      wqy-microhei.ttc) link="wqy-microhei.ttc,WenQuanYi Micro Hei" ;;
      *) link="$(basename "$font"),Droid Sans Fallback" ;;
    esac
    # Only Wine's own Tahoma, the face of its boxes and title bars: a link
    # from a face Wine only substitutes would make the linked face the base.
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
      /t REG_MULTI_SZ /d "$link" /f >/dev/null 2>&1
    wineserver -w
    return 0
  done
  return 1
}

# For a program run under a Chinese or Japanese locale: Wine then gives its
# boxes and title bars the faces a Windows of that language has (SimSun,
# PMingLiU, MS UI Gothic), which become the font install_cjk_font put in.
# (Not for other locales: Wine then also draws faces it only substitutes,
# such as Microsoft Sans Serif, in this font.)
replace_locale_faces() {
  local face
  for face in SimSun PMingLiU "MS UI Gothic"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
  done
  wineserver -w
}
