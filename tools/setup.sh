#!/usr/bin/env bash
# Installs the packages that are missing and writes the settings file if there is none.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t packages < <(grep -E '^[a-z0-9]' packages.txt)

install_missing() {
    local installed missing sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(printf '%s\n' "${packages[@]}" | grep -vxFf <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

random_text() {
    python3 -c 'import secrets, sys; print("".join(secrets.choice(sys.argv[1]) for _ in range(int(sys.argv[2]))))' "$@"
}

write_settings() {
    local letters=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 key vector xor id
    key=$(random_text $letters 16)
    vector=$(random_text $letters 16)
    xor=$(random_text $letters 12)
    id=$(random_text 0123456789abcdef 10)
    umask 077
    cat >pelmora.settings.json <<SETTINGS
{
  "aes_key": "$key",
  "aes_iv": "$vector",
  "xor_key": "$xor",
  "server_host": "127.0.0.1",
  "asset_host": "127.0.0.1",
  "domain": "pelmora.example",
  "answers_host": "answers.example",
  "search_host": "search.example",
  "engine_answers_host": "help.pelmora.example",
  "second_search_host": "find.example",
  "crash_report_id": "$id"
}
SETTINGS
    echo "Wrote pelmora.settings.json with new keys. An account that this game stored under other keys cannot"
    echo "be read with these: it is kept aside, and comes back once the settings file that made it is restored."
}

if grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    install_missing
elif [[ ! -d build ]]; then
    echo "This is not Debian 12, so nothing is installed for you. The build needs the equivalents of:"
    echo "${packages[*]}" | fold -sw 100
fi
[[ -e pelmora.settings.json ]] || write_settings
