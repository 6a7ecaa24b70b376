#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those that are missing.
# Usage: tools/deps.sh build|test|windows|web|bench|package|screenshots|fuzz ...
set -euo pipefail

packages_for() {
  case "$1" in
    # librsvg2-bin: rsvg-convert draws the icon's sizes from its SVG, in every build.
    build) echo "cmake ninja-build g++ qt6-base-dev librsvg2-bin" ;;
    # locales: the input tests also read numbers under a German locale (comma separator);
    # appstream, desktop-file-utils and shared-mime-info: the desktop files' validators;
    # xvfb and x11-utils (xprop): the program's window on an X server of the test's own.
    test) echo "cmake ninja-build g++ qt6-base-dev librsvg2-bin libgtest-dev libgmock-dev locales" \
               "appstream desktop-file-utils shared-mime-info xvfb x11-utils" ;;
    # The 32-bit Windows program: mingw-w64 (the posix thread model, for GoogleTest, whose
    # sources come from googletest) and a 32-bit Wine to run it and its tests; rsvg-convert
    # and icoutils' icotool make the program's .ico from the icon's SVG.
    windows) echo "cmake ninja-build g++-mingw-w64-i686-posix binutils-mingw-w64-i686" \
                  "googletest wine wine32:i386 fonts-wine librsvg2-bin icoutils" ;;
    # The web: emscripten and node run the program as WebAssembly and its tests (GoogleTest
    # from googletest's sources); headless Chromium shows the page to the browser tests,
    # which npm's puppeteer-core drives (tests/web; npm comes with some builds of nodejs);
    # rsvg-convert draws the page's icons.
    web) echo "cmake ninja-build emscripten nodejs googletest chromium librsvg2-bin"
         command -v npm >/dev/null || echo "npm" ;;
    # tools/bench.sh: Google Benchmark, Xvfb (xvfb-run needs xauth), Xlib and valgrind
    # (callgrind counts instructions) for the start-up harness, and for the Windows
    # footprint the mingw-w64 compiler and binutils and icotool (icoutils).
    bench) echo "cmake ninja-build g++ qt6-base-dev librsvg2-bin libbenchmark-dev xvfb xauth" \
                "libx11-dev valgrind g++-mingw-w64-i686-posix binutils-mingw-w64-i686 icoutils" ;;
    # Checking the desktop files and making the Debian package (dpkg-shlibdeps and file).
    package) echo "cmake ninja-build g++ qt6-base-dev librsvg2-bin appstream desktop-file-utils" \
                  "shared-mime-info dpkg-dev file" ;;
    # tools/screenshots.sh: an X server, a window manager to frame the window, xdotool to
    # act as the operator, ImageMagick's import and convert, and xprop and xwininfo.
    screenshots) echo "xvfb openbox xdotool imagemagick x11-utils" ;;
    # tools/fuzz.sh: clang and its runtime libraries, which carry libFuzzer.
    fuzz) echo "cmake ninja-build clang libclang-rt-14-dev qt6-base-dev" ;;
    *) echo "tools/deps.sh: unknown set '$1'" >&2; exit 2 ;;
  esac
}

want=()
for set in "$@"; do
  for pkg in $(packages_for "$set"); do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      want+=("$pkg")
    fi
  done
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

german_locale() {
  case " $* " in *" test "*) ;; *) return 0 ;; esac
  locale -a 2>/dev/null | grep -qix 'de_DE.utf8' && return 0
  $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  $sudo locale-gen >/dev/null
}

if [ ${#want[@]} -eq 0 ]; then
  german_locale "$@"
  exit 0
fi
echo "Installing: ${want[*]}"
# Packages of another architecture (wine32:i386) need it known to dpkg before the update.
for pkg in "${want[@]}"; do
  case "$pkg" in
    *:i386)
      if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $sudo dpkg --add-architecture i386
      fi ;;
  esac
done
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${want[@]}"
german_locale "$@"
