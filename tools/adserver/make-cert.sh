#!/usr/bin/env bash
# make-cert.sh: makes a local CA and a server certificate for 127.0.0.1 and localhost, for the
# development ad server. Usage: make-cert.sh [DIR] (default: build/dev-certs in the repository).
# Writes DIR/ca.pem (the game's extraCaFile), DIR/server.pem and DIR/server.key (the server's
# --cert and --key). Keeps existing files while they verify and stay valid for another day.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir=${1:-$root/build/dev-certs}
mkdir -p "$dir"

if [ -f "$dir/ca.pem" ] && [ -f "$dir/server.pem" ] && [ -f "$dir/server.key" ] &&
  openssl x509 -checkend 86400 -noout -in "$dir/server.pem" >/dev/null 2>&1 &&
  openssl verify -CAfile "$dir/ca.pem" "$dir/server.pem" >/dev/null 2>&1; then
  echo "make-cert.sh: keeping the certificates in $dir"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
umask 077
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -sha256 -days 825 \
  -subj "/CN=Qimbrel development CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
  -keyout "$work/ca.key" -out "$work/ca.pem" 2>/dev/null
openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -sha256 -subj "/CN=127.0.0.1" \
  -keyout "$work/server.key" -out "$work/server.csr" 2>/dev/null
cat >"$work/server.ext" <<'EXT'
basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=serverAuth
subjectAltName=IP:127.0.0.1,DNS:localhost
EXT
openssl x509 -req -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" \
  -set_serial "0x$(openssl rand -hex 8)" -days 825 -sha256 -extfile "$work/server.ext" \
  -out "$work/server.pem" 2>/dev/null
chmod 644 "$work/ca.pem" "$work/server.pem"
# The CA key is not kept: nothing else is ever signed with it.
mv "$work/ca.pem" "$work/server.pem" "$work/server.key" "$dir/"
echo "make-cert.sh: made $dir/ca.pem, $dir/server.pem and $dir/server.key"
