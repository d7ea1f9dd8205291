#!/usr/bin/env bash
# scripts/install-dependencies.sh against stand-ins for dpkg-query, dpkg-checkbuilddeps, id, sudo and
# apt-get: nothing is asked of apt when everything is there; what is missing is installed without a
# question, as root directly and through sudo otherwise. The stand-in sudo starts its command with a
# fresh environment, as the real one does (env_reset), so apt-get sees only what is given to it there.
#   install_dependencies.sh
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
script=$(realpath "$(dirname "$0")/../../scripts/install-dependencies.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"

# Every package counts as installed but those named in $work/missing; a package named in $work/states
# ("package=state,state") shows those states, one line for each of its architectures. The Build-Depends
# are all there unless $work/build-deps-missing exists; the user is $work/uid.
cat >"$bin/dpkg-query" <<EOF
#!/bin/sh
package=\$(printf '%s\n' "\$@" | tail -n 1)
grep -qxF "\$package" "$work/missing" 2>/dev/null && exit 1
states=\$(sed -n "s/^\$package=//p" "$work/states")
[ -n "\$states" ] || states='install ok installed'
printf '%s\n' "\$states" | tr , '\n'
EOF
cat >"$bin/dpkg-checkbuilddeps" <<EOF
#!/bin/sh
[ ! -e "$work/build-deps-missing" ]
EOF
cat >"$bin/id" <<EOF
#!/bin/sh
[ "\$1" = -u ] && cat "$work/uid"
EOF
cat >"$bin/sudo" <<EOF
#!/bin/sh
echo sudo >>"$work/log"
exec env -i PATH="$bin:/usr/bin:/bin" "\$@"
EOF
# Each call: its arguments, then the frontend debconf would use.
cat >"$bin/apt-get" <<EOF
#!/bin/sh
echo "apt-get \$* [DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-}]" >>"$work/log"
case " \$* " in *" build-dep "*) rm -f "$work/build-deps-missing" ;; *" install "*) : >"$work/missing" ;; esac
EOF
chmod +x "$bin"/*

# profile | user | missing packages | other states | Build-Depends missing | the calls wanted, one per
# line ("" for none)
cases=(
  "run     | 0    |                   |                                          | no  |"
  "package | 1000 |                   |                                          | no  |"
  "run     | 1000 |                   | cmake=hold ok installed                  | no  |"
  "run     | 1000 |                   | libgl-dev=install ok installed,install ok installed | no |"
  "run     | 0    |                   | cmake=deinstall ok config-files          | no  | apt-get update -qq [DEBIAN_FRONTEND=]
apt-get install -y -qq --no-install-recommends cmake [DEBIAN_FRONTEND=noninteractive]"
  "run     | 0    | ninja-build cmake |                                          | no  | apt-get update -qq [DEBIAN_FRONTEND=]
apt-get install -y -qq --no-install-recommends cmake ninja-build [DEBIAN_FRONTEND=noninteractive]"
  "run     | 1000 | qt6-svg-dev       |                                          | no  | sudo
apt-get update -qq [DEBIAN_FRONTEND=]
sudo
apt-get install -y -qq --no-install-recommends qt6-svg-dev [DEBIAN_FRONTEND=noninteractive]"
  "package | 0    | git               |                                          | no  | apt-get update -qq [DEBIAN_FRONTEND=]
apt-get install -y -qq --no-install-recommends git [DEBIAN_FRONTEND=noninteractive]"
  "package | 1000 |                   |                                          | yes | sudo
apt-get update -qq [DEBIAN_FRONTEND=]
sudo
apt-get build-dep -y -qq --no-install-recommends ROOT [DEBIAN_FRONTEND=noninteractive]"
)
root=$(realpath "$(dirname "$script")/..")
trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r -d '' profile uid missing states build_deps want <<<"$entry" || true
  profile=$(trim "$profile"); uid=$(trim "$uid"); states=$(trim "$states"); build_deps=$(trim "$build_deps")
  want=$(trim "${want%$'\n'}"); want=${want//ROOT/$root}
  rm -f "$work/log" "$work/build-deps-missing"
  echo "$uid" >"$work/uid"
  # shellcheck disable=SC2086 # one package a line
  printf '%s\n' $missing >"$work/missing"
  printf '%s\n' "$states" >"$work/states"
  [ "$build_deps" = no ] || : >"$work/build-deps-missing"
  status=0
  env -u DEBIAN_FRONTEND PATH="$bin:$PATH" bash "$script" "$profile" >"$work/out" 2>&1 || status=$?
  got=$(cat "$work/log" 2>/dev/null || true)
  if [ "$status" != 0 ] || [ "$got" != "$want" ]; then
    echo "FAIL: $profile as uid $uid, missing '$(trim "$missing")', states '$states', Build-Depends missing: $build_deps" >&2
    echo "  status $status; calls:" >&2; sed 's/^/    /' <<<"$got" >&2
    echo "  wanted:" >&2; sed 's/^/    /' <<<"$want" >&2
    sed 's/^/  out: /' "$work/out" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1
echo "install_dependencies: ok"
