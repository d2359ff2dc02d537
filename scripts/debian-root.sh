#!/usr/bin/env bash
# Runs a command in a Debian root of another release (trixie = 13, bookworm = 12), made once with mmdebstrap.
#
#   scripts/debian-root.sh [--fresh] [--net] [--clone] [--deps KIND] RELEASE -- COMMAND [ARG]...
#   scripts/debian-root.sh --path RELEASE
#
# The root is build-roots/RELEASE/ of this checkout, made from this machine's Debian mirror
# (its apt sources, moved to RELEASE) and kept for the next command while its release,
# mirror and base packages stay the same; --fresh makes it again.
# --clone  a fresh clone of this checkout's current commit at /root/ravnosum in the root,
#          in which COMMAND runs (uncommitted changes are not in it);
# --deps   scripts/install-deps.sh KIND in the clone first, with the machine's network;
# --net    COMMAND itself keeps the machine's network too.
# COMMAND runs as root in private mount, PID and network namespaces (only a loopback of its
# own, so that its X displays and abstract sockets never meet the machine's), with the root's
# own /proc and /sys, the machine's /dev, fresh tmpfs on /tmp and /dev/shm, and a clean
# environment (CI is passed on). Whatever COMMAND leaves running ends with it.
# --path prints the root's folder (made or not). Needs root (mmdebstrap --mode=root, unshare).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
usage() {
  echo "usage: $0 [--fresh] [--net] [--clone] [--deps KIND] RELEASE -- COMMAND [ARG]..." >&2
  echo "       $0 --path RELEASE" >&2
  exit 2
}

# What the root starts with: apt, and what the project's scripts need before install-deps.sh.
base_packages=ca-certificates,debian-archive-keyring,git,make
# A command's search path and the programs inside the root.
root_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
# Where --clone puts the current commit.
clone_in_root=/root/ravnosum

fresh=false net=false clone=false deps='' path_only=false
while [[ $# -gt 0 ]]; do
  case $1 in
    --fresh) fresh=true ;;
    --net) net=true ;;
    --clone) clone=true ;;
    --deps) [[ $# -ge 2 ]] || usage; deps=$2; shift ;;
    --path) path_only=true ;;
    -*) usage ;;
    *) break ;;
  esac
  shift
done
[[ $# -ge 1 ]] || usage
release=$1
shift
case $release in
  13 | trixie) release=trixie ;;
  12 | bookworm) release=bookworm ;;
  *) echo "$0: unknown release $release (trixie or bookworm)" >&2; exit 2 ;;
esac
dir=$top/build-roots/$release
root=$dir/root
if [[ $path_only == true ]]; then
  echo "$root"
  exit 0
fi
[[ ${1:-} == -- ]] || usage
shift
[[ $# -ge 1 ]] || usage
if [[ $(id -u) -ne 0 ]]; then
  echo "$0: needs root (mmdebstrap --mode=root, unshare, chroot); try sudo" >&2
  exit 1
fi
command -v mmdebstrap >/dev/null 2>&1 || "$top/scripts/install-deps.sh" root

# This machine's Debian sources, one line each, moved to RELEASE: every entry of the
# machine's own release (or of its -updates, -security, -backports) with its URI,
# components and key; anything else (a vendor's archive) is left out.
mirror_lines() {
  local host
  host=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
  [[ -n $host ]] || { echo "$0: /etc/os-release names no release" >&2; return 1; }
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    if [[ $file == *.sources ]]; then
      # deb822 stanzas: Types, URIs, Suites, Components, Signed-By, Enabled.
      awk 'function flush() { if (types ~ /(^| )deb( |$)/ && enabled != "no")
             for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++) print uri[u], suite[s], comps, key
             types = comps = key = enabled = ""; nu = ns = 0 }
           /^[[:space:]]*#/ { next }
           /^[[:space:]]*$/ { flush(); next }
           { field = tolower($1); sub(/:$/, "", field); $1 = ""; sub(/^ /, "")
             if (field == "types") types = $0
             else if (field == "uris") nu = split($0, uri, " ")
             else if (field == "suites") ns = split($0, suite, " ")
             else if (field == "components") comps = $0
             else if (field == "signed-by") key = $0
             else if (field == "enabled") enabled = tolower($0) }
           END { flush() }' "$file"
    else
      # One-line entries: deb [options] URI SUITE COMPONENT...
      sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?//p' "$file" | while read -r uri suite comps; do
        echo "$uri $suite $comps"
      done
    fi
  done | while read -r uri suite rest; do
    [[ $suite =~ ^$host(-updates|-security|-backports)?$ ]] || continue
    key=
    [[ $rest == *" /"* ]] && { key=/${rest#* /}; rest=${rest%% /*}; }
    echo "deb ${key:+[signed-by=$key] }$uri $release${suite#"$host"} $rest"
  done
}

# make_root: the root, unless one made from the same release, mirror and base is there.
make_root() {
  local sources key aptopts=() file
  sources=$(mirror_lines)
  if [[ -z $sources ]]; then
    echo "$0: this machine's apt sources name no Debian archive to make the root from" >&2
    return 1
  fi
  # apt's configuration of how the archive is fetched (proxies, date checks, index
  # targets) goes in as it is; none of it changes what the root holds.
  for file in /etc/apt/apt.conf /etc/apt/apt.conf.d/*; do
    [[ -f $file ]] && grep -Eq '^[[:space:]]*Acquire' "$file" && aptopts+=("--aptopt=$file")
  done
  key=$(printf '%s\n' "$release" "$base_packages" "$sources" | sha256sum | cut -c1-16)
  if [[ $fresh == false && -f $dir/made && $(cat "$dir/made") == "$key" ]]; then
    return 0
  fi
  remove_root
  mkdir -p "$dir"
  local start=$SECONDS
  echo "== making a Debian $release root in $root"
  printf '%s\n' "$sources" | sed 's/^/   /'
  printf '%s\n' "$sources" >"$dir/sources.list"
  mmdebstrap --quiet --mode=root --variant=apt --include="$base_packages" "$release" "$root" \
    "$dir/sources.list" "${aptopts[@]}"
  echo "$key" >"$dir/made"
  echo "== root made in $((SECONDS - start)) s"
}

# remove_root: the old root, unless something is still mounted in it (then it stays).
remove_root() {
  rm -f "$dir/made"
  [[ -e $root ]] || return 0
  if grep -q " $root/" /proc/mounts; then
    echo "$0: $root still has file systems mounted; remove it by hand" >&2
    return 1
  fi
  rm -rf --one-file-system "$root"
}

# in_root NET COMMAND...: COMMAND in the root, in its own namespaces (with the machine's
# network when NET is true); the working folder is the clone's with --clone, else /root.
in_root() {
  local share=$1 namespaces=(--mount --pid --fork)
  shift
  [[ $share == true ]] || namespaces+=(--net)
  # The resolver's configuration of this moment, for apt-get and git.
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  local workdir=/root
  [[ $clone == true ]] && workdir=$clone_in_root
  # shellcheck disable=SC2016 # expanded by the shell inside the namespaces
  unshare "${namespaces[@]}" bash -c '
    set -e
    root=$1 share=$2 workdir=$3 path=$4 ci=$5
    shift 5
    [[ $share == true ]] || ip link set lo up
    # The root a mount of its own, so that a command in it can unshare its own mounts
    # (unshare --mount-proc makes / private first).
    mount --bind "$root" "$root"
    mount -t proc -o nosuid,nodev,noexec proc "$root/proc"
    mount -t sysfs -o nosuid,nodev,noexec,ro sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/tmp"
    # The folders a booted Debian has in /tmp before any X server starts (systemd-tmpfiles,
    # x11.conf): left to the servers, two starting at once race to make /tmp/.X11-unix, and
    # the loser (seen with Xvfb 21.1.16 of Debian 13) fails "mkdir(/tmp/.X11-unix) failed, errno = 17".
    install -d -m 1777 "$root/tmp/.X11-unix" "$root/tmp/.ICE-unix"
    set +e
    chroot "$root" /usr/bin/env -i PATH="$path" HOME=/root USER=root LOGNAME=root LANG=C.UTF-8 \
      TERM=dumb DEBIAN_FRONTEND=noninteractive ${ci:+CI="$ci"} sh -c "cd \"\$0\" && exec \"\$@\"" "$workdir" "$@"
    ' in-root "$root" "$share" "$workdir" "$root_path" "${CI:-}" "$@"
}

# One command at a time makes the root or installs in it.
mkdir -p "$top/build-roots"
exec 9>"$top/build-roots/.lock"
flock 9
make_root

if [[ $clone == true ]]; then
  commit=$(git -C "$top" rev-parse HEAD)
  rm -rf --one-file-system "${root:?}$clone_in_root"
  git clone --quiet --no-checkout "$top" "$root$clone_in_root"
  git -C "$root$clone_in_root" checkout --quiet --detach "$commit"
  echo "== $(git -C "$top" log -1 --format='%h %s' "$commit") cloned to $clone_in_root"
fi
if [[ -n $deps ]]; then
  [[ $clone == true ]] || { echo "$0: --deps needs --clone (install-deps.sh of the clone)" >&2; exit 2; }
  start=$SECONDS
  in_root true scripts/install-deps.sh "$deps"
  echo "== packages for '$deps' in $((SECONDS - start)) s"
fi
flock -u 9
start=$SECONDS
status=0
in_root "$net" "$@" || status=$?
echo "== $* in the $release root: status $status in $((SECONDS - start)) s"
exit "$status"
