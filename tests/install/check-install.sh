#!/usr/bin/env bash
# Installs the built program into a scratch root and builds its Debian package, then checks the
# layout, that the installed commands run, and that an installed program that cannot write its
# own folder keeps its settings in the user's configuration folder.
#
#     tests/install/check-install.sh BUILD_FOLDER
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
root="$work/root/usr"
for file in bin/morv bin/morv-cli bin/pat-sim lib/morv/Morv.html \
  share/applications/morv.desktop share/icons/hicolor/scalable/apps/morv.svg; do
  [ -e "$root/$file" ] || fail "not installed: $file"
done
grep -q '^Exec=morv$' "$root/share/applications/morv.desktop" || fail "desktop entry"
help="$("$root/bin/morv-cli" --help 2>/dev/null)" || fail "installed morv-cli --help"
grep -q '^Usage: morv-cli' <<<"$help" || fail "installed morv-cli --help"

# The program started through its link finds its folder; run as another user, that folder is
# read-only to it.
home="$work/home"
mkdir -p "$home"
as_user=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chmod 755 "$work" && chown nobody "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen MORV_EXIT_WHEN_SHOWN=1 \
  "${as_user[@]}" timeout 60 "$root/bin/morv" || fail "installed program did not start"
if [ ${#as_user[@]} -gt 0 ]; then
  [ -d "$home/.config/Morv" ] || fail "no settings folder in the user's configuration folder"
  [ -z "$(ls "$root/lib/morv" | grep -vx -e morv -e morv-cli -e pat-sim -e Morv.html)" ] ||
    fail "the program wrote into its installed folder"
fi

# The Debian package holds the same layout and names the libraries loaded at run time.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "package"; }
deb="$(ls "$work"/package/morv_*.deb)"
contents="$(dpkg-deb -c "$deb")"
grep -q './usr/bin/morv -> ../lib/morv/morv' <<<"$contents" || fail "package contents"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6sql6-sqlite' || fail "package dependencies"
echo "installation checked"
